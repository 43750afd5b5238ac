// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/winetestsupport.h"
#include "shared/textfile.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

// Every VBScript example of the script help runs to its end under Wine's script host,
// through the program's own host script, as a reader would run it. The examples Wine cannot
// run are listed with the reason in tools/infoindhold/kilder/wine-undtagelser.txt; their
// pages must say so, and they are reported as skipped with that reason.
namespace {

struct Undtagelse {
    bool side = false; // a pattern for the page's file name; else a piece of the code
    QString moenster;
    QString grund;
};

QString kilde(const QString& sti)
{
    return qEnvironmentVariable("RAVN_SOURCE_DIR") + u'/' + sti;
}

QList<Undtagelse> undtagelser()
{
    QList<Undtagelse> ud;
    const auto linjer = TextFile::readLines(kilde("tools/infoindhold/kilder/wine-undtagelser.txt"));
    if (!linjer)
        qFatal("%s", qPrintable(linjer.error()));
    for (const QString& linje : linjer->lines) {
        if (linje.trimmed().isEmpty() || linje.startsWith(u'#'))
            continue;
        const qsizetype kolon = linje.indexOf(u':');
        const qsizetype streg = linje.indexOf(QStringLiteral(" | "));
        if (kolon < 0 || streg < kolon)
            qFatal("Ulæselig linje: %s", qPrintable(linje));
        ud.append({ linje.left(kolon) == u"side", linje.mid(kolon + 1, streg - kolon - 1).trimmed(),
            linje.mid(streg + 3).trimmed() });
    }
    return ud;
}

QString afkod(QString html)
{
    return html.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&#x27;", "'")
        .replace("&amp;", "&");
}

const Undtagelse* undtagelseFor(
    const QList<Undtagelse>& alle, const QString& side, const QString& kode)
{
    for (const Undtagelse& u : alle) {
        if (u.side ? QRegularExpression(QRegularExpression::wildcardToRegularExpression(u.moenster))
                         .match(side)
                         .hasMatch()
                   : kode.contains(u.moenster))
            return &u;
    }
    return nullptr;
}

} // namespace

class TestHelpExamples : public QObject {
    Q_OBJECT

    std::unique_ptr<WineFixture> m_wine;
    QList<Undtagelse> m_undtagelser;

private slots:
    void initTestCase()
    {
        m_undtagelser = undtagelser();
        QVERIFY(!m_undtagelser.isEmpty());
        m_wine = std::make_unique<WineFixture>();
        if (!m_wine->available())
            QSKIP("Wine is not installed");
        QCOMPARE(m_wine->prepare(), QString());
    }
    void cleanupTestCase() { m_wine.reset(); }

    void runsCleanly_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("markeret");
        const QDir mappe(kilde("data/workfolder/strukturobjekter/Struktur/VBS/tekstfiler"));
        const QRegularExpression blok(QStringLiteral("<pre><code>(.*?)</code></pre>"),
            QRegularExpression::DotMatchesEverythingOption);
        // RAVN_HJAELP_SIDER narrows the run to the pages matching a pattern (as "Recordset*"),
        // for trying out the examples of a few pages while writing them.
        const QString filter = qEnvironmentVariable("RAVN_HJAELP_SIDER", QStringLiteral("*"));
        int antal = 0;
        for (const QString& navn : mappe.entryList({ filter + ".html" }, QDir::Files, QDir::Name)) {
            const auto side = TextFile::read(mappe.filePath(navn));
            QVERIFY(side.ok());
            const bool markeret = side->text.contains(QStringLiteral("class=\"wine\""));
            int nr = 0;
            for (const auto& m : blok.globalMatch(side->text)) {
                const QString raekke = navn.chopped(5) + (nr++ ? u'#' + QString::number(nr) : "");
                QTest::newRow(qPrintable(raekke))
                    << navn.chopped(5) << afkod(m.captured(1)) << markeret;
                ++antal;
            }
        }
        if (filter == u'*')
            QVERIFY(antal > 400);
    }
    void runsCleanly()
    {
        QFETCH(QString, side);
        QFETCH(QString, kode);
        QFETCH(bool, markeret);
        if (const Undtagelse* u = undtagelseFor(m_undtagelser, side, kode)) {
            QVERIFY2(markeret, "the page should say that Wine cannot run the example");
            QSKIP(qPrintable(u->grund));
        }
        const QString fil = m_wine->folder() + "/eksempel.vbs";
        // Wine's script host reads a script as Windows-1252.
        QVERIFY(TextFile::writeLines(fil, kode.split(u'\n'), TextEncoding::Ansi).ok());
        // Two arguments, for the examples that read them.
        const auto o = WineFixture::run(
            m_wine->host().captured(fil, { "a.txt", "b.txt" }, m_wine->folder()));
        // Only a script error counts: an example may end with a code of its own.
        QVERIFY2(!o.output.contains(" Scriptfejl "), qPrintable(o.output + "\n" + kode));
    }
};

QTEST_GUILESS_MAIN(TestHelpExamples)
#include "tst_helpexamples.moc"
