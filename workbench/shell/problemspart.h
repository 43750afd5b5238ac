// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/vbscript/vbstypemodel.h"
#include "workbenchpart.h"

#include <memory>
#include <QHash>
#include <QObject>

class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;
class VbsMarks;
class Workbench;

// The VBScript analysis in the workbench: marks in every script document (see VbsMarks)
// and "Problemer", the list of the active document's reports along the bottom beside the
// output panel; a row takes the caret to its place. "Fejlmarkeringer i scripts" switches
// both off and on; the choice is kept in options/vbsmarker.txt (one line, 1 or 0).
class ProblemsPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit ProblemsPart(Workbench& workbench);
    ~ProblemsPart() override;

    QDockWidget* panel() const { return m_dock; }
    QTreeWidget* list() const { return m_list; }
    // The marks of a document; null for an unknown id.
    VbsMarks* marks(int id) const { return m_marks.value(id); }

    void applyOptions(const MainOptions& options) override;
    void registerSettings(SettingsWindows& windows) override;

private:
    void opened(int id);
    void changed(int id);
    void activated(int id);
    void closed(int id);
    void setMarksOn(bool on);
    void showReports(int id);
    void goTo(QTreeWidgetItem* item);
    QString settingsPath() const;

    Workbench& m_wb;
    struct LazyTypeModel;
    std::shared_ptr<LazyTypeModel> m_model; // shared with the marks, which may outlive this
    QDockWidget* m_dock;
    QTreeWidget* m_list;
    QHash<int, VbsMarks*> m_marks; // owned by their document windows
    QHash<int, QString> m_kinds; // each document's extension, to see it change
    bool m_on = true;
};
