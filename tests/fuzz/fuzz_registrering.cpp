// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the builder's registration files: any file reads as three paths or
// fails with a message naming it, and a registration written reads back the same.

#include "builder/registrering.h"
#include "fuzzsupport.h"

#include <QDir>

// Writes the input as a registration file under a scratch program folder. It must be listed and
// must either read as three absolute paths or fail naming the file; a registration that reads is
// written under another name and must read back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static lambda creates the folder only once per process; each run overwrites the same
    // file in it.
    static const QString programdir = [] {
        const QString dir = Fuzz::scratch(QStringLiteral("arbejde/programdir"));
        QDir().mkpath(dir);
        return dir;
    }();
    Fuzz::writeFile(programdir + QStringLiteral("/Hjælp.txt"), Fuzz::bytes(data, size));
    const QStringList entries = Registreringer::list(programdir);
    // The lookup uses the lowercase name without ".txt", so the listing must match the file under
    // that name.
    Fuzz::check(Registreringer::isListed(entries, QStringLiteral("hjælp")), "the entry is lost");

    const Result<Registrering> reg = Registreringer::read(programdir, QStringLiteral("Hjælp.txt"));
    if (!reg) {
        // The error must name the file it came from.
        Fuzz::check(
            reg.error().contains(QStringLiteral("Hjælp.txt")), "a message without the name");
        return 0;
    }
    // Each of the three paths must be absolute; forFolder is only called, and its result goes
    // unchecked.
    for (const QString& path : { reg->strukturfil, reg->datafil, reg->tekstmappe }) {
        Fuzz::check(QDir::isAbsolutePath(path), "a registration path is left relative");
        Registrering::forFolder(path);
    }
    Fuzz::check(Registreringer::write(programdir, QStringLiteral("kopi"), *reg).ok(),
        "writing a registration failed");
    // It is read back as "kopi.txt", so write must add the extension to the name it is given.
    const Result<Registrering> back = Registreringer::read(programdir, QStringLiteral("kopi.txt"));
    Fuzz::check(back.ok() && back->strukturfil == reg->strukturfil && back->datafil == reg->datafil
            && back->tekstmappe == reg->tekstmappe,
        "a registration changed by writing and reading");
    return 0;
}
