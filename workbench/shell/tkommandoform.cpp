// SPDX-License-Identifier: GPL-3.0-or-later
#include "tkommandoform.h"

#include "shared/settingsfile.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/vinduespladsfil.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The command field starts as "cmd" and the parameters start empty. The settings file name goes to
// the VinduespladsFil, which keeps the window's place.
Tkommandoform::Tkommandoform(QString optfil, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_plads(new VinduespladsFil(*this, std::move(optfil)))
    , m_kommandoEdit(new QLineEdit(QStringLiteral("cmd"), this))
    , m_parameterEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Kommandoboks"));
    setObjectName(QStringLiteral("kommandoform"));
    m_kommandoEdit->setObjectName(QStringLiteral("kommandoEdit"));
    m_parameterEdit->setObjectName(QStringLiteral("parameterEdit"));
    m_parameterEdit->setToolTip(QStringLiteral("Blanktegn adskiller, \"anførselstegn\" samler"));

    auto* kor = new QPushButton(themedIcon("system-run"), QStringLiteral("Kør"), this);
    kor->setObjectName(QStringLiteral("korKnap"));
    auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
    annuller->setObjectName(QStringLiteral("annullerKnap"));
    auto* info = new QPushButton(QStringLiteral("?"), this);
    info->setObjectName(QStringLiteral("spmKnap"));
    info->setToolTip(QStringLiteral("Information om kommandoboksen"));
    info->setStatusTip(info->toolTip());
    info->setFixedWidth(28);
    // With Kør as the default button, Enter in either line edit triggers it.
    kor->setDefault(true); // Enter in either field runs

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Kommando"), m_kommandoEdit);
    fields->addRow(QStringLiteral("Parametre"), m_parameterEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(info);
    buttons->addStretch();
    buttons->addWidget(kor);
    buttons->addWidget(annuller);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // A fixed size, so the kept place only changes the position.
    setFixedSize(360, 120);

    // Emits the texts as they stand; the dialog stays open, so several commands can be run in a
    // row.
    connect(
        kor, &QPushButton::clicked, this, [this] { emit runRequested(kommando(), parametre()); });
    // Annuller only hides the box through reject(). The fields keep their texts for the next
    // showing.
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    connect(info, &QPushButton::clicked, this,
        [this] { emit informationRequested(QStringLiteral("Kørboks")); });
}

QString Tkommandoform::kommando() const
{
    // Raw text, not trimmed or split here.
    return m_kommandoEdit->text();
}

QString Tkommandoform::parametre() const
{
    return m_parameterEdit->text();
}
