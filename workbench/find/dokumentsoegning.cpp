// SPDX-License-Identifier: GPL-3.0-or-later
#include "dokumentsoegning.h"

#include <QDir>
#include <QFileInfo>

namespace Soegning {

namespace {

QList<Fund> fundI(const QString& navn, QStringView tekst, const QList<int>& positioner)
{
    QList<Fund> ud;
    Linjer linjer(tekst);
    for (int pos : positioner)
        ud.append({ navn, pos, linjer.ved(pos) });
    return ud;
}

} // namespace

QList<Fund> soegDokumenter(
    OpenDocuments& dokumenter, const QString& soeg, const QString& med, Valg valg, bool erstat)
{
    QList<Fund> ud;
    if (soeg.isEmpty())
        return ud;
    for (const OpenDocument& d : dokumenter.documents()) {
        const QString navn = d.filnavn.isEmpty() ? d.capNavn : d.filnavn;
        const QString tekst = dokumenter.text(d.id);
        const QList<int> positioner = findAlle(tekst, soeg, valg);
        if (positioner.isEmpty())
            continue;
        if (!erstat) {
            ud += fundI(navn, tekst, positioner);
            continue;
        }
        QList<TextEdit> edits;
        QList<int> nye;
        const int forskel = int(med.size() - soeg.size());
        for (int i = 0; i < positioner.size(); ++i) {
            edits.append({ positioner[i], int(soeg.size()), med });
            nye.append(positioner[i] + i * forskel);
        }
        dokumenter.replace(d.id, edits);
        ud += fundI(navn, anvend(tekst, edits), nye);
    }
    return ud;
}

int erstatAlleI(
    OpenDocuments& dokumenter, int id, const QString& soeg, const QString& med, Valg valg)
{
    const QList<TextEdit> edits = erstatAlle(dokumenter.text(id), soeg, med, valg);
    if (!edits.isEmpty())
        dokumenter.replace(id, edits);
    return int(edits.size());
}

namespace {

int medFilnavn(OpenDocuments& dokumenter, const QString& sti)
{
    const QString ren = QDir::cleanPath(sti);
    for (const OpenDocument& d : dokumenter.documents()) {
        if (!d.filnavn.isEmpty() && QDir::cleanPath(d.filnavn) == ren)
            return d.id;
    }
    return -1;
}

} // namespace

int dokumentFor(
    OpenDocuments& dokumenter, const QString& navn, const std::function<void(const QString&)>& aabn)
{
    if (navn.isEmpty())
        return -1;
    int id = medFilnavn(dokumenter, navn);
    if (id < 0 && aabn && QFileInfo(navn).isFile()) {
        aabn(navn);
        id = medFilnavn(dokumenter, navn);
    }
    if (id >= 0)
        return id;
    for (const OpenDocument& d : dokumenter.documents()) {
        if (d.capNavn == navn)
            return d.id;
    }
    return -1;
}

} // namespace Soegning
