// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scripthelp/blokfuldfoerelse.h"
#include "workbench/scripthelp/tokeniser.h"

#include <QTest>

class TestTokeniser : public QObject {
    Q_OBJECT
private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<QStringList>("tokens");

        // Tokens are lower-cased words. Quotes, dots, brackets and "=" only separate them.
        QTest::newRow("createobject")
            << "Set fso = CreateObject(\"Scripting.FileSystemObject\")"
            << QStringList { "set", "fso", "createobject", "scripting", "filesystemobject" };
        // The backslash and colon in the path split "c" from "temp".
        QTest::newRow("member") << "Set f = fso.GetFolder(\"C:\\Temp\")"
                                << QStringList { "set", "f", "fso", "getfolder", "c", "temp" };
        QTest::newRow("empty") << "" << QStringList {};
        // An apostrophe starts a comment, and everything from it onward is dropped.
        QTest::newRow("comment line") << "' Set x = y.z" << QStringList {};
        // Digits split words and are dropped themselves, so "file2 = 3" leaves only "file".
        QTest::newRow("digit splits") << "file2 = 3" << QStringList { "file" };
        QTest::newRow("underscore splits") << "my_var" << QStringList { "my", "var" };
        // Only A-Z and a-z make up words, so "ø" splits "bøg" in two.
        QTest::newRow("danish letters split")
            << "Set bøg = x" << QStringList { "set", "b", "g", "x" };
        // The apostrophe right after "Z" also drops "z", the word it cuts.
        QTest::newRow("comment drops the word it cuts")
            << "Set x = y.Z'comment" << QStringList { "set", "x", "y" };
        QTest::newRow("comment after space") << "x = y ' rem" << QStringList { "x", "y" };
        QTest::newRow("word at end of line") << "  Loop" << QStringList { "loop" };
        // "Æ" splits the word, and the rest, "bLe", is lowered to "ble".
        QTest::newRow("only A-Z are lowered") << QString::fromUtf8("ÆbLe") << QStringList { "ble" };
    }
    void tokens()
    {
        QFETCH(QString, linje);
        QFETCH(QStringList, tokens);
        QCOMPARE(tokeniserLinie(linje), tokens);
    }

    void blok_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<QString>("afslutning");

        QTest::newRow("if then") << "If a Then"
                                 << "End If";
        // The comment is dropped, and ">" and "1" make no tokens, so "then" is the last token.
        QTest::newRow("if then comment") << "If a > 1 Then ' ja"
                                         << "End If";
        // "then" must be the last token. With more after it, the If is complete on one line and
        // needs no end.
        QTest::newRow("single-line if") << "If a Then b = 1"
                                        << "";
        QTest::newRow("function") << "Function Sum(a, b)"
                                  << "End Function";
        QTest::newRow("sub") << "Sub Main"
                             << "End Sub";
        // The block word must be the first token, so a Private prefix gives nothing.
        QTest::newRow("private sub") << "Private Sub Main"
                                     << "";
        QTest::newRow("class") << "Class Konto"
                               << "End Class";
        // Do needs While or Until as its second token.
        QTest::newRow("do alone") << "Do"
                                  << "";
        QTest::newRow("do while") << "Do While x"
                                  << "Loop";
        QTest::newRow("do until") << "Do Until x"
                                  << "Loop";
        QTest::newRow("do x while") << "Do x While"
                                    << "";
        // "to" as token 3 or 4 gives Next ("for i to" and "for i a to"). With "a + b", "to" moves
        // to token 5 and gives nothing.
        QTest::newRow("for, to third") << "For i = 1 To 10"
                                       << "Next";
        QTest::newRow("for, to fourth") << "For i = a To b"
                                        << "Next";
        QTest::newRow("for, to fifth") << "For i = a + b To c"
                                       << "";
        QTest::newRow("select case") << "Select Case x"
                                     << "End Select";
        QTest::newRow("for each") << "For Each d In fso.Drives"
                                  << "Next";
        // Four tokens are not enough: For Each needs something after In.
        QTest::newRow("for each, too short") << "For Each d In"
                                             << "";
        // "each" and "in" count only after a leading For.
        QTest::newRow("set each") << "Set each x in y z"
                                  << "";
        QTest::newRow("end if") << "End If"
                                << "";
        QTest::newRow("comment") << "' If a Then"
                                 << "";
    }
    void blok()
    {
        QFETCH(QString, linje);
        QFETCH(QString, afslutning);
        // findBlokafslutning works on the tokens, not on the raw line.
        const auto blok = findBlokafslutning(tokeniserLinie(linje));
        QCOMPARE(blok ? blok->tekst : QString(), afslutning);
        // n is the closing text's length plus the two newlines put before it, so "End If" (6)
        // gives 8.
        if (blok)
            QCOMPARE(blok->n, afslutning.size() + 2);
    }

    // The closing line goes after an empty line, and the caret stays where the old text
    // ended, so the Enter being typed opens the line inside the block.
    void tilfoejelse()
    {
        const QString tekst = QStringLiteral("If a Then\nx = 1");
        const BlokTilfoejelse t
            = blokTilfoejelse(*findBlokafslutning({ "if", "a", "then" }), int(tekst.size()));
        QCOMPARE(t.tekst, QStringLiteral("\n\nEnd If"));
        QCOMPARE(t.caret, int(tekst.size()));
        // Two newlines plus "End If" make 8, the same value as n.
        QCOMPARE(t.tekst.size(), 8);
    }
};

QTEST_GUILESS_MAIN(TestTokeniser)
#include "tst_tokeniser.moc"
