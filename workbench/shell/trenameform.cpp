// SPDX-License-Identifier: GPL-3.0-or-later
#include "trenameform.h"

#include "platform/paths.h"
#include "shared/settingsfile.h"
#include "shared/widgets/vinduespladsfil.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A fixed-size rename dialog. It splits a path into the file name without its extension and the
// extension, in two editable fields, and returns them through filnavn and ext. "Omdøb" accepts and
// "Annuller" rejects. VinduespladsFil keeps the dialog's place in the given settings file.
Trenameform::Trenameform(QString optfil, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , m_plads(new VinduespladsFil(*this, std::move(optfil)))
    , m_filnavnEdit(new QLineEdit(this))
    , m_extEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Omdøb fil"));
    setObjectName(QStringLiteral("renameform"));
    m_filnavnEdit->setObjectName(QStringLiteral("filnavnEdit"));
    m_extEdit->setObjectName(QStringLiteral("extEdit"));
    auto* knapper = new QDialogButtonBox(this);
    knapper->addButton(QStringLiteral("Omdøb"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knapper->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
    auto* felter = new QFormLayout;
    felter->addRow(QStringLiteral("Filnavn"), m_filnavnEdit);
    felter->addRow(QStringLiteral("Efternavn"), m_extEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felter);
    layout->addWidget(knapper);
    setFixedSize(340, 120);
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void Trenameform::fyld(const QString& sti)
{
    const QString ext = Paths::extension(sti);
    // chopped drops the extension's length from the end of the file name. For example, if
    // Paths::extension gives the last 4 characters of "rapport.txt", the name field gets
    // "rapport"; an empty extension leaves the whole name.
    m_filnavnEdit->setText(Paths::fileName(sti).chopped(ext.size()));
    m_extEdit->setText(ext);
}

QString Trenameform::filnavn() const
{
    return m_filnavnEdit->text();
}

QString Trenameform::ext() const
{
    return m_extEdit->text();
}

void Trenameform::showEvent(QShowEvent* event)
{
    // Focus is set after the base showEvent, so the name field holds the keyboard focus once the
    // dialog is visible.
    QDialog::showEvent(event);
    m_filnavnEdit->setFocus();
}
