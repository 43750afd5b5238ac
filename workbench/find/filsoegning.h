// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dokumentsoegning.h"

#include <atomic>
#include <functional>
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
// The same, each folder's files handed to `lever` as soon as the folder is read (in the
// same order), so a search can begin before the tree is listed; Filliste::filer stays empty.
Filliste filer(const Opgave& opgave, const std::atomic_bool* stop,
    const std::function<void(QStringList&& mappensFiler)>& lever);

enum class Status { Ok, Ulaeselig, Binaer };
struct FilResultat {
    Status status = Status::Ok;
    QList<Fund> fund; // the hits not handed to Styring::parti
    int antal = 0; // every hit kept, handed out or not
    bool afkortet = false; // ended at Styring::maksFund, or the receiver took no more
    bool stoppet = false;
};

// Larger files are skipped rather than read into memory whole.
constexpr qint64 stoersteFil = qint64(512) * 1024 * 1024;
// A search for "e" finds millions of hits in a large file, each with its line: the list
// keeps this many per file and in all, which is more than anyone reads.
constexpr int maksFundPerFil = 10000;
constexpr int maksFundIalt = 100000;

// The folder of the file opened last, kept open by one searching thread: the files of a
// folder come one after another, and opening each by its name in the open folder spares
// the system looking up the folder's path again for every file.
class MappeHaandtag {
public:
    MappeHaandtag() = default;
    MappeHaandtag(const MappeHaandtag&) = delete;
    MappeHaandtag& operator=(const MappeHaandtag&) = delete;
    ~MappeHaandtag();
    // A descriptor of the file for reading (the caller closes it), -1 when it cannot be opened.
    int aabn(const QByteArray& sti, int flag);

private:
    QByteArray m_mappe;
    int m_fd = -1;
};

// How far one file's search goes and where its hits go.
struct Styring {
    // Where the thread keeps its open folder; none opens the file by its whole path.
    MappeHaandtag* mappe = nullptr;
    // Looked at between pieces of the text, so stopping does not wait for a large file.
    const std::atomic_bool* stop = nullptr;
    int maksFund = maksFundPerFil;
    // Hits in batches as they are found, so a list fills while a large file is searched.
    // The receiver keeps the first ones it has room for and returns how many; fewer than
    // it got ends the file's search. Without it the hits are collected in FilResultat::fund.
    std::function<qsizetype(QList<Fund>&&)> parti;
};

FilResultat soegBytes(const QString& sti, QByteArrayView bytes, const QString& soeg,
    Soegning::Valg valg, const Styring& styring = {});
FilResultat soegFil(
    const QString& sti, const QString& soeg, Soegning::Valg valg, const Styring& styring = {});

// The masks of a file-type filter entry such as "Scripts (*.vbs;*.wsf)"; "*.*" is every file.
QStringList masker(const QString& filterpost);

// True unless the bytes surely hold no match: a quick look at the raw bytes that lets most
// files of a folder go without decoding.
bool kanIndeholde(QByteArrayView bytes, const QString& soeg, Soegning::Valg valg);

} // namespace Filsoegning
