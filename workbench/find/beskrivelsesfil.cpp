// SPDX-License-Identifier: GPL-3.0-or-later
#include "beskrivelsesfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Beskrivelsesfil {

Result<Memotekst> hent(const QString& sti)
{
    QFile fil(sti);
    QByteArray bytes;
    if (fil.open(QIODevice::ReadOnly))
        bytes = fil.readAll();
    if (!fil.isOpen() || fil.error() != QFileDevice::NoError) {
        return Result<Memotekst>::failure(
            QStringLiteral("Filen %1 kunne ikke læses: %2.")
                .arg(QDir::toNativeSeparators(sti), TextFile::describeError(fil)));
    }
    const DecodedText r = TextFile::decode(bytes);
    QString tekst = r.text;
    // The last line's break ends that line; it is not an empty line of its own.
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    return Memotekst { tekst, r.encoding };
}

Status gem(const QString& sti, const QString& tekst, TextEncoding kodning)
{
    QDir().mkpath(QFileInfo(sti).absolutePath());
    const QString linjer = tekst.isEmpty() ? QString() : tekst + u'\n';
    return TextFile::writeBytes(sti, TextFile::encodeFor(linjer, kodning).bytes);
}

} // namespace Beskrivelsesfil
