// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "platform/systemplatform.h"
#include "tests/support/xdotool.h"
#include "workbench/recovery/recoverystore.h"

#include <csignal>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The pid of a process that has ended: its copies count as left by a crash.
qint64 deadPid()
{
    QProcess p;
    p.start(QStringLiteral("true"));
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999'999;
}

QString recoveryFolder(const MainFormFixture& f)
{
    return f.dir.filePath(QStringLiteral("state/ravnpen/recovery"));
}

QStringList copies(const MainFormFixture& f)
{
    return QDir(recoveryFolder(f)).entryList({ QStringLiteral("*.gendan") }, QDir::Files);
}

RecoveryEntry entry(const QString& filnavn, const QString& text)
{
    RecoveryEntry e;
    e.documentId = 3;
    e.filnavn = filnavn;
    e.capNavn = filnavn.isEmpty() ? QStringLiteral("Ny.vbs") : QFileInfo(filnavn).fileName();
    e.docExt = QStringLiteral(".vbs");
    e.encoding = TextEncoding::Utf8Bom;
    e.lineEnding = LineEnding::Lf;
    e.written = QDateTime::currentDateTimeUtc();
    e.text = text;
    return e;
}

// The copies in the folder, this process's too.
QList<RecoveryEntry> allCopies(const MainFormFixture& f)
{
    return RecoveryStore(recoveryFolder(f), 0, [](qint64) { return false; }).leftovers();
}

// Bold and red for "FOERSTE", in Arial.
const QByteArray kRichFile
    = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "\\f0\\fs24 Start {\\b\\cf1 FOERSTE}\\par}";

// The format of the first character of `word` in the document.
QTextCharFormat formatOf(QTextDocument* document, const QString& word)
{
    const int at = document->toPlainText().indexOf(word);
    if (at < 0)
        return {};
    QTextCursor c(document);
    c.setPosition(at + 1);
    return c.charFormat();
}

} // namespace

class TstRecoveryPart : public QObject {
    Q_OBJECT

private slots:
    // Edits are copied a moment later; saving or closing removes the copy.
    void copiesFollowTheDocument()
    {
        MainFormFixture f;
        f.platform.recovery = recoveryFolder(f);
        f.makePersonalFolders();
        const QString path = f.work("a.vbs");
        MainFormFixture::write(path, "Option Explicit\r\n");
        TMainForm& main = f.start({ path });
        TMDIChild* child = f.active();
        QVERIFY(child);
        QVERIFY(copies(f).isEmpty());
        child->Edit()->setPlainText("Option Explicit\nMsgBox 1\n");
        QTRY_COMPARE_WITH_TIMEOUT(copies(f).size(), 1, 5000);
        QVERIFY(
            copies(f).constFirst().startsWith(QString::number(QCoreApplication::applicationPid())));
        QVERIFY(main.documents()->count() == 1);
        QVERIFY(f.main->Gem(child));
        QVERIFY(copies(f).isEmpty());

        // A new document closed without saving takes its copy with it.
        main.openWin(QString());
        TMDIChild* unnamed = f.active();
        unnamed->Edit()->setPlainText("kladde");
        QTRY_COMPARE_WITH_TIMEOUT(copies(f).size(), 1, 5000);
        f.prompter.yesNoCancelAnswers = { Prompter::Answer::No };
        QVERIFY(main.Luk(unnamed));
        QVERIFY(copies(f).isEmpty());
        QVERIFY(f.prompter.asked.size() == 1); // the question about saving, no other
    }

    // Copies a crashed run left are offered; "Ja" opens them modified under their own
    // names, and nothing is written to disk.
    void restoresWhatACrashLeft()
    {
        MainFormFixture f;
        f.platform.recovery = recoveryFolder(f);
        f.makePersonalFolders();
        const QString named = f.work("b.vbs");
        MainFormFixture::write(named, "gemt\r\n");
        const QString gone = f.work("slettet.vbs");
        const RecoveryStore dead(recoveryFolder(f), deadPid());
        RecoveryEntry one = entry(named, "gemt\nog mere æøå\n");
        QVERIFY(dead.write(one).ok());
        RecoveryEntry two = entry(QString(), "aldrig gemt");
        two.documentId = 4;
        QVERIFY(dead.write(two).ok());
        RecoveryEntry three = entry(gone, "filen er væk");
        three.documentId = 5;
        QVERIFY(dead.write(three).ok());

        f.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        TMainForm& main = f.start();
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY(f.prompter.asked[0].text.contains("    b.vbs  ("));
        QCOMPARE(main.documents()->count(), 3);
        const QList<TMDIChild*> windows = main.documents()->windows();
        auto byText = [&windows](const QString& text) -> TMDIChild* {
            for (TMDIChild* c : windows)
                if (c->Edit()->text() == text)
                    return c;
            return nullptr;
        };
        TMDIChild* b = byText("gemt\nog mere æøå\n");
        QVERIFY(b);
        QCOMPARE(b->filnavn(), named);
        QVERIFY(b->Edit()->isModified());
        QCOMPARE(b->plainFormat().encoding, TextEncoding::Utf8Bom);
        QCOMPARE(b->plainFormat().lineEnding, LineEnding::Lf);
        QCOMPARE(MainFormFixture::read(named), QByteArray("gemt\r\n"));
        TMDIChild* unnamed = byText("aldrig gemt");
        QVERIFY(unnamed && unnamed->filnavn().isEmpty() && unnamed->Edit()->isModified());
        TMDIChild* g = byText("filen er væk");
        QVERIFY(g && g->filnavn() == gone && g->Edit()->isModified());
        QVERIFY(!QFile::exists(gone));
        // This run now holds the copies; the crashed run's are gone.
        const QString own = QString::number(QCoreApplication::applicationPid()) + u'-';
        QCOMPARE(copies(f).size(), 3);
        for (const QString& name : copies(f))
            QVERIFY2(name.startsWith(own), qPrintable(name));
    }

    // A rich document's copy follows every edit, and holds RTF.
    void richCopiesFollowEveryEdit()
    {
        MainFormFixture f;
        f.platform.recovery = recoveryFolder(f);
        f.makePersonalFolders();
        const QString path = f.work("brev.rtf");
        MainFormFixture::write(path, kRichFile);
        f.start({ path });
        TMDIChild* child = f.active();
        QVERIFY(child && child->Edit()->isRich());

        for (const char* word : { " ANDEN", " TREDJE" }) {
            child->Edit()->setCaretPosition(int(child->Edit()->text().size()));
            child->Edit()->replaceSelection(QString::fromLatin1(word));
            QTRY_VERIFY_WITH_TIMEOUT(allCopies(f).size() == 1
                    && allCopies(f).constFirst().text.contains(QString::fromLatin1(word)),
                8000);
        }
        const RecoveryEntry copy = allCopies(f).constFirst();
        QVERIFY(copy.rich);
        QVERIFY2(copy.text.startsWith("{\\rtf1"), qPrintable(copy.text.left(40)));
        QVERIFY(copy.text.contains("\\b"));
    }

    // Restoring a rich copy brings its formatting back; an older copy that holds only the
    // plain text still comes back as that text.
    void richCopiesRestoreTheirFormatting()
    {
        MainFormFixture f;
        f.platform.recovery = recoveryFolder(f);
        f.makePersonalFolders();
        const RecoveryStore dead(recoveryFolder(f), deadPid());
        RecoveryEntry rich = entry(QString(), QString::fromLatin1(kRichFile));
        rich.rich = true;
        rich.docExt = ".rtf";
        rich.capNavn = "Ny1.rtf";
        QVERIFY(dead.write(rich).ok());
        RecoveryEntry old = entry(f.work("gammel.rtf"), "Start FOERSTE\nslut");
        old.documentId = 4;
        old.rich = true;
        old.docExt = ".rtf";
        MainFormFixture::write(old.filnavn, "{\\rtf1 Start\\par}");
        QVERIFY(dead.write(old).ok());

        f.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        TMainForm& main = f.start();
        QCOMPARE(main.documents()->count(), 2);
        TMDIChild* fromRtf = nullptr;
        TMDIChild* fromPlain = nullptr;
        for (TMDIChild* c : main.documents()->windows())
            (c->filnavn().isEmpty() ? fromRtf : fromPlain) = c;
        QVERIFY(fromRtf && fromPlain);
        QVERIFY(fromRtf->Edit()->isRich() && fromRtf->Edit()->isModified());
        QCOMPARE(fromRtf->Edit()->text(), QString("Start FOERSTE"));
        const QTextCharFormat bold = formatOf(fromRtf->Edit()->richDocument(), "FOERSTE");
        QCOMPARE(bold.fontWeight(), int(QFont::Bold));
        QCOMPARE(bold.foreground().color(), QColor(Qt::red));
        QCOMPARE(
            formatOf(fromRtf->Edit()->richDocument(), "Start").fontWeight(), int(QFont::Normal));
        QVERIFY(formatOf(fromRtf->Edit()->richDocument(), "Start")
                    .fontFamilies()
                    .toStringList()
                    .contains("Arial"));

        QVERIFY(fromPlain->Edit()->isRich() && fromPlain->Edit()->isModified());
        QCOMPARE(fromPlain->Edit()->text(), QString("Start FOERSTE\nslut"));
        // The copy went over the file's text as an edit.
        fromPlain->Edit()->undo();
        QCOMPARE(fromPlain->Edit()->text(), QString("Start"));
    }

    // The real program, killed while a typed text is unsaved, loses nothing: the next
    // start (this process) offers the text and opens it.
    void survivesSigkill()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        if (xvfb.isEmpty() || xdotool.isEmpty())
            QSKIP("Xvfb and xdotool are needed to type into the real program");
        MainFormFixture f;
        // The real program names the folders after the system's user; with them in place
        // no "Bestem mapper" window covers the editor.
        f.makePersonalFolders(SystemPlatform().userName());
        const QString path = f.work("c.vbs");
        MainFormFixture::write(path, "Option Explicit\r\n");

        // A display of our own: Xvfb picks a free number and writes it to its output, so two
        // test runs on one machine never share a server.
        struct Stopped {
            QProcess server, ravnpen;
            ~Stopped()
            {
                for (QProcess* p : { &ravnpen, &server }) {
                    p->terminate();
                    if (!p->waitForFinished(5000)) {
                        p->kill();
                        p->waitForFinished(5000);
                    }
                }
            }
        } procs;
        procs.server.start(
            xvfb, { "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp" });
        QVERIFY(procs.server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(procs.server.canReadLine(), 30000);
        const QString name = u':' + QString::fromLatin1(procs.server.readLine()).trimmed();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", name);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("RAVNPEN_HOME", f.platform.work);
        env.insert("XDG_STATE_HOME", f.dir.filePath("state"));
        procs.ravnpen.setProcessEnvironment(env);
        procs.ravnpen.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/ravnpen", { path });
        QVERIFY(procs.ravnpen.waitForStarted());
        const XdoTool tool(xdotool, env);
        // The main window, its title naming the document; a click in the middle of the
        // editor, then the keys.
        const QString window = tool.waitForWindow("c\\.vbs");
        QVERIFY2(!window.isEmpty(), "the main window did not appear within two minutes");
        QTest::qWait(1500);
        tool.clickInEditor(window);
        tool.run({ "type", "--delay", "20", "MsgBox 42" });
        QTRY_COMPARE_WITH_TIMEOUT(copies(f).size(), 1, 60000);
        ::kill(pid_t(procs.ravnpen.processId()), SIGKILL);
        QVERIFY(procs.ravnpen.waitForFinished(5000));
        QCOMPARE(MainFormFixture::read(path), QByteArray("Option Explicit\r\n"));

        f.platform.recovery = recoveryFolder(f);
        f.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        f.start();
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY(f.prompter.asked[0].text.contains("c.vbs"));
        TMDIChild* restored = f.active();
        QVERIFY(restored);
        QCOMPARE(restored->filnavn(), path);
        QVERIFY2(
            restored->Edit()->text().contains("MsgBox 42"), qPrintable(restored->Edit()->text()));
        QVERIFY(restored->Edit()->text().contains("Option Explicit"));
        QVERIFY(restored->Edit()->isModified());
        QCOMPARE(restored->plainFormat().lineEnding, LineEnding::CrLf);
    }
};

QTEST_MAIN(TstRecoveryPart)
#include "tst_recoverypart.moc"
