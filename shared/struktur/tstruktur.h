// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strukturmodel.h"

#include <QIcon>
#include <QTreeView>
#include <QVector>

// The tree view over a StrukturModel: it shows the nodes with their icons, keeps the
// model's selection and the view's current node in step, and forwards mouse presses and
// releases to the model's drag rules.
class TStruktur : public QTreeView {
    Q_OBJECT
public:
    explicit TStruktur(StrukturModel* model, QWidget* parent = nullptr);

    StrukturModel* struktur() const { return m_model; }
    // The builder's "Indsæt som grundelement": a drop moves the node to the top.
    void setSomGrundnode(bool on) { m_somGrundnode = on; }
    // A tree that is only read: nodes cannot be dragged, and Space opens a node as Enter does.
    void setSkrivebeskyttet(bool on) { m_skrivebeskyttet = on; }
    void setIcons(const QVector<QIcon>& icons) { m_icons = icons; }
    const QVector<QIcon>& icons() const { return m_icons; }

    void FullExpand();
    // A reset of the view (the model's, or the view's own delayed one after setModel)
    // clears the current node; the model's selection and open branches come back.
    void reset() override;
    void FullCollapse();

    // The nine icons of the structure tree, drawn here so both programs look alike.
    static QVector<QIcon> standardIcons();

signals:
    void nodeActivated(); // a click or Enter on a node

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void restoreViewState();
    void showModelSelection();
    StrukturNode* nodeAtPos(const QPoint& pos) const;

    StrukturModel* m_model;
    QVector<QIcon> m_icons;
    bool m_somGrundnode = false;
    bool m_skrivebeskyttet = false;
    bool m_restoring = false;
};
