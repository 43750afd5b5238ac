// SPDX-License-Identifier: GPL-3.0-or-later
// The browser-engine page view on real pages: loading, the RTF fallback, and links that
// leave for the user's browser. Skipped where the engine cannot start.
#include "shared/rtf/rtf.h"
#include "workbench/info/websidevisning.h"
#include "workbench/info/webvisning.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWebEnginePage>
#include <QWebEngineView>

class TestWebvisning : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    void skriv(const QString& navn, const QByteArray& indhold)
    {
        QFile f(m_dir.path() + u'/' + navn);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(indhold);
    }

private slots:
    void initTestCase()
    {
        skriv("a.html",
            "<!DOCTYPE html><html><body><p id=p>A</p>"
            "<a id=ud href='https://example.org/'>ud</a> <a id=ind href='b.html'>ind</a>"
            "</body></html>");
        skriv("b.html", "<!DOCTYPE html><html><body>B</body></html>");
        QTextDocument doc;
        doc.setPlainText("Fra Tavlebygger");
        skriv("c.rtf", writeRtf(doc));
    }

    void loadsPagesAndConvertedRtf()
    {
        WebSidevisning v;
        v.resize(400, 300);
        v.show();
        QSignalSpy indlaest(&v, &Sidevisning::indlaest);
        v.vis(findSide(m_dir.path() + "/a.html"));
        if (!indlaest.wait(20000))
            QSKIP("the browser engine did not start here");
        QCOMPARE(indlaest.last().at(0).toUrl(), QUrl::fromLocalFile(m_dir.path() + "/a.html"));
        QVERIFY(indlaest.last().at(1).toBool());
        QCOMPARE(v.titel(), QString()); // no <title>: not the file's name either

        v.vis(findSide(m_dir.path() + "/c.html"));
        QVERIFY(indlaest.wait(20000));
        // The converted text stands for its RTF file, so the history can name it.
        QCOMPARE(indlaest.last().at(0).toUrl(), QUrl::fromLocalFile(m_dir.path() + "/c.rtf"));
        QVERIFY(indlaest.last().at(1).toBool());
    }

    // A page's script read /etc/hostname: now it reads the files of its own structure and
    // nothing outside, also not through a frame.
    void scriptsReadOnlyTheirOwnStructure()
    {
        QTemporaryDir d;
        const QString tekst = d.path() + "/Struktur/tekstfiler/";
        QVERIFY(QDir().mkpath(tekst));
        auto skrivTil = [](const QString& sti, const QByteArray& indhold) {
            QFile f(sti);
            return f.open(QIODevice::WriteOnly) && f.write(indhold) == indhold.size();
        };
        QVERIFY(skrivTil(d.path() + "/hemmelig.txt", "HEMMELIG"));
        QVERIFY(skrivTil(tekst + "egen.txt", "EGEN"));
        QVERIFY(skrivTil(tekst + "s.html",
            "<!DOCTYPE html><html><head><title>Side</title></head><body>"
            "<iframe id=f src='../../hemmelig.txt'></iframe><script>"
            "function hent(a) { try { var x = new XMLHttpRequest(); x.open('GET', a, false);"
            "  x.send(); return x.responseText.trim() } catch (e) { return 'nej' } }"
            "window.onload = function() { var r = 'nej';"
            "  try { r = document.getElementById('f').contentDocument.body.innerText.trim() || "
            "'nej' }"
            "  catch (e) {}"
            "  document.title = hent('egen.txt') + '|' + hent('../../hemmelig.txt') + '|' + r; };"
            "</script></body></html>"));
        WebSidevisning v;
        v.setTilladtMappe(d.path() + "/Struktur");
        v.resize(400, 300);
        v.show();
        QSignalSpy indlaest(&v, &Sidevisning::indlaest);
        v.vis(findSide(tekst + "s.html"));
        if (!indlaest.wait(20000))
            QSKIP("the browser engine did not start here");
        QTRY_VERIFY_WITH_TIMEOUT(v.titel().contains(u'|'), 20000);
        QCOMPARE(v.titel(), QStringLiteral("EGEN|nej|nej"));
    }

    void webLinksGoToTheBrowserAndLocalLinksStay()
    {
        WebSidevisning v;
        QSignalSpy ekstern(&v, &Sidevisning::eksternAdresse);
        QVERIFY(!v.foelgLink(QUrl("https://example.org/"), true));
        QCOMPARE(ekstern.size(), 1);
        QVERIFY(v.foelgLink(QUrl::fromLocalFile(m_dir.path() + "/b.html"), true));
        // An address typed into the viewer's own field is shown in the viewer.
        QVERIFY(v.foelgLink(QUrl("https://example.org/"), false));
        QCOMPARE(ekstern.size(), 1);
    }
};

int main(int argc, char* argv[])
{
    forberedWebvisning();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebvisning t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_webvisning.moc"
