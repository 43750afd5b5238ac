// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's windows over a page view that needs no browser engine: the view records
// what it was asked to show and reports it loaded (or failed) at once.
#include "shared/rtf/rtf.h"
#include "shared/struktur/strukturmodel.h"
#include "shared/struktur/tstruktur.h"
#include "workbench/info/infodel.h"
#include "workbench/info/taboutbox.h"
#include "workbench/info/tinfoform.h"
#include "workbench/info/turlform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

// Stands in for the page view: it loads nothing. Each aabn records the page and emits its signals
// at once, so the form reacts before the call returns. Setting fejl makes the loads that follow
// report failure.
class FakeVisning : public Sidevisning {
public:
    using Sidevisning::Sidevisning;
    // The url is stored before the signals go out, so a slot that reads url() while handling
    // indlaest sees the new address. navigationStarter always comes before indlaest, and indlaest
    // carries !fejl as its success flag.
    void aabn(const InfoSide& side) override
    {
        m_url = side.url;
        vist.append(side);
        emit navigationStarter();
        emit indlaest(side.url, !fejl);
    }
    QUrl url() const override { return m_url; }
    // Only records the folder, so a test can check which folder the form let pages read.
    void setTilladtMappe(const QString& m) override { mappe = m; }

    // Every page asked for, oldest first. Tests compare its size before and after a call to tell
    // whether a page was shown.
    QList<InfoSide> vist;
    QString mappe;
    bool fejl = false;

private:
    QUrl m_url;
};

class TestVinduer : public QObject {
    Q_OBJECT
private:
    // One temporary folder for the whole run. It holds the options folder and the small structure
    // written in initTestCase, so settings files that one test writes can still be there in a
    // later test.
    QTemporaryDir m_dir;
    // The view that the factory made last. It is created with the form's widget as parent, so Qt
    // deletes it with that widget.
    FakeVisning* m_visning = nullptr;
    // Collects every address that InfoDel hands to eksternAdresse.
    QStringList m_eksterne;

    QString objektdir() const { return m_dir.path() + "/strukturobjekter"; }

    // Builds an InfoDel over the given structure folder, with its options in the temporary folder.
    // The factory captures each view it makes in m_visning, so tests can reach the fake.
    std::unique_ptr<InfoDel> lavDel(const QString& strukturdir)
    {
        InfoDel::Kontekst k;
        k.strukturdir = strukturdir;
        k.optdir = m_dir.path() + "/options";
        k.fabrik = [this](QWidget* parent) { return m_visning = new FakeVisning(parent); };
        k.eksternAdresse = [this](const QUrl& u) { m_eksterne.append(u.toString()); };
        return std::make_unique<InfoDel>(std::move(k));
    }

    // Names the selected node. A node that has a grandparent, i.e. sits below top level, gets its
    // parent's text and a dot in front: selecting Echo under WScript gives "WScript.Echo", while
    // the top-level Information gives "Information". Gives an empty string when nothing is
    // selected.
    static QString valgt(const Tinfoform& form)
    {
        const StrukturNode* n = form.model()->selected();
        return n ? (n->parent && n->parent->parent ? n->parent->text + u'.' : QString()) + n->text
                 : QString();
    }

    // File name of the last page shown, e.g. ".../tekstfiler/a.html" gives "a.html". Empty when no
    // view has been made yet or it has shown nothing.
    static QString sidstVist(const FakeVisning* v)
    {
        return v && !v->vist.isEmpty() ? QFileInfo(v->vist.last().url.toLocalFile()).fileName()
                                       : QString();
    }

    // Creates the missing parent folders first, since the structure folders do not exist yet in a
    // fresh temporary directory.
    void skriv(const QString& sti, const QByteArray& indhold)
    {
        QDir().mkpath(QFileInfo(sti).path());
        QFile f(sti);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(indhold);
    }

private slots:
    void initTestCase()
    {
        // InfoDel keeps its settings here; closing the form writes information.txt into this
        // folder.
        QDir().mkpath(m_dir.path() + "/options");
        // A small Ravnpen.txt of our own: A, B, C, D, and a node whose text Tavlebygger wrote
        // only as RTF.
        const QString s = objektdir() + "/Struktur";
        skriv(s + "/Ravnpen.txt", "x\r\n");
        // The tab makes B a child of A. Counting B, the nodes are A 0, B 1, C 2, D 3, Kun rtf 4
        // and A 5, and searchAndAddressField relies on the second A being node 5.
        skriv(s + "/Ravnpen/struktur.txt", "A\r\n\tB\r\nC\r\nD\r\nKun rtf\r\nA\r\n");
        // Six lines, one for each node in struktur.txt and in the same order.
        skriv(s + "/Ravnpen/data.txt", "3a\r\n2b\r\n2c\r\n2d\r\n2rtf\r\n2a2\r\n");
        // Kun rtf gets no html page, only rtf.rtf, so the viewer has to convert it.
        for (const char* side : { "a", "b", "c", "d", "a2" })
            skriv(s + "/Ravnpen/tekstfiler/" + side + ".html", "<p>side</p>");
        // The RTF file is produced from this text; aNodeWithOnlyAnRtfTextIsShownConverted later
        // looks for the same sentence in the converted html.
        QTextDocument doc;
        doc.setPlainText("Skrevet i Tavlebygger");
        skriv(s + "/Ravnpen/tekstfiler/rtf.rtf", writeRtf(doc));
    }

    // Uses the shipped structures under RAVN_SOURCE_DIR. Each help entry point switches to its
    // structure, titles the form "<structure> – <word>", selects the topic and shows its page.
    void helpKeysLandOnTheirTopicInTheShippedContent()
    {
        auto del
            = lavDel(qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder/strukturobjekter");
        del->ProgramInfo("Information"); // F1
        Tinfoform* form = del->infoform();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Program information – Information"));
        QCOMPARE(valgt(*form), QStringLiteral("Information"));
        QCOMPARE(sidstVist(m_visning), QStringLiteral("information.html"));
        QCOMPARE(form->findChild<QLineEdit*>("Edit")->text(), QStringLiteral("information.html"));

        // Ctrl+I with the caret in WScript.Echo hands over Echo.
        del->VbsInfo("Echo");
        QCOMPARE(form->windowTitle(), QStringLiteral("Script information – Echo"));
        QCOMPARE(valgt(*form), QStringLiteral("WScript.Echo"));
        QCOMPARE(sidstVist(m_visning), QStringLiteral("WScript_Echo.html"));
        QCOMPARE(form->findChild<QLineEdit*>("sEdit")->text(), QStringLiteral("Echo"));
        // A new structure starts a new history.
        QCOMPARE(form->historik().sider(), QStringList { "WScript_Echo.html" });

        // The lookup ignores case: BORDER-TOP finds border-top under Kasser.
        del->CssInfo("BORDER-TOP");
        QCOMPARE(valgt(*form), QStringLiteral("Kasser.border-top"));
        // Counts the pages shown so far, so the miss below can be shown to add none.
        const int vist = m_visning->vist.size();
        del->CssInfo("ingen-egenskab"); // a missing topic keeps the page
        QCOMPARE(m_visning->vist.size(), vist);
        QCOMPARE(valgt(*form), QStringLiteral("Kasser.border-top"));
        QVERIFY(form->isVisible());

        // An empty word selects the structure's first node.
        del->VbsInfo(""); // the first node
        QCOMPARE(valgt(*form), QStringLiteral("Information"));
        form->close();
    }

    // After A, B and C the history is a, b, c. Back twice returns to a. D is then put in right
    // after the current entry, and the entries ahead are kept: a, d, b, c, with the index at 1.
    void historyThroughTheWindows()
    {
        auto del = lavDel(objektdir());
        del->ProgramInfo("A");
        Tinfoform* form = del->infoform();
        del->ProgramInfo("B");
        del->ProgramInfo("C");
        QCOMPARE(form->historik().sider(), QStringList({ "a.html", "b.html", "c.html" }));
        // At the newest entry there is nothing to go forward to.
        QVERIFY(!form->action("Aforward")->isEnabled());
        form->action("Aback")->trigger();
        form->action("Aback")->trigger();
        QCOMPARE(sidstVist(m_visning), QStringLiteral("a.html"));
        // At the oldest entry, First and Back are off while Forward and Last are on.
        QVERIFY(!form->action("Afirst")->isEnabled() && !form->action("Aback")->isEnabled());
        QVERIFY(form->action("Aforward")->isEnabled() && form->action("Alast")->isEnabled());
        del->ProgramInfo("D");
        QCOMPARE(form->historik().sider(), QStringList({ "a.html", "d.html", "b.html", "c.html" }));
        QCOMPARE(form->historik().urlIndex(), 1);

        // The history window shows the same list and jumps on a double-click.
        Turlform* url = form->urlform();
        QCOMPARE(url->urlListe()->count(), 4);
        QCOMPARE(url->urlListe()->currentRow(), 1);
        // A double-click on row 3 shows c.html and moves the index to 3. The count stays at 4, so
        // a jump adds no entry.
        emit url->urlListe()->itemDoubleClicked(url->urlListe()->item(3));
        QCOMPARE(sidstVist(m_visning), QStringLiteral("c.html"));
        QCOMPARE(form->historik().urlIndex(), 3);
        QCOMPARE(url->urlListe()->count(), 4);

        // From index 3, A is put in after c, giving a, d, b, c, a. rensKnap then drops the one
        // duplicate a, bringing the count back to 4, and reports that it did.
        del->ProgramInfo("A");
        url->findChild<QPushButton*>("rensKnap")->click();
        QCOMPARE(url->infoBar(), QStringLiteral("Der blev slettet 1 dobbeltgænger"));
        QCOMPARE(url->urlListe()->count(), 4);
        // sletKnap empties the list and then turns itself off, since there is nothing left to
        // delete.
        url->findChild<QPushButton*>("sletKnap")->click();
        QCOMPARE(url->urlListe()->count(), 0);
        QVERIFY(!url->findChild<QPushButton*>("sletKnap")->isEnabled());
        form->close();
    }

    void searchAndAddressField()
    {
        auto del = lavDel(objektdir());
        del->ProgramInfo("");
        Tinfoform* form = del->infoform();
        const int vist = m_visning->vist.size();
        // The search starts after the selected node, and ProgramInfo("") selected node 0, the
        // first A. So the next match is the second A at node 5, and its page is shown.
        form->soegNode("a"); // the first node is never found; the second A is
        QCOMPARE(form->model()->selected(), form->model()->nodeAt(5));
        QCOMPARE(m_visning->vist.size(), vist + 1);
        // No match after node 5: the selection goes back to node 0 and vist does not grow.
        form->soegNode("a"); // none after it: back to the first node, no page
        QCOMPARE(form->model()->selected(), form->model()->firstNode());
        QCOMPARE(m_visning->vist.size(), vist + 1);

        auto* edit = form->findChild<QLineEdit*>("Edit");
        edit->setText("d.html");
        // Text that names a page file opens that page; other text goes to soegeAdresse() followed
        // by the text.
        form->action("Ago")->trigger();
        QCOMPARE(sidstVist(m_visning), QStringLiteral("d.html"));
        edit->setText("html table");
        form->action("Ago")->trigger();
        QCOMPARE(
            m_visning->vist.last().url.toString(), InfoStrukturer::soegeAdresse() + "html table");
        // A web page is shown but stays out of the history and the address field.
        QCOMPARE(form->historik().aktuel(), QStringLiteral("d.html"));
        QCOMPARE(edit->text(), QStringLiteral("html table"));
        form->close();
    }

    // History a, c at c. Back moves to a even though the load fails, and the failure adds or drops
    // no entry. So D lands right after a, giving a, d, c.
    void aFailedLoadLeavesTheHistoryAlone()
    {
        auto del = lavDel(objektdir());
        del->ProgramInfo("A");
        del->ProgramInfo("C");
        Tinfoform* form = del->infoform();
        m_visning->fejl = true;
        form->action("Aback")->trigger();
        // Later loads through this view succeed again.
        m_visning->fejl = false;
        del->ProgramInfo("D");
        QCOMPARE(form->historik().sider(), QStringList({ "a.html", "d.html", "c.html" }));
        form->close();
    }

    // The fake receives html (slags Html) converted from rtf.rtf, while the history and the shown
    // name keep rtf.rtf. QTRY_COMPARE polls, so the check holds whether the conversion ends at
    // once or later.
    void aNodeWithOnlyAnRtfTextIsShownConverted()
    {
        auto del = lavDel(objektdir());
        del->ProgramInfo("Kun rtf");
        QTRY_COMPARE(sidstVist(m_visning), QStringLiteral("rtf.rtf"));
        QCOMPARE(int(m_visning->vist.last().slags), int(InfoSide::Slags::Html));
        QVERIFY(m_visning->vist.last().html.contains("Skrevet i Tavlebygger"));
        QCOMPARE(del->infoform()->historik().aktuel(), QStringLiteral("rtf.rtf"));
        QCOMPARE(del->infoform()->windowTitle(), QStringLiteral("Program information – Kun rtf"));
        // Back and forth through the history shows it converted again.
        del->ProgramInfo("D");
        del->infoform()->action("Aback")->trigger();
        QTRY_COMPARE(sidstVist(m_visning), QStringLiteral("rtf.rtf"));
        QCOMPARE(int(m_visning->vist.last().slags), int(InfoSide::Slags::Html));
        QCOMPARE(del->infoform()->historik().sider(), QStringList({ "rtf.rtf", "d.html" }));
        del->infoform()->close();
    }

    // A page too large to convert no longer leaves the old page standing without a word.
    void aPageThatIsNotShownSaysWhy()
    {
        // c.html is moved aside so C's only text is a c.rtf of 5 << 20 = 5,242,880 bytes of x plus
        // markup. That is the 5,0 MB in the message, above its 4 MB limit.
        const QString tekst = objektdir() + "/Struktur/Ravnpen/tekstfiler/";
        QFile::rename(tekst + "c.html", tekst + "c.gemt");
        skriv(tekst + "c.rtf", "{\\rtf1 " + QByteArray(5 << 20, 'x') + "}");
        auto del = lavDel(objektdir());
        del->ProgramInfo("A");
        Tinfoform* form = del->infoform();
        const int foer = m_visning->vist.size();
        del->ProgramInfo("C");
        // An error page counts as shown, so vist grows by one even though c.rtf is not converted.
        QTRY_COMPARE(m_visning->vist.size(), foer + 1);
        QVERIFY(m_visning->vist.last().html.contains(QStringLiteral("Siden kan ikke vises")));
        const QString grund = QStringLiteral("Siden c.rtf vises ikke: filen fylder 5,0 MB, og "
                                             "sider over 4 MB omsættes ikke fra RTF.");
        QVERIFY(m_visning->vist.last().html.contains(grund));
        QCOMPARE(form->infobar(), grund);
        QCOMPARE(form->windowTitle(), QStringLiteral("Program information – C"));
        // Pages read the files of the structures (their shared style sheet), nothing else.
        QCOMPARE(m_visning->mappe, objektdir() + "/Struktur");
        // The page that could not be shown stays out of the history.
        QCOMPARE(form->historik().sider(), QStringList { "a.html" });
        form->close();
        QFile::remove(tekst + "c.rtf");
        QFile::rename(tekst + "c.gemt", tekst + "c.html");
    }

    // A structure folder that does not exist leaves the form open with no nodes and the plain
    // title "Strukturer".
    void aMissingStructureIsNoCrashAndNoMessage()
    {
        auto del = lavDel(m_dir.path() + "/findes-ikke");
        del->HtmlInfo("table");
        QVERIFY(del->infoform()->isVisible());
        QCOMPARE(del->infoform()->model()->nodeCount(), 0);
        QCOMPARE(del->infoform()->windowTitle(), QStringLiteral("Strukturer"));
        del->infoform()->close();
    }

    void structureMenuAndSettings()
    {
        auto del = lavDel(objektdir());
        del->ProgramInfo("B");
        Tinfoform* form = del->infoform();
        // Walks the menu in its order and writes "-" for a separator, so the check covers both the
        // order and the single separator.
        auto* menu = form->findChild<QToolButton*>("tbStrukturer")->menu();
        QStringList punkter;
        for (QAction* a : menu->actions())
            punkter.append(a->isSeparator() ? "-" : a->text());
        QCOMPARE(punkter,
            QStringList({ "Html information", "Html eksempler", "Css information",
                "JavaScript information", "Script information", "-", "Program information" }));
        // Closing writes information.txt with five lines of settings.
        form->close(); // writes information.txt
        QVERIFY(del->vist());
        QFile f(m_dir.path() + "/options/information.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count('\n'), 5);
    }

    // Places and sizes from the settings files are fitted onto the screen.
    void windowsFromSettingsFitTheScreen()
    {
        // Fills the settings files with the int extremes; the form and the history window must
        // still open with their centre on screen and no larger than it.
        const QString far = QString::number(std::numeric_limits<int>::max());
        const QString back = QString::number(-std::numeric_limits<int>::max());
        const QString info = m_dir.path() + "/options/information.txt";
        const QString url = m_dir.path() + "/options/urlboks.txt";
        skriv(info, (back + "\r\n" + far + "\r\n" + far + "\r\n" + far + "\r\n200\r\n").toUtf8());
        skriv(url, (far + "\r\n" + far + "\r\n").toUtf8());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            auto del = lavDel(objektdir());
            del->ProgramInfo("A");
            Tinfoform* form = del->infoform();
            QVERIFY(form->isVisible());
            QVERIFY(screen.contains(form->geometry().center()));
            QVERIFY(form->width() <= screen.width() && form->height() <= screen.height());
            QVERIFY(form->urlform()->width() <= screen.width());
            QVERIFY(form->urlform()->height() <= screen.height());
            form->hide();
        }
        QFile::remove(info);
        QFile::remove(url);
    }

    // Checks the about box's texts, and that its close button is labelled Luk and is the default
    // button.
    void aboutWindow()
    {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
        QStringList tekster;
        for (QLabel* l : box.findChildren<QLabel*>())
            tekster.append(l->text());
        for (const char* t : { "2012: Ravnpen", "Version 1", "2017: Ravnpen", "Version 4.0",
                 "Fri software under GNU General Public License, version 3 eller senere "
                 "(GPL-3.0-or-later)." })
            QVERIFY2(tekster.contains(t), t);
        auto* luk = box.findChild<QPushButton*>();
        QCOMPARE(luk->text(), QStringLiteral("Luk"));
        QVERIFY(luk->isDefault());
    }
};

// QTEST_MAIN starts a QApplication because the tests build widgets.
QTEST_MAIN(TestVinduer)
#include "tst_vinduer.moc"
