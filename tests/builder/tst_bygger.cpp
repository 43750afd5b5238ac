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
        Rig() { model.setDataOn(true); }
        QString work(const QString& rel) const { return dir.path() + u'/' + rel; }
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

    void deleteStructureKeepsAFolderWithSubfolders()
    {
        Rig r;
        QVERIFY(r.bygger.opret("Væk", r.work("Væk")));
        QVERIFY(r.bygger.indsaet({ "A", "a", 0, false, true }));
        touch(r.model.Infomappe() + "andet.txt");
        touch(r.model.Infomappe() + "billeder/b.png");
        QVERIFY(!r.bygger.sletStruktur("")); // none chosen
        QCOMPARE(
            r.prompter.texts("information").last(), QString("Der er ikke valgt nogen struktur."));
        QVERIFY(!r.bygger.sletStruktur("Væk.txt")); // answered no
        QVERIFY(QFile::exists(r.model.Strukturfile()));
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.sletStruktur("Væk.txt"));
        QCOMPARE(
            r.prompter.texts("yesno").last(), QString("Skal strukturen Væk.txt slettes totalt?"));
        QVERIFY(!QFile::exists(r.model.Strukturfile()));
        QVERIFY(!QFile::exists(r.model.Datafile()));
        QVERIFY(!QFile::exists(r.model.Infomappe() + "a.rtf"));
        QVERIFY(!QFile::exists(r.model.Infomappe() + "andet.txt"));
        QVERIFY(QFile::exists(r.model.Infomappe() + "billeder/b.png"));
        QVERIFY(!QFile::exists(r.work("Opgavestruktur/Væk.txt")));
        QVERIFY(QFileInfo(r.work("Væk")).isDir());

        QVERIFY(r.bygger.opret("Tom", r.work("Tom")));
        r.prompter.yesNoAnswers.enqueue(true);
        QVERIFY(r.bygger.sletStruktur("Tom.txt"));
        QVERIFY(!QFileInfo(r.work("Tom/tekstfiler")).exists());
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
