// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewmihost.h"
#include "support/fakeprompter.h"
#include "workbench/wmi/wmipanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The panel over the generator: its list follows the generator, its buttons are enabled
// by the generator's rules and hand it the chosen position.
class TestWmiPanel : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Records the generator's starts; mappe stands for the user's WMI folder.
    FakeHost m_host;
    FakePrompter m_prompter;

    // A failed QVERIFY only returns from this helper, so the test marks a failure and carries on.
    static void skriv(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    // Here the list lives in the program folder itself, passed straight to the generator.
    void buttonsFollowTheListAndTheChoice()
    {
        const QString prog = m_tmp.filePath("programfiler");
        QDir().mkpath(prog);
        QDir().mkpath(m_tmp.filePath("WMI"));
        m_host.mappe = m_tmp.filePath("WMI");
        for (const char* g : { "_wmiClasses.wsf", "_udskrivKode.wsf", "_udskrivKodeHTML.wsf" })
            skriv(prog + "/" + g, "<job/>");
        WmiGenerator gen({ prog, prog + "/_wmiClasses.wsf", prog + "/classes.txt",
                             prog + "/_udskrivKode.wsf", prog + "/_udskrivKodeHTML.wsf" },
            m_host, m_prompter);
        WmiPanel panel(gen);
        // With no list yet, the box is empty, fetching is possible, and loading and writing are
        // not.
        panel.updateActions();
        QCOMPARE(panel.wmiBox()->count(), 0);
        QVERIFY(panel.AloadListe()->isEnabled());
        QVERIFY(!panel.Awmi()->isEnabled());
        QVERIFY(!panel.AmakeFile()->isEnabled());

        skriv(prog + "/classes.txt",
            "Win32_BIOS\r\nWin32_ComputerSystem\r\nWin32_LogicalDisk\r\nWin32_OperatingSystem\r\n"
            "Win32_Process\r\nWin32_Service\r\n");
        // Actions are refreshed after the file is written, and only then is loading expected to be
        // enabled.
        panel.updateActions();
        QVERIFY(panel.Awmi()->isEnabled());
        panel.Awmi()->trigger();
        // Seven entries: the placeholder plus the six classes written above. After loading, the
        // load action turns off again, and writing stays off while the placeholder is chosen.
        QCOMPARE(panel.wmiBox()->count(), 7);
        QCOMPARE(panel.wmiBox()->currentText(), WmiGenerator::vaelgTekst());
        QVERIFY(!panel.Awmi()->isEnabled());
        QVERIFY(!panel.AmakeFile()->isEnabled());
        QVERIFY(!panel.AmakeFileHTML()->isEnabled());

        // Index 4 is Win32_OperatingSystem, the fourth class after the placeholder.
        panel.wmiBox()->setCurrentIndex(4);
        QVERIFY(panel.AmakeFile()->isEnabled());
        QVERIFY(panel.AmakeFileHTML()->isEnabled());
        panel.AmakeFileHTML()->trigger();
        QCOMPARE(m_host.log.last(),
            "open _udskrivKodeHTML.wsf [Win32_OperatingSystem] in " + m_host.mappe);
        // The HTML action handed the generator the chosen index, and it now waits for the script.
        QVERIFY(gen.venter());

        // Not a check: with RAVN_SCREENSHOT=file.png under a real display, a picture of the
        // panel with its list open.
        if (const QString fil = qEnvironmentVariable("RAVN_SCREENSHOT"); !fil.isEmpty()) {
            panel.resize(900, 70);
            panel.show();
            panel.wmiBox()->showPopup();
            QTest::qWait(400);
            panel.window()->grab().save(fil);
        }
    }
};

QTEST_MAIN(TestWmiPanel)
#include "tst_wmipanel.moc"
