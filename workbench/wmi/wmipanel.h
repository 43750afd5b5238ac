// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wmigenerator.h"

#include <functional>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;

// The panel across the top of the main window (wmiPanel): the four steps in its caption,
// the class box and the buttons over the generator. Hidden until the WMI button shows it.
class WmiPanel : public QWidget {
    Q_OBJECT
public:
    WmiPanel(WmiGenerator& generator, QWidget* parent = nullptr);

    // "?": the program information on WMI.
    void setHelp(std::function<void()> help) { m_help = std::move(help); }

    // Enabled states, at idle time.
    void updateActions();

    WmiGenerator& generator() const { return m_generator; }
    QComboBox* wmiBox() const { return m_wmiBox; }
    QAction* AloadListe() const { return m_loadListe; }
    QAction* Awmi() const { return m_wmi; }
    QAction* AmakeFile() const { return m_makeFile; }
    QAction* AmakeFileHTML() const { return m_makeFileHTML; }

    static QString caption()
    {
        return QStringLiteral(
            "1. Indlæs WMI klasser  2. Vælg klasse  3. Skriv scriptet  4. Kør scriptet");
    }

private:
    QAction* action(const QString& text, const QString& hint);
    void fillBox();

    WmiGenerator& m_generator;
    QComboBox* m_wmiBox;
    QAction* m_loadListe;
    QAction* m_wmi;
    QAction* m_makeFile;
    QAction* m_makeFileHTML;
    QAction* m_helpKnap;
    std::function<void()> m_help;
};
