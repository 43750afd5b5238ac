// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/rtf/rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Wraps a body in a minimal RTF header unless it is a whole file already.
inline QByteArray rtfFile(const QByteArray& body)
{
    return body.startsWith("{\\rtf") ? body : "{\\rtf1\\ansi " + body + "}";
}

// The character format of the first character of the first occurrence of probe.
inline QTextCharFormat formatOf(const QTextDocument& doc, const QString& probe)
{
    const QTextCursor found
        = doc.find(probe, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

inline QTextBlock blockOf(const QTextDocument& doc, const QString& probe)
{
    const QTextCursor found
        = doc.find(probe, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    return found.isNull() ? QTextBlock() : found.block();
}
