#include "tmdichild.h"

#include "documenteditor.h"
#include "documentfileload.h"
#include "platform/paths.h"
#include "richdocumentfile.h"
#include "richeditor.h"
#include "scintillaeditor.h"
#include "scriptassist.h"
#include "shared/prompter.h"
#include "shared/widgets/appicons.h"
#include "workbench/scripthelp/tinfotag.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TMDIChild::TMDIChild(DocumentHost& host, DocumentOwner& owner, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_owner(owner)
    , m_state(host.newCount(), host.scriptMappe())
    , m_notifier(new EditorNotifier)
    , m_layout(new QVBoxLayout(this))
{
    m_notifier->setParent(this);
    setObjectName(QStringLiteral("TMDIChild"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setWindowTitle(QStringLiteral("Dokument"));

    createActions();
    m_assist = new ScriptAssist(*this, host.scriptAssistHost(), host.informationsAabner(),
        host.prompter(), host.objektdir());
    createToolbars();
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("editorSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_assist->objectPanel());
    m_editorArea = new QWidget(splitter);
    auto* areaLayout = new QVBoxLayout(m_editorArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(m_editorArea);
    splitter->setStretchFactor(1, 1);
    m_layout->addWidget(splitter, 1);
    createScriptPanel();
    m_layout->addWidget(m_bundPanel);

    setEditorForm(false);
    SetDocKind();
}

TMDIChild::~TMDIChild() = default;

QAction* TMDIChild::makeAction(
    const QString& name, const QString& caption, const QString& hint, const QKeySequence& key)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setStatusTip(hint);
    a->setToolTip(caption.isEmpty() ? hint : QString(caption).remove(u'&'));
    if (!key.isEmpty()) {
        // The keys are handled by the editor's own key filter (they win over the main
        // window's), so the action only shows them.
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    addAction(a);
    return a;
}

void TMDIChild::createActions()
{
    auto* kode = makeAction("AanvendKode", "Kode popup", "Slå anvend kode popup til og fra");
    auto* reread = makeAction("Areread", "Genindlæs objekter", "Genindlæs objekter og ordrediger");
    auto* objpanel = makeAction("objpanel", "Objektpanel", "Vis registrerede objekter");
    auto* focus = makeAction(
        "AanvendStrukturFocus", "Struktur fokus", "Slå struktur fokus med beskrivelser til og fra");
    auto* word = makeAction("AanvendAutoWord", "Ordredigering", "Slå redigering til og fra");
    auto* gem = makeAction("AgemEgenskaber", QString(), "Gem indstillingerne");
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
    html->setIconText(QStringLiteral("Html"));
    css->setIconText(QStringLiteral("Css"));
    js->setIconText(QStringLiteral("Js"));

    for (QAction* a : { kode, focus, word, objpanel })
        a->setCheckable(true);
    m_scriptMenuEntries = { vbs, begreb };

    connect(kode, &QAction::triggered, this,
        [this](bool on) { setSwitch(&ScriptSwitches::AnvendPU, on); });
    connect(focus, &QAction::triggered, this,
        [this](bool on) { setSwitch(&ScriptSwitches::AnvendStrukturFocus, on); });
    connect(word, &QAction::triggered, this,
        [this](bool on) { setSwitch(&ScriptSwitches::AnvendAutoWord, on); });
    connect(
        objpanel, &QAction::triggered, this, [this](bool on) { objectPanel()->setVisible(on); });
    connect(gem, &QAction::triggered, this, [this] {
        m_host.setScriptSwitches(scriptSwitches());
        updateSwitchActions();
    });
}

void TMDIChild::setSwitch(bool ScriptSwitches::*which, bool on)
{
    ScriptSwitches s = scriptSwitches();
    s.*which = on;
    m_assist->setSwitches(s);
    updateSwitchActions();
}

ScriptSwitches TMDIChild::scriptSwitches() const
{
    return m_assist->switches();
}

const VbsChecker* TMDIChild::checker() const
{
    return m_assist->checker();
}

QWidget* TMDIChild::objectPanel() const
{
    return m_assist->objectPanel();
}

void TMDIChild::readScript(bool medOrdRedigering)
{
    m_assist->readScript(medOrdRedigering);
}

QAction* TMDIChild::ownAction(const QString& objectName) const
{
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

QToolBar* TMDIChild::makeToolbar(const QString& name, const QList<QList<QAction*>>& groups)
{
    auto* bar = new QToolBar(this);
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
    m_layout->addWidget(bar);
    return bar;
}

void TMDIChild::createToolbars()
{
    auto host = [this](HostAction a) { return m_host.hostAction(a); };
    const QList<QAction*> tail[] = { { host(HostAction::IndsaetBogmaerke) },
        { host(HostAction::Udskriv) }, { host(HostAction::LukDokument) } };
    auto withTail = [&](QList<QList<QAction*>> groups) {
        for (const auto& t : tail)
            groups.append(t);
        return groups;
    };
    m_toolbars.append(makeToolbar("REbar",
        withTail({ { host(HostAction::VaelgFont), host(HostAction::VaelgFarve) },
            { host(HostAction::Fed), host(HostAction::Kursiv), host(HostAction::Understreg) },
            { host(HostAction::Venstre), host(HostAction::Centreret), host(HostAction::Hoejre) },
            { host(HostAction::Prik) }, { host(HostAction::RedigerAndet) } })));
    m_toolbars.append(makeToolbar("vbBar",
        withTail({ { ownAction("objpanel"), ownAction("Areread") },
            { ownAction("aVbsInfo"), ownAction("aInsertBegreb") },
            { host(HostAction::KoerScriptet), host(HostAction::RedigerAndet) } })));
    m_toolbars.append(makeToolbar("htmlBar",
        withTail({ { ownAction("aHtmlInfo"), ownAction("aCssInfo"), ownAction("aJsInfo") },
            { host(HostAction::KoerScriptet), host(HostAction::RedigerAndet) } })));
    m_toolbars.append(makeToolbar("txtBar",
        withTail({ { host(HostAction::KoerScriptet), host(HostAction::RedigerAndet) } })));
    for (QToolBar* bar : std::as_const(m_toolbars))
        bar->hide();
}

void TMDIChild::createScriptPanel()
{
    m_bundPanel = new QWidget(this);
    m_bundPanel->setObjectName(QStringLiteral("bundPanel"));
    auto* row = new QHBoxLayout(m_bundPanel);
    row->setContentsMargins(6, 2, 6, 2);
    auto* gem = new QToolButton(m_bundPanel);
    gem->setDefaultAction(ownAction("AgemEgenskaber"));
    auto* info = new QToolButton(m_bundPanel);
    info->setObjectName(QStringLiteral("infoKnap"));
    info->setIcon(themedIcon("help-about", QStyle::SP_MessageBoxInformation));
    info->setToolTip(QStringLiteral("Information om script dokumenter"));
    info->setStatusTip(info->toolTip());
    if (InformationsAabner* aabner = m_host.informationsAabner())
        connect(info, &QToolButton::clicked, this,
            [aabner] { aabner->ProgramInfo(QStringLiteral("Script dokumenter")); });
    else
        info->setEnabled(false); // no information viewer in this program
    row->addWidget(gem);
    row->addWidget(info);
    row->addSpacing(12);
    for (const char* name : { "AanvendAutoWord", "AanvendStrukturFocus", "AanvendKode" }) {
        QAction* a = ownAction(QString::fromLatin1(name));
        auto* box = new QCheckBox(a->text(), m_bundPanel);
        box->setObjectName(QString::fromLatin1(name) + QStringLiteral("Box"));
        box->setStatusTip(a->statusTip());
        box->setToolTip(a->statusTip());
        connect(box, &QCheckBox::clicked, a, &QAction::trigger);
        connect(a, &QAction::toggled, box, &QCheckBox::setChecked);
        row->addWidget(box);
    }
    row->addStretch();
}

void TMDIChild::setEditorForm(bool rich)
{
    if (m_edit && m_edit->isRich() == rich)
        return;
    DocumentEditor* old = m_edit;
    DocumentEditor* fresh = rich ? static_cast<DocumentEditor*>(new RichEditor(m_editorArea))
                                 : static_cast<DocumentEditor*>(new ScintillaEditor(m_editorArea));
    QWidget* w = fresh->widget();
    w->setObjectName(QStringLiteral("Edit"));
    fresh->setDocumentFont(m_host.documentFont());
    if (old) {
        // A new kind after save-as keeps the text and whether it needs saving.
        fresh->loadText(old->text());
        if (const std::optional<QColor> color = old->chosenTextColor()) {
            if (QTextDocument* document = fresh->richDocument())
                colourWholeText(*document, *color);
            fresh->setTextColor(*color);
        }
        fresh->setModified(old->isModified());
    }
    m_editorArea->layout()->addWidget(w);
    w->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->viewport()->installEventFilter(this);
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        auto host = [this](HostAction a) { return m_host.hostAction(a); };
        menu.addActions({ host(HostAction::Annuller) });
        menu.addSeparator();
        menu.addActions({ host(HostAction::Klip), host(HostAction::Kopier),
            host(HostAction::SaetInd), host(HostAction::IndsaetFraHjemmeside) });
        menu.addSeparator();
        menu.addActions({ host(HostAction::VaelgAlt), host(HostAction::SletValgte) });
        menu.addSeparator();
        if (m_state.docScript()) {
            menu.addActions(m_scriptMenuEntries);
            menu.addSeparator();
        }
        menu.addAction(host(HostAction::IndsaetISenesteFiler));
        menu.exec(m_edit->widget()->mapToGlobal(at));
    });
    EditorNotifier* own = fresh->notifier();
    connect(own, &EditorNotifier::caretMoved, this, &TMDIChild::XYinfo);
    connect(own, &EditorNotifier::modificationChanged, &m_state, &DocumentState::setModified);
    connect(own, &EditorNotifier::caretMoved, m_notifier, &EditorNotifier::caretMoved);
    connect(own, &EditorNotifier::modificationChanged, m_notifier,
        &EditorNotifier::modificationChanged);
    connect(own, &EditorNotifier::textChanged, m_notifier, &EditorNotifier::textChanged);
    m_edit = fresh;
    if (old) {
        delete old->widget();
        // The new editor came in with its text and state already set: say so once.
        emit m_notifier->modificationChanged(fresh->isModified());
        emit m_notifier->textChanged();
    }
}

// A colour chosen for a plain text colours the whole text once it is rich.
void TMDIChild::colourWholeText(QTextDocument& document, const QColor& color)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(color);
    all.mergeCharFormat(format);
}

void TMDIChild::SetDocKind()
{
    const KindTraits& kind = m_state.kind();
    setEditorForm(kind.rich);
    m_edit->setWordWrap(kind.wordWrap);
    for (int i = 0; i < m_toolbars.size(); ++i)
        m_toolbars[i]->setVisible(i == int(kind.toolbar));
    m_edit->setHighlight(highlightFor(m_state.docExt()));
    m_state.setDocScript(kind.docScript);
    m_assist->documentKindChanged();
    m_bundPanel->setVisible(kind.scriptPanel);
    for (QAction* a : std::as_const(m_scriptMenuEntries))
        a->setVisible(kind.scriptPanel);
    const bool script = m_state.docScript();
    m_assist->setSwitches(script ? m_host.scriptSwitches() : ScriptSwitches {});
    updateSwitchActions();
    ownAction("Areread")->setEnabled(script);
    ownAction("aInsertBegreb")->setEnabled(script);
}

void TMDIChild::setDocScript(bool on)
{
    m_state.setDocScript(on);
    m_bundPanel->setVisible(on);
    m_assist->documentKindChanged();
}

void TMDIChild::updateSwitchActions()
{
    const ScriptSwitches mine = scriptSwitches();
    ownAction("AanvendKode")->setChecked(mine.AnvendPU);
    ownAction("AanvendStrukturFocus")->setChecked(mine.AnvendStrukturFocus);
    ownAction("AanvendAutoWord")->setChecked(mine.AnvendAutoWord);
    ownAction("AgemEgenskaber")->setEnabled(!(mine == m_host.scriptSwitches()));
}

QToolBar* TMDIChild::visibleToolbar() const
{
    return m_toolbars.value(int(m_state.kind().toolbar));
}

void TMDIChild::newDocument(const QString& docExt)
{
    m_state.nameNew(docExt);
    InfoCap();
}

void TMDIChild::openFile(const QString& filnavn)
{
    m_state.nameFile(filnavn);
    InfoCap();
}

void TMDIChild::InfoCap()
{
    setWindowTitle(m_state.capNavn());
    m_host.MakePU(0);
    m_host.SetTCindex();
    SetDocKind();
    if (m_state.docScript())
        readScript(true);
    const QString filnavn = m_state.filnavn();
    m_disk.note(filnavn);
    // Anything under the name is read, so a pipe or a device is refused with a message
    // (and the window kept from saving over it) instead of opening as an empty document.
    if (!filnavn.isEmpty() && QFileInfo::exists(filnavn))
        readFile();
    m_edit->setModified(false);
}

void TMDIChild::readFile()
{
    m_kunVist = false;
    m_edit->setDocumentReadOnly(false);
    const QString filnavn = m_state.filnavn();
    if (m_state.kind().rich) {
        QTextDocument* document = m_edit->richDocument();
        const Status read = readRichDocument(filnavn, document, &m_state.richFile());
        if (!read)
            unreadable(read.error());
        document->setModified(false);
        m_edit->setCaretPosition(0);
        return;
    }
    const auto doc = loadIntoEditor(filnavn, *m_edit, this);
    if (!doc) {
        m_edit->loadText(QString());
        unreadable(doc.error());
        return;
    }
    m_state.setPlainFormat(doc->format);
    m_edit->setCaretPosition(0);
    // A long load shows its progress window, so this window came forward before its text
    // was in: the line count shown then was the empty editor's.
    if (isVisible())
        XYinfo();
    // A text shown with its lines cut is only viewed, so the cut is never saved.
    if (doc->cutLines)
        unreadable(QStringLiteral("Filen %1 har linjer på over %2 tegn. De vises delt i stykker, "
                                  "og filen åbnes skrivebeskyttet.")
                       .arg(QDir::toNativeSeparators(filnavn))
                       .arg(kMaxLineLength));
    if (m_edit->simplified())
        m_host.setStatusPanel(
            4, QStringLiteral("Meget lange linjer: ombrydning og farver er slået fra."));
}

// A file that was not read whole must never be saved over with what is shown.
void TMDIChild::unreadable(const QString& message)
{
    m_kunVist = true;
    m_edit->setDocumentReadOnly(true);
    m_host.prompter().information(message);
}

Status TMDIChild::writeTo(const QString& path)
{
    if (m_kunVist)
        return Status::failure(QStringLiteral("Filen %1 blev ikke vist hel og kan ikke gemmes.")
                                   .arg(QDir::toNativeSeparators(m_state.filnavn())));
    if (!m_disk.mayOverwrite(path, m_host.prompter()))
        return Status::failure(QString()); // left as it is: the document stays modified
    const Status written = writeFormat(path);
    if (written)
        m_disk.note(path);
    return written;
}

Status TMDIChild::writeFormat(const QString& path)
{
    // The target's name decides the format, so a document saved as ".rtf" is RTF on disk
    // even before its window turns rich, and a rich one saved as ".vbs" is plain text.
    const bool richTarget = kindTraits(Paths::extension(path)).rich;
    if (m_edit->isRich() && richTarget)
        return writeRich(path);
    if (richTarget) {
        QTextDocument doc;
        doc.setPlainText(m_edit->text());
        doc.setDefaultFont(m_edit->currentFont());
        if (const std::optional<QColor> color = m_edit->chosenTextColor())
            colourWholeText(doc, *color);
        const Status written = writeRichDocument(path, &doc, {});
        if (written)
            m_state.richFile() = {}; // the file on disk is RTF now, whatever was read before
        return written;
    }
    PlainFormat written;
    const Status status = writePlainDocument(path, m_edit->text(), m_state.plainFormat(), &written);
    if (status)
        m_state.setPlainFormat(written);
    return status;
}

// A ".rtf" file that held plain text is written back as plain text only when the user
// says so: the formatting the rich window allows would go without a word otherwise. An
// empty error means the user cancelled the save.
Status TMDIChild::writeRich(const QString& path)
{
    RichFileState& rich = m_state.richFile();
    if (!rich.wasRtf && !rich.saveAsRtf) {
        const QString question
            = QStringLiteral("Filen %1 er ikke en RTF-fil, men ren tekst.\n"
                             "Skal den gemmes som RTF, så formateringen bevares?\n"
                             "Nej gemmer den som ren tekst, og formateringen går tabt.")
                  .arg(Paths::fileName(path));
        switch (m_host.prompter().askYesNoCancel(question)) {
        case Prompter::Answer::Cancel:
            return Status::failure(QString());
        case Prompter::Answer::Yes:
            rich.saveAsRtf = true;
            break;
        case Prompter::Answer::No:
            rich.saveAsRtf = false;
            break;
        }
    }
    if (rich.wasRtf || !*rich.saveAsRtf)
        return writeRichDocument(path, m_edit->richDocument(), rich);
    const Status written = writeRichDocument(path, m_edit->richDocument(), {});
    if (written)
        rich = {}; // it is an RTF file now
    return written;
}

void TMDIChild::renameTo(const QString& filnavn)
{
    const QString oldCap = m_state.capNavn();
    m_state.nameFile(filnavn);
    m_disk.note(filnavn);
    m_host.RenameTab(oldCap, m_state.capNavn());
    setWindowTitle(Paths::fileName(filnavn));
    SetDocKind();
}

void TMDIChild::XYinfo()
{
    LinieAntal = m_edit->lineCount();
    posY = m_edit->caretLine();
    posX = m_edit->caretColumn();
    m_host.showDocumentFont(m_edit->currentFont());
    m_host.setStatusPanel(1, QString::number(LinieAntal));
    m_host.setStatusPanel(3, QString::number(posX) + u',' + QString::number(posY + 1));
    m_assist->caretMoved(LinieAntal, posY, posX);
}

void TMDIChild::FormActivate()
{
    XYinfo();
    // Another document may have stored its switches as the main window's meanwhile.
    updateSwitchActions();
    if (opstart) {
        InfoCap();
        m_host.MakePU(0);
        opstart = false;
    }
    m_owner.windowActivated(this);
}

bool TMDIChild::FormClose()
{
    if (m_edit->isModified()) {
        const QString question
            = QStringLiteral("Skal documentet ") + m_state.capNavn() + QStringLiteral(" gemmes?");
        switch (m_host.prompter().askYesNoCancel(question)) {
        case Prompter::Answer::Cancel:
            m_owner.cancelClosing();
            return false;
        case Prompter::Answer::Yes:
            // A save that was cancelled or failed keeps the window and its text.
            if (!m_owner.saveBeforeClose(this)) {
                m_owner.cancelClosing();
                return false;
            }
            break;
        case Prompter::Answer::No:
            break;
        }
    }
    m_owner.windowClosing(this);
    return true;
}

bool TMDIChild::handleOwnKey(QKeyEvent* key)
{
    if (m_state.kind().rich || key->modifiers() != Qt::ControlModifier)
        return false;
    const char* name = nullptr;
    switch (key->key()) {
    case Qt::Key_B:
        name = "aInsertBegreb";
        break;
    case Qt::Key_I:
        name = "aVbsInfo";
        break;
    case Qt::Key_H:
        name = "aHtmlInfo";
        break;
    case Qt::Key_J:
        name = "aJsInfo";
        break;
    case Qt::Key_K:
        name = "aCssInfo";
        break;
    default:
        return false;
    }
    if (key->type() == QEvent::KeyPress) {
        QAction* a = ownAction(QString::fromLatin1(name));
        if (a->isEnabled())
            a->trigger();
    }
    return true;
}

bool TMDIChild::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (handleOwnKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleOwnKey(key))
            return true;
        if (watched == m_edit->widget() && m_assist->keyPress(key))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        XYinfo();
        break;
    case QEvent::MouseButtonPress:
        m_assist->mousePressed();
        m_musNede = true;
        break;
    case QEvent::MouseButtonRelease:
        m_musNede = false;
        m_assist->mouseReleased();
        XYinfo();
        break;
    case QEvent::MouseMove:
        if (m_musNede)
            XYinfo();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
