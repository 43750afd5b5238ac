// SPDX-License-Identifier: GPL-3.0-or-later
#include "tmappeform.h"

#include "platform/specialfolders.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Tavlebygger {

Tmappeform::Tmappeform(Prompter& prompter, QString progdir, QWidget* parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_progdir(std::move(progdir))
{
    setWindowTitle(QStringLiteral("Strukturmappe"));
    m_driveBox = new QComboBox;
    m_dirs = new QFileSystemModel(this);
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirs->setRootPath(QStringLiteral("/"));
    m_dirBox = new QTreeView;
    m_dirBox->setModel(m_dirs);
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        m_dirBox->hideColumn(c);
    m_dirBox->setHeaderHidden(true);
    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_filBox = new QListView;
    m_filBox->setModel(m_files);
    m_mappeEdit = new QLineEdit;
    m_mappeEdit->setToolTip(QStringLiteral("Indfør selve mappenavnet, husk eventuelt: /"));
    m_dirMemo = new QLineEdit;

    auto tool = [](const QString& text, const QString& hint) {
        auto* b = new QToolButton;
        b->setText(text);
        b->setToolTip(hint);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    QToolButton* desktop = tool(QStringLiteral("Skrivebord"), QStringLiteral("Desktop mappe"));
    QToolButton* docs = tool(QStringLiteral("Dokumenter"), QStringLiteral("Dokument mappe"));
    QToolButton* program = tool(QStringLiteral("Program"), QStringLiteral("Program mappe"));
    auto* slet = new QPushButton(QStringLiteral("Slet"));
    slet->setToolTip(QStringLiteral("Slet valgte tomme mappe"));
    auto* ok = new QPushButton(QStringLiteral("Indfør"));
    ok->setToolTip(QStringLiteral("Luk og indfør strukturens mappenavn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuller"));
    cancel->setToolTip(QStringLiteral("Luk uden at indføre mappenavn"));

    auto* grid = new QGridLayout(this);
    auto* tools = new QHBoxLayout;
    for (QToolButton* b : { desktop, docs, program })
        tools->addWidget(b);
    tools->addStretch();
    tools->addWidget(m_driveBox);
    grid->addLayout(tools, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Vælg grundmappe")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Filer")), 1, 1);
    grid->addWidget(m_dirBox, 2, 0);
    grid->addWidget(m_filBox, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Mappenavn")), 3, 0, 1, 2);
    grid->addWidget(m_mappeEdit, 4, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Strukturmappe")), 5, 0, 1, 2);
    grid->addWidget(m_dirMemo, 6, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(slet);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 7, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    setFixedSize(560, 460);

    fillDrives();
    connect(m_driveBox, &QComboBox::activated, this,
        [this](int i) { setBase(m_driveBox->itemData(i).toString()); });
    connect(m_dirBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& i) {
            if (i.isValid() && m_dirs->filePath(i) != QDir::cleanPath(m_valg.base())) {
                m_valg.setBase(m_dirs->filePath(i));
                m_filBox->setRootIndex(m_files->setRootPath(m_valg.base()));
                compose();
            }
        });
    connect(m_mappeEdit, &QLineEdit::textChanged, this, &Tmappeform::compose);
    connect(desktop, &QToolButton::clicked, this, [this] {
        if (m_valg.useSpecial(SpecialFolders::desktop(),
                QStringLiteral("Kunne ikke finde skrivebordsmappen."), m_prompter))
            setBase(m_valg.base());
    });
    connect(docs, &QToolButton::clicked, this, [this] {
        if (m_valg.useSpecial(SpecialFolders::documents(),
                QStringLiteral("Kunne ikke finde dokumentmappen."), m_prompter))
            setBase(m_valg.base());
    });
    connect(program, &QToolButton::clicked, this, [this] { setBase(m_progdir); });
    connect(slet, &QPushButton::clicked, this, &Tmappeform::sletKnapClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setBase(QStringLiteral("/"));
}

void Tmappeform::fillDrives()
{
    m_driveBox->clear();
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString label = v.isRoot() ? QStringLiteral("/") : v.rootPath();
        m_driveBox->addItem(label, v.rootPath());
    }
}

void Tmappeform::setBase(const QString& folder)
{
    m_valg.setBase(folder);
    const QModelIndex at = m_dirs->index(QDir::cleanPath(m_valg.base()));
    m_dirBox->setCurrentIndex(at);
    m_dirBox->scrollTo(at);
    m_dirBox->expand(at);
    m_filBox->setRootIndex(m_files->setRootPath(m_valg.base()));
    compose();
}

QString Tmappeform::path() const
{
    return m_dirMemo->text();
}

void Tmappeform::compose()
{
    m_dirMemo->setText(m_valg.compose(m_mappeEdit->text()));
}

void Tmappeform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_mappeEdit->clear();
    compose();
    m_mappeEdit->setFocus();
}

void Tmappeform::sletKnapClick()
{
    m_valg.slet(m_prompter);
    setBase(m_valg.base());
}

} // namespace Tavlebygger
