// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <memory>
#include <QObject>
#include <QString>
#include <QUrl>

// What the viewer shows for a page path in a structure's text-file folder. A node whose
// ".html" page is missing but whose ".rtf" text (written by Tavlebygger) is there is shown
// as that text turned into HTML, so a structure built in Tavlebygger reads at once.
struct InfoSide {
    enum class Slags { Fil, Html, Adresse, Rtf };
    Slags slags = Slags::Adresse;
    // The file or address to load; for Html the base the text is shown under; for Rtf the
    // file to turn into HTML first.
    QUrl url;
    QString html; // for Html
};

// `maal` is a local path or a web address.
InfoSide findSide(const QString& maal);

// Reading RTF takes time and memory in proportion to the file, and the browser view shows
// no HTML page larger than 2 MB that it is handed as text: pages beyond these are not shown.
inline constexpr qint64 maksRtfSide = qint64(4) * 1024 * 1024;
inline constexpr qint64 maksHtmlSide = qint64(2) * 1024 * 1024;

// An RTF file as a self-contained HTML page in our style, or the Danish reason it is not
// shown.
Result<QString> rtfSomHtml(const QString& rtfFil);

// A page with the reason another page is not shown.
QString fejlside(const QString& grund);

// Turns RTF files into pages off the user-interface thread. A new start drops the result
// of the one before, so only the page asked for last arrives.
class RtfOmsaetter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void start(const QString& rtfFil);
    // The running conversion's result is not wanted.
    void glem() { ++m_nummer; }

signals:
    // `html` is empty when the page is not shown; `fejl` then says why.
    void faerdig(const QString& rtfFil, const QString& html, const QString& fejl);

private:
    int m_nummer = 0;
};

// Whether a page of the structure in `mappe` may read `fil`: files inside the structure's
// folder, links resolved, and addresses that are not files.
bool maaLaeses(const QUrl& fil, const QString& mappe);

// The location name of a loaded page: its path relative to the text-file folder, or empty
// when the page is not a file inside that folder.
QString stedNavn(const QString& infomappe, const QUrl& indlaest);
