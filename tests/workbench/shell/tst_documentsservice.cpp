// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "support/fakeplatform.h"
#include "support/fakeprompter.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/scripthelp/vbschecker.h"
#include "workbench/shell/documentarea.h"
#include "workbench/shell/documents.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/mainoptions.h"
#include "workbench/shell/personalfolders.h"
#include "workbench/shell/stier.h"
#include "workbench/shell/workbench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The file panel as the documents see it: it records every folder it is sent to.
class RecordingFolderView : public FolderView {
public:
    // Every path passed to setFolder, in order. folder() returns the last one, or an empty QString
    // when the list is empty, because value() with index -1 falls back to the default.
    QStringList visited;
    QString folder() const override { return visited.value(visited.size() - 1); }
    void setFolder(const QString& path) override { visited.append(path); }
    void refresh() override { }
    void setFilters(const QStringList&) override { }
    QStringList filters() const override { return {}; }
    int filterIndex() const override { return 0; }
    void onFileClicked(std::function<void(const QString&)>) override { }
    QString selectedFile() const override { return {}; }
};

// A frame with no window. It keeps the texts of status panels 0 to 4, ignores any other panel
// number, and puts showMessage text into panel 4.
class QuietFrame : public WorkbenchFrame {
public:
    QString panels[5];
    QMainWindow* window() override { return nullptr; }
    void addPanel(QWidget*, Side) override { }
    void setPanelWidth(QWidget*, int) override { }
    void addDock(QDockWidget*, Qt::DockWidgetArea) override { }
    void addToolBarRow(QToolBar*) override { }
    void setStatusPanel(int panel, const QString& text) override
    {
        if (panel >= 0 && panel < 5)
            panels[panel] = text;
    }
    QString statusPanel(int panel) const override
    {
        return panel >= 0 && panel < 5 ? panels[panel] : QString();
    }
    void showMessage(const QString& text) override { panels[4] = text; }
    void addStatusWidget(QWidget*) override { }
};

// A host that hands on the shared prompter and reports the Scripts folder as both scriptMappe and
// objektdir. It has no host actions, so hostAction returns nullptr.
class PlainHost : public DocumentHost {
public:
    PlainHost(Prompter& prompter, QString scripts)
        : m_prompter(prompter)
        , m_scripts(std::move(scripts))
    { }
    QFont documentFont() const override { return QFont(); }
    QString scriptMappe() const override { return m_scripts; }
    QString objektdir() const override { return m_scripts; }
    ScriptSwitches scriptSwitches() const override { return {}; }
    void setScriptSwitches(const ScriptSwitches&) override { }
    QAction* hostAction(HostAction) override { return nullptr; }
    Prompter& prompter() override { return m_prompter; }
    void setStatusPanel(int, const QString&) override { }
    void showDocumentFont(const QFont&) override { }

private:
    Prompter& m_prompter;
    QString m_scripts;
};

// The documents service over a document area and a work folder, with no main window: the
// file panel, the frame and the host are the small fakes above.
struct Service {
    // Members are built in declaration order. That order lets stier and folders use paths inside
    // dir, and lets wb, host and docs take references to members built before them. Destruction
    // runs in reverse, so docs goes before anything it uses.
    QTemporaryDir dir;
    FakePlatform platform;
    FakePrompter prompter;
    Stier stier = SetStier(dir.filePath("work"), dir.filePath("bin"));
    PersonalFolders folders { dir.filePath("work/anna/Scripts"), {}, {} };
    MainOptions options;
    QObject actionOwner;
    MainActions actions { &actionOwner };
    QuietFrame frame;
    RecordingFolderView folderView;
    Workbench wb { platform, stier, folders, options, prompter, actions, frame };
    PlainHost host { prompter, folders.scriptMappe };
    DocumentArea area;
    Documents docs { wb, host, area };

    // Makes the Scripts folder, turns skiftDir on, and connects the workbench to the fake file
    // panel and the documents service before any test opens a file.
    Service()
    {
        QDir().mkpath(folders.scriptMappe);
        options.skiftDir = true;
        wb.setFolderView(folderView);
        wb.setDocuments(docs);
    }
    // Creates any missing parent folders under dir. It returns the path even if the file could not
    // be opened for writing.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as "<mangler>", so a comparison fails with a visible
        // value instead of an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
    }
};

} // namespace

class TestDocumentsService : public QObject {
    Q_OBJECT
private slots:
    // The file panel and everything else that follows the active document hear of an opened
    // file once, under its own name, never first as an unnamed document in the Scripts folder.
    void anOpenedFileIsNamedBeforeItIsShown()
    {
        Service s;
        const QString path = s.write("d/a.vbs", "x = 1\r\n");
        QStringList namesWhenActivated;
        // The slot records the document's name at the moment of each activation. A list holding
        // only the path shows that no unnamed activation came first.
        connect(&s.docs, &Documents::documentActivated, this,
            [&](int id) { namesWhenActivated.append(s.docs.info(id).filnavn); });
        QSignalSpy opened(&s.docs, &Documents::documentOpened);

        s.docs.openWin(path);

        QCOMPARE(namesWhenActivated, QStringList { path });
        QCOMPARE(s.folderView.visited, QStringList { Paths::folderPart(path) });
        QCOMPARE(opened.size(), 1);
        const int id = s.docs.activeId();
        // The file's CrLf comes back as "\n". The first window gets the number 1, so its tab reads
        // "1. a.vbs".
        QCOMPARE(s.docs.text(id), QString("x = 1\n"));
        QVERIFY(!s.docs.info(id).modified);
        QCOMPARE(s.area.tabRow()->tabText(0), QString("1. a.vbs"));
    }

    // A new script from a template is read by the checker with the template's text in.
    void aNewScriptFromATemplateKnowsItsObjects()
    {
        Service s;
        QDir().mkpath(s.stier.klichedir);
        // The template text is first written inside dir and then copied into klichedir as
        // kliche.vbs.
        QFile::copy(s.write("k.vbs", "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"),
            s.stier.klichedir + "/kliche.vbs");
        s.docs.newFromTemplate(TemplateRow { "VBScript", "*.vbs", true });

        TMDIChild* child = s.docs.active();
        QVERIFY(child);
        // A document made from a template has no file name and is not modified, even though it
        // holds text.
        QVERIFY(child->filnavn().isEmpty());
        QVERIFY(!child->document().isModified());
        QVERIFY(child->checker());
        QVERIFY(!child->checker()->findObjektType(u"fso").isEmpty());
    }

    // Saving under another plain kind keeps the undo history; turning rich keeps the text,
    // and the document's signals go on from the new editor.
    void saveAsKeepsUndoAndTheDocumentsSignals()
    {
        // Going from .txt to .vbs writes "to en" back with CrLf, and the undo history survives.
        // After an undo, the document is modified again, because its text now differs from what
        // was saved. Going to .rtf turns the editor rich and leaves the document unmodified.
        Service s;
        s.docs.openWin(s.write("a.txt", "en\r\n"));
        const int id = s.docs.activeId();
        Document* doc = s.docs.document(id);
        doc->buffer()->setCaretPosition(0);
        doc->buffer()->replaceSelection("to ");
        QVERIFY(s.docs.GemSom(s.docs.window(id), s.dir.filePath("a.vbs")));
        QCOMPARE(Service::read(s.dir.filePath("a.vbs")), QByteArray("to en\r\n"));
        QVERIFY(doc->buffer()->canUndo());
        doc->buffer()->undo();
        QCOMPARE(doc->text(), QString("en\n"));
        QVERIFY(doc->isModified());

        QVERIFY(s.docs.GemSom(s.docs.window(id), s.dir.filePath("a.rtf")));
        QVERIFY(doc->buffer()->isRich());
        QVERIFY(!doc->isModified());
        // These spies are created after the switch to rich, so they show that textChanged and
        // documentChanged come from the new editor.
        QSignalSpy texts(doc, &Document::textChanged);
        QSignalSpy changed(&s.docs, &Documents::documentChanged);
        doc->buffer()->replaceSelection("x");
        QVERIFY(!texts.isEmpty());
        QVERIFY(!changed.isEmpty());
        QVERIFY(doc->isModified());
        QVERIFY(s.docs.info(id).modified);
    }

    // Closing a modified document asks; "Annuller" keeps it, "Nej" lets it go unsaved.
    void closingAsksAboutChanges()
    {
        // The first close is answered with Cancel: Luk returns false and the window stays. The
        // second is answered with No: the window closes without writing, so the file still holds
        // "en". Each attempt asks exactly one question.
        Service s;
        const QString path = s.write("a.txt", "en");
        s.docs.openWin(path);
        const int id = s.docs.activeId();
        s.docs.document(id)->buffer()->replaceSelection("ny ");
        QSignalSpy closed(&s.docs, &Documents::documentClosed);

        s.prompter.yesNoCancelAnswers = { Prompter::Answer::Cancel };
        QVERIFY(!s.docs.Luk(s.docs.window(id)));
        QCOMPARE(s.docs.count(), 1);
        s.prompter.yesNoCancelAnswers = { Prompter::Answer::No };
        QVERIFY(s.docs.Luk(s.docs.window(id)));
        QCOMPARE(s.docs.count(), 0);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(Service::read(path), QByteArray("en"));
        QCOMPARE(s.prompter.asked.size(), 2);
        QCOMPARE(s.prompter.asked[0].text, QString("Skal documentet 1. a.txt gemmes?"));
    }
};

QTEST_MAIN(TestDocumentsService)
#include "tst_documentsservice.moc"
