// SPDX-License-Identifier: GPL-3.0-or-later
// A document whose file another program wrote, made or replaced since it was opened or last
// saved: saving asks before overwriting, and "Nej" leaves the file and the document as they
// were. A file as it was, or one deleted since, is saved without a question.

#include "mainformfixture.h"

#include <QSaveFile>

namespace {

enum class Change { None, Rewritten, Replaced, Deleted, Created, AfterOwnSave };

} // namespace

Q_DECLARE_METATYPE(Change)

class TestDocumentOnDisk : public QObject {
    Q_OBJECT
private slots:
    void save_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("answer"); // to the question, when asked
        QTest::addColumn<bool>("asked");
        const auto row
            = [](const char* tag, const char* name, Change change, bool answer, bool asked) {
                  QTest::newRow(tag) << QString::fromLatin1(name) << change << answer << asked;
              };
        row("unchanged", "a.vbs", Change::None, false, false);
        row("saved here before", "a.vbs", Change::AfterOwnSave, false, false);
        row("deleted since", "a.vbs", Change::Deleted, false, false);
        row("rewritten, Nej", "a.vbs", Change::Rewritten, false, true);
        row("rewritten, Ja", "a.vbs", Change::Rewritten, true, true);
        row("replaced, Nej", "a.vbs", Change::Replaced, false, true);
        row("made since, Nej", "ny.vbs", Change::Created, false, true);
        row("rich document rewritten, Nej", "b.rtf", Change::Rewritten, false, true);
    }
    void save()
    {
        QFETCH(QString, name);
        QFETCH(Change, change);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath(name);
        if (change != Change::Created)
            MainFormFixture::write(path, "gammel\r\n");
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        QVERIFY(doc);
        QCOMPARE(doc->filnavn(), path);
        if (change == Change::AfterOwnSave) {
            doc->Edit()->setPlainText(QStringLiteral("første\n"));
            QVERIFY(w.Gem(doc));
        }
        doc->Edit()->setPlainText(QStringLiteral("dokumentets tekst\n"));

        // Another program at work; "andens" is as long as "gammel", so only the time or
        // the file itself tells.
        const QByteArray theirs = "andens\r\n";
        if (change == Change::Rewritten || change == Change::Created) {
            QTest::qWait(20); // past the file system's clock step
            MainFormFixture::write(path, theirs);
        } else if (change == Change::Replaced) {
            QSaveFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(theirs);
            QVERIFY(f.commit());
        } else if (change == Change::Deleted) {
            QVERIFY(QFile::remove(path));
        }

        fx.prompter.yesNoAnswers = { answer };
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes }; // "save as RTF?"
        const bool saved = w.Gem(doc);
        const QStringList questions = fx.prompter.texts(QStringLiteral("yesno"));
        if (!asked) {
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join(u'\n')));
        } else {
            QCOMPARE(questions,
                QStringList { "Filen " + path
                    + " er blevet ændret af et andet program, siden den blev åbnet eller gemt "
                      "her.\nSkal den overskrives med dokumentets tekst?" });
        }
        QVERIFY(fx.prompter.texts(QStringLiteral("information")).isEmpty());
        const bool written = !asked || answer;
        QCOMPARE(saved, written);
        QCOMPARE(doc->Edit()->isModified(), !written);
        if (written)
            QVERIFY(MainFormFixture::read(path).contains("dokumentets tekst"));
        else
            QCOMPARE(MainFormFixture::read(path), theirs);
    }
};

QTEST_MAIN(TestDocumentOnDisk)
#include "tst_documentondisk.moc"
