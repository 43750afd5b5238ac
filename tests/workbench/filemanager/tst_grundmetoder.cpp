// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/filemanager/grundmetoder.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Grundmetoder;

class TestGrundmetoder : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Creates an empty file in the shared temporary folder. A failed QVERIFY here returns only
    // from this helper, so the calling test goes on running.
    void touch(const QString& name)
    {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    // The Danish locale is set once for every slot. It gives the decimal comma and the dot
    // thousands separator that each expected size text relies on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }

    // Sizes are divided by 1024 per unit and shown with two decimals. For example, 1536 / 1024 =
    // 1,50 KB, and 25 000 000 000 / 1024³ ≈ 23,283, which shows as 23,28 GB. The exact size in
    // bytes is always added in parentheses.
    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(512) << "512 bytes (512 bytes)";
        QTest::newRow("three digits") << qint64(999) << "999 bytes (999 bytes)";
        // From four digits on, the unit is KB even below 1024 bytes: 1000 / 1024 ≈ 0,977, which
        // rounds to 0,98.
        QTest::newRow("four digits are KB") << qint64(1000) << "0,98 KB (1.000 bytes)";
        QTest::newRow("KB") << qint64(1536) << "1,50 KB (1.536 bytes)";
        QTest::newRow("GB") << qint64(25000000000) << "23,28 GB (25.000.000.000 bytes)";
        // 2 199 023 255 552 is exactly 2 · 1024⁴, so it shows as 2,00 TB.
        QTest::newRow("TB") << qint64(2199023255552) << "2,00 TB (2.199.023.255.552 bytes)";
        QTest::newRow("empty") << qint64(0) << "0 bytes (0 bytes)";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(sizeTekst(bytes), text);
    }

    // The summary form stops at GB, so 2 · 1024⁴ bytes becomes 2048 GB. It also drops the byte
    // count in parentheses, and small values stay as plain bytes.
    void summarySizeHasNoTbLevel()
    {
        QCOMPARE(opsummeringStoerrelse(2199023255552), QStringLiteral("2.048,00 GB"));
        QCOMPARE(opsummeringStoerrelse(3), QStringLiteral("3 bytes"));
    }

    // A trailing separator gives an empty last directory. The root itself stays "/", and the
    // folder of a top-level file is "/" rather than empty.
    void pathPieces()
    {
        QCOMPARE(getLastDirectory("/"), QStringLiteral("/"));
        QCOMPARE(getLastDirectory("/data/Tekster"), QStringLiteral("Tekster"));
        QCOMPARE(getLastDirectory("/data/"), QString());
        QCOMPARE(folderOf("/data/brev.txt"), QStringLiteral("/data"));
        QCOMPARE(folderOf("/brev.txt"), QStringLiteral("/"));
        QCOMPARE(mappeNavn("/"), QStringLiteral("/"));
    }

    // Only a single path component counts as plain. Inner dots are allowed, but ".", "..", any
    // separator and the empty name are not.
    void namesNeverLeaveTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "brev.txt" << true;
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("self") << "." << false;
        QTest::newRow("separator") << "../etc/passwd" << false;
        QTest::newRow("absolute") << "/etc" << false;
        QTest::newRow("empty") << "" << false;
    }
    // The two checks must agree: childPath returns an empty string exactly for the names that
    // isPlainName rejects.
    void namesNeverLeaveTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainName(name), plain);
        QCOMPARE(childPath("/d", name).isEmpty(), !plain);
    }

    // Containment is checked by whole path component: "/a/bc" is not inside "/a/b". A trailing
    // slash on the outer path is accepted, and a path counts as inside itself.
    void insideTest()
    {
        QVERIFY(isSameOrInside("/a/b", "/a/b"));
        QVERIFY(isSameOrInside("/a/b/c", "/a/b/"));
        QVERIFY(!isSameOrInside("/a/bc", "/a/b"));
        QVERIFY(!isSameOrInside("/a", "/a/b"));
    }

    // m_dir is not emptied between slots, so the names made here persist for any later slot.
    void uniqueNames()
    {
        touch("brev.txt");
        touch("brev Kopi (1).txt");
        touch("LÆS MIG");
        QVERIFY(QDir(m_dir.path()).mkpath("Ny mappe"));
        QVERIFY(QDir(m_dir.path()).mkpath("Ny mappe (1)"));
        // The counter starts at the first free number. "brev (1).txt" is free, but with the "
        // Kopi" suffix "(1)" is taken, so the result is "(2)". A name with no extension gets the
        // counter at its very end.
        QCOMPARE(unikFilnavn(m_dir.filePath("brev.txt")), m_dir.filePath("brev (1).txt"));
        QCOMPARE(
            unikFilnavn(m_dir.filePath("brev.txt"), " Kopi"), m_dir.filePath("brev Kopi (2).txt"));
        QCOMPARE(unikFilnavn(m_dir.filePath("LÆS MIG")), m_dir.filePath("LÆS MIG (1)"));
        // A name that does not exist yet comes back unchanged.
        QCOMPARE(unikFilnavn(m_dir.filePath("ny.txt")), m_dir.filePath("ny.txt"));
        // Folders follow the same scheme: "Ny mappe" and "(1)" exist, so "(2)" is returned.
        QCOMPARE(unikMappenavn(m_dir.filePath("Ny mappe")), m_dir.filePath("Ny mappe (2)"));
        // A dangling link takes its name too: nothing is written through it.
        QVERIFY(QFile::link(m_dir.filePath("findes-ikke"), m_dir.filePath("link.txt")));
        QCOMPARE(unikFilnavn(m_dir.filePath("link.txt")), m_dir.filePath("link (1).txt"));
    }

    // The picture index is checked against whole names in mixed case. The dot-file row expects the
    // same index as the htm, ps1 and jpeg rows.
    void extensionsAndPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("index");
        QTest::newRow("HTML") << "side.HTML" << true << false << 6;
        QTest::newRow("htm") << "noter.htm" << false << false << 2;
        QTest::newRow("ps1") << "a.ps1" << false << false << 2;
        QTest::newRow("JPG") << "BILLEDE.JPG" << false << true << 3;
        QTest::newRow("jpeg") << "foto.jpeg" << false << false << 2;
        QTest::newRow("MP4") << "film.MP4" << false << false << 5;
        QTest::newRow("iss") << "opsætning.iss" << false << false << 14;
        QTest::newRow("pas") << "enhed.pas" << false << false << 18;
        QTest::newRow("dot file") << ".vbs" << false << false << 2;
    }
    void extensionsAndPictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, text);
        QFETCH(bool, picture);
        QFETCH(int, index);
        // The text and picture predicates get the extension from extensionOf, while billedIndeks
        // gets the whole name. HTML counts as text here but htm does not, and JPG counts as a
        // picture but jpeg does not.
        QCOMPARE(erDetEnTekstfil(extensionOf(name)), text);
        QCOMPARE(erDetEnBilledfil(extensionOf(name)), picture);
        QCOMPARE(billedIndeks(name), index);
    }
};

// Runs the slots with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestGrundmetoder)
#include "tst_grundmetoder.moc"
