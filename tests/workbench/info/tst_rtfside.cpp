// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/rtf/rtf.h"
#include "workbench/info/infoside.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// A temporary folder holds tekstfiler with html-only, rtf-only, both, a subfolder page and a
// non-RTF .rtf file. fil builds a path inside tekstfiler.
class TestRtfSide : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString fil(const QString& navn) const { return m_dir.path() + "/tekstfiler/" + navn; }
    void skriv(const QString& navn, const QByteArray& indhold)
    {
        QFile f(fil(navn));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(indhold);
    }

private slots:
    void initTestCase()
    {
        // mkpath creates tekstfiler and under together. skriv needs both before it can write
        // anything.
        QVERIFY(QDir().mkpath(m_dir.path() + "/tekstfiler/under"));
        QTextDocument doc;
        // Bold text and Danish letters give the conversion something to keep, both words and
        // format.
        doc.setHtml(QString::fromUtf8("<p>Første <b>fed</b> linje</p><p>Ældre tekst</p>"));
        skriv("kun_rtf.rtf", writeRtf(doc));
        skriv("begge.html", "<p>html</p>");
        skriv("begge.rtf", writeRtf(doc));
        skriv("under/side.html", "<p>x</p>");
        skriv("ikke_rtf.rtf", "ingen rtf her");
    }

    void whatARequestShows_data()
    {
        QTest::addColumn<QString>("maal");
        QTest::addColumn<int>("slags");
        QTest::addColumn<QString>("url");

        // H stands for Slags::Rtf.
        const auto F = int(InfoSide::Slags::Fil);
        const auto H = int(InfoSide::Slags::Rtf);
        const auto A = int(InfoSide::Slags::Adresse);
        // For a .html request, an existing html file is shown as Fil. If only the same-named .rtf
        // exists, the request becomes Rtf with that file's URL. With neither file it stays Fil for
        // the html. An https target becomes Adresse.
        QTest::newRow("html page") << "begge.html" << F << "begge.html";
        QTest::newRow("only rtf: to be converted") << "kun_rtf.html" << H << "kun_rtf.rtf";
        QTest::newRow("neither: the file, for the view's error page")
            << "mangler.html" << F << "mangler.html";
        QTest::newRow("the rtf file itself, from the history")
            << "kun_rtf.rtf" << H << "kun_rtf.rtf";
        QTest::newRow("plain text in an rtf file still reads")
            << "ikke_rtf.html" << H << "ikke_rtf.rtf";
        QTest::newRow("web address")
            << "https://example.org/x?q=1" << A << "https://example.org/x?q=1";
    }
    void whatARequestShows()
    {
        QFETCH(QString, maal);
        QFETCH(int, slags);
        QFETCH(QString, url);
        // Web addresses pass through unchanged. Anything else is a file in tekstfiler.
        const QString sti = maal.startsWith("https:") ? maal : fil(maal);
        const InfoSide side = findSide(sti);
        QCOMPARE(int(side.slags), slags);
        QCOMPARE(side.url, maal.startsWith("https:") ? QUrl(url) : QUrl::fromLocalFile(fil(url)));
        QVERIFY(side.html.isEmpty()); // converting waits for the view, off its thread
    }

    void convertedTextKeepsItsWordsAndFormat()
    {
        // rtfSomHtml yields an HTML5 page that keeps the words, renders bold as font-weight or
        // <b>, and sets a max-width. A file that cannot be read gives an error starting with a
        // fixed text naming the file.
        const QString html = rtfSomHtml(fil("kun_rtf.rtf")).value();
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.contains(QString::fromUtf8("Første")));
        QVERIFY(html.contains(QString::fromUtf8("Ældre tekst")));
        QVERIFY(html.contains("font-weight") || html.contains("<b>"));
        QVERIFY(html.contains("max-width"));
        QVERIFY(rtfSomHtml(fil("findes_ikke.rtf"))
                    .error()
                    .startsWith(QStringLiteral("Siden findes_ikke.rtf kunne ikke læses: ")));
    }

    // A 20 MB page once held the viewer for half a minute and gigabytes: a page beyond the
    // limit is refused before it is read, with the reason, and converting runs off the
    // user-interface thread.
    void largePagesAreRefusedAndConvertingWaitsForNoOne()
    {
        QByteArray stor = "{\\rtf1\\ansi ";
        // "tekst " is 6 bytes, so int(maksRtfSide / 6) + 1 copies alone already exceed
        // maksRtfSide.
        stor += QByteArray("tekst ").repeated(int(maksRtfSide / 6) + 1) + "}";
        skriv("stor.rtf", stor);
        QCOMPARE(rtfSomHtml(fil("stor.rtf")).error(),
            QStringLiteral("Siden stor.rtf vises ikke: filen fylder 4,0 MB, og sider over 4 MB "
                           "omsættes ikke fra RTF."));

        RtfOmsaetter omsaetter;
        // faerdig carries the path, the HTML and an error text, in that order.
        QSignalSpy faerdig(&omsaetter, &RtfOmsaetter::faerdig);
        omsaetter.start(fil("stor.rtf"));
        // The second start before the first finishes replaces it. So only the result for
        // kun_rtf.rtf is delivered.
        omsaetter.start(fil("kun_rtf.rtf")); // asked for later: only this one arrives
        // Nothing arrives synchronously from start. The result comes later through the event loop.
        QVERIFY(faerdig.isEmpty());
        QVERIFY(faerdig.wait(20000));
        // The short wait lets any further signal arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(faerdig.size(), 1);
        QCOMPARE(faerdig.first().at(0).toString(), fil("kun_rtf.rtf"));
        QVERIFY(faerdig.first().at(1).toString().contains(QString::fromUtf8("Ældre tekst")));
        QVERIFY(faerdig.first().at(2).toString().isEmpty());

        omsaetter.start(fil("stor.rtf"));
        QVERIFY(faerdig.wait(20000));
        // On its own, the oversized page finishes with empty HTML and the refusal as its error
        // text.
        QVERIFY(faerdig.last().at(1).toString().isEmpty());
        QVERIFY(faerdig.last().at(2).toString().startsWith("Siden stor.rtf vises ikke"));
    }

    // Scripts of a page read files of their own structure only; links out of it are
    // followed to where they lead.
    void filesAPageMayRead_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<bool>("maa");
        QTest::newRow("a page beside it") << "tekstfiler/begge.html" << true;
        QTest::newRow("a subfolder") << "tekstfiler/under/side.html" << true;
        QTest::newRow("not there, inside") << "tekstfiler/ny.html" << true;
        QTest::newRow("up and out") << "tekstfiler/../../x.txt" << false;
        QTest::newRow("the folder itself") << "" << false;
        QTest::newRow("a system file") << "/etc/hostname" << false;
        QTest::newRow("a link out of the folder") << "tekstfiler/ud" << false;
        QTest::newRow("a sibling folder with the same start") << "../" << false;
    }
    // maaLaeses allows a local file only if it resolves strictly inside the root, even if it does
    // not exist yet. Symlinks are followed, so ud, which points outside, is refused. A sibling
    // folder whose name merely starts with the root's path is refused as well.
    void filesAPageMayRead()
    {
        QFETCH(QString, fil);
        QFETCH(bool, maa);
        // Later rows find the link already in place, so the repeated call leaves it as it is.
        QFile::link("/etc/hostname", m_dir.path() + "/tekstfiler/ud");
        // "" gives the root with a trailing slash, that is, the folder itself. "../" gives a
        // sibling folder sharing the root's name as a prefix.
        const QString sti = fil.startsWith('/') ? fil
            : fil == "../"                      ? m_dir.path() + "-ved-siden/x.html"
                                                : m_dir.path() + u'/' + fil;
        QCOMPARE(maaLaeses(QUrl::fromLocalFile(sti), m_dir.path()), maa);
        // An https URL is allowed whatever the root.
        QVERIFY(maaLaeses(QUrl("https://example.org/"), m_dir.path()));
    }

    void locationNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("navn");
        QTest::newRow("page in the folder") << "begge.html"
                                            << "begge.html";
        QTest::newRow("subfolder") << "under/side.html"
                                   << "under/side.html";
        QTest::newRow("converted rtf") << "kun_rtf.rtf"
                                       << "kun_rtf.rtf";
        QTest::newRow("missing file") << "mangler.html"
                                      << "";
        QTest::newRow("outside the folder") << "../ude.html"
                                            << "";
        QTest::newRow("web") << "https://example.org/begge.html"
                             << "";
    }
    void locationNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, navn);
        const QUrl u = url.startsWith("https:") ? QUrl(url) : QUrl::fromLocalFile(fil(url));
        // stedNavn gives the path relative to tekstfiler for an existing local file inside it. It
        // gives an empty string for a missing file, a file outside the folder or a web address.
        QCOMPARE(stedNavn(m_dir.path() + "/tekstfiler/", u), navn);
    }
};

// Unlike the other files here, a GUI application object is created, which the QTextDocument work
// above relies on.
QTEST_MAIN(TestRtfSide)
#include "tst_rtfside.moc"
