#include "platform/paths.h"

#include <QTest>

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void parts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("ext");
        QTest::newRow("plain") << "/a/b/test.vbs"
                               << "test.vbs"
                               << "/a/b/"
                               << ".vbs";
        QTest::newRow("upper case kept") << "/a/Report.RTF"
                                         << "Report.RTF"
                                         << "/a/"
                                         << ".RTF";
        QTest::newRow("dot in folder only") << "/a.b/c"
                                            << "c"
                                            << "/a.b/"
                                            << "";
        QTest::newRow("two dots") << "/x/arkiv.tar.gz"
                                  << "arkiv.tar.gz"
                                  << "/x/"
                                  << ".gz";
        QTest::newRow("bare name") << "b.log"
                                   << "b.log"
                                   << ""
                                   << ".log";
        QTest::newRow("trailing dot") << "/x/navn."
                                      << "navn."
                                      << "/x/"
                                      << ".";
    }
    void parts()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, ext);
        QCOMPARE(Paths::fileName(path), name);
        QCOMPARE(Paths::folderPart(path), folder);
        QCOMPARE(Paths::extension(path), ext);
    }

    void join()
    {
        QCOMPARE(Paths::join("/a", "b.txt"), QString("/a/b.txt"));
        QCOMPARE(Paths::join("/a/", "b.txt"), QString("/a/b.txt"));
        QCOMPARE(Paths::withoutTrailingSeparator("/a/b/"), QString("/a/b"));
        QCOMPARE(Paths::withoutTrailingSeparator("/"), QString("/"));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
