// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "workbench/find/filsoegning.h"
#include "workbench/find/fundmodel.h"
#include "workbench/find/mappesoegning.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Filsoegning;

namespace {

// Lets this process map only `mere` bytes beyond what it has now, while it lives.
class AdresseGraense {
public:
    explicit AdresseGraense(qint64 mere)
    {
        getrlimit(RLIMIT_AS, &m_gammel);
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 nu = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& linje : status.readAll().split('\n')) {
                if (linje.startsWith("VmSize:"))
                    nu = linje.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
            }
        }
        rlimit ny = m_gammel;
        ny.rlim_cur = rlim_t(nu + mere);
        setrlimit(RLIMIT_AS, &ny);
    }
    ~AdresseGraense() { setrlimit(RLIMIT_AS, &m_gammel); }

private:
    rlimit m_gammel {};
};

} // namespace

class TestFilsoegning : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString skriv(const QString& navn, const QByteArray& bytes)
    {
        const QString sti = m_dir.filePath(navn);
        QDir().mkpath(QFileInfo(sti).path());
        QFile f(sti);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(sti));
        return sti;
    }

    static QStringList vis(const QList<Fund>& fund, const QString& rod)
    {
        QStringList ud;
        for (const Fund& f : fund)
            ud << QStringLiteral("%1|%2|%3")
                      .arg(QDir(rod).relativeFilePath(f.dokument))
                      .arg(f.position)
                      .arg(f.tekst);
        return ud;
    }

    QList<Fund> soegAlt(const Opgave& o, int* sprunget = nullptr)
    {
        const Filliste liste = filer(o);
        QList<Fund> ud;
        int s = liste.sprunget;
        for (const QString& f : liste.filer) {
            const FilResultat r = soegFil(f, o.soeg, o.valg);
            s += r.status != Filsoegning::Status::Ok;
            ud += r.fund;
        }
        if (sprunget)
            *sprunget = s;
        return ud;
    }

private slots:
    void initTestCase()
    {
        const QString tekst = QStringLiteral("' Æblegrød\nSet fso = Nothing\nfso.Close");
        skriv("a_ansi.vbs", TextFile::encode(tekst, TextEncoding::Ansi));
        skriv("b_utf8.vbs", TextFile::encode(tekst, TextEncoding::Utf8));
        skriv("c_utf8bom.vbs", TextFile::encode(tekst, TextEncoding::Utf8Bom));
        skriv("d_utf16.vbs", TextFile::encode(tekst, TextEncoding::Utf16LE));
        skriv("e_mac.vbs", "x\rFSO\r");
        skriv("f.rtf",
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 \\'c6blegr\\'f8d\\par "
            "Set {\\b fso} = Nothing\\par}");
        skriv("g_binary.vbs", QByteArray("fso\0\x01\x02", 6));
        skriv("h.txt", "fso but not a script");
        skriv("sub/i.vbs", "fso in a subfolder");
    }

    void encodingsAndRtf()
    {
        Opgave o { m_dir.path(), { "*.vbs", "*.rtf" }, false, QStringLiteral("grød"), {} };
        // Each encoding decodes to the same text; RTF gives its plain text.
        QCOMPARE(vis(soegAlt(o), m_dir.path()),
            QStringList({ "a_ansi.vbs|6|' Æblegrød", "b_utf8.vbs|6|' Æblegrød",
                "c_utf8bom.vbs|6|' Æblegrød", "d_utf16.vbs|6|' Æblegrød", "f.rtf|4|Æblegrød" }));

        o.soeg = "FSO";
        o.valg.heleOrd = true;
        int sprunget = -1;
        QCOMPARE(vis(soegAlt(o, &sprunget), m_dir.path()),
            QStringList({ "a_ansi.vbs|15|Set fso = Nothing", "a_ansi.vbs|29|fso.Close",
                "b_utf8.vbs|15|Set fso = Nothing", "b_utf8.vbs|29|fso.Close",
                "c_utf8bom.vbs|15|Set fso = Nothing", "c_utf8bom.vbs|29|fso.Close",
                "d_utf16.vbs|15|Set fso = Nothing", "d_utf16.vbs|29|fso.Close", "e_mac.vbs|2|FSO",
                "f.rtf|13|Set fso = Nothing" }));
        // The binary file is skipped and counted; the subfolder is not searched.
        QCOMPARE(sprunget, 1);
    }

    void subfoldersAndLinkLoops()
    {
        QTemporaryDir d;
        QDir(d.path()).mkpath("a/b");
        QFile::link(d.path(), d.filePath("a/b/loop"));
        QFile::link(d.filePath("missing"), d.filePath("a/dangling.vbs"));
        // Read, it would wait for a writer that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(d.filePath("a/fifo.vbs")).constData(), 0600), 0);
        QFile::link(d.filePath("a/fifo.vbs"), d.filePath("a/to-fifo.vbs"));
        QFile f(d.filePath("a/b/x.vbs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("fso");
        f.close();
        const Opgave o { d.path(), { "*.vbs" }, true, QStringLiteral("fso"), {} };
        const Filliste liste = filer(o);
        QCOMPARE(liste.filer, QStringList { d.filePath("a/b/x.vbs") });
        QCOMPARE(liste.sprunget, 1); // the link back to the top
        QCOMPARE(
            soegFil(d.filePath("nowhere.vbs"), "fso", {}).status, Filsoegning::Status::Ulaeselig);
        QCOMPARE(
            soegFil(d.filePath("a/fifo.vbs"), "fso", {}).status, Filsoegning::Status::Ulaeselig);
    }

    void prefilterAgreesWithFullSearch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("soeg");
        QTest::addColumn<bool>("storeSmaa");
        QTest::addColumn<bool>("kan");
        QTest::newRow("case folded") << QByteArray("x ReAdAlL y") << "readall" << false << true;
        QTest::newRow("match case") << QByteArray("x ReAdAlL y") << "readall" << true << false;
        QTest::newRow("absent") << QByteArray("x ReAdAl y") << "readall" << false << false;
        QTest::newRow("at the very end") << QByteArray("xxreadall") << "READALL" << false << true;
        QTest::newRow("needle longer than text")
            << QByteArray("read") << "readall" << false << false;
        QTest::newRow("Kelvin sign folds to k") << QByteArray("\xe2\x84\xaa"
                                                              "ey")
                                                << "key" << false << true;
        QTest::newRow("other letters beyond ASCII do not fold") << QByteArray("\xC3\xA6"
                                                                              "ble")
                                                                << "sk" << false << false;
        QTest::newRow("utf-16 little endian") << QByteArray("\xff\xfe"
                                                            "x\0A\0b\0",
            8) << "ab" << false << true;
        QTest::newRow("utf-16 big endian, case")
            << QByteArray("\xfe\xff\0A\0b", 6) << "ab" << true << false;
        QTest::newRow("utf-16 mark on an odd length is Windows-1252")
            << QByteArray("\xff\xfe.Echo") << "echo" << false << true;
        QTest::newRow("utf-16 Kelvin sign")
            << QByteArray("\xff\xfe\x2a\x21", 4) << "k" << false << true;
        // The vector scans take 16 or 32 bytes (8 UTF-16 units) at a time: hits across
        // and just after those blocks, and in the bytes left over at the end.
        const auto utf16 = [](const QString& t) {
            return QByteArray("\xff\xfe")
                + QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
        };
        for (const int foran : { 13, 29, 31, 32, 33, 61 }) {
            const QByteArray fyld(foran, 'e');
            QTest::newRow(qPrintable(QStringLiteral("after %1 bytes").arg(foran)))
                << fyld + "SoMMerfugl" + fyld << "sommerfugl" << false << true;
            QTest::newRow(qPrintable(QStringLiteral("after %1 units, utf-16").arg(foran)))
                << utf16(QString(foran, u'e') + "SoMMerfugl" + QString(40, u'e')) << "sommerfugl"
                << false << true;
        }
        QTest::newRow("utf-16, long s inside a long text")
            << utf16(QString(40, u'x') + QChar(0x017F) + "ommerfugl" + QString(40, u'x'))
            << "sommerfugl" << false << true;
        QTest::newRow("utf-16, beyond ASCII is not a letter with 0x20")
            << utf16(QString(40, u'x') + QChar(0x0147) + "x" + QString(40, u'x')) << "gx" << false
            << false;
    }
    void prefilterAgreesWithFullSearch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, soeg);
        QFETCH(bool, storeSmaa);
        QFETCH(bool, kan);
        QCOMPARE(kanIndeholde(bytes, soeg, { false, storeSmaa }), kan);
        if (kan)
            QCOMPARE(soegBytes("x", bytes, soeg, { false, storeSmaa }).fund.size(), 1);
    }

    void emptyFileOrSearchText()
    {
        // A view of no bytes may carry no pointer at all.
        const FilResultat tom = soegBytes("x", QByteArrayView(), QStringLiteral("fso"), {});
        QCOMPARE(tom.status, Filsoegning::Status::Ok);
        QVERIFY(tom.fund.isEmpty());
        QVERIFY(!kanIndeholde(QByteArrayView(), QStringLiteral("fso"), {}));
        QVERIFY(soegBytes("x", QByteArrayView("fso"), QString(), {}).fund.isEmpty());
    }

    void threadedSearchKeepsFileOrder()
    {
        QTemporaryDir d;
        for (int i = 0; i < 200; ++i) {
            QFile f(d.filePath(QStringLiteral("f%1.vbs").arg(i, 3, 10, QChar(u'0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(i % 3 == 0 ? "WScript.Echo fso\r\n" : "nothing\r\n");
        }
        MappeSoegning s;
        FundModel model;
        connect(&s, &MappeSoegning::fundet, &model, &FundModel::indsaetOrdnet);
        QSignalSpy faerdig(&s, &MappeSoegning::faerdig);
        s.start({ d.path(), { "*.vbs" }, false, QStringLiteral("fso"), {} });
        QVERIFY(faerdig.wait(20000));
        const auto r = faerdig.first().first().value<MappeResultat>();
        QCOMPARE(r.filer, 200);
        QCOMPARE(r.fund, 67);
        QVERIFY(!r.stoppet);
        QCOMPARE(model.antal(), 67);
        for (int i = 0; i < model.antal(); ++i)
            QCOMPARE(QFileInfo(model.fund(i).dokument).fileName(),
                QStringLiteral("f%1.vbs").arg(i * 3, 3, 10, QChar(u'0')));
    }

    void stoppedSearchEnds()
    {
        QTemporaryDir d;
        const QByteArray stor = QByteArray(200000, 'x') + " fso";
        for (int i = 0; i < 400; ++i) {
            QFile f(d.filePath(QStringLiteral("f%1.vbs").arg(i)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(stor);
        }
        MappeSoegning s;
        QSignalSpy faerdig(&s, &MappeSoegning::faerdig);
        s.start({ d.path(), { "*.vbs" }, false, QStringLiteral("fso"), {} });
        s.stop();
        QVERIFY(faerdig.wait(20000));
        const auto r = faerdig.first().first().value<MappeResultat>();
        QVERIFY(r.stoppet);
        QVERIFY(r.filer < 400);
        QVERIFY(!s.koerer());
    }

    void hitsInOneFileAreCappedAndHandedOutInBatches_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("modtager");
        QTest::addColumn<int>("antal");
        QTest::addColumn<bool>("afkortet");
        const QByteArray mange = QByteArray("e\r\n").repeated(maksFundPerFil + 5);
        const QByteArray netop = QByteArray("e\r\n").repeated(maksFundPerFil);
        QTest::newRow("more than a file may give") << mange << false << maksFundPerFil << true;
        QTest::newRow("more, in batches") << mange << true << maksFundPerFil << true;
        QTest::newRow("exactly as many") << netop << true << maksFundPerFil << false;
        QTest::newRow("one huge line")
            << QByteArray(3 << 20, 'e') << true << maksFundPerFil << true;
    }
    void hitsInOneFileAreCappedAndHandedOutInBatches()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, modtager);
        QFETCH(int, antal);
        QFETCH(bool, afkortet);
        QList<Fund> modtaget;
        int partier = 0;
        Styring styring;
        if (modtager) {
            styring.parti = [&](QList<Fund>&& parti) {
                ++partier;
                modtaget += parti;
                return parti.size();
            };
        }
        const FilResultat r = soegBytes("x.vbs", bytes, QStringLiteral("e"), {}, styring);
        QCOMPARE(r.antal, antal);
        QCOMPARE(r.afkortet, afkortet);
        QCOMPARE(r.fund.size() + modtaget.size(), antal);
        if (modtager) {
            QVERIFY(r.fund.isEmpty());
            QVERIFY2(partier > 1, "hits wait for the end of the file");
        }
        const QList<Fund>& alle = modtager ? modtaget : r.fund;
        QCOMPARE(alle.last().position, bytes.contains('\n') ? 2 * (antal - 1) : antal - 1);
        QVERIFY(alle.last().tekst.size() <= 402);
    }

    // Stopping is heard inside a large file, between its pieces, not only between files.
    void stopIsHeardInsideAFile()
    {
        QByteArray bytes;
        for (int i = 0; i < 4000; ++i)
            bytes += QByteArray(996, 'x') + " fso";
        std::atomic_bool stop { false };
        Styring styring;
        styring.stop = &stop;
        styring.parti = [&stop](QList<Fund>&& parti) {
            stop = true;
            return parti.size();
        };
        const FilResultat r = soegBytes("x.vbs", bytes, QStringLiteral("fso"), {}, styring);
        QVERIFY(r.stoppet);
        QVERIFY2(r.antal < 2000, qPrintable(QString::number(r.antal)));
        QVERIFY(!r.afkortet);
    }

    // A match near the end of a piece of the text is found once, wherever the cut falls,
    // and a word character beyond the cut still spoils a whole-word match.
    void matchesAtPieceEnds()
    {
        const int stykke = 1 << 20;
        for (int p = stykke - 4; p <= stykke + 6; ++p) {
            QByteArray bytes(2 * stykke, 'x');
            bytes.replace(p, 3, "fso");
            const QList<Fund> inde = soegBytes("x.vbs", bytes, "fso", {}).fund;
            QCOMPARE(inde.size(), 1);
            QCOMPARE(inde.first().position, p);
            QVERIFY(soegBytes("x.vbs", bytes, "fso", { true, false }).fund.isEmpty());
            bytes[p - 1] = ' ';
            bytes[p + 3] = ' ';
            const QList<Fund> ord = soegBytes("x.vbs", bytes, "FSO", { true, false }).fund;
            QCOMPARE(ord.size(), 1);
            QCOMPARE(ord.first().position, p);
        }
    }

    void folderSearchStopsAtTheMostHits()
    {
        QTemporaryDir d;
        for (int i = 0; i < 11; ++i) {
            QFile f(d.filePath(QStringLiteral("f%1.vbs").arg(i, 2, 10, QChar(u'0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("e\n").repeated(maksFundPerFil));
        }
        QFile en(d.filePath("g.vbs"));
        QVERIFY(en.open(QIODevice::WriteOnly));
        en.write(QByteArray("e\n").repeated(maksFundPerFil + 1));
        en.close();
        MappeSoegning s;
        FundModel model;
        connect(&s, &MappeSoegning::fundet, &model, &FundModel::indsaetOrdnet);
        QSignalSpy faerdig(&s, &MappeSoegning::faerdig);
        s.start({ d.path(), { "*.vbs" }, false, QStringLiteral("e"), {} });
        QVERIFY(faerdig.wait(60000));
        const auto r = faerdig.first().first().value<MappeResultat>();
        QCOMPARE(r.fund, maksFundIalt);
        QCOMPARE(model.antal(), maksFundIalt);
        QVERIFY(r.fuld);
        QVERIFY(!r.stoppet);
        QCOMPARE(mappeNoter(r), QStringLiteral(" – søgningen standsede ved 100.000 fund"));

        // Alone, the file with one hit too many is cut and said to be.
        FundModel enModel;
        connect(&s, &MappeSoegning::fundet, &enModel, &FundModel::indsaetOrdnet);
        s.start({ d.path(), { "g.vbs" }, false, QStringLiteral("e"), {} });
        QVERIFY(faerdig.wait(60000));
        const auto g = faerdig.last().first().value<MappeResultat>();
        QCOMPARE(g.fund, maksFundPerFil);
        QCOMPARE(enModel.antal(), maksFundPerFil);
        QCOMPARE(g.afkortede, 1);
        QVERIFY(!g.fuld);
        QCOMPARE(mappeNoter(g), QStringLiteral(", i 1 fil vises kun de første 10.000 fund"));
    }

    // A file too large for the memory left fails alone and is reported; the search ends.
    void searchOutOfMemoryIsReported()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves its own memory and aborts on a failed allocation");
#endif
        QTemporaryDir d;
        const QString stor = d.filePath("stor.vbs");
        {
            QFile f(stor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(QByteArray(60 << 20, 'e')) == 60 << 20);
        }
        QFile lille(d.filePath("lille.vbs"));
        QVERIFY(lille.open(QIODevice::WriteOnly));
        lille.write("e\n");
        lille.close();
        MappeSoegning s;
        QSignalSpy faerdig(&s, &MappeSoegning::faerdig);
        // Once without a limit, so the worker threads and their memory arenas exist.
        s.start({ d.path(), { "lille.vbs" }, false, QStringLiteral("e"), {} });
        QVERIFY(faerdig.wait(20000));
        {
            // The file's bytes fit under the limit, its decoded text (twice as large) not.
            AdresseGraense graense(100 << 20);
            s.start({ d.path(), { "*.vbs" }, false, QStringLiteral("e"), {} });
            QVERIFY(faerdig.wait(60000));
        }
        const auto r = faerdig.last().first().value<MappeResultat>();
        QCOMPARE(r.filer, 2);
        QCOMPARE(r.fejlede, 1);
        QCOMPARE(r.fund, 1);
        QVERIFY(r.fejl.isEmpty());
        QCOMPARE(
            mappeNoter(r), QStringLiteral(", 1 fil kunne ikke gennemsøges (ikke hukommelse nok)"));
    }
};

QTEST_GUILESS_MAIN(TestFilsoegning)
#include "tst_filsoegning.moc"
