// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sidevisning.h"

class QWebEngineView;
class InfoWebSide;
class InfoAdgang;

// The page view on Qt WebEngine, built as the plugin libravn_webvisning (see webvisning.h).
// Local pages and the ".rtf" fallback show here; links to web addresses are handed on
// through eksternAdresse().
class WebSidevisning : public Sidevisning {
    Q_OBJECT
public:
    explicit WebSidevisning(QWidget* parent = nullptr);

    void aabn(const InfoSide& side) override;
    QUrl url() const override;
    QString titel() const override;
    void setTilladtMappe(const QString& mappe) override;

    // Called from the page when a link is followed: true when the view shows it itself.
    bool foelgLink(const QUrl& url, bool fraBruger);

private:
    void visHtml(const InfoSide& side);

    QWebEngineView* m_view;
    InfoWebSide* m_side;
    InfoAdgang* m_adgang;
    QUrl m_htmlSted; // the ".rtf" file a converted page stands for, until it has loaded
};
