// SPDX-License-Identifier: GPL-3.0-or-later
#include "tbmform.h"

#include "editorhjaelp.h"
#include "findhost.h"
#include "shared/prompter.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/vinduessted.h"
#include "vinduesindstillinger.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/opendocuments.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFilter = QStringLiteral("Bogmærker (*.txt)");

} // namespace

TBmForm::TBmForm(FindHost& host, const QString& optfil, const QString& bogdir_, QMainWindow* main)
    : QDockWidget(QStringLiteral("Bogmærker"), main)
    , bogdir(bogdir_)
    , m_host(host)
    , m_optfil(optfil)
    , m_main(main)
{
    setObjectName(QStringLiteral("BmForm"));
    lavHandlinger();
    setWidget(byg());
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::LeftDockWidgetArea);
    connect(this, &QDockWidget::topLevelChanged, this, &TBmForm::indlejringSkiftet);

    const BmIndstillinger s = BmIndstillinger::hent(m_optfil);
    vWidth = s.vWidth;
    vHeight = s.vHeight;
    vTop = s.vTop;
    vLeft = s.vLeft;
    setRetning(Soegning::Retning(s.retning));
    setValg({ s.heleOrd, s.storeSmaa });
    main->addDockWidget(Qt::RightDockWidgetArea, this);
    ErIndlejret = s.indlejret;
    setFloating(!ErIndlejret);
    indlejringSkiftet(!ErIndlejret);
    if (ErIndlejret)
        bredDok();
    else
        Vinduessted::saet(*this, Vinduesplads::fitOntoScreen(vLeft, vTop, vWidth, vHeight));
    setVisible(ErIndlejret || s.synlig);
    opdaterHandlinger();
}

QAction* TBmForm::handling(
    const char* navn, const QString& tekst, const QString& hint, const char* ikon)
{
    auto* a = new QAction(themedIcon(ikon), tekst, this);
    a->setObjectName(QString::fromLatin1(navn));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    m_handlinger.append(a);
    return a;
}

void TBmForm::lavHandlinger()
{
    QAction* ins = handling("AinsertBM", QStringLiteral("Indsæt bogmærke"),
        QStringLiteral("F2: Indsæt valgte tekst (eller hele linien) i bogmærkelisten"),
        "bookmark-new");
    connect(ins, &QAction::triggered, this, &TBmForm::indsaetFraDokument);
    connect(handling("AfindBM", QStringLiteral("Find valgte tekst"),
                QStringLiteral("Find valgte tekst i dokumentet"), "edit-find"),
        &QAction::triggered, this, &TBmForm::findValgte);
    connect(handling("AsletBM", QStringLiteral("Slet valgte fra listen"),
                QStringLiteral("Slet valgte bogmærke fra listen"), "edit-delete"),
        &QAction::triggered, this, &TBmForm::sletValgte);
    connect(handling("AsletListe", QStringLiteral("Slet alle bogmærker"),
                QStringLiteral("Slet alle bogmærker"), "edit-clear-all"),
        &QAction::triggered, this, &TBmForm::sletAlle);
    connect(handling("AopenBM", QStringLiteral("Hent bogmærke"),
                QStringLiteral("Hent bogmærker fra fil"), "document-open"),
        &QAction::triggered, this, &TBmForm::hentListe);
    connect(handling("AgemBM", QStringLiteral("Gem bogmærker"),
                QStringLiteral("Gem bogmærkerne i fil"), "document-save"),
        &QAction::triggered, this, &TBmForm::gemListe);
    connect(handling("AgemBMsom", QStringLiteral("Gem bogliste som..."),
                QStringLiteral("Gem boglisten med nyt navn"), "document-save-as"),
        &QAction::triggered, this, &TBmForm::gemListeSom);
    QAction* vis = toggleViewAction();
    vis->setObjectName(QStringLiteral("ABMlist"));
    vis->setText(QStringLiteral("Bogmærke panel..."));
    vis->setToolTip(QStringLiteral("Vis/skjul bogmærkepanel"));
    vis->setStatusTip(vis->toolTip());
    vis->setIcon(themedIcon("bookmarks"));
    m_handlinger.append(vis);
}

QAction* TBmForm::action(const QString& objectName) const
{
    for (QAction* a : m_handlinger) {
        if (a->objectName() == objectName)
            return a;
    }
    return nullptr;
}

QWidget* TBmForm::byg()
{
    auto* side = new QWidget(this);
    side->setMinimumSize(190, 212);
    side->setMaximumWidth(400);
    auto* hele = new QVBoxLayout(side);
    hele->setContentsMargins(4, 4, 4, 4);

    auto* oeverst = new QToolBar(side);
    oeverst->setIconSize(QSize(16, 16));
    const char* raekke[] = { "AinsertBM", "AfindBM", nullptr, "AsletBM", "AsletListe", nullptr,
        "AopenBM", "AgemBM", "AgemBMsom" };
    for (const char* navn : raekke) {
        if (navn)
            oeverst->addAction(action(QString::fromLatin1(navn)));
        else
            oeverst->addSeparator();
    }
    hele->addWidget(oeverst);

    m_bogliste = new QTableWidget(0, 1, side);
    m_bogliste->setObjectName(QStringLiteral("Bogliste"));
    m_bogliste->setHorizontalHeaderLabels({ QStringLiteral("Bogmærker") });
    m_bogliste->horizontalHeader()->setStretchLastSection(true);
    m_bogliste->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_bogliste->verticalHeader()->hide();
    m_bogliste->verticalHeader()->setDefaultSectionSize(m_bogliste->fontMetrics().height() + 6);
    m_bogliste->setShowGrid(true);
    m_bogliste->setWordWrap(false);
    m_bogliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_bogliste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_bogliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_bogliste->installEventFilter(this);
    connect(m_bogliste, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_host.aktivEditor() && !m_liste.erTom())
            findValgte();
    });
    connect(m_bogliste, &QTableWidget::currentCellChanged, this, &TBmForm::opdaterHandlinger);
    hele->addWidget(m_bogliste, 1);

    auto* ny = new QHBoxLayout;
    m_bmEdit = new QLineEdit(side);
    m_bmEdit->setObjectName(QStringLiteral("BMedit"));
    auto* insBM = new QToolButton(side);
    insBM->setObjectName(QStringLiteral("insBM"));
    insBM->setIcon(themedIcon("list-add"));
    insBM->setToolTip(QStringLiteral("Indfør i listen"));
    auto indfoer = [this] {
        if (!m_bmEdit->text().isEmpty())
            InsertInBMliste(m_bmEdit->text());
    };
    connect(m_bmEdit, &QLineEdit::returnPressed, this, indfoer);
    connect(insBM, &QToolButton::clicked, this, indfoer);
    ny->addWidget(m_bmEdit, 1);
    ny->addWidget(insBM);
    hele->addLayout(ny);

    auto* retning = new QGroupBox(QStringLiteral("Søgeretning"), side);
    retning->setToolTip(QStringLiteral("Bestemmer hvilken retning der skal søges i"));
    auto* r = new QHBoxLayout(retning);
    m_retning = new QButtonGroup(retning);
    const QString navne[]
        = { QStringLiteral("Ned"), QStringLiteral("Op"), QStringLiteral("Forfra") };
    for (int i = 0; i < 3; ++i) {
        auto* knap = new QRadioButton(navne[i], retning);
        m_retning->addButton(knap, i);
        r->addWidget(knap);
    }
    hele->addWidget(retning);

    m_options = new QListWidget(side);
    m_options->setObjectName(QStringLiteral("optionsBM"));
    for (const QString& t :
        { QStringLiteral("Kun hele ord"), QStringLiteral("Forskel på store og små bogstaver") }) {
        auto* item = new QListWidgetItem(t, m_options);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_options->setFixedHeight(m_options->sizeHintForRow(0) * 2 + 2 * m_options->frameWidth() + 4);
    hele->addWidget(m_options);

    auto* nederst = new QToolBar(side);
    nederst->setIconSize(QSize(18, 18));
    QAction* hjaelp = nederst->addAction(QStringLiteral("?"));
    hjaelp->setToolTip(QStringLiteral("Information om bogmærkepanelet"));
    connect(hjaelp, &QAction::triggered, this,
        [this] { m_host.programInfo(QStringLiteral("Bogmærkepanelet")); });
    QAction* luk = nederst->addAction(themedIcon("window-close"), QStringLiteral("Luk"));
    luk->setToolTip(QStringLiteral("Luk bogmærkepanelet"));
    connect(luk, &QAction::triggered, this, &QWidget::hide);
    m_indlejrKnap = new QToolButton(nederst);
    m_indlejrKnap->setObjectName(QStringLiteral("IndlejrKnap"));
    m_indlejrKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_indlejrKnap, &QToolButton::clicked, this, &TBmForm::indlejr);
    nederst->addWidget(m_indlejrKnap);
    hele->addWidget(nederst);
    return side;
}

Soegning::Retning TBmForm::retning() const
{
    return Soegning::Retning(m_retning->checkedId());
}

void TBmForm::setRetning(Soegning::Retning r)
{
    m_retning->button(int(r))->setChecked(true);
}

Soegning::Valg TBmForm::valg() const
{
    return { m_options->item(0)->checkState() == Qt::Checked,
        m_options->item(1)->checkState() == Qt::Checked };
}

void TBmForm::setValg(Soegning::Valg v)
{
    m_options->item(0)->setCheckState(v.heleOrd ? Qt::Checked : Qt::Unchecked);
    m_options->item(1)->setCheckState(v.storeSmaa ? Qt::Checked : Qt::Unchecked);
}

void TBmForm::vaelgBogmaerke(int index)
{
    if (index >= 0 && index < m_bogliste->rowCount())
        m_bogliste->setCurrentCell(index, 0);
}

int TBmForm::valgtIndex() const
{
    const QModelIndexList valgte = m_bogliste->selectionModel()->selectedRows();
    return valgte.isEmpty() ? -1 : valgte.first().row();
}

void TBmForm::visListe()
{
    const int valgt = valgtIndex();
    m_bogliste->clearContents();
    m_bogliste->setRowCount(m_liste.antal());
    for (int i = 0; i < m_liste.antal(); ++i) {
        const QString& t = m_liste.tekster().at(i);
        auto* item = new QTableWidgetItem(QString(t).replace(u'\n', QStringLiteral(" ⏎ ")));
        item->setToolTip(t);
        m_bogliste->setItem(i, 0, item);
    }
    if (valgt >= 0 && valgt < m_liste.antal())
        vaelgBogmaerke(valgt);
    opdaterHandlinger();
}

void TBmForm::InsertInBMliste(const QString& tekst)
{
    if (m_liste.indsaet(tekst))
        visListe();
}

void TBmForm::indsaetFraDokument()
{
    DocumentEditor* e = m_host.aktivEditor();
    if (!e)
        return;
    QString tekst = e->selectedText().replace(QChar(0x2029), u'\n');
    if (tekst.isEmpty()) {
        tekst = e->lineText(e->caretLine());
        while (tekst.endsWith(u'\n') || tekst.endsWith(u'\r'))
            tekst.chop(1);
    }
    if (!tekst.isEmpty())
        InsertInBMliste(tekst);
}

void TBmForm::findValgte()
{
    const int valgt = valgtIndex();
    DocumentEditor* e = m_host.aktivEditor();
    if (valgt < 0 || valgt >= m_liste.antal() || !e)
        return;
    const Soegning::Udfald u = Soegning::bogmaerke(
        e->text(), m_liste.tekster().at(valgt), Editorhjaelp::markering(*e), valg(), retning());
    Editorhjaelp::udfoer(*e, u);
    m_host.caretOpdatering();
}

void TBmForm::sletValgte()
{
    const int valgt = valgtIndex();
    if (valgt < 0)
        return;
    m_liste.fjern(valgt);
    visListe();
}

void TBmForm::sletAlle()
{
    m_liste.ryd();
    visListe();
}

void TBmForm::hentListe()
{
    const QString fil
        = m_host.prompter().chooseOpenFile(QStringLiteral("Hent bogmærker"), bogdir, kFilter);
    if (fil.isEmpty())
        return;
    if (!QFileInfo::exists(fil)) {
        // Nothing there to lose: "Gem bogmærker" may create it.
        boglistenavn = fil;
        return;
    }
    // The name is taken only with the list read from it; a refused file keeps the old
    // name, or the next "Gem bogmærker" would write the old list over it.
    const Status s = m_liste.hent(fil);
    if (!s) {
        m_host.prompter().information(s.error());
        return;
    }
    boglistenavn = fil;
    visListe();
}

void TBmForm::gemTil(const QString& sti)
{
    const Status s = m_liste.gem(sti);
    if (!s)
        m_host.prompter().information(s.error());
}

void TBmForm::gemListe()
{
    if (boglistenavn.isEmpty())
        gemListeSom();
    else
        gemTil(boglistenavn);
}

void TBmForm::gemListeSom()
{
    QString fil = m_host.prompter().chooseSaveFile(
        QStringLiteral("Gem bogliste som"), bogdir + u'/', kFilter);
    if (fil.isEmpty())
        return;
    if (QFileInfo(fil).suffix().isEmpty()) {
        // The dialog asked about the name without ".txt"; the file written is another one.
        fil += QStringLiteral(".txt");
        if (QFileInfo::exists(fil) && !skalOverskrives(fil))
            return;
    }
    boglistenavn = fil;
    gemTil(fil);
}

bool TBmForm::skalOverskrives(const QString& sti)
{
    return m_host.prompter().askYesNo({ QStringLiteral("Filen ") + QFileInfo(sti).fileName()
            + QStringLiteral(" eksisterer allerede!"),
        QStringLiteral("Skal den overskrives?") });
}

void TBmForm::indlejr()
{
    if (ErIndlejret) {
        setFloating(true);
        Vinduessted::saet(*this, Vinduesplads::fitOntoScreen(vLeft, vTop, vWidth, vHeight));
    } else {
        husk();
        setFloating(false);
        bredDok();
    }
}

void TBmForm::bredDok()
{
    // Docked, the window gets room for its whole upper tool bar.
    m_main->resizeDocks({ this }, { qBound(260, vWidth, 400) }, Qt::Horizontal);
}

void TBmForm::indlejringSkiftet(bool svaevende)
{
    ErIndlejret = !svaevende;
    m_indlejrKnap->setText(ErIndlejret ? QStringLiteral("Løsriv") : QStringLiteral("Indlejr"));
    m_indlejrKnap->setToolTip(ErIndlejret ? QStringLiteral("Løsriv fra programmet")
                                          : QStringLiteral("Indlejr i program"));
}

void TBmForm::husk()
{
    if (ErIndlejret)
        return;
    vTop = y();
    vLeft = x();
    vWidth = width();
    vHeight = height();
}

void TBmForm::opdaterHandlinger()
{
    const bool dokument = m_host.dokumenter().activeId() >= 0;
    const bool liste = !m_liste.erTom();
    action(QStringLiteral("AinsertBM"))->setEnabled(dokument);
    action(QStringLiteral("AfindBM"))->setEnabled(dokument && liste);
    for (const char* navn : { "AsletBM", "AsletListe", "AgemBM", "AgemBMsom" })
        action(QString::fromLatin1(navn))->setEnabled(liste);
}

Status TBmForm::GemOpt()
{
    husk();
    BmIndstillinger s;
    s.vWidth = vWidth;
    s.vHeight = vHeight;
    s.vTop = vTop;
    s.vLeft = vLeft;
    s.retning = int(retning());
    const Soegning::Valg v = valg();
    s.heleOrd = v.heleOrd;
    s.storeSmaa = v.storeSmaa;
    s.synlig = isVisible();
    s.indlejret = ErIndlejret;
    return s.gem(m_optfil);
}

bool TBmForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bogliste && event->type() == QEvent::KeyPress && valgtIndex() >= 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_host.aktivEditor())
                findValgte();
            return true;
        }
        if (key == Qt::Key_Delete) {
            sletValgte();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void TBmForm::resizeEvent(QResizeEvent* event)
{
    if (isFloating() && isVisible())
        husk();
    QDockWidget::resizeEvent(event);
}

void TBmForm::closeEvent(QCloseEvent* event)
{
    if (isFloating())
        husk();
    QDockWidget::closeEvent(event);
}

void TBmForm::showEvent(QShowEvent* event)
{
    opstart = false;
    opdaterHandlinger();
    QDockWidget::showEvent(event);
}
