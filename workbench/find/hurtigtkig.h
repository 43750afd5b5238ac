// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Whether raw bytes may hold an ASCII needle, looked at without decoding them. Only ever
// says no where the decoded text surely has no match.
namespace Filsoegning::Kig {

// Two places of the needle (a <= b; equal for a needle of one character) whose characters
// are the rarest in script text. `udenKS` keeps k and s out where others will do.
struct Par {
    int a = 0;
    int b = 0;
};
Par vaelgPar(const QByteArray& needle, bool udenKS = false);

// Eight-bit text (UTF-8 or Windows-1252); without `storeSmaa` ASCII letters match either case
// and a text with the Kelvin sign or the long s in UTF-8 may hold k or s.
bool indeholder8(QByteArrayView h, const QByteArray& needle, bool storeSmaa);
// UTF-16 text with its mark, either byte order; the Kelvin sign and the long s fold to k and s.
bool indeholderUtf16(QByteArrayView h, const QByteArray& needle, bool storeSmaa);

} // namespace Filsoegning::Kig
