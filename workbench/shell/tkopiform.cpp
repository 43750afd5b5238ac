// SPDX-License-Identifier: GPL-3.0-or-later
#include "tkopiform.h"

#include "platform/paths.h"
#include "shared/settingsfile.h"
#include "shared/widgets/vinduespladsfil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

// All widgets are created in the initialiser list with this dialog as parent. The file-system
// model is also owned by the dialog.
Tkopiform::Tkopiform(QString optfil, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_plads(new VinduespladsFil(*this, std::move(optfil)))
    , m_mappeEdit(new QLineEdit(this))
    , m_filnavnEdit(new QLineEdit(this))
    , m_extEdit(new QLineEdit(this))
    , m_infoLabel(new QLabel(QStringLiteral("Info"), this))
    , m_sletBox(new QCheckBox(QStringLiteral("Slet den oprindelige fil"), this))
    , m_dirs(new QFileSystemModel(this))
    , m_dirbox(new QTreeView(this))
    , m_driveBox(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Kopier fil"));
    setObjectName(QStringLiteral("kopiform"));
    m_mappeEdit->setObjectName(QStringLiteral("mappeEdit"));
    m_filnavnEdit->setObjectName(QStringLiteral("filnavnEdit"));
    m_extEdit->setObjectName(QStringLiteral("extEdit"));
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_infoLabel->setWordWrap(true);
    m_infoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_sletBox->setObjectName(QStringLiteral("sletBox"));

    // Folders only, without the "." and ".." entries.
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // An empty root path lets the model cover the whole file system, so every drive can be
    // browsed.
    m_dirs->setRootPath(QString());
    m_dirbox->setObjectName(QStringLiteral("Dirbox"));
    m_dirbox->setModel(m_dirs);
    // Only the name column stays visible; size, type and date are hidden.
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        m_dirbox->hideColumn(c);
    m_dirbox->header()->hide();
    // Lists only volumes that are valid and ready. Each item keeps its root path as data, which
    // fyld() and DriveBoxChange() look up.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady())
            m_driveBox->addItem(v.rootPath(), v.rootPath());
    }
    m_driveBox->setObjectName(QStringLiteral("DriveBox"));

    auto* knapper = new QDialogButtonBox(this);
    QPushButton* kopier
        = knapper->addButton(QStringLiteral("Kopier"), QDialogButtonBox::AcceptRole);
    knapper->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
    // Kopier is the default, so Enter accepts the dialog; showEvent also moves focus to it.
    kopier->setDefault(true);

    auto* felter = new QFormLayout;
    felter->addRow(QStringLiteral("Destignations mappe"), m_mappeEdit);
    felter->addRow(QStringLiteral("Filnavn"), m_filnavnEdit);
    felter->addRow(QStringLiteral("Efternavn"), m_extEdit);
    auto* venstre = new QVBoxLayout;
    venstre->addWidget(m_infoLabel);
    venstre->addLayout(felter);
    venstre->addWidget(m_sletBox);
    venstre->addStretch();
    venstre->addWidget(knapper);
    auto* hoejre = new QVBoxLayout;
    hoejre->addWidget(m_dirbox, 1);
    hoejre->addWidget(new QLabel(QStringLiteral("Drev"), this));
    hoejre->addWidget(m_driveBox);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(venstre, 3);
    layout->addLayout(hoejre, 2);
    setFixedSize(640, 360);

    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click on a folder makes it the destination, in native separators.
    connect(m_dirbox, &QTreeView::clicked, this,
        [this](const QModelIndex& i) { DirboxChange(m_dirs->filePath(i)); });
    // activated fires only on a user choice, so setCurrentIndex() in fyld() does not overwrite the
    // destination.
    connect(m_driveBox, &QComboBox::activated, this, &Tkopiform::DriveBoxChange);
    // Tab from Kopier goes to the destination folder field.
    setTabOrder(kopier, m_mappeEdit);
}

void Tkopiform::fyld(const QString& src, const QString& info, const QString& panelMappe)
{
    m_infoLabel->setText(info);
    const QString ext = Paths::extension(src);
    m_mappeEdit->setText(QDir::toNativeSeparators(Paths::folderPart(src)));
    // The name loses as many trailing characters as the extension has, so name plus extension
    // always gives back the file name.
    m_filnavnEdit->setText(Paths::fileName(src).chopped(ext.size()));
    m_extEdit->setText(ext);
    // The tree shows the panel's folder, while the destination field holds the source file's
    // folder; the two can differ.
    const QModelIndex i = m_dirs->index(panelMappe);
    m_dirbox->setCurrentIndex(i);
    m_dirbox->scrollTo(i);
    // Selects the drive holding the panel's folder. When its root is not in the list (-1), the box
    // keeps its current choice.
    const int drev = m_driveBox->findData(QStorageInfo(panelMappe).rootPath());
    if (drev >= 0)
        m_driveBox->setCurrentIndex(drev);
}

QString Tkopiform::mappe() const
{
    // Returns '/' separators whatever the field shows, undoing the native form used for display.
    return QDir::fromNativeSeparators(m_mappeEdit->text());
}

QString Tkopiform::filnavn() const
{
    return m_filnavnEdit->text();
}

QString Tkopiform::ext() const
{
    return m_extEdit->text();
}

bool Tkopiform::sletOriginal() const
{
    return m_sletBox->isChecked();
}

void Tkopiform::DirboxChange(const QString& mappe)
{
    m_mappeEdit->setText(QDir::toNativeSeparators(mappe));
}

void Tkopiform::DriveBoxChange(int index)
{
    // Selects and scrolls to the drive's root and makes that root the destination.
    const QModelIndex i = m_dirs->index(m_driveBox->itemData(index).toString());
    m_dirbox->setCurrentIndex(i);
    m_dirbox->scrollTo(i);
    DirboxChange(m_driveBox->itemData(index).toString());
}

void Tkopiform::showEvent(QShowEvent* event)
{
    // After the base class has set its focus, focus moves to the default button. If several
    // buttons are default, the last one found wins.
    QDialog::showEvent(event);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->isDefault())
            b->setFocus();
    }
}
