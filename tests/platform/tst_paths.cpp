// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <QTest>

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a path and the expected name, folder and extension parts.
    void parts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("ext");
        // The folder part keeps its trailing slash, and the extension keeps its dot.
        QTest::newRow("plain") << "/a/b/test.vbs"
                               << "test.vbs"
                               << "/a/b/"
                               << ".vbs";
        QTest::newRow("upper case kept") << "/a/Report.RTF"
                                         << "Report.RTF"
                                         << "/a/"
                                         << ".RTF";
        // A dot in the folder does not count as an extension, so the extension is empty.
        QTest::newRow("dot in folder only") << "/a.b/c"
                                            << "c"
                                            << "/a.b/"
                                            << "";
        // Only the last dot starts the extension: ".gz", not ".tar.gz".
        QTest::newRow("two dots") << "/x/arkiv.tar.gz"
                                  << "arkiv.tar.gz"
                                  << "/x/"
                                  << ".gz";
        // A name with no folder has an empty folder part.
        QTest::newRow("bare name") << "b.log"
                                   << "b.log"
                                   << ""
                                   << ".log";
        // A trailing dot on its own is the extension ".".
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

    // join adds a separator only when the folder does not already end in one.
    void join()
    {
        QCOMPARE(Paths::join("/a", "b.txt"), QString("/a/b.txt"));
        QCOMPARE(Paths::join("/a/", "b.txt"), QString("/a/b.txt"));
        QCOMPARE(Paths::withoutTrailingSeparator("/a/b/"), QString("/a/b"));
        // The root folder keeps its only separator, since stripping it would leave an empty path.
        QCOMPARE(Paths::withoutTrailingSeparator("/"), QString("/"));
    }

    // A path from a stored file goes into a message on one line, as it is, and cannot pass
    // itself off as another path or another line of the message.
    void shown_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ordinary") << QStringLiteral("/hjem/anna/æøå.vbs")
                                  << QStringLiteral("/hjem/anna/æøå.vbs");
        // The line break becomes the two characters \n, so the text that follows cannot pose as a
        // second line of the message.
        QTest::newRow("line break") << QStringLiteral("/a/x.vbs\nSkal /etc/passwd slettes?")
                                    << QStringLiteral("/a/x.vbs\\nSkal /etc/passwd slettes?");
        QTest::newRow("carriage return and tab")
            << QStringLiteral("/a/\r\tb") << QStringLiteral("/a/\\r\\tb");
        QTest::newRow("other control characters")
            << QStringLiteral("/a/\x01\x1b[2Jb") << QStringLiteral("/a/\\u0001\\u001b[2Jb");
        // The right-to-left override would show the end of the name reversed, so it is escaped as
        // well.
        QTest::newRow("right-to-left override")
            << QStringLiteral("/a/sbv.\u202Etxt") << QStringLiteral("/a/sbv.\\u202etxt");
        // The Unicode line separator would also break the line, so it gets the same escape.
        QTest::newRow("line separator")
            << QStringLiteral("/a/\u2028b") << QStringLiteral("/a/\\u2028b");
#ifndef Q_OS_WIN
        // A backslash is doubled, so a name holding the two characters \n shows as \\n and cannot
        // pass for an escaped line break. Left out on Windows, where the backslash is a path
        // separator.
        QTest::newRow("a backslash cannot forge an escape")
            << QStringLiteral("/a/x\\nb") << QStringLiteral("/a/x\\\\nb");
#endif
    }
    void shown()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Paths::shown(path), expected);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
