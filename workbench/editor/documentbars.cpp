// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentbars.h"

#include "shared/widgets/appicons.h"
#include "workbench/scripthelp/tinfotag.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The bars are parented to the window, so they live as long as it does. The actions are made at
// once so that action() can find them by name when the tool bars and the panel are built later.
DocumentBars::DocumentBars(QWidget& window, DocumentHost& host)
    : QObject(&window)
    , m_window(window)
    , m_host(host)
{
    createActions();
}

// Only the window's direct children are searched, which is where makeAction puts every action. An
// unknown name gives null: makeToolbar skips it, but createScriptPanel and showSwitches expect
// their names to exist.
QAction* DocumentBars::action(const QString& objectName) const
{
    return m_window.findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

// The action is parented to and added to the window, which makes it findable by action(). With no
// caption the tool tip is the hint; otherwise it is the caption without its '&' markers, so "&Gem"
// shows as "Gem".
QAction* DocumentBars::makeAction(
    const QString& name, const QString& caption, const QString& hint, const QKeySequence& key)
{
    auto* a = new QAction(caption, &m_window);
    a->setObjectName(name);
    a->setStatusTip(hint);
    a->setToolTip(caption.isEmpty() ? hint : QString(caption).remove(u'&'));
    if (!key.isEmpty()) {
        // The keys are handled by the editor's own key filter (they win over the main
        // window's), so the action only shows them.
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    m_window.addAction(a);
    return a;
}

// Eleven actions are made. "AgemEgenskaber", "aHtmlInfo" and "aJsInfo" have no caption, so their
// tool tips are their hints.
void DocumentBars::createActions()
{
    auto* kode = makeAction("AanvendKode", "Kode popup", "Slå anvend kode popup til og fra", {});
    auto* reread
        = makeAction("Areread", "Genindlæs objekter", "Genindlæs objekter og ordrediger", {});
    auto* objpanel = makeAction("objpanel", "Objektpanel", "Vis registrerede objekter", {});
    auto* focus = makeAction("AanvendStrukturFocus", "Struktur fokus",
        "Slå struktur fokus med beskrivelser til og fra", {});
    auto* word = makeAction("AanvendAutoWord", "Ordredigering", "Slå redigering til og fra", {});
    auto* gem = makeAction("AgemEgenskaber", QString(), "Gem indstillingerne", {});
    auto* vbs = makeAction("aVbsInfo", "Script information...",
        "WScript og vbScript information angående aktuelle element: Ctrl+I",
        QKeySequence("Ctrl+I"));
    auto* html = makeAction("aHtmlInfo", QString(),
        "Html information angående aktuelle element: Ctrl+H", QKeySequence("Ctrl+H"));
    auto* js = makeAction("aJsInfo", QString(), "Js information angående aktuelle element: Ctrl+J",
        QKeySequence("Ctrl+J"));
    auto* css = makeAction("aCssInfo", "aCssInfo",
        "Css information angående aktuelle element: Ctrl+K", QKeySequence("Ctrl+K"));
    auto* begreb = makeAction("aInsertBegreb", "Find i objektstrukturen",
        "Find aktuelle scriptbegreb i objektstrukturen: Ctrl+B", QKeySequence("Ctrl+B"));

    kode->setIcon(themedIcon("code-context"));
    reread->setIcon(themedIcon("view-refresh", QStyle::SP_BrowserReload));
    objpanel->setIcon(themedIcon("view-list-tree", QStyle::SP_FileDialogListView));
    gem->setIcon(themedIcon("document-save", QStyle::SP_DialogSaveButton));
    vbs->setIcon(themedIcon("help-contextual", QStyle::SP_DialogHelpButton));
    html->setIcon(themedIcon("text-html", QStyle::SP_FileIcon));
    css->setIcon(themedIcon("text-css", QStyle::SP_FileIcon));
    js->setIcon(themedIcon("application-javascript", QStyle::SP_FileIcon));
    begreb->setIcon(themedIcon("edit-find", QStyle::SP_FileDialogContentsView));
    // Html, Css and Js share the same fallback icon, so their icon texts tell them apart wherever
    // icon text is shown.
    html->setIconText(QStringLiteral("Html"));
    css->setIconText(QStringLiteral("Css"));
    js->setIconText(QStringLiteral("Js"));

    // These four keep a checked state. showSwitches sets three of them, and the panel's check
    // boxes follow them.
    for (QAction* a : { kode, focus, word, objpanel })
        a->setCheckable(true);
    // Only these two go into a script document's context menu, and showKind hides them together
    // with the panel.
    m_scriptMenuEntries = { vbs, begreb };
}

// A separator goes before a group only once the bar already holds something, so the first group
// never gets one. Null actions are left out. Every bar starts hidden; showKind reveals one.
QToolBar* DocumentBars::makeToolbar(const QString& name, const QList<QList<QAction*>>& groups)
{
    auto* bar = new QToolBar(&m_window);
    bar->setObjectName(name);
    bar->setIconSize(QSize(18, 18));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const QList<QAction*>& group : groups) {
        if (!bar->actions().isEmpty())
            bar->addSeparator();
        for (QAction* a : group) {
            if (a)
                bar->addAction(a);
        }
    }
    bar->hide();
    return bar;
}

QList<QToolBar*> DocumentBars::createToolbars()
{
    // The same three one-action groups (bookmark, print, close) end every bar. withTail takes its
    // groups by value, so each bar gets its own copy with the tail appended.
    auto host = [this](HostAction a) { return m_host.hostAction(a); };
    const QList<QAction*> tail[] = { { host(HostAction::IndsaetBogmaerke) },
        { host(HostAction::Udskriv) }, { host(HostAction::LukDokument) } };
    auto withTail = [&](QList<QList<QAction*>> groups) {
        for (const auto& t : tail)
            groups.append(t);
        return groups;
    };
    // The bars are appended in this order because showKind and toolbar() index m_toolbars by the
    // DocToolbar value.
    m_toolbars.append(makeToolbar("REbar",
        withTail({ { host(HostAction::VaelgFont), host(HostAction::VaelgFarve) },
            { host(HostAction::Fed), host(HostAction::Kursiv), host(HostAction::Understreg) },
            { host(HostAction::Venstre), host(HostAction::Centreret), host(HostAction::Hoejre) },
            { host(HostAction::Prik) }, { host(HostAction::RedigerAndet) } })));
    m_toolbars.append(makeToolbar("vbBar",
        withTail({ { action("objpanel"), action("Areread") },
            { action("aVbsInfo"), action("aInsertBegreb") },
            { host(HostAction::KoerScriptet), host(HostAction::RedigerAndet) } })));
    m_toolbars.append(makeToolbar("htmlBar",
        withTail({ { action("aHtmlInfo"), action("aCssInfo"), action("aJsInfo") },
            { host(HostAction::KoerScriptet), host(HostAction::RedigerAndet) } })));
    m_toolbars.append(makeToolbar("txtBar",
        withTail({ { host(HostAction::KoerScriptet), host(HostAction::RedigerAndet) } })));
    return m_toolbars;
}

// m_panel must exist before showKind is called, since showKind sets its visibility without
// checking for null.
QWidget* DocumentBars::createScriptPanel()
{
    m_panel = new QWidget(&m_window);
    m_panel->setObjectName(QStringLiteral("bundPanel"));
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(6, 2, 6, 2);
    auto* gem = new QToolButton(m_panel);
    // The button takes its icon, tips and enabled state from the action, so when showSwitches
    // enables "AgemEgenskaber" the button is enabled too.
    gem->setDefaultAction(action("AgemEgenskaber"));
    auto* info = new QToolButton(m_panel);
    info->setObjectName(QStringLiteral("infoKnap"));
    info->setIcon(themedIcon("help-about", QStyle::SP_MessageBoxInformation));
    info->setToolTip(QStringLiteral("Information om script dokumenter"));
    info->setStatusTip(info->toolTip());
    // The lambda keeps the opener's raw pointer for as long as the button exists.
    if (InformationsAabner* aabner = m_host.informationsAabner())
        connect(info, &QToolButton::clicked, this,
            [aabner] { aabner->ProgramInfo(QStringLiteral("Script dokumenter")); });
    else
        info->setEnabled(false); // no information viewer in this program
    row->addWidget(gem);
    row->addWidget(info);
    row->addSpacing(12);
    // Each box mirrors its action in both directions. A click triggers the action, and the
    // action's toggled signal sets the box. A programmatic setChecked does not emit clicked, so
    // the two never feed back into each other.
    for (const char* name : { "AanvendAutoWord", "AanvendStrukturFocus", "AanvendKode" }) {
        QAction* a = action(QString::fromLatin1(name));
        auto* box = new QCheckBox(a->text(), m_panel);
        box->setObjectName(QString::fromLatin1(name) + QStringLiteral("Box"));
        box->setStatusTip(a->statusTip());
        box->setToolTip(a->statusTip());
        connect(box, &QCheckBox::clicked, a, &QAction::trigger);
        connect(a, &QAction::toggled, box, &QCheckBox::setChecked);
        row->addWidget(box);
    }
    row->addStretch();
    return m_panel;
}

// Shows only the bar at position int(kind.toolbar) and hides the rest; a kind whose value is past
// the last bar shows none. createToolbars and createScriptPanel must have run first.
void DocumentBars::showKind(const KindTraits& kind)
{
    for (int i = 0; i < m_toolbars.size(); ++i)
        m_toolbars[i]->setVisible(i == int(kind.toolbar));
    m_panel->setVisible(kind.scriptPanel);
    for (QAction* a : std::as_const(m_scriptMenuEntries))
        a->setVisible(kind.scriptPanel);
}

// setChecked emits toggled only when the state changes, so the panel boxes update only then. "Gem"
// is enabled only while there is something different from the program's switches to save.
void DocumentBars::showSwitches(const ScriptSwitches& mine)
{
    action("AanvendKode")->setChecked(mine.AnvendPU);
    action("AanvendStrukturFocus")->setChecked(mine.AnvendStrukturFocus);
    action("AanvendAutoWord")->setChecked(mine.AnvendAutoWord);
    action("AgemEgenskaber")->setEnabled(!(mine == m_host.scriptSwitches()));
}

// The menu is laid out as: undo; clipboard and web paste; select all and delete; the script
// entries only when `script` is true; then the recent-files entry.
void DocumentBars::fillContextMenu(QMenu& menu, bool script) const
{
    auto host = [this](HostAction a) { return m_host.hostAction(a); };
    menu.addActions({ host(HostAction::Annuller) });
    menu.addSeparator();
    menu.addActions({ host(HostAction::Klip), host(HostAction::Kopier), host(HostAction::SaetInd),
        host(HostAction::IndsaetFraHjemmeside) });
    menu.addSeparator();
    menu.addActions({ host(HostAction::VaelgAlt), host(HostAction::SletValgte) });
    menu.addSeparator();
    if (script) {
        menu.addActions(m_scriptMenuEntries);
        menu.addSeparator();
    }
    menu.addAction(host(HostAction::IndsaetISenesteFiler));
}
