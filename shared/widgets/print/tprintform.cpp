// SPDX-License-Identifier: GPL-3.0-or-later
#include "tprintform.h"

#include "printrichtext.h"
#include "shared/widgets/vinduespladsfil.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kDefaults[5] = { "2,5", "1", "2", "1,5", "1" };
const char* const kLabels[5] = { "Venstre", "Højre", "Top", "Bund", "Kopiantal" };

} // namespace

Tprintform::Tprintform(Program program, Prompter& prompter, QString optfil, QWidget* parent)
    : QDialog(parent)
    , m_program(program)
    , m_prompter(prompter)
    , m_plads(new VinduespladsFil(*this, std::move(optfil)))
{
    setWindowTitle(QStringLiteral("Udskriv dokument"));
    setObjectName(program == Program::Tavlebygger ? QStringLiteral("printformCream")
                                                  : QStringLiteral("printform"));
    setFixedSize(339, 271);

    auto* margen = new QGroupBox(QStringLiteral("Margen i centimeter"));
    auto* margenForm = new QFormLayout(margen);
    auto* aktion = new QGroupBox(QStringLiteral("Aktion"));
    auto* aktionLayout = new QVBoxLayout(aktion);
    auto* kopiForm = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        m_edits[i] = new QLineEdit(QString::fromUtf8(kDefaults[i]));
        (i < 4 ? margenForm : kopiForm)->addRow(QString::fromUtf8(kLabels[i]), m_edits[i]);
        connect(m_edits[i], &QLineEdit::textChanged, this, [this, i] { filter(i); });
    }
    aktionLayout->addLayout(kopiForm);
    auto* standard = new QPushButton(QStringLiteral("Standard"));
    m_print = new QPushButton(QStringLiteral("Print"));
    auto* luk = new QPushButton(QStringLiteral("Annuller"));
    m_print->setDefault(true);
    for (QPushButton* b : { standard, m_print, luk })
        aktionLayout->addWidget(b);
    aktionLayout->addStretch();

    auto* row = new QHBoxLayout(this);
    row->addWidget(margen);
    row->addWidget(aktion);

    connect(standard, &QPushButton::clicked, this, &Tprintform::Standard);
    connect(m_print, &QPushButton::clicked, this, &Tprintform::printClicked);
    connect(luk, &QPushButton::clicked, this, &QDialog::reject);
    if (m_program == Program::Tavlebygger) {
        setStyleSheet(QStringLiteral("QDialog { background: #fbf5e2; }"
                                     "QGroupBox::title { color: #1f4f9c; }"));
        m_plads->load();
    }
}

void Tprintform::setDocumentSource(std::function<const QTextDocument*()> source)
{
    m_source = std::move(source);
}

void Tprintform::filter(int i)
{
    if (m_filtering)
        return;
    QLineEdit* e = m_edits[i];
    const QString kept = i < 4 ? PrintMath::Floatkon(e->text()) : PrintMath::IntegerKon(e->text());
    if (kept == e->text())
        return;
    m_filtering = true;
    e->setText(kept);
    e->setCursorPosition(int(kept.size()));
    m_filtering = false;
}

void Tprintform::Standard()
{
    for (int i = 0; i < 5; ++i)
        m_edits[i]->setText(QString::fromUtf8(kDefaults[i]));
}

bool Tprintform::udskriv(const QTextDocument& document)
{
    for (QLineEdit* e : m_edits) {
        if (e->text().isEmpty()) {
            m_prompter.captionedInformation(
                QStringLiteral("Information"), QStringLiteral("Der mangler en værdi, prøv igen!"));
            return false;
        }
    }
    double margins[4] {};
    for (int i = 0; i < 4; ++i) {
        const auto value = PrintMath::parseDecimal(m_edits[i]->text());
        if (!value) {
            m_prompter.information(
                QStringLiteral("'%1' er ikke et gyldigt decimaltal.").arg(m_edits[i]->text()));
            return false;
        }
        margins[i] = *value;
    }
    const int copies = m_edits[4]->text().toInt();
    QPrinter printer(QPrinter::HighResolution);
    const QString wanted
        = m_pdfPath.isEmpty() ? QDir::homePath() + QStringLiteral("/udskrift.pdf") : m_pdfPath;
    const QString pdf = freePdfName(wanted, copies);
    setUpPrinter(printer, pdf);
    const Margins m { margins[0], margins[1], margins[2], margins[3] };
    if (marginRect(printer, m, TRichTextMeasurements::rtmCentimetres).isEmpty()) {
        m_prompter.information(QStringLiteral("Margenerne er større end papiret.\nGør dem "
                                              "mindre, og prøv igen."));
        return false;
    }
    PrintRichText(document, margins[0], margins[1], margins[2], margins[3],
        TRichTextMeasurements::rtmCentimetres, copies, printer);
    if (printsToPdf(printer) && copies > 0)
        m_prompter.information(QStringLiteral("Der er ingen printer sat op. Udskriften er gemt "
                                              "som PDF-fil:\n")
            + QDir::toNativeSeparators(pdf));
    return true;
}

void Tprintform::printClicked()
{
    if (m_program == Program::Ravnpen) {
        accept();
        return;
    }
    const QTextDocument* doc = m_source ? m_source() : nullptr;
    if (doc && udskriv(*doc))
        close();
}
