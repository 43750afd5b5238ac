// SPDX-License-Identifier: GPL-3.0-or-later
// Saving settings files, a structure's two files and a node's text file when the disk
// or the folder lets the save down: the save reports it in Danish, naming the file, the
// old file stays as it was, nothing half-written is left, and a structure stays modified.

#include "shared/settingsfile.h"
#include "shared/struktur/richtextfile.h"
#include "shared/struktur/strukturmodel.h"
#include "support/faultfolder.h"

#include <QTextDocument>

namespace {

void skipUnlessReady(const FaultFolder& folder)
{
    if (!folder.ready())
        QSKIP("a tmpfs mount needs root");
}

bool namesFile(const QString& message, const QString& path)
{
    return message.contains(QStringLiteral("kunne ikke gemmes")) && message.contains(path);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Sending a node's page to the trash must not touch the user's own trash.
        static QTemporaryDir xdg;
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
    }

    void settingsFile_data() { FaultFolder::addRows(); }
    void settingsFile()
    {
        QFETCH(Fault, fault);
        FaultFolder folder(fault);
        skipUnlessReady(folder);
        const QString path = folder.file(QStringLiteral("mainoptions.txt"));
        QVERIFY(SettingsFile().add(120).add(true).save(path).ok());

        folder.arm(path);
        const Status saved = SettingsFile().add(300).add(false).add("Ravnpen").save(path);
        if (!folder.mustFail()) {
            QVERIFY(saved.ok());
            QCOMPARE(SettingsFile::load(path).lines(), QStringList({ "300", "0", "Ravnpen" }));
            return;
        }
        QVERIFY(!saved.ok());
        QVERIFY2(namesFile(saved.error(), path), qPrintable(saved.error()));
        QVERIFY(folder.untouched());
    }

    void structureFiles_data() { FaultFolder::addRows(); }
    void structureFiles()
    {
        QFETCH(Fault, fault);
        FaultFolder folder(fault);
        skipUnlessReady(folder);
        StrukturModel m;
        m.setStrukturfile(folder.file(QStringLiteral("struktur.txt")));
        m.setDatafile(folder.file(QStringLiteral("data.txt")));
        m.setDataOn(true);
        m.NyNode(QStringLiteral("Kapitel"), QStringLiteral("kapitel"), 0, false, true);
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.NyNode(QStringLiteral("Afsnit"), QStringLiteral("afsnit"), 1, false, true);
        QVERIFY(!m.Modified());
        m.setSelectedNode(m.nodeAt(1));

        folder.arm(m.Strukturfile());
        m.NyNode(QStringLiteral("Emne"), QStringLiteral("emne"), 2, false, false);
        QVERIFY(m.Modified());
        const Result<bool> saved = m.GemStruktur();
        if (!folder.mustFail()) {
            QVERIFY(saved.ok() && saved.value());
            QVERIFY(!m.Modified());
            QCOMPARE(readAll(m.Strukturfile()), QByteArray("Kapitel\r\n\tAfsnit\r\n\t\tEmne\r\n"));
            return;
        }
        QVERIFY(!saved.ok());
        QVERIFY2(
            namesFile(saved.error(), m.Strukturfile()) || namesFile(saved.error(), m.Datafile()),
            qPrintable(saved.error()));
        QVERIFY(m.Modified());
        QVERIFY(folder.untouched());
    }

    // A disk with room for the new data file and not for the new structure file must not
    // leave a pair on disk that no longer belongs together.
    void structureFilesWhenTheDiskFillsBetweenThem()
    {
        FaultFolder folder(Fault::DiskFull);
        skipUnlessReady(folder);
        StrukturModel m;
        m.setStrukturfile(folder.file(QStringLiteral("struktur.txt")));
        m.setDatafile(folder.file(QStringLiteral("data.txt")));
        m.setDataOn(true);
        m.NyNode(QStringLiteral("Kapitel"), QStringLiteral("k"), 0, false, true);
        const QByteArray oldData = readAll(m.Datafile());
        const QByteArray oldStructure = readAll(m.Strukturfile());

        // A long node text: the new structure file needs more room than the data file.
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.NyNode(QString(3 * 4096, u'x'), QStringLiteral("l"), 1, false, false);
        folder.fillLeaving(1);
        const Result<bool> saved = m.GemStruktur();
        QVERIFY(!saved.ok());
        QVERIFY(m.Modified());
        QCOMPARE(readAll(m.Strukturfile()), oldStructure);
        QCOMPARE(readAll(m.Datafile()), oldData);
    }

    void nodeTextFile_data() { FaultFolder::addRows(); }
    void nodeTextFile()
    {
        QFETCH(Fault, fault);
        FaultFolder folder(fault);
        skipUnlessReady(folder);
        const QString path = folder.file(QStringLiteral("emne.rtf"));
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Gammel tekst"));
        QVERIFY(RichTextFile::save(doc, path).ok());

        folder.arm(path);
        doc.setPlainText(QStringLiteral("Ny tekst, som ikke kan gemmes"));
        const Status saved = RichTextFile::save(doc, path);
        if (!folder.mustFail()) {
            QVERIFY(saved.ok());
            QTextDocument back;
            QVERIFY(RichTextFile::load(back, path).ok());
            QCOMPARE(back.toPlainText(), doc.toPlainText());
            return;
        }
        QVERIFY(!saved.ok());
        QVERIFY2(namesFile(saved.error(), path), qPrintable(saved.error()));
        QVERIFY(folder.untouched());
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
