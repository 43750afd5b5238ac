// SPDX-License-Identifier: GPL-3.0-or-later
#include "findfixture.h"
#include "shared/textfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "workbench/editor/richeditor.h"
#include "workbench/find/tbmform.h"
#include "workbench/find/teksform.h"
#include "workbench/find/terstatdialog.h"
#include "workbench/find/tfinddialog.h"
#include "workbench/find/tfindform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

class TestFindvinduer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static QString valgt(DocumentEditor* e)
    {
        return QStringLiteral("%1+%2").arg(e->selectionStart()).arg(e->selectionLength());
    }

private slots:
    void findDialogUpAndDownAndF3()
    {
        FakeHost host;
        host.medTekst("ab ab ab");
        TFindDialog dia(host);
        DocumentEditor* e = host.docs.editor;
        e->setCaretPosition(4);
        dia.setSoegeTekst("AB");
        QVERIFY(dia.findNaeste());
        QCOMPARE(valgt(e), QStringLiteral("6+2"));
        QVERIFY(!dia.findNaeste()); // nothing below: the selection stays
        QCOMPARE(valgt(e), QStringLiteral("6+2"));
        dia.setNedad(false);
        dia.findIgen();
        QCOMPARE(valgt(e), QStringLiteral("3+2"));
        QCOMPARE(host.caretOpdateringer, 3);
    }

    void replaceDialog()
    {
        FakeHost host;
        host.medTekst("a banana");
        TErstatDialog dia(host);
        DocumentEditor* e = host.docs.editor;
        dia.setSoegeTekst("a");
        dia.setErstatTekst("ab");
        e->setCaretPosition(5);
        // Nothing selected: from the top, not from the caret.
        QVERIFY(dia.findNaeste());
        QCOMPARE(valgt(e), QStringLiteral("0+1"));
        // The selected match is skipped; the replacement stays selected.
        QVERIFY(dia.erstat());
        QCOMPARE(e->text(), QStringLiteral("a babnana"));
        QCOMPARE(valgt(e), QStringLiteral("3+2"));
        QVERIFY(dia.erstat());
        QCOMPARE(e->text(), QStringLiteral("a babnabna"));
        // Replace all ends although every replacement holds the search text.
        QCOMPARE(dia.erstatAlle(), 4);
        QCOMPARE(e->text(), QStringLiteral("ab babbnabbnab"));
    }

    // Shown on a selection, "Erstat med" starts as the search text, so "Erstat alle" before
    // anything is typed changes nothing; Tab goes from the search text to the replacement,
    // and what is typed there is what replaces.
    void replaceDialogFieldsInTheirOrder()
    {
        FakeHost host;
        host.medTekst("a banana");
        TErstatDialog dia(host);
        DocumentEditor* e = host.docs.editor;
        e->select(3, 2);
        dia.vis();
        QVERIFY(QTest::qWaitForWindowActive(&dia));
        QCOMPARE(dia.soegeTekst(), QStringLiteral("an"));
        QCOMPARE(dia.erstatTekst(), QStringLiteral("an"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "AN");
        QCOMPARE(dia.soegeTekst(), QStringLiteral("an"));
        QCOMPARE(dia.erstatTekst(), QStringLiteral("AN"));
        QCOMPARE(dia.erstatAlle(), 2);
        QCOMPARE(e->text(), QStringLiteral("a bANANa"));
        // A replacement the user typed is kept when the dialog is shown again.
        dia.hide();
        dia.vis();
        QCOMPARE(dia.erstatTekst(), QStringLiteral("AN"));
    }

    void replacingIsOneUndoStepInBothEditors()
    {
        // The edits of a replace run, applied as the documents service applies them.
        ScintillaEditor plain;
        RichEditor rig;
        for (DocumentEditor* e :
            { static_cast<DocumentEditor*>(&plain), static_cast<DocumentEditor*>(&rig) }) {
            e->loadText("æble banan\nanden linje");
            const QList<TextEdit> edits = Soegning::erstatAlle(e->text(), u"an", "AN", {});
            e->beginUndoGroup();
            for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
                e->select(it->start, it->length);
                e->replaceSelection(it->text);
            }
            e->endUndoGroup();
            QCOMPARE(e->text(), QStringLiteral("æble bANAN\nANden linje"));
            e->undo();
            QCOMPARE(e->text(), QStringLiteral("æble banan\nanden linje"));
        }
    }

    void findformOpenDocuments()
    {
        FakeHost host;
        host.docs.add("/s/a.vbs", "a.vbs", "Dim fso\nfso.Close");
        host.docs.add("", "Nyt2", "FSO");
        Tfindform f(host, m_dir.filePath("findoptions.txt"));
        f.editFind()->setEditText("fso");
        f.editErstat()->setEditText("fs");
        QVERIFY(f.action("Afind")->isEnabled());
        f.Find(false);
        QCOMPARE(f.fundne(), QStringLiteral("3"));
        QCOMPARE(f.model().data(f.model().index(1, 2), Qt::DisplayRole).toString(),
            QStringLiteral("fso.Close"));
        f.Find(false);
        // Histories: the search text once, the replacement in its own list.
        QCOMPARE(f.editFind()->count(), 1);
        QCOMPARE(f.editErstat()->count(), 1);
        QCOMPARE(f.editErstat()->itemText(0), QStringLiteral("fs"));

        f.Find(true);
        QCOMPARE(host.docs.text(2), QStringLiteral("fs"));
        QCOMPARE(f.FTekst, QStringLiteral("fs"));
        // "Vis valgte" on the unsaved document finds it by its caption and selects the
        // replacement.
        f.findis()->setCurrentIndex(f.model().index(2, 0));
        QVERIFY(f.visValgte());
        QCOMPARE(host.docs.valgt.last().id, 2);
        QCOMPARE(host.docs.valgt.last().length, 2);
        // A document that has gone: its hit is removed.
        host.docs.docs.removeAt(1);
        f.findis()->setCurrentIndex(f.model().index(2, 0));
        QVERIFY(!f.visValgte());
        QCOMPARE(f.fundne(), QStringLiteral("2"));
    }

    void findformFolderAndSettings()
    {
        QTemporaryDir d;
        for (const char* navn : { "a.vbs", "b.txt", "c.vbs" }) {
            QFile fil(d.filePath(navn));
            QVERIFY(fil.open(QIODevice::WriteOnly));
            fil.write("Set fso = Nothing\r\n");
        }
        FakeHost host;
        host.mappe = d.path();
        const QString opt = m_dir.filePath("findoptions.txt");
        QVERIFY(TextFile::writeLines(opt, { "40", "50" }));
        Tfindform f(host, opt);
        f.show();
        QCOMPARE(f.filter()->currentText(), QStringLiteral("VBScript (*.vbs)"));
        QCOMPARE(f.Mappe, d.path() + '/');
        f.editFind()->setEditText("fso");
        QSignalSpy faerdig(&f.mappeSoegning(), &MappeSoegning::faerdig);
        f.FindSD(false);
        QVERIFY(faerdig.wait(10000));
        QCOMPARE(f.fundne(), QStringLiteral("2"));
        QCOMPARE(f.statusTekst(), QStringLiteral("Søgt i 2 filer"));

        // Choosing a folder goes through the prompter.
        host.prompter_.fileAnswers = { m_dir.path() };
        f.vaelgMappe();
        QCOMPARE(host.prompter_.asked.last().text, "Vælg søgebibliotek|" + d.path() + '/');
        QCOMPARE(f.Mappe, m_dir.path() + '/');

        // "Åben alle dokumenter" opens each file once and selects the last hit.
        f.FindSD(false);
        f.Mappe = d.path() + '/';
        f.FindSD(false);
        QVERIFY(faerdig.wait(10000));
        QVERIFY(f.aabnAlle());
        QCOMPARE(host.aabnet, QStringList({ d.filePath("a.vbs"), d.filePath("c.vbs") }));
        QVERIFY(f.plads().save());
        QCOMPARE(TextFile::readLines(opt)->lines.size(), 2);
    }

    // A settings file may hold any number; the windows it places open on the screen.
    void windowsFromSettingsFitTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // No larger than the screen, and on it (a window frame may stick out by a few pixels).
        const auto onScreen = [&screen](const QWidget& w) {
            return screen.contains(w.geometry().center()) && w.width() <= screen.width()
                && w.height() <= screen.height();
        };
        const QString far = QString::number(std::numeric_limits<int>::max());
        const QString back = QString::number(-std::numeric_limits<int>::max());
        FakeHost host;
        QMainWindow main;

        const QString findOpt = m_dir.filePath("findfar.txt");
        QVERIFY(TextFile::writeLines(findOpt, { far, back }));
        Tfindform find(host, findOpt);
        find.show();
        QVERIFY(onScreen(find));

        const QString bmOpt = m_dir.filePath("bmfar.txt");
        QVERIFY(TextFile::writeLines(bmOpt, { far, far, back, far, "2", "0", "0", "1", "0" }));
        TBmForm bm(host, bmOpt, m_dir.path(), &main);
        QVERIFY(bm.isFloating());
        QVERIFY(onScreen(bm));

        const QString teksOpt = m_dir.filePath("beskrivfar.txt");
        QVERIFY(TextFile::writeLines(teksOpt, { back, far, far, far, "1" }));
        TeksForm teks(host.prompter_, teksOpt);
        QVERIFY(teks.isVisible());
        QVERIFY(onScreen(teks));
    }

    void bookmarks()
    {
        FakeHost host;
        host.medTekst("Dim x\nx = 1\n\nx = x");
        QMainWindow main;
        const QString opt = m_dir.filePath("bm.txt");
        QFile::remove(opt);
        TBmForm bm(host, opt, m_dir.path(), &main);
        QVERIFY(!bm.isVisible());
        QCOMPARE(bm.retning(), Soegning::Retning::Forfra);
        DocumentEditor* e = host.docs.editor;

        // F2: the selection, else the caret's line; an empty line adds nothing.
        e->select(4, 1);
        bm.indsaetFraDokument();
        e->setCaretPosition(7);
        bm.indsaetFraDokument();
        e->setCaretPosition(12);
        bm.indsaetFraDokument();
        e->select(0, 9);
        bm.indsaetFraDokument();
        QCOMPARE(bm.liste().tekster(), QStringList({ "x", "x = 1", "Dim x\nx =" }));

        bm.vaelgBogmaerke(0);
        bm.setValg({ true, false });
        e->setCaretPosition(0);
        bm.findValgte(); // from the top
        QCOMPARE(valgt(e), QStringLiteral("4+1"));
        bm.setRetning(Soegning::Retning::Ned);
        bm.findValgte();
        QCOMPARE(valgt(e), QStringLiteral("6+1"));
        bm.setRetning(Soegning::Retning::Op);
        bm.findValgte();
        QCOMPARE(valgt(e), QStringLiteral("4+1"));

        // Saving asks for a name the first time only.
        const QString liste = m_dir.filePath("liste");
        host.prompter_.fileAnswers = { liste };
        bm.gemListe();
        bm.gemListe();
        QCOMPARE(host.prompter_.texts("save").size(), 1);
        QCOMPARE(bm.boglistenavn, liste + ".txt");
        bm.sletAlle();
        host.prompter_.fileAnswers = { liste + ".txt" };
        bm.hentListe();
        QCOMPARE(bm.liste().tekster(), QStringList({ "x", "x = 1", "Dim x", "x =" }));

        // Docked at the end: docked and shown at the next start.
        bm.indlejr();
        QVERIFY(bm.ErIndlejret);
        bm.GemOpt();
        QCOMPARE(TextFile::readLines(opt)->lines.value(8), QStringLiteral("1"));
        TBmForm igen(host, opt, m_dir.path(), &main);
        QVERIFY(igen.ErIndlejret);
        QVERIFY(!igen.isFloating());
        QVERIFY(!igen.isHidden());
    }

    // A list's name is taken only with its list, so the next "Gem bogmærker" never writes
    // the list on screen over a file that was refused; and ".txt" added to a typed name is
    // asked about like the name itself.
    void bookmarkListNames()
    {
        FakeHost host;
        host.medTekst("x");
        QMainWindow main;
        TBmForm bm(host, m_dir.filePath("bm-navne.txt"), m_dir.path(), &main);
        bm.InsertInBMliste("ny");
        const auto bytes = [](const QString& sti) {
            QFile f(sti);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };

        const QString stor = m_dir.filePath("stor.txt");
        {
            QFile f(stor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(Bogmaerker::kStoersteFil + 1)); // sparse: no disk used
        }
        host.prompter_.fileAnswers = { stor };
        bm.hentListe();
        QCOMPARE(host.prompter_.texts("information").size(), 1);
        QVERIFY(bm.boglistenavn.isEmpty());
        bm.gemListe(); // asks for a name, and is cancelled
        QCOMPARE(host.prompter_.texts("save").size(), 1);
        QCOMPARE(QFileInfo(stor).size(), Bogmaerker::kStoersteFil + 1);

        const QString gammel = m_dir.filePath("gammel.txt");
        {
            QFile f(gammel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a\r\nb\r\n");
        }
        const QString spoerg = QStringLiteral("Filen gammel.txt eksisterer allerede!\nSkal den "
                                              "overskrives?");
        host.prompter_.fileAnswers = { m_dir.filePath("gammel") };
        host.prompter_.yesNoAnswers = { false };
        bm.gemListeSom();
        QCOMPARE(host.prompter_.texts("yesno"), QStringList { spoerg });
        QCOMPARE(bytes(gammel), QByteArray("a\r\nb\r\n"));
        QVERIFY(bm.boglistenavn.isEmpty());
        host.prompter_.fileAnswers = { m_dir.filePath("gammel") };
        host.prompter_.yesNoAnswers = { true };
        bm.gemListeSom();
        QCOMPARE(bytes(gammel), QByteArray("ny\r\n"));
        QCOMPARE(bm.boglistenavn, gammel);
    }
};

QTEST_MAIN(TestFindvinduer)
#include "tst_findvinduer.moc"
