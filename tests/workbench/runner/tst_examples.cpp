// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/winetestsupport.h"
#include "workbench/runner/consoleoutput.h"

#include <QDirIterator>
#include <QTest>

// Every .vbs and .wsf that ships as an example runs to its end under Wine without an error.
class TestExamples : public QObject {
    Q_OBJECT

    std::unique_ptr<WineFixture> m_wine;

private slots:
    void initTestCase()
    {
        m_wine = std::make_unique<WineFixture>();
        if (!m_wine->available())
            QSKIP("Wine is not installed");
        QCOMPARE(m_wine->prepare(), QString());
    }
    void cleanupTestCase() { m_wine.reset(); }

    void runsCleanly_data()
    {
        QTest::addColumn<QString>("path");
        const QString root = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder/Eksempler";
        QDirIterator it(root, { "*.vbs", "*.wsf" }, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        found.sort();
        QVERIFY(found.size() >= 18);
        for (const QString& path : found)
            QTest::newRow(qPrintable(path.mid(root.size() + 1))) << path;
    }
    void runsCleanly()
    {
        QFETCH(QString, path);
        const auto o = WineFixture::run(m_wine->host().captured(path, {}, QFileInfo(path).path()));
        QVERIFY2(!o.output.contains(" Scriptfejl "), qPrintable(o.output));
        QVERIFY2(o.exitCode == 0, qPrintable(o.output));
        QVERIFY2(!o.output.trimmed().isEmpty(), "an example should show something");
    }
};

QTEST_GUILESS_MAIN(TestExamples)
#include "tst_examples.moc"
