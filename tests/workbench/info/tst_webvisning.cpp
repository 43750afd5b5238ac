// The browser-engine page view on real pages: loading, the RTF fallback, and links that
// leave for the user's browser. Skipped where the engine cannot start.
#include "shared/rtf/rtf.h"
#include "workbench/info/websidevisning.h"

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
        v.aabn(findSide(m_dir.path() + "/a.html"));
        if (!indlaest.wait(20000))
            QSKIP("the browser engine did not start here");
        QCOMPARE(indlaest.last().at(0).toUrl(), QUrl::fromLocalFile(m_dir.path() + "/a.html"));
        QVERIFY(indlaest.last().at(1).toBool());

        v.aabn(findSide(m_dir.path() + "/c.html"));
        QVERIFY(indlaest.wait(20000));
        // The converted text stands for its RTF file, so the history can name it.
        QCOMPARE(indlaest.last().at(0).toUrl(), QUrl::fromLocalFile(m_dir.path() + "/c.rtf"));
        QVERIFY(indlaest.last().at(1).toBool());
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
