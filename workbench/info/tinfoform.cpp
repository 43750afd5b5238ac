// SPDX-License-Identifier: GPL-3.0-or-later
#include "tinfoform.h"

#include "infoikoner.h"
#include "shared/struktur/strukturmodel.h"
#include "shared/struktur/tstruktur.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/vinduessted.h"
#include "turlform.h"
#include "webvisning.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// m_newNavn copies m_strukturnavn, which therefore must be declared before it in the class. The
// window starts on the program structure.
Tinfoform::Tinfoform(Indstillinger indstillinger, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_ind(std::move(indstillinger))
    , m_strukturnavn(QString::fromLatin1(InfoStrukturer::kProgramStruktur))
    , m_newNavn(m_strukturnavn)
    , m_model(new StrukturModel(this))
{
    // Ravnpen's structures: a removed node's pages go to the trash.
    m_model->setSletFiler(StrukturModel::htmlTilPapirkurv());
    setObjectName(QStringLiteral("infoform"));
    setWindowTitle(QStringLiteral("Strukturer"));
    setMinimumSize(760, 500);
    m_model->setDataOn(true);
    // The URL list is handed m_historik and keeps its own list in urlboks.txt in the options
    // folder.
    m_urlform = new Turlform(m_historik, m_ind.optdir + QStringLiteral("/urlboks.txt"), this);
    // Picking an entry in the URL list opens that history entry.
    connect(m_urlform, &Turlform::aabnIndeks, this, &Tinfoform::aabnFraListe);

    auto* lag = new QVBoxLayout(this);
    lag->setContentsMargins(0, 0, 0, 0);
    lag->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(bygVenstre());
    m_splitter->addWidget(bygHoejre());
    // Only the page side grows when the window is resized; the tree keeps its width.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    lag->addWidget(m_splitter, 1);
    m_infobar = new QStatusBar(this);
    m_infobar->setObjectName(QStringLiteral("infobar"));
    m_infobar->setSizeGripEnabled(true);
    lag->addWidget(m_infobar);
    // forbindHandlinger finds actions by object name, so it must run after bygVenstre and
    // bygHoejre have created them.
    forbindHandlinger();

    // The settings are read before the first structure loads. The window's position and size are
    // applied only at first show, in showEvent.
    hentOpt();
    LoadStruktur();
    opdaterHandlinger();
}

Tinfoform::~Tinfoform() = default;

QAction* Tinfoform::nyAction(const char* navn, const char* hint, const char* ikon)
{
    // Parenting to the window lets action() find the action by object name. The texts are read as
    // UTF-8 so Danish letters survive.
    auto* a = new QAction(themedIcon(ikon), QString::fromUtf8(hint), this);
    a->setObjectName(QString::fromLatin1(navn));
    a->setToolTip(QString::fromUtf8(hint));
    a->setStatusTip(QString::fromUtf8(hint));
    return a;
}

QMenu* Tinfoform::bygStrukturMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PUstrukturer"));
    for (const InfoStrukturer::Info& info : InfoStrukturer::alle()) {
        const QString operation = QString::fromLatin1(info.operation);
        // A separator goes in just before "ProgramInfo", setting it apart from the structures
        // listed above it.
        if (operation == QLatin1String("ProgramInfo"))
            menu->addSeparator();
        QAction* a = menu->addAction(QString::fromUtf8(info.caption));
        a->setObjectName(QStringLiteral("m") + operation);
        a->setStatusTip(QString::fromUtf8(info.hint));
        a->setToolTip(a->statusTip());
        // operation is captured by value, so each item opens its own structure with an empty
        // topic, which means its first node.
        connect(a, &QAction::triggered, this, [this, operation] { aabnInfo(operation, {}); });
    }
    return menu;
}

QHBoxLayout* Tinfoform::bygStrukturKnapper(QWidget* panel)
{
    auto* top = new QHBoxLayout;
    auto* tb = new QToolButton(panel);
    tb->setObjectName(QStringLiteral("tbStrukturer"));
    tb->setText(QStringLiteral("Strukturer"));
    tb->setToolTip(QStringLiteral("Informations strukturer"));
    tb->setIcon(themedIcon("view-list-tree"));
    tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tb->setPopupMode(QToolButton::InstantPopup);
    tb->setMenu(bygStrukturMenu());
    auto* udfold = new QToolButton(panel);
    udfold->setObjectName(QStringLiteral("expandKnap"));
    udfold->setToolTip(QStringLiteral("Udfold struktur"));
    udfold->setIcon(themedIcon("expand-all", QStyle::SP_ArrowDown));
    auto* sammen = new QToolButton(panel);
    sammen->setObjectName(QStringLiteral("collapseKnap"));
    sammen->setToolTip(QStringLiteral("Sammenfold struktur"));
    sammen->setIcon(themedIcon("collapse-all", QStyle::SP_ArrowUp));
    top->addWidget(tb, 1);
    top->addWidget(udfold);
    top->addWidget(sammen);
    // m_trae does not exist yet when these lambdas are made. It is created in bygVenstre right
    // after this layout is built, and the lambdas read it only when a button is clicked.
    connect(udfold, &QToolButton::clicked, this, [this] { m_trae->FullExpand(); });
    connect(sammen, &QToolButton::clicked, this, [this] { m_trae->FullCollapse(); });
    return top;
}

QHBoxLayout* Tinfoform::bygSoeg(QWidget* panel)
{
    auto* soeg = new QHBoxLayout;
    m_sEdit = new QLineEdit(panel);
    m_sEdit->setObjectName(QStringLiteral("sEdit"));
    QAction* aSearch = nyAction(
        "aSearch", "Søg i aktuelle struktur: Ctrl+S eller skriv og tryk Enter", "edit-find");
    m_sEdit->setToolTip(aSearch->toolTip());
    m_sEdit->setPlaceholderText(QStringLiteral("Søg titel"));
    m_sEdit->setClearButtonEnabled(true);
    aSearch->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // With WindowShortcut, Ctrl+S works anywhere in this window, including while the page view has
    // focus.
    aSearch->setShortcutContext(Qt::WindowShortcut);
    addAction(aSearch);
    auto* soegKnap = new QToolButton(panel);
    soegKnap->setDefaultAction(aSearch);
    soeg->addWidget(m_sEdit, 1);
    soeg->addWidget(soegKnap);
    connect(aSearch, &QAction::triggered, this, [this] { soegNode(m_sEdit->text()); });
    // Enter in an empty field does nothing, matching the search action, which is disabled then.
    connect(m_sEdit, &QLineEdit::returnPressed, this, [this] {
        if (!m_sEdit->text().isEmpty())
            soegNode(m_sEdit->text());
    });
    return soeg;
}

QWidget* Tinfoform::bygVenstre()
{
    auto* panel = new QWidget(this);
    panel->setMinimumWidth(200);
    auto* kol = new QVBoxLayout(panel);
    kol->setContentsMargins(4, 4, 2, 2);
    kol->setSpacing(3);
    kol->addLayout(bygStrukturKnapper(panel));
    kol->addLayout(bygSoeg(panel));
    m_trae = new TStruktur(m_model, panel);
    m_trae->setObjectName(QStringLiteral("Struktur"));
    // The tree only shows structures. Removing or editing nodes is not offered here.
    m_trae->setSkrivebeskyttet(true);
    // The first structure loaded is the program structure, so its icons come first. aabnInfo
    // switches icons along with the structure.
    m_trae->setIcons(infoIkoner(InfoStrukturer::Ikonliste::Program));
    kol->addWidget(m_trae, 1);
    // Activating a node shows that node's page.
    connect(m_trae, &TStruktur::nodeActivated, this, &Tinfoform::visSide);
    return panel;
}

QWidget* Tinfoform::bygHoejre()
{
    auto* panel = new QWidget(this);
    panel->setMinimumWidth(400);
    auto* kol = new QVBoxLayout(panel);
    kol->setContentsMargins(2, 4, 4, 2);
    kol->setSpacing(3);
    auto* bar = new QToolBar(panel);
    bar->setObjectName(QStringLiteral("navigationsbar"));
    bar->setIconSize(QSize(18, 18));
    bar->addAction(nyAction("Afirst", "Gå til første", "go-first"));
    bar->addAction(nyAction("Aback", "Tilbage", "go-previous"));
    bar->addAction(nyAction("Aforward", "Frem", "go-next"));
    bar->addAction(nyAction("Alast", "Gå til sidste", "go-last"));
    bar->addSeparator();
    m_edit = new QLineEdit(panel);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setToolTip(QStringLiteral("Side i strukturen eller søgeord"));
    bar->addWidget(m_edit);
    bar->addAction(nyAction("Ago", "Opdater/Gå", "go-jump"));
    bar->addSeparator();
    bar->addAction(nyAction("urlListeKnap", "Åben urllisten", "view-history"));
    bar->addAction(nyAction("redigerButton", "Rediger aktuelle hjemmeside", "document-edit"));
    kol->addWidget(bar);
    // The page view is not created here. visning() adds it to this holder's layout when it is
    // first needed.
    m_sideHolder = new QWidget(panel);
    auto* holder = new QVBoxLayout(m_sideHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    kol->addWidget(m_sideHolder, 1);
    return panel;
}

void Tinfoform::forbindHandlinger()
{
    using S = InfoHistorik::Skridt;
    // Pairs each history button's object name with the step it takes.
    const struct {
        const char* navn;
        S hvor;
    } historikKnapper[] = { { "Afirst", S::Foerste }, { "Aback", S::Tilbage },
        { "Aforward", S::Frem }, { "Alast", S::Sidste } };
    for (const auto& k : historikKnapper) {
        // The step is copied so each lambda captures its own value.
        const S hvor = k.hvor;
        connect(action(QString::fromLatin1(k.navn)), &QAction::triggered, this,
            [this, hvor] { skridt(hvor); });
    }
    connect(action(QStringLiteral("Ago")), &QAction::triggered, this, &Tinfoform::adresseGaa);
    connect(m_edit, &QLineEdit::returnPressed, this, &Tinfoform::adresseGaa);
    connect(action(QStringLiteral("urlListeKnap")), &QAction::triggered, this, [this] {
        m_urlform->show();
        m_urlform->raise();
    });
    connect(action(QStringLiteral("redigerButton")), &QAction::triggered, this,
        &Tinfoform::redigerSide);
    // Go and search are enabled only while their fields hold text. The URL list's aabnIndeks was
    // connected in the constructor before this connection, so the buttons refresh after the
    // history has moved.
    connect(m_edit, &QLineEdit::textChanged, this, &Tinfoform::opdaterHandlinger);
    connect(m_sEdit, &QLineEdit::textChanged, this, &Tinfoform::opdaterHandlinger);
    connect(m_urlform, &Turlform::aabnIndeks, this, &Tinfoform::opdaterHandlinger);
}

QAction* Tinfoform::action(const QString& name) const
{
    // Every name looked up here is one that nyAction gave an action in bygSoeg or bygHoejre.
    return findChild<QAction*>(name);
}

QString Tinfoform::infobar() const
{
    // Returns the text the status bar shows now; it is empty after clearMessage.
    return m_infobar->currentMessage();
}

void Tinfoform::opdaterHandlinger()
{
    using S = InfoHistorik::Skridt;
    action(QStringLiteral("Afirst"))->setEnabled(m_historik.kan(S::Foerste));
    action(QStringLiteral("Aback"))->setEnabled(m_historik.kan(S::Tilbage));
    action(QStringLiteral("Aforward"))->setEnabled(m_historik.kan(S::Frem));
    action(QStringLiteral("Alast"))->setEnabled(m_historik.kan(S::Sidste));
    action(QStringLiteral("Ago"))->setEnabled(!m_edit->text().isEmpty());
    action(QStringLiteral("aSearch"))->setEnabled(!m_sEdit->text().isEmpty());
}

// --- Structures and topics ----------------------------------------------------------------

void Tinfoform::aabnInfo(const QString& operation, const QString& emne)
{
    // An unknown operation leaves the window unchanged and unshown.
    const InfoStrukturer::Info* info = InfoStrukturer::forOperation(operation);
    if (!info)
        return;
    // The topic is put in the search field, so Ctrl+S then finds the next node with the same
    // title.
    m_sEdit->setText(emne);
    m_newNavn = QString::fromUtf8(info->navn);
    // The tree is reloaded only when the file differs, ignoring A–Z case. Reopening the current
    // structure keeps its expansion and history and just moves to the topic.
    if (!InfoStrukturer::sammeNavn(m_newNavn, m_strukturnavn)) {
        m_strukturnavn = m_newNavn;
        m_trae->setIcons(infoIkoner(info->ikoner));
        LoadStruktur();
    }
    goToInfo(emne);
}

void Tinfoform::LoadStruktur()
{
    // History and the URL list are emptied even when the checks below then stop the load. In that
    // case the previous tree and m_filer stay as they were.
    m_historik.sletAlle();
    m_urlform->visListe();
    opdaterHandlinger();
    const InfoStrukturer::Filer filer = InfoStrukturer::filerFor(m_ind.strukturdir, m_strukturnavn);
    // A registration file naming a path outside the folder is not a structure of ours.
    if (m_strukturnavn.contains(u'/') || !QFileInfo(filer.registrering).isFile())
        return;
    // m_filer changes only for a structure whose registration file exists, and opdaterTitel relies
    // on that.
    m_filer = filer;
    m_model->setBilledmappe(filer.billedmappe);
    m_model->setStrukturfile(filer.strukturfile);
    m_model->setDatafile(filer.datafile);
    m_model->setInfomappe(filer.infomappe);
    m_model->setHtmlmappe(filer.htmlmappe);
    // A broken structure file keeps the nodes read before the fault; the viewer shows them.
    (void)m_model->HentStruktur();
    // Clears the previous page's title, so the window shows just the structure's name until a page
    // has loaded.
    m_sidetitel.clear();
    opdaterTitel();
}

// The structure's name from the menu, and the shown page's title: "Script information –
// Echo". A page without a title of its own is named by its node when it is the selected
// node's page, else by its file.
void Tinfoform::opdaterTitel()
{
    // Until a structure has loaded, the window keeps its "Strukturer" title.
    if (m_filer.registrering.isEmpty())
        return;
    // The file's base name is the fallback title. A menu caption replaces it when a table entry
    // names the same file; for example, "VBS.txt" gives "Script information".
    QString titel = QFileInfo(m_strukturnavn).completeBaseName();
    for (const InfoStrukturer::Info& info : InfoStrukturer::alle()) {
        if (InfoStrukturer::sammeNavn(QString::fromUtf8(info.navn), m_strukturnavn))
            titel = QString::fromUtf8(info.caption);
    }
    if (!m_sidetitel.isEmpty())
        titel += QStringLiteral(" – ") + m_sidetitel;
    setWindowTitle(titel);
}

bool Tinfoform::goToInfo(const QString& openNodetekst)
{
    // Help asked for from another window comes to the front, also when it was open already.
    show();
    raise();
    activateWindow();
    // The window is shown even when there is no tree to move in, and the caller learns of this
    // from false.
    if (m_model->nodeCount() == 0)
        return false;
    // An empty topic selects the first node, so opening a structure from the menu shows its first
    // page.
    StrukturNode* node = InfoStrukturer::findEmne(*m_model, openNodetekst);
    if (!node)
        return false;
    const QModelIndex at = m_model->indexOf(node);
    m_trae->setCurrentIndex(at);
    m_trae->scrollTo(at);
    m_trae->expand(at);
    visSide();
    return true;
}

void Tinfoform::soegNode(const QString& tekst)
{
    // With no selection the search starts after the first node, so the first node is never found
    // itself.
    StrukturNode* fra = m_model->selected() ? m_model->selected() : m_model->firstNode();
    StrukturNode* node = InfoStrukturer::soegEfter(*m_model, fra, tekst);
    if (!node) {
        // When no node follows, the selection goes back to the first node but its page is not
        // loaded.
        if (m_model->firstNode())
            m_trae->setCurrentIndex(m_model->indexOf(m_model->firstNode()));
        return;
    }
    // Collapsing first means the tree is afterwards open only as far as the steps below open it.
    m_trae->FullCollapse();
    const QModelIndex at = m_model->indexOf(node);
    m_trae->setCurrentIndex(at);
    m_trae->scrollTo(at);
    m_trae->expand(at);
    visSide();
}

// --- Pages ------------------------------------------------------------------------------

Sidevisning* Tinfoform::visning()
{
    // Created on first use. A factory given in the settings replaces the browser view; otherwise
    // the web view is made.
    if (!m_visning) {
        m_visning = m_ind.fabrik ? m_ind.fabrik(m_sideHolder) : lavWebSidevisning(m_sideHolder);
        m_visning->setObjectName(QStringLiteral("WebBrowser"));
        // This uses the layout bygHoejre gave m_sideHolder.
        m_sideHolder->layout()->addWidget(m_visning);
        connect(m_visning, &Sidevisning::indlaest, this, &Tinfoform::sideIndlaest);
        connect(m_visning, &Sidevisning::titelAendret, this, [this] {
            if (const QString t = m_visning->titel(); !t.isEmpty()) {
                m_sidetitel = t;
                opdaterTitel();
            }
        });
        connect(m_visning, &Sidevisning::ikkeVist, this,
            [this](const QUrl& sted, const QString& grund) {
                m_infobar->showMessage(grund);
                // egen is false because the view's title still belongs to the page before. The
                // name therefore comes from the node or the file.
                m_sidetitel = sidetitel(sted, false);
                opdaterTitel();
            });
        // The structures share the registration folder's style sheet and link to each
        // other; nothing outside that folder is for their pages.
        m_visning->setTilladtMappe(m_ind.strukturdir);
        connect(m_visning, &Sidevisning::linkOver, this, [this](const QString& adresse) {
            if (adresse.isEmpty())
                m_infobar->clearMessage();
            else
                m_infobar->showMessage(adresse);
        });
        connect(m_visning, &Sidevisning::eksternAdresse, this, [this](const QUrl& adresse) {
            if (m_ind.eksternAdresse)
                m_ind.eksternAdresse(adresse);
        });
    }
    return m_visning;
}

void Tinfoform::visSide()
{
    const StrukturNode* node = m_model->selected();
    if (!node)
        return;
    // m_hjemmeside follows the selected node even when its page is missing, and redigerSide uses
    // it. A node without a valid page leaves the view showing the page it had.
    m_hjemmeside = InfoStrukturer::sideFil(m_filer.infomappe, *node);
    if (m_hjemmeside.isEmpty())
        return;
    naviger(m_hjemmeside);
}

void Tinfoform::naviger(const QString& maal)
{
    // findSide decides whether the target is a file, an RTF text to convert, or a web address.
    visning()->vis(findSide(maal));
}

void Tinfoform::sideIndlaest(const QUrl& sted, bool ok)
{
    // Failed loads and pages outside the text-file folder give an empty p.
    const QString p = ok ? stedNavn(m_filer.infomappe, sted) : QString();
    if (p.isEmpty()) {
        // Pages outside the text-file folder, and failed loads, leave the history alone.
        m_historik.navigationFejlet();
        opdaterHandlinger();
        return;
    }
    // The history stores paths relative to the text-file folder. For example,
    // ".../tekstfiler/Echo.html" is stored as "Echo.html".
    m_historik.sideIndlaest(p);
    m_urlform->visListe();
    // The address field shows the relative path, so Go reloads it through adresseMaal.
    m_edit->setText(p);
    opdaterHandlinger();
    m_sidetitel = sidetitel(sted, true);
    opdaterTitel();
}

QString Tinfoform::sidetitel(const QUrl& sted, bool egen) const
{
    // The page's own title wins when egen is set and the view exists.
    if (const QString t = egen && m_visning ? m_visning->titel() : QString(); !t.isEmpty())
        return t;
    const QFileInfo fil(sted.toLocalFile());
    const QFileInfo nodeside(m_hjemmeside);
    const StrukturNode* node = m_model->selected();
    // Only the folder and the base name are compared. The selected node "Echo" thus names both
    // Echo.html and an Echo.rtf shown in its place.
    if (node && fil.path() == nodeside.path()
        && fil.completeBaseName() == nodeside.completeBaseName())
        return node->text;
    return fil.completeBaseName();
}

void Tinfoform::skridt(InfoHistorik::Skridt skridt)
{
    // gaa returns an empty string for a step that cannot be taken, and then nothing is loaded.
    const QString side = m_historik.gaa(skridt);
    m_urlform->visListe();
    opdaterHandlinger();
    if (!side.isEmpty())
        naviger(m_filer.infomappe + side);
}

void Tinfoform::aabnFraListe(int index)
{
    // vaelg gives the entry at index, or empty, in which case nothing is loaded.
    const QString side = m_historik.vaelg(index);
    if (!side.isEmpty())
        naviger(m_filer.infomappe + side);
}

void Tinfoform::adresseGaa()
{
    const QString tekst = m_edit->text();
    if (tekst.isEmpty())
        return;
    // This opens the file in the text-file folder when it exists; otherwise it opens a web search
    // for the text.
    naviger(InfoStrukturer::adresseMaal(m_filer.infomappe, tekst));
}

void Tinfoform::redigerSide()
{
    // Only an existing page file is handed to the document opener, and only when the settings
    // supply one.
    if (!m_hjemmeside.isEmpty() && QFileInfo(m_hjemmeside).isFile() && m_ind.aabnDokument)
        m_ind.aabnDokument(m_hjemmeside);
}

// --- Settings and showing ---------------------------------------------------------------

void Tinfoform::hentOpt()
{
    // fundet is false when no settings file was read; the defaults below then apply.
    m_opt = InfoOptions::hent(m_ind.optdir + QStringLiteral("/information.txt"));
    if (m_opt.fundet)
        m_splitter->setSizes({ qMax(200, m_opt.traeBredde), 600 });
    else
        m_splitter->setSizes({ 240, 600 });
}

Status Tinfoform::gemOpt()
{
    InfoOptions o;
    const QRect place = Vinduessted::hent(*this);
    o.top = place.top();
    o.left = place.left();
    o.width = place.width();
    o.height = place.height();
    // Falls back to 200 when the splitter reports no sizes.
    o.traeBredde = m_splitter->sizes().value(0, 200);
    return o.gem(m_ind.optdir + QStringLiteral("/information.txt"));
}

void Tinfoform::showEvent(QShowEvent* event)
{
    // Only the first show sets the window's place. Later shows leave it where the user put it.
    if (m_opstart) {
        m_opstart = false;
        if (m_opt.fundet) {
            // The saved size is raised to at least 760 by 500 and moved so the window fits on a
            // screen.
            Vinduessted::saet(*this,
                Vinduesplads::fitOntoScreen(
                    m_opt.left, m_opt.top, qMax(760, m_opt.width), qMax(500, m_opt.height)));
            m_splitter->setSizes({ qMax(200, m_opt.traeBredde), width() });
        } else {
            // Without a settings file the window opens at its minimum size, top left: its
            // frame's corner there, so the title bar stays on the screen.
            Vinduessted::saet(*this, QRect(QPoint(0, 0), minimumSize()));
        }
        // Creates the page view at first show, before any page has been asked for.
        visning();
    }
    QWidget::showEvent(event);
}

void Tinfoform::closeEvent(QCloseEvent* event)
{
    (void)gemOpt(); // written again at program end, where a failure is reported
    QWidget::closeEvent(event);
}
