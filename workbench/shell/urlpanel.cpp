// SPDX-License-Identifier: GPL-3.0-or-later
#include "urlpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The open action is shared with the rest of the window, so the button here and any menu entry for
// it do the same thing.
UrlPanel::UrlPanel(QAction* open, QWidget* parent)
    : QToolBar(QStringLiteral("Url"), parent)
    , m_intern(new QCheckBox(QStringLiteral("Intern browser"), this))
    , m_edit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Urlpanel"));
    setMovable(false);
    m_intern->setObjectName(QStringLiteral("CheckBox"));
    m_intern->setToolTip(QStringLiteral("Åbn adresser i Netrude i stedet for systemets browser"));
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setMinimumWidth(320);
    m_edit->setClearButtonEnabled(true);
    addWidget(m_intern);
    addSeparator();
    addWidget(new QLabel(QStringLiteral(" Url "), this));
    addWidget(m_edit);
    addAction(open);
    // The style is set only when the tool bar made a QToolButton for the action; otherwise the
    // default look stays.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(open)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Enter in the field triggers the open action itself rather than a copy of its work.
    connect(m_edit, &QLineEdit::returnPressed, open, &QAction::trigger);
    // The bar starts hidden; showing it is left to its owner.
    hide();
}

QString UrlPanel::address() const
{
    return m_edit->text();
}

void UrlPanel::setAddress(const QString& address)
{
    m_edit->setText(address);
}

bool UrlPanel::internalBrowser() const
{
    // Only read, for the owner to decide where an address opens; the panel does not act on it.
    return m_intern->isChecked();
}

void UrlPanel::setInternalBrowser(bool on)
{
    m_intern->setChecked(on);
}
