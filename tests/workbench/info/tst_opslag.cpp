// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/struktur/strukturmodel.h"
#include "workbench/info/infooptions.h"
#include "workbench/info/infostrukturer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A structure written as its two files: "title|data" per line, TABs for depth.
void skrivStruktur(const QString& mappe, const QStringList& noder)
{
    QFile s(mappe + "/struktur.txt");
    QFile d(mappe + "/data.txt");
    // If either file fails to open, QVERIFY fails the test and returns from this helper before
    // anything is written.
    QVERIFY(s.open(QIODevice::WriteOnly) && d.open(QIODevice::WriteOnly));
    for (const QString& n : noder) {
        // The title goes to the structure file as UTF-8 and the data to the data file as Latin-1,
        // each with CRLF line ends. Only the text between the first and second '|' is written as
        // data.
        s.write(n.section(u'|', 0, 0).toUtf8() + "\r\n");
        d.write(n.section(u'|', 1, 1).toLatin1() + "\r\n");
    }
}

} // namespace

// initTestCase writes one structure into the temporary folder and loads it once. m_model is then
// shared by all lookups.
class TestOpslag : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    StrukturModel m_model;

private slots:
    void initTestCase()
    {
        // Tree: Information with child Color, Farver with child color, then Øre, Border-top and
        // Æble at the top. There are two color titles differing in case, and Danish capitals to
        // show where case folding stops.
        skrivStruktur(m_dir.path(),
            { "Information|3information", "\tColor|3color", "Farver|2farver", "\tcolor|3color2",
                "Øre|2oere", "Border-top|3bt", "Æble|2aeble" });
        m_model.setDataOn(true);
        m_model.setStrukturfile(m_dir.path() + "/struktur.txt");
        m_model.setDatafile(m_dir.path() + "/data.txt");
        QVERIFY(m_model.HentStruktur().ok());
    }

    void topicLookup_data()
    {
        QTest::addColumn<QString>("emne");
        QTest::addColumn<QString>("data"); // of the node found; empty for none

        QTest::newRow("empty: the first node") << ""
                                               << "3information";
        // COLOR finds Color, the child of Information, before color under Farver, because the walk
        // is pre-order.
        QTest::newRow("case of A-Z ignored, first in pre-order") << "COLOR"
                                                                 << "3color";
        QTest::newRow("hyphen and case") << "border-TOP"
                                         << "3bt";
        // Lower-case ø does not match Ø, since only A-Z case is ignored.
        QTest::newRow("Danish capital must match") << QString::fromUtf8("øre") << "";
        QTest::newRow("Danish exact") << QString::fromUtf8("Øre") << "2oere";
        QTest::newRow("no such topic") << "margin"
                                       << "";
        // A title must match whole, so a shorter prefix finds nothing.
        QTest::newRow("no prefix match") << "Informatio"
                                         << "";
    }
    void topicLookup()
    {
        QFETCH(QString, emne);
        QFETCH(QString, data);
        const StrukturNode* n = InfoStrukturer::findEmne(m_model, emne);
        // A missing node and a node without data both compare as an empty string.
        QCOMPARE(n ? n->data.value_or(QString()) : QString(), data);
    }

    void searchStepsThroughEqualTitlesThenStops()
    {
        // The first node itself is never found; the search goes on after the start.
        const StrukturNode* a = InfoStrukturer::soegEfter(m_model, nullptr, "color");
        QVERIFY(a);
        QCOMPARE(*a->data, QStringLiteral("3color"));
        // The search continues after a and finds color, the child of Farver. From b nothing
        // follows, and the search does not wrap around. Information is the first node, so it is
        // never found from nullptr.
        const StrukturNode* b = InfoStrukturer::soegEfter(m_model, a, "color");
        QVERIFY(b);
        QCOMPARE(*b->data, QStringLiteral("3color2"));
        QCOMPARE(InfoStrukturer::soegEfter(m_model, b, "color"), nullptr);
        QCOMPARE(InfoStrukturer::soegEfter(m_model, nullptr, "information"), nullptr);
    }

    // sideFil drops the leading digit of the data and adds ".html" to the rest inside the folder:
    // "3tabeller" with "/i/" gives "/i/tabeller.html". Empty data, a digit alone, ".." or a
    // separator yield an empty string.
    void pageOfANode_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("side");
        QTest::newRow("digit and name") << "3tabeller"
                                        << "/i/tabeller.html";
        QTest::newRow("no data") << ""
                                 << "";
        QTest::newRow("only the digit") << "3"
                                        << "";
        QTest::newRow("leaves the folder") << "3../../hemmelig"
                                           << "";
        QTest::newRow("separator") << "3a/b"
                                   << "";
    }
    void pageOfANode()
    {
        QFETCH(QString, data);
        QFETCH(QString, side);
        StrukturNode n;
        // An empty column leaves n.data unset rather than set to an empty string.
        if (!data.isEmpty())
            n.data = data;
        QCOMPARE(InfoStrukturer::sideFil("/i/", n), side);
    }

    void structureFiles()
    {
        // Only the last extension is removed to name the subfolder, so "a.b.txt" keeps "a.b". All
        // other paths hang below that subfolder.
        const InfoStrukturer::Filer f = InfoStrukturer::filerFor("/s", "CSS.txt");
        QCOMPARE(f.registrering, QStringLiteral("/s/CSS.txt"));
        QCOMPARE(f.strukturfile, QStringLiteral("/s/CSS/struktur.txt"));
        QCOMPARE(f.datafile, QStringLiteral("/s/CSS/data.txt"));
        QCOMPARE(f.infomappe, QStringLiteral("/s/CSS/tekstfiler/"));
        QCOMPARE(f.htmlmappe, QStringLiteral("/s/CSS/tekstfiler/Design og funktioner/"));
        QCOMPARE(f.billedmappe, QStringLiteral("/s/CSS/Billeder/"));
        QCOMPARE(InfoStrukturer::filerFor("/s", "a.b.txt").strukturfile,
            QStringLiteral("/s/a.b/struktur.txt"));
    }

    void theSixStructures()
    {
        // alle() lists 6 entries, the last with operation ProgramInfo. forOperation returns
        // nullptr for an unknown operation. sammeNavn folds A-Z case but not å/Å.
        QCOMPARE(InfoStrukturer::alle().size(), 6);
        QCOMPARE(QString::fromLatin1(InfoStrukturer::alle().last().operation),
            QStringLiteral("ProgramInfo"));
        QCOMPARE(QString::fromLatin1(InfoStrukturer::forOperation("VbsInfo")->navn),
            QStringLiteral("VBS.txt"));
        QCOMPARE(InfoStrukturer::forOperation("Ukendt"), nullptr);
        QVERIFY(InfoStrukturer::sammeNavn("css.TXT", "CSS.txt"));
        QVERIFY(!InfoStrukturer::sammeNavn(QString::fromUtf8("å.txt"), QString::fromUtf8("Å.txt")));
    }

    void addressField()
    {
        QFile f(m_dir.path() + "/tabeller.html");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString mappe = m_dir.path() + u'/';
        // Text naming an existing file in the folder becomes that file's path. Any other text is
        // appended to soegeAdresse, which must be https.
        QCOMPARE(InfoStrukturer::adresseMaal(mappe, "tabeller.html"), mappe + "tabeller.html");
        QCOMPARE(InfoStrukturer::adresseMaal(mappe, "html table"),
            InfoStrukturer::soegeAdresse() + "html table");
        QVERIFY(InfoStrukturer::soegeAdresse().startsWith("https://"));
    }

    void settingsFiles()
    {
        const QString sti = m_dir.path() + "/information.txt";
        // A missing file reports fundet false, and the five fields survive a gem/hent round trip.
        QVERIFY(!InfoOptions::hent(sti).fundet);
        InfoOptions o;
        o.top = 10;
        o.left = 20;
        o.width = 900;
        o.height = 600;
        o.traeBredde = 260;
        QVERIFY(o.gem(sti).ok());
        const InfoOptions l = InfoOptions::hent(sti);
        QVERIFY(l.fundet);
        QCOMPARE(QList<int>({ l.top, l.left, l.width, l.height, l.traeBredde }),
            QList<int>({ 10, 20, 900, 600, 260 }));

        // A broken line keeps its default; the lines before it are read.
        QFile f(sti);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("5\r\n6\r\nbred\r\n");
        f.close();
        // Trace: 5 and 6 are read, "bred" fails, so width keeps 0. The absent lines leave height
        // at 0 and traeBredde at 200.
        const InfoOptions b = InfoOptions::hent(sti);
        QCOMPARE(QList<int>({ b.top, b.left, b.width, b.height, b.traeBredde }),
            QList<int>({ 5, 6, 0, 0, 200 }));

        const QString url = m_dir.path() + "/urlboks.txt";
        // UrlboksOptions round-trips width and height through its own file the same way.
        UrlboksOptions u;
        u.width = 420;
        u.height = 310;
        QVERIFY(u.gem(url).ok());
        QCOMPARE(UrlboksOptions::hent(url).width, 420);
        QCOMPARE(UrlboksOptions::hent(url).height, 310);
    }
};

QTEST_GUILESS_MAIN(TestOpslag)
#include "tst_opslag.moc"
