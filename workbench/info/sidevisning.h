// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "infoside.h"

#include <functional>
#include <memory>
#include <QWidget>

// The viewer's page view: it shows a page and reports what happened to it. The real one is
// a browser engine; tests put a small stand-in in its place.
class Sidevisning : public QWidget {
    Q_OBJECT
public:
    explicit Sidevisning(QWidget* parent = nullptr);

    // Shows a page. One held as RTF is turned into HTML off the user-interface thread and
    // shown when it is ready; one that cannot be shown gives a page that says why, and
    // ikkeVist().
    void vis(const InfoSide& side);

    // A page ready for the view (not Rtf).
    virtual void aabn(const InfoSide& side) = 0;
    virtual QUrl url() const = 0;
    // The shown page's own title; empty when it has none.
    virtual QString titel() const { return {}; }
    // The folder of the structures: their pages may read files only inside it.
    virtual void setTilladtMappe(const QString& mappe) { Q_UNUSED(mappe) }

signals:
    void navigationStarter();
    // A page has loaded (ok) or failed; `sted` is the file or address it was loaded from.
    void indlaest(const QUrl& sted, bool ok);
    // The page asked for is not shown, and why.
    void ikkeVist(const QUrl& sted, const QString& grund);
    void titelAendret(const QString& titel);
    // The address of the link under the pointer; empty when the pointer left it.
    void linkOver(const QString& adresse);
    // A link to a web address, which goes to the user's browser.
    void eksternAdresse(const QUrl& adresse);

private:
    void omsat(const QString& rtfFil, const QString& html, const QString& fejl);

    RtfOmsaetter* m_rtf;
};

using SidevisningFabrik = std::function<Sidevisning*(QWidget* parent)>;
