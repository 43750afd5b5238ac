// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a large document: what the save needs beyond the text the editor hands it (peak
// resident memory, reset just before the save), and its time beside cp of the same file.
#include "shared/textfile.h"

#include <cstdio>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A field of /proc/self/status in MB.
double statusMb(const char* field)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

void resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QString scriptText(qsizetype mb, bool danish)
{
    const QString line = danish
        ? QString::fromUtf8("WScript.Echo \"Rød grød med fløde\" & vbTab & Now() ' æøå ÆØÅ\n")
        : QString::fromUtf8("WScript.Echo \"Ωmega → λ\" & vbTab & Now() ' 漢字 og æøå\n");
    QString text;
    text.reserve(mb * 1024 * 1024 + line.size());
    while (text.size() < mb * 1024 * 1024)
        text += line;
    return text;
}

void measure(const QString& what, const QString& text, TextEncoding encoding, const QString& dir)
{
    const QString path = dir + "/doc.vbs";
    QFile::remove(path);
    const double before = statusMb("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const TextFile::EncodedText encoded = TextFile::encodeFor(text, encoding);
    const Status status = TextFile::writeBytes(path, encoded.bytes);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double peak = statusMb("VmHWM:");
    if (!status) {
        std::printf("%s: %s\n", qPrintable(what), qPrintable(status.error()));
        return;
    }
    const double fileMb = QFile(path).size() / (1024.0 * 1024.0);

    const QString copy = dir + "/kopi.vbs";
    QFile::remove(copy);
    QElapsedTimer cpTimer;
    cpTimer.start();
    QProcess::execute("sh", { "-c", QString("cp '%1' '%2' && sync '%2'").arg(path, copy) });
    const double cpSeconds = cpTimer.nsecsElapsed() / 1e9;

    std::printf("%s: file %.0f MB, text %.0f MB in memory, peak %.0f MB beyond it\n",
        qPrintable(what), fileMb, text.size() * 2 / (1024.0 * 1024.0), peak - before);
    std::printf("bench\tSave a %.0f MB %s document: time\t%.2f\tcp\t%.2f\ts\n", fileMb,
        qPrintable(what), seconds, cpSeconds);
    std::printf("bench\tSave a %.0f MB %s document: memory beyond its text\t%.0f\t-\t-\tMB\n",
        fileMb, qPrintable(what), peak - before);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    measure("Windows-1252", scriptText(100, true), TextEncoding::Ansi, dir.path());
    measure("UTF-8", scriptText(100, false), TextEncoding::Utf8Bom, dir.path());
    return 0;
}
