// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidevisning.h"

Sidevisning::Sidevisning(QWidget* parent)
    : QWidget(parent)
    , m_rtf(new RtfOmsaetter(this))
{
    // Conversion results come back through faerdig to omsat.
    connect(m_rtf, &RtfOmsaetter::faerdig, this, &Sidevisning::omsat);
}

void Sidevisning::vis(const InfoSide& side)
{
    // Every other kind opens at once. An RTF page only emits navigationStarter here and appears
    // later, in omsat.
    if (side.slags != InfoSide::Slags::Rtf) {
        // Whatever comes after a page still being converted wins over it.
        m_rtf->glem();
        aabn(side);
        return;
    }
    emit navigationStarter();
    m_rtf->start(side.url.toLocalFile());
}

void Sidevisning::omsat(const QString& rtfFil, const QString& html, const QString& fejl)
{
    if (!fejl.isEmpty()) {
        // A failed conversion shows the reason page without a base URL and reports the RTF file's
        // location.
        aabn({ InfoSide::Slags::Html, QUrl(), fejlside(fejl) });
        emit ikkeVist(QUrl::fromLocalFile(rtfFil), fejl);
        return;
    }
    // The RTF file is the base URL, so relative links in the converted page resolve beside it.
    aabn({ InfoSide::Slags::Html, QUrl::fromLocalFile(rtfFil), html });
}
