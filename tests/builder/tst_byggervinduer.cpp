// SPDX-License-Identifier: GPL-3.0-or-later
#include "builder/ikkegemt.h"
#include "builder/teditform.h"
#include "builder/tmainform.h"
#include "builder/tmappeform.h"
#include "shared/struktur/richtextfile.h"
#include "shared/struktur/tstruktur.h"
#include "shared/widgets/fontsizebox.h"
#include "shared/widgets/print/tprintform.h"
#include "support/fakeprompter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

// Tavlebygger's windows, offscreen, with a scripted prompter.
class TestByggerVinduer : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { qputenv("RAVNPEN_HOME", m_dir.path().toUtf8()); }

    void mainWindowLoadsAStructureAndWritesItsSettings()
    {
        FakePrompter p;
        {
            Tavlebygger::TMainForm main(m_dir.path(), &p);
            QCOMPARE(main.windowTitle(), QString("Struktur konstruktøren"));
            QCOMPARE(main.pages()->tabText(0), QString("Projekter"));
            QCOMPARE(main.pages()->tabText(1), QString("Strukturen"));
            QVERIFY(main.bygger().opret("Demo", m_dir.filePath("Demo")));
            main.model().NyNode("Et", "et", 1, false, true);
            main.model().NyNode("To", "to", 2, false, true);
            main.LoadStrukturBoks();
            QCOMPARE(main.strukturboks()->count(), 1);
            main.strukturboks()->setCurrentRow(0);
            main.model().clear();
            QMetaObject::invokeMethod(main.strukturboks(), "itemDoubleClicked",
                Q_ARG(QListWidgetItem*, main.strukturboks()->item(0)));
            QCOMPARE(main.model().nodeCount(), 2);
            QCOMPARE(main.pages()->currentIndex(), 1);
            QVERIFY(main.editForm()->isVisible());
            main.close();
        }
        QVERIFY(QFile::exists(m_dir.filePath("Opgavestruktur/options/mainopt.txt")));
        QVERIFY(QFile::exists(m_dir.filePath("Opgavestruktur/options/editopt.txt")));
        QVERIFY(QFile::exists(m_dir.filePath("Opgavestruktur/options/printoptions.txt")));
        QVERIFY(p.asked.isEmpty());
    }

    void closingAModifiedStructureAsks()
    {
        FakePrompter p;
        Tavlebygger::TMainForm main(m_dir.path(), &p);
        main.show();
        main.model().NyNode("Ny", "ny", 0, false, false);
        p.yesNoCancelAnswers.enqueue(Prompter::Answer::Cancel);
        QVERIFY(!main.close());
        QCOMPARE(p.texts("yesnocancel").size(), 1);
        p.yesNoCancelAnswers.enqueue(Prompter::Answer::No);
        QVERIFY(main.close());
    }

    void partlyLoadedStructureIsSavedOnlyWhenConfirmed()
    {
        FakePrompter p;
        Tavlebygger::TMainForm main(m_dir.path(), &p);
        QVERIFY(main.bygger().opret("Delvis", m_dir.filePath("Delvis")));
        const QByteArray broken("A\r\n\t\t\tB\r\nC\r\n");
        QFile f(main.model().Strukturfile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(broken);
        f.close();
        QVERIFY(main.bygger().indlaes("Delvis.txt"));
        main.model().NyNode("Ny", "ny", 0, false, false);

        QVERIFY(!main.gem()); // "Nej"
        QCOMPARE(p.texts("yesno").size(), 1);
        QVERIFY(p.texts("yesno").first().endsWith("kunne ikke indlæses helt.\nSkal den alligevel "
                                                  "overskrives med det, der blev indlæst?"));
        QFile back(main.model().Strukturfile());
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), broken);
        back.close();

        p.yesNoAnswers.enqueue(true);
        QVERIFY(main.gem());
        QVERIFY(!main.model().Modified());
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("A\r\nNy\r\n"));
        p.yesNoCancelAnswers.enqueue(Prompter::Answer::No);
        main.close();
    }

    // Told to end by the system: no question, the settings written, and the unsaved tree
    // and text kept as copies beside (never over) the saved files; the next start says
    // where, once.
    void quitWithoutQuestionsKeepsCopiesOfUnsavedWork()
    {
        FakePrompter p;
        const QString rod = m_dir.filePath("state/tavlebygger");
        QString strukturfil, tekstfil;
        QByteArray gemt;
        {
            Tavlebygger::TMainForm main(m_dir.path(), &p);
            main.setIkkeGemtRod(rod);
            QVERIFY(main.bygger().opret("Kopi", m_dir.filePath("Kopi")));
            QVERIFY(main.bygger().indsaet({ "Emne", "emne", 0, false, true }));
            strukturfil = main.model().Strukturfile();
            tekstfil = main.model().Infomappe() + "emne.rtf";
            QFile f(strukturfil);
            QVERIFY(f.open(QIODevice::ReadOnly));
            gemt = f.readAll();
            main.model().NyNode("Ikke gemt", "ikke", 1, false, false);
            main.editForm()->document()->setPlainText("Skrevet, ikke gemt");
            QVERIFY(QFile::remove(m_dir.filePath("Opgavestruktur/options/mainopt.txt"))
                || !QFile::exists(m_dir.filePath("Opgavestruktur/options/mainopt.txt")));
            main.quitWithoutQuestions();
        }
        QVERIFY2(p.asked.isEmpty(), qPrintable(p.asked.value(0).text));
        QVERIFY(QFile::exists(m_dir.filePath("Opgavestruktur/options/mainopt.txt")));
        QFile f(strukturfil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), gemt);
        const QStringList mapper = QDir(rod).entryList({ "ikke-gemt-*" }, QDir::Dirs);
        QCOMPARE(mapper.size(), 1);
        const QDir kopier(rod + u'/' + mapper.first());
        QFile trae(kopier.filePath(QFileInfo(strukturfil).fileName()));
        QVERIFY(trae.open(QIODevice::ReadOnly));
        QVERIFY(trae.readAll().contains("Ikke gemt"));
        QTextDocument tekst;
        QVERIFY(RichTextFile::load(tekst, kopier.filePath("emne.rtf")).ok());
        QCOMPARE(tekst.toPlainText(), QString("Skrevet, ikke gemt"));
        QTextDocument original;
        QVERIFY(RichTextFile::load(original, tekstfil).ok());
        QVERIFY(original.toPlainText() != tekst.toPlainText());

        FakePrompter naeste;
        IkkeGemt::meld(naeste, rod);
        QCOMPARE(naeste.texts("information"),
            QStringList { "Tavlebygger blev lukket af systemet, mens der var ændringer, som ikke "
                          "var gemt. Kopier af dem ligger i mappen "
                + QDir::toNativeSeparators(kopier.path()) + "." });
        IkkeGemt::meld(naeste, rod);
        QCOMPARE(naeste.asked.size(), 1);
    }

    void closingTheTextWindowOffersTheTypedText()
    {
        FakePrompter p;
        Tavlebygger::TMainForm main(m_dir.path(), &p);
        QVERIFY(main.bygger().opret("Tekst", m_dir.filePath("Tekst")));
        main.editForm()->show();
        QVERIFY(main.bygger().indsaet({ "Emne", "emne", 0, false, true }));
        main.editForm()->document()->setPlainText("Skrevet bagefter");
        p.yesNoAnswers.enqueue(true);
        main.editForm()->close();
        QVERIFY(!main.editForm()->isVisible());
        QCOMPARE(p.texts("yesno"),
            QStringList { "Teksten til emne.rtf er ændret.\nSkal ændringerne gemmes?" });
        QTextDocument back;
        QVERIFY(RichTextFile::load(back, main.model().Infomappe() + "emne.rtf").ok());
        QCOMPARE(back.toPlainText(), QString("Skrevet bagefter"));
        p.yesNoCancelAnswers.enqueue(Prompter::Answer::No);
        main.close();
    }

    void editorStatusBarAndActions()
    {
        TeditForm edit(m_dir.filePath("ingen/editopt.txt"));
        QCOMPARE(edit.windowTitle(), QString("Struktur tekst"));
        QCOMPARE(edit.size(), QSize(860, 540)); // no settings file: the designed size
        edit.infoTekst()->setPlainText("en\nto\ntre\nfire");
        QTextCursor c(edit.document()->findBlockByNumber(2));
        edit.infoTekst()->setTextCursor(c);
        edit.XYinfo();
        QCOMPARE(edit.statusText(0), QString("Linie antal"));
        QCOMPARE(edit.statusText(1), QString("4"));
        QCOMPARE(edit.statusText(3), QString("3 "));
        QCOMPARE(edit.statusText(5), QString("0 "));

        QAction* andet = nullptr;
        for (QAction* a : edit.findChildren<QAction*>()) {
            if (a->text() == "Rediger i andet program")
                andet = a;
        }
        QVERIFY(andet && !andet->isEnabled());
        edit.setAndetFil("/x/y.rtf");
        QVERIFY(andet->isEnabled());
    }

    void sizeBoxFollowsTheFont()
    {
        TeditForm edit(m_dir.filePath("ingen/editopt.txt"));
        edit.infoTekst()->selectAll();
        QCOMPARE(edit.FontFelterSize("DejaVu Sans", 11), 11);
        QCOMPARE(edit.sizBox()->count(), 16);
        QCOMPARE(edit.FontFelterSize("DejaVu Sans", 13), 8); // not listed: the first size
        edit.SetSize(14);
        QCOMPARE(edit.infoTekst()->currentCharFormat().fontPointSize(), 14.0);
        edit.sizBox()->clear(); // a font without sizes: the quick buttons do nothing
        edit.SetSize(12);
        QCOMPARE(edit.infoTekst()->currentCharFormat().fontPointSize(), 14.0);
    }

    void folderChooserComposesAndForgetsTheName()
    {
        FakePrompter p;
        Tavlebygger::Tmappeform form(p, m_dir.path());
        QCOMPARE(form.windowTitle(), QString("Strukturmappe"));
        form.setBase(m_dir.path());
        form.show();
        QTest::keyClicks(form.mappeEdit(), "/Hjaelp");
        QCOMPARE(form.path(), m_dir.path() + "/Hjaelp");
        form.hide();
        form.show();
        QCOMPARE(form.mappeEdit()->text(), QString());
        QCOMPARE(form.path(), m_dir.path());
    }

    void printDialogFields()
    {
        FakePrompter p;
        Tprintform form(Tprintform::Program::Tavlebygger, p, m_dir.filePath("po.txt"));
        QCOMPARE(form.windowTitle(), QString("Udskriv dokument"));
        QCOMPARE(form.size(), QSize(339, 271));
        form.field(0)->clear();
        QTest::keyClicks(form.field(0), "2.5");
        QCOMPARE(form.field(0)->text(), QString("25"));
        form.field(4)->setText("a1b");
        QCOMPARE(form.field(4)->text(), QString("1"));
        form.field(1)->setText("3,5,");
        QCOMPARE(form.field(1)->text(), QString("3,5,"));
        form.Standard();
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << form.field(i)->text();
        QCOMPARE(texts, QStringList({ "2,5", "1", "2", "1,5", "1" }));

        form.field(3)->clear();
        QTextDocument doc("tekst");
        QVERIFY(!form.udskriv(doc));
        QCOMPARE(p.texts("information"), QStringList { "Der mangler en værdi, prøv igen!" });
        form.field(3)->setText("1,,5");
        QVERIFY(!form.udskriv(doc));
        QCOMPARE(p.texts("information").size(), 2);
    }
};

QTEST_MAIN(TestByggerVinduer)
#include "tst_byggervinduer.moc"
