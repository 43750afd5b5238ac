// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserhost.h"
#include "browserlist.h"
#include "shared/prompter.h"
#include "statustekst.h"
#include "topenfilform.h"
#include "workbench/filemanager/grundmetoder.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

// Builds the file browser window's named actions and switches the window between an open mode
// (boxType 0) and a save mode (boxType 1), enabling each action from the listing's state. Each
// action is made once by makeAction, kept by name in m_actions and found again through
// action(name), so updateActions and the mode switches need createActions to have run first. A
// save goes from the typed name through saveTargetOf to either a waiting caller's save function or
// the host. gemOgVent blocks in a local event loop, which a successful save ends by hiding the
// window. Listing a folder falls back to the nearest readable folder above it and rebuilds the
// path tabs.
QAction* Topenfilform::makeAction(const QString& name, const QString& caption, const QString& hint,
    const QList<QKeySequence>& keys, void (Topenfilform::*slot)())
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setShortcuts(keys);
    // Shortcuts fire only while focus is in this window or one of its children, so they do not act
    // when focus is elsewhere.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // An action's shortcuts fire only when it belongs to a widget, and this window is that widget.
    addAction(a);
    connect(a, &QAction::triggered, this, slot);
    // updateActions and the mode code look the action up by this name later, so the name given
    // here is the key that action() expects.
    m_actions.insert(name, a);
    return a;
}

void Topenfilform::createActions()
{
    // Wraps a single shortcut text in a list, e.g. k("F2") gives one key; aDelete builds its
    // two-key list by hand instead.
    auto k = [](const char* key) {
        return QList<QKeySequence> { QKeySequence(QString::fromLatin1(key)) };
    };
    makeAction(QStringLiteral("aRedigerDokument"), QStringLiteral("Rediger"),
        QStringLiteral("Rediger valgte dokument: Ctrl+R"), k("Ctrl+R"),
        &Topenfilform::redigerDokument);
    makeAction(QStringLiteral("aCopy"), QStringLiteral("Kopier"),
        QStringLiteral("Kopier valgte elementer: Ctrl+C"), k("Ctrl+C"), &Topenfilform::aCopy);
    makeAction(QStringLiteral("aKlip"), QStringLiteral("Klip"),
        QStringLiteral("Klip valgte elementer: Ctrl+X"), k("Ctrl+X"), &Topenfilform::aKlip);
    makeAction(QStringLiteral("aPaste"), QStringLiteral("Sæt ind"),
        QStringLiteral("Indsæt kopierede elementer: Ctrl+V"), k("Ctrl+V"), &Topenfilform::aPaste);
    makeAction(QStringLiteral("aDelete"), QStringLiteral("Slet"),
        QStringLiteral("Slet valgte elementer: Del eller Ctrl+D"),
        { QKeySequence(QStringLiteral("Ctrl+D")), QKeySequence(Qt::Key_Delete) },
        &Topenfilform::aDelete);
    makeAction(QStringLiteral("aDeletePermanent"), QStringLiteral("Slet permanent"),
        QStringLiteral("Sletter valgte elementer permanent: Shift+Del"), k("Shift+Del"),
        &Topenfilform::aDeletePermanent);
    makeAction(QStringLiteral("aRename"), QStringLiteral("Omdøb"),
        QStringLiteral("Omdøb valgte element: F2"), k("F2"), &Topenfilform::aRename);
    makeAction(QStringLiteral("aNyMappe"), QStringLiteral("Ny mappe"),
        QStringLiteral("Opret ny mappe: Ctrl+M"), k("Ctrl+M"), &Topenfilform::aNyMappe);
    makeAction(QStringLiteral("aMarkerAlt"), QStringLiteral("Marker alt"),
        QStringLiteral("Marker alle elementer: Ctrl+A"), k("Ctrl+A"), &Topenfilform::aMarkerAlt);
    makeAction(QStringLiteral("aMarkerIngen"), QStringLiteral("Marker ingen"),
        QStringLiteral("Marker ingen elementer: Ctrl+I"), k("Ctrl+I"), &Topenfilform::aMarkerIngen);
    // The empty hint gives this action no tooltip or status tip, and the empty list gives it no
    // shortcut.
    makeAction(QStringLiteral("aMarkerInvers"), QStringLiteral("Inverter"), QString(), {},
        &Topenfilform::aMarkerInvers);
    makeAction(QStringLiteral("aEmptyRB"), QStringLiteral("Tøm papirkurv"),
        QStringLiteral("Tøm papirkurv"), {}, &Topenfilform::aEmptyRB);
    makeAction(QStringLiteral("aEleEgenskaber"), QStringLiteral("Vis egenskaber"),
        QStringLiteral("Vis valgte elements egenskaber"), {}, &Topenfilform::aEleEgenskaber);
    makeAction(QStringLiteral("aDrevinfo"), QStringLiteral("Drevinformation"),
        QStringLiteral("Vis drevinformation"), {}, &Topenfilform::aDrevinfo);
    makeAction(QStringLiteral("aOpenAktuelleMappe"), QStringLiteral("Opdater"),
        QStringLiteral("Åben mappen i Windows Stifinder"), {}, &Topenfilform::aOpenAktuelleMappe);
    makeAction(QStringLiteral("Agofile"), QStringLiteral("Kør i program"),
        QStringLiteral("Forsøg at køre filen i andet program: Ctrl+P"), k("Ctrl+P"),
        &Topenfilform::agofile);
    makeAction(QStringLiteral("aVisBillede"), QStringLiteral("Vis billede"),
        QStringLiteral("Vis valgt billede i den interne fremviser: Ctrl+B"), k("Ctrl+B"),
        &Topenfilform::aVisBillede);
    // makeAction returns the action, so its icon text is set in the same statement; both mode
    // actions are then made checkable so updateActions can show which mode is on.
    makeAction(QStringLiteral("aOpenFunk"), QStringLiteral("Åben funktion"),
        QStringLiteral("Aktiver åben dokument funktionen"), {}, &Topenfilform::aOpenFunk)
        ->setIconText(QStringLiteral("Åben"));
    action(QStringLiteral("aOpenFunk"))->setCheckable(true);
    makeAction(QStringLiteral("aGemFunk"), QStringLiteral("Gem funktion"),
        QStringLiteral("Aktiver gem dokument funktionen"), {}, &Topenfilform::aGemFunk)
        ->setIconText(QStringLiteral("Gem"));
    action(QStringLiteral("aGemFunk"))->setCheckable(true);
    makeAction(QStringLiteral("aGemAktiv"), QStringLiteral("Gem"),
        QStringLiteral("Gem dokumentet med indførte navn"), {}, &Topenfilform::aGemAktiv);
}

void Topenfilform::prepare()
{
    // Most operations below call this before they touch m_funk, so AktiveStruktur is 2 whenever
    // they run.
    m_funk->AktiveStruktur = 2;
}

void Topenfilform::updateActions()
{
    // The three actions that work on one file need Filnavn to be non-empty.
    const bool hasFile = !m_funk->Filnavn().isEmpty();
    const int rows = m_funk->model()->rowCount();
    const int selected = int(m_funk->selection()->selectedRows().size());
    const auto set
        = [this](const char* name, bool on) { action(QString::fromLatin1(name))->setEnabled(on); };
    set("aRedigerDokument", hasFile);
    set("Agofile", hasFile);
    set("aVisBillede", hasFile);
    set("aCopy", m_funk->canCopy());
    // Cutting, deleting either way and renaming all share one test, canDoIt.
    for (const char* name : { "aKlip", "aDelete", "aDeletePermanent", "aRename" })
        set(name, m_funk->canDoIt());
    set("aPaste", !m_funk->CopyListe1().isEmpty() || !m_funk->CopyListe2().isEmpty());
    set("aMarkerAlt", selected < rows);
    set("aMarkerIngen", selected > 0);
    set("aMarkerInvers", rows > 0);
    set("aEleEgenskaber", selected > 0);
    set("aOpenAktuelleMappe", !m_funk->Grundmappe().isEmpty());
    set("aOpenFunk", boxType == 1);
    // The mode buttons show the mode the window is in.
    action(QStringLiteral("aOpenFunk"))->setChecked(boxType == 0);
    action(QStringLiteral("aGemFunk"))->setChecked(boxType == 1);
    set("aGemFunk", isVisible() && boxType == 0 && m_host.hasDocument());
    set("aGemAktiv", m_host.hasDocument());
}

void Topenfilform::showResult(const QString& verb, int count)
{
    // The actions are refreshed afterwards because copy, cut, paste and delete change the copy
    // lists and the selection that the enabling reads.
    m_status->setText(statusTekst(verb, count));
    updateActions();
}

QString Topenfilform::status() const
{
    return m_status->text();
}

QString Topenfilform::editFilnavn() const
{
    return m_editFilnavn->text();
}

void Topenfilform::setEditFilnavn(const QString& text)
{
    m_editFilnavn->setText(text);
}

QString Topenfilform::editSti() const
{
    return m_editSti->text();
}

// Modes and saving.

void Topenfilform::visAaben()
{
    // The mode is set before the window is shown, and the drive menu is rebuilt on every opening
    // so it lists the drives present now.
    aOpenFunk();
    rebuildDriveMenu();
    show();
    raise();
    activateWindow();
}

void Topenfilform::skiftTilGem(const QString& filnavnet)
{
    // Page 1 of m_bottom holds the save controls; aOpenFunk turns back to page 0.
    boxType = 1;
    Filnavnet = filnavnet;
    setWindowTitle(QStringLiteral("Gem dokument"));
    m_editFilnavn->setText(filnavnet);
    m_bottom->setCurrentIndex(1);
    updateActions();
}

void Topenfilform::visGem(const QString& filnavnet, const QString& folder)
{
    // The mode is switched before showing. The start folder is listed once the window is up, and
    // focus then goes to the name field so the user can type at once.
    skiftTilGem(filnavnet);
    rebuildDriveMenu();
    show();
    raise();
    activateWindow();
    listStartFolder(folder);
    m_editFilnavn->setFocus();
}

void Topenfilform::listStartFolder(const QString& folder)
{
    // A save starts where the document belongs, not wherever the browser was left.
    for (const QString& candidate : { folder, m_host.scriptFolder() }) {
        // The document's folder comes first, then the script folder. If neither is an existing
        // folder, nothing is listed and the browser stays where it was.
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            listFolder(candidate);
            return;
        }
    }
}

void Topenfilform::aGemFunk()
{
    // This is the same condition updateActions uses to enable aGemFunk, so a stray call cannot
    // enter save mode without a document.
    if (!isVisible() || boxType != 0 || !m_host.hasDocument())
        return;
    skiftTilGem(m_host.proposedSaveName());
    m_editFilnavn->setFocus();
}

void Topenfilform::aGemAktiv()
{
    gemKnapClick();
}

void Topenfilform::aOpenFunk()
{
    boxType = 0;
    setWindowTitle(QStringLiteral("Åben dokument"));
    m_bottom->setCurrentIndex(0);
    updateActions();
}

// Returns the full path to save to, or nullopt after telling the user why not. A bare name is
// joined with the listed folder Grundmappe by childPath.
std::optional<QString> Topenfilform::saveTargetOf(const QString& typed)
{
    QString folder = m_funk->Grundmappe();
    QString name = typed;
    if (QDir::isAbsolutePath(typed)) {
        // A full path names its own folder, which must be there already.
        const QFileInfo full(QDir::cleanPath(typed));
        folder = full.path();
        // Typed "/home/a/" cleans to "/home/a", which gives folder "/home" and fileName "a". The
        // trailing-slash test drops that name, so a folder path is not taken as a file called a.
        name = typed.endsWith(u'/') ? QString() : full.fileName();
        // The folder must already exist; none is created.
        if (!QFileInfo(folder).isDir()) {
            m_prompter.information(QStringLiteral("Mappen ") + folder
                + QStringLiteral(" findes ikke.\nDokumentet er ikke gemt."));
            return std::nullopt;
        }
    }
    // Otherwise a name, not a relative path: a separator or a name the file system cannot
    // hold would write somewhere the user did not choose.
    if (!Grundmetoder::isPlainName(name) || name.contains(u'\\') || name.contains(QChar(0))) {
        m_prompter.information(QStringLiteral("Navnet \"") + typed
            + QStringLiteral("\" kan ikke bruges som filnavn.\nSkriv et navn uden \\ og / eller "
                             "en fuld sti, der begynder med /."));
        return std::nullopt;
    }
    return Grundmetoder::childPath(folder, name);
}

bool Topenfilform::gemKnapClick()
{
    const QString typed = m_editFilnavn->text().trimmed();
    // If nothing is typed or there is no document to save, this returns false with no message.
    if (typed.isEmpty() || !m_host.hasDocument())
        return false;
    const std::optional<QString> target = saveTargetOf(typed);
    if (!target)
        return false;
    // The target is kept in Filnavnet before saving, so it holds the new name even when the save
    // then fails.
    Filnavnet = *target;
    // A caller waiting in gemOgVent supplies its own save function, which is used instead of the
    // host's saveAs.
    if (!(m_venterGem ? m_venterGem(Filnavnet) : m_host.saveAs(Filnavnet)))
        return false;
    // During a wait, a successful save records that and hides the window instead of relisting.
    if (m_venter) {
        m_venterGemt = true;
        hide(); // ends the wait
        return true;
    }
    // The folder saved into, which a full path may have changed.
    listFolder(QFileInfo(Filnavnet).path());
    return true;
}

// Shows the window in save mode, application-modal, and blocks until the wait ends. Returns true
// only if gemKnapClick saved through save in the meantime.
bool Topenfilform::gemOgVent(
    const QString& filnavnet, std::function<bool(const QString&)> save, const QString& folder)
{
    // Only one wait can run at a time: a second call while m_venter is set returns false at once.
    if (m_venter)
        return false;
    // Whether the window was shown, and in which mode, is kept so the window can be put back
    // afterwards.
    const bool wasShown = isVisible();
    const int oldType = boxType;
    // Modality can only change while the window is hidden.
    hide();
    setWindowModality(Qt::ApplicationModal);
    m_venterGem = std::move(save);
    m_venterGemt = false;
    // The loop lives on this stack frame and is reached through m_venter, so m_venter is cleared
    // right after exec returns.
    QEventLoop loop;
    m_venter = &loop;
    visGem(filnavnet, folder);
    loop.exec(QEventLoop::DialogExec);
    m_venter = nullptr;
    m_venterGem = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    // A window that was open before comes back, in open mode if it was in open mode; a window that
    // was hidden stays hidden.
    if (wasShown) {
        if (oldType == 0)
            aOpenFunk();
        show();
    }
    return m_venterGemt;
}

// Listing and path tabs.

void Topenfilform::listFolder(const QString& folder)
{
    prepare();
    // An empty folder means the root.
    QString target = folder.isEmpty() ? QStringLiteral("/") : folder;
    const QFileInfo info(target);
    // Both the folder's entry and its directory listing must be readable.
    if (!info.isDir() || !info.isReadable() || !QDir(target).isReadable()) {
        m_prompter.information(QStringLiteral("Mappen ") + target
            + QStringLiteral(
                " findes ikke eller kan ikke læses.\nMappen over den vises i stedet."));
        // Walks up until it finds a readable folder, e.g. from "/home/a/gone" to "/home/a". If
        // folderOf runs out, the root is used.
        do {
            target = Grundmetoder::folderOf(target);
        } while (!target.isEmpty() && !(QFileInfo(target).isDir() && QDir(target).isReadable()));
        if (target.isEmpty())
            target = QStringLiteral("/");
    }
    m_funk->makeStruktur2(target);
    rebuildTabs();
    // The name typed in save mode stays; open mode shows the file the listing selected.
    if (boxType == 0)
        m_editSti->setText(QFileInfo(m_funk->Filnavn()).fileName());
    updateActions();
}

void Topenfilform::opdater()
{
    // Relists the current folder, which also passes it through listFolder's fallback if the folder
    // has gone.
    listFolder(m_funk->Grundmappe());
}

void Topenfilform::rebuildTabs()
{
    // For example, "/home/a" gives the parts ["home","a"] and the tabs "/", "home" and "a", and
    // the last tab is made current.
    m_stiArray = m_funk->Grundmappe().split(u'/', Qt::SkipEmptyParts);
    // Signals are blocked so that removing and adding tabs does not report tab changes as if the
    // user had chosen one.
    QSignalBlocker block(m_stiboxen);
    while (m_stiboxen->count() > 0)
        m_stiboxen->removeTab(0);
    m_stiboxen->addTab(QStringLiteral("/"));
    for (const QString& part : std::as_const(m_stiArray))
        m_stiboxen->addTab(part);
    m_stiboxen->setCurrentIndex(m_stiboxen->count() - 1);
}

// Tab 0 is the root; tab k the path of parts 1 to k.
static QString tabPath(const QStringList& parts, int tab)
{
    // Tab 0 gives "/" plus nothing; tab 2 of ["home","a"] gives "/home/a".
    return QLatin1Char('/') + parts.mid(0, tab).join(u'/');
}

void Topenfilform::chooseTab(int tab)
{
    // Valid tabs run from 0 to the number of parts, one more than the parts because of the root
    // tab.
    if (tab < 0 || tab > m_stiArray.size())
        return;
    listFolder(tabPath(m_stiArray, tab));
}

void Topenfilform::rebuildDriveMenu()
{
    // The menu is cleared first so that repeated rebuilds do not pile up entries.
    m_drevMenu->clear();
    for (const DriveMenuEntry& d : m_funk->makeDrevTekstMenu()) {
        QAction* a = m_drevMenu->addAction(d.caption);
        // Choosing a drive lists it through drevTekstKlik rather than listFolder, so the tabs and
        // actions are refreshed here by hand.
        connect(a, &QAction::triggered, this, [this, caption = d.caption] {
            prepare();
            m_funk->drevTekstKlik(caption);
            rebuildTabs();
            updateActions();
        });
    }
}

void Topenfilform::oneDrive()
{
    // This is a fixed folder under the home directory. If it is missing, the user is told and
    // nothing is listed.
    const QString folder = QDir::homePath() + QStringLiteral("/OneDrive");
    if (QFileInfo(folder).isDir())
        listFolder(folder);
    else
        m_prompter.information(QStringLiteral("Mappen blev ikke fundet."));
}
