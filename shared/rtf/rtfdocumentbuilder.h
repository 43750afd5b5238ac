// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtfparser.h"

#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;
class QTextList;

// Builds a QTextDocument from what the parser reads: character formats from the font and
// colour tables, paragraph formats, and lists in both the modern and the legacy form.
class RtfDocumentBuilder : public RtfSink {
public:
    explicit RtfDocumentBuilder(QTextDocument& document);
    ~RtfDocumentBuilder() override;
    void setTables(const RtfTables* tables) { m_tables = tables; }

    void text(const QString& text, const RtfCharState& format, const RtfParaState& para) override;
    void paragraph(const RtfParaState& format) override;
    void finish(const RtfParaState& format) override;

private:
    void startBlockIfPending(const RtfParaState& para);
    const QTextBlockFormat& layoutFormat(const RtfParaState& para);
    void applyBlock(const RtfParaState& format);
    void applyList(const RtfParaState& format);
    static QTextBlockFormat blockFormat(const RtfParaState& format, bool inList, int level);
    const QTextCharFormat& charFormat(const RtfCharState& state);
    QTextCharFormat newCharFormat(const RtfCharState& state);
    QColor color(int index) const;

    QTextDocument& m_document;
    const RtfTables* m_tables = nullptr;
    QTextCursor m_cursor;
    bool m_pendingBlock = false;
    bool m_blockHasText = false;
    QTextBlockFormat m_blockStartFormat; // what the current block was given at its start
    QTextBlockFormat m_layout; // the last block format made, without its list
    RtfParaState m_layoutState; // what m_layout was made from
    bool m_layoutInList = false;
    int m_layoutLevel = 0;
    bool m_haveLayout = false;
    QHash<RtfCharState, QTextCharFormat> m_formats;
    QHash<RtfCharState, QTextCharFormat> m_plainFormats; // without colours and link
    RtfCharState m_lastState;
    QTextCharFormat m_lastFormat;
    bool m_haveFormat = false;
    // Lists by (\ls or legacy kind) and level; a deeper level restarts under each new item.
    QHash<qint64, QTextList*> m_lists;
    bool m_lastWasLegacy = false;
};
