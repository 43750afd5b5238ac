// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeprompter.h"
#include "workbench/shell/filpanelhandlinger.h"
#include "workbench/shell/settingswindows.h"
#include "workbench/shell/stier.h"
#include "workbench/shell/tkopiform.h"
#include "workbench/shell/trenameform.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Implements the panel interface with plain fields, so the tests can set the folder and the
// selected file and then read which folder the handlers chose and how often they reloaded.
struct Panel : FilpanelVisning {
    QString mappe;
    QString valgt;
    // Counts refresh calls; the tests use it to see that a delete reloads once and that cancelled
    // windows never reload.
    int genindlaest = 0;
    QString folder() const override { return mappe; }
    QString selectedFile() const override { return valgt; }
    void setFolder(const QString& path) override { mappe = path; }
    void refresh() override { ++genindlaest; }
};

} // namespace

// The file panel's context menus and their actions on real files, with the windows and
// questions answered by the test.
class TestFilpanelHandlinger : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_dir;
    Stier m_stier;
    Panel m_panel;
    FakePrompter m_prompter;
    // A new owner widget and a new handler come from each init. Because of that, visKopi and
    // visOmdoeb set by one test are gone in the next.
    std::unique_ptr<QWidget> m_ejer;
    FilpanelHandlinger* m_h = nullptr;

    QString fil(const QString& navn)
    {
        const QString sti = m_dir + "/" + navn;
        QFile f(sti);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
        return sti;
    }
    QStringList filer() const { return QDir(m_dir).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", m_tmp.filePath("data").toUtf8());
        QDir().mkpath(m_tmp.filePath("data"));
        // Builds the path set from a temporary program folder and bin folder. optdir must exist
        // before windowsAreSavedOnlyWhenShown saves window options into it.
        m_stier = SetStier(m_tmp.filePath("Ravnpenmappe"), m_tmp.filePath("bin"));
        QDir().mkpath(m_stier.optdir);
    }
    void init()
    {
        m_dir = m_tmp.filePath("mappe");
        QDir(m_dir).removeRecursively();
        QDir().mkpath(m_dir);
        // A fresh Panel clears the selected file and the refresh counter before the folder is set
        // again.
        m_panel = Panel();
        m_panel.mappe = m_dir;
        m_prompter.asked.clear();
        m_ejer = std::make_unique<QWidget>();
        m_h = new FilpanelHandlinger(m_panel, m_prompter, m_stier, m_ejer.get());
    }

    void fileActionsNeedASelectedFile()
    {
        // With no selected file, the three file actions are off and the folder actions stay on;
        // selecting a file turns them on.
        m_h->updateActions();
        for (const char* a : { "AsletValgte", "AkopierValgte", "Arenamefile" })
            QVERIFY2(!m_h->get(a)->isEnabled(), a);
        QVERIFY(m_h->get("Anymappe")->isEnabled());
        QVERIFY(m_h->get("Astifinder")->isEnabled());
        m_panel.valgt = fil("brev.txt");
        m_h->updateActions();
        for (const char* a : { "AsletValgte", "AkopierValgte", "Arenamefile" })
            QVERIFY2(m_h->get(a)->isEnabled(), a);

        QAction aktiver("Aktiver script");
        QAction gem("Gem aktuelle bibliotek");
        QStringList tekster;
        // Each menu gets an extra action placed after a separator. Separators are recorded as "-",
        // and the expected list is the file menu followed by the folder menu.
        for (QMenu* m :
            { m_h->filMenu(&aktiver, m_ejer.get()), m_h->mappeMenu(&gem, m_ejer.get()) })
            for (QAction* a : m->actions())
                tekster << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(tekster,
            QStringList({ "Slet valgte fil", "Kopier/Flyt valgte fil...", "Omdøb valgte fil...",
                "-", "Aktiver script", "Opret ny mappe i biblioteket...", "-",
                "Åben aktuelle mappe...", "-", "Gem aktuelle bibliotek" }));
    }

    void deleteAsksFirst()
    {
        m_panel.valgt = fil("brev.txt");
        // Answers are used in order: the first "no" keeps the file and the second "yes" deletes
        // it. The question is asked both times, but the panel reloads only after the real delete.
        m_prompter.yesNoAnswers = { false, true };
        m_h->AsletValgteExecute();
        QCOMPARE(filer(), QStringList { "brev.txt" });
        m_h->AsletValgteExecute();
        QCOMPARE(filer(), QStringList());
        QCOMPARE(m_prompter.texts("yesno"),
            QStringList(2, "Skal filen:\nbrev.txt\nslettes til papirkurven?"));
        QCOMPARE(m_panel.genindlaest, 1);
    }

    void copyTwiceMakesNumberedCopies()
    {
        m_panel.valgt = fil("brev.txt");
        QStringList vist;
        // Takes the place of showing the copy window: it records the form's fields and returns
        // true as if OK were pressed. Only the first call's four entries are compared.
        m_h->visKopi = [&vist](Tkopiform& f) {
            vist << f.mappe() << f.filnavn() << f.ext()
                 << f.infoLabel()->text().section('\n', 0, 0);
            return true;
        };
        m_h->AkopierValgteExecute();
        m_h->AkopierValgteExecute();
        QCOMPARE(filer(), QStringList({ "brev kopi1.txt", "brev kopi2.txt", "brev.txt" }));
        QCOMPARE(vist.mid(0, 4), QStringList({ m_dir + "/", "brev", ".txt", "Filnavn: brev.txt" }));
    }

    void aMoveThatCannotCopyKeepsTheFileAndSaysSo()
    {
        m_panel.valgt = fil("brev.txt");
        // Missing target plus the delete box means a failed move: the file stays and one
        // information message is shown.
        m_h->visKopi = [this](Tkopiform& f) {
            f.mappeEdit()->setText(m_dir + "/findes ikke");
            f.sletBox()->setChecked(true);
            return true;
        };
        m_h->AkopierValgteExecute();
        QCOMPARE(filer(), QStringList { "brev.txt" });
        QCOMPARE(m_prompter.texts("information").size(), 1);

        QDir().mkpath(m_dir + "/ud");
        // This lambda leaves the delete box as the first one set it, and the result is a move:
        // brev.txt leaves m_dir and appears in ud.
        m_h->visKopi = [this](Tkopiform& f) {
            f.mappeEdit()->setText(m_dir + "/ud");
            return true;
        };
        m_h->AkopierValgteExecute();
        QCOMPARE(filer(), QStringList());
        QVERIFY(QFile::exists(m_dir + "/ud/brev.txt"));
    }

    void cancelledWindowsDoNothing()
    {
        m_panel.valgt = fil("brev.txt");
        // Returning false cancels the window. The rename window even gets a new name typed in
        // first, yet nothing is renamed and nothing reloads.
        m_h->visKopi = [](Tkopiform&) { return false; };
        m_h->visOmdoeb = [](Trenameform& f) {
            f.filnavnEdit()->setText("nyt");
            return false;
        };
        m_h->AkopierValgteExecute();
        m_h->ArenamefileExecute();
        QCOMPARE(filer(), QStringList { "brev.txt" });
        QCOMPARE(m_panel.genindlaest, 0);
    }

    void renameTakesTheNewNameAndExtension()
    {
        m_panel.valgt = fil("brev.txt");
        m_h->visOmdoeb = [](Trenameform& f) {
            f.filnavnEdit()->setText("noter");
            // An emptied extension field renames to "noter" with no extension at all.
            f.extEdit()->setText("");
            return true;
        };
        m_h->ArenamefileExecute();
        QCOMPARE(filer(), QStringList { "noter" });
    }

    void newFolderFromTheInputBox()
    {
        // The answers are a name, a cancelled box and an empty name. Only the first creates a
        // folder, so exactly one folder exists afterwards.
        m_prompter.textAnswers = { QString("ny mappe"), std::nullopt, QString() };
        for (int i = 0; i < 3; ++i)
            m_h->AnymappeExecute();
        QVERIFY(QFileInfo(m_dir + "/ny mappe").isDir());
        QCOMPARE(QDir(m_dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QCOMPARE(m_prompter.asked[0].caption, QString("Opret ny mappe"));
        QCOMPARE(m_prompter.asked[0].text, QString("Mappenavn:|"));
    }

    void foldersAndTheShell()
    {
        QStringList aktiveret;
        // Collects what would go to the shell: the panel's folder from mOpenMappe and the bin
        // folder from Astifinder.
        m_h->aktiverFil = [&aktiveret](const QString& p) { aktiveret << p; };
        m_h->mOpenMappeExecute();
        m_h->AstifinderExecute();
        // The program's folder itself goes to the shell, which opens a folder in the
        // desktop's file manager; no Windows script, so no Wine is needed.
        QCOMPARE(aktiveret, QStringList({ m_dir, m_tmp.filePath("bin") }));

        // gaaTilMappe moves the panel only to a folder that exists. Here the cliché folder is
        // created, while the object folder is not, so that step leaves the panel where it was and
        // shows a message.
        QDir().mkpath(m_stier.klichedir);
        m_h->gaaTilMappe("Aklichedir");
        QCOMPARE(m_panel.mappe, m_stier.klichedir);
        m_h->gaaTilMappe("Aobjektdir");
        QCOMPARE(m_panel.mappe, m_stier.klichedir);
        QCOMPARE(m_prompter.texts("information"), QStringList { "Kunne ikke finde objektmappen." });
        QCOMPARE(m_h->mappeHandlinger().size(), 11);
    }

    void windowsAreSavedOnlyWhenShown()
    {
        // saveAll returns the files it wrote. Nothing is written until the copy window has been
        // shown once, after which its options land in optdir.
        SettingsWindows vinduer;
        m_h->registerSettings(vinduer);
        QCOMPARE(vinduer.saveAll(), QStringList());
        m_h->kopiform()->show();
        m_h->kopiform()->hide();
        QCOMPARE(vinduer.saveAll(), QStringList { "kopieroptions.txt" });
        QVERIFY(QFile::exists(m_stier.optdir + "/kopieroptions.txt"));
    }
};

QTEST_MAIN(TestFilpanelHandlinger)
#include "tst_filpanelhandlinger.moc"
