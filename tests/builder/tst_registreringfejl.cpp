// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a registration file when the disk or the folder lets the save down: a Danish
// message naming the file, the old registration as it was, nothing half-written.

#include "builder/registrering.h"
#include "support/faultfolder.h"

class TestRegistreringFejl : public QObject {
    Q_OBJECT
private slots:
    void write_data() { FaultFolder::addRows(); }
    void write()
    {
        QFETCH(Fault, fault);
        FaultFolder folder(fault);
        if (!folder.ready())
            QSKIP("a tmpfs mount needs root");
        const Registrering gammel = Registrering::forFolder(QStringLiteral("/srv/gammel"));
        QVERIFY(Registreringer::write(folder.path(), QStringLiteral("Hjælp"), gammel).ok());
        const QString path = folder.file(QStringLiteral("Hjælp.txt"));

        folder.arm(path);
        const Registrering ny = Registrering::forFolder(QStringLiteral("/srv/ny"));
        const Status written = Registreringer::write(folder.path(), QStringLiteral("Hjælp"), ny);
        // A registration folder that is gone is made again, as at the first registration.
        if (!folder.mustFail() || fault == Fault::FolderVanished) {
            QVERIFY(written.ok());
            const Result<Registrering> back
                = Registreringer::read(folder.path(), QStringLiteral("Hjælp.txt"));
            QVERIFY(back.ok());
            QCOMPARE(back->strukturfil, ny.strukturfil);
            return;
        }
        QVERIFY(!written.ok());
        QVERIFY2(written.error().contains(QStringLiteral("kunne ikke gemmes"))
                && written.error().contains(path),
            qPrintable(written.error()));
        QVERIFY(folder.untouched());
    }
};

QTEST_GUILESS_MAIN(TestRegistreringFejl)
#include "tst_registreringfejl.moc"
