// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <functional>
#include <QObject>

class FindHost;
class QAction;
class QMainWindow;
class TBmForm;
class TErstatDialog;
class TFindDialog;
class VinduespladsFil;
class Tfindform;
class TeksForm;

// Find and replace, "Søg i dokumenter", the bookmark window and the descriptions panel, as
// one piece of the main window: it makes the windows and hangs them on the main window's
// actions.
class FindVaerktoej : public QObject {
    Q_OBJECT
public:
    FindVaerktoej(FindHost& host, const QString& optdir, const QString& bogdir, QMainWindow* main);

    // Connects the main window's actions, found by name: AFind, AErstat, AFindNaeste (F3),
    // AFindDok, ABMlist, AIndsaetBM, AeksForm.
    void forbind(const std::function<QAction*(const QString&)>& action);
    // Enabled and checked states, at idle.
    void opdaterHandlinger();

    // For the settings written at program end.
    bool bmVist() const;
    const VinduespladsFil& findformPlads() const;
    Status gemBmOpt() const;
    const VinduespladsFil& teksPlads() const;

    TFindDialog* findDialog() const { return m_find; }
    TErstatDialog* erstatDialog() const { return m_erstat; }
    Tfindform* findform() const { return m_findform; }
    TBmForm* bmForm() const { return m_bm; }
    TeksForm* teksForm() const { return m_teks; }

private:
    FindHost& m_host;
    TFindDialog* m_find;
    TErstatDialog* m_erstat;
    Tfindform* m_findform;
    TBmForm* m_bm;
    TeksForm* m_teks;
    std::function<QAction*(const QString&)> m_action;
};
