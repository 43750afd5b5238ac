// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/commandline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using CommandLine::Parsed;
// Registering the enum lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Parsed::Action)

namespace {

// The description has exactly one mode, --check with the argument text FIL.... takesFiles decides
// whether bare arguments are accepted as files.
CommandLine::Program program(bool takesFiles)
{
    CommandLine::Program p;
    p.command = QStringLiteral("prog");
    p.name = QStringLiteral("Prog");
    p.version = QStringLiteral("1.2");
    p.purpose = QStringLiteral("Et program.");
    p.takesFiles = takesFiles;
    p.modes = { { QStringLiteral("--check"), QStringLiteral("FIL..."), QStringLiteral("tjek") } };
    return p;
}

} // namespace

class TstCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        // args holds only what follows the program name, because parse later puts "prog" in front
        // of it.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("takesFiles");
        QTest::addColumn<Parsed::Action>("action");
        QTest::addColumn<QStringList>("files");
        using A = Parsed::Action;
        const QStringList none;
        QTest::newRow("nothing") << none << true << A::Run << none;
        QTest::newRow("files") << QStringList { "a.vbs", "b c.txt" } << true << A::Run
                               << QStringList { "a.vbs", "b c.txt" };
        // The first flag the parser settles on wins. --help after a file gives Help and drops the
        // file, -v before --bogus gives Version, and --bogus before --help gives Error.
        QTest::newRow("help") << QStringList { "a.vbs", "--help" } << true << A::Help << none;
        QTest::newRow("-h") << QStringList { "-h" } << false << A::Help << none;
        QTest::newRow("version") << QStringList { "--version" } << true << A::Version << none;
        QTest::newRow("-v") << QStringList { "-v", "--bogus" } << true << A::Version << none;
        QTest::newRow("unknown long") << QStringList { "--bogus" } << true << A::Error << none;
        QTest::newRow("unknown short") << QStringList { "-x", "a.vbs" } << true << A::Error << none;
        QTest::newRow("unknown before help")
            << QStringList { "--bogus", "--help" } << true << A::Error << none;
        // After "--" everything is a file name, however it looks.
        QTest::newRow("dash-dash") << QStringList { "--", "--help", "-x.vbs" } << true << A::Run
                                   << QStringList { "--help", "-x.vbs" };
        // A lone dash is neither a short nor a long flag, so it is kept as a file name.
        QTest::newRow("lone dash") << QStringList { "-" } << true << A::Run << QStringList { "-" };
        // Qt's own options are skipped rather than taken as files, whether the value is separate
        // (-platform offscreen), joined with = (--style=fusion) or absent (-reverse). -style with
        // nothing after it and -reverse given a value are both errors.
        QTest::newRow("qt options pass")
            << QStringList { "-platform", "offscreen", "--style=fusion", "-reverse", "a.vbs" }
            << true << A::Run << QStringList { "a.vbs" };
        QTest::newRow("qt option lacks value")
            << QStringList { "a.vbs", "-style" } << true << A::Error << none;
        QTest::newRow("qt flag with value")
            << QStringList { "-reverse=1" } << true << A::Error << none;
        // Once --check appears, every later argument is a file for the mode, even one that looks
        // like --help.
        QTest::newRow("mode takes the rest") << QStringList { "--check", "a.vbs", "--help" } << true
                                             << A::Mode << QStringList { "a.vbs", "--help" };
        // When takesFiles is false, a bare file name is an error rather than being ignored.
        QTest::newRow("file where none is taken")
            << QStringList { "a.vbs" } << false << A::Error << none;
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, takesFiles);
        QFETCH(Parsed::Action, action);
        QFETCH(QStringList, files);
        const Parsed p = CommandLine::parse(QStringList { "prog" } + args, program(takesFiles));
        QCOMPARE(p.action, action);
        // Error messages must begin with the command name and point to "prog --help", with exit
        // code 2. Every other action exits with 0 and must yield exactly the expected files.
        if (action == Parsed::Action::Error) {
            QVERIFY(p.message.startsWith("prog: "));
            QVERIFY(p.message.contains("\"prog --help\""));
            QCOMPARE(CommandLine::exitCode(p), 2);
        } else {
            QCOMPARE(p.files, files);
            QCOMPARE(CommandLine::exitCode(p), 0);
        }
    }

    void texts()
    {
        const QString help = CommandLine::helpText(program(true));
        // The usage line shows [FIL...] only when takesFiles is true, and the purpose follows
        // directly on the next line.
        QVERIFY(help.startsWith("Brug: prog [FLAG] [FIL...]\nEt program.\n"));
        QVERIFY(help.contains("--check FIL...") && help.contains("--version"));
        QVERIFY(!CommandLine::helpText(program(false)).contains("[FIL...]"));
        QCOMPARE(CommandLine::versionText(program(true)), QString("Prog version 1.2\n"));
        // An unknown flag gives a two-line message: the complaint naming the flag, then the hint
        // to run --help.
        QCOMPARE(CommandLine::parse({ "prog", "--bogus" }, program(true)).message,
            QString("prog: ukendt flag \"--bogus\"\n"
                    "Skriv \"prog --help\" for at se, hvad programmet forstår.\n"));
    }

    // The real programs answer without a display and without touching the work folder.
    void programs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The display name upper-cases the first letter of the command, so ravnpen becomes
        // Ravnpen. --version must print that name before " version ".
        for (const QString c : { "ravnpen", "tavlebygger" }) {
            const QString name = c.left(1).toUpper() + c.mid(1);
            QTest::addRow("%s help", qPrintable(c))
                << c << QStringList { "--help" } << 0 << "Brug: " + c << QString();
            QTest::addRow("%s version", qPrintable(c))
                << c << QStringList { "--version" } << 0 << name + " version " << QString();
            // An unknown flag must leave stdout empty, write to stderr starting with "<command>:
            // ukendt flag", and exit with code 2.
            QTest::addRow("%s unknown", qPrintable(c))
                << c << QStringList { "--bogus" } << 2 << QString() << c + ": ukendt flag";
        }
    }

    void programs()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        QProcess p;
        // RAVNPEN_HOME points at a folder that does not exist yet inside the temporary dir. The
        // display variables are removed, so the program has to answer without a screen, and the
        // last check makes sure the folder was never created.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RAVNPEN_HOME", dir.filePath("ingen"));
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        // RAVN_BIN_DIR must name the folder that holds the built programs. If it is unset, the
        // path starts at the filesystem root.
        p.start(qEnvironmentVariable("RAVN_BIN_DIR") + '/' + command, args);
        // Waits at most 30 seconds for the program to finish.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), code);
        const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        // An empty expectation demands empty output; otherwise only the start of the output is
        // compared. On failure the actual output is printed.
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
        QVERIFY(!QFileInfo::exists(dir.filePath("ingen")));
    }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
