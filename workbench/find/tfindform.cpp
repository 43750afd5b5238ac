// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfindform.h"

#include "findhost.h"
#include "shared/widgets/vinduespladsfil.h"
#include "workbench/editor/documenteditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A push button for an action: its caption (or one of its own), hint and enabled state.
QPushButton* knapFor(QAction* a, QWidget* parent, const QString& tekst = {})
{
    // The button takes the action's object name plus "Knap", and clicking it triggers the action,
    // so button and action share one slot.
    auto* k = new QPushButton(tekst.isEmpty() ? a->text() : tekst, parent);
    k->setObjectName(a->objectName() + QStringLiteral("Knap"));
    k->setToolTip(a->toolTip());
    k->setEnabled(a->isEnabled());
    QObject::connect(k, &QPushButton::clicked, a, &QAction::trigger);
    // opdaterHandlinger() only sets the actions' enabled state. This connection carries that state
    // over to the button on every change of the action.
    QObject::connect(a, &QAction::changed, k, [k, a] { k->setEnabled(a->isEnabled()); });
    return k;
}

void tilHistorik(QComboBox* box)
{
    const QString tekst = box->currentText();
    // Only a non-empty text not already in the list, compared exactly and with case, is added at
    // the top. A text already there keeps its place.
    if (!tekst.isEmpty() && box->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        box->insertItem(0, tekst);
        // This puts the typed text back in the field, whatever the insert did to the current item.
        box->setEditText(tekst);
    }
}

void rydHistorik(QComboBox* box)
{
    // clear() can also empty an editable combo box's field, so the text being edited is saved
    // first and restored. The # button clears only the history.
    const QString tekst = box->currentText();
    box->clear();
    box->setEditText(tekst);
}

} // namespace

// Qt::Tool with WindowStaysOnTopHint keeps the panel above the other windows. The place file gets
// a load callback only, with no save callback.
Tfindform::Tfindform(FindHost& host, const QString& optfil, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_host(host)
    // The first showing takes the file panel's folder and filters too.
    , m_plads(
          new VinduespladsFil(*this, optfil, { [this](const SettingsFile&) { FormShow(); }, {} }))
{
    setObjectName(QStringLiteral("findform"));
    setWindowTitle(QStringLiteral("Søg i dokumenter"));
    setMinimumSize(631, 500);
    move(160, 120); // where a first run puts it, before it has a file
    byg();
    resize(880, 560);
    // The model's slot is connected first and so runs first, which means visAntal reads the count
    // after the hit is inserted.
    connect(&m_soegning, &MappeSoegning::fundet, &m_model, &FundModel::indsaetOrdnet);
    connect(&m_soegning, &MappeSoegning::fundet, this, &Tfindform::visAntal);
    connect(&m_soegning, &MappeSoegning::fremskridt, this, &Tfindform::fremskridt);
    connect(&m_soegning, &MappeSoegning::faerdig, this, &Tfindform::mappeFaerdig);
    // Resetting the model, inserting or removing rows, moving the current row and editing the
    // search text all change which actions are available.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &Tfindform::opdaterHandlinger);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &Tfindform::opdaterHandlinger);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &Tfindform::opdaterHandlinger);
    // m_findis and its selection model exist only after byg(), so this connection must come after
    // it.
    connect(m_findis->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &Tfindform::opdaterHandlinger);
    connect(m_editFind, &QComboBox::editTextChanged, this, &Tfindform::opdaterHandlinger);
    opdaterHandlinger();
}

QAction* Tfindform::handling(const char* navn, const QString& tekst, const QString& hint)
{
    // The action is owned by the form and listed in m_handlinger, which action() searches by
    // object name.
    auto* a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(navn));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    m_handlinger.append(a);
    return a;
}

QAction* Tfindform::action(const QString& objectName) const
{
    // A name not created by handling() gives nullptr. The callers here use the result directly, so
    // the names must match.
    for (QAction* a : m_handlinger) {
        if (a->objectName() == objectName)
            return a;
    }
    return nullptr;
}

void Tfindform::byg()
{
    m_findis = new QTreeView(this);
    m_findis->setObjectName(QStringLiteral("findis"));
    m_findis->setModel(&m_model);
    m_findis->setRootIsDecorated(false);
    m_findis->setUniformRowHeights(true);
    m_findis->setAlternatingRowColors(true);
    m_findis->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_findis->setTextElideMode(Qt::ElideMiddle);
    m_findis->header()->resizeSection(0, 300);
    m_findis->header()->resizeSection(1, 70);
    // A double-click on a hit opens it, as Vis valgte does.
    connect(m_findis, &QTreeView::doubleClicked, this, &Tfindform::visValgte);

    auto* hele = new QVBoxLayout(this);
    hele->addWidget(bygFelter());
    hele->addWidget(bygKnapper());
    hele->addWidget(m_findis, 1);

    m_countdis = new QLabel(QStringLiteral("0"), this);
    m_countdis->setObjectName(QStringLiteral("countdis"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    auto* knapper = new QHBoxLayout;
    // These actions are made in bygKnapper(), which runs just above; called any earlier, action()
    // would return nullptr here.
    for (const char* navn : { "AvisValgte", "AopenAll", "Afjern", "AsletAlt" })
        knapper->addWidget(knapFor(action(QString::fromLatin1(navn)), this));
    knapper->addStretch();
    auto* info = new QPushButton(QStringLiteral("?"), this);
    info->setObjectName(QStringLiteral("infoKnap"));
    info->setToolTip(QStringLiteral("Information om Find-specialboksen"));
    info->setFixedWidth(32);
    connect(info, &QPushButton::clicked, this,
        [this] { m_host.programInfo(QStringLiteral("Find-Specialboks")); });
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QWidget::close);
    knapper->addWidget(info);
    knapper->addWidget(luk);
    hele->addLayout(knapper);

    auto* bund = new QHBoxLayout;
    bund->addWidget(new QLabel(QStringLiteral("Fundne:"), this));
    bund->addWidget(m_countdis);
    bund->addSpacing(16);
    bund->addWidget(m_status, 1);
    hele->addLayout(bund);
}

QWidget* Tfindform::bygFelter()
{
    auto* felter = new QWidget(this);
    auto* g = new QGridLayout(felter);
    g->setContentsMargins(0, 0, 0, 0);
    // The lambda fills the member pointer passed by reference. The # button beside each box clears
    // that box's history.
    auto historik = [&](int row, const QString& label, QComboBox*& box, const QString& hint) {
        box = new QComboBox(felter);
        box->setEditable(true);
        // NoInsert keeps Enter from adding entries; the history grows only through tilHistorik()
        // when a search starts.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* ryd = new QToolButton(felter);
        ryd->setText(QStringLiteral("#"));
        ryd->setToolTip(hint);
        connect(ryd, &QToolButton::clicked, box, [box] { rydHistorik(box); });
        g->addWidget(new QLabel(label, felter), row, 0);
        g->addWidget(box, row, 1, 1, 2);
        g->addWidget(ryd, row, 3);
    };
    historik(0, QStringLiteral("Søg efter"), m_editFind, QStringLiteral("Ryd find- listen"));
    historik(1, QStringLiteral("Erstat med"), m_editErstat, QStringLiteral("Ryd erstat-listen"));
    m_editFind->setObjectName(QStringLiteral("EditFind"));
    m_editErstat->setObjectName(QStringLiteral("EditErstat"));

    m_check1 = new QCheckBox(QStringLiteral("Kun hele ord"), felter);
    // valg() reads these two boxes in this order as heleOrd and storeSmaa. The subfolder box
    // belongs to the folder search only.
    m_check2 = new QCheckBox(QStringLiteral("Forskel på store og små bogstaver"), felter);
    m_undermapper = new QCheckBox(QStringLiteral("Også undermapper"), felter);
    m_undermapper->setToolTip(QStringLiteral("Søg også i filerne i søgemappens undermapper"));
    auto* valg = new QHBoxLayout;
    valg->addWidget(m_check1);
    valg->addWidget(m_check2);
    valg->addWidget(m_undermapper);
    valg->addStretch();
    g->addLayout(valg, 2, 1, 1, 3);

    m_filter = new QComboBox(felter);
    m_filter->setObjectName(QStringLiteral("filter"));
    g->addWidget(new QLabel(QStringLiteral("Filtype filter"), felter), 3, 0);
    g->addWidget(m_filter, 3, 1, 1, 3);
    m_dirEdit = new QLineEdit(felter);
    m_dirEdit->setObjectName(QStringLiteral("dirEdit"));
    // The folder is set only by Vælg mappe or from the file panel in FormShow(), and both add the
    // trailing '/'.
    m_dirEdit->setReadOnly(true);
    auto* setDir = new QPushButton(QStringLiteral("Vælg mappe"), felter);
    setDir->setObjectName(QStringLiteral("setDirKnap"));
    connect(setDir, &QPushButton::clicked, this, &Tfindform::vaelgMappe);
    g->addWidget(new QLabel(QStringLiteral("Søgemappe"), felter), 4, 0);
    g->addWidget(m_dirEdit, 4, 1, 1, 2);
    g->addWidget(setDir, 4, 3);
    g->setColumnStretch(1, 1);
    return felter;
}

QWidget* Tfindform::bygKnapper()
{
    QAction* find = handling("Afind", QStringLiteral("Find i åbne dokumenter"),
        QStringLiteral("Find i åbne dokumenter"));
    QAction* erstat = handling("Aerstat", QStringLiteral("Erstat i åbne dokumenter"),
        QStringLiteral("Erstat i åbne dokumenter"));
    QAction* bib = handling("AfindBib", QStringLiteral("Find i bibliotek"),
        QStringLiteral("Find i alle filer i valgte bibliotek"));
    QAction* stop
        = handling("Astop", QStringLiteral("Stop"), QStringLiteral("Stop søgningen i mappen"));
    connect(find, &QAction::triggered, this, [this] { Find(false); });
    // Find and Erstat differ only in the flag passed to Find().
    connect(erstat, &QAction::triggered, this, [this] { Find(true); });
    connect(bib, &QAction::triggered, this, [this] { FindSD(false); });
    connect(stop, &QAction::triggered, this, &Tfindform::stopSoegning);
    connect(handling("AvisValgte", QStringLiteral("Vis valgte"),
                QStringLiteral("Vis den i listen valgte fil")),
        &QAction::triggered, this, &Tfindform::visValgte);
    connect(handling("AopenAll", QStringLiteral("Åben alle dokumenter"),
                QStringLiteral("Åben alle i listen viste dokumenter")),
        &QAction::triggered, this, &Tfindform::aabnAlle);
    connect(handling("Afjern", QStringLiteral("Fjern valgte"),
                QStringLiteral("Fjern det i listen valgte element")),
        &QAction::triggered, this, [this] {
            // Removal emits rowsRemoved, which updates the actions; the count label is refreshed
            // by hand.
            m_model.fjern(valgtRaekke());
            visAntal();
        });
    connect(handling("AsletAlt", QStringLiteral("Slet alt"),
                QStringLiteral("Fjern alle fundne elementer")),
        &QAction::triggered, this, [this] {
            m_model.ryd();
            // Emptying the search field emits editTextChanged, which also turns the find actions
            // off.
            m_editFind->setEditText({});
            m_editErstat->setEditText({});
            visAntal();
        });

    auto* knapper = new QWidget(this);
    auto* r = new QHBoxLayout(knapper);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(knapFor(find, knapper));
    r->addWidget(knapFor(erstat, knapper));
    r->addWidget(knapFor(bib, knapper, QStringLiteral("Find i mappe")));
    r->addWidget(knapFor(stop, knapper));
    r->addStretch();
    return knapper;
}

Soegning::Valg Tfindform::valg() const
{
    return { m_check1->isChecked(), m_check2->isChecked() };
}

void Tfindform::opdaterHistorik()
{
    tilHistorik(m_editFind);
    tilHistorik(m_editErstat);
}

void Tfindform::Find(bool ReplaceF)
{
    // Any running folder search is stopped before the list is cleared for the open documents'
    // hits.
    m_soegning.stop();
    // The history is updated before the texts are read, even when the search text is empty;
    // tilHistorik then adds nothing for it.
    opdaterHistorik();
    m_model.ryd();
    FTekst = m_editFind->currentText();
    RTekst = m_editErstat->currentText();
    if (!FTekst.isEmpty()) {
        // The search of the open documents runs inside this call, so the wait cursor covers all of
        // it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_model.tilfoej(
            Soegning::soegDokumenter(m_host.dokumenter(), FTekst, RTekst, valg(), ReplaceF));
        // Afterwards FTekst is the replacement, so visValgte and aabnAlle select its length at
        // each hit. For example, "ab" replaced by "xyz" selects 3 characters.
        if (ReplaceF)
            FTekst = RTekst;
        QGuiApplication::restoreOverrideCursor();
    }
    m_status->clear();
    visAntal();
}

void Tfindform::FindSD(bool ReplaceF)
{
    Q_UNUSED(ReplaceF) // a folder is only searched, never changed
    if (Mappe.isEmpty() || !QFileInfo(Mappe).isDir())
        return;
    m_model.ryd();
    FTekst = m_editFind->currentText();
    RTekst = m_editErstat->currentText();
    // The list and count are cleared even when the search text turns out to be empty.
    visAntal();
    if (FTekst.isEmpty())
        return;
    opdaterHistorik();
    // The job carries the folder, the masks made from the filter text, the subfolder choice, the
    // text and the options. Hits then arrive through the fundet signal while the search runs.
    Filsoegning::Opgave opgave { Mappe, Filsoegning::masker(m_filter->currentText()),
        m_undermapper->isChecked(), FTekst, valg() };
    m_soegning.start(opgave);
    m_status->setText(QStringLiteral("Finder filerne ..."));
    // The busy cursor on the list stays until mappeFaerdig() removes it.
    m_findis->setCursor(Qt::BusyCursor);
    opdaterHandlinger();
}

void Tfindform::stopSoegning()
{
    m_soegning.stop();
}

void Tfindform::fremskridt(int behandlet, int ialt)
{
    // A negative total is not shown. Once koerer() is false, a late report cannot replace the
    // final status.
    if (ialt >= 0 && m_soegning.koerer())
        m_status->setText(QStringLiteral("Søger: %1 af %2 filer").arg(behandlet).arg(ialt));
}

void Tfindform::mappeFaerdig(const MappeResultat& r)
{
    m_findis->unsetCursor();
    // Example: 12 files with 2 skipped give "Søgt i 12 filer, 2 sprunget over (...)". An error
    // text, when there is one, goes in front.
    QString tekst = r.filer == 1 ? QStringLiteral("Søgt i 1 fil")
                                 : QStringLiteral("Søgt i %1 filer").arg(r.filer);
    if (r.sprunget > 0)
        tekst += QStringLiteral(", %1 sprunget over (kunne ikke læses eller er binære)")
                     .arg(r.sprunget);
    tekst += mappeNoter(r);
    m_status->setText(r.fejl.isEmpty() ? tekst : r.fejl + u' ' + tekst);
    visAntal();
    opdaterHandlinger();
}

void Tfindform::InsertInDis(const QString& Dname, const QString& Tekst, int Pos)
{
    m_model.tilfoej({ Fund { Dname, Pos, Tekst } });
    visAntal();
}

void Tfindform::visAntal()
{
    m_countdis->setText(QString::number(m_model.antal()));
}

QString Tfindform::fundne() const
{
    return m_countdis->text();
}

QString Tfindform::statusTekst() const
{
    return m_status->text();
}

int Tfindform::valgtRaekke() const
{
    const QModelIndex i = m_findis->currentIndex();
    // The result is -1 when no row is current.
    return i.isValid() ? i.row() : -1;
}

bool Tfindform::visValgte()
{
    const int row = valgtRaekke();
    if (row < 0)
        return false;
    const Fund f = m_model.fund(row);
    OpenDocuments& docs = m_host.dokumenter();
    // dokumentFor gets the document's id, with aabnFil() as the way to open the file. A negative
    // id drops the hit from the list.
    const int id = Soegning::dokumentFor(
        docs, f.dokument, [this](const QString& sti) { m_host.aabnFil(sti); });
    if (id < 0) {
        m_model.fjern(row);
        visAntal();
        return false;
    }
    // The selection has the length of FTekst: the text of the last search, or the replacement
    // after Erstat. It is not the length of the text now in the field.
    docs.select(id, f.position, int(FTekst.size()));
    if (DocumentEditor* e = m_host.aktivEditor())
        e->widget()->setFocus();
    m_host.caretOpdatering();
    return true;
}

bool Tfindform::aabnAlle()
{
    OpenDocuments& docs = m_host.dokumenter();
    int id = -1;
    // Each hit's document is fetched in list order. A document that cannot be had removes its row
    // and ends the loop, and the later hits' documents stay unopened.
    for (int row = 0; row < m_model.antal(); ++row) {
        id = Soegning::dokumentFor(
            docs, m_model.fund(row).dokument, [this](const QString& sti) { m_host.aabnFil(sti); });
        if (id < 0) {
            m_model.fjern(row);
            visAntal();
            return false;
        }
    }
    // id stays -1 only when the list is empty.
    if (id < 0)
        return false;
    // The last hit's position is selected in whatever document is active after the loop.
    docs.select(docs.activeId(), m_model.fund(m_model.antal() - 1).position, int(FTekst.size()));
    m_host.caretOpdatering();
    return true;
}

void Tfindform::vaelgMappe()
{
    const QString valgt = m_host.vaelgMappe(Mappe, QStringLiteral("Vælg søgebibliotek"));
    // An empty result leaves the old folder.
    if (valgt.isEmpty())
        return;
    // The stored folder always ends in '/'; the field shows it with the platform's separators.
    Mappe = valgt.endsWith(u'/') ? valgt : valgt + u'/';
    m_dirEdit->setText(QDir::toNativeSeparators(Mappe));
}

void Tfindform::opdaterHandlinger()
{
    const bool tekst = !m_editFind->currentText().isEmpty();
    const bool dokument = m_host.dokumenter().activeId() >= 0;
    const bool koerer = m_soegning.koerer();
    const bool valgt = valgtRaekke() >= 0;
    const bool liste = m_model.antal() > 0;
    // Searching open documents needs an active document. The folder search needs none but cannot
    // start while one runs, and Stop is enabled only then.
    action(QStringLiteral("Afind"))->setEnabled(dokument && tekst);
    action(QStringLiteral("Aerstat"))->setEnabled(dokument && tekst);
    action(QStringLiteral("AfindBib"))->setEnabled(tekst && !koerer);
    action(QStringLiteral("Astop"))->setEnabled(koerer);
    action(QStringLiteral("AvisValgte"))->setEnabled(valgt);
    action(QStringLiteral("Afjern"))->setEnabled(valgt);
    action(QStringLiteral("AopenAll"))->setEnabled(liste);
    action(QStringLiteral("AsletAlt"))->setEnabled(liste);
}

void Tfindform::showEvent(QShowEvent* event)
{
    // The actions are refreshed on showing and on activation, since the active document may have
    // changed while the panel was hidden or inactive.
    opdaterHandlinger();
    QWidget::showEvent(event);
}

void Tfindform::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        opdaterHandlinger();
    QWidget::changeEvent(event);
}

void Tfindform::FormShow()
{
    // The file panel's folder, when it has one, replaces the chosen folder. The filter list is
    // then refilled from the host.
    const QString mappe = m_host.filpanelMappe();
    if (!mappe.isEmpty()) {
        Mappe = mappe.endsWith(u'/') ? mappe : mappe + u'/';
        m_dirEdit->setText(QDir::toNativeSeparators(Mappe));
    }
    m_filter->clear();
    m_filter->addItems(m_host.filtre());
    // The host's filter index is clamped to the list: with 3 filters, an index of 5 selects the
    // third and -1 selects the first.
    m_filter->setCurrentIndex(qBound(0, m_host.valgtFilter(), int(m_filter->count()) - 1));
}
