// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The real launcher hands names over as they are: no shell ever parses them.
class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    // The name holds spaces, quotes, $, ;, backticks and a non-ASCII letter. Run through a shell,
    // they would be split, expanded or run as commands.
    void oddNamesArriveUnchanged()
    {
        QTemporaryDir tmp;
        const QString odd = tmp.filePath("a b \"c\" 'd' $HOME; ls `x` æ.txt");
        QFile f(odd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("indhold");
        f.close();

        ProcessLauncher launcher;
        const QString cp = launcher.findProgram("cp");
        QVERIFY(!cp.isEmpty());
        // The target name holds "; rm -rf x". The copy has to exist under exactly that name, with
        // the same contents.
        QCOMPARE(launcher.run({ cp, { odd, "kopi; rm -rf x" }, tmp.path(), {} }, 30000), 0);
        QFile copy(tmp.filePath("kopi; rm -rf x"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("indhold"));

        // A detached start too.
        QVERIFY(launcher.start({ cp, { odd, "løs $kopi" }, tmp.path(), {} }));
        // start is detached and does not wait, so the test polls for the copy for up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(tmp.filePath("løs $kopi")), 30000);
    }

    void environmentIsAdded()
    {
        ProcessLauncher launcher;
        const QString sh = launcher.findProgram("sh");
        // An entry is NAME=value, and the value is everything after the first '=', spaces and the
        // second '=' included.
        QCOMPARE(launcher.run(
                     { sh, { "-c", "test \"$RAVN_X\" = 'a b=c'" }, {}, { "RAVN_X=a b=c" } }, 30000),
            0);
        // Without the entry the test command exits 1, so the variable does not carry over from the
        // first run.
        QCOMPARE(launcher.run({ sh, { "-c", "test \"$RAVN_X\" = 'a b=c'" }, {}, {} }, 30000), 1);
    }

    // A helper that ends with an error soon after it started is reported once; one that
    // ends well is not.
    void watchedStartReportsAFailure()
    {
        ProcessLauncher launcher;
        QObject context;
        QList<int> codes;
        auto record = [&codes](int code) { codes.append(code); };
        QVERIFY(
            launcher.startWatched({ launcher.findProgram("true"), {}, {}, {} }, &context, record));
        QVERIFY(launcher.startWatched(
            { launcher.findProgram("sh"), { "-c", "exit 3" }, {}, {} }, &context, record));
        // Only the exit code 3 from sh is reported; "true" ends with 0, which reports nothing.
        QTRY_COMPARE_WITH_TIMEOUT(codes, QList<int> { 3 }, 30000);
        // Waits a while longer to make sure no second report for the same start comes in late.
        QTest::qWait(200);
        QCOMPARE(codes, QList<int> { 3 });
        // A program that does not exist makes startWatched return false.
        QVERIFY(!launcher.startWatched({ "/ingen/sådan/fil", {}, {}, {} }, &context, record));
    }

    void missingProgram()
    {
        ProcessLauncher launcher;
        // An unknown program name gives an empty path.
        QVERIFY(launcher.findProgram("ravnpen-findes-ikke").isEmpty());
        QVERIFY(!launcher.start({ "/ingen/sådan/fil", {}, {}, {} }));
        // run gives -1 for a program it cannot start.
        QCOMPARE(launcher.run({ "/ingen/sådan/fil", {}, {}, {} }, 1000), -1);
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
