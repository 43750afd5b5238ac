// The document window's script help: the checker behind the object panel, and word
// tracking, block completion and the member pop-up while a script is typed.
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
#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>

namespace {

// The editor as the typing help reads it.
class EditorDokument : public SkriveDokument {
public:
    explicit EditorDokument(const DocumentEditor& edit)
        : m_edit(edit)
    { }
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
        return linje(m_edit.caretLine()).left(m_edit.caretColumn());
    }

private:
    const DocumentEditor& m_edit;
};

} // namespace

void TMDIChild::lavChecker()
{
    if (!m_state.docScript() || m_checker)
        return;
    m_checker = std::make_unique<VbsChecker>(m_host.strukturOpslag());
    m_skriv = std::make_unique<Skrivehjaelp>(m_checker.get(), m_host.strukturOpslag());
}

void TMDIChild::connectHelpActions()
{
    connect(ownAction("Areread"), &QAction::triggered, this, [this] { readScript(true); });
    connect(ownAction("aInsertBegreb"), &QAction::triggered, this, &TMDIChild::findIObjektstruktur);
    InformationsAabner* info = m_host.informationsAabner();
    const struct {
        const char* navn;
        bool css;
        void (InformationsAabner::*aabn)(const QString&);
    } hjaelp[] = { { "aHtmlInfo", false, &InformationsAabner::HtmlInfo },
        { "aCssInfo", true, &InformationsAabner::CssInfo },
        { "aJsInfo", false, &InformationsAabner::JsInfo },
        { "aVbsInfo", false, &InformationsAabner::VbsInfo } };
    for (const auto& h : hjaelp) {
        QAction* a = ownAction(QString::fromLatin1(h.navn));
        // Without the information viewer there is nothing to open.
        a->setEnabled(info != nullptr);
        if (info)
            connect(a, &QAction::triggered, this,
                [this, info, h] { (info->*h.aabn)(ordVedCaret(h.css)); });
    }
}

QString TMDIChild::ordVedCaret(bool css) const
{
    const QString valgt = m_edit->selectedText();
    const QString linje = m_edit->lineText(m_edit->caretLine());
    const int kolonne = m_edit->caretColumn();
    return css ? Tinfotag::FindOrdCSS(valgt, linje, kolonne)
               : Tinfotag::FindOrdJs(valgt, linje, kolonne);
}

void TMDIChild::findIObjektstruktur()
{
    m_host.FindBeskrivelse(ordVedCaret(false));
}

void TMDIChild::synkPaneler()
{
    // The checker only appends between re-reads; a shorter list means it started afresh.
    const QVector<ObjektRaekke>& rows = m_checker ? m_checker->objdis() : QVector<ObjektRaekke> {};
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

void TMDIChild::readScript(bool medOrdRedigering)
{
    m_objdis->clear();
    m_infoBox->clear();
    if (!m_state.docScript() || !m_checker) {
        m_edit->widget()->setFocus();
        return;
    }
    QStringList defaults;
    if (QFileInfo(defaultObjects).isFile()) {
        if (const Result<TextLines> d = TextFile::readLines(defaultObjects))
            defaults = d->lines;
    }
    // A re-read never adds a block's closing line: opening a file must not change it.
    // Line by line from the editor: a large script is never held a second time whole.
    m_checker->readScript({}, defaults, -1);
    for (int i = 0, n = m_edit->lineCount(); i < n; ++i)
        m_checker->analyserLinie(m_edit->lineText(i), i);
    synkPaneler();
    if (medOrdRedigering && AnvendAutoWord)
        ordRedigerDokument();
    m_edit->widget()->setFocus();
}

void TMDIChild::ordRedigerDokument()
{
    const StrukturOpslag* opslag = m_host.strukturOpslag();
    if (!opslag)
        return;
    const QStringList linjer = m_edit->text().split(u'\n');
    const QList<RettetLinje> rettet = ordRediger(*opslag, linjer);
    if (rettet.isEmpty())
        return;
    const int caret = m_edit->caretPosition();
    QVector<int> start(linjer.size(), 0);
    for (qsizetype i = 1; i < linjer.size(); ++i)
        start[i] = start[i - 1] + int(linjer[i - 1].size()) + 1;
    // Word editing keeps each word's length, so the positions of later lines stay right.
    for (const RettetLinje& r : rettet) {
        m_edit->select(start[r.linje], int(linjer[r.linje].size()));
        m_edit->replaceSelection(r.tekst);
    }
    m_edit->setCaretPosition(caret);
}

void TMDIChild::infoBoxClick(QListWidgetItem* item)
{
    if (!item)
        return;
    if (const std::optional<QString> tekst
        = infoBoxForklaring(item->text(), m_edit->text().split(u'\n')))
        m_host.prompter().information(*tekst);
}

bool TMDIChild::scriptKeyPress(QKeyEvent* key)
{
    m_skriv->AnvendPU = AnvendPU;
    m_skriv->AnvendAutoWord = AnvendAutoWord;
    m_skriv->AnvendStrukturFocus = AnvendStrukturFocus;
    const Skrivehjaelp::Tast art = Skrivehjaelp::tastArt(key->key());
    anvend(m_skriv->tastNed(art));
    QChar tegn;
    if (art == Skrivehjaelp::Tast::Enter)
        tegn = u'\r';
    else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && key->text().size() == 1)
        tegn = key->text().front();
    bool haandteret = false;
    if (!tegn.isNull() && art != Skrivehjaelp::Tast::Navigation) {
        const EditorDokument dok(*m_edit);
        const Skrivehandling h = m_skriv->tastTryk(tegn, dok);
        if (tegn == u'.' && !h.popupType.isEmpty()) {
            // The dot goes in before the pop-up takes the focus.
            anvend(h);
            m_edit->replaceSelection(QStringLiteral("."));
            const QRect caret = m_edit->caretRect();
            const QPoint ved = m_edit->widget()->mapToGlobal(
                caret.isEmpty() ? QPoint(40, 40) : caret.bottomLeft() + QPoint(0, 2));
            if (const StrukturOpslag* opslag = m_host.strukturOpslag())
                m_host.visMedlemmer(this, visMedlemmer(*opslag, h.popupType), ved);
            haandteret = true;
        } else {
            anvend(h);
        }
    }
    ordS = m_skriv->ordS();
    startpos = m_skriv->startpos();
    selL = m_skriv->selL();
    return haandteret;
}

void TMDIChild::anvend(const Skrivehandling& h)
{
    if (h.erstatning) {
        const int caret = m_edit->caretPosition();
        m_edit->select(h.erstatning->start, h.erstatning->laengde);
        m_edit->replaceSelection(h.erstatning->tekst);
        m_edit->setCaretPosition(caret + int(h.erstatning->tekst.size()) - h.erstatning->laengde);
    }
    if (h.fokusNode >= 0)
        m_host.strukturFokus(h.fokusNode);
    if (h.blok) {
        const int laengde = int(m_edit->text().size());
        const BlokTilfoejelse t = blokTilfoejelse(*h.blok, laengde);
        m_edit->setCaretPosition(laengde);
        m_edit->replaceSelection(t.tekst);
        m_edit->setCaretPosition(t.caret);
    }
    if (h.blok || h.infoTilfoejet || m_objdis->topLevelItemCount() != m_checker->objdis().size())
        synkPaneler();
}

void TMDIChild::indsaetMedlem(const QString& medlem, const QString& suffix, int objNode)
{
    const StrukturOpslag* opslag = m_host.strukturOpslag();
    if (!opslag)
        return;
    const MedlemsIndsaettelse ind
        = ::indsaetMedlem(*opslag, objNode, medlem, suffix, AnvendStrukturFocus);
    m_edit->replaceSelection(ind.tekst);
    m_host.skjulPopup();
    m_edit->widget()->setFocus();
    XYinfo();
    m_host.strukturMedlemValgt(ind.fokusNode);
}
