// Times our RTF reader, plain-text path and writer on a generated file of about 10 MB, and
// LibreOffice's conversion of the same file to text in the same run.
//
//   bench_rtf [MEGABYTES] [LIBREOFFICE_LIMIT_SECONDS]

#include "shared/rtf/rtf.h"

#include <algorithm>
#include <cstdio>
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

double bestSeconds(int rounds, const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

int g_libreOfficeLimit = 300; // seconds; it slows down sharply on big files

// Seconds for one LibreOffice conversion to text; negative when it failed, 0 when it did
// not finish within the limit.
double libreOffice(const QTemporaryDir& dir, const QString& input)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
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
    std::printf("| readRtf into QTextDocument | %.2f | %.1f |\n", read, mb / read);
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
