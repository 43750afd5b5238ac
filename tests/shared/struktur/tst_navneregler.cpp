// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/struktur/navneregler.h"

#include <QTest>

class TestNavneregler : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a candidate name and whether checkFileName should accept it. The rejected
    // rows cover both slashes, parent and double dots, colon, star, a newline, a trailing space
    // and a letter outside Windows-1252.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "dokument7" << true;
        QTest::newRow("danish letters") << "Hjælp med æøå" << true;
        QTest::newRow("inner dot") << "kap.1" << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("dots inside") << "a..b" << false;
        QTest::newRow("colon") << "c:x" << false;
        QTest::newRow("star") << "*" << false;
        QTest::newRow("newline") << "a\nb" << false;
        QTest::newRow("trailing space") << "navn " << false;
        QTest::newRow("not in windows-1252") << QString::fromUtf8("Ωmega") << false;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const Status s = Navneregler::checkFileName(name, "Filnavnet");
        QCOMPARE(s.ok(), accepted);
        // A rejected name's message must begin with the label passed in, followed by the name in
        // quotes.
        if (!accepted)
            QVERIFY(s.error().startsWith("Filnavnet \"" + name + "\""));
    }
};

QTEST_GUILESS_MAIN(TestNavneregler)
#include "tst_navneregler.moc"
