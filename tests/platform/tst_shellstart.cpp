// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scripthost.h"
#include "platform/shellstart.h"
#include "recordinglauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What each shell start hands to the launcher: program, arguments, working folder.
class TestShellStart : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Wine prefix under the temporary folder. initTestCase puts empty cscript.exe and notepad.exe
    // in its system32, and the "Wine's own notepad" row expects notepad to resolve to that
    // program.
    QString m_prefix;
    // Unix path of the host script handed to ScriptHost. The vbs and wsf rows expect it back in Z:
    // drive form as the argument right after //nologo.
    QString m_host;

    // Makes the parent folders, then an empty file. QVERIFY inside this void helper only leaves
    // the helper, so a failed open is recorded but initTestCase goes on.
    void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    // The files under work/ are named relatively in the requests rows, which resolve them against
    // the working folder requests() passes. The prefix files make the prefix already exist for
    // every row.
    void initTestCase()
    {
        m_prefix = m_tmp.filePath("prefix");
        m_host = m_tmp.filePath("bin/programfiler/scriptvaert.js");
        touch(m_prefix + "/drive_c/windows/system32/cscript.exe");
        touch(m_prefix + "/drive_c/windows/system32/notepad.exe");
        touch(m_tmp.filePath("work/test.vbs"));
        touch(m_tmp.filePath("work/job.wsf"));
        touch(m_tmp.filePath("work/build.bat"));
        touch(m_tmp.filePath("work/noter.txt"));
    }

    void requests_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("expected");

        // Wine's Z: drive form of the temporary folder. On Linux toNativeSeparators leaves '/' as
        // is, so the replace turns /tmp/abc into Z:\tmp\abc.
        const QString w = "Z:" + QDir::toNativeSeparators(m_tmp.path()).replace('/', '\\');
        const QString host = w + "\\bin\\programfiler\\scriptvaert.js";
        // Ends in a backslash so that work + "test.vbs" gives Z:\tmp\abc\work\test.vbs.
        const QString work = w + "\\work\\";
        // 42 is the code execute returns in each row that starts a program here. Scripts go to
        // wine wscript.exe with //nologo, the host script, then the script itself, all in Windows
        // form.
        QTest::newRow("vbs opens in wscript through the host")
            << "open"
            << "test.vbs" << QStringList() << 42 << "/usr/bin/wine"
            << QStringList { "wscript.exe", "//nologo", host, work + "test.vbs" };
        // An empty verb is treated like "open". The argument "a b" stays one list element and
        // follows the script path.
        QTest::newRow("wsf with arguments")
            << ""
            << "job.wsf" << QStringList { "a b" } << 42 << "/usr/bin/wine"
            << QStringList { "wscript.exe", "//nologo", host, work + "job.wsf", "a b" };
        // A batch file needs a console, so the terminal runs "-e wine cmd.exe /c" and the batch
        // path.
        QTest::newRow("bat in a terminal")
            << "open"
            << "build.bat" << QStringList() << 42 << "/usr/bin/x-terminal-emulator"
            << QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/c", work + "build.bat" };
        // "CMD" matches whatever its case. The caller's arguments pass through unchanged, and no
        // file path is added.
        QTest::newRow("CMD with /c dir")
            << "open"
            << "CMD" << QStringList { "/c", "dir" } << 42 << "/usr/bin/x-terminal-emulator"
            << QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/c", "dir" };
        QTest::newRow("cmd /K cscript")
            << "open"
            << "cmd" << QStringList { "/K", "cscript", "test.vbs" } << 42
            << "/usr/bin/x-terminal-emulator"
            << QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/K", "cscript", "test.vbs" };
        // Files with no Wine handler go to xdg-open with their absolute Unix path, not the Z:
        // form.
        QTest::newRow("text file through xdg-open")
            << "open"
            << "noter.txt" << QStringList() << 42 << "/usr/bin/xdg-open"
            << QStringList { m_tmp.filePath("work/noter.txt") };
        QTest::newRow("folder through xdg-open")
            << "open" << m_tmp.filePath("work") << QStringList() << 42 << "/usr/bin/xdg-open"
            << QStringList { m_tmp.filePath("work") };
        QTest::newRow("www address gets a scheme")
            << "open"
            << "www.ravnpen.dk" << QStringList() << 42 << "/usr/bin/xdg-open"
            << QStringList { "https://www.ravnpen.dk" };
        // The name matches whatever its case, and the argument x.txt is passed as written, without
        // any path conversion.
        QTest::newRow("Wine's own notepad")
            << "open"
            << "Notepad" << QStringList { "x.txt" } << 42 << "/usr/bin/wine"
            << QStringList { "notepad.exe", "x.txt" };
        // Refusals return a small code and start nothing: 2 for a missing file or unknown program,
        // 3 for a missing folder, and 31 for an unknown verb.
        QTest::newRow("missing file") << "open"
                                      << "mangler.vbs" << QStringList() << 2 << "" << QStringList();
        QTest::newRow("missing folder")
            << "open" << m_tmp.filePath("nej/x.vbs") << QStringList() << 3 << "" << QStringList();
        QTest::newRow("unknown program")
            << "open"
            << "findesikke" << QStringList() << 2 << "" << QStringList();
        QTest::newRow("unknown verb") << "print"
                                      << "test.vbs" << QStringList() << 31 << "" << QStringList();
    }

    // Each row builds its own launcher, host and shell, so started holds only that row's launch.
    void requests()
    {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, program);
        QFETCH(QStringList, expected);

        RecordingLauncher launcher;
        ScriptHost host(launcher, m_prefix, m_host);
        ShellStart shell(launcher, host);
        // A request is verb, file, arguments and working folder, in that order.
        QCOMPARE(shell.execute({ verb, file, arguments, m_tmp.filePath("work") }), code);
        // An empty program column marks a refused row, so the launcher must not have been asked to
        // start anything.
        if (program.isEmpty()) {
            QVERIFY(launcher.started.isEmpty());
            return;
        }
        QCOMPARE(launcher.started.size(), 1);
        const LaunchRequest& r = launcher.started.first();
        QCOMPARE(r.program, program);
        QCOMPARE(r.arguments, expected);
        QCOMPARE(r.workingFolder, m_tmp.filePath("work"));
        // Wine runs, direct or inside the terminal, must carry the prefix, silenced debug output
        // and a UTF-8 C locale. xdg-open rows are not checked for these.
        if (program.endsWith("wine") || program.endsWith("emulator")) {
            QVERIFY(r.environment.contains("WINEPREFIX=" + m_prefix));
            QVERIFY(r.environment.contains("WINEDEBUG=-all"));
            QVERIFY(r.environment.contains("LC_ALL=C.UTF-8"));
        }
    }

    // programs is the launcher's table of programs it can find. Without wine, neither scripts nor
    // cmd have a handler and both give 31.
    void withoutWineOrTerminalNothingIsAssociated()
    {
        RecordingLauncher launcher;
        launcher.programs.remove("wine");
        ScriptHost host(launcher, m_prefix, m_host);
        ShellStart shell(launcher, host);
        const QString work = m_tmp.filePath("work");
        QCOMPARE(shell.execute({ "open", "test.vbs", {}, work }), 31);
        QCOMPARE(shell.execute({ "open", "cmd", { "/K" }, work }), 31);

        RecordingLauncher noTerminal;
        noTerminal.programs.remove("x-terminal-emulator");
        ScriptHost host2(noTerminal, m_prefix, m_host);
        ShellStart shell2(noTerminal, host2);
        // With no x-terminal-emulator cmd is refused. Once xterm appears in the table, the same
        // shell uses it.
        QCOMPARE(shell2.execute({ "open", "cmd", { "/K" }, work }), 31);
        noTerminal.programs.insert("xterm", "/usr/bin/xterm");
        QCOMPARE(shell2.execute({ "open", "cmd", { "/K" }, work }), 42);
        QCOMPARE(noTerminal.started.last().program, QString("/usr/bin/xterm"));
        QVERIFY(launcher.started.isEmpty());
    }

    // ny/prefix does not exist yet, so execute first runs wineboot -i through ran, the synchronous
    // list, not started. It also calls the notice callback exactly once with preparingText().
    void firstUseMakesThePrefixWithANotice()
    {
        RecordingLauncher launcher;
        const QString prefix = m_tmp.filePath("ny/prefix");
        ScriptHost host(launcher, prefix, m_host);
        QStringList notices;
        host.setPreparingNotice([&](const QString& text) { notices << text; });
        ShellStart shell(launcher, host);
        // The fake wineboot makes nothing, so the start is refused as having no program.
        QCOMPARE(shell.execute({ "open", "test.vbs", {}, m_tmp.filePath("work") }), 31);
        QCOMPARE(notices, QStringList { ScriptHost::preparingText() });
        QCOMPARE(launcher.ran.size(), 1);
        QCOMPARE(launcher.ran.first().arguments, (QStringList { "wineboot", "-i" }));
        QVERIFY(launcher.ran.first().environment.contains("WINEPREFIX=" + prefix));
        QVERIFY(launcher.started.isEmpty());
    }

    // EDITOR is split into a program and its options, and the file goes last. The empty VISUAL is
    // passed over, and editor names resolve through launcher.programs.
    void editFollowsTheEditorVariable()
    {
        RecordingLauncher launcher;
        launcher.programs.insert("mitred", "/opt/mitred");
        launcher.programs.insert("vim", "/usr/bin/vim");
        ScriptHost host(launcher, m_prefix, m_host);
        ShellStart shell(launcher, host);
        const QString file = m_tmp.filePath("work/test.vbs");
        qputenv("VISUAL", "");
        qputenv("EDITOR", "mitred --ny-fane");
        QCOMPARE(shell.execute({ "edit", file, {}, {} }), 42);
        QCOMPARE(launcher.started.last().program, QString("/opt/mitred"));
        QCOMPARE(launcher.started.last().arguments, (QStringList { "--ny-fane", file }));
        // A terminal editor gets a terminal.
        qputenv("EDITOR", "vim");
        // vim is run as "-e /usr/bin/vim file" through the terminal program.
        QCOMPARE(shell.execute({ "edit", file, {}, {} }), 42);
        QCOMPARE(launcher.started.last().arguments, (QStringList { "-e", "/usr/bin/vim", file }));
        // Cleared at the end so later cases see no editor, but a failed QCOMPARE above returns
        // early and leaves them set.
        qunsetenv("EDITOR");
        qunsetenv("VISUAL");
    }

    void failedStartIsReported()
    {
        RecordingLauncher launcher;
        // With every start failing, a file that would go to xdg-open comes back as code 2.
        launcher.startSucceeds = false;
        ScriptHost host(launcher, m_prefix, m_host);
        ShellStart shell(launcher, host);
        QCOMPARE(shell.execute({ "open", "noter.txt", {}, m_tmp.filePath("work") }), 2);
    }

    // The rows define the split. Whitespace runs separate words without making empty ones, and
    // quotes group spaces. A doubled quote inside quotes gives one literal quote, "" gives an
    // empty word, and shell characters stay literal.
    void parametersSplitTheWindowsWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("plain") << "/c dir" << QStringList { "/c", "dir" };
        QTest::newRow("quoted") << "/K \"my file.vbs\"  x"
                                << QStringList { "/K", "my file.vbs", "x" };
        // Trace: the opening quote starts a group, then a and a space. "" gives a literal quote,
        // then b, then "" again, and the last quote closes the group, giving a "b".
        QTest::newRow("doubled quote") << "\"a \"\"b\"\"\"" << QStringList { "a \"b\"" };
        QTest::newRow("empty quotes") << "a \"\" b" << QStringList { "a", "", "b" };
        QTest::newRow("specials stay") << "$HOME;ls `x`" << QStringList { "$HOME;ls", "`x`" };
    }

    void parametersSplitTheWindowsWay()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(ShellStart::splitParameters(text), words);
    }

    // An absolute path gains Z: and backslashes. A relative path only has its separators flipped,
    // with no drive added.
    void windowsPaths()
    {
        QCOMPARE(ScriptHost::hostScriptIn("/x/bin"), QString("/x/bin/programfiler/scriptvaert.js"));
        QCOMPARE(ScriptHost::windowsPath("/a/b c/x.vbs"), QString("Z:\\a\\b c\\x.vbs"));
        QCOMPARE(ScriptHost::windowsPath("x.vbs"), QString("x.vbs"));
        QCOMPARE(ScriptHost::windowsPath("sub/x.vbs"), QString("sub\\x.vbs"));
    }
};

QTEST_GUILESS_MAIN(TestShellStart)
#include "tst_shellstart.moc"
