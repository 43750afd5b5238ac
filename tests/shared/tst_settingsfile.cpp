// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/settingsfile.h"
#include "support/ordinaryuser.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Settings files hold one value a line, read by a 1-based line number with a default for each
// getter; these tests cover missing, unreadable and malformed files, the bytes written and the
// choice of encoding.
class TestSettingsFile : public QObject {
    Q_OBJECT
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marker makes a missing file fail a comparison instead of matching empty content.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void missingFileKeepsDefaults()
    {
        // The folder does not exist, so nothing is read and each getter hands back the default it
        // was given.
        const SettingsFile s = SettingsFile::load("/findes/ikke/mainoptions.txt");
        QVERIFY(!s.exists());
        QCOMPARE(s.integer(1, 900), 900);
        QCOMPARE(s.text(12, "Courier New"), QString("Courier New"));
        QCOMPARE(s.truth(9, true), true);
    }

    // A file that is there but cannot be read is not a missing one: it is reported once,
    // however often it is read, and the defaults that stood in for it never replace it.
    void unreadableFileIsReportedOnceAndKept()
    {
        QTemporaryDir dir;
        QVERIFY(OrdinaryUser::openFolder(dir.path()));
        const QString path = dir.filePath("findoptions.txt");
        const QString missing = dir.filePath("mangler.txt");
        writeFile(path, "42\r\n");
        QVERIFY(OrdinaryUser::makeUnreadable(path));
        QStringList reports;
        SettingsFile::setReporter([&reports](const QString& m) { reports << m; });
        // The guard clears the reporter on every way out, skips and failures included. Because it
        // is declared after the list, it runs before the list it fills goes out of scope.
        const auto stop = qScopeGuard([] { SettingsFile::setReporter({}); });
        {
            OrdinaryUser as;
            if (!as.ready())
                QSKIP("no ordinary user to read the file as");
            // Inside this scope the file is loaded as the ordinary user, who cannot read it, so it
            // counts as unreadable and not as missing.
            const SettingsFile s = SettingsFile::load(path);
            QVERIFY(!s.exists());
            QVERIFY(s.unreadable());
            // The getter falls back to its default 5, although the file holds 42.
            QCOMPARE(s.integer(1, 5), 5);
            QVERIFY(SettingsFile::load(path).unreadable());
            // save() reports success without writing, isKept tells that the file was left alone,
            // and the file still holds 42 at the end of the test.
            QVERIFY(SettingsFile().add(7).save(path));
            QVERIFY(SettingsFile::isKept(path));
            // A save the user asked for is refused out loud.
            QCOMPARE(SettingsFile().add(7).saveAsked(path).error(),
                QStringLiteral("Filen %1 blev ikke gemt: den kunne ikke læses, og programmet "
                               "overskriver den derfor ikke.")
                    .arg(QDir::toNativeSeparators(path)));

            // A missing file is neither existing nor unreadable, so a save to it does write:
            // "7\r\n" is read back at the end.
            const SettingsFile none = SettingsFile::load(missing);
            QVERIFY(!none.exists() && !none.unreadable());
            QVERIFY(SettingsFile().add(7).save(missing));
        }
        // Two loads and two saves of the unreadable file give just one report.
        QCOMPARE(reports,
            QStringList { QStringLiteral("Filen %1 kunne ikke læses: Adgang nægtet.\nProgrammet "
                                         "bruger sine standardværdier i stedet og lader filen "
                                         "være, som den er.")
                              .arg(QDir::toNativeSeparators(path)) });
        // Owner read and write permission are given back so the test itself can check the old
        // contents.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readFile(path), QByteArray("42\r\n"));
        QCOMPARE(readFile(missing), QByteArray("7\r\n"));
    }

    // Files read before the program has a window to report in are reported when it has one.
    void reportsWaitForAReporter()
    {
        QTemporaryDir dir;
        QVERIFY(OrdinaryUser::openFolder(dir.path()));
        const QString path = dir.filePath("mainoptions.txt");
        writeFile(path, "1\r\n");
        QVERIFY(OrdinaryUser::makeUnreadable(path));
        {
            OrdinaryUser as;
            if (!as.ready())
                QSKIP("no ordinary user to read the file as");
            // This load happens while no reporter is set.
            QVERIFY(SettingsFile::load(path).unreadable());
        }
        QStringList reports;
        SettingsFile::setReporter([&reports](const QString& m) { reports << m; });
        // The report queued by the earlier load arrives inside setReporter itself, as one entry
        // naming the path, before the reporter is cleared again.
        SettingsFile::setReporter({});
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().contains(QDir::toNativeSeparators(path)));
    }

    void values_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("truth");
        QTest::addColumn<QString>("third");
        QTest::newRow("good") << QByteArray("42\r\n1\r\nHej\r\n") << 42 << true << "Hej";
        // An empty third line is a value, the empty string, and not a reason to use the default.
        QTest::newRow("negative") << QByteArray("-7\r\n0\r\n\r\n") << -7 << false << "";
        // A first line that is not a number gives the default 5, while "ja" reads as false rather
        // than as the default.
        QTest::newRow("garbage number and truth")
            << QByteArray("fyrre\r\nja\r\nx\r\n") << 5 << false << "x";
        // Lines past the end of the file take their defaults.
        QTest::newRow("short file") << QByteArray("3\r\n") << 3 << true << "standard";
        QTest::newRow("empty file") << QByteArray() << 5 << true << "standard";
        // LF breaks are read as well, and spaces around a number do not stop it from parsing.
        QTest::newRow("lf and spaces") << QByteArray(" 12 \n1\nA B\n") << 12 << true << "A B";
    }
    void values()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("opt.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        const SettingsFile s = SettingsFile::load(path);
        QVERIFY(s.exists());
        QTEST(s.integer(1, 5), "number");
        QTEST(s.truth(2, true), "truth");
        QTEST(s.text(3, "standard"), "third");
    }

    void writesOneValueALine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("opt.txt");
        SettingsFile out;
        // add returns the file, so calls chain; true and false are written as 1 and 0.
        out.add(900).add(true).add(false).add(QString::fromUtf8("Søren\nAndersen")).add("");
        QVERIFY(out.save(path).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A line break in a value must not shift the later lines.
        QCOMPARE(f.readAll(), QByteArray("900\r\n1\r\n0\r\nS\xF8ren Andersen\r\n\r\n"));
        // The trailing empty value still counts, so five values come back.
        QCOMPARE(SettingsFile::load(path).count(), 5);
    }

    // Paths and names in settings files: Windows-1252 where it holds them, so older
    // files stay as they were, else UTF-8 with a mark; never a "?" in place of a letter.
    void valuesKeepEveryCharacter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "C:/Scripts/a.vbs" << QByteArray("C:/Scripts/a.vbs\r\n");
        // Every character here has a Windows-1252 byte, so each takes one byte and no mark is
        // written.
        QTest::newRow("windows-1252") << QString::fromUtf8("/home/anna/blå €.vbs")
                                      << QByteArray("/home/anna/bl\xe5 \x80.vbs\r\n");
        // Omega has no Windows-1252 byte, so the value is written as UTF-8 after a mark.
        QTest::newRow("greek") << QString::fromUtf8("/home/anna/Ωmega.vbs")
                               << QByteArray("\xef\xbb\xbf/home/anna/\xce\xa9mega.vbs\r\n");
        // A single character outside Windows-1252 sends the whole value to UTF-8, and the ø then
        // takes two bytes as well.
        QTest::newRow("cjk and 1252 together")
            << QString::fromUtf8("/tmp/ø/日本.txt")
            << QByteArray("\xef\xbb\xbf/tmp/\xc3\xb8/\xe6\x97\xa5\xe6\x9c\xac.txt\r\n");
    }
    void valuesKeepEveryCharacter()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("fitem.txt");
        QVERIFY(SettingsFile().add(value).save(path).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        const SettingsFile back = SettingsFile::load(path);
        // Reading back gives the value unchanged, whichever encoding was picked.
        QCOMPARE(back.lines(), QStringList { value });
        // Saving what was read keeps its encoding.
        QVERIFY(back.save(path).ok());
        QCOMPARE(SettingsFile::load(path).lines(), QStringList { value });
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
