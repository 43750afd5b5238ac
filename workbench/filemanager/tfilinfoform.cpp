// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfilinfoform.h"

#include "shared/widgets/appicons.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds and fills the non-modal properties window, a tab widget with the file page at index 0,
// the drive page at 1 and the folder page at 2, matching SideNummer. The small helpers make the
// shared pieces: a bold read-only name field, selectable value labels and a 32-pixel picture.
// showFile, showDrive and showFolder copy the texts of a page record into their labels. Each then
// makes its own tab the only enabled one. On the file page, a click on either attribute box
// enables Anvend, which hands the path and both boxes to the anvend function and follows the path
// it returns.
QLineEdit* nameField(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

QLabel* value(QWidget* parent)
{
    auto* l = new QLabel(parent);
    // Selectable, so a path or a size can be copied out, yet not editable.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel* picture(QWidget* parent, const QIcon& icon)
{
    auto* l = new QLabel(parent);
    l->setFixedSize(32, 32);
    l->setPixmap(icon.pixmap(32, 32));
    return l;
}

QHBoxLayout* titled(QLabel* pictureLabel, QLineEdit* name)
{
    auto* row = new QHBoxLayout;
    row->addWidget(pictureLabel);
    row->addWidget(name, 1);
    return row;
}

QIcon iconOf(const FilePage& page)
{
    // An icon file that exists on disk is used as it is.
    if (QFileInfo::exists(page.iconFile))
        return QIcon(page.iconFile);
    // Otherwise only the file name of iconFile matters, and its start picks a themed icon:
    // "musik.png" gives the audio icon, and a name without a known start gives the text icon.
    const QString key = QFileInfo(page.iconFile).fileName();
    if (key.startsWith(QLatin1String("film")))
        return themedIcon("video-x-generic", QStyle::SP_MediaPlay);
    if (key.startsWith(QLatin1String("musik")))
        return themedIcon("audio-x-generic", QStyle::SP_MediaVolume);
    if (key.startsWith(QLatin1String("billeder")))
        return themedIcon("image-x-generic", QStyle::SP_FileIcon);
    return themedIcon("text-x-generic", QStyle::SP_FileIcon);
}

} // namespace

Tfilinfoform::Tfilinfoform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , Bog(new QTabWidget(this))
{
    // Non-modal and on top, so the window stays in sight while the main window remains usable.
    setModal(false);
    // The order of addTab fixes the indices that choosePage and SideNummer use: 0 file, 1 drive, 2
    // folder.
    Bog->addTab(makeFilePage(), QStringLiteral("Fil"));
    Bog->addTab(makeDrivePage(), QStringLiteral("Drev"));
    Bog->addTab(makeFolderPage(), QStringLiteral("Mappe"));
    aUdfold = new QAction(QStringLiteral(">>"), this);
    aUdfold->setToolTip(QStringLiteral("Gør boksen større"));
    aSammenfold = new QAction(QStringLiteral("<<"), this);
    aSammenfold->setToolTip(QStringLiteral("Gør boksen mindre"));
    auto* udfold = new QToolButton(this);
    udfold->setDefaultAction(aUdfold);
    auto* sammenfold = new QToolButton(this);
    sammenfold->setDefaultAction(aSammenfold);
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    luk->setToolTip(QStringLiteral("Luk egenskabsboksen"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sammenfold);
    buttons->addWidget(udfold);
    buttons->addStretch();
    buttons->addWidget(luk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bog, 1);
    layout->addLayout(buttons);
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    // Each press widens the window by 140 pixels; the enabled state of both actions is then worked
    // out again from the new width.
    connect(aUdfold, &QAction::triggered, this, [this] {
        resize(width() + 140, height());
        updateSizeActions();
    });
    connect(aSammenfold, &QAction::triggered, this, [this] {
        // Shrinking always goes back to a width of 350, whatever the width was before.
        resize(350, height());
        updateSizeActions();
    });
    resize(400, 340);
    // At the starting width of 400 both actions are enabled: 400 ≤ 1920 and 400 > 360.
    updateSizeActions();
}

QWidget* Tfilinfoform::makeFilePage()
{
    auto* page = new QWidget(this);
    EditFilnavn = nameField(page);
    ikonBox = picture(page, QIcon());
    EditPath = new QLineEdit(page);
    EditPath->setReadOnly(true);
    LabelSize = value(page);
    LabelOprettet = value(page);
    LabelForandret = value(page);
    LabelAabnet = value(page);
    cbReadOnly = new QCheckBox(QStringLiteral("Skrivebeskyttet"), page);
    cbHidden = new QCheckBox(QStringLiteral("Skjult"), page);
    m_anvend = new QPushButton(QStringLiteral("Anvend"), page);
    m_anvend->setToolTip(QStringLiteral("Sæt de nye attributværdier"));
    LabelFiltype = value(page);
    auto* attributes = new QHBoxLayout;
    attributes->addWidget(cbReadOnly);
    attributes->addWidget(cbHidden);
    attributes->addStretch();
    attributes->addWidget(m_anvend);
    auto* form = new QFormLayout(page);
    form->addRow(titled(ikonBox, EditFilnavn));
    form->addRow(QStringLiteral("Placering:"), EditPath);
    form->addRow(QStringLiteral("Størrelse:"), LabelSize);
    form->addRow(QStringLiteral("Oprettet:"), LabelOprettet);
    form->addRow(QStringLiteral("Ændret:"), LabelForandret);
    form->addRow(QStringLiteral("Åbnet:"), LabelAabnet);
    form->addRow(QStringLiteral("Attributter:"), attributes);
    form->addRow(QStringLiteral("Filtype:"), LabelFiltype);
    // clicked comes only from the user and not from setChecked in showFile. Filling the page
    // therefore leaves Anvend disabled until a box is actually clicked.
    connect(cbReadOnly, &QCheckBox::clicked, m_anvend, [this] { m_anvend->setEnabled(true); });
    connect(cbHidden, &QCheckBox::clicked, m_anvend, [this] { m_anvend->setEnabled(true); });
    connect(m_anvend, &QPushButton::clicked, this, &Tfilinfoform::aAnvendExecute);
    return page;
}

QWidget* Tfilinfoform::makeDrivePage()
{
    auto* page = new QWidget(this);
    EditDisknavn = nameField(page);
    LabelFreeSpace = value(page);
    LabelAnvendtSpace = value(page);
    LabelKapasitet = value(page);
    ProgressBar = new QProgressBar(page);
    // The bar shows the used share in percent, brugtProcent from the DrivePage.
    ProgressBar->setRange(0, 100);
    ProgressBar->setFixedHeight(16);
    LabelType = value(page);
    LabelFilsystem = value(page);
    auto* form = new QFormLayout(page);
    form->addRow(
        titled(picture(page, themedIcon("drive-harddisk", QStyle::SP_DriveHDIcon)), EditDisknavn));
    form->addRow(QStringLiteral("Ledig plads:"), LabelFreeSpace);
    form->addRow(QStringLiteral("Anvendt plads:"), LabelAnvendtSpace);
    form->addRow(QStringLiteral("Kapasitet:"), LabelKapasitet);
    form->addRow(ProgressBar);
    form->addRow(QStringLiteral("Type:"), LabelType);
    form->addRow(QStringLiteral("Filsystem:"), LabelFilsystem);
    return page;
}

QWidget* Tfilinfoform::makeFolderPage()
{
    auto* page = new QWidget(this);
    EditMappenavn = nameField(page);
    LabelPlacering = value(page);
    // Long paths wrap instead of widening the window.
    LabelPlacering->setWordWrap(true);
    LabelMappeSize = value(page);
    LabelMappeIndhold = value(page);
    LabeloprettelsesDato = value(page);
    auto* form = new QFormLayout(page);
    form->addRow(titled(picture(page, themedIcon("folder", QStyle::SP_DirIcon)), EditMappenavn));
    form->addRow(QStringLiteral("Placering:"), LabelPlacering);
    form->addRow(QStringLiteral("Størrelse:"), LabelMappeSize);
    form->addRow(QStringLiteral("Indeholder:"), LabelMappeIndhold);
    form->addRow(QStringLiteral("Oprettet:"), LabeloprettelsesDato);
    return page;
}

void Tfilinfoform::choosePage(int page, const QString& caption)
{
    // Kept so that showFolder can tell whether the folder page is the one already shown.
    SideNummer = page;
    setWindowTitle(caption);
    // Only the page the program chose can be seen.
    for (int i = 0; i < Bog->count(); ++i)
        Bog->setTabEnabled(i, i == page);
    Bog->setCurrentIndex(page);
    show();
    // show and raise bring back a window that was closed and bring it in front of other windows.
    raise();
}

void Tfilinfoform::showFile(const FilePage& p)
{
    // Kept for Anvend, which acts on this path rather than on the name field.
    Filnavn = p.path;
    ikonBox->setPixmap(iconOf(p).pixmap(32, 32));
    EditFilnavn->setText(p.filnavn);
    EditPath->setText(p.placering);
    LabelSize->setText(p.stoerrelse);
    LabelOprettet->setText(p.oprettet);
    LabelForandret->setText(p.aendret);
    LabelAabnet->setText(p.aabnet);
    cbReadOnly->setChecked(p.readOnly);
    cbHidden->setChecked(p.hidden);
    // Each newly shown file starts with Anvend off.
    m_anvend->setEnabled(false);
    LabelFiltype->setText(p.filtype);
    choosePage(0, QStringLiteral("Fil egenskaber"));
}

void Tfilinfoform::showFolder(const FolderPage& p)
{
    EditMappenavn->setText(p.mappenavn);
    LabelPlacering->setText(p.placering);
    LabelMappeSize->setText(p.stoerrelse);
    LabelMappeIndhold->setText(p.indhold);
    LabeloprettelsesDato->setText(p.oprettet);
    // Repeated folder updates only change the texts while the folder page is open. The page is
    // chosen, shown and raised again only when another page was shown or the window was closed.
    if (SideNummer != 2 || !isVisible())
        choosePage(2, QStringLiteral("Mappe egenskaber"));
}

void Tfilinfoform::showDrive(const DrivePage& p)
{
    EditDisknavn->setText(p.disknavn);
    LabelFreeSpace->setText(p.ledig);
    LabelAnvendtSpace->setText(p.anvendt);
    LabelKapasitet->setText(p.kapacitet);
    ProgressBar->setValue(p.brugtProcent);
    LabelType->setText(p.type);
    LabelFilsystem->setText(p.filsystem);
    choosePage(1, QStringLiteral("Drev egenskaber"));
}

void Tfilinfoform::aAnvendExecute()
{
    // Without an applier nothing is set, and the result is empty.
    const std::optional<QString> now
        = anvend ? anvend(Filnavn, cbReadOnly->isChecked(), cbHidden->isChecked()) : std::nullopt;
    if (now) {
        // Hiding renames the file: follow it.
        Filnavn = *now;
        // Only the name part of the new path goes into the name field: "/a/b.txt" gives "b.txt".
        EditFilnavn->setText(QFileInfo(*now).fileName());
    }
    // Disabled whether or not the attributes were set, until the next click on a box.
    m_anvend->setEnabled(false);
}

QString Tfilinfoform::shownName() const
{
    return EditFilnavn->text();
}

QString Tfilinfoform::shownCreated() const
{
    return LabelOprettet->text();
}

QPixmap Tfilinfoform::shownIcon() const
{
    return ikonBox->pixmap();
}

void Tfilinfoform::updateSizeActions()
{
    // Widening is offered up to a width of 1920 and shrinking above 360. After Sammenfold the
    // width is 350, so only Udfold stays enabled.
    aUdfold->setEnabled(width() <= 1920);
    aSammenfold->setEnabled(width() > 360);
}
