// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filsoegning.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <QFuture>
#include <QObject>
#include <QTimer>

struct MappeResultat {
    int filer = 0; // files searched
    int fund = 0;
    int sprunget = 0; // files and folders skipped: unreadable, binary, too large, loops
    int afkortede = 0; // files with more hits than a file may give
    int fejlede = 0; // files whose search ran out of memory
    bool fuld = false; // the hits reached the most a search gives; the rest was not searched
    bool stoppet = false;
    QString fejl; // the search as a whole failed
};
Q_DECLARE_METATYPE(MappeResultat)

// What the status line adds after "Søgt i N filer": hits left out, files that failed, a stop.
QString mappeNoter(const MappeResultat& r);

// A folder search off the user-interface thread. Hits come back per file, in signals on
// the thread that owns this object, as the files are searched; the file's number in the
// search order comes along, so a list can keep the hits in file order.
class MappeSoegning : public QObject {
    Q_OBJECT
public:
    explicit MappeSoegning(QObject* parent = nullptr);
    ~MappeSoegning() override;

    // Stops a search that is running, then starts this one.
    void start(const Filsoegning::Opgave& opgave);
    // Asks the running search to end; faerdig() follows with `stoppet` set.
    void stop();
    bool koerer() const { return m_koerer; }
    // Waits for the worker (tests and shutdown).
    void vent();

signals:
    void fundet(int filnummer, const QList<Fund>& fund);
    void fremskridt(int behandlet, int ialt);
    void faerdig(const MappeResultat& resultat);

private:
    struct Tilstand {
        std::atomic_bool stop { false }; // ends the work, asked for or when full
        std::atomic_bool afbrudt { false }; // the user stopped it
        std::atomic_bool fuld { false };
        std::atomic_int afkortede { 0 };
        std::atomic_int fejlede { 0 };
        std::atomic_int behandlet { 0 };
        std::atomic_int ialt { -1 };
        std::atomic_int sprunget { 0 };
        std::atomic_int fund { 0 };
        // Hits waiting for the window's thread, which takes them all at once: at most one
        // wake-up is asked for at a time, and none sooner than `pause` after the last.
        std::mutex laas;
        QList<std::pair<int, QList<Fund>>> venter;
        bool vaekket = false;
        std::chrono::steady_clock::time_point sidstTaget;
    };
    static constexpr std::chrono::milliseconds pause { 100 };
    void koer(const Filsoegning::Opgave& opgave, std::shared_ptr<Tilstand> t);
    void soegEn(const QString& sti, int nummer, const Filsoegning::Opgave& opgave,
        std::shared_ptr<Tilstand> t, Filsoegning::MappeHaandtag& mappe);
    qsizetype aflever(int nummer, QList<Fund>&& parti, const std::shared_ptr<Tilstand>& t);
    void afslut(const MappeResultat& r, const std::shared_ptr<Tilstand>& t);
    void tagVentende(const std::shared_ptr<Tilstand>& t);
    void meldFremskridt();

    std::shared_ptr<Tilstand> m_tilstand;
    QFuture<void> m_arbejde;
    QTimer m_ur;
    bool m_koerer = false;
};
