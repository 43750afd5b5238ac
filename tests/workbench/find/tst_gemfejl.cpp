// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a description and a bookmark list when the disk or the folder lets the save down:
// the message names the file, the old file stays as it was and nothing is left beside it.

#include "support/faultfolder.h"
#include "workbench/find/beskrivelsesfil.h"
#include "workbench/find/bogmaerker.h"

namespace {

enum class Fil { Beskrivelse, Bogmaerker };

Status gem(Fil fil, const QString& sti, const QStringList& linjer)
{
    if (fil == Fil::Beskrivelse)
        return Beskrivelsesfil::gem(sti, linjer.join(u'\n'), TextEncoding::Ansi);
    Bogmaerker b;
    for (const QString& l : linjer)
        b.indsaet(l);
    return b.gem(sti);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

} // namespace

Q_DECLARE_METATYPE(Fil)

class TestGemFejl : public QObject {
    Q_OBJECT
private slots:
    void save_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Fil>("fil");
        for (const FaultCase& f : kEveryFault) {
            QTest::addRow("description, %s", f.tag) << f.fault << Fil::Beskrivelse;
            QTest::addRow("bookmarks, %s", f.tag) << f.fault << Fil::Bogmaerker;
        }
    }
    void save()
    {
        QFETCH(Fault, fault);
        QFETCH(Fil, fil);
        FaultFolder folder(fault);
        if (!folder.ready())
            QSKIP("a tmpfs mount needs root");
        const QString path = folder.file(QStringLiteral("liste.txt"));
        QVERIFY(gem(fil, path, { QStringLiteral("gammel") }).ok());

        folder.arm(path);
        const Status saved = gem(fil, path, { QStringLiteral("ny"), QStringLiteral("linje to") });
        // A description makes its vanished folder again; a bookmark list does not.
        const bool writes
            = !folder.mustFail() || (fil == Fil::Beskrivelse && fault == Fault::FolderVanished);
        if (writes) {
            QVERIFY2(saved.ok(), qPrintable(saved.error()));
            QCOMPARE(readAll(path), QByteArray("ny\r\nlinje to\r\n"));
            return;
        }
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().contains(QStringLiteral("kunne ikke gemmes"))
                && saved.error().contains(path),
            qPrintable(saved.error()));
        QVERIFY(folder.untouched());
    }
};

QTEST_GUILESS_MAIN(TestGemFejl)
#include "tst_gemfejl.moc"
