// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aktivsoegning.h"
#include "bogmaerker.h"
#include "shared/result.h"

#include <QDockWidget>

class FindHost;
class QAction;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QToolButton;
class QTableWidget;

// "Bogmærker": a list of texts to find again in the active document. It floats beside the
// main window or is docked at its right edge; hiding it keeps the list.
class TBmForm : public QDockWidget {
    Q_OBJECT
public:
    TBmForm(FindHost& host, const QString& optfil, const QString& bogdir, QMainWindow* main);

    bool opstart = true;
    bool ErIndlejret = false;
    int vTop = 0, vLeft = 0, vWidth = 0, vHeight = 0;
    QString boglistenavn;
    QString bogdir;

    void InsertInBMliste(const QString& tekst);
    void indsaetFraDokument(); // F2
    void findValgte();
    void sletValgte();
    void sletAlle();
    void hentListe();
    void gemListe();
    void gemListeSom();
    void indlejr(); // dock or float
    Status GemOpt();
    void opdaterHandlinger();

    const Bogmaerker& liste() const { return m_liste; }
    Soegning::Retning retning() const;
    void setRetning(Soegning::Retning r);
    Soegning::Valg valg() const;
    void setValg(Soegning::Valg v);
    void vaelgBogmaerke(int index);
    int valgtIndex() const; // -1 when no bookmark is selected
    QAction* action(const QString& objectName) const;
    // The actions of the "Bogmærker" category, for the main window's menus and tool bars.
    QList<QAction*> handlinger() const { return m_handlinger; }
    QTableWidget* bogliste() const { return m_bogliste; }
    QLineEdit* bmEdit() const { return m_bmEdit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* byg();
    void lavHandlinger();
    QAction* handling(
        const char* navn, const QString& tekst, const QString& hint, const char* ikon);
    void visListe();
    void gemTil(const QString& sti);
    bool skalOverskrives(const QString& sti);
    void husk();
    void bredDok();
    void indlejringSkiftet(bool svaevende);

    FindHost& m_host;
    QString m_optfil;
    QMainWindow* m_main;
    Bogmaerker m_liste;
    QTableWidget* m_bogliste = nullptr;
    QLineEdit* m_bmEdit = nullptr;
    QButtonGroup* m_retning = nullptr;
    QListWidget* m_options = nullptr;
    QToolButton* m_indlejrKnap = nullptr;
    QList<QAction*> m_handlinger;
};
