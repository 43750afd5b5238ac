// SPDX-License-Identifier: GPL-3.0-or-later
#include "tmainform.h"

#include "ikkegemt.h"
#include "platform/launcher.h"
#include "platform/scripthost.h"
#include "platform/shellstart.h"
#include "shared/quietprompter.h"
#include "shared/struktur/tstruktur.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/print/tprintform.h"
#include "shared/widgets/qtprompter.h"
#include "shared/widgets/vinduespladsfil.h"
#include "teditform.h"
#include "tmappeform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace Tavlebygger {

namespace {

template <typename W> W* hinted(W* w, const QString& hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
    return w;
}

// A push button that follows an action: its caption, hint and enabled state.
QPushButton* actionButton(QAction* a)
{
    auto* b = new QPushButton(a->text());
    b->setToolTip(a->toolTip());
    b->setStatusTip(a->statusTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    b->setEnabled(a->isEnabled());
    return b;
}

QPushButton* smallButton(const QString& text, const QString& hint)
{
    auto* b = hinted(new QPushButton(text), hint);
    b->setStyleSheet(QStringLiteral("padding: 4px 8px;"));
    b->setMinimumWidth(b->sizeHint().width());
    return b;
}

QLabel* note(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setObjectName(QStringLiteral("note"));
    l->setStyleSheet(QStringLiteral("color: #33506e;"));
    return l;
}

const char* const kIkoner[9] = { "Grøn bog", "Rød bog", "Tekstsymbol", "Information", "Udråb",
    "Spørgsmål", "Bog!", "Bog?", "Mappe" };
const char* const kFlyt[6] = { "Indsæt på linie som sidste", "Indsæt på linie som første",
    "Indsæt på linie før", "Indsæt som sidste underpunkt", "Indsæt som første underpunkt",
    "Indsæt som grundelement" };
const TNodeAttachMode kFlytModes[5] = { TNodeAttachMode::naAdd, TNodeAttachMode::naAddFirst,
    TNodeAttachMode::naInsert, TNodeAttachMode::naAddChild, TNodeAttachMode::naAddChildFirst };

} // namespace

TMainForm::TMainForm(QString progdir, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent)
    , m_progdir(std::move(progdir))
    , m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Struktur konstruktøren"));
    if (!m_prompter) {
        m_ownPrompter = std::make_unique<QtPrompter>(this, QStringLiteral("Tavlebygger"));
        m_prompter = m_ownPrompter.get();
    }
    m_model.setDataOn(true);
    m_launcher = makeProcessLauncher();
    m_host = std::make_unique<ScriptHost>(*m_launcher, ScriptHost::defaultPrefix(),
        ScriptHost::hostScriptIn(QCoreApplication::applicationDirPath()));
    m_shell = std::make_unique<ShellStart>(*m_launcher, *m_host);
    const QString programdir = m_progdir + QStringLiteral("/Opgavestruktur");
    const QString options = programdir + QStringLiteral("/options/");
    QDir().mkpath(programdir);

    m_mappeForm = new Tmappeform(*m_prompter, m_progdir, this);
    m_editForm = new TeditForm(options + QStringLiteral("editopt.txt"), this);
    m_editForm->setWindowFlag(Qt::Window);
    m_printForm = new Tprintform(Tprintform::Program::Tavlebygger, *m_prompter,
        options + QStringLiteral("printoptions.txt"), m_editForm);
    m_printForm->setPdfPath(m_progdir + QStringLiteral("/udskrift.pdf"));
    m_printForm->setDocumentSource([this] { return m_editForm->document(); });
    m_editForm->setPrintForm(m_printForm);
    m_editForm->setOpener([this](const QString& path) { shell(QStringLiteral("open"), path); });
    m_editForm->setCloseGuard([this] { return m_bygger->tekstKanGaa(); });
    m_bygger = std::make_unique<Bygger>(m_model, *m_editForm->document(), *m_prompter, m_progdir);

    createActions();
    m_pages = new QTabWidget;
    m_pages->addTab(createProjekter(), QStringLiteral("Projekter"));
    m_pages->addTab(createStrukturen(), QStringLiteral("Strukturen"));
    setCentralWidget(m_pages);
    statusBar()->setObjectName(QStringLiteral("infoBar"));

    resize(1060, 640);
    setGeometry(Vinduesplads::load(options + QStringLiteral("mainopt.txt"), geometry()));
    if (!QFileInfo::exists(options + QStringLiteral("editopt.txt")))
        m_editForm->move(x() + width() / 2, y() + 80);
    LoadStrukturBoks();
    m_files->setRootPath(programdir);
    m_filbox->setRootIndex(m_files->index(programdir));
    m_edits[2]->setText(QDir::toNativeSeparators(programdir));

    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TMainForm::updateActions);
    idle->start(200);
    updateActions();
}

TMainForm::~TMainForm() = default;

void TMainForm::createActions()
{
    auto make = [this](const QString& text, const QString& hint) {
        auto* a = new QAction(text, this);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    m_clear = make(QStringLiteral("Klargør"), QStringLiteral("Klargør til nyt element"));
    m_insert = make(QStringLiteral("Indsæt"), QStringLiteral("Indsæt som nyt element"));
    m_rediger = make(QStringLiteral("Rediger"), QStringLiteral("Rediger valgte element"));
    m_slet = make(QStringLiteral("Slet"), QStringLiteral("Slet valgte element"));
    m_gem = make(QStringLiteral("Gem"), QStringLiteral("Gem strukturen"));
    m_reload = make(QStringLiteral("Genindlæs"),
        QStringLiteral("Genindlæs struktur ved fortrydelse af ændring der ikke er gemt"));
    connect(m_clear, &QAction::triggered, this, [this] {
        if (!m_bygger->tekstKanGaa())
            return;
        m_bygger->glemTekst();
        ClearToNew(true);
    });
    connect(m_insert, &QAction::triggered, this, [this] {
        if (m_bygger->indsaet(felter()))
            ClearToNew(true);
    });
    connect(m_rediger, &QAction::triggered, this, [this] {
        if (m_bygger->rediger(felter()))
            ClearToNew(true);
    });
    connect(m_slet, &QAction::triggered, this, [this] {
        if (m_bygger->sletNode())
            ClearToNew(true);
    });
    connect(m_gem, &QAction::triggered, this, &TMainForm::gem);
    connect(m_reload, &QAction::triggered, this, [this] {
        if (!m_bygger->tekstKanGaa())
            return;
        m_bygger->glemTekst();
        if (auto r = m_model.HentStruktur(); !r.ok())
            m_prompter->information(r.error());
        ClearToNew(true);
    });
}

QWidget* TMainForm::createProjekter()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Eksisterende strukturer")));
    m_strukturboks = new QListWidget;
    left->addWidget(m_strukturboks, 1);
    auto* redigerKnap = hinted(new QPushButton(QStringLiteral("Indlæs struktur")),
        QStringLiteral("Rediger valgte struktur"));
    auto* sletKnap = hinted(new QPushButton(QStringLiteral("Slet struktur")),
        QStringLiteral("Slet valgte struktur med den angivne strukturmappe"));
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(redigerKnap);
    knapper->addWidget(sletKnap);
    left->addLayout(knapper);

    auto* ny = new QGroupBox(QStringLiteral("Ny struktur"));
    auto* nyForm = new QFormLayout(ny);
    m_navnEdit = hinted(new QLineEdit, QStringLiteral("Indfør strukturens unikke navn"));
    m_strukturmappeEdit = hinted(new QLineEdit,
        QStringLiteral("Indfør den mappe som strukturen skal pladseres i, relateret til det "
                       "program, der skal anvende strukturen"));
    auto* speed = smallButton(QStringLiteral("…"),
        QStringLiteral("Find mappe i dialogboks, og tilføj eventuelt nye mapper"));
    auto* mappeRow = new QHBoxLayout;
    mappeRow->addWidget(m_strukturmappeEdit);
    mappeRow->addWidget(speed);
    auto* opretKnap = hinted(new QPushButton(QStringLiteral("Opret ny struktur")),
        QStringLiteral("Gem og opret ny struktur"));
    nyForm->addRow(QStringLiteral("Struktur navn"), m_navnEdit);
    nyForm->addRow(QStringLiteral("Struktur mappe"), mappeRow);
    nyForm->addRow(QString(), opretKnap);

    auto* stier = new QGroupBox(QStringLiteral("Valgte struktur"));
    auto* stiForm = new QFormLayout(stier);
    const char* labels[3] = { "Strukturfil", "Datafil", "Dokumentmappe" };
    const char* texts[3] = { "Strukturfil navn", "Datafil navn", "Dokumentmappe navn" };
    for (int i = 0; i < 3; ++i) {
        m_edits[i] = new QLineEdit(QString::fromUtf8(texts[i]));
        m_edits[i]->setReadOnly(true);
        stiForm->addRow(QString::fromUtf8(labels[i]), m_edits[i]);
    }
    auto* mappeKnap = smallButton(
        QStringLiteral("Dokumentmappe"), QStringLiteral("Åben aktuelle dokumentmappe i stifinder"));
    auto* redigerFil
        = smallButton(QStringLiteral("Rediger"), QStringLiteral("Rediger valgte fil fi fillisten"));
    auto* filKnapper = new QHBoxLayout;
    filKnapper->addWidget(mappeKnap);
    filKnapper->addWidget(redigerFil);
    filKnapper->addStretch();
    stiForm->addRow(QString(), filKnapper);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_filbox = new QListView;
    m_filbox->setModel(m_files);

    auto* right = new QVBoxLayout;
    right->addWidget(ny);
    right->addWidget(stier);
    right->addWidget(new QLabel(QStringLiteral("Filer i dokumentmappe")));
    right->addWidget(m_filbox, 1);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);

    connect(m_strukturboks, &QListWidget::itemClicked, this, &TMainForm::strukturboksClick);
    connect(m_strukturboks, &QListWidget::itemDoubleClicked, this, &TMainForm::redigerKnapClick);
    connect(redigerKnap, &QPushButton::clicked, this, &TMainForm::redigerKnapClick);
    connect(sletKnap, &QPushButton::clicked, this, &TMainForm::sletKnapClick);
    connect(opretKnap, &QPushButton::clicked, this, &TMainForm::opretKnapClick);
    connect(speed, &QPushButton::clicked, this, [this] {
        if (m_mappeForm->exec() == QDialog::Accepted)
            m_strukturmappeEdit->setText(m_mappeForm->path());
    });
    connect(mappeKnap, &QPushButton::clicked, this,
        [this] { shell(QStringLiteral("open"), QDir::fromNativeSeparators(m_edits[2]->text())); });
    connect(redigerFil, &QPushButton::clicked, this, [this] {
        const QModelIndex i = m_filbox->currentIndex();
        if (!i.isValid())
            m_prompter->information(QStringLiteral("Der er ikke valgt en fil!"));
        else
            shell(QStringLiteral("edit"), m_files->filePath(i));
    });
    return page;
}

QWidget* TMainForm::createStrukturen()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);

    auto* left = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    QPushButton* udfold
        = smallButton(QStringLiteral("Udfold"), QStringLiteral("Udfold strukturen"));
    QPushButton* sammen
        = smallButton(QStringLiteral("Sammenfold"), QStringLiteral("Sammenfold strukturen"));
    QPushButton* sorter
        = smallButton(QStringLiteral("Sorter"), QStringLiteral("Sorter strukturen alfabetisk"));
    for (QPushButton* b : { udfold, sammen, sorter })
        bar->addWidget(b);
    bar->addStretch();
    left->addLayout(bar);
    m_tree = new TStruktur(&m_model);
    m_tree->setMinimumWidth(300);
    left->addWidget(m_tree, 1);
    m_infoLabel = new QLabel(QStringLiteral("Strukturnavn: "));
    m_infoLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4f9c;"));
    auto* bund = new QHBoxLayout;
    bund->addWidget(m_infoLabel, 1);
    bund->addWidget(actionButton(m_gem));
    bund->addWidget(actionButton(m_reload));
    left->addLayout(bund);

    auto* right = new QVBoxLayout;
    right->addWidget(createNodeFields());
    right->addWidget(createChoices());
    right->addWidget(
        note(QStringLiteral("Ved redigering og indførelse af nye elementer, så tænk over "
                            "hvordan strukturen bruges!")));
    right->addWidget(note(QStringLiteral(
        "Anvend ikke sortering af strukturelementer og Gem uden det er gennemtænkt, da det ikke "
        "kan "
        "annuleres, og altså medfører at alle punkter skal flyttes manuelt tilbage.")));
    right->addWidget(note(QStringLiteral(
        "Visse handlinger som for eksempel Slet-handling og Sorter-handling er ikke omfattet af "
        "Auto gem og kan altså annuleres ved Genindlæs.")));
    right->addStretch();
    row->addLayout(left, 2);
    row->addLayout(right, 3);

    auto whenNodes = [this](auto f) {
        return [this, f] {
            if (m_model.nodeCount() > 0)
                f();
        };
    };
    connect(udfold, &QPushButton::clicked, this, whenNodes([this] { m_tree->FullExpand(); }));
    connect(sammen, &QPushButton::clicked, this, whenNodes([this] { m_tree->FullCollapse(); }));
    connect(sorter, &QPushButton::clicked, this, whenNodes([this] {
        m_model.sortAll();
        m_model.setModified(true);
    }));
    connect(m_tree, &TStruktur::nodeActivated, this, &TMainForm::nodeClick);
    return page;
}

QWidget* TMainForm::createNodeFields()
{
    auto* box = new QGroupBox(QStringLiteral("Element"));
    auto* grid = new QGridLayout(box);
    m_tekstEdit = new QLineEdit;
    m_dataEdit = new QLineEdit;
    auto* fn = smallButton(QStringLiteral("Fn"), QStringLiteral("Indsæt konstrueret filnavn"));
    auto* inf = smallButton(QStringLiteral("Inf"), QStringLiteral("Check om filnavnet eksisterer"));
    grid->addWidget(new QLabel(QStringLiteral("Tekst")), 0, 0);
    grid->addWidget(m_tekstEdit, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Elementets filnavn")), 1, 0);
    grid->addWidget(m_dataEdit, 1, 1);
    grid->addWidget(fn, 1, 2);
    grid->addWidget(inf, 1, 3);

    m_gemCheck = hinted(new QCheckBox(QStringLiteral("Auto gem")),
        QStringLiteral("Gem automatisk strukturen ved Indsæt og Rediger"));
    m_gemCheck->setChecked(true);
    m_sorterCheck = hinted(new QCheckBox(QStringLiteral("Sorter")),
        QStringLiteral("Sorter elementerne alfabetisk ved Indsæt og Rediger"));
    m_autoNavn = hinted(new QCheckBox(QStringLiteral("Auto navn")),
        QStringLiteral("Konstruer filnavn og indsæt titlen i teksten ved Enter"));
    m_flytmodeBox = hinted(new QCheckBox(QStringLiteral("Arranger elementer")),
        QStringLiteral("Afkryds boksen for at flytte rundt på elementerne, afkryds bagefter"));
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : { m_gemCheck, m_sorterCheck, m_autoNavn, m_flytmodeBox })
        checks->addWidget(c);
    checks->addStretch();
    grid->addLayout(checks, 2, 0, 1, 4);

    auto* skriv = hinted(new QPushButton(QStringLiteral("Skriv tekst")),
        QStringLiteral("Åben eller luk teksteditor"));
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(skriv);
    knapper->addStretch();
    for (QAction* a : { m_clear, m_insert, m_rediger, m_slet })
        knapper->addWidget(actionButton(a));
    grid->addLayout(knapper, 3, 0, 1, 4);

    connect(fn, &QPushButton::clicked, this, [this] { m_dataEdit->setText(m_bygger->fn()); });
    connect(inf, &QPushButton::clicked, this, [this] { m_bygger->check(m_dataEdit->text()); });
    connect(skriv, &QPushButton::clicked, this, [this] {
        if (!m_editForm->isVisible())
            m_editForm->show();
        else if (m_bygger->tekstKanGaa())
            m_editForm->hide();
    });
    connect(m_tekstEdit, &QLineEdit::returnPressed, this, &TMainForm::enterInField);
    connect(m_dataEdit, &QLineEdit::returnPressed, this, &TMainForm::enterInField);
    return box;
}

QWidget* TMainForm::createChoices()
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* ikon = new QGroupBox(QStringLiteral("Element ikon"));
    auto* ikonGrid = new QGridLayout(ikon);
    m_ikonBox = new QButtonGroup(this);
    const QVector<QIcon> icons = TStruktur::standardIcons();
    for (int i = 0; i < 9; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kIkoner[i]));
        b->setIcon(icons.at(i));
        m_ikonBox->addButton(b, i);
        ikonGrid->addWidget(b, i / 3, i % 3);
    }
    m_ikonBox->button(0)->setChecked(true);
    auto* flyt = new QGroupBox(QStringLiteral("Indsæt og flyt metode"));
    auto* flytLayout = new QVBoxLayout(flyt);
    m_flytBox = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kFlyt[i]));
        m_flytBox->addButton(b, i);
        flytLayout->addWidget(b);
    }
    m_flytBox->button(0)->setChecked(true);
    row->addWidget(ikon, 3);
    row->addWidget(flyt, 2);
    connect(m_flytBox, &QButtonGroup::idClicked, this, [this](int id) {
        if (id < 5)
            m_model.setFlytmode(kFlytModes[id]);
        m_tree->setSomGrundnode(id == 5);
    });
    return w;
}

void TMainForm::updateActions()
{
    const bool tekst = !m_tekstEdit->text().isEmpty();
    const bool valgt = m_model.selected() != nullptr;
    m_clear->setEnabled(tekst || !m_dataEdit->text().isEmpty());
    m_insert->setEnabled(tekst);
    m_rediger->setEnabled(valgt && tekst);
    m_slet->setEnabled(valgt && tekst);
    m_gem->setEnabled(m_model.Modified());
    m_reload->setEnabled(m_model.Modified());
    const bool andet = !m_dataEdit->text().isEmpty() && !m_model.Infomappe().isEmpty();
    m_editForm->setAndetFil(andet ? m_bygger->nodeFil(m_dataEdit->text()) : QString());
}

QString TMainForm::chosenEntry() const
{
    const QListWidgetItem* item = m_strukturboks->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

NodeFelter TMainForm::felter() const
{
    return { m_tekstEdit->text(), m_dataEdit->text(), std::max(0, m_ikonBox->checkedId()),
        m_sorterCheck->isChecked(), m_gemCheck->isChecked() };
}

void TMainForm::showFelter(const NodeFelter& f)
{
    m_tekstEdit->setText(f.tekst);
    m_dataEdit->setText(f.data);
    if (QAbstractButton* b = m_ikonBox->button(f.ikon))
        b->setChecked(true);
}

void TMainForm::LoadStrukturBoks()
{
    m_strukturboks->clear();
    m_strukturboks->addItems(m_bygger->LoadStrukturBoks());
}

void TMainForm::ClearToNew(bool focus)
{
    m_tekstEdit->clear();
    m_dataEdit->clear();
    m_editForm->document()->clear();
    m_editForm->document()->setModified(false);
    if (focus)
        m_tekstEdit->setFocus();
}

void TMainForm::showStructure(const QString& entry)
{
    m_pages->setCurrentIndex(1);
    m_infoLabel->setText(QStringLiteral("Strukturnavn: ") + entry);
    m_editForm->show();
}

void TMainForm::opretKnapClick()
{
    if (!m_bygger->tekstKanGaa())
        return;
    ClearToNew(false);
    if (auto entry = m_bygger->opret(m_navnEdit->text(), m_strukturmappeEdit->text())) {
        LoadStrukturBoks();
        showStructure(*entry);
    }
}

void TMainForm::redigerKnapClick()
{
    if (!m_bygger->tekstKanGaa())
        return;
    ClearToNew(false);
    if (auto entry = m_bygger->indlaes(chosenEntry()))
        showStructure(*entry);
}

void TMainForm::strukturboksClick()
{
    const auto reg = m_bygger->stier(chosenEntry());
    if (!reg)
        return;
    m_edits[0]->setText(QDir::toNativeSeparators(reg->strukturfil));
    m_edits[1]->setText(QDir::toNativeSeparators(reg->datafil));
    m_edits[2]->setText(QDir::toNativeSeparators(reg->tekstmappe));
    m_files->setRootPath(reg->tekstmappe);
    m_filbox->setRootIndex(m_files->index(reg->tekstmappe));
}

void TMainForm::sletKnapClick()
{
    const QString entry = chosenEntry();
    if (m_bygger->sletStruktur(entry))
        delete m_strukturboks->takeItem(m_strukturboks->currentRow());
}

void TMainForm::nodeClick()
{
    if (!m_bygger->tekstKanGaa())
        return;
    ClearToNew(false);
    if (auto f = m_bygger->klikNode(m_flytmodeBox->isChecked()))
        showFelter(*f);
}

void TMainForm::enterInField()
{
    NodeFelter f = felter();
    const bool done = m_bygger->indsaetVedEnter(f, m_autoNavn->isChecked());
    m_dataEdit->setText(f.data);
    if (done)
        ClearToNew(true);
}

void TMainForm::shell(const QString& verb, const QString& path)
{
    const int code = m_shell->execute({ verb, path, {}, {} });
    if (!ShellStart::succeeded(code))
        m_prompter->information(QStringLiteral("%1 kunne ikke åbnes (fejl %2).")
                                    .arg(QDir::toNativeSeparators(path))
                                    .arg(code));
}

bool TMainForm::gem()
{
    // A tree that was read only in part overwrites its file only when the user says so.
    if (m_model.partlyLoaded()) {
        if (!m_prompter->askYesNo({ QStringLiteral("Strukturfilen %1 kunne ikke indlæses helt.")
                                        .arg(QDir::toNativeSeparators(m_model.Strukturfile())),
                QStringLiteral("Skal den alligevel overskrives med det, der blev indlæst?") }))
            return false;
        m_model.allowOverwrite();
    }
    const Result<bool> r = m_model.GemStruktur();
    if (!r.ok())
        m_prompter->information(r.error());
    return r.ok();
}

void TMainForm::GemOpt() const
{
    gemOpt(*m_prompter);
}

void TMainForm::gemOpt(Prompter& til) const
{
    const QString options = m_bygger->optionsDir() + u'/';
    for (const Status& s : { m_editForm->GemOpt(), m_printForm->plads().save(),
             Vinduesplads::save(options + QStringLiteral("mainopt.txt"), geometry()) }) {
        if (!s)
            til.information(s.error());
    }
}

void TMainForm::quitWithoutQuestions()
{
    if (std::exchange(m_quitting, true))
        return;
    // Nobody is there to answer: messages go to the error stream.
    QuietPrompter stille;
    gemOpt(stille);
    if (!m_ikkeGemtRod.isEmpty()) {
        if (const QString fejl = IkkeGemt::gem(*m_bygger, m_ikkeGemtRod); !fejl.isEmpty())
            stille.information(fejl);
    }
    // Ends the loops that run now (a question box's too); the queued call ends a main loop
    // that has not started yet.
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    // Unsaved changes to the tree or the text are not dropped without a word.
    if (!m_bygger->tekstKanGaa()) {
        event->ignore();
        return;
    }
    if (m_model.Modified()) {
        const auto answer = m_prompter->askYesNoCancel(
            QStringLiteral("Strukturen er ændret og ikke gemt. Skal den gemmes?"));
        if (answer == Prompter::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == Prompter::Answer::Yes && !gem()) {
            event->ignore();
            return;
        }
    }
    GemOpt();
    m_editForm->hide();
    m_printForm->hide();
    event->accept();
}

} // namespace Tavlebygger
