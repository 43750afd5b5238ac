// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page old script files are written in. Decoding maps every byte,
// so reading and writing back never changes a file; the five bytes the code page leaves
// undefined come back as the C1 controls of the same value, as Windows itself does.
namespace Cp1252 {

QString decode(QByteArrayView bytes);

// True when every character of the text has a byte in the code page.
bool canEncode(QStringView text);

// Characters without a byte become '?'; check canEncode() first where that matters.
QByteArray encode(QStringView text);

// The character for one byte.
QChar toUnicode(unsigned char byte);

} // namespace Cp1252
