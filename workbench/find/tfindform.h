// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aktivsoegning.h"
#include "fundmodel.h"
#include "mappesoegning.h"
#include "shared/result.h"

#include <QWidget>

class FindHost;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeView;

// "Søg i dokumenter": finds (and replaces) in every open document, and finds in the files of
// a folder, listing each hit with its document, position and line.
class VinduespladsFil;

class Tfindform : public QWidget {
    Q_OBJECT
public:
    Tfindform(FindHost& host, const QString& optfil, QWidget* parent = nullptr);

    QString FTekst; // the text of the last run; after a replace run, the replacement
    QString RTekst;
    QString Mappe; // the search folder, with a trailing separator

    void Find(bool ReplaceF);
    void FindSD(bool ReplaceF);
    void InsertInDis(const QString& Dname, const QString& Tekst, int Pos);
    // Its place, kept in `optfil`; read at the first showing.
    const VinduespladsFil& plads() const { return *m_plads; }
    // Every enabled state, from the current state; the main window may call it at idle.
    void opdaterHandlinger();

    bool visValgte();
    bool aabnAlle();
    void vaelgMappe();
    void stopSoegning();

    QComboBox* editFind() const { return m_editFind; }
    QComboBox* editErstat() const { return m_editErstat; }
    QCheckBox* heleOrd() const { return m_check1; }
    QCheckBox* storeSmaa() const { return m_check2; }
    QCheckBox* undermapper() const { return m_undermapper; }
    QComboBox* filter() const { return m_filter; }
    QTreeView* findis() const { return m_findis; }
    FundModel& model() { return m_model; }
    QString fundne() const;
    QString statusTekst() const;
    QAction* action(const QString& objectName) const;
    MappeSoegning& mappeSoegning() { return m_soegning; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void byg();
    QWidget* bygFelter();
    QWidget* bygKnapper();
    QAction* handling(const char* navn, const QString& tekst, const QString& hint);
    void FormShow();
    Soegning::Valg valg() const;
    void opdaterHistorik();
    void startSoegning(const QString& status);
    void fremskridt(int behandlet, int ialt);
    void mappeFaerdig(const MappeResultat& r);
    void visAntal();
    int valgtRaekke() const;

    FindHost& m_host;
    VinduespladsFil* m_plads;
    FundModel m_model;
    MappeSoegning m_soegning;
    QComboBox* m_editFind = nullptr;
    QComboBox* m_editErstat = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_undermapper = nullptr;
    QComboBox* m_filter = nullptr;
    QLineEdit* m_dirEdit = nullptr;
    QTreeView* m_findis = nullptr;
    QLabel* m_countdis = nullptr;
    QLabel* m_status = nullptr;
    QList<QAction*> m_handlinger;
};
