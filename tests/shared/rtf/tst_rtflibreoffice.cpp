// SPDX-License-Identifier: GPL-3.0-or-later
// LibreOffice as the peer: it reads the RTF we write, and writes RTF for us to read.
// Skipped when LibreOffice is not installed; ./test installs it.

#include "rtftestutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextList>

namespace {

// Holds the formatting checkLibreOfficeRtf looks for: weight, style, colour, size, alignment, a
// nested bullet list and a numbered list. It also holds text in several scripts, an emoji, and the
// braces and backslash RTF must escape.
const char* const kSource = R"(<html><head><meta charset="utf-8"></head><body>
<p>Almindelig <b>fed</b> <i>kursiv</i> <u>under</u> <s>streg</s> <span style="color:#c00000">rød</span> <span style="font-size:20pt">stor</span></p>
<p align="center">Midte</p>
<p align="right">Højre</p>
<ul><li>et<ul><li>indre</li></ul></li><li>to</li></ul>
<ol><li>første</li><li>anden</li></ol>
<p>Dansk æøå ÆØÅ, Ελληνικά, Русский, 中文字, 😀, {klammer} og \back\slash</p>
</body></html>)";

// The paragraphs of kSource as plain text, one per line, with list items carrying no markers.
const QStringList kSourceLines = {
    "Almindelig fed kursiv under streg rød stor",
    "Midte",
    "Højre",
    "et",
    "indre",
    "to",
    "første",
    "anden",
    "Dansk æøå ÆØÅ, Ελληνικά, Русский, 中文字, 😀, {klammer} og \\back\\slash",
};

// One LibreOffice run over several files, with a profile of its own so runs never meet.
bool convert(const QTemporaryDir& work, const QStringList& inputs, const QString& to,
    const QString& inFilter = {})
{
    // Runs soffice under timeout(1), which sends TERM after 240 seconds and KILL 10 seconds later.
    // Because of that bound, waitForFinished has no limit of its own. Results go to out/ with the
    // input's base name and the new extension. Success means a normal exit with status 0.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    // timeout(1) stops the whole process group, so a hung soffice leaves no worker behind.
    QStringList args { "-k", "10", "240", soffice,
        "-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profile")).toString(),
        "--headless", "--norestore" };
    // --infilter forces the import filter instead of leaving LibreOffice to pick one.
    if (!inFilter.isEmpty())
        args << "--infilter=" + inFilter;
    args << "--convert-to" << to << "--outdir" << work.filePath("out") << inputs;
    QProcess p;
    p.start("timeout", args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString readUtf8(const QString& path)
{
    QFile f(path);
    // A missing file gives a marker naming the path, so a failed comparison shows which output was
    // absent.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    QString text = QString::fromUtf8(f.readAll());
    // A leading byte order mark, decoded as U+FEFF, is dropped so the first line compares equal.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList trimmedLines(const QString& text)
{
    QStringList lines = text.split('\n');
    // Only trailing blank lines go. Blank lines at the start or inside stay, like the empty line
    // in the special text.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// LibreOffice's text export puts list markers before items; our text has none.
QStringList withoutMarkers(QStringList lines)
{
    // Strips one leading marker followed by whitespace: a bullet or dash, a number with a dot, or
    // one to four letters with a dot or parenthesis, which covers letter and roman numbering.
    // Non-breaking spaces in the export become ordinary spaces.
    static const QRegularExpression marker(R"(^\s*(?:[•◦▪\-]|[0-9]+\.|[a-zA-Z]{1,4}[.)])\s+)");
    for (QString& line : lines) {
        line.remove(marker);
        line.replace(QChar::Nbsp, u' ');
    }
    return lines;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file gives empty bytes, which bothWays treats as failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRtfLibreOffice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bothWays();

private:
    void checkLibreOfficeRtf(const QByteArray& rtf);
    // One temporary directory for the whole class. It holds the inputs, LibreOffice's profile and
    // the out/ directory that initTestCase makes.
    QTemporaryDir m_work;
};

void TestRtfLibreOffice::initTestCase()
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    QVERIFY(m_work.isValid());
    // convert writes into out/, so the directory must exist before any conversion.
    QVERIFY(QDir(m_work.path()).mkpath("out"));
}

void TestRtfLibreOffice::bothWays()
{
    // 1. LibreOffice writes RTF from a formatted source.
    const QString source = m_work.filePath("kilde.html");
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kSource);
    }
    // The HTML import filter is forced so that kSource is read as HTML.
    QVERIFY(convert(m_work, { source }, "rtf", "HTML (StarWriter)"));
    const QByteArray theirs = fileBytes(m_work.filePath("out/kilde.rtf"));
    QVERIFY2(!theirs.isEmpty(), "LibreOffice wrote no RTF");
    checkLibreOfficeRtf(theirs);

    // 2. We write documents; LibreOffice's text of them must be our text.
    QList<QTextDocument*> docs;
    QTextDocument fromHtml, fromTheirs, special;
    fromHtml.setHtml(QString::fromUtf8(kSource));
    // LibreOffice's RTF is read into fromTheirs, so our writer is also checked on a document our
    // reader built.
    QVERIFY(readRtf(theirs, fromTheirs));
    // Characters with meaning in RTF, including text that looks like control words, must be
    // escaped by our writer and come back literally. So must typographic punctuation, several
    // scripts, emoji and an empty line.
    special.setPlainText(
        QString::fromUtf8("Tab\tinde\n{ } \\ \\par \\u123 ?\nØresund “citat” € – — …\n"
                          "Ελληνικά Русский 中文 한국어 😀🎉\n\nTom linje ovenfor"));
    docs << &fromHtml << &fromTheirs << &special;
    QStringList inputs;
    for (int i = 0; i < docs.size(); ++i) {
        const QString path = m_work.filePath(QString("vores%1.rtf").arg(i));
        QVERIFY(writeRichTextFile(path, *docs[i]));
        inputs << path;
    }
    // All three files go through one LibreOffice run, and each result is out/voresN.txt in UTF-8.
    QVERIFY(convert(m_work, inputs, "txt:Text (encoded):UTF8"));
    for (int i = 0; i < docs.size(); ++i) {
        const QString txt = m_work.filePath(QString("out/vores%1.txt").arg(i));
        QVERIFY2(QFile::exists(txt), qPrintable("LibreOffice wrote no text for " + inputs[i]));
        // Markers are removed from LibreOffice's side only, since our plain text has none.
        QCOMPARE(withoutMarkers(trimmedLines(readUtf8(txt))), trimmedLines(docs[i]->toPlainText()));
    }
}

void TestRtfLibreOffice::checkLibreOfficeRtf(const QByteArray& rtf)
{
    QTextDocument doc;
    QVERIFY(readRtf(rtf, doc));
    QCOMPARE(trimmedLines(doc.toPlainText()), kSourceLines);
    // rtfToPlainText must give the same text as reading the RTF into a document.
    QCOMPARE(rtfToPlainText(rtf), doc.toPlainText());

    QCOMPARE(formatOf(doc, "Almindelig").fontWeight(), int(QFont::Normal));
    QCOMPARE(formatOf(doc, "fed").fontWeight(), int(QFont::Bold));
    QVERIFY(formatOf(doc, "kursiv").fontItalic());
    QVERIFY(formatOf(doc, "under").fontUnderline());
    QVERIFY(formatOf(doc, "streg").fontStrikeOut());
    QCOMPARE(formatOf(doc, "rød").foreground().color(), QColor("#c00000"));
    QCOMPARE(formatOf(doc, "stor").fontPointSize(), 20.0);
    QVERIFY(formatOf(doc, "Almindelig").fontPointSize() < 20.0);
    // Only the horizontal bits of the alignment are compared.
    QCOMPARE(blockOf(doc, "Midte").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    QCOMPARE(
        blockOf(doc, "Højre").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // "et" and "to" must share one list even though "indre" sits between them in its own list at
    // indent 2.
    QTextList* outer = blockOf(doc, "et").textList();
    QVERIFY(outer);
    QCOMPARE(outer->format().indent(), 1);
    QVERIFY(outer->format().style() == QTextListFormat::ListDisc);
    QCOMPARE(blockOf(doc, "to").textList(), outer);
    QTextList* inner = blockOf(doc, "indre").textList();
    QVERIFY(inner && inner != outer);
    QCOMPARE(inner->format().indent(), 2);
    QTextList* numbers = blockOf(doc, "første").textList();
    QVERIFY(numbers);
    QCOMPARE(numbers->format().style(), QTextListFormat::ListDecimal);
    // itemText for the second item gives its number followed by the list's suffix.
    QCOMPARE(numbers->itemText(blockOf(doc, "anden")), QString("2."));
}

QTEST_MAIN(TestRtfLibreOffice)
#include "tst_rtflibreoffice.moc"
