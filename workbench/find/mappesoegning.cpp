#include "mappesoegning.h"

#include <numeric>
#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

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

void MappeSoegning::koer(const Filsoegning::Opgave& opgave, std::shared_ptr<Tilstand> t)
{
    MappeResultat r;
    // Whatever goes wrong, the window must hear that the search is over.
    try {
        const Filsoegning::Filliste liste = Filsoegning::filer(opgave, &t->stop);
        t->sprunget += liste.sprunget;
        t->ialt = int(liste.filer.size());
        QList<int> numre(liste.filer.size());
        std::iota(numre.begin(), numre.end(), 0);
        QtConcurrent::blockingMap(numre, [&](int nummer) {
            if (!t->stop)
                soegEn(liste.filer.at(nummer), nummer, opgave, t);
        });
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
    m_koerer = false;
    m_ur.stop();
    meldFremskridt();
    emit faerdig(r);
}

void MappeSoegning::soegEn(
    const QString& sti, int nummer, const Filsoegning::Opgave& opgave, std::shared_ptr<Tilstand> t)
{
    Filsoegning::Styring styring;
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
        QMetaObject::invokeMethod(
            this,
            [this, t, nummer, fund = std::move(parti)] {
                if (t == m_tilstand && !t->afbrudt)
                    emit fundet(nummer, fund);
            },
            Qt::QueuedConnection);
    }
    return tager;
}

void MappeSoegning::meldFremskridt()
{
    if (m_tilstand)
        emit fremskridt(m_tilstand->behandlet, m_tilstand->ialt);
}
