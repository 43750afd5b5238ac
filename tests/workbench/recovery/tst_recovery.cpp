// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeprompter.h"
#include "workbench/recovery/recoverykeeper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

RecoveryEntry entry(int id, const QString& filnavn, const QString& text)
{
    RecoveryEntry e;
    e.documentId = id;
    e.filnavn = filnavn;
    e.capNavn = filnavn.isEmpty() ? QStringLiteral("Ny%1.vbs").arg(id) : filnavn.section('/', -1);
    e.docExt = QStringLiteral(".vbs");
    e.written = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + id, Qt::UTC);
    e.text = text;
    return e;
}

// Open documents as the keeper sees them: id -> text, present only while modified.
struct FakeSource : RecoverySource {
    QMap<int, QString> modified;
    std::optional<RecoveryEntry> snapshot(int id) const override
    {
        if (!modified.contains(id))
            return std::nullopt;
        return entry(id, {}, modified.value(id));
    }
};

} // namespace

class TstRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.filePath("recovery"); }

private slots:
    void init() { QDir(folder()).removeRecursively(); }

    void formatRoundTrip_data()
    {
        QTest::addColumn<RecoveryEntry>("e");
        QTest::newRow("named ansi crlf") << entry(1, "/home/u/a b.vbs", "MsgBox \"hej\"\n");
        RecoveryEntry odd = entry(2, "/tmp/lin\nje%=æ.vbs", "æøå €\n\nlast line no break");
        odd.encoding = TextEncoding::Utf16BE;
        odd.lineEnding = LineEnding::Lf;
        QTest::newRow("odd name, utf-16") << odd;
        RecoveryEntry unnamed = entry(3, {}, "");
        unnamed.encoding = TextEncoding::Utf8Bom;
        unnamed.lineEnding = LineEnding::Cr;
        QTest::newRow("unnamed, empty") << unnamed;
        RecoveryEntry rich = entry(4, "/x/b.rtf", "{\\rtf1 RAVNPEN-SLUT\n\n}");
        rich.rich = true;
        rich.docExt = ".rtf";
        QTest::newRow("rich, text holds the marks") << rich;
    }

    void formatRoundTrip()
    {
        QFETCH(RecoveryEntry, e);
        e.pid = 4242;
        const QByteArray bytes = RecoveryFormat::serialize(e);
        QCOMPARE(RecoveryFormat::parse(bytes), std::optional<RecoveryEntry>(e));
        // A copy cut short (a full disk, a power cut before the rename) is no copy.
        QVERIFY(!RecoveryFormat::parse(bytes.chopped(3)));
        QVERIFY(!RecoveryFormat::parse(bytes.mid(1)));
    }

    // Typing without pause for ten seconds: the first copy comes within the delay, every
    // later change is copied within delay plus gap, and never two copies within a second.
    void throttleWhileTyping()
    {
        RecoveryThrottle t(2000, 1000);
        QList<qint64> copies;
        for (qint64 now = 0; now <= 10'000; now += 50) {
            if (now % 100 == 0)
                t.changed(7, now);
            if (!t.takeDue(now).isEmpty())
                copies << now;
        }
        QVERIFY(!copies.isEmpty());
        QCOMPARE(copies.first(), 2000);
        for (qsizetype i = 1; i < copies.size(); ++i) {
            QVERIFY(copies[i] - copies[i - 1] >= 1000);
            QVERIFY(copies[i] - copies[i - 1] <= 3000);
        }
        QVERIFY(copies.last() >= 8000);
    }

    void throttleGapAndForget()
    {
        RecoveryThrottle t(300, 1000);
        t.changed(1, 0);
        t.changed(2, 100);
        QCOMPARE(t.nextDue(), std::optional<qint64>(300));
        QCOMPARE(t.takeDue(300), QList<int> { 1 });
        QCOMPARE(t.takeDue(400), QList<int> { 2 });
        t.changed(1, 500); // due at 800 by the delay, but the gap holds it to 1300
        QCOMPARE(t.takeDue(1299), QList<int> {});
        QCOMPARE(t.nextDue(), std::optional<qint64>(1300));
        QCOMPARE(t.takeDue(1300), QList<int> { 1 });
        t.changed(2, 2000);
        t.forget(2);
        QCOMPARE(t.nextDue(), std::nullopt);
        QCOMPARE(t.takeDue(99'999), QList<int> {});
    }

    void storeKeepsCopiesPerProcess()
    {
        const QList<qint64> alive { 20 };
        auto isAlive = [&alive](qint64 pid) { return alive.contains(pid); };
        const RecoveryStore mine(folder(), 10, isAlive);
        QVERIFY(mine.write(entry(1, "/a.vbs", "mine")).ok());
        QVERIFY(RecoveryStore(folder(), 20, isAlive).write(entry(1, "/a.vbs", "running")).ok());
        QVERIFY(RecoveryStore(folder(), 30, isAlive).write(entry(2, "", "dead two")).ok());
        QVERIFY(RecoveryStore(folder(), 30, isAlive).write(entry(1, "/a.vbs", "dead one")).ok());
        QCOMPARE(QFile::permissions(folder()) & 0x0077, QFileDevice::Permissions());
        // A half-written file of a dead process is left alone, not offered.
        QFile broken(folder() + "/40-1.gendan");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RAVNPEN-GENDANNELSE 1\npid=40\n\ntext");
        broken.close();

        QList<RecoveryEntry> left = mine.leftovers();
        QCOMPARE(left.size(), 2);
        QCOMPARE(left[0].text, QString("dead one")); // oldest first
        QCOMPARE(left[0].pid, 30);
        QCOMPARE(left[1].text, QString("dead two"));

        mine.discard(left[0]);
        QCOMPARE(mine.leftovers().size(), 1);
        mine.remove(1);
        QVERIFY(!QFile::exists(folder() + "/10-1.gendan"));
        QVERIFY(QFile::exists(folder() + "/20-1.gendan"));
        QVERIFY(QFile::exists(folder() + "/40-1.gendan"));
    }

    // Only a copy under the name the store gives it is offered, so "Nej" can delete it; a
    // pipe under such a name is passed over without waiting for a writer.
    void strayCopiesAreNotOffered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("pid"); // in the copy
        QTest::addColumn<int>("documentId"); // in the copy
        QTest::newRow("not a process number") << "abc-7.gendan" << qint64(0) << 7;
        QTest::newRow("number with a leading zero") << "030-1.gendan" << qint64(30) << 1;
        QTest::newRow("another document than named") << "30-1.gendan" << qint64(30) << 2;
        QTest::newRow("named pipe") << "30-1.gendan" << qint64(-1) << 1;
        QTest::newRow("link to a named pipe") << "30-1.gendan" << qint64(-2) << 1;
    }
    void strayCopiesAreNotOffered()
    {
        QFETCH(QString, name);
        QFETCH(qint64, pid);
        QFETCH(int, documentId);
        QVERIFY(QDir().mkpath(folder()));
        const QString path = folder() + u'/' + name;
        if (pid >= 0) {
            RecoveryEntry e = entry(documentId, "/a.vbs", "x");
            e.pid = pid;
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(RecoveryFormat::serialize(e));
        } else {
            const QString pipe = pid == -1 ? path : m_dir.filePath("kanal");
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (pid == -2)
                QVERIFY(QFile::link(pipe, path));
        }
        const RecoveryStore store(folder(), 10, [](qint64) { return false; });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(store.leftovers().size(), 0);
        QVERIFY(clock.elapsed() < 5000);
        QFile::remove(m_dir.filePath("kanal"));
    }

    // A stored name with a line break shows on one line, so it cannot forge another entry.
    void questionShowsStoredNamesEscaped()
    {
        const QString text = Recovery::question({ entry(1, "/home/u/a.vbs\n    b.vbs", "x") });
        QVERIFY2(text.contains("    a.vbs\\n    b.vbs  (/home/u/a.vbs\\n    b.vbs)\n"),
            qPrintable(text));
    }

    void processes()
    {
        QVERIFY(RecoveryStore::isProcessAlive(QCoreApplication::applicationPid()));
        QVERIFY(!RecoveryStore::isProcessAlive(0));
    }

    void keeperCopiesAndDrops()
    {
        const RecoveryStore store(folder(), 10, [](qint64) { return false; });
        FakeSource source;
        RecoveryKeeper keeper(store, source, RecoveryThrottle(2000, 1000));
        const QString copy1 = folder() + "/10-1.gendan";
        source.modified[1] = "a";
        keeper.changed(1, 0);
        QVERIFY(keeper.tick(1999).ok());
        QVERIFY(!QFile::exists(copy1));
        QVERIFY(keeper.tick(2000).ok());
        QVERIFY(QFile::exists(copy1));
        // Undone back to the saved text: at the next copy the old one goes.
        source.modified.remove(1);
        keeper.changed(1, 2500);
        QVERIFY(keeper.tick(5000).ok());
        QVERIFY(!QFile::exists(copy1));
        // Saved or closed: the copy goes at once and nothing stays pending.
        source.modified[1] = "b";
        QVERIFY(keeper.copyNow(1).ok());
        QVERIFY(QFile::exists(copy1));
        keeper.changed(1, 6000);
        keeper.settled(1);
        QVERIFY(!QFile::exists(copy1));
        QCOMPARE(keeper.nextDue(), std::nullopt);
    }

    // The program is told to end: changes not yet due are written at once, even one made
    // within the gap after the last copy.
    void keeperFlushWritesWhatIsPending()
    {
        const RecoveryStore store(folder(), 10, [](qint64) { return false; });
        FakeSource source;
        RecoveryKeeper keeper(store, source, RecoveryThrottle(2000, 1000));
        source.modified[1] = "first";
        keeper.changed(1, 0);
        QVERIFY(keeper.tick(2000).ok());
        source.modified[1] = "second";
        keeper.changed(1, 2100);
        source.modified[2] = "new";
        keeper.changed(2, 2100);
        QVERIFY(keeper.flush().ok());
        const QList<RecoveryEntry> kept
            = RecoveryStore(folder(), 11, [](qint64) { return false; }).leftovers();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[0].text + kept[1].text, QString("secondnew"));
        QCOMPARE(keeper.nextDue(), std::nullopt);
    }

    void keeperReportsAFailureOnce()
    {
        QFile blocker(folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        const RecoveryStore store(folder(), 10, [](qint64) { return false; });
        FakeSource source;
        source.modified[1] = "a";
        source.modified[2] = "b";
        RecoveryKeeper keeper(store, source, RecoveryThrottle(100, 100));
        keeper.changed(1, 0);
        keeper.changed(2, 0);
        const Status first = keeper.tick(100);
        QVERIFY(!first.ok());
        QVERIFY(first.error().contains("kunne ikke oprettes"));
        keeper.changed(1, 200);
        QVERIFY(keeper.tick(300).ok()); // the same cause is not reported again
        QVERIFY(!keeper.copyNow(1).ok()); // but a restore must know its copy failed
        QFile::remove(folder());
    }

    void offerAtStart_data()
    {
        QTest::addColumn<Prompter::Answer>("answer");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("kept");
        QTest::newRow("Ja") << Prompter::Answer::Yes << 2 << 2;
        QTest::newRow("Nej") << Prompter::Answer::No << 0 << 0;
        QTest::newRow("Annuller") << Prompter::Answer::Cancel << 0 << 2;
    }

    void offerAtStart()
    {
        QFETCH(Prompter::Answer, answer);
        QFETCH(int, opened);
        QFETCH(int, kept);
        const RecoveryStore dead(folder(), 30);
        QVERIFY(dead.write(entry(1, "/home/u/a.vbs", "x")).ok());
        QVERIFY(dead.write(entry(2, "", "y")).ok());
        const RecoveryStore store(folder(), 10, [](qint64) { return false; });
        FakePrompter prompter;
        prompter.yesNoCancelAnswers = { answer };
        QCOMPARE(Recovery::offer(store, prompter).size(), opened);
        QCOMPARE(store.leftovers().size(), kept);
        QCOMPARE(prompter.asked.size(), 1);
        const QString text = prompter.asked[0].text;
        QVERIFY2(text.startsWith("Ravnpen blev ikke lukket rigtigt sidst."), qPrintable(text));
        QVERIFY(text.contains("    a.vbs  (/home/u/a.vbs)\n    Ny2.vbs  (aldrig gemt)\n"));

        // Nothing left: no question.
        FakePrompter quiet;
        for (const RecoveryEntry& e : store.leftovers())
            store.discard(e);
        QVERIFY(Recovery::offer(store, quiet).isEmpty());
        QVERIFY(quiet.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstRecovery)
#include "tst_recovery.moc"
