// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemspart.h"

#include "documents.h"
#include "mainactions.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/workfolder.h"
#include "settingswindows.h"
#include "shared/settingsfile.h"
#include "shared/widgets/appicons.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/editor/vbsmarks.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QTreeWidget>

namespace {

enum Column { LineColumn, TextColumn, CodeColumn };

// The character position of a 1-based line and column in a text whose line breaks are '\n'.
int positionOf(const QString& text, int line, int column)
{
    qsizetype at = 0;
    for (int i = 1; i < line; ++i) {
        const qsizetype next = text.indexOf(u'\n', at);
        if (next < 0)
            break;
        at = next + 1;
    }
    const qsizetype end = text.indexOf(u'\n', at);
    const qsizetype width = (end < 0 ? text.size() : end) - at;
    return int(at + std::clamp<qsizetype>(column - 1, 0, width));
}

} // namespace

// The type model, read at the first analysis rather than at start: the window does not
// need it to show, and a start with no script open never reads it.
struct ProblemsPart::LazyTypeModel {
    QString folder;
    QString seed;
    std::shared_ptr<const Vbs::TypeModel> model;
    std::shared_ptr<const Vbs::TypeModel> get()
    {
        if (!model)
            model = std::make_shared<const Vbs::TypeModel>(Vbs::loadTypeModel(folder, seed));
        return model;
    }
};

ProblemsPart::ProblemsPart(Workbench& workbench)
    : m_wb(workbench)
    , m_model(std::make_shared<LazyTypeModel>(LazyTypeModel { workbench.stier().programdir,
          WorkFolder::seedFolder(workbench.platform().programDir()), {} }))
    , m_dock(new QDockWidget(QStringLiteral("Problemer"), workbench.frame().window()))
    , m_list(new QTreeWidget(m_dock))
{
    m_dock->setObjectName(QStringLiteral("problemsPanel"));
    m_list->setObjectName(QStringLiteral("problemsList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels(
        { QStringLiteral("Linje"), QStringLiteral("Problem"), QStringLiteral("Kode") });
    m_list->header()->setSectionResizeMode(LineColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(CodeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    m_dock->setWidget(m_list);
    m_wb.frame().addDock(m_dock, Qt::BottomDockWidgetArea);
    // A few rows high at first: the document keeps most of the window.
    m_wb.frame().window()->resizeDocks({ m_dock }, { 130 }, Qt::Vertical);
    connect(m_list, &QTreeWidget::itemActivated, this, &ProblemsPart::goTo);
    connect(m_list, &QTreeWidget::itemClicked, this, &ProblemsPart::goTo);

    Documents& docs = m_wb.documents();
    connect(&docs, &Documents::documentOpened, this, &ProblemsPart::opened);
    connect(&docs, &Documents::documentChanged, this, &ProblemsPart::changed);
    connect(&docs, &Documents::documentActivated, this, &ProblemsPart::activated);
    connect(&docs, &Documents::documentClosed, this, &ProblemsPart::closed);
    QAction* on = m_wb.actions().get(QStringLiteral("AVbsMarker"));
    connect(on, &QAction::toggled, this, &ProblemsPart::setMarksOn);
    QAction* show = m_wb.actions().get(QStringLiteral("AProblemer"));
    connect(show, &QAction::triggered, this, [this] { m_dock->setVisible(!m_dock->isVisible()); });
}

ProblemsPart::~ProblemsPart() = default;

QString ProblemsPart::settingsPath() const
{
    return Paths::join(m_wb.stier().optdir, QStringLiteral("vbsmarker.txt"));
}

void ProblemsPart::applyOptions(const MainOptions&)
{
    const bool on = SettingsFile::load(settingsPath()).truth(1, true);
    m_wb.actions().get(QStringLiteral("AVbsMarker"))->setChecked(on);
    setMarksOn(on);
}

void ProblemsPart::registerSettings(SettingsWindows& windows)
{
    windows.add(QStringLiteral("vbsmarker.txt"), SettingsWindows::When::Always, {},
        [this] { return SettingsFile().add(m_on).save(settingsPath()); });
}

void ProblemsPart::setMarksOn(bool on)
{
    m_on = on;
    for (VbsMarks* marks : std::as_const(m_marks))
        marks->setEnabled(on);
    m_dock->setVisible(on);
}

void ProblemsPart::opened(int id)
{
    TMDIChild* child = m_wb.documents().window(id);
    if (!child || m_marks.contains(id))
        return;
    auto* marks = new VbsMarks(*child, [lazy = m_model] { return lazy->get(); });
    marks->setEnabled(m_on);
    m_marks.insert(id, marks);
    m_kinds.insert(id, child->docExt());
    connect(marks, &VbsMarks::updated, this, [this, id] {
        if (m_wb.documents().activeId() == id)
            showReports(id);
    });
    connect(marks, &QObject::destroyed, this, [this, id] { m_marks.remove(id); });
    showReports(m_wb.documents().activeId());
}

// Called on every keystroke too: only a new name or kind is acted on here.
void ProblemsPart::changed(int id)
{
    const TMDIChild* child = m_wb.documents().window(id);
    VbsMarks* marks = m_marks.value(id);
    if (!child || !marks || m_kinds.value(id) == child->docExt())
        return;
    m_kinds.insert(id, child->docExt());
    marks->refresh();
}

void ProblemsPart::activated(int id)
{
    showReports(id);
}

void ProblemsPart::closed(int id)
{
    m_marks.remove(id);
    m_kinds.remove(id);
    showReports(m_wb.documents().activeId());
}

void ProblemsPart::showReports(int id)
{
    m_list->clear();
    const VbsMarks* marks = m_marks.value(id);
    const Vbs::Diagnostics none;
    const Vbs::Diagnostics& found = marks ? marks->diagnostics() : none;
    const QIcon error = themedIcon("dialog-error", QStyle::SP_MessageBoxCritical);
    const QIcon warning = themedIcon("dialog-warning", QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem*> rows;
    for (const Vbs::Diagnostic& d : found) {
        auto* row = new QTreeWidgetItem({ QString::number(d.position.line), d.text, d.code });
        row->setIcon(LineColumn, d.severity == Vbs::Severity::Fejl ? error : warning);
        row->setToolTip(TextColumn, d.text);
        row->setData(LineColumn, Qt::UserRole, d.position.line);
        row->setData(LineColumn, Qt::UserRole + 1, d.position.column);
        row->setData(LineColumn, Qt::UserRole + 2, id);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    m_dock->setWindowTitle(found.isEmpty() ? QStringLiteral("Problemer")
                                           : QStringLiteral("Problemer (%1)").arg(found.size()));
}

void ProblemsPart::goTo(QTreeWidgetItem* item)
{
    if (!item)
        return;
    TMDIChild* child = m_wb.documents().window(item->data(LineColumn, Qt::UserRole + 2).toInt());
    if (!child)
        return;
    m_wb.documents().activate(child);
    DocumentEditor* edit = child->Edit();
    edit->setCaretPosition(positionOf(edit->text(), item->data(LineColumn, Qt::UserRole).toInt(),
        item->data(LineColumn, Qt::UserRole + 1).toInt()));
    edit->widget()->setFocus();
}
