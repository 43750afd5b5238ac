// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/runner/consoleoutput.h"
#include "workbench/runner/errorinfo.h"

#include <QTest>

class TestErrorInfo : public QObject {
    Q_OBJECT
private slots:
    void textForEveryCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0
                           << "Operationssystemet er løbet tør for hukommelse eller resourcer.";
        QTest::newRow("2") << 2 << "Den specificerede fil blev ikke fundet.";
        QTest::newRow("3") << 3 << "Stien blev ikke fundet.";
        QTest::newRow("5") << 5 << "Operationssystemet forbød adgang til filen.";
        QTest::newRow("8") << 8 << "Der var ikke hukommelse nok til at fuldføre operationen.";
        QTest::newRow("11")
            << 11 << "Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).";
        QTest::newRow("26") << 26 << "Der opstod en \"sharing violation\".";
        QTest::newRow("27") << 27 << "Filnavnsassociatonen er ukomplet eller invalid";
        QTest::newRow("28")
            << 28 << "\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".";
        QTest::newRow("29") << 29 << "\"DDE transaction\" mislykkedes.";
        QTest::newRow("30")
            << 30
            << "Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke fuldføres\n"
               "fordi andre \"DDE transactions\" skulle udføres.";
        QTest::newRow("31") << 31 << "Der er ikke associeret noget program med givne filefternavn.";
        QTest::newRow("32") << 32
                            << "Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.";
        QTest::newRow("1") << 1 << "Meningsløs operation eller ukendt fejl.";
        QTest::newRow("-1") << -1 << "Meningsløs operation eller ukendt fejl.";
        QTest::newRow("12") << 12 << "Meningsløs operation eller ukendt fejl.";
    }
    void textForEveryCode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ErrorInfo::text(code), text);
        QVERIFY(ErrorInfo::isError(code));
    }

    void successCodes()
    {
        QVERIFY(!ErrorInfo::isError(33));
        QVERIFY(!ErrorInfo::isError(42));
        QCOMPARE(ErrorInfo::caption(), QString("Fejlinformation"));
    }

    void inputFilters()
    {
        QCOMPARE(IntegerKon("a1b2"), QString("12"));
        QCOMPARE(Floatkon("1,5 cm"), QString("1,5"));
        QCOMPARE(IntegerKon("1,5"), QString("15"));
        QCOMPARE(Floatkon("1.5"), QString("15"));
        QCOMPARE(IntegerKon(""), QString(""));
        QCOMPARE(IntegerKon("٣"), QString("")); // only "0" to "9"
    }

    void consoleOutput()
    {
        // "Fejl på linje" as cscript writes it in code page 437.
        QCOMPARE(
            ConsoleOutput::decode("Fejl p\x86 linje\r\n\x91\x92"), QString("Fejl på linje\næÆ"));
        const auto e = ConsoleOutput::parseErrorLine(
            "Z:\\tmp\\a b\\x.vbs(3, 7) Scriptfejl 80020012: Division med nul");
        QCOMPARE(e.file, QString("/tmp/a b/x.vbs"));
        QCOMPARE(e.line, 3);
        QCOMPARE(e.column, 7);
        QVERIFY(!ConsoleOutput::parseErrorLine("x(3, 7) noget andet").valid());
    }
};

QTEST_GUILESS_MAIN(TestErrorInfo)
#include "tst_errorinfo.moc"
