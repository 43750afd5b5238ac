// SPDX-License-Identifier: GPL-3.0-or-later
#include "tstruktur.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

// Draws the node's icon from the model's image index.
class IconDelegate : public QStyledItemDelegate {
public:
    explicit IconDelegate(TStruktur* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    { }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int image = index.data(StrukturModel::ImageIndexRole).toInt();
        if (image >= 0 && image < m_view->icons().size()) {
            option->icon = m_view->icons().at(image);
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }

private:
    TStruktur* m_view;
};

QIcon book(const QColor& cover, const QString& mark)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cover.darker(160));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.setBrush(QColor(250, 248, 240));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4, 12, 9, 2));
    if (!mark.isEmpty()) {
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(3, 1, 10, 11), Qt::AlignCenter, mark);
    }
    return QIcon(pm);
}

QIcon disc(const QColor& fill, const QString& mark)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fill.darker(150));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, mark);
    return QIcon(pm);
}

QIcon page()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 110, 140));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 14);
    for (int y = 4; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
    return QIcon(pm);
}

QIcon folder()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(170, 130, 40));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath path;
    path.moveTo(1.5, 3.5);
    path.lineTo(6, 3.5);
    path.lineTo(7.5, 5);
    path.lineTo(14.5, 5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
    return QIcon(pm);
}

} // namespace

QVector<QIcon> TStruktur::standardIcons()
{
    return { book(QColor(60, 150, 80), {}), book(QColor(190, 50, 50), {}), page(),
        disc(QColor(40, 110, 200), QStringLiteral("i")),
        disc(QColor(220, 140, 20), QStringLiteral("!")),
        disc(QColor(90, 90, 180), QStringLiteral("?")),
        book(QColor(40, 90, 160), QStringLiteral("!")),
        book(QColor(120, 70, 150), QStringLiteral("?")), folder() };
}

TStruktur::TStruktur(StrukturModel* model, QWidget* parent)
    : QTreeView(parent)
    , m_model(model)
    , m_icons(standardIcons())
{
    // Setting the model announces an empty current node; the model's selection stays.
    m_restoring = true;
    setModel(m_model);
    m_restoring = false;
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setDragEnabled(false);
    setItemDelegate(new IconDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_model, &StrukturModel::selectionMoved, this, &TStruktur::showModelSelection);
    connect(m_model, &StrukturModel::dragStateChanged, this, [this](bool dragging) {
        viewport()->setCursor(dragging ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (StrukturNode* n = m_model->nodeOf(i))
            n->expanded = true;
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (StrukturNode* n = m_model->nodeOf(i))
            n->expanded = false;
    });
    restoreViewState();
}

void TStruktur::FullExpand()
{
    m_model->setAllExpanded(true);
    expandAll();
}

void TStruktur::FullCollapse()
{
    m_model->setAllExpanded(false);
    collapseAll();
}

void TStruktur::reset()
{
    m_restoring = true;
    QTreeView::reset();
    m_restoring = false;
    restoreViewState();
}

void TStruktur::restoreViewState()
{
    m_restoring = true;
    m_model->forEach([this](StrukturNode& n) {
        if (n.expanded)
            setExpanded(m_model->indexOf(&n), true);
    });
    m_restoring = false;
    showModelSelection();
}

void TStruktur::showModelSelection()
{
    m_restoring = true;
    const QModelIndex at = m_model->indexOf(m_model->selected());
    if (at.isValid()) {
        for (QModelIndex p = at.parent(); p.isValid(); p = p.parent())
            setExpanded(p, true);
        setCurrentIndex(at);
        scrollTo(at);
    } else {
        clearSelection();
        setCurrentIndex({});
    }
    m_restoring = false;
}

void TStruktur::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (!m_restoring)
        m_model->setSelectedNode(m_model->nodeOf(current));
}

StrukturNode* TStruktur::nodeAtPos(const QPoint& pos) const
{
    return m_model->nodeOf(indexAt(pos));
}

void TStruktur::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !m_skrivebeskyttet)
        m_model->MusDown(nodeAtPos(event->position().toPoint()));
}

void TStruktur::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_skrivebeskyttet) {
        if (nodeAtPos(event->position().toPoint()))
            emit nodeActivated();
        return;
    }
    const bool wasDragging = m_model->dragging();
    StrukturNode* at = nodeAtPos(event->position().toPoint());
    m_model->MusUp(at, m_somGrundnode);
    if (!wasDragging || at == m_model->selected() || !at)
        emit nodeActivated();
}

void TStruktur::mouseMoveEvent(QMouseEvent* event)
{
    // While a node is dragged the current node stays the dragged one; the selection must
    // not follow the pointer.
    if (m_model->dragging())
        return;
    QTreeView::mouseMoveEvent(event);
}

void TStruktur::keyPressEvent(QKeyEvent* event)
{
    QTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || (m_skrivebeskyttet && event->key() == Qt::Key_Space))
        emit nodeActivated();
}
