#include "mappesoegning.h"

#include <numeric>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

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
    if (m_tilstand)
        m_tilstand->stop = true;
}

void MappeSoegning::vent()
{
    m_arbejde.waitForFinished();
}

void MappeSoegning::koer(const Filsoegning::Opgave& opgave, std::shared_ptr<Tilstand> t)
{
    const Filsoegning::Filliste liste = Filsoegning::filer(opgave, &t->stop);
    t->sprunget += liste.sprunget;
    t->ialt = int(liste.filer.size());
    QList<int> numre(liste.filer.size());
    std::iota(numre.begin(), numre.end(), 0);
    QtConcurrent::blockingMap(numre, [&](int nummer) {
        if (!t->stop)
            soegEn(liste.filer.at(nummer), nummer, opgave, t);
    });
    MappeResultat r;
    r.filer = t->behandlet;
    r.fund = t->fund;
    r.sprunget = t->sprunget;
    r.stoppet = t->stop;
    QMetaObject::invokeMethod(
        this,
        [this, t, r] {
            if (t != m_tilstand)
                return;
            m_koerer = false;
            m_ur.stop();
            meldFremskridt();
            emit faerdig(r);
        },
        Qt::QueuedConnection);
}

void MappeSoegning::soegEn(
    const QString& sti, int nummer, const Filsoegning::Opgave& opgave, std::shared_ptr<Tilstand> t)
{
    Filsoegning::FilResultat r = Filsoegning::soegFil(sti, opgave.soeg, opgave.valg);
    ++t->behandlet;
    if (r.status != Filsoegning::Status::Ok)
        ++t->sprunget;
    if (r.fund.isEmpty())
        return;
    t->fund += int(r.fund.size());
    QMetaObject::invokeMethod(
        this,
        [this, t, nummer, fund = std::move(r.fund)] {
            if (t == m_tilstand && !t->stop)
                emit fundet(nummer, fund);
        },
        Qt::QueuedConnection);
}

void MappeSoegning::meldFremskridt()
{
    if (m_tilstand)
        emit fremskridt(m_tilstand->behandlet, m_tilstand->ialt);
}
