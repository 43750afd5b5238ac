// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/settingsfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "workbench/shell/tkopiform.h"
#include "workbench/shell/trenameform.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// "Kopier fil" and "Omdøb fil": filled from the selected file, and their positions kept in
// their settings files (top, then left), read at the first showing only.
class TestFilpanelVinduer : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Shared by both windows, so the template type must take a settings path and a parent and
    // offer plads().
    template <typename Vindue> void positionKeptInItsFile(const QString& navn)
    {
        const QString opt = m_tmp.filePath(navn);
        // The file holds top, then left: 40 then 30, so the window must open at x=30, y=40.
        QVERIFY(SettingsFile().add(40).add(30).save(opt).ok());
        Vindue v(opt, nullptr);
        v.show();
        QCOMPARE(v.pos(), QPoint(30, 40));
        QVERIFY(v.plads().read());
        v.hide();
        v.move(50, 60);
        v.show(); // not read again
        QCOMPARE(v.pos(), QPoint(50, 60));
        QVERIFY(v.plads().save().ok());
        const SettingsFile f = SettingsFile::load(opt);
        // Saved in the same order, top first: after the move to (50, 60) the file reads "60", then
        // "50".
        QCOMPARE(f.lines(), QStringList({ "60", "50" }));
    }

private slots:
    void positions()
    {
        positionKeptInItsFile<Tkopiform>("kopieroptions.txt");
        positionKeptInItsFile<Trenameform>("renameoptions.txt");
    }

    void kopiformIsFilledFromTheFile()
    {
        Tkopiform k(m_tmp.filePath("kopieroptions.txt"), nullptr);
        QCOMPARE(k.windowTitle(), QString("Kopier fil"));
        // A fresh window starts with the delete-original box unchecked.
        QVERIFY(!k.sletOriginal());
        const QString src = m_tmp.filePath("mappe/brev.v2.txt");
        k.fyld(src, "Filnavn: brev.v2.txt", m_tmp.path());
        // The edit shows native separators, while mappe() keeps forward slashes; both end with a
        // separator.
        QCOMPARE(k.mappeEdit()->text(), QDir::toNativeSeparators(m_tmp.filePath("mappe/")));
        QCOMPARE(k.mappe(), m_tmp.filePath("mappe/"));
        // Only the last dot splits name from extension: brev.v2.txt gives brev.v2 and .txt.
        QCOMPARE(k.filnavn(), QString("brev.v2"));
        QCOMPARE(k.ext(), QString(".txt"));
        QCOMPARE(k.infoLabel()->text(), QString("Filnavn: brev.v2.txt"));
        // The check box keeps its state from one copy to the next.
        k.sletBox()->setChecked(true);
        // Filling again, here with an empty info text, must not reset the box checked above.
        k.fyld(src, {}, m_tmp.path());
        QVERIFY(k.sletOriginal());
    }

    void renameformIsFilledFromTheFile()
    {
        Trenameform r(m_tmp.filePath("renameoptions.txt"), nullptr);
        QCOMPARE(r.windowTitle(), QString("Omdøb fil"));
        r.fyld(m_tmp.filePath("noter"));
        QCOMPARE(r.filnavn(), QString("noter"));
        // A name without a dot gives an empty extension.
        QCOMPARE(r.ext(), QString());
    }
};

QTEST_MAIN(TestFilpanelVinduer)
#include "tst_filpanelvinduer.moc"
