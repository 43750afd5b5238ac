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

    void text(QStringView text, const RtfCharState& format) override;
    void paragraph(const RtfParaState& format) override;
    void finish(const RtfParaState& format) override;

private:
    void startBlockIfPending();
    void applyBlock(const RtfParaState& format);
    void applyList(const RtfParaState& format);
    QTextCharFormat charFormat(const RtfCharState& state);
    QColor color(int index) const;

    QTextDocument& m_document;
    const RtfTables* m_tables = nullptr;
    QTextCursor m_cursor;
    bool m_pendingBlock = false;
    bool m_blockHasText = false;
    QTextBlockFormat m_lastBlockFormat; // without its list
    QTextBlockFormat m_blockStartFormat; // what the current block was given at its start
    QHash<RtfCharState, QTextCharFormat> m_formats;
    RtfCharState m_lastState;
    QTextCharFormat m_lastFormat;
    bool m_haveFormat = false;
    // Lists by (\ls or legacy kind) and level; a deeper level restarts under each new item.
    QHash<qint64, QTextList*> m_lists;
    bool m_lastWasLegacy = false;
};
