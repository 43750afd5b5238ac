#pragma once

#include <QString>
#include <QUrl>

// What the viewer shows for a page path in a structure's text-file folder. A node whose
// ".html" page is missing but whose ".rtf" text (written by Tavlebygger) is there is shown
// as that text turned into HTML, so a structure built in Tavlebygger reads at once.
struct InfoSide {
    enum class Slags { Fil, Html, Adresse };
    Slags slags = Slags::Adresse;
    QUrl url; // the file or address to load; for Html the base the text is shown under
    QString html; // for Html
};

// `maal` is a local path or a web address.
InfoSide findSide(const QString& maal);

// An RTF file as a self-contained HTML page in our style; empty when it cannot be read.
QString rtfSomHtml(const QString& rtfFil);

// The location name of a loaded page: its path relative to the text-file folder, or empty
// when the page is not a file inside that folder.
QString stedNavn(const QString& infomappe, const QUrl& indlaest);
