// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptassist.h"

#include "documenteditor.h"
#include "shared/prompter.h"
#include "shared/textfile.h"
#include "tmdichild.h"
#include "workbench/scripthelp/medlemspopup.h"
#include "workbench/scripthelp/ordredigering.h"
#include "workbench/scripthelp/skrivehjaelp.h"
#include "workbench/scripthelp/tinfotag.h"
#include "workbench/scripthelp/vbschecker.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The editor as the typing help reads it.
class EditorDokument : public SkriveDokument {
public:
    // Keeps only a reference, so the editor must outlive this view; keyPress meets that by
    // building it as a local that lasts for one key.
    explicit EditorDokument(const DocumentEditor& edit)
        : m_edit(edit)
    { }
    // Indexes outside the document give an empty string instead of reaching the editor, and
    // trailing '\n' and '\r' are chopped, so a line "Dim x\r\n" reads as "Dim x".
    QString linje(int indeks) const override
    {
        if (indeks < 0 || indeks >= m_edit.lineCount())
            return {};
        QString l = m_edit.lineText(indeks);
        while (l.endsWith(u'\n') || l.endsWith(u'\r'))
            l.chop(1);
        return l;
    }
    int caretPosition() const override { return m_edit.caretPosition(); }
    QString linjeFoerCaret() const override
    {
        // The caret's line cut at the caret column: with the caret at column 4 of "obj.Name", the
        // help sees "obj.".
        return linje(m_edit.caretLine()).left(m_edit.caretColumn());
    }

private:
    const DocumentEditor& m_edit;
};

// One shared host whose default methods do nothing and return null or false, so m_host can stay a
// reference when the caller passes no host.
ScriptAssistHost& noHost()
{
    static ScriptAssistHost none;
    return none;
}

} // namespace

// The assist is a child QObject of the window, so Qt deletes it with the window; the
// default-object file path is only stored here and is read again on each readScript.
ScriptAssist::ScriptAssist(TMDIChild& window, ScriptAssistHost* host, InformationsAabner* info,
    Prompter& prompter, const QString& objektdir)
    : QObject(&window)
    , m_window(window)
    , m_host(host ? *host : noHost())
    , m_prompter(prompter)
    , m_defaultObjects(objektdir + QStringLiteral("/default.txt"))
{
    // The panel must exist before the window's layOut, which asks for objectPanel() to put it in
    // the splitter.
    createObjectPanel();
    connectHelpActions(info);
}

ScriptAssist::~ScriptAssist() = default;

void ScriptAssist::createObjectPanel()
{
    // Parented to the window for now; adding it to the window's splitter reparents it there.
    m_panel = new QWidget(&m_window);
    m_panel->setObjectName(QStringLiteral("infopanel"));
    auto* col = new QVBoxLayout(m_panel);
    col->setContentsMargins(2, 2, 2, 2);
    m_objdis = new QTreeWidget(m_panel);
    m_objdis->setObjectName(QStringLiteral("Objdis"));
    m_objdis->setHeaderLabels({ QStringLiteral("Element"), QStringLiteral("Strukturelement") });
    m_objdis->setRootIsDecorated(false);
    m_objdis->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_infoBox = new QListWidget(m_panel);
    m_infoBox->setObjectName(QStringLiteral("infoBox"));
    // Stretch 3 against 2: the object tree gets three fifths of the spare height and the
    // information list two fifths.
    col->addWidget(m_objdis, 3);
    col->addWidget(new QLabel(QStringLiteral("Eventuelt: Information"), m_panel));
    col->addWidget(m_infoBox, 2);
    connect(m_infoBox, &QListWidget::itemClicked, this, &ScriptAssist::infoBoxClick);
    m_panel->setMinimumWidth(180);
    m_panel->hide();
}

// Returns for a non-script document or when the checker already exists, so the checker and typing
// help are built once; nothing here drops them if the document later stops being a script.
void ScriptAssist::documentKindChanged()
{
    if (!m_window.docScript() || m_checker)
        return;
    m_checker = std::make_unique<VbsChecker>(m_host.strukturOpslag());
    // The typing help gets a raw pointer to the checker; m_skriv is declared after m_checker, so
    // it is destroyed first and never outlives the checker.
    m_skriv = std::make_unique<Skrivehjaelp>(m_checker.get(), m_host.strukturOpslag());
}

void ScriptAssist::connectHelpActions(InformationsAabner* info)
{
    // The re-read action runs with word editing allowed; it still depends on the AnvendAutoWord
    // switch.
    connect(m_window.ownAction("Areread"), &QAction::triggered, this, [this] { readScript(true); });
    connect(m_window.ownAction("aInsertBegreb"), &QAction::triggered, this,
        &ScriptAssist::findIObjektstruktur);
    // Each row names a help action, whether the CSS word finder is used, and the
    // InformationsAabner member to call with the found word.
    const struct {
        const char* navn;
        bool css;
        void (InformationsAabner::*aabn)(const QString&);
    } hjaelp[] = { { "aHtmlInfo", false, &InformationsAabner::HtmlInfo },
        { "aCssInfo", true, &InformationsAabner::CssInfo },
        { "aJsInfo", false, &InformationsAabner::JsInfo },
        { "aVbsInfo", false, &InformationsAabner::VbsInfo } };
    for (const auto& h : hjaelp) {
        QAction* a = m_window.ownAction(QString::fromLatin1(h.navn));
        // Without the information viewer there is nothing to open.
        a->setEnabled(info != nullptr);
        // The lambda copies the row h, so it does not refer to the local array after this function
        // returns.
        if (info)
            connect(a, &QAction::triggered, this,
                [this, info, h] { (info->*h.aabn)(ordVedCaret(h.css)); });
    }
}

// Tinfotag picks the word from the selected text, the caret's whole line and the caret column; css
// chooses the CSS finder, otherwise the script one.
QString ScriptAssist::ordVedCaret(bool css) const
{
    const DocumentEditor* edit = m_window.Edit();
    const QString valgt = edit->selectedText();
    const QString linje = edit->lineText(edit->caretLine());
    const int kolonne = edit->caretColumn();
    return css ? Tinfotag::FindOrdCSS(valgt, linje, kolonne)
               : Tinfotag::FindOrdJs(valgt, linje, kolonne);
}

// The script word finder is used (css false).
void ScriptAssist::findIObjektstruktur()
{
    m_host.FindBeskrivelse(ordVedCaret(false));
}

void ScriptAssist::synkPaneler()
{
    // The checker only appends between re-reads; a shorter list means it started afresh.
    const QVector<ObjektRaekke>& rows = m_checker ? m_checker->objdis() : QVector<ObjektRaekke> {};
    // Example: 5 rows shown and the checker now holds 3, so the tree is cleared and all 3 added;
    // with 5 shown and 7 held, only rows 5 and 6 are added. Without a checker the list is empty
    // and the tree is cleared.
    if (m_objdis->topLevelItemCount() > rows.size())
        m_objdis->clear();
    for (qsizetype i = m_objdis->topLevelItemCount(); i < rows.size(); ++i)
        new QTreeWidgetItem(m_objdis, { rows[i].element, rows[i].strukturelement });
    const QStringList info = m_checker ? m_checker->infoBox() : QStringList {};
    if (m_infoBox->count() > info.size())
        m_infoBox->clear();
    for (qsizetype i = m_infoBox->count(); i < info.size(); ++i)
        m_infoBox->addItem(info[i]);
}

// Both panels are emptied first, so a non-script document or one without a checker ends with empty
// panels; focus goes back to the editor on every path.
void ScriptAssist::readScript(bool medOrdRedigering)
{
    DocumentEditor* edit = m_window.Edit();
    m_objdis->clear();
    m_infoBox->clear();
    if (!m_window.docScript() || !m_checker) {
        edit->widget()->setFocus();
        return;
    }
    QStringList defaults;
    // A missing or unreadable default.txt leaves the defaults empty instead of stopping the read.
    if (QFileInfo(m_defaultObjects).isFile()) {
        if (const Result<TextLines> d = TextFile::readLines(m_defaultObjects))
            defaults = d->lines;
    }
    // A re-read never adds a block's closing line: opening a file must not change it.
    // Line by line from the editor: a large script is never held a second time whole.
    m_checker->readScript({}, defaults, -1);
    // Each line goes to the checker with its zero-based index.
    for (int i = 0, n = edit->lineCount(); i < n; ++i)
        m_checker->analyserLinie(edit->lineText(i), i);
    synkPaneler();
    // Word editing runs only after the panels are synced, and only when both the caller and the
    // switch ask for it.
    if (medOrdRedigering && m_switches.AnvendAutoWord)
        ordRedigerDokument();
    edit->widget()->setFocus();
}

void ScriptAssist::ordRedigerDokument()
{
    const StrukturOpslag* opslag = m_host.strukturOpslag();
    // Without an object structure nothing is corrected; nothing is touched either when no line
    // needs a change.
    if (!opslag)
        return;
    DocumentEditor* edit = m_window.Edit();
    const QStringList linjer = edit->text().split(u'\n');
    const QList<RettetLinje> rettet = ordRediger(*opslag, linjer);
    if (rettet.isEmpty())
        return;
    const int caret = edit->caretPosition();
    // start[i] is the character offset of line i in the text joined by '\n': for lines "ab" and
    // "cde", the starts are 0 and 3.
    QVector<int> start(linjer.size(), 0);
    for (qsizetype i = 1; i < linjer.size(); ++i)
        start[i] = start[i - 1] + int(linjer[i - 1].size()) + 1;
    // Word editing keeps each word's length, so the positions of later lines stay right.
    for (const RettetLinje& r : rettet) {
        // Each changed line is selected whole, without its '\n', and replaced by its corrected
        // text.
        edit->select(start[r.linje], int(linjer[r.linje].size()));
        edit->replaceSelection(r.tekst);
    }
    // The caret is put back by position, which stays right because the line lengths did not
    // change.
    edit->setCaretPosition(caret);
}

void ScriptAssist::infoBoxClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The explanation is looked up from the item's text and the whole document split into lines;
    // when none is found, nothing is shown.
    if (const std::optional<QString> tekst
        = infoBoxForklaring(item->text(), m_window.Edit()->text().split(u'\n')))
        m_prompter.information(*tekst);
}

bool ScriptAssist::keyPress(QKeyEvent* key)
{
    // For a non-script document, or before the typing help exists, the key passes to the editor
    // unchanged.
    if (!m_window.docScript() || !m_skriv)
        return false;
    // The switches are copied into the typing help on every key, so a change of switch takes
    // effect at the next key.
    m_skriv->AnvendPU = m_switches.AnvendPU;
    m_skriv->AnvendAutoWord = m_switches.AnvendAutoWord;
    m_skriv->AnvendStrukturFocus = m_switches.AnvendStrukturFocus;
    const Skrivehjaelp::Tast art = Skrivehjaelp::tastArt(key->key());
    // Every key, navigation included, goes through tastNed before any character is considered.
    anvend(m_skriv->tastNed(art));
    QChar tegn;
    // Enter becomes '\r'; other keys give a character only when typed without Ctrl or Alt and
    // producing exactly one character, otherwise tegn stays null and the key passes through.
    if (art == Skrivehjaelp::Tast::Enter)
        tegn = u'\r';
    else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && key->text().size() == 1)
        tegn = key->text().front();
    if (tegn.isNull() || art == Skrivehjaelp::Tast::Navigation)
        return false;
    DocumentEditor* edit = m_window.Edit();
    const EditorDokument dok(*edit);
    const Skrivehandling h = m_skriv->tastTryk(tegn, dok);
    // Only a dot that opens a member pop-up is taken from the editor; every other action is
    // applied and the key still reaches the editor.
    if (tegn != u'.' || h.popupType.isEmpty()) {
        anvend(h);
        return false;
    }
    // The dot goes in before the pop-up takes the focus.
    anvend(h);
    // The dot is inserted here because this key event is consumed and never reaches the editor.
    edit->replaceSelection(QStringLiteral("."));
    const QRect caret = edit->caretRect();
    const QPoint ved = edit->widget()->mapToGlobal(
        caret.isEmpty() ? QPoint(40, 40) : caret.bottomLeft() + QPoint(0, 2));
    if (const StrukturOpslag* opslag = m_host.strukturOpslag())
        m_host.visMedlemmer(&m_window, visMedlemmer(*opslag, h.popupType), ved);
    // True even when no object structure is found, since the dot is already in the text.
    return true;
}

// Applied in order: replacement, structure focus, block completion, then the panel sync.
void ScriptAssist::anvend(const Skrivehandling& h)
{
    DocumentEditor* edit = m_window.Edit();
    if (h.erstatning) {
        const int caret = edit->caretPosition();
        edit->select(h.erstatning->start, h.erstatning->laengde);
        edit->replaceSelection(h.erstatning->tekst);
        // The caret shifts by the change in length: caret at 20, replacing 3 characters with 5,
        // leaves it at 22.
        edit->setCaretPosition(caret + int(h.erstatning->tekst.size()) - h.erstatning->laengde);
    }
    if (h.fokusNode >= 0)
        m_host.strukturFokus(h.fokusNode);
    if (h.blok) {
        // The block text is appended at the very end of the document, then the caret goes where
        // blokTilfoejelse puts it.
        const int laengde = int(edit->text().size());
        const BlokTilfoejelse t = blokTilfoejelse(*h.blok, laengde);
        edit->setCaretPosition(laengde);
        edit->replaceSelection(t.tekst);
        edit->setCaretPosition(t.caret);
    }
    // m_checker is set here, since anvend is reached only from keyPress after m_skriv exists, and
    // both are built together.
    if (h.blok || h.infoTilfoejet || m_objdis->topLevelItemCount() != m_checker->objdis().size())
        synkPaneler();
}

// Without an object structure nothing is inserted. The member goes in over the selection, the
// pop-up is hidden and focus returns before the host hears which node was chosen.
void ScriptAssist::indsaetMedlem(const QString& medlem, const QString& suffix, int objNode)
{
    const StrukturOpslag* opslag = m_host.strukturOpslag();
    if (!opslag)
        return;
    const MedlemsIndsaettelse ind
        = ::indsaetMedlem(*opslag, objNode, medlem, suffix, m_switches.AnvendStrukturFocus);
    DocumentEditor* edit = m_window.Edit();
    edit->replaceSelection(ind.tekst);
    m_host.skjulPopup();
    edit->widget()->setFocus();
    // Refreshes the status panels and passes the new caret to the typing help.
    m_window.XYinfo();
    m_host.strukturMedlemValgt(ind.fokusNode);
}

void ScriptAssist::mousePressed()
{
    m_host.skjulPopup();
}

void ScriptAssist::mouseReleased()
{
    // Releasing the mouse ends the word being tracked, since the caret may have moved.
    if (m_skriv)
        m_skriv->afslutOrd();
}

void ScriptAssist::caretMoved(int lines, int line, int column)
{
    // The typing help learns the line count and caret place only after it exists.
    if (m_skriv)
        m_skriv->XYinfo({ lines, line, column });
}
