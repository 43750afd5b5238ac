// SPDX-License-Identifier: GPL-3.0-or-later
#include "mappesoegning.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>

QString mappeNoter(const MappeResultat& r)
{
    const QLocale dansk(QLocale::Danish);
    QString ud;
    if (r.fejlede > 0)
        ud += r.fejlede == 1
            ? QStringLiteral(", 1 fil kunne ikke gennemsøges (ikke hukommelse nok)")
            : QStringLiteral(", %1 filer kunne ikke gennemsøges (ikke hukommelse nok)")
                  .arg(r.fejlede);
    if (r.afkortede > 0) {
        const QString maks = dansk.toString(Filsoegning::maksFundPerFil);
        ud += r.afkortede == 1 ? QStringLiteral(", i 1 fil vises kun de første %1 fund").arg(maks)
                               : QStringLiteral(", i %1 filer vises kun de første %2 fund af hver")
                                     .arg(r.afkortede)
                                     .arg(maks);
    }
    if (r.fuld)
        ud += QStringLiteral(" – søgningen standsede ved %1 fund")
                  .arg(dansk.toString(Filsoegning::maksFundIalt));
    if (r.stoppet)
        ud += QStringLiteral(" – søgningen blev stoppet");
    return ud;
}

MappeSoegning::MappeSoegning(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<MappeResultat>();
    m_ur.setInterval(100);
    connect(&m_ur, &QTimer::timeout, this, &MappeSoegning::meldFremskridt);
}

MappeSoegning::~MappeSoegning()
{
    stop();
    vent();
}

void MappeSoegning::start(const Filsoegning::Opgave& opgave)
{
    stop();
    vent();
    // A fresh state per search: results of a stopped search still in the event queue are
    // recognised by their state and dropped.
    auto t = std::make_shared<Tilstand>();
    m_tilstand = t;
    m_koerer = true;
    m_ur.start();
    m_arbejde = QtConcurrent::run([this, opgave, t] { koer(opgave, t); });
}

void MappeSoegning::stop()
{
    if (m_tilstand) {
        m_tilstand->afbrudt = true;
        m_tilstand->stop = true;
    }
}

void MappeSoegning::vent()
{
    m_arbejde.waitForFinished();
}

namespace {

// The files listed so far, taken by the searching threads in the order of the list, which
// gives each its number. The listing goes on while the first files are searched.
class Koe {
public:
    void tilfoej(QStringList&& filer)
    {
        const std::lock_guard<std::mutex> laas(m_laas);
        m_filer.append(std::move(filer));
        m_vent.notify_all();
    }
    void afslut()
    {
        const std::lock_guard<std::mutex> laas(m_laas);
        m_faerdig = true;
        m_vent.notify_all();
    }
    int antal()
    {
        const std::lock_guard<std::mutex> laas(m_laas);
        return int(m_filer.size());
    }
    // The next file and its number; false once the list is done and every file taken.
    bool naeste(QString& sti, int& nummer)
    {
        std::unique_lock<std::mutex> laas(m_laas);
        m_vent.wait(laas, [this] { return m_naeste < m_filer.size() || m_faerdig; });
        if (m_naeste >= m_filer.size())
            return false;
        nummer = int(m_naeste++);
        sti = m_filer.at(nummer);
        return true;
    }

private:
    std::mutex m_laas;
    std::condition_variable m_vent;
    QStringList m_filer;
    qsizetype m_naeste = 0;
    bool m_faerdig = false;
};

// The other processors' share of the search: started before the listing, waited for
// however the listing ends, so none outlives the queue it takes from (when the listing
// failed, they are stopped first). What one of them throws comes back through rethrow().
class Hjaelpere {
public:
    Hjaelpere(Koe& koe, std::atomic_bool& stop, const std::function<void()>& arbejde)
        : m_koe(koe)
        , m_stop(stop)
    {
        for (int i = 1; i < QThread::idealThreadCount(); ++i) {
            m_traade.append(QtConcurrent::run([this, arbejde] {
                try {
                    arbejde();
                } catch (...) {
                    const std::lock_guard<std::mutex> laas(m_laas);
                    m_fejl = std::current_exception();
                }
            }));
        }
    }
    ~Hjaelpere()
    {
        if (!m_traade.isEmpty())
            m_stop = true;
        vent();
    }
    void vent()
    {
        m_koe.afslut();
        for (QFuture<void>& f : m_traade)
            f.waitForFinished();
        m_traade.clear();
    }
    void rethrow()
    {
        if (m_fejl)
            std::rethrow_exception(m_fejl);
    }

private:
    Koe& m_koe;
    std::atomic_bool& m_stop;
    QList<QFuture<void>> m_traade;
    std::mutex m_laas;
    std::exception_ptr m_fejl;
};

} // namespace

void MappeSoegning::koer(const Filsoegning::Opgave& opgave, std::shared_ptr<Tilstand> t)
{
    MappeResultat r;
    // Whatever goes wrong, the window must hear that the search is over.
    try {
        Koe koe;
        const auto soeg = [&] {
            QString sti;
            int nummer = 0;
            Filsoegning::MappeHaandtag mappe;
            while (!t->stop && koe.naeste(sti, nummer))
                soegEn(sti, nummer, opgave, t, mappe);
        };
        Hjaelpere hjaelpere(koe, t->stop, soeg);
        const Filsoegning::Filliste liste = Filsoegning::filer(
            opgave, &t->stop, [&koe](QStringList&& filer) { koe.tilfoej(std::move(filer)); });
        t->sprunget += liste.sprunget;
        koe.afslut();
        t->ialt = koe.antal();
        soeg();
        hjaelpere.vent();
        hjaelpere.rethrow();
    } catch (const std::bad_alloc&) {
        r.fejl = QStringLiteral("Søgningen mislykkedes: der var ikke hukommelse nok.");
    } catch (const std::exception& e) {
        r.fejl = QStringLiteral("Søgningen mislykkedes: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    r.filer = t->behandlet;
    r.fund = t->fund;
    r.sprunget = t->sprunget;
    r.afkortede = t->afkortede;
    r.fejlede = t->fejlede;
    r.fuld = t->fuld;
    r.stoppet = t->afbrudt;
    QMetaObject::invokeMethod(
        this, [this, t, r] { afslut(r, t); }, Qt::QueuedConnection);
}

void MappeSoegning::afslut(const MappeResultat& r, const std::shared_ptr<Tilstand>& t)
{
    if (t != m_tilstand)
        return;
    tagVentende(t);
    m_koerer = false;
    m_ur.stop();
    meldFremskridt();
    emit faerdig(r);
}

void MappeSoegning::soegEn(const QString& sti, int nummer, const Filsoegning::Opgave& opgave,
    std::shared_ptr<Tilstand> t, Filsoegning::MappeHaandtag& mappe)
{
    Filsoegning::Styring styring;
    styring.mappe = &mappe;
    styring.stop = &t->stop;
    styring.parti
        = [this, nummer, &t](QList<Fund>&& parti) { return aflever(nummer, std::move(parti), t); };
    Filsoegning::FilResultat r;
    try {
        r = Filsoegning::soegFil(sti, opgave.soeg, opgave.valg, styring);
    } catch (const std::bad_alloc&) {
        // The hits handed out so far stay in the list; the file is reported as failed.
        ++t->fejlede;
        ++t->behandlet;
        return;
    }
    ++t->behandlet;
    if (r.status != Filsoegning::Status::Ok)
        ++t->sprunget;
    if (r.afkortet && !t->fuld)
        ++t->afkortede;
}

// Takes what is left of the search's room for hits out of `parti` and posts it to the list.
qsizetype MappeSoegning::aflever(
    int nummer, QList<Fund>&& parti, const std::shared_ptr<Tilstand>& t)
{
    int foer = t->fund;
    int tager = 0;
    do {
        tager = qMin(int(parti.size()), Filsoegning::maksFundIalt - foer);
    } while (!t->fund.compare_exchange_weak(foer, foer + tager));
    if (tager < parti.size()) {
        parti.resize(tager);
        t->fuld = true;
        t->stop = true;
    }
    if (tager > 0) {
        bool vaek = false;
        {
            const std::lock_guard<std::mutex> laas(t->laas);
            t->venter.append({ nummer, std::move(parti) });
            // The first hits go out at once; later ones wait for the progress tick, unless
            // the list has been quiet for a while. A search that finds hits in every file
            // would otherwise wake the window's thread for each.
            vaek = !t->vaekket && std::chrono::steady_clock::now() - t->sidstTaget >= pause;
            t->vaekket = t->vaekket || vaek;
        }
        if (vaek)
            QMetaObject::invokeMethod(
                this, [this, t] { tagVentende(t); }, Qt::QueuedConnection);
    }
    return tager;
}

void MappeSoegning::tagVentende(const std::shared_ptr<Tilstand>& t)
{
    if (!t || t != m_tilstand)
        return;
    QList<std::pair<int, QList<Fund>>> nye;
    {
        const std::lock_guard<std::mutex> laas(t->laas);
        nye.swap(t->venter);
        t->vaekket = false;
        t->sidstTaget = std::chrono::steady_clock::now();
    }
    for (const auto& [nummer, fund] : nye) {
        if (t != m_tilstand || t->afbrudt)
            return;
        emit fundet(nummer, fund);
    }
}

void MappeSoegning::meldFremskridt()
{
    tagVentende(m_tilstand);
    if (m_tilstand)
        emit fremskridt(m_tilstand->behandlet, m_tilstand->ialt);
}
