#include "shared/rtf/rtf.h"
#include "workbench/info/infoside.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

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
        QVERIFY(QDir().mkpath(m_dir.path() + "/tekstfiler/under"));
        QTextDocument doc;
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

        const auto F = int(InfoSide::Slags::Fil);
        const auto H = int(InfoSide::Slags::Html);
        const auto A = int(InfoSide::Slags::Adresse);
        QTest::newRow("html page") << "begge.html" << F << "begge.html";
        QTest::newRow("only rtf: converted") << "kun_rtf.html" << H << "kun_rtf.rtf";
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
        const QString sti = maal.startsWith("https:") ? maal : fil(maal);
        const InfoSide side = findSide(sti);
        QCOMPARE(int(side.slags), slags);
        QCOMPARE(side.url, maal.startsWith("https:") ? QUrl(url) : QUrl::fromLocalFile(fil(url)));
        QCOMPARE(side.html.isEmpty(), slags != int(InfoSide::Slags::Html));
    }

    void convertedTextKeepsItsWordsAndFormat()
    {
        const QString html = rtfSomHtml(fil("kun_rtf.rtf"));
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.contains(QString::fromUtf8("Første")));
        QVERIFY(html.contains(QString::fromUtf8("Ældre tekst")));
        QVERIFY(html.contains("font-weight") || html.contains("<b>"));
        QVERIFY(html.contains("max-width"));
        QCOMPARE(rtfSomHtml(fil("findes_ikke.rtf")), QString());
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
        QCOMPARE(stedNavn(m_dir.path() + "/tekstfiler/", u), navn);
    }
};

QTEST_MAIN(TestRtfSide)
#include "tst_rtfside.moc"
