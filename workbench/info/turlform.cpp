// SPDX-License-Identifier: GPL-3.0-or-later
#include "turlform.h"

#include "infohistorik.h"
#include "infooptions.h"
#include "shared/vinduesplads.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

// The history is held by reference and stays owned by the viewer, so it must outlive this window.
// The saved size is read from the options file, raised to at least 300 by 200 and fitted onto the
// screen before the list is first filled.
Turlform::Turlform(InfoHistorik& historik, const QString& optFilnavn, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_historik(historik)
    , m_optFilnavn(optFilnavn)
{
    setObjectName(QStringLiteral("urlform"));
    setWindowTitle(QStringLiteral("Urlboks"));
    setMinimumSize(300, 200);
    auto* kol = new QVBoxLayout(this);
    kol->setContentsMargins(6, 6, 6, 0);
    auto* label = new QLabel(QStringLiteral("Besøgte sider"), this);
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("urlListe"));
    label->setBuddy(m_liste);
    kol->addWidget(label);
    kol->addWidget(m_liste, 1);

    auto* knapper = new QHBoxLayout;
    // Each button gets its hint both as tooltip and as status tip; the status tip reaches event()
    // below and shows in this window's own status bar.
    const auto knap = [this, knapper](const char* navn, const char* tekst, const char* hint) {
        auto* k = new QPushButton(QString::fromUtf8(tekst), this);
        k->setObjectName(QString::fromLatin1(navn));
        k->setToolTip(QString::fromUtf8(hint));
        k->setStatusTip(QString::fromUtf8(hint));
        knapper->addWidget(k);
        return k;
    };
    m_rens = knap("rensKnap", "Rens liste", "Rens listen for dobbeltgængere");
    m_slet = knap("sletKnap", "Slet liste", "Slet alle urls fra listen");
    knapper->addStretch(1);
    QPushButton* luk = knap("lukKnap", "Luk", "Luk urlboksen");
    kol->addLayout(knapper);
    m_infoBar = new QStatusBar(this);
    m_infoBar->setObjectName(QStringLiteral("infoBar"));
    kol->addWidget(m_infoBar);

    connect(m_rens, &QPushButton::clicked, this, &Turlform::ArensDobbelt);
    connect(m_slet, &QPushButton::clicked, this, &Turlform::AsletAlle);
    connect(luk, &QPushButton::clicked, this, &QWidget::close);
    // The row handed on is the history's index, which holds because visListe fills the list in the
    // history's own order.
    connect(m_liste, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { emit aabnIndeks(m_liste->row(item)); });

    const UrlboksOptions opt = UrlboksOptions::hent(m_optFilnavn);
    resize(
        Vinduesplads::fitOntoScreen(x(), y(), qMax(300, opt.width), qMax(200, opt.height)).size());
    visListe();
}

void Turlform::visListe()
{
    const QStringList& sider = m_historik.sider();
    // Rows are compared one by one, and the list is rebuilt only when count or any text differs.
    // For example, three unchanged entries leave the items in place and only the current row
    // moves.
    bool ens = m_liste->count() == sider.size();
    for (int i = 0; ens && i < sider.size(); ++i)
        ens = m_liste->item(i)->text() == sider.at(i);
    if (!ens) {
        m_liste->clear();
        m_liste->addItems(sider);
    }
    m_liste->setCurrentRow(m_historik.urlIndex());
    // Removing duplicates needs at least two entries, while clearing needs just one.
    m_rens->setEnabled(sider.size() > 1);
    m_slet->setEnabled(!sider.isEmpty());
}

QString Turlform::infoBar() const
{
    return m_infoBar->currentMessage();
}

void Turlform::ArensDobbelt()
{
    const int fjernet = m_historik.rensDobbelt();
    visListe();
    // The message is built from the number of entries the history reports as removed.
    m_infoBar->showMessage(InfoHistorik::rensBesked(fjernet));
}

void Turlform::AsletAlle()
{
    m_historik.sletAlle();
    visListe();
}

bool Turlform::event(QEvent* event)
{
    // The hints of the buttons show in the window's own status bar.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty())
            m_infoBar->showMessage(tip);
        // Every status tip event is taken here, including the empty ones, which are not shown, so
        // the last hint stays in the bar and nothing travels on to the parent.
        return true;
    }
    return QWidget::event(event);
}

void Turlform::showEvent(QShowEvent* event)
{
    // Only the first showing with a parent centres the window; later showings keep wherever it was
    // moved.
    if (!m_vist && parentWidget()) {
        m_vist = true;
        QWidget* over = parentWidget()->window();
        // The parent window's centre is aligned with this window's own centre. For example, a
        // centre of (800,450) and a 300×200 rect with centre (149,99) move it to (651,351).
        move(over->geometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

// Only the current width and height are stored, which the constructor reads back.
Status Turlform::gemOpt()
{
    UrlboksOptions o;
    o.width = width();
    o.height = height();
    return o.gem(m_optFilnavn);
}

void Turlform::closeEvent(QCloseEvent* event)
{
    (void)gemOpt(); // written again at program end, where a failure is reported
    QWidget::closeEvent(event);
}
