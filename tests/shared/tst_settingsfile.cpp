#include "shared/settingsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void missingFileKeepsDefaults()
    {
        const SettingsFile s = SettingsFile::load("/findes/ikke/mainoptions.txt");
        QVERIFY(!s.exists());
        QCOMPARE(s.integer(1, 900), 900);
        QCOMPARE(s.text(12, "Courier New"), QString("Courier New"));
        QCOMPARE(s.truth(9, true), true);
    }

    void values_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("truth");
        QTest::addColumn<QString>("third");
        QTest::newRow("good") << QByteArray("42\r\n1\r\nHej\r\n") << 42 << true << "Hej";
        QTest::newRow("negative") << QByteArray("-7\r\n0\r\n\r\n") << -7 << false << "";
        QTest::newRow("garbage number and truth")
            << QByteArray("fyrre\r\nja\r\nx\r\n") << 5 << false << "x";
        QTest::newRow("short file") << QByteArray("3\r\n") << 3 << true << "standard";
        QTest::newRow("empty file") << QByteArray() << 5 << true << "standard";
        QTest::newRow("lf and spaces") << QByteArray(" 12 \n1\nA B\n") << 12 << true << "A B";
    }
    void values()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("opt.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        const SettingsFile s = SettingsFile::load(path);
        QVERIFY(s.exists());
        QTEST(s.integer(1, 5), "number");
        QTEST(s.truth(2, true), "truth");
        QTEST(s.text(3, "standard"), "third");
    }

    void writesOneValueALine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("opt.txt");
        SettingsFile out;
        out.add(900).add(true).add(false).add(QString::fromUtf8("Søren\nAndersen")).add("");
        QVERIFY(out.save(path).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A line break in a value must not shift the later lines.
        QCOMPARE(f.readAll(), QByteArray("900\r\n1\r\n0\r\nS\xF8ren Andersen\r\n\r\n"));
        QCOMPARE(SettingsFile::load(path).count(), 5);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
