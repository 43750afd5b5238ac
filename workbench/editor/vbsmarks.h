// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/vbscript/vbsanalysis.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QTimer>

class QsciScintilla;
class TMDIChild;

// The VBScript analysis of one document window, shown in its editor: a wavy line under the
// text of each report (red for "fejl", amber for "advarsel"), a mark in the margin, and the
// report's text as the tooltip of both. The analysis runs a short while after typing stops,
// never on a keystroke, and on a worker thread: the window only copies the text and puts
// the marks on, so typing is as fast with the marks as without. A result that arrives after
// the text changed again is dropped; the next pause brings a new one.
//
// Only plain editors of VBScript documents (.vbs, .wsf, .wsc, .hta) are marked; for any
// other document the marks are cleared and the report list is empty. The model is shared
// with the analyses still running when the window closes.
class VbsMarks : public QObject {
    Q_OBJECT
public:
    // The pause after the last change before the text is analysed again.
    static constexpr int kDelayMs = 400;
    // Above this many bytes of text a script gets no marks: analysing tens of megabytes
    // takes seconds and more than a gigabyte, on every pause in the typing. `--lint`
    // reads such a file in pieces instead.
    static constexpr long kLargestBytes = 8L << 20;

    // Where the type model comes from: asked for at the first analysis, so a start with no
    // script open does not read it.
    using ModelSource = std::function<std::shared_ptr<const Vbs::TypeModel>()>;
    VbsMarks(TMDIChild& window, ModelSource model);
    ~VbsMarks() override;

    // Off clears the marks and stops analysing; on analyses at once.
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    // The reports shown now, ordered by position.
    const Vbs::Diagnostics& diagnostics() const { return m_diagnostics; }
    // Analyses and marks now, on this thread, without waiting (the document changed name or
    // kind, the marks were switched on).
    void refresh();
    // The tooltip for a text position or a margin line: the reports there, one a line.
    QString toolTipAt(int bytePosition) const;
    QString toolTipForLine(int line) const;

signals:
    // The reports changed (after an analysis, or when the marks were switched off).
    void updated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Mark {
        long start = 0; // bytes, as Scintilla counts
        long end = 0;
        int line = 0; // from 0
        QString text;
    };
    QsciScintilla* editor() const;
    bool isScript() const;
    bool wanted() const; // on, a script, in a plain editor, and not too large
    void textChanged();
    void analyseInBackground();
    void show(Vbs::Diagnostics found);
    void watchEditor();
    void clear();
    void apply();
    Mark markFor(QsciScintilla* edit, const Vbs::Diagnostic& d) const;

    TMDIChild& m_window;
    ModelSource m_model;
    QTimer m_timer;
    bool m_enabled = true;
    quint64 m_generation = 0; // counts the changes, so a late result is known
    Vbs::Diagnostics m_diagnostics;
    QList<Mark> m_marks;
    QsciScintilla* m_watched = nullptr; // the editor whose viewport's tooltips are ours
};
