// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QStackedWidget;
class QTabBar;
class TMDIChild;

// The tab row over the open documents. Tabs and documents are matched by their text,
// the documents' caption names, which are unique among the open documents.
class DocumentArea : public QWidget {
    Q_OBJECT
public:
    explicit DocumentArea(QWidget* parent = nullptr);

    QTabBar* tabRow() const { return m_tc; }
    const QList<TMDIChild*>& children() const { return m_children; }
    TMDIChild* active() const { return m_active; }
    int count() const { return int(m_children.size()); }

    // Puts the window in, its tab at the end of the row.
    void add(TMDIChild* child);
    // Takes the window out; the next one becomes active. The caller destroys it.
    void remove(TMDIChild* child);
    void activate(TMDIChild* child);
    // Brings the window forward with the keyboard focus in its text.
    void focus(TMDIChild* child);
    TMDIChild* findByCapNavn(const QString& capNavn) const;
    TMDIChild* findByFilnavn(const QString& filnavn, Qt::CaseSensitivity cs) const;

    // A modified document carries a dot on its tab; the tab's text stays its caption name.
    void showModified(TMDIChild* child, bool modified);
    void MakePU(int notNum);
    void SetTCindex();

signals:
    void tabChosen(TMDIChild* child);
    void closeRequested();
    void closeAllRequested();
    // The last window was taken out: no caret to show in the status bar.
    void emptied();

private:
    void tcChange(int index);

    QTabBar* m_tc;
    QStackedWidget* m_stack;
    QWidget* m_empty;
    QList<TMDIChild*> m_children;
    TMDIChild* m_active = nullptr;
    bool m_rebuilding = false;
};
