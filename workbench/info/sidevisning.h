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
    using QWidget::QWidget;

    virtual void aabn(const InfoSide& side) = 0;
    virtual QUrl url() const = 0;

signals:
    void navigationStarter();
    // A page has loaded (ok) or failed; `sted` is the file or address it was loaded from.
    void indlaest(const QUrl& sted, bool ok);
    // The address of the link under the pointer; empty when the pointer left it.
    void linkOver(const QString& adresse);
    // A link to a web address, which goes to the user's browser.
    void eksternAdresse(const QUrl& adresse);
};

using SidevisningFabrik = std::function<Sidevisning*(QWidget* parent)>;
