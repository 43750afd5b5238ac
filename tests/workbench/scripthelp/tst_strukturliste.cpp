// SPDX-License-Identifier: GPL-3.0-or-later
#include "lillestruktur.h"
#include "shared/textfile.h"
#include "workbench/scripthelp/strukturopslag.h"

#include <QTemporaryDir>
#include <QTest>

class TestStrukturListe : public QObject {
    Q_OBJECT
private slots:
    // Node indices follow line order (A 0, B 1, B1 2, B11 3, B2 4, C 5, C1 6). After the "|" comes
    // the icon digit, and the rest of the text is the definition.
    void treeFromLines()
    {
        const StrukturListe s
            = lillestruktur({ "A|0a", "B|1b", "\tB1|2b1", "\t\tB11|3", "\tB2|2", "C|0", "\tC1|5" });
        QCOMPARE(s.antal(), 7);
        // boern lists direct children only, so B11 (3), a grandchild of B, is left out.
        QCOMPARE(s.boern(1), QList<int>({ 2, 4 }));
        QCOMPARE(s.foraelder(3), 2);
        QCOMPARE(s.foraelder(4), 1);
        // A top-level node has parent -1.
        QCOMPARE(s.foraelder(5), -1);
        QCOMPARE(s.niveau(3), 2);
        QCOMPARE(s.ikon(2), 2);
        QCOMPARE(s.definition(2), QStringLiteral("b1"));
        // "3" holds only an icon digit, so the definition is an empty string.
        QCOMPARE(s.definition(3), QString());
    }

    void indentation()
    {
        // Spaces count as levels like tabs; the first line is top-level whatever its
        // indentation; an empty line is a node with empty text.
        const auto s = StrukturListe::fraLinjer(
            { "\tTop", "  x", " y", "", "z" }, { "0", "0", "0", "0", "0" });
        // "\tTop" counts as level 0 and "  x" as level 2. That is a jump of two levels, so loading
        // fails and the message names both the level and the item.
        QVERIFY2(!s.ok(), "two spaces under a top-level node are two levels deep");
        QCOMPARE(s.error(), QStringLiteral("Invalid level (2) for item \"x\""));

        const auto t = StrukturListe::fraLinjer(
            { "\tTop", " x", "  y", "", "z" }, { "0", "0", "0", "0", "0" });
        // With single spaces, " x" is level 1 under Top and "  y" is level 2 under x, so each step
        // goes down one level.
        QVERIFY(t.ok());
        QCOMPARE(t->foraelder(2), 1);
        QCOMPARE(t->tekst(3), QString());
        // The empty line is level 0, so it starts a new top-level node rather than continuing
        // under y.
        QCOMPARE(t->foraelder(3), -1);
    }

    void loadErrors_data()
    {
        QTest::addColumn<QStringList>("struktur");
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QString>("fejl");

        // Level 2 directly under a level-0 node skips a level.
        QTest::newRow("too deep") << QStringList { "A", "\t\tB" } << QStringList { "0", "0" }
                                  << "Invalid level (2) for item \"B\"";
        // Element numbers in the messages count from 1, so the second structure line is element 2.
        QTest::newRow("short data") << QStringList { "A", "B" } << QStringList { "0" }
                                    << "Datafilen har ingen linje til element 2 (\"B\").";
        QTest::newRow("no digit") << QStringList { "A" } << QStringList { "x" }
                                  << "Linje 1 i datafilen begynder ikke med et ikonciffer: \"x\"";
        // An empty data line has no icon digit and is refused in the same way as a letter.
        QTest::newRow("empty data line")
            << QStringList { "A" } << QStringList { "" }
            << "Linje 1 i datafilen begynder ikke med et ikonciffer: \"\"";
    }
    void loadErrors()
    {
        QFETCH(QStringList, struktur);
        QFETCH(QStringList, data);
        QFETCH(QString, fejl);
        const auto s = StrukturListe::fraLinjer(struktur, data);
        QVERIFY(!s.ok());
        QCOMPARE(s.error(), fejl);
    }

    void filesInAnsi()
    {
        QTemporaryDir dir;
        const QString sf = dir.filePath("s.txt"), df = dir.filePath("d.txt");
        // The byte 0xE6 is written raw, not as UTF-8, and the lines end in CRLF.
        QVERIFY(TextFile::writeBytes(sf, QByteArray("Tekst\r\n\tL\xE6s\r\n")));
        QVERIFY(
            TextFile::writeBytes(df, QByteArray("0Et objekt\r\n1L\xE6s en linje\r\nekstra\r\n")));
        const auto s = StrukturListe::hent(sf, df);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        // The raw byte comes back as "æ", and the CR is stripped from the node text.
        QCOMPARE(s->tekst(1), QString::fromUtf8("Læs"));
        // The definition is the data line after its icon digit "1". The third data line, "ekstra",
        // belongs to no node and does not make loading fail.
        QCOMPARE(s->definition(1), QString::fromUtf8("Læs en linje"));
        // A missing structure file makes hent fail, even when the data file exists.
        QVERIFY(!StrukturListe::hent(dir.filePath("mangler.txt"), df).ok());
    }

    void lookups()
    {
        const StrukturListe s = scriptstruktur();
        StrukturOpslag o(&s);
        QVERIFY(o.erKendtObjekt(u"filesystemobject"));
        QVERIFY(o.erKendtObjekt(u"Tom")); // children, though none is a member
        QCOMPARE(o.objektMedMedlemmer(u"tom"), -1);
        // The object node sits directly before its first member, so the index of "Count" minus one
        // is the ARGUMENTS node.
        QCOMPARE(o.objektMedMedlemmer(u"ARGUMENTS"), Struktur::findNode(s, u"Count") - 1);
        QCOMPARE(o.foersteNode(u"name"), Struktur::findNode(s, u"Name"));
        // foersteNode gives the first of several nodes with the same text, and a search from one
        // past it still finds a later "Name".
        QVERIFY(
            o.foersteNode(u"name") < Struktur::findNode(s, u"Name", o.foersteNode(u"name") + 1));
        QCOMPARE(o.foersteNode(u"ingen"), -1);

        // The index follows the structure it looks at.
        const StrukturListe anden = lillestruktur({ "Ny|0", "\tM|1" });
        // saetStruktur rebuilds the index, so names from the earlier structure no longer match.
        o.saetStruktur(&anden);
        QVERIFY(!o.erKendtObjekt(u"filesystemobject"));
        QVERIFY(o.erKendtObjekt(u"ny"));
    }

    void elementKeys()
    {
        const StrukturListe s = lillestruktur(
            { "WScript|0", "\tEcho|1", "\t.Punkt|1", QString::fromUtf8("\tÅbn|1"), "9Ni|0" });
        // The key joins a member's text to its parent's text.
        QCOMPARE(Struktur::elementNoegle(s, 1), QStringLiteral("WScriptEcho"));
        QCOMPARE(Struktur::elementNoegle(s, 0), QStringLiteral("WScript"));
        // A node whose text starts with a dot gives no key.
        QCOMPARE(Struktur::elementNoegle(s, 2), QString());
        // Letters outside ASCII stay in the key as they are.
        QCOMPARE(Struktur::elementNoegle(s, 3), QString::fromUtf8("WScriptÅbn"));
        // "9Ni" starts with a digit and gives no key.
        QCOMPARE(Struktur::elementNoegle(s, 4), QString());
    }
};

QTEST_GUILESS_MAIN(TestStrukturListe)
#include "tst_strukturliste.moc"
