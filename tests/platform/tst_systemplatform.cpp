// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systemplatform.h"
#include "platform/workfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Checks where SystemPlatform takes the user name, work folder, program folder and recovery folder
// from, and how WorkFolder seeds a new work folder.
class TestSystemPlatform : public QObject {
    Q_OBJECT
private slots:
    // The name is read from the password database, so changing USER must not change it. USER stays
    // changed for the later cases.
    void userNameComesFromTheSystem()
    {
        SystemPlatform p;
        QVERIFY(!p.userName().isEmpty());
        // The password database wins over a stale $USER.
        qputenv("USER", "ikke-mig");
        QVERIFY(p.userName() != QLatin1String("ikke-mig"));
    }

    void workFolderFollowsTheEnvironment()
    {
        SystemPlatform p;
        QTemporaryDir tmp;
        qputenv("RAVNPEN_HOME", tmp.path().toUtf8());
        // RAVNPEN_HOME is used in cleaned form. When it is unset, the folder falls back to
        // Ravnpenmappe in the home folder.
        QCOMPARE(p.workFolder(), QDir::cleanPath(tmp.path()));
        qunsetenv("RAVNPEN_HOME");
        QCOMPARE(p.workFolder(), QDir::homePath() + "/Ravnpenmappe");
    }

    // A build keeps the data beside the executable; an installed tree keeps it in
    // share/ravnpen beside bin/, wherever the tree was moved to.
    void programFolder_data()
    {
        // folders are created under a temporary folder. exe is the folder that holds the
        // executable, and expected is what programFolderFor must answer.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("expected");
        // When bin/programfiler sits beside the executable, that folder wins even though
        // share/ravnpen also exists.
        QTest::newRow("build") << QStringList { "build/bin/programfiler", "build/share/ravnpen" }
                               << "build/bin"
                               << "build/bin";
        // The trailing slash in the exe folder still leads to ../share/ravnpen.
        QTest::newRow("installed")
            << QStringList { "opt/x/bin", "opt/x/share/ravnpen" } << "opt/x/bin/"
            << "opt/x/share/ravnpen";
        // With neither layout present, the executable's own folder is used.
        QTest::newRow("neither") << QStringList { "loose" } << "loose"
                                 << "loose";
    }

    void programFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, exe);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        for (const QString& f : folders)
            QVERIFY(QDir(tmp.path()).mkpath(f));
        QCOMPARE(SystemPlatform::programFolderFor(tmp.filePath(exe)), tmp.filePath(expected));
    }

    // An absolute XDG_STATE_HOME is used as given. A relative one counts as unset, as the XDG base
    // directory rules require, so both fall back to ~/.local/state.
    void recoveryFolderFollowsXdg()
    {
        SystemPlatform p;
        qputenv("XDG_STATE_HOME", "/srv/state");
        QCOMPARE(p.recoveryFolder(), QString("/srv/state/ravnpen/recovery"));
        qputenv("XDG_STATE_HOME", "relative/state");
        QCOMPARE(p.recoveryFolder(), QDir::homePath() + "/.local/state/ravnpen/recovery");
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(p.recoveryFolder(), QDir::homePath() + "/.local/state/ravnpen/recovery");
    }

    // ensure copies program/workfolder into a new work folder and returns an empty string on
    // success.
    void firstStartSeedsTheWorkFolder()
    {
        QTemporaryDir tmp;
        const QString program = tmp.path() + "/bin";
        QDir().mkpath(program + "/workfolder/options/klicheer");
        QFile seed(program + "/workfolder/options/klicheer/kliche.vbs");
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write("Option Explicit\r\n");
        seed.close();
        // The seed is owner-read-only, so the ReadWrite open below checks that the copy is made
        // writable.
        seed.setPermissions(QFile::ReadOwner);

        const QString work = tmp.path() + "/hjem/Ravnpenmappe";
        QCOMPARE(WorkFolder::ensure(work, program), QString());
        QFile copy(work + "/options/klicheer/kliche.vbs");
        QVERIFY(copy.open(QIODevice::ReadWrite)); // the user's copy is writable
        QCOMPARE(copy.readAll(), QByteArray("Option Explicit\r\n"));
        copy.close();

        // An empty folder is seeded too.
        const QString empty = tmp.path() + "/tom";
        QDir().mkpath(empty);
        QCOMPARE(WorkFolder::ensure(empty, program), QString());
        QVERIFY(QFile::exists(empty + "/options/klicheer/kliche.vbs"));

        // A work folder that holds anything is never touched again.
        QFile::remove(work + "/options/klicheer/kliche.vbs");
        QCOMPARE(WorkFolder::ensure(work, program), QString());
        QVERIFY(!QFile::exists(work + "/options/klicheer/kliche.vbs"));
    }

    void unwritableWorkFolderGivesAMessage()
    {
        // Permission bits do not stop root, so the case would not fail there.
        if (geteuid() == 0)
            QSKIP("root may write anywhere");
        QTemporaryDir tmp;
        QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString message = WorkFolder::ensure(tmp.path() + "/x/Ravnpenmappe", tmp.path());
        // Write access is restored before the check, so QTemporaryDir can remove the folder even
        // when the check fails.
        QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(message.startsWith("Arbejdsmappen"));
    }
};

QTEST_GUILESS_MAIN(TestSystemPlatform)
#include "tst_systemplatform.moc"
