// SPDX-License-Identifier: GPL-3.0-or-later
#include "builder/mappevalg.h"
#include "support/fakeprompter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestMappeValg : public QObject {
    Q_OBJECT
private slots:
    void compose_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << "/"
                              << "Hjaelp"
                              << "/Hjaelp";
        QTest::newRow("below root, no separator added") << "/Data"
                                                        << "Hjaelp"
                                                        << "/DataHjaelp";
        QTest::newRow("separator typed") << "/Data"
                                         << "/Hjaelp"
                                         << "/Data/Hjaelp";
        QTest::newRow("trailing separator dropped") << "/Data/"
                                                    << ""
                                                    << "/Data";
    }
    void compose()
    {
        QFETCH(QString, base);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(MappeValg(base).compose(name), path);
    }

    void sletRemovesOnlyEmptyFoldersAndMovesUp()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Data/Tom"));
        QVERIFY(QDir(dir.path()).mkpath("Data/Fuld/under"));
        FakePrompter p;
        MappeValg v(dir.path() + "/Data/Tom");
        QVERIFY(!v.slet(p)); // answered no
        QCOMPARE(v.base(), dir.path() + "/Data/Tom");
        p.yesNoAnswers.enqueue(true);
        p.yesNoAnswers.enqueue(true);
        QVERIFY(v.slet(p));
        QCOMPARE(v.base(), dir.path() + "/Data");
        QVERIFY(!QFileInfo::exists(dir.path() + "/Data/Tom"));
        QCOMPARE(p.texts("yesno").first(),
            "Skal mappen " + QDir::toNativeSeparators(dir.path() + "/Data/Tom") + " slettes?");

        v.setBase(dir.path() + "/Data/Fuld");
        QVERIFY(!v.slet(p));
        QVERIFY(QFileInfo::exists(dir.path() + "/Data/Fuld"));
        QCOMPARE(v.base(), dir.path() + "/Data");
    }

    void missingSpecialFolder()
    {
        FakePrompter p;
        MappeValg v("/");
        QVERIFY(!v.useSpecial("", "Kunne ikke finde skrivebordsmappen.", p));
        QCOMPARE(p.texts("information"), QStringList { "Kunne ikke finde skrivebordsmappen." });
        QCOMPARE(v.base(), QString("/"));
    }
};

QTEST_GUILESS_MAIN(TestMappeValg)
#include "tst_mappevalg.moc"
