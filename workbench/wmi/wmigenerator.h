// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class Prompter;
class WmiHost;

// The generator scripts beside the program and the class list they write.
struct WmiStier {
    QString wmidir; // programfiler beside the executable
    QString wmiFile; // lists the classes into the folder it runs in
    // Where the list goes: a folder of the user's own, as the program's folder may be
    // read-only. The lister runs there.
    QString classFile;
    QString udskrivFile; // writes a plain script for one class
    QString udskrivFileHTML; // writes a script whose output is an HTML page
};

// The WMI panel without its widgets: fetching and loading the class list, having a generator
// write a script for the chosen class, and waiting for that script to appear. The panel
// reads the list and the enabled states from here and forwards its buttons.
class WmiGenerator : public QObject {
    Q_OBJECT
public:
    enum class Slags { Script, Html };

    WmiGenerator(WmiStier stier, WmiHost& host, Prompter& prompter, QObject* parent = nullptr);

    static QString vaelgTekst() { return QStringLiteral("Vælg en wmi class"); }
    // A class name the program hands to a generator: letters, digits and underscores.
    static bool gyldigtKlassenavn(const QString& navn);

    const WmiStier& stier() const { return m_stier; }
    // The drop-down list: empty until loaded, then vaelgTekst() followed by the classes.
    const QStringList& klasser() const { return m_klasser; }

    // "Hent classes": usable once per run.
    bool kanHente() const { return !m_namespaceDone; }
    void hentClasses();
    // "Indlæs classes": the class list is there and not loaded since the last fetch.
    bool kanIndlaese() const;
    void indlaesClasses();
    // "Skriv scriptet" / "Skriv HTML" for the list position chosen (0 is the prompt).
    bool kanSkrive(int position, Slags slags) const;
    void skrivScript(int position, Slags slags);

    // Waiting for a written script.
    bool venter() const { return m_wmiTimer.isActive(); }
    const QString& vbsFile() const { return m_vbsFile; }
    // How often to look and when to give up; tests shorten both.
    void setPoll(int intervalMs, int graenseMs);
    // One look for the awaited script; the timer calls it.
    void wmiTimerTimer();

signals:
    // The drop-down list changed.
    void klasserSkiftet();

private:
    QString generator(Slags slags) const;
    void opgiv();

    WmiStier m_stier;
    WmiHost& m_host;
    Prompter& m_prompter;
    QStringList m_klasser;
    bool m_wmiNotDone = true;
    bool m_namespaceDone = false;
    QString m_vbsFile;
    QTimer m_wmiTimer;
    int m_graenseMs = 120000;
    int m_tikTilbage = 0; // looks left before giving up
};
