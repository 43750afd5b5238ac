// SPDX-License-Identifier: GPL-3.0-or-later
#include "tprogressform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QProgressBar* bar(QWidget* parent, int height)
{
    auto* b = new QProgressBar(parent);
    b->setRange(0, 100);
    b->setTextVisible(false);
    b->setFixedHeight(height);
    return b;
}

} // namespace

Tprogressform::Tprogressform(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , LabelInfo(new QLabel(QStringLiteral("Kopierings information"), this))
    , pBar(bar(this, 14))
    , LabelProcent(new QLabel(QStringLiteral("0%"), this))
    , LabelResterende(new QLabel(this))
    , pBarAll(bar(this, 14))
    , pBarAktiv(bar(this, 6))
    , LabelSletInfo(new QLabel(this))
    , m_panelMapper(new QLabel(this))
    , m_stopButton(new QPushButton(QStringLiteral("Stop"), this))
{
    setWindowTitle(QStringLiteral("Kopierer"));
    setModal(false);
    QFont bold = LabelInfo->font();
    bold.setBold(true);
    LabelInfo->setFont(bold);
    auto* counts = new QHBoxLayout;
    counts->addWidget(LabelProcent);
    counts->addWidget(new QLabel(QStringLiteral(" Resterende elementer: "), this));
    counts->addWidget(LabelResterende);
    counts->addStretch();
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(QStringLiteral("Indlæste mapper"), this));
    status->addWidget(m_panelMapper, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LabelSletInfo, 1);
    buttons->addWidget(m_stopButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->addWidget(LabelInfo);
    layout->addWidget(pBar);
    layout->addLayout(counts);
    layout->addWidget(pBarAll);
    layout->addWidget(pBarAktiv);
    layout->addLayout(buttons);
    layout->addWidget(status);
    connect(m_stopButton, &QPushButton::clicked, this, [this] {
        m_stop = true;
        m_stopButton->setEnabled(false);
    });
    setFixedSize(440, 210);
}

void Tprogressform::render(const ProgressState& s)
{
    LabelInfo->setText(s.info);
    pBar->setValue(s.filePercent);
    pBarAll->setValue(s.allPercent);
    LabelProcent->setText(s.procent);
    LabelResterende->setText(s.resterende);
    pBarAktiv->setMaximum(std::max(s.aktivMax, 1));
    pBarAktiv->setValue(std::min(s.aktiv, std::max(s.aktivMax, 1)));
    m_panelMapper->setText(s.indlaesteMapper);
    LabelSletInfo->setText(s.sletInfo);
    if (s.visible && !isVisible()) {
        resetStop();
        m_stopButton->setEnabled(true);
        show();
    } else if (!s.visible && isVisible()) {
        hide();
    }
}
