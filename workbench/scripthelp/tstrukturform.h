// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strukturpanel.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QListWidget;
class QPushButton;
class TStrukturpanel;
class VinduespladsFil;

// "Objektstrukturer": picks the home-made structures the panel shows, with or without the
// main structure, and writes their composite.
class Tstrukturform : public QDialog {
    Q_OBJECT
public:
    // `optionsfil` is strukturoptions.txt; it is read at the first showing.
    Tstrukturform(
        TStrukturpanel& panel, Prompter& prompter, QString optionsfil, QWidget* parent = nullptr);

    void LoadStrukturBoks();
    void valgteStrukturer(); // "Valgte strukturer"
    void hovedstruktur(); // "Hovedstruktur"
    // Its place and whether the main structure is included, kept in `optionsfil`.
    const VinduespladsFil& plads() const { return *m_plads; }

    QListWidget* strukturBoks() const { return m_liste; }
    QCheckBox* medtagBox() const { return m_medtag; }

signals:
    // The help button: the topic of the program's guide.
    void informationRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hent(const Strukturpanel::StrukturValg& valg);

    TStrukturpanel& m_panel;
    Prompter& m_prompter;
    QListWidget* m_liste;
    QCheckBox* m_medtag;
    QPushButton* m_valgte;
    VinduespladsFil* m_plads;
};
