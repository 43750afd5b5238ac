// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/shell/lastopened.h"
#include "workbench/shell/mainoptions.h"
#include "workbench/shell/personalfolders.h"
#include "workbench/shell/stier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMainOptions : public QObject {
    Q_OBJECT
private slots:
    void missingFileGivesTheDefaults()
    {
        const MainOptions o = HentOpt("/findes/ikke/mainoptions.txt");
        QVERIFY(!o.hasGeometry);
        QCOMPARE(o.width, 900);
        QCOMPARE(o.height, 600);
        QCOMPARE(o.optname, QString("Courier New"));
        QCOMPARE(o.optsize, 10);
        QVERIFY(o.filePanelVisible && o.structurePanelVisible && o.showHints);
        QVERIFY(!o.internBrowser && !o.autoSeneste && !o.skiftDir);
        // A new user meets the typing aids switched on.
        QVERIFY(o.AnvendPU && o.AnvendStrukturFocus && o.AnvendAutoWord);
    }

    void fullRoundTripWritesAll26Lines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("mainoptions.txt");
        MainOptions o;
        o.width = 1024;
        o.height = 700;
        o.top = 12;
        o.left = -4;
        o.folderListDir = QString::fromUtf8("/home/anna/mine scripts");
        o.urlText = "http://example.org/?a=1";
        o.internBrowser = true;
        o.optname = "DejaVu Sans Mono";
        o.optsize = 12;
        o.AnvendPU = false; // switched off, it stays off although it starts on
        o.AnvendAutoWord = true;
        o.skiftDir = true;
        o.brugernavn = QString::fromUtf8("søren");
        QVERIFY(GemOpt(path, o).ok());

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.count("\r\n"), 26);
        QVERIFY(bytes.endsWith("s\xF8ren\r\n"));

        const MainOptions back = HentOpt(path);
        QVERIFY(back.hasGeometry);
        QCOMPARE(back.left, -4);
        QCOMPARE(back.folderListDir, o.folderListDir);
        QCOMPARE(back.urlText, o.urlText);
        QCOMPARE(back.internBrowser, true);
        QCOMPARE(back.optname, o.optname);
        QCOMPARE(back.optsize, 12);
        QCOMPARE(back.AnvendAutoWord, true);
        QCOMPARE(back.AnvendPU, false);
        QCOMPARE(back.skiftDir, true);
        QCOMPARE(back.brugernavn, o.brugernavn);
    }

    void damagedFilesKeepDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("optsize");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QString>("font");
        QTest::newRow("short: two lines")
            << QByteArray("1000\r\n650\r\n") << 1000 << 10 << true << "Courier New";
        QTest::newRow("garbage numbers") << QByteArray(
            "bred\r\n650\r\n0\r\n0\r\n\r\n\r\n0\r\nx\r\n1\r\n200\r\nstor\r\nArial\r\n0\r\n100\r\n0"
            "\r\n") << 900 << 10 << false << "Arial";
        QTest::newRow("empty font name")
            << QByteArray("800\r\n600\r\n0\r\n0\r\n\r\n\r\n0\r\n0\r\n1\r\n200\r\n0\r\n\r\n") << 800
            << 10 << true << "Courier New";
        // A size far outside what the font box offers is held to its ends.
        QTest::newRow("huge font size") << QByteArray(
            "800\r\n600\r\n0\r\n0\r\n\r\n\r\n0\r\n0\r\n1\r\n200\r\n2147483647\r\nArial\r\n")
                                        << 800 << 72 << true << "Arial";
        QTest::newRow("tiny font size")
            << QByteArray("800\r\n600\r\n0\r\n0\r\n\r\n\r\n0\r\n0\r\n1\r\n200\r\n1\r\nArial\r\n")
            << 800 << 4 << true << "Arial";
        QTest::newRow("hints any text but 1 is false") << QByteArray(
            "800\r\n600\r\n0\r\n0\r\n\r\n\r\n0\r\n0\r\n1\r\n200\r\n9\r\nArial\r\n0\r\n100\r\nja\r"
            "\n") << 800 << 9 << false << "Arial";
    }
    void damagedFilesKeepDefaults()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QFile f(dir.filePath("mainoptions.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const MainOptions o = HentOpt(f.fileName());
        QTEST(o.width, "width");
        QTEST(o.optsize, "optsize");
        QTEST(o.showHints, "hints");
        QTEST(o.optname, "font");
    }

    void pathsAreJoinedFromTheWorkFolder()
    {
        const Stier s = SetStier("/hjem/Ravnpenmappe/", "/opt/ravnpen/bin");
        QCOMPARE(s.optfil, QString("/hjem/Ravnpenmappe/options/mainoptions.txt"));
        QCOMPARE(s.bogdir, QString::fromUtf8("/hjem/Ravnpenmappe/options/bogmærker"));
        QCOMPARE(s.strukturfile, QString("/hjem/Ravnpenmappe/strukturobjekter/allestrukturer.txt"));
        QCOMPARE(s.wmiFile, QString("/opt/ravnpen/bin/programfiler/_wmiClasses.wsf"));
        // The class list is the user's own: never in the (installed, read-only) program folder.
        qputenv("XDG_STATE_HOME", "/hjem/.state");
        QCOMPARE(SetStier("/w", "/opt/ravnpen/bin").classFile,
            QString("/hjem/.state/ravnpen/wmi/classes.txt"));
        qunsetenv("XDG_STATE_HOME");
    }

    void personalFoldersComeFromTheUserName()
    {
        const PersonalFolders f = PersonalFolders::forUser("/w", "anna");
        QCOMPARE(f.scriptMappe, QString("/w/anna/Scripts"));
        QCOMPARE(f.opgaveMappe, QString("/w/anna/Opgaver"));
        QCOMPARE(f.wmiMappe, QString("/w/anna/WMI"));
        QVERIFY(PersonalFolders::forUser("/w", "").anyEmpty());
    }

    void kontrolMappeMessages()
    {
        QTemporaryDir dir;
        QCOMPARE(KontrolMappe("", MappeKind::Script),
            QString::fromUtf8("Der er ikke indført en script mappe!"));
        QCOMPARE(KontrolMappe(" ", MappeKind::Wmi),
            QString::fromUtf8("Der er ikke indført en wmi mappe!"));
        QCOMPARE(KontrolMappe(dir.filePath("a/b/c"), MappeKind::Opgave), QString());
        QVERIFY(QDir(dir.filePath("a/b/c")).exists());
        QFile blocker(dir.filePath("fil"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QCOMPARE(KontrolMappe(dir.filePath("fil/under"), MappeKind::Opgave),
            QString::fromUtf8("Der kunne ikke oprettes en opgave mappe!"));
    }

    void lastOpenedKeepsTheNewestFourteen()
    {
        LastOpened list;
        for (int i = 1; i <= 15; ++i)
            list.insert(QString("/d/fil%1.txt").arg(i));
        QCOMPARE(list.items().size(), 14);
        QCOMPARE(list.items().first(), QString("/d/fil15.txt"));
        QCOMPARE(list.items().last(), QString("/d/fil2.txt"));
        list.insert("/d/fil13.txt"); // the third newest moves to the top, once
        QCOMPARE(list.items().first(), QString("/d/fil13.txt"));
        QCOMPARE(list.items().count("/d/fil13.txt"), 1);
        QCOMPARE(list.captions().first(), QString("fil13.txt"));
    }

    void lastOpenedKeepsNamesOutsideWindows1252()
    {
        QTemporaryDir dir;
        const QString items = dir.filePath("fitem.txt");
        const QString captions = dir.filePath("fitemcap.txt");
        LastOpened list;
        list.insert(QString::fromUtf8("/d/blå.vbs"));
        list.insert(QString::fromUtf8("/d/Ωmega/日本.vbs"));
        QVERIFY(list.save(items, captions).ok());
        LastOpened back;
        back.load(items, captions);
        QCOMPARE(back.items(), list.items());
        QCOMPARE(back.captions().first(), QString::fromUtf8("日本.vbs"));
    }
};

QTEST_GUILESS_MAIN(TestMainOptions)
#include "tst_mainoptions.moc"
