// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/shell/filpanelmapper.h"
#include "workbench/shell/stier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The folder menu's special and workbench folders: found where they exist, else the
// message to show.
class TestFilpanelMapper : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    Stier m_stier;

private slots:
    void initTestCase()
    {
        // HOME and XDG_CONFIG_HOME must point into the temporary folder before any lookup, so that
        // the user-dirs file written below is the one that is read and its $HOME expands to this
        // folder.
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        QDir(m_dir.path()).mkpath("config");
        QFile f(m_dir.filePath("config/user-dirs.dirs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\nXDG_VIDEOS_DIR=\"$HOME/Film\"\n"
                "XDG_PUBLICSHARE_DIR=\"$HOME/Offentlig\"\n");
        f.close();
        // Only these folders are made: Film is named for videos in the user-dirs file but never
        // created, and the public share gets Music but no videos folder, so both video rows must
        // end in a message.
        for (const char* d : { "Dokumenter", "Offentlig/Music", "Ravnpenmappe/options/klicheer" })
            QVERIFY(QDir(m_dir.path()).mkpath(d));
        // The templates row expects its folder under options/klicheer of the first path given
        // here; the bin folder is never created.
        m_stier = SetStier(m_dir.filePath("Ravnpenmappe"), m_dir.filePath("bin"));
    }

    // Each row gives a menu entry's name, the expected folder relative to the temporary folder
    // (empty when it is not found) and the expected message (empty when it is found).
    void folders_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("mappe");
        QTest::addColumn<QString>("fejl");
        QTest::newRow("documents") << "Adokudir"
                                   << "Dokumenter"
                                   << "";
        QTest::newRow("videos missing") << "Avideodir"
                                        << ""
                                        << "Kunne ikke finde videomappen.";
        QTest::newRow("all users' music") << "AallMusik"
                                          << "Offentlig/Music"
                                          << "";
        QTest::newRow("all users' videos missing")
            << "AallVideo"
            << ""
            << "Kunne ikke finde videomappen for alle brugere.";
        QTest::newRow("templates") << "Aklichedir"
                                   << "Ravnpenmappe/options/klicheer"
                                   << "";
        QTest::newRow("objects missing") << "Aobjektdir"
                                         << ""
                                         << "Kunne ikke finde objektmappen.";
    }
    void folders()
    {
        QFETCH(QString, navn);
        QFETCH(QString, mappe);
        QFETCH(QString, fejl);
        const FilpanelMapper::Svar s = FilpanelMapper::find(navn, m_stier);
        // An empty expected folder means a null QString rather than the temporary folder itself;
        // "Dokumenter" becomes <tmp>/Dokumenter.
        QCOMPARE(s.mappe, mappe.isEmpty() ? QString() : m_dir.filePath(mappe));
        QCOMPARE(s.fejl, fejl);
    }

    void everyMenuEntryHasAFolder()
    {
        // Adding or removing a menu entry changes this count of 11.
        QCOMPARE(FilpanelMapper::handlinger().size(), 11);
        for (const FilpanelMapper::Handling& h : FilpanelMapper::handlinger()) {
            const FilpanelMapper::Svar s = FilpanelMapper::find(h.navn, m_stier);
            // Exactly one of folder and message may be set: both empty or both filled fails, and
            // the entry's name is reported.
            QVERIFY2(s.mappe.isEmpty() != s.fejl.isEmpty(), h.navn);
        }
    }
};

QTEST_GUILESS_MAIN(TestFilpanelMapper)
#include "tst_filpanelmapper.moc"
