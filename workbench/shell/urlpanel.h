// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolBar>

class QAction;
class QCheckBox;
class QLineEdit;

// The URL bar along the top of the main window: "Intern browser", the address field and
// the button that opens the address. Enter in the field does what the button does.
class UrlPanel : public QToolBar {
    Q_OBJECT
public:
    // open: the action behind "Åben url i browser".
    UrlPanel(QAction* open, QWidget* parent);

    QString address() const;
    void setAddress(const QString& address);
    bool internalBrowser() const;
    void setInternalBrowser(bool on);
    QLineEdit* addressEdit() const { return m_edit; }
    QCheckBox* internalBox() const { return m_intern; }

private:
    QCheckBox* m_intern;
    QLineEdit* m_edit;
};
