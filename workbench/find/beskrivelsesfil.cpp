#include "beskrivelsesfil.h"

#include <QDir>
#include <QFileInfo>

namespace Beskrivelsesfil {

Result<Memotekst> hent(const QString& sti)
{
    const Result<DecodedText> r = TextFile::read(sti);
    if (!r)
        return Result<Memotekst>::failure(r.error());
    QString tekst = r->text;
    // The last line's break ends that line; it is not an empty line of its own.
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    return Memotekst { tekst, r->encoding };
}

Status gem(const QString& sti, const QString& tekst, TextEncoding kodning)
{
    QDir().mkpath(QFileInfo(sti).absolutePath());
    const QString linjer = tekst.isEmpty() ? QString() : tekst + u'\n';
    return TextFile::writeBytes(sti, TextFile::encodeFor(linjer, kodning).bytes);
}

} // namespace Beskrivelsesfil
