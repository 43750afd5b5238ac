// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "support/fakeprompter.h"
#include "workbench/scripthelp/beskrivelsesmodtager.h"
#include "workbench/scripthelp/strukturvisning.h"
#include "workbench/scripthelp/tstrukturform.h"
#include "workbench/scripthelp/tstrukturpanel.h"
#include "workbench/scripthelp/tstrukturpanelform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

// The object-structure panel and its two small windows on a structure folder of files.
class TestStrukturvinduer : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // One prompter is shared by the tests, so its messages pile up and later checks look only at
    // the last one.
    FakePrompter m_prompter;

    void skriv(const QString& rel, const QByteArray& tekst)
    {
        const QString sti = m_dir.filePath(rel);
        // Missing folders are created first, and the bytes are written exactly as given, CRLF
        // endings included.
        QDir().mkpath(QFileInfo(sti).path());
        QFile f(sti);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    }

    // A panel over the folder, with the inserted texts collected.
    struct Panel {
        TStrukturpanel p;
        QStringList indsat;
        // The inserter lambda captures this, so a Panel must stay where it was built and must not
        // be copied or moved.
        Panel(Prompter& prompter, const QString& dir)
            : p(prompter)
        {
            // All paths must be set before HentStruktur, which reads the structure from
            // strukturfile and datafile.
            p.strukturdir = dir;
            p.strukturfile = dir + "/allestrukturer.txt";
            p.datafile = dir + "/alledata.txt";
            p.udDir = dir + "/udskrifter";
            p.eksemDir = dir + "/beskrivelser";
            // Returning true reports the text as taken.
            p.indsaetter = [this](const QString& t) {
                indsat << t;
                return true;
            };
            p.HentStruktur();
        }
        int node(const QString& tekst) const { return Struktur::findNode(p.struktur(), tekst); }
        void dobbeltklik(int n)
        {
            // Selecting and then clicking makes n the tree's current item before the double click.
            p.vaelg(n);
            p.objektstrukturClick();
            // The signal is emitted directly on the current item, so no mouse event or visible
            // window is needed.
            emit p.trae()->itemDoubleClicked(p.trae()->currentItem(), 0);
        }
    };

private slots:
    void initTestCase()
    {
        // Node order is WScript 0, Echo 1, .Punkt 2, Shell 3, Run 4. Only WScript.Echo gets a
        // printout file.
        skriv("allestrukturer.txt", "WScript\r\n\tEcho\r\n\t.Punkt\r\nShell\r\n\tRun\r\n");
        skriv(
            "alledata.txt", "0Værten\r\n1Echo tekst\r\n2Punktum\r\n0Skallen\r\n1Run kommando\r\n");
        skriv("udskrifter/WScriptEcho.txt", "WScript.Echo \"Hej\"\r\n");
        // egen has both halves, while halv below has no data file.
        skriv("strukturer/egen.txt", "Egen\r\n\tTing\r\n");
        skriv("data/egen.txt", "0Min egen\r\n2En ting\r\n");
        skriv("strukturer/halv.txt", "Halv\r\n");
    }

    void doubleClickInsertsThePrintoutOrTheName()
    {
        Panel p(m_prompter, m_dir.path());
        QCOMPARE(p.p.struktur().antal(), 5);
        p.dobbeltklik(p.node("Echo"));
        QCOMPARE(p.indsat, QStringList({ "WScript.Echo \"Hej\"\n" }));
        // The definition is the data line after its icon digit "1".
        QCOMPARE(p.p.defMemo()->toPlainText(), QString("Echo tekst"));
        // A node that names no element keeps the files of the one before.
        p.dobbeltklik(p.node(".Punkt"));
        QCOMPARE(p.indsat.size(), 2);
        QCOMPARE(p.indsat.last(), p.indsat.first());
        // No printout file: nothing, unless "Kort udskrift" asks for the name alone.
        p.dobbeltklik(p.node("Run"));
        // udskrifter/ShellRun.txt does not exist, so nothing is inserted.
        QCOMPARE(p.indsat.size(), 2);
        p.p.setAnvendKortUdskrift(true);
        p.dobbeltklik(p.node("Run"));
        // A short printout inserts the node's own text.
        QCOMPARE(p.indsat.last(), QString("Run"));
        // A node with children only opens and closes.
        p.dobbeltklik(p.node("Shell"));
        QCOMPARE(p.indsat.size(), 3);
    }

    // An element whose name would lead out of the folders: the descriptions are emptied and
    // the reason told, and the files of the element before are not kept for it.
    void refusedElementNameEmptiesTheDescriptions()
    {
        struct Modtager : Beskrivelsesmodtager {
            QStringList kald;
            bool erSynlig() const override { return true; }
            void rydOgDeaktiver() override { kald << "ryd"; }
            void visElement(const QString& n, const QString&, const QString&, bool) override
            {
                kald << n;
            }
        };
        // The third node is top-level, so its key is its text, slashes and dots included.
        skriv("ond/allestrukturer.txt", "WScript\r\n\tEcho\r\nAAAEvil/../../x\r\n");
        // The data lines hold icon digits only, so every definition is empty.
        skriv("ond/alledata.txt", "0\r\n1\r\n0\r\n");
        // This test uses its own prompter, so the message count below covers only this test.
        FakePrompter prompter;
        Panel p(prompter, m_dir.filePath("ond"));
        Modtager m;
        // The receiver records either the element shown or the clear-and-disable call.
        p.p.setBeskrivelser(&m);
        p.p.FindBeskrivelse("Echo");
        // Echo was shown first, so files of a previous element exist and must not be kept for this
        // one.
        p.p.FindBeskrivelse("AAAEvil/../../x");
        QCOMPARE(m.kald, QStringList({ "Echo", "ryd" }));
        // Both file names are emptied rather than left as the WScriptEcho files.
        QVERIFY(p.p.udFileName().isEmpty());
        QVERIFY(p.p.eksFilename().isEmpty());
        const QStringList said = prompter.texts("information");
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith("Elementnavnet \"AAAEvil/../../x\" må ikke indeholde"),
            qPrintable(said[0]));
    }

    void findCyclesThroughTheMatches()
    {
        Panel p(m_prompter, m_dir.path());
        p.p.FindBeskrivelse("run");
        // "run" matches "Run" with case ignored.
        QCOMPARE(p.p.trae()->valgt(), p.node("Run"));
        // The found node's parent is expanded so the node can be seen.
        QVERIFY(p.p.trae()->currentItem()->parent()->isExpanded());
        p.p.FindBeskrivelse("run");
        QCOMPARE(p.p.trae()->valgt(), 0); // past the last: the first node, to start over
        p.p.FindBeskrivelse("run");
        QCOMPARE(p.p.trae()->valgt(), p.node("Run"));
    }

    void widthIsHeldToItsLimits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::newRow("below") << "100" << 238;
        QTest::newRow("inside") << " 300 " << 300;
        QTest::newRow("above") << "999" << 360;
        QTest::newRow("not a number") << "bred" << -1;
    }
    void widthIsHeldToItsLimits()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        // 250 is the width the form starts with.
        Tstrukturpanelform form(m_prompter, 250);
        form.BreddeEdit()->setText(typed);
        // saetBredde reads the edit and either clamps a number into 238..360 or refuses the text.
        form.saetBredde();
        if (width < 0) {
            QCOMPARE(form.result(), 0); // stays open with the message
            // Only the "not a number" row gets here, so the quoted text is always "bred".
            QCOMPARE(m_prompter.texts("information").last(),
                QString("'bred' is not a valid integer value"));
            return;
        }
        QCOMPARE(form.bredde(), width);
    }

    void structureBoxLoadsTheComposite()
    {
        Panel p(m_prompter, m_dir.path());
        // The box gets the panel to load into and a file that stores its position and choice.
        Tstrukturform box(p.p, m_prompter, m_dir.filePath("options/strukturoptions.txt"));
        box.show();
        // strukturer holds two structure files, egen.txt and halv.txt.
        QCOMPARE(box.strukturBoks()->count(), 2);
        box.medtagBox()->setChecked(true);
        box.strukturBoks()->item(0)->setSelected(true); // egen.txt
        box.strukturBoks()->item(1)->setSelected(true); // halv.txt: no data file, skipped
        // Accepting hides the box and loads the combination into the panel.
        box.valgteStrukturer();
        QVERIFY(!box.isVisible());
        QCOMPARE(p.p.strukturfile, m_dir.filePath("sammensatStruktur.txt"));
        // The main 5 nodes plus egen's 2 make 7, so egen starts at index 5.
        QCOMPARE(p.p.struktur().antal(), 7);
        QCOMPARE(p.p.struktur().tekst(5), QString("Egen"));
        // The data line "2En ting" gives icon 2 and definition "En ting".
        QCOMPARE(p.p.struktur().definition(6), QString("En ting"));

        box.show();
        // This returns to the main structure alone, 5 nodes.
        box.hovedstruktur();
        QCOMPARE(p.p.struktur().antal(), 5);
        // save needs the options folder to exist.
        QDir().mkpath(m_dir.filePath("options"));
        QVERIFY(box.plads().save());

        // The list is in alphabetical order without regard to case, as the files are listed.
        QFile stort(m_dir.filePath("strukturer/Fisk.txt"));
        QVERIFY(stort.open(QIODevice::WriteOnly));
        stort.close();
        box.hide();
        // Hiding and showing again rereads the folder, so the new file appears.
        box.show();
        QStringList vist;
        for (int i = 0; i < box.strukturBoks()->count(); ++i)
            vist.append(box.strukturBoks()->item(i)->text());
        // Fisk sorts between egen and halv, so case is ignored.
        QCOMPARE(vist, QStringList({ "egen.txt", "Fisk.txt", "halv.txt" }));
        // The file is removed so the folder is as initTestCase left it.
        QFile::remove(m_dir.filePath("strukturer/Fisk.txt"));
        // The options file was written by the save above.
        QVERIFY(QFileInfo::exists(m_dir.filePath("options/strukturoptions.txt")));
    }

    // Its file: top, left, and whether the main structure is included ("1" or "0").
    void structureBoxKeepsItsChoice()
    {
        Panel p(m_prompter, m_dir.path());
        const QString sti = m_dir.filePath("boksvalg.txt");
        // The three lines are top 40, left 30, and main structure not included.
        QVERIFY(TextFile::writeLines(sti, { "40", "30", "0" }));
        Tstrukturform box(p.p, m_prompter, sti);
        box.show();
        // The third line "0" leaves the check box unchecked.
        QVERIFY(!box.medtagBox()->isChecked());
        box.medtagBox()->setChecked(true);
        QVERIFY(box.plads().save());
        const QStringList lines = TextFile::readLines(sti)->lines;
        QCOMPARE(lines.size(), 3);
        // Saving writes the check box state back as "1" and keeps three lines.
        QCOMPARE(lines.at(2), QString("1"));
    }
};

QTEST_MAIN(TestStrukturvinduer)
#include "tst_strukturvinduer.moc"
