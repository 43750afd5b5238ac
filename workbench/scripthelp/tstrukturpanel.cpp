// SPDX-License-Identifier: GPL-3.0-or-later
#include "tstrukturpanel.h"

#include "asciitekst.h"
#include "beskrivelsesmodtager.h"
#include "shared/prompter.h"
#include "shared/widgets/appicons.h"
#include "strukturvisning.h"
#include "tinfotag.h"
#include "tstrukturpanelform.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// byg must run first because it creates m_trae. The lookup is then pointed at the tree's
// structure, and only after that are the enabled states set, once every action exists.
TStrukturpanel::TStrukturpanel(Prompter& prompter, QWidget* parent)
    : QWidget(parent)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("strukturpanel"));
    byg();
    // These limits are the same ones setBredde later restores after a width change.
    setMinimumWidth(Strukturpanel::mindsteBredde);
    setMaximumWidth(Strukturpanel::stoersteBredde);
    m_opslag.saetStruktur(&m_trae->struktur());
    opdaterHandlinger();
}

QToolButton* TStrukturpanel::bygSammenfoldKnap()
{
    auto* knap = new QToolButton(this);
    knap->setObjectName(QStringLiteral("ToolButton7"));
    knap->setIcon(themedIcon("view-list-tree", QStyle::SP_TitleBarShadeButton));
    knap->setToolTip(QStringLiteral("Sammenfold strukturen"));
    // In MenuButtonPopup mode the button's face collapses the tree, while its arrow opens the menu
    // built below.
    knap->setPopupMode(QToolButton::MenuButtonPopup);
    connect(knap, &QToolButton::clicked, m_trae, &QTreeWidget::collapseAll);
    auto* menu = new QMenu(knap);
    // The helper captures menu by reference, so it is only valid while this function runs. Texts
    // and hints are UTF-8 for the Danish letters; object names are plain Latin-1.
    auto tilfoej = [&](const char* navn, const char* tekst, const char* hint) {
        QAction* a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(navn));
        a->setStatusTip(QString::fromUtf8(hint));
        return a;
    };
    connect(tilfoej("Udfold1", "Udfold", "Udfolder alle strukturelementer"), &QAction::triggered,
        m_trae, &QTreeWidget::expandAll);
    connect(tilfoej("MStrukturbredde", "Strukturbredde...", "Bestem strukturens bredde"),
        &QAction::triggered, this, &TStrukturpanel::visBreddeDialog);
    menu->addSeparator();
    connect(tilfoej("MstrukturObjekter", "Åben strukturprogrammet...", ""), &QAction::triggered,
        this, &TStrukturpanel::strukturprogramOensket);
    // The action is kept so opdaterHandlinger can enable it only once an InformationsAabner is
    // set.
    m_infoMenu
        = tilfoej("MstrukturInformation", "Information...", "Information om objektstrukturen");
    connect(m_infoMenu, &QAction::triggered, this, [this] {
        // This is checked again here because the action can still be triggered programmatically
        // while no opener is set.
        if (m_info)
            m_info->ProgramInfo(QStringLiteral("Objektstrukturen"));
    });
    knap->setMenu(menu);
    return knap;
}

void TStrukturpanel::byg()
{
    auto* kol = new QVBoxLayout(this);
    kol->setContentsMargins(2, 2, 2, 2);
    kol->setSpacing(3);
    // The tree exists before the top row is built, because bygSammenfoldKnap connects its button
    // and menu to m_trae. It is added to the layout only after the top row, so it appears below
    // it.
    m_trae = new StrukturVisning(this);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setObjectName(QStringLiteral("findEdit"));
    m_findEdit->setToolTip(QStringLiteral("Find element i strukturen"));
    m_findEdit->setPlaceholderText(QStringLiteral("Find element"));
    m_findEdit->setClearButtonEnabled(true);
    auto* findKnap = new QToolButton(this);
    findKnap->setObjectName(QStringLiteral("findKnap"));
    findKnap->setIcon(themedIcon("edit-find", QStyle::SP_FileDialogContentsView));
    findKnap->setToolTip(m_findEdit->toolTip());
    // Enter in the field and the search button share one lambda, which reads the field's text at
    // the moment of triggering.
    auto find = [this] { FindBeskrivelse(m_findEdit->text()); };
    connect(m_findEdit, &QLineEdit::returnPressed, this, find);
    connect(findKnap, &QToolButton::clicked, this, find);
    auto* boksKnap = new QToolButton(this);
    boksKnap->setObjectName(QStringLiteral("ToolButton11"));
    boksKnap->setIcon(themedIcon("folder-open", QStyle::SP_DirOpenIcon));
    boksKnap->setToolTip(QStringLiteral("Åben strukturboksen"));
    connect(boksKnap, &QToolButton::clicked, this, &TStrukturpanel::strukturboksOensket);
    top->addWidget(m_findEdit, 1);
    top->addWidget(findKnap);
    top->addWidget(bygSammenfoldKnap());
    top->addWidget(boksKnap);
    kol->addLayout(top);
    kol->addWidget(m_trae, 1);

    m_searchVb = new QAction(themedIcon("help-contextual", QStyle::SP_DialogHelpButton),
        QStringLiteral("Script information"), this);
    m_searchVb->setObjectName(QStringLiteral("aSearchVbStruktur"));
    m_searchVb->setToolTip(
        QStringLiteral("Script information angående valgte strukturpunkt: Ctrl+G"));
    m_searchVb->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    // The key works from anywhere in the main window, the editor included.
    m_searchVb->setShortcutContext(Qt::WindowShortcut);
    // The action must belong to a widget for its shortcut to work at all. Adding it to the panel,
    // together with WindowShortcut, is what makes Ctrl+G work from the whole window.
    addAction(m_searchVb);
    connect(m_searchVb, &QAction::triggered, this, [this] {
        // The lookup needs both an opener and a selected node; the node's own text is what VbsInfo
        // receives.
        if (m_info && m_trae->valgt() >= 0)
            m_info->VbsInfo(struktur().tekst(m_trae->valgt()));
    });
    m_udskriv = new QAction(QStringLiteral("Udskriv"), this);
    m_udskriv->setObjectName(QStringLiteral("Audskriv"));
    m_udskriv->setToolTip(QStringLiteral("Udskriv udskriften i aktuelle dokument"));
    // The inserted file is the one tagElementfiler last stored in m_filer, not one derived anew
    // from the selection.
    connect(m_udskriv, &QAction::triggered, this, [this] { InsertText(m_filer.udFileName); });

    auto* bund = new QHBoxLayout;
    auto* vbKnap = new QToolButton(this);
    vbKnap->setDefaultAction(m_searchVb);
    auto* udKnap = new QPushButton(QStringLiteral("Udskriv"), this);
    udKnap->setObjectName(QStringLiteral("udskrivKnap"));
    udKnap->setIcon(themedIcon("insert-text", QStyle::SP_ArrowRight));
    udKnap->setToolTip(m_udskriv->toolTip());
    connect(udKnap, &QPushButton::clicked, m_udskriv, &QAction::trigger);
    // A QPushButton does not follow an action's enabled state by itself, so each change of the
    // action is copied to the button.
    connect(m_udskriv, &QAction::changed, udKnap,
        [udKnap, this] { udKnap->setEnabled(m_udskriv->isEnabled()); });
    m_kortUdskrift = new QCheckBox(QStringLiteral("Kort udskrift"), this);
    m_kortUdskrift->setObjectName(QStringLiteral("KortUdskriftBoks"));
    bund->addWidget(vbKnap);
    bund->addWidget(udKnap);
    bund->addWidget(m_kortUdskrift);
    bund->addStretch();
    kol->addLayout(bund);

    m_defMemo = new QPlainTextEdit(this);
    m_defMemo->setObjectName(QStringLiteral("defMemo"));
    m_defMemo->setReadOnly(true);
    // The height gives room for five lines of the widget's font, plus 12 pixels for the frame and
    // margins.
    m_defMemo->setFixedHeight(m_defMemo->fontMetrics().lineSpacing() * 5 + 12);
    kol->addWidget(m_defMemo);

    m_trae->installEventFilter(this);
    connect(m_trae, &QTreeWidget::itemClicked, this, [this] { objektstrukturClick(); });
    // Clicking only shows the definition and files; inserting needs a double-click, Shift or the
    // Udskriv button.
    connect(m_trae, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A node with children only opens or closes, as the tree does by itself.
        if (!m_trae->harBoern(m_trae->valgt()))
            InsertText(m_filer.udFileName);
    });
    // The enabled state of Ctrl+G depends on there being a selection, so it is re-evaluated
    // whenever the selection changes.
    connect(m_trae, &QTreeWidget::itemSelectionChanged, this, &TStrukturpanel::opdaterHandlinger);
}

QAction* TStrukturpanel::action(const QString& objectName) const
{
    // This searches every descendant by object name, for example "Audskriv", and returns null when
    // no action has that name.
    return findChild<QAction*>(objectName);
}

const ObjektStruktur& TStrukturpanel::struktur() const
{
    return m_trae->struktur();
}

void TStrukturpanel::setInformationsAabner(InformationsAabner* aabner)
{
    m_info = aabner;
    opdaterHandlinger();
}

void TStrukturpanel::opdaterHandlinger()
{
    m_searchVb->setEnabled(m_info && m_trae->valgt() >= 0);
    if (m_infoMenu)
        m_infoMenu->setEnabled(m_info != nullptr);
    // With no harDokument callback installed, Udskriv stays enabled; InsertText then depends only
    // on indsaetter.
    m_udskriv->setEnabled(!harDokument || harDokument());
}

bool TStrukturpanel::AnvendKortUdskrift() const
{
    return m_kortUdskrift->isChecked();
}

void TStrukturpanel::setAnvendKortUdskrift(bool on)
{
    m_kortUdskrift->setChecked(on);
}

void TStrukturpanel::HentStruktur()
{
    // The definition box is cleared even when nothing is loaded. If either file is missing, the
    // function returns quietly with the old tree kept and no message.
    m_defMemo->clear();
    if (!QFileInfo(strukturfile).isFile() || !QFileInfo(datafile).isFile())
        return;
    Result<StrukturListe> liste = StrukturListe::hent(strukturfile, datafile);
    if (!liste) {
        // The tree keeps what it showed; a broken file must not empty the dictionary.
        m_prompter.information(liste.error());
        return;
    }
    m_trae->vis(std::move(*liste));
    opdaterHandlinger();
}

void TStrukturpanel::visDefinition(int node)
{
    // A negative node, meaning no selection, empties the definition box instead of asking the
    // structure for a definition.
    if (node < 0)
        m_defMemo->clear();
    else
        m_defMemo->setPlainText(struktur().definition(node));
}

void TStrukturpanel::FindBeskrivelse(const QString& aOrd)
{
    // The word is written into the field so that a search started from elsewhere shows what was
    // searched. The search starts from the current selection, so repeated calls can move on
    // through the tree.
    m_findEdit->setText(aOrd);
    const Strukturpanel::Fund fund
        = Strukturpanel::FindBeskrivelse(struktur(), aOrd, m_trae->valgt());
    if (!fund.fundet) {
        // On a miss, the node the search returns is only selected; the tree is not expanded and
        // the definitions are left as they were.
        m_trae->vaelg(fund.node);
        return;
    }
    m_trae->fokus(fund.node);
    visDefinition(fund.node);
    const QString tekst = struktur().tekst(fund.node);
    // A text that is empty or does not start with an element letter names no element, so any shown
    // descriptions are cleared instead.
    if (tekst.isEmpty() || !AsciiTekst::erElementBogstav(tekst.front())) {
        if (m_beskrivelser)
            m_beskrivelser->rydOgDeaktiver();
        return;
    }
    // The refusal is always shown here, because a find was explicitly asked for.
    if (!tagElementfiler(fund.node, true))
        return;
    if (m_beskrivelser)
        m_beskrivelser->visElement(tekst, m_filer.eksFilename, m_filer.udFileName, true);
}

void TStrukturpanel::objektstrukturClick()
{
    const int node = m_trae->valgt();
    if (node < 0)
        return;
    visDefinition(node);
    const QString tekst = struktur().tekst(node);
    // The same element-letter test as in FindBeskrivelse; here the descriptions are cleared only
    // when they are visible.
    if (tekst.isEmpty() || !AsciiTekst::erElementBogstav(tekst.front())) {
        if (m_beskrivelser && m_beskrivelser->erSynlig())
            m_beskrivelser->rydOgDeaktiver();
        return;
    }
    const bool synlig = m_beskrivelser && m_beskrivelser->erSynlig();
    // The files are taken even when the descriptions are hidden. That keeps m_filer, and so
    // Udskriv, on the clicked element, although a refusal is then silent.
    if (tagElementfiler(node, synlig) && synlig)
        m_beskrivelser->visElement(tekst, m_filer.eksFilename, m_filer.udFileName, false);
}

bool TStrukturpanel::tagElementfiler(int node, bool visAfvisning)
{
    const Result<Strukturpanel::Elementfiler> filer
        = Strukturpanel::elementfiler(struktur(), node, udDir, eksemDir, m_filer);
    if (filer) {
        m_filer = *filer;
        return true;
    }
    // No files at all rather than the last element's: its texts do not belong to this one.
    m_filer = {};
    if (visAfvisning) {
        if (m_beskrivelser)
            m_beskrivelser->rydOgDeaktiver();
        m_prompter.information(filer.error());
    }
    return false;
}

void TStrukturpanel::InsertText(const QString& fName)
{
    // When no inserter is set, or no document is open, nothing is built or inserted.
    if (!indsaetter || (harDokument && !harDokument()))
        return;
    const std::optional<QString> tekst
        = Strukturpanel::InsertText(struktur(), m_trae->valgt(), AnvendKortUdskrift(), fName);
    // If Strukturpanel::InsertText gives no text, for example for a node that yields nothing, the
    // document is left untouched.
    if (tekst)
        indsaetter(*tekst);
}

void TStrukturpanel::fokus(int node)
{
    // fokus shows the node and expands it; vaelg only selects it. Both keep the definition box in
    // step with the node.
    m_trae->fokus(node);
    visDefinition(node);
}

void TStrukturpanel::vaelg(int node)
{
    m_trae->vaelg(node);
    visDefinition(node);
}

void TStrukturpanel::setBredde(int bredde)
{
    // A typed or restored width outside the limits is clamped to the nearest limit; for example,
    // anything above stoersteBredde becomes stoersteBredde.
    const int b = qBound(Strukturpanel::mindsteBredde, bredde, Strukturpanel::stoersteBredde);
    // Setting min and max to b forces the layout to adopt this width. Restoring the limits right
    // after lets the splitter move the panel again, and resize keeps b as the current width.
    setFixedWidth(b);
    // Fixed only for the moment of the change; the splitter may move it within the limits.
    setMinimumWidth(Strukturpanel::mindsteBredde);
    setMaximumWidth(Strukturpanel::stoersteBredde);
    resize(b, height());
}

void TStrukturpanel::visBreddeDialog()
{
    // The dialog starts with the current width, so Annuller or closing the dialog leaves bredde()
    // unchanged.
    Tstrukturpanelform dialog(m_prompter, width(), this);
    if (QWidget* w = window())
        dialog.move(w->pos() + QPoint(260, 260));
    // Only an accepted dialog changes the width; saetBredde accepts only after the text has been
    // validated.
    if (dialog.exec() == QDialog::Accepted)
        setBredde(dialog.bredde());
}

bool TStrukturpanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_trae && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Space:
            // Space is consumed even when the action is disabled, so it never reaches the tree's
            // own key handling.
            if (m_searchVb->isEnabled())
                m_searchVb->trigger();
            return true;
        case Qt::Key_Shift:
            // A press of the Shift key itself inserts the output file of the current element, as
            // Udskriv does.
            InsertText(m_filer.udFileName);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter acts like a click, showing the definition and files without inserting.
            objektstrukturClick();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
