// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeprompter.h"
#include "workbench/editor/document.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/richeditor.h"
#include "workbench/editor/scintillaeditor.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

// A document apart from its window: the buffer a view puts in, reading and writing its file.
class TestDocument : public QObject {
    Q_OBJECT
private slots:
    // A document that turns rich gets a new editor as its buffer: the text, the colour chosen
    // for it and whether it needs saving go along, and listeners of the document hear the new
    // editor only.
    void aNewBufferTakesOverTextStateAndListeners()
    {
        FakePrompter prompter;
        Document doc(1, "/s", prompter);
        ScintillaEditor plain;
        RichEditor rich;
        doc.setBuffer(&plain);
        plain.loadText("en\nto");
        plain.setTextColor(Qt::red);
        plain.setModified(true);

        QSignalSpy texts(&doc, &Document::textChanged);
        QSignalSpy modified(&doc, &Document::modificationChanged);
        doc.setBuffer(&rich);
        QCOMPARE(doc.text(), QString("en\nto"));
        QVERIFY(doc.isModified());
        QCOMPARE(QTextCursor(rich.document()).charFormat().foreground().color(), QColor(Qt::red));
        QCOMPARE(texts.size(), 1); // said once for the whole change
        QCOMPARE(modified.size(), 1);

        plain.setPlainText("gammel");
        QCOMPARE(texts.size(), 1);
        rich.replaceSelection("x");
        QVERIFY(texts.size() > 1);
        doc.setModified(false);
        QVERIFY(!rich.isModified());
        QCOMPARE(modified.last().at(0).toBool(), false);
    }

    // Written back in the encoding and line breaks it was read in; a file another program
    // changed since is only written over when the user says so.
    void writesBackAsReadAndAsksBeforeOverwritingAnotherProgramsChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        writeAll(path, "bl\xe5\r\nb\xe6r\r\n");
        FakePrompter prompter;
        Document doc(2, dir.path(), prompter);
        ScintillaEditor buffer;
        doc.setBuffer(&buffer);
        doc.nameFile(path);
        QVERIFY(doc.readFile());
        QCOMPARE(doc.text(), QString("blå\nbær\n"));
        QVERIFY(!doc.isModified());

        buffer.setCaretPosition(0);
        buffer.replaceSelection("ø ");
        QVERIFY(doc.isModified());
        QVERIFY(doc.writeTo(path));
        QCOMPARE(readAll(path), QByteArray("\xf8 bl\xe5\r\nb\xe6r\r\n"));
        QVERIFY(!doc.isModified());

        writeAll(path, "fremmed");
        buffer.replaceSelection("x");
        prompter.yesNoAnswers = { false };
        const Status kept = doc.writeTo(path);
        QVERIFY(!kept);
        QVERIFY(kept.error().isEmpty()); // the user said no: nothing to report
        QCOMPARE(readAll(path), QByteArray("fremmed"));
        QVERIFY(doc.isModified());
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY(prompter.asked[0].text.contains("er blevet ændret af et andet program"));
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
