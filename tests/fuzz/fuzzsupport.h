// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers the fuzz targets share: the input as bytes, split into the several files
// some readers take, and a scratch folder for readers that only read from a path.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace Fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// One input holds several files separated by this mark; seeds stay readable, and a
// mutation that breaks the mark just gives fewer files.
inline constexpr char kFileMark[] = "\n#####\n";

inline QList<QByteArray> parts(const QByteArray& input, int count)
{
    QList<QByteArray> out;
    qsizetype from = 0;
    const qsizetype markSize = qsizetype(sizeof(kFileMark) - 1);
    while (out.size() + 1 < count) {
        const qsizetype at = input.indexOf(kFileMark, from);
        if (at < 0)
            break;
        out.append(input.mid(from, at - from));
        from = at + markSize;
    }
    out.append(input.mid(from));
    while (out.size() < count)
        out.append(QByteArray());
    return out;
}

// A path in a folder that lives as long as the fuzzer; in memory where the system has a
// place for it, as every save syncs its file to the disk.
inline QString scratch(const QString& name)
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/ravnfuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/ravnfuzz-XXXXXX"));
    return dir.filePath(name);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fputs("cannot write the scratch file\n", stderr);
        std::abort();
    }
}

// A broken promise of the code under test: libFuzzer keeps the input that caused it.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

} // namespace Fuzz
