#pragma once

#include "dokumentsoegning.h"

#include <atomic>
#include <QByteArray>
#include <QStringList>

// Searching files on disk, without an editor: each file is decoded as Ravnpen opens it
// (byte-order mark, UTF-8, else Windows-1252; RTF through its plain text).
namespace Filsoegning {

struct Opgave {
    QString mappe;
    QStringList masker; // "*.vbs", ...; empty for every file
    bool undermapper = false;
    QString soeg;
    Soegning::Valg valg;
};

struct Filliste {
    QStringList filer;
    int sprunget = 0; // folders that could not be read, links back into the tree
};

// The files to search, in name order, a folder's files before its subfolders. Each folder
// is entered once, so a link loop ends.
Filliste filer(const Opgave& opgave, const std::atomic_bool* stop = nullptr);

enum class Status { Ok, Ulaeselig, Binaer };
struct FilResultat {
    Status status = Status::Ok;
    QList<Fund> fund;
};

// Larger files are skipped rather than read into memory whole.
constexpr qint64 stoersteFil = qint64(512) * 1024 * 1024;

FilResultat soegBytes(
    const QString& sti, QByteArrayView bytes, const QString& soeg, Soegning::Valg valg);
FilResultat soegFil(const QString& sti, const QString& soeg, Soegning::Valg valg);

// The masks of a file-type filter entry such as "Scripts (*.vbs;*.wsf)"; "*.*" is every file.
QStringList masker(const QString& filterpost);

// True unless the bytes surely hold no match: a quick look at the raw bytes that lets most
// files of a folder go without decoding.
bool kanIndeholde(QByteArrayView bytes, const QString& soeg, Soegning::Valg valg);

} // namespace Filsoegning
