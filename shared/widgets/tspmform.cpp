// SPDX-License-Identifier: GPL-3.0-or-later
#include "tspmform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tspmform::Tspmform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_tekst(new QPlainTextEdit(this))
    , m_ja(new QPushButton(QStringLiteral("Ja"), this))
    , m_nej(new QPushButton(QStringLiteral("Nej"), this))
{
    setWindowTitle(QStringLiteral("Spørgemål"));
    setObjectName(QStringLiteral("spmform"));
    m_tekst->setObjectName(QStringLiteral("tekst"));
    m_tekst->setReadOnly(true);
    m_tekst->setFocusPolicy(Qt::NoFocus);
    m_tekst->setFrameShape(QFrame::NoFrame);
    m_ja->setObjectName(QStringLiteral("jaButton"));
    m_nej->setObjectName(QStringLiteral("nejButton"));
    m_nej->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ja);
    buttons->addWidget(m_nej);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tekst);
    layout->addLayout(buttons);
    resize(380, 170);

    connect(m_ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_nej, &QPushButton::clicked, this, &QDialog::reject);
}

void Tspmform::setLines(const QStringList& lines)
{
    m_tekst->setPlainText(lines.join(u'\n'));
}

QString Tspmform::text() const
{
    return m_tekst->toPlainText();
}

void Tspmform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* p = parentWidget())
        move(p->geometry().center() - rect().center());
    m_nej->setFocus();
}
