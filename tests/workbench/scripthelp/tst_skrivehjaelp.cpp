// SPDX-License-Identifier: GPL-3.0-or-later
#include "lillestruktur.h"
#include "workbench/scripthelp/medlemspopup.h"
#include "workbench/scripthelp/skrivehjaelp.h"

#include <QTest>

// QFETCH needs the enum registered as a metatype to carry it in a data column.
Q_DECLARE_METATYPE(PopupTast::Handling)

namespace {

// A document typed into character by character, with the caret always at the end; the
// caret update runs after every key, as a key release does in the window.
class Tastatur : public SkriveDokument {
public:
    // Holds a reference, so the Skrivehjaelp must outlive this document.
    explicit Tastatur(Skrivehjaelp& hjaelp)
        : m_hjaelp(hjaelp)
    { }
    QString tekst;
    QList<Skrivehandling> handlinger;

    // value() gives an empty string for a line past the end.
    QString linje(int i) const override { return tekst.split(u'\n').value(i); }
    int caretPosition() const override { return int(tekst.size()); }
    // The caret is always at the end, so the text after the last newline is the current line
    // before the caret.
    QString linjeFoerCaret() const override { return tekst.section(u'\n', -1); }

    // Backspace and Enter send a key-down before the key press; Enter's press is '\r'. Other
    // characters send only a press. After the actions, the character is appended literally,
    // backspace included, and the caret is reported as {line count, zero-based line, column}. For
    // example, after typing "ab\nc" that is {2, 1, 1}.
    void skriv(const QString& s)
    {
        for (QChar c : s) {
            if (c == u'\b') {
                udfoer(m_hjaelp.tastNed(Skrivehjaelp::Tast::Tilbage));
                udfoer(m_hjaelp.tastTryk(c, *this));
            } else if (c == u'\n') {
                udfoer(m_hjaelp.tastNed(Skrivehjaelp::Tast::Enter));
                udfoer(m_hjaelp.tastTryk(u'\r', *this));
            } else {
                udfoer(m_hjaelp.tastTryk(c, *this));
            }
            // The character is appended after the help's actions, so a replacement works on the
            // text without the key just typed.
            tekst.append(c);
            const QStringList linjer = tekst.split(u'\n');
            m_hjaelp.XYinfo(
                { int(linjer.size()), int(linjer.size()) - 1, int(linjer.back().size()) });
        }
    }

private:
    // Records every action. A replacement swaps laengde characters from start; a block appends its
    // text after that.
    void udfoer(const Skrivehandling& h)
    {
        handlinger.append(h);
        if (h.erstatning)
            tekst.replace(h.erstatning->start, h.erstatning->laengde, h.erstatning->tekst);
        if (h.blok) {
            const BlokTilfoejelse t = blokTilfoejelse(*h.blok, int(tekst.size()));
            tekst.append(t.tekst);
            // The caret goes back to where the old text ended; this document keeps its
            // caret at the end, so the test only checks the position here.
            QCOMPARE(t.caret, int(tekst.size()) - h.blok->n);
        }
    }
    Skrivehjaelp& m_hjaelp;
};

} // namespace

// Each test types through Tastatur into a Skrivehjaelp with its own checker, over the small
// fixture structure from lillestruktur.h.
class TestSkrivehjaelp : public QObject {
    Q_OBJECT
    StrukturListe m_struktur = scriptstruktur();
    // Declared after m_struktur, so the pointer refers to an already built structure.
    StrukturOpslag m_opslag { &m_struktur };

private slots:
    // The Enter right after "If a Then" adds no block. The block comes with the Enter after the
    // next line, giving "If a Then\nx = 1\n" followed by "\nEnd If".
    void ifThenGetsEndIfAtSecondEnter()
    {
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        Tastatur t(hjaelp);
        t.skriv("If a Then\n");
        QVERIFY(!t.handlinger.back().blok);
        t.skriv("x = 1");
        t.handlinger.clear();
        t.skriv("\n");
        QVERIFY(t.handlinger.back().blok);
        QVERIFY(t.tekst.startsWith("If a Then\nx = 1\n\nEnd If"));
    }

    void noCompletionInsideTheText()
    {
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        Tastatur t(hjaelp);
        t.skriv("Sub A\n");
        hjaelp.XYinfo({ 5, 1, 0 }); // caret moved up into a longer document
        t.handlinger.clear();
        t.skriv("\n");
        QVERIFY(!t.handlinger.back().blok);
    }

    void dotOpensMembersOfTheRegisteredType()
    {
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        hjaelp.AnvendPU = true;
        Tastatur t(hjaelp);
        // A line is analysed at the Enter after the one that ended it: the caret update
        // that Enter sees is still on the line itself.
        t.skriv("Set fso = CreateObject(\"Scripting.FileSystemObject\")\n");
        // The Set line has not been analysed yet, so fso is reported unknown. Two more Enters
        // register it, and the second "fso." then opens its popup.
        t.skriv("fso.");
        QCOMPARE(checker.infoBox(), QStringList { "2. Ukendt objekt: fso" });
        t.skriv("\n\n");
        t.handlinger.clear();
        t.skriv("fso.");
        // The popup type comes in lower case.
        QCOMPARE(t.handlinger.back().popupType, QStringLiteral("filesystemobject"));
        const Medlemsliste liste = visMedlemmer(m_opslag, t.handlinger.back().popupType);
        QStringList navne;
        for (const MedlemsPunkt& p : liste.punkter)
            navne.append(p.tekst);
        // The members come in structure order. Drives, a property, is listed with the methods.
        QCOMPARE(navne, QStringList({ "GetFolder", "GetFile", "Drives", "OpenTextFile" }));
        QCOMPARE(liste.punkter[0].ikon, 1);
        QCOMPARE(m_struktur.tekst(liste.objNode), QStringLiteral("FileSystemObject"));
        QVERIFY(hjaelp.ordS().isEmpty());

        // "(" inserts the member with its suffix after the dot.
        const PopupTast tast = boxKeyPress(u'(');
        QCOMPARE(tast.handling, PopupTast::Handling::Indsaet);
        const MedlemsIndsaettelse ind
            = indsaetMedlem(m_opslag, liste.objNode, liste.punkter[0].tekst, tast.suffix, true);
        QCOMPARE(ind.tekst, QStringLiteral("GetFolder("));
        QCOMPARE(ind.fokusNode, liste.punkter[0].node);
        // A lower-case name with the last flag false, or an object node of -1, gives no focus
        // node.
        QCOMPARE(indsaetMedlem(m_opslag, liste.objNode, "getfile", "", false).fokusNode, -1);
        QCOMPARE(indsaetMedlem(m_opslag, -1, "GetFile", "", true).fokusNode, -1);
    }

    void popupShowsNoEventsAndNeedsMembers()
    {
        const Medlemsliste ts = visMedlemmer(m_opslag, u"TextStream");
        // WriteLine and AtEndOfStream count; OnClose, with icon 6, does not.
        QCOMPARE(ts.punkter.size(), 2); // the event (icon 6) is not a member
        // Tom has only a note (icon 7), Echo is a method, and Dictionary sits under VBScript with
        // icon 4; so none of them shows a popup.
        QVERIFY(!visMedlemmer(m_opslag, u"tom").vises());
        QVERIFY(!visMedlemmer(m_opslag, u"echo").vises());
        QVERIFY(!visMedlemmer(m_opslag, u"dictionary").vises());
    }

    void dotAfterUnknownWordReports()
    {
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        hjaelp.AnvendPU = true;
        Tastatur t(hjaelp);
        // The report carries the line number, 2, where "objX." was typed.
        t.skriv("x = 1\nobjX.");
        QVERIFY(t.handlinger.back().popupType.isEmpty());
        QCOMPARE(checker.infoBox(), QStringList { "2. Ukendt objekt: objX" });
        // A decimal number has no word before its dot.
        t.skriv("\ny = 2.5");
        QCOMPARE(checker.infoBox().size(), 1);
        // Nor is a dot in a string or a comment an object use.
        t.skriv("\nSet o = CreateObject(\"Scripting.Dictionary\") ' se dok.txt");
        QCOMPARE(checker.infoBox().size(), 1);
        t.skriv("\nz = \"a\" & b.");
        QCOMPARE(checker.infoBox().last(), QStringLiteral("5. Ukendt objekt: b"));
    }

    // A report made at Enter must reach the window at once, also when nothing was registered.
    void enterReportsReachTheWindow_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<bool>("rapport");
        QTest::newRow("unknown type") << "Set x = CreateObject(\"Ukendt.Ting\")" << true;
        QTest::newRow("plain line") << "x = 1" << false;
        QTest::newRow("known type")
            << "Set f = CreateObject(\"Scripting.FileSystemObject\")" << false;
    }
    // The line is analysed at the second Enter. infoTilfoejet in that Enter's action must match
    // whether a report was made.
    void enterReportsReachTheWindow()
    {
        QFETCH(QString, linje);
        QFETCH(bool, rapport);
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        Tastatur t(hjaelp);
        t.skriv(linje + "\n");
        t.handlinger.clear();
        t.skriv("\n");
        QCOMPARE(checker.infoBox().isEmpty(), !rapport);
        QCOMPARE(t.handlinger.back().infoTilfoejet, rapport);
    }

    void dotWithoutTrackedWordTakesLettersBeforeCaret()
    {
        VbsChecker checker(&m_opslag);
        // The text is set directly, so no word is being tracked; the dot must then read "ws" from
        // the text before the caret.
        checker.registrerObjekt("ws", "wscript", -1);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        hjaelp.AnvendPU = true;
        Tastatur t(hjaelp);
        t.tekst = "x = ws";
        t.skriv(".");
        QCOMPARE(t.handlinger.back().popupType, QStringLiteral("wscript"));
    }

    void wordCorrection_data()
    {
        QTest::addColumn<bool>("autoWord");
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<QString>("resultat");

        QTest::newRow("space") << true << "wscript "
                               << "WScript ";
        QTest::newRow("dot") << true << "x = wscript."
                             << "x = WScript.";
        QTest::newRow("enter") << true << "msgbox\n"
                               << "MsgBox\n";
        QTest::newRow("option off") << false << "wscript "
                                    << "wscript ";
        QTest::newRow("unknown word") << true << "wscripts "
                                      << "wscripts ";
        QTest::newRow("backspace does not correct") << true << "wscript\b"
                                                    << "wscript\b";
        QTest::newRow("danish letter ends the word")
            << true << QString::fromUtf8("dimø ") << QString::fromUtf8("Dimø ");
    }
    // WScript is registered as an object, so "wscript" is corrected when a space, a dot or Enter
    // follows it. In "dimø", the ø ends the word, so "dim" is corrected to the structure's "Dim".
    void wordCorrection()
    {
        QFETCH(bool, autoWord);
        QFETCH(QString, skrevet);
        QFETCH(QString, resultat);
        VbsChecker checker(&m_opslag);
        checker.registrerObjekt("WScript", "wscript", -1);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        hjaelp.AnvendAutoWord = autoWord;
        Tastatur t(hjaelp);
        t.skriv(skrevet);
        QCOMPARE(t.tekst, resultat);
    }

    // Only the dot sets a focus node: "wscript " gives -1, while "folder." focuses the Folder
    // node.
    void structureFocusOnDot()
    {
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        hjaelp.AnvendStrukturFocus = true;
        Tastatur t(hjaelp);
        t.skriv("wscript");
        const int foer = int(t.handlinger.size());
        t.skriv(" ");
        QCOMPARE(t.handlinger.back().fokusNode, -1); // only the dot focuses
        t.skriv("folder.");
        QVERIFY(int(t.handlinger.size()) > foer);
        QCOMPARE(t.handlinger.back().fokusNode, Struktur::findNode(m_struktur, u"Folder"));
        QVERIFY(!t.handlinger.back().erstatning); // "Ordredigering" is off
    }

    // Navigation drops the tracked word. Typing then starts a new word at the caret, so "ipt"
    // after "wscr" starts at 4 with length 3.
    void navigationEndsTracking()
    {
        VbsChecker checker(&m_opslag);
        Skrivehjaelp hjaelp(&checker, &m_opslag);
        Tastatur t(hjaelp);
        t.skriv("wscr");
        QCOMPARE(hjaelp.ordS(), QStringLiteral("wscr"));
        QCOMPARE(hjaelp.startpos(), 0);
        hjaelp.tastNed(Skrivehjaelp::Tast::Navigation);
        QVERIFY(hjaelp.ordS().isEmpty());
        t.skriv("ipt");
        QCOMPARE(hjaelp.startpos(), 4);
        QCOMPARE(hjaelp.selL(), 3);
    }

    // Enter, space, quote, the parentheses and equals insert the member, and equals adds " = ".
    // Backspace, Esc and the lower-case å, æ and ø close the popup. Capital Æ and ordinary letters
    // do nothing.
    void popupKeys_data()
    {
        QTest::addColumn<QChar>("tegn");
        QTest::addColumn<PopupTast::Handling>("handling");
        QTest::addColumn<QString>("suffix");
        using H = PopupTast::Handling;
        QTest::newRow("enter") << QChar(u'\r') << H::Indsaet << "";
        QTest::newRow("space") << QChar(u' ') << H::Indsaet << " ";
        QTest::newRow("quote") << QChar(u'"') << H::Indsaet << "\"";
        QTest::newRow("open") << QChar(u'(') << H::Indsaet << "(";
        QTest::newRow("close") << QChar(u')') << H::Indsaet << ")";
        QTest::newRow("equals") << QChar(u'=') << H::Indsaet << " = ";
        QTest::newRow("backspace") << QChar(u'\b') << H::Luk << "";
        QTest::newRow("esc") << QChar(0x1b) << H::Luk << "";
        QTest::newRow("aa") << QChar(u'å') << H::Luk << "";
        QTest::newRow("ae") << QChar(u'æ') << H::Luk << "";
        QTest::newRow("oe") << QChar(u'ø') << H::Luk << "";
        QTest::newRow("capital AE") << QChar(u'Æ') << H::Ingen << "";
        QTest::newRow("letter") << QChar(u'g') << H::Ingen << "";
    }
    void popupKeys()
    {
        QFETCH(QChar, tegn);
        QFETCH(PopupTast::Handling, handling);
        QFETCH(QString, suffix);
        const PopupTast t = boxKeyPress(tegn);
        QCOMPARE(t.handling, handling);
        QCOMPARE(t.suffix, suffix);
    }
};

QTEST_GUILESS_MAIN(TestSkrivehjaelp)
#include "tst_skrivehjaelp.moc"
