#include "shared/textfile.h"
#include "workbench/find/filsoegning.h"
#include "workbench/find/fundmodel.h"
#include "workbench/find/mappesoegning.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Filsoegning;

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
};

QTEST_GUILESS_MAIN(TestFilsoegning)
#include "tst_filsoegning.moc"
