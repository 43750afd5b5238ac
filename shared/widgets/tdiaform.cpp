// SPDX-License-Identifier: GPL-3.0-or-later
#include "tdiaform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TdiaForm::TdiaForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_tekst(new QLabel(this))
    , m_ja(new QPushButton(QStringLiteral("Ja"), this))
{
    setWindowTitle(QStringLiteral("Spørgsmål"));
    setObjectName(QStringLiteral("diaForm"));
    m_tekst->setObjectName(QStringLiteral("tekst"));
    m_tekst->setWordWrap(true);
    m_tekst->setTextFormat(Qt::PlainText);
    m_tekst->setMinimumWidth(320);
    auto* nej = new QPushButton(QStringLiteral("Nej"), this);
    auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
    m_ja->setObjectName(QStringLiteral("jaButton"));
    nej->setObjectName(QStringLiteral("nejButton"));
    annuller->setObjectName(QStringLiteral("annullerButton"));
    m_ja->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ja);
    buttons->addWidget(nej);
    buttons->addWidget(annuller);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tekst, 1);
    layout->addLayout(buttons);

    connect(m_ja, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(nej, &QPushButton::clicked, this, [this] { done(No); });
    connect(annuller, &QPushButton::clicked, this, [this] { done(Cancel); });
}

void TdiaForm::setText(const QString& text)
{
    m_tekst->setText(text);
    adjustSize();
}

QString TdiaForm::text() const
{
    return m_tekst->text();
}

void TdiaForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* p = parentWidget())
        move(p->frameGeometry().topLeft() + QPoint(300, 300));
    m_ja->setFocus();
}
