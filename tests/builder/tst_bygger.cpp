// SPDX-License-Identifier: GPL-3.0-or-later
#include "builder/bygger.h"
#include "shared/struktur/richtextfile.h"
#include "support/fakeprompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

} // namespace

// The builder's flows, run against real folders with a scripted prompter.
class TestBygger : public QObject {
    Q_OBJECT

    struct Rig {
        QTemporaryDir dir;
        StrukturModel model;
        QTextDocument tekst;
        FakePrompter prompter;
        Bygger bygger { model, tekst, prompter, dir.path() };
        Rig()
        {
            model.setDataOn(true);
            qputenv("XDG_DATA_HOME", work("xdg").toUtf8());
            QDir().mkpath(work("xdg"));
        }
        QString work(const QString& rel) const { return dir.path() + u'/' + rel; }
        QString trash(const QString& name) const { return work("xdg/Trash/files/") + name; }
    };

private slots:
    void createStructureThreeLevelsDown()
    {
        Rig r;
        const QString folder = r.work("Info/Hjaelp/Dansk");
        QCOMPARE(r.bygger.opret("Hjælp", folder).value_or(""), QString("Hjælp.txt"));
        QVERIFY(r.prompter.asked.isEmpty());
        QVERIFY(QFileInfo(folder + "/tekstfiler").isDir());
        QCOMPARE(readAll(r.work("Opgavestruktur/Hjælp.txt")),
            (folder + "/struktur.txt\r\n" + folder + "/data.txt\r\n" + folder + "/tekstfiler/\r\n")
                .toUtf8());
        QCOMPARE(r.model.Strukturfile(), folder + "/struktur.txt");
        QCOMPARE(r.model.Infomappe(), folder + "/tekstfiler/");
        QVERIFY(!QFile::exists(folder + "/struktur.txt")); // written at the first save
        QCOMPARE(r.bygger.LoadStrukturBoks(), QStringList { "Hjælp.txt" });
    }

    void createIsRefused_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("mappe");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "x"
                                 << "Der mangler et strukturnavn!";
        QTest::newRow("no folder") << "Ny"
                                   << ""
                                   << "Der mangler en strukturmappe!";
        QTest::newRow("same name in small letters") << "hjælp"
                                                    << "y"
                                                    << "Strukturen eksisterer allerede!";
        QTest::newRow("path in the name")
            << "../ud"
            << "y"
            << "Strukturnavnet \"../ud\" må ikke indeholde / eller \\.";
    }
    void createIsRefused()
    {
        QFETCH(QString, navn);
        QFETCH(QString, mappe);
        QFETCH(QString, message);
        Rig r;
        touch(r.work("Opgavestruktur/Hjælp.txt"), "a\r\nb\r\nc\r\n");
        QVERIFY(!r.bygger.opret(navn, mappe.isEmpty() ? mappe : r.work(mappe)));
        QCOMPARE(r.prompter.texts("information"), QStringList { message });
        QCOMPARE(r.bygger.LoadStrukturBoks().size(), 1);
    }

    // A folder that already holds a structure is never written over by a new, empty one:
    // "Nej" leaves everything as it was, "Ja" registers the structure that is there.
    void createInAFolderThatHoldsAStructure()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Gammel", r.work("G")));
        r.model.NyNode("Emne", "emne", 3, false, true);
        const QByteArray struktur = readAll(r.work("G/struktur.txt"));
        const QByteArray data = readAll(r.work("G/data.txt"));
        QVERIFY(struktur != "<mangler>" && data != "<mangler>");

        r.prompter.yesNoAnswers = { false };
        QVERIFY(!r.bygger.opret("Ny", r.work("G")));
        QCOMPARE(r.prompter.texts("yesno"),
            QStringList { "Mappen " + r.work("G")
                + " rummer allerede en struktur.\n"
                  "Vil du registrere den som \"Ny\" og arbejde videre med den? Vælg Nej for at "
                  "vælge en anden mappe." });
        QCOMPARE(r.bygger.LoadStrukturBoks(), QStringList { "Gammel.txt" });

        r.prompter.yesNoAnswers = { true };
        r.model.clear();
        QCOMPARE(r.bygger.opret("Ny", r.work("G")).value_or(""), QString("Ny.txt"));
        QCOMPARE(r.model.nodeCount(), 1);
        QCOMPARE(readAll(r.work("G/struktur.txt")), struktur);
        QCOMPARE(readAll(r.work("G/data.txt")), data);
        QStringList entries = r.bygger.LoadStrukturBoks();
        entries.sort();
        QCOMPARE(entries, (QStringList { "Gammel.txt", "Ny.txt" }));
        QCOMPARE(r.prompter.texts("information"), QStringList {});
    }

    void loadAndShowPaths()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Guide", r.work("G")));
        r.model.NyNode("Emne", "emne", 3, false, true);
        r.model.clear();
        QCOMPARE(r.bygger.indlaes("").value_or(""), QString("Guide.txt")); // the first entry
        QCOMPARE(r.model.nodeCount(), 1);
        QVERIFY(!r.bygger.indlaes("Borte.txt")); // no registration file: nothing happens
        QVERIFY(r.prompter.asked.isEmpty());

        touch(r.work("Opgavestruktur/Kort.txt"), "kun\r\nto\r\n");
        QVERIFY(!r.bygger.indlaes("Kort.txt"));
        QVERIFY(!r.bygger.stier("Kort.txt"));
        QCOMPARE(r.prompter.texts("information").size(), 2);
        QVERIFY(r.prompter.texts("information").first().contains("tre linjer"));
        QCOMPARE(r.bygger.stier("Guide.txt")->datafil, r.work("G/data.txt"));
    }

    void fnSkipsNamesInUse()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Fem", r.work("Fem")));
        for (int i = 0; i < 5; ++i)
            r.model.NyNode(QString("N%1").arg(i), QString("n%1").arg(i), 0, false, false);
        touch(r.model.Infomappe() + "dokument5.rtf");
        touch(r.model.Infomappe() + "dokument6.rtf");
        QCOMPARE(r.bygger.fn(), QString("dokument7"));
    }

    void insert()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Ind", r.work("Ind")));
        r.tekst.setPlainText("Intro-tekst");
        QVERIFY(!r.bygger.indsaet({ "Intro", "", 0, false, true }));
        QCOMPARE(r.prompter.texts("information").last(), QString("Der mangler et filnavn!"));

        QVERIFY(r.bygger.indsaet({ "Intro", "intro", 3, false, true }));
        QVERIFY(QFile::exists(r.model.Infomappe() + "intro.rtf"));
        QCOMPARE(readAll(r.model.Datafile()), QByteArray("3intro\r\n")); // "Auto gem"
        QVERIFY(r.tekst.isEmpty());

        QVERIFY(!r.bygger.indsaet({ "Igen", "intro", 0, false, true }));
        QCOMPARE(r.prompter.texts("information").last(),
            "Filnavnet:\n" + QDir::toNativeSeparators(r.model.Infomappe() + "intro.rtf")
                + "\neksisterer allerede!");
        QCOMPARE(r.model.nodeCount(), 1);

        QVERIFY(!r.bygger.indsaet({ "Ud", "../ud", 0, false, true }));
        QVERIFY(!QFile::exists(r.work("Ind/ud.rtf")));
    }

    void enterWithAutoNavn()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Auto", r.work("Auto")));
        r.tekst.setPlainText("Første linje");
        NodeFelter f { "Titel", "", 0, false, false };
        QVERIFY(r.bygger.indsaetVedEnter(f, true));
        QCOMPARE(f.data, QString("dokument0"));
        QCOMPARE(r.model.SelectedData(), QString("dokument0"));
        QTextDocument back;
        QVERIFY(RichTextFile::load(back, r.model.Infomappe() + "dokument0.rtf").ok());
        QCOMPARE(back.toPlainText(), QString("Første linje\nTitel"));
    }

    void changeWithDifferingFileNameAsks()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Ret", r.work("Ret")));
        QVERIFY(r.bygger.indsaet({ "Intro", "intro", 0, false, true }));
        r.tekst.setPlainText("Ny tekst");
        r.prompter.yesNoAnswers.enqueue(false);
        QVERIFY(!r.bygger.rediger({ "Intro 2", "Intro", 1, false, true }));
        QCOMPARE(r.prompter.texts("yesno"),
            QStringList {
                "Filnavnene er forskellige.\nSkal valgte element alligevel overskrives?" });
        QCOMPARE(r.model.selected()->text, QString("Intro"));

        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.rediger({ "Intro 2", "Intro", 1, false, true }));
        QCOMPARE(r.model.selected()->text, QString("Intro 2"));
        QCOMPARE(r.model.SelectedData(), QString("Intro"));
        QVERIFY(QFile::exists(r.model.Infomappe() + "Intro.rtf"));
        QVERIFY(QFile::exists(r.model.Infomappe() + "intro.rtf")); // the old file stays

        QVERIFY(r.bygger.rediger({ "Intro 3", "Intro", 1, false, false }));
        QCOMPARE(r.prompter.texts("yesno").size(), 2); // same name: no question
    }

    void clickLoadsFieldsAndText()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Klik", r.work("Klik")));
        r.tekst.setPlainText("Hej");
        QVERIFY(r.bygger.indsaet({ "Emne", "emne", 5, false, true }));
        r.model.setSelectedNode(r.model.firstNode());
        QVERIFY(!r.bygger.klikNode(true)); // "Arranger elementer"
        const auto f = r.bygger.klikNode(false);
        QVERIFY(f);
        QCOMPARE(f->tekst, QString("Emne"));
        QCOMPARE(f->data, QString("emne"));
        QCOMPARE(f->ikon, 5);
        QCOMPARE(r.tekst.toPlainText(), QString("Hej"));
    }

    void typedTextIsNotDroppedSilently()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Skriv", r.work("Skriv")));
        QVERIFY(r.bygger.indsaet({ "Et", "et", 0, false, true }));
        QVERIFY(r.bygger.indsaet({ "To", "to", 0, false, true }));
        // After "Indsæt" the text typed belongs to the new node.
        r.tekst.setPlainText("Skrevet efter Indsæt");
        r.model.setSelectedNode(r.model.firstNode());
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.klikNode(false));
        QCOMPARE(r.prompter.texts("yesno"),
            QStringList { "Teksten til to.rtf er ændret.\nSkal ændringerne gemmes?" });
        QTextDocument back;
        QVERIFY(RichTextFile::load(back, r.model.Infomappe() + "to.rtf").ok());
        QCOMPARE(back.toPlainText(), QString("Skrevet efter Indsæt"));

        // "Nej" lets the text go; an unchanged text asks nothing.
        r.tekst.setPlainText("Kladde");
        QVERIFY(r.bygger.tekstKanGaa());
        QCOMPARE(r.prompter.texts("yesno").size(), 2);
        QVERIFY(r.bygger.tekstKanGaa());
        QCOMPARE(r.prompter.texts("yesno").size(), 2);
        QVERIFY(RichTextFile::load(back, r.model.Infomappe() + "et.rtf").ok());
        QCOMPARE(back.toPlainText(), QString());

        // A save that fails keeps the text where it is.
        r.tekst.setPlainText("Vigtigt");
        QVERIFY(QDir(r.model.Infomappe()).removeRecursively());
        r.prompter.yesNoAnswers = { true, true };
        QVERIFY(!r.bygger.tekstKanGaa());
        QVERIFY(!r.bygger.klikNode(false));
        QCOMPARE(r.tekst.toPlainText(), QString("Vigtigt"));
        QCOMPARE(r.prompter.texts("information").size(), 2);
    }

    void failedPageSaveInsertsNothing_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("folderGone");
        QTest::newRow("300-character name") << QString(300, u'n') << false;
        QTest::newRow("text folder cannot be written") << "side" << true;
    }
    void failedPageSaveInsertsNothing()
    {
        QFETCH(QString, data);
        QFETCH(bool, folderGone);
        Rig r;
        QVERIFY(r.bygger.opret("Fejl", r.work("Fejl")));
        QVERIFY(r.bygger.indsaet({ "Første", "foerste", 0, false, true }));
        if (folderGone) { // a file where the folder was: no permission bits stop root
            QVERIFY(QDir(r.model.Infomappe()).removeRecursively());
            touch(r.model.Infomappe().chopped(1));
        }
        r.tekst.setPlainText("Må ikke gå tabt");
        QVERIFY(!r.bygger.indsaet({ "Ny", data, 0, false, true }));
        QCOMPARE(r.model.nodeCount(), 1);
        QCOMPARE(r.tekst.toPlainText(), QString("Må ikke gå tabt"));
        QVERIFY(r.prompter.texts("information").size() == 1);
        QVERIFY(r.prompter.texts("information").first().contains("kunne ikke"));

        r.model.setSelectedNode(r.model.firstNode());
        r.prompter.yesNoAnswers.enqueue(true); // "Filnavnene er forskellige." - yes
        QVERIFY(!r.bygger.rediger({ "Ændret", data, 0, false, true }));
        QCOMPARE(r.model.firstNode()->text, QString("Første"));
        QCOMPARE(r.model.SelectedData(), QString("foerste"));
        QCOMPARE(r.tekst.toPlainText(), QString("Må ikke gå tabt"));
    }

    void checkMessages()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Tjek", r.work("Tjek")));
        touch(r.model.Infomappe() + "findes.rtf");
        r.bygger.check("");
        r.bygger.check("findes");
        r.bygger.check("mangler");
        QCOMPARE(r.prompter.texts("information"),
            QStringList({ "er er ikke noget aktuelt filnavn!",
                "Filnavnet:\nfindes.rtf\neksisterer allerede!",
                "Filnavnet:\nmangler.rtf\neksisterer ikke!" }));
    }

    void deleteNodeQuestions()
    {
        Rig r;
        for (const char* t : { "Rod", "Gren" })
            r.model.NyNode(t, "", 0, false, false);
        r.model.setFlytmode(TNodeAttachMode::naAddChild);
        r.model.setSelectedNode(r.model.nodeAt(1));
        r.model.NyNode("Blad", "", 0, false, false);
        r.model.setSelectedNode(r.model.nodeAt(0));
        QVERIFY(!r.bygger.sletNode());
        r.model.setSelectedNode(r.model.nodeAt(1));
        QVERIFY(!r.bygger.sletNode());
        r.model.setSelectedNode(r.model.nodeAt(2));
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.sletNode());
        QCOMPARE(r.prompter.texts("yesno"),
            QStringList({ "Skal hele strukturen slettes?",
                "Skal elementet Gren med underelementer slettes?",
                "Skal elementet Blad slettes?" }));
        QCOMPARE(r.model.nodeCount(), 2);
    }

    void deleteStructureTrashesOnlyItsOwnFiles()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Væk", r.work("Væk")));
        QVERIFY(r.bygger.indsaet({ "A", "a", 0, false, true }));
        touch(r.model.Infomappe() + "a.html");
        touch(r.model.Infomappe() + "andet.txt");
        touch(r.model.Infomappe() + ".skjult");
        touch(r.model.Infomappe() + "billeder/b.png");
        QVERIFY(!r.bygger.sletStruktur("")); // none chosen
        QCOMPARE(
            r.prompter.texts("information").last(), QString("Der er ikke valgt nogen struktur."));
        QVERIFY(!r.bygger.sletStruktur("Væk.txt")); // answered no
        QVERIFY(QFile::exists(r.model.Strukturfile()));
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.sletStruktur("Væk.txt"));
        QCOMPARE(r.prompter.texts("yesno").last(),
            "Skal strukturen Væk.txt slettes totalt?\nStrukturens filer i "
                + QDir::toNativeSeparators(r.work("Væk")) + " flyttes til papirkurven.");
        for (const QString& gone : { r.model.Strukturfile(), r.model.Datafile(),
                 r.model.Infomappe() + "a.rtf", r.model.Infomappe() + "a.html" }) {
            QVERIFY2(!QFile::exists(gone), qPrintable(gone));
            QVERIFY2(QFile::exists(r.trash(QFileInfo(gone).fileName())), qPrintable(gone));
        }
        // Files the structure does not name stay, and so does their folder.
        QVERIFY(QFile::exists(r.model.Infomappe() + "andet.txt"));
        QVERIFY(QFile::exists(r.model.Infomappe() + ".skjult"));
        QVERIFY(QFile::exists(r.model.Infomappe() + "billeder/b.png"));
        QVERIFY(!QFile::exists(r.work("Opgavestruktur/Væk.txt")));

        QVERIFY(r.bygger.opret("Tom", r.work("Tom")));
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.sletStruktur("Tom.txt"));
        QVERIFY(!QFileInfo(r.work("Tom/tekstfiler")).exists()); // empty: removed
    }

    void deleteStructureLeavesForeignFoldersAlone_data()
    {
        QTest::addColumn<QString>("tekstmappe");
        QTest::newRow("relative folder up and out") << "../offer/";
        QTest::newRow("absolute folder elsewhere") << "@offer/";
    }
    void deleteStructureLeavesForeignFoldersAlone()
    {
        QFETCH(QString, tekstmappe);
        Rig r;
        tekstmappe.replace("@", r.work(""));
        touch(r.work("offer/a.rtf"));
        touch(r.work("offer/.skjult"));
        touch(r.work("S/struktur.txt"), "A\r\n");
        touch(r.work("S/data.txt"), "0a\r\n");
        touch(r.work("Opgavestruktur/Fremmed.txt"),
            (r.work("S/struktur.txt") + "\r\n" + r.work("S/data.txt") + "\r\n" + tekstmappe)
                .toUtf8());
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.sletStruktur("Fremmed.txt"));
        QVERIFY(QFile::exists(r.work("offer/a.rtf")));
        QVERIFY(QFile::exists(r.work("offer/.skjult")));
        QVERIFY(!QFile::exists(r.work("S/struktur.txt")));
    }

    void shippedExampleLoads()
    {
        Rig r;
        const QString seed = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder";
        Bygger shipped(r.model, r.tekst, r.prompter, seed);
        const QStringList entries = shipped.LoadStrukturBoks();
        QVERIFY(entries.contains("Vejledning.txt"));
        QCOMPARE(shipped.indlaes("Vejledning.txt").value_or(""), QString("Vejledning.txt"));
        QVERIFY2(r.prompter.asked.isEmpty(), qPrintable(r.prompter.texts("information").join('|')));
        QVERIFY(r.model.nodeCount() >= 10);
        r.model.forEach([&r](StrukturNode& n) {
            QVERIFY2(
                QFile::exists(r.model.Infomappe() + n.data->mid(1) + ".rtf"), qPrintable(n.text));
        });
        r.model.setSelectedNode(r.model.firstNode());
        QVERIFY(r.bygger.klikNode(false));
        QVERIFY2(
            r.tekst.toPlainText().startsWith("Om Tavlebygger"), qPrintable(r.tekst.toPlainText()));
    }
};

QTEST_GUILESS_MAIN(TestBygger)
#include "tst_bygger.moc"
