// SPDX-License-Identifier: GPL-3.0-or-later
// Times our RTF reader, plain-text path and writer on a generated file of about 10 MB, and
// LibreOffice's conversion of the same file to text in the same run.
//
//   bench_rtf [MEGABYTES] [LIBREOFFICE_LIMIT_SECONDS]

#include "shared/rtf/rtf.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {

const char* const kWords[] = { "rødgrød", "med", "fløde", "Ærø", "script", "objekt", "værdi",
    "filen", "er", "gemt", "Ωμέγα", "Жизнь", "中文", "tekst", "og", "en", "linje", "mere" };

// Paragraphs of mixed runs: plain, bold, italic, coloured, sized; every tenth a list item.
void fillDocument(QTextDocument& doc, qint64 targetRtfBytes)
{
    QTextCursor c(&doc);
    c.beginEditBlock();
    quint32 seed = 12345;
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    QTextList* list = nullptr;
    qint64 estimate = 0;
    for (int p = 0; estimate < targetRtfBytes; ++p) {
        if (p > 0) {
            QTextBlockFormat bf;
            bf.setAlignment(p % 7 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            c.insertBlock(bf);
        }
        if (p % 10 == 9) {
            if (!list)
                list = c.createList(QTextListFormat::ListDisc);
            else
                list->add(c.block());
        }
        for (int run = 0; run < 6; ++run) {
            QTextCharFormat f;
            f.setFontFamilies({ run % 3 ? "Liberation Sans" : "Liberation Serif" });
            f.setFontPointSize(10 + 2 * next(4));
            f.setFontWeight(next(4) == 0 ? QFont::Bold : QFont::Normal);
            f.setFontItalic(next(5) == 0);
            if (next(6) == 0)
                f.setForeground(QColor::fromRgb(next(256), next(256), next(256)));
            QString text;
            for (int w = 0; w < 4; ++w)
                text += QString::fromUtf8(kWords[next(std::size(kWords))]) + ' ';
            c.insertText(text, f);
            estimate += 48 + text.size();
        }
    }
    c.endEditBlock();
}

// RTF as WordPad and Word write ordinary letters and notes: a font and colour table, then
// paragraphs of prose with Danish letters as \'hh escapes, now and then a bold or italic
// word, a coloured heading or a bullet.
QByteArray ordinaryRtf(qint64 targetBytes, quint32 seed)
{
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const char* const words[] = { "og", "det", "at", "en", "til", "som", "p\\'e5", "med", "har",
        "script", "filen", "mappen", "k\\'f8res", "v\\'e6rdien", "\\'c6ble", "br\\'f8d", "objektet",
        "udskrives", "hver", "dag", "linjen", "gemmes" };
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1030{\\fonttbl{\\f0\\fswiss"
                     "\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
                     "{\\colortbl ;\\red0\\green0\\blue128;\\red192\\green0\\blue0;}\r\n"
                     "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1\r\n";
    while (out.size() < targetBytes) {
        const quint32 kind = next(12);
        if (kind == 0)
            out += "\\pard\\sa200\\sl276\\slmult1\\cf1\\b\\f1\\fs28 ";
        else if (kind == 1)
            out += "{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb"
                   "\\'B7}}\\fi-360\\li720\\sa200\\sl276\\slmult1\\cf0\\b0\\f0\\fs22 ";
        else
            out += "\\pard\\sa200\\sl276\\slmult1\\cf0\\b0\\f0\\fs22 ";
        const int count = kind == 0 ? 4 : 20 + int(next(60));
        for (int w = 0; w < count; ++w) {
            const char* word = words[next(std::size(words))];
            const quint32 style = next(40);
            if (style == 0)
                out += QByteArray("\\b ") + word + "\\b0";
            else if (style == 1)
                out += QByteArray("\\i ") + word + "\\i0";
            else
                out += word;
            out += w + 1 == count ? "." : (next(10) == 0 ? ", " : " ");
            if (w % 12 == 11)
                out += "\r\n"; // writers wrap their lines
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

double threadSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Processor time, not wall time: on the shared machine the wall time of the same work
// varies twofold with what else runs.
double bestSeconds(int rounds, const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const double start = threadSeconds();
        work();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

int g_libreOfficeLimit = 300; // seconds; it slows down sharply on big files

// Seconds for one LibreOffice conversion to text; negative when it failed, 0 when it did
// not finish within the limit.
double libreOffice(const QTemporaryDir& dir, const QString& input)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty() || g_libreOfficeLimit <= 0)
        return -1;
    const QString out = dir.filePath("lo");
    QDir().mkpath(out);
    QFile::remove(out + "/" + QFileInfo(input).completeBaseName() + ".txt");
    QProcess p;
    QElapsedTimer t;
    t.start();
    // timeout(1) stops the whole process group: soffice leaves its real worker behind when
    // only the script that started it is killed.
    p.start("timeout",
        { "-k", "10", QString::number(g_libreOfficeLimit), soffice,
            "-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
            "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out,
            input });
    if (!p.waitForFinished(-1) || p.exitCode() == 124 || p.exitCode() == 137)
        return 0;
    const double seconds = t.nsecsElapsed() / 1e9;
    return QFile::exists(out + "/" + QFileInfo(input).completeBaseName() + ".txt") ? seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const double megabytes = argc > 1 ? QString(argv[1]).toDouble() : 10.0;
    if (argc > 2)
        g_libreOfficeLimit = std::max(1, QString(argv[2]).toInt());

    QTextDocument source;
    fillDocument(source, qint64(megabytes * 1024 * 1024));
    QByteArray rtf;
    const double write = bestSeconds(3, [&] { rtf = writeRtf(source); });
    const double mb = rtf.size() / (1024.0 * 1024.0);

    QString docText;
    const double read = bestSeconds(3, [&] {
        QTextDocument doc;
        readRtf(rtf, doc);
        docText = doc.toPlainText();
    });
    QString fastText;
    const double fast = bestSeconds(3, [&] { fastText = rtfToPlainText(rtf); });

    // The plain-text path over a corpus of ordinary documents of 0.1 to 3 MB.
    QList<QByteArray> corpus;
    qint64 corpusBytes = 0;
    for (quint32 i = 0; i < 12; ++i) {
        corpus.append(ordinaryRtf(qint64(100 * 1024) << (i % 5), 1000 + i));
        corpusBytes += corpus.back().size();
    }
    const double corpusMb = corpusBytes / (1024.0 * 1024.0);
    qint64 corpusChars = 0;
    const double corpusRead = bestSeconds(5, [&] {
        corpusChars = 0;
        for (const QByteArray& file : corpus)
            corpusChars += rtfToPlainText(file).size();
    });
    std::printf("corpus: %lld files, %.1f MB RTF, %lld characters: rtfToPlainText %.3f s, "
                "%.1f MB/s\n",
        static_cast<long long>(corpus.size()), corpusMb, static_cast<long long>(corpusChars),
        corpusRead, corpusMb / corpusRead);
    std::printf("bench\tRTF: ordinary documents to text (rtfToPlainText)\t%.1f\t-\t-\tMB/s\n",
        corpusMb / corpusRead);
    if (qEnvironmentVariableIsSet("RAVN_BENCH_NO_LIBREOFFICE"))
        g_libreOfficeLimit = 0;

    QTemporaryDir dir;
    const QString big = dir.filePath("stor.rtf"), small = dir.filePath("lille.rtf");
    writeRichTextFile(big, source);
    QTextDocument tiny;
    tiny.setPlainText("lille");
    writeRichTextFile(small, tiny);
    libreOffice(dir, small); // first run creates the profile
    const double loSmall = libreOffice(dir, small);
    const double loBig = libreOffice(dir, big);
    // LibreOffice's rate on a file of 1 MB from the same generator, for comparison.
    QTextDocument medium;
    fillDocument(medium, 1024 * 1024);
    const QString mediumPath = dir.filePath("mellem.rtf");
    writeRichTextFile(mediumPath, medium);
    const double mediumMb = QFileInfo(mediumPath).size() / (1024.0 * 1024.0);
    const double loMedium = libreOffice(dir, mediumPath);

    std::printf("file: %.1f MB RTF, %lld paragraphs, %lld characters; texts agree: %s\n", mb,
        static_cast<long long>(source.blockCount()), static_cast<long long>(docText.size()),
        docText == fastText ? "yes" : "NO");
    std::printf("| step | seconds | MB/s |\n|---|---|---|\n");
    std::printf("| readRtf into QTextDocument | %.3f | %.1f |\n", read, mb / read);
    std::printf("| rtfToPlainText | %.2f | %.1f |\n", fast, mb / fast);
    std::printf("| writeRtf | %.2f | %.1f |\n", write, mb / write);
    if (loSmall < 0) {
        std::printf("| LibreOffice | not available | |\n");
    } else {
        if (loBig > 0)
            std::printf("| LibreOffice, same file to text | %.2f | %.2f |\n", loBig, mb / loBig);
        else
            std::printf("| LibreOffice, same file to text | stopped after %d | < %.3f |\n",
                g_libreOfficeLimit, mb / g_libreOfficeLimit);
        if (loMedium > 0)
            std::printf("| LibreOffice, %.1f MB file to text | %.2f | %.2f |\n", mediumMb, loMedium,
                mediumMb / loMedium);
        std::printf("| LibreOffice, tiny file (start-up) | %.2f | |\n", loSmall);
    }
    // For bench/run: what, ours, peer, the peer's name, unit. A peer stopped at its time
    // limit is given as the limit with ">" before it.
    const QString peer = loSmall < 0 ? QStringLiteral("-")
        : loBig > 0                  ? QString::number(loBig, 'f', 2)
                                     : QStringLiteral(">%1").arg(g_libreOfficeLimit);
    std::printf("bench\tRTF: %.1f MB file to text (rtfToPlainText)\t%.2f\t%s\tLibreOffice "
                "--convert-to txt\ts\n",
        mb, fast, qPrintable(peer));
    std::printf("bench\tRTF: %.1f MB file into a document (readRtf)\t%.2f\t%s\tLibreOffice "
                "--convert-to txt\ts\n",
        mb, read, qPrintable(peer));
    return docText == fastText ? 0 : 1;
}
