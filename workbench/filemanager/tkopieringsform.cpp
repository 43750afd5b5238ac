// SPDX-License-Identifier: GPL-3.0-or-later
#include "tkopieringsform.h"

#include "shared/widgets/appicons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QIcon pictureFor(int picture)
{
    switch (picture) {
    case 7:
        return themedIcon("edit-cut", QStyle::SP_ArrowForward);
    case 4:
        return themedIcon("edit-delete", QStyle::SP_TrashIcon);
    default:
        return themedIcon("edit-copy", QStyle::SP_FileDialogNewFolder);
    }
}

} // namespace

Tkopieringsform::Tkopieringsform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , Editsource(new QLineEdit(this))
    , EditDest(new QLineEdit(this))
    , filBox(new QListWidget(this))
    , mappeBox(new QListWidget(this))
    , LabelSpm(new QLabel(this))
    , Image1(new QLabel(this))
    , m_ja(new QPushButton(QStringLiteral("Ja"), this))
    , m_nej(new QPushButton(QStringLiteral("Nej"), this))
{
    setModal(true);
    Editsource->setReadOnly(true);
    EditDest->setReadOnly(true);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Filer:"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Mapper:"), this), 0, 1);
    lists->addWidget(filBox, 1, 0);
    lists->addWidget(mappeBox, 1, 1);
    Image1->setFixedSize(32, 32);
    QFont question = LabelSpm->font();
    question.setBold(true);
    LabelSpm->setFont(question);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Image1);
    bottom->addWidget(LabelSpm, 1);
    bottom->addWidget(m_nej);
    bottom->addWidget(m_ja);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Kildemappe:"), this));
    layout->addWidget(Editsource);
    layout->addLayout(lists, 1);
    layout->addWidget(new QLabel(QStringLiteral("Destignationsmappe:"), this));
    layout->addWidget(EditDest);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    connect(m_ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_nej, &QPushButton::clicked, this, &QDialog::reject);
    m_ja->setDefault(true);
    resize(520, 380);
}

void Tkopieringsform::fill(const Confirmation& c)
{
    setWindowTitle(c.caption);
    LabelSpm->setText(c.question);
    Image1->setPixmap(pictureFor(c.picture).pixmap(32, 32));
    filBox->clear();
    filBox->addItems(c.files);
    mappeBox->clear();
    mappeBox->addItems(c.folders);
    Editsource->setText(c.source);
    EditDest->setText(c.dest);
}
