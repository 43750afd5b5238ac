// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/struktur/strukturmodel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as the marker "<mangler>". A missing file therefore never
// equals an expected empty or real content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // QVERIFY here returns only from this helper. The calling test goes on after a failed open,
    // but the failure is still recorded.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString depthText(const StrukturNode* n)
{
    int depth = 0;
    // Only ancestors that have a parent of their own are counted, so a node whose parent is null
    // or has no parent gets depth 0.
    for (const StrukturNode* p = n->parent; p && p->parent; p = p->parent)
        ++depth;
    return QString::number(depth) + n->text;
}

QStringList shape(const StrukturModel& m)
{
    QStringList out;
    // One entry per node in forEach order: depth digit, then text.
    m.forEach([&out](StrukturNode& n) { out << depthText(&n); });
    return out;
}

} // namespace

class TestStrukturModel : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    void setFiles(StrukturModel& m, const QString& name)
    {
        // Both files share a name prefix inside the temporary folder, so tests that use different
        // names never see each other's files. The info folder is given with a trailing slash.
        m.setStrukturfile(m_dir.filePath(name + "-struktur.txt"));
        m.setDatafile(m_dir.filePath(name + "-data.txt"));
        m.setInfomappe(m_dir.path() + "/");
        m.setDataOn(true);
    }

private slots:
    // Points XDG_DATA_HOME into the temporary folder before any test runs. Files moved to the
    // trash then land under xdg/Trash there, as the delete test checks.
    void initTestCase() { qputenv("XDG_DATA_HOME", m_dir.filePath("xdg").toUtf8()); }

    void fiveNodesSaveAsFiveLinesInPreOrder()
    {
        StrukturModel m;
        // The tester is parented to the model and checks every model signal for the rest of the
        // test, reporting problems as test failures.
        new QAbstractItemModelTester(
            &m, QAbstractItemModelTester::FailureReportingMode::QtTest, &m);
        setFiles(m, "fem");
        m.NyNode("Et", "a", 1, false, false);
        m.NyNode("To", "b", 2, false, false);
        m.NyNode("Tre", "c", 3, false, false);
        // nodeAt(1) is To. It is selected again before To.2 because the selection is the reference
        // for child inserts.
        m.setSelectedNode(m.nodeAt(1));
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.NyNode("To.1", "d", 4, false, false);
        m.setSelectedNode(m.nodeAt(1));
        m.NyNode("To.2", "", 5, false, false);
        QVERIFY(m.Modified());
        // Saving writes both files and clears the modified flag.
        QCOMPARE(m.GemStruktur().value(), true);
        QVERIFY(!m.Modified());
        // Structure lines are in pre-order, with one tab per level and a CRLF at the end of each.
        QCOMPARE(readAll(m.Strukturfile()), QByteArray("Et\r\nTo\r\n\tTo.1\r\n\tTo.2\r\nTre\r\n"));
        // Each data line is the icon index followed by the data name, in the same pre-order as the
        // structure. To.2 has an empty name, so its line is just 5.
        QCOMPARE(readAll(m.Datafile()), QByteArray("1a\r\n2b\r\n4d\r\n5\r\n3c\r\n"));

        StrukturModel back;
        setFiles(back, "fem");
        QCOMPARE(back.HentStruktur().value(), true);
        QCOMPARE(shape(back), QStringList({ "0Et", "0To", "1To.1", "1To.2", "0Tre" }));
        // nodeAt(2) is To.1; the loaded icon digit sets both its image index and its expanded
        // index.
        QCOMPARE(back.nodeAt(2)->imageIndex, 4);
        QCOMPARE(back.nodeAt(2)->expandedIndex, 4);
    }

    void emptyTreeWritesZeroBytes()
    {
        StrukturModel m;
        setFiles(m, "tom");
        QCOMPARE(m.GemStruktur().value(), true);
        // Both files must exist and be empty; a missing file would read as the marker instead.
        QCOMPARE(readAll(m.Strukturfile()), QByteArray());
        QCOMPARE(readAll(m.Datafile()), QByteArray());
    }

    void dataStringCarriesIconAndName()
    {
        StrukturModel m;
        setFiles(m, "abc");
        // The fifth argument set to true saves at once, which the next check relies on.
        m.NyNode("Emne", "abc", 3, false, true);
        QVERIFY(!m.Modified()); // saved at once
        QCOMPARE(m.nodeAt(0)->imageIndex, 3);
        // The stored data string is the icon digit followed by the name: 3 and abc give 3abc.
        // SelectedData strips the digit again.
        QCOMPARE(*m.nodeAt(0)->data, QString("3abc"));
        QCOMPARE(m.SelectedData(), QString("abc"));

        StrukturModel back;
        setFiles(back, "abc");
        QVERIFY(back.HentStruktur().value());
        back.setSelectedNode(back.firstNode());
        QCOMPARE(back.firstNode()->imageIndex, 3);
        QCOMPARE(back.SelectedData(), QString("abc"));
    }

    void nodeWithoutDataIsSavedAsZero()
    {
        StrukturModel m;
        setFiles(m, "nul");
        // With data off, a new node gets no data and image index -1.
        m.setDataOn(false);
        m.NyNode("Uden", "x", 2, false, false);
        QCOMPARE(m.nodeAt(0)->imageIndex, -1);
        QVERIFY(!m.nodeAt(0)->data);
        m.setDataOn(true);
        QVERIFY(m.GemStruktur().value());
        QCOMPARE(readAll(m.Datafile()), QByteArray("0\r\n"));
        StrukturModel back;
        setFiles(back, "nul");
        QVERIFY(back.HentStruktur().value());
        back.setSelectedNode(back.firstNode());
        QCOMPARE(back.firstNode()->imageIndex, 0);
        // Reading 0 back gives image index 0 and empty data.
        QCOMPARE(back.SelectedData(), QString());
    }

    void saveNeedsItsPaths()
    {
        StrukturModel m;
        m.setDataOn(true);
        m.setStrukturfile(m_dir.filePath("kun-struktur.txt"));
        m.NyNode("A", "a", 0, false, false);
        // With no data file set, saving does nothing and reports false without an error. The tree
        // stays modified and no structure file is written.
        QCOMPARE(m.GemStruktur().value(), false);
        QVERIFY(!QFile::exists(m.Strukturfile()));
        QVERIFY(m.Modified());
        m.setDatafile(m_dir.filePath("mangler/mappe/data.txt"));
        // A data file in a folder that does not exist gives an error instead, and the structure
        // file is still not written.
        QVERIFY(!m.GemStruktur().ok()); // a folder that is not there is a write error
        QVERIFY(!QFile::exists(m.Strukturfile()));
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("structure");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QString>("error");
        // Two tabs directly under a top-level node skip a level. Loading stops with an error
        // naming level 2 and the item, and keeps only the nodes read so far.
        QTest::newRow("two tabs under a top node")
            << QByteArray("Top\r\n\t\tFor dyb\r\nSidste\r\n") << QByteArray("0\r\n0\r\n0\r\n")
            << QStringList { "0Top" } << "Invalid level (2) for item \"For dyb\"";
        // Each leading space counts as one level, like a tab, and the last line may lack a line
        // end.
        QTest::newRow("spaces count as levels")
            << QByteArray("a\n b\n  c\n   d\n    e\nf") << QByteArray("0\n0\n0\n0\n0\n0\n")
            << QStringList { "0a", "1b", "2c", "3d", "4e", "0f" } << QString();
        // The first line's indent is ignored, so A is top-level and B sits one level under it.
        QTest::newRow("first line is top-level whatever its indent")
            << QByteArray("\t\tA\r\n\tB\r\nC") << QByteArray("0\r\n0\r\n0\r\n")
            << QStringList { "0A", "1B", "0C" } << QString();
        // A lone CR ends a line. After C at level 2 the next line drops straight to level 0, and
        // the empty line between two CRs becomes a node with empty text.
        QTest::newRow("back two levels, lone CR, empty line")
            << QByteArray("A\r\tB\r\t\tC\r\rD\r") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n")
            << QStringList { "0A", "1B", "2C", "0", "0D" } << QString();
        // The data file has fewer lines than there are nodes. Both nodes are still built, and the
        // error names the missing line.
        QTest::newRow("data file too short")
            << QByteArray("A\r\nB\r\n") << QByteArray("1x\r\n") << QStringList { "0A", "0B" }
            << "Datafilen har for få linjer: linje 2 mangler.";
        // A data line must start with a digit, and the error quotes the offending first character.
        QTest::newRow("data line without digit")
            << QByteArray("A\r\nB\r\n") << QByteArray("1x\r\nabc\r\n") << QStringList { "0A", "0B" }
            << "'a' is not a valid integer value";
        // An empty data line fails the same way, with an empty quote.
        QTest::newRow("empty data line")
            << QByteArray("A\r\nB\r\n") << QByteArray("1x\r\n\r\n") << QStringList { "0A", "0B" }
            << "'' is not a valid integer value";
        // Data lines beyond the number of nodes are not an error.
        QTest::newRow("extra data lines are ignored")
            << QByteArray("A\r\n") << QByteArray("1x\r\n2y\r\n3z\r\n") << QStringList { "0A" }
            << QString();
    }
    void loading()
    {
        QFETCH(QByteArray, structure);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, nodes);
        QFETCH(QString, error);
        StrukturModel m;
        setFiles(m, "hent");
        writeAll(m.Strukturfile(), structure);
        writeAll(m.Datafile(), data);
        const Result<bool> r = m.HentStruktur();
        // An expected empty error means success: error() must then be an empty string and value()
        // true.
        QCOMPARE(r.error(), error);
        QCOMPARE(shape(m), nodes);
        if (error.isEmpty())
            QVERIFY(r.value());
    }

    void missingFiles()
    {
        StrukturModel m;
        setFiles(m, "mangler");
        m.NyNode("Gammel", "g", 0, false, false);
        // With no structure file, loading reports false and still empties the tree that was there
        // before.
        QCOMPARE(m.HentStruktur().value(), false);
        QCOMPARE(m.nodeCount(), 0);

        writeAll(m.Strukturfile(), "A\r\nB\r\n");
        m.setModified(true);
        // A structure file without its data file loads the nodes without data and reports false.
        // The modified flag set before loading stays set.
        QCOMPARE(m.HentStruktur().value(), false); // no data file
        QCOMPARE(shape(m), QStringList({ "0A", "0B" }));
        QVERIFY(!m.nodeAt(0)->data);
        QVERIFY(m.Modified());
    }

    void encodingIsKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("windows-1252") << QByteArray("Bl\xe5\r\n\tR\xf8\x64\r\n");
        QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbf\xc3\x86g\r\n");
        // The explicit length keeps the embedded zero bytes, where a plain C string would end at
        // the first one.
        QTest::newRow("utf-16 le") << QByteArray("\xff\xfeH\0\xe6\0\r\0\n\0", 10);
        QTest::newRow("utf-8 without mark") << QByteArray("\xc3\x85rhus\r\n");
    }
    void encodingIsKept()
    {
        QFETCH(QByteArray, file);
        StrukturModel m;
        setFiles(m, "kode");
        writeAll(m.Strukturfile(), file);
        // Removing the data file makes loading take the path without data, which still counts as
        // ok.
        QFile::remove(m.Datafile());
        QVERIFY(m.HentStruktur().ok());
        QVERIFY(m.GemStruktur().value());
        // Saving must write the structure file back byte for byte, in the encoding it was read in.
        QCOMPARE(readAll(m.Strukturfile()), file);
        // The data file is Windows-1252 without a mark however the tree was read.
        QVERIFY(!readAll(m.Datafile()).startsWith("\xef\xbb\xbf"));
    }

    void newTextsThatAnsiCannotHoldAreNotLost()
    {
        StrukturModel m;
        setFiles(m, "ny");
        m.NyNode(QString::fromUtf8("Ωmega"), "o", 0, false, false);
        QVERIFY(m.GemStruktur().value());
        // A new text outside Windows-1252 makes the structure file UTF-8 with a byte-order mark,
        // so the character is not lost.
        QCOMPARE(readAll(m.Strukturfile()), QByteArray("\xef\xbb\xbf\xce\xa9mega\r\n"));
    }

    void partlyLoadedTreeIsNotSavedOverItsFile_data()
    {
        QTest::addColumn<QByteArray>("structure");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("bad level on line 3") << QByteArray("A\r\n\tB\r\n\t\t\tC\r\nD\r\nE\r\n")
                                             << QByteArray("0a\r\n0b\r\n0c\r\n0d\r\n0e\r\n");
        // The second data line does not start with a digit.
        QTest::newRow("bad data line")
            << QByteArray("A\r\nB\r\nC\r\n") << QByteArray("0a\r\nx\r\n0c\r\n");
    }
    void partlyLoadedTreeIsNotSavedOverItsFile()
    {
        QFETCH(QByteArray, structure);
        QFETCH(QByteArray, data);
        StrukturModel m;
        setFiles(m, "delvis");
        writeAll(m.Strukturfile(), structure);
        writeAll(m.Datafile(), data);
        QVERIFY(!m.HentStruktur().ok());
        // A failed load leaves the model marked as partly loaded.
        QVERIFY(m.partlyLoaded());

        // The automatic save is refused: the error is recorded and the tree stays modified. An
        // explicit save fails as well, and both files stay as they were.
        m.NyNode("Ny", "ny", 0, false, true); // "Auto gem"
        QVERIFY(m.lastSaveError().contains("kunne ikke indlæses helt"));
        QVERIFY(m.Modified());
        QVERIFY(!m.GemStruktur().ok());
        QCOMPARE(readAll(m.Strukturfile()), structure);
        QCOMPARE(readAll(m.Datafile()), data);

        // Only after allowOverwrite does saving go through and clear the modified flag.
        m.allowOverwrite(); // the user said yes
        QVERIFY(m.GemStruktur().value());
        QVERIFY(!m.Modified());

        // A tree that reads whole again may be saved as usual.
        QVERIFY(m.HentStruktur().value());
        // A load that succeeds in full clears the partly loaded state again.
        QVERIFY(!m.partlyLoaded());
    }

    void failedAutoSaveKeepsTheTreeModified()
    {
        StrukturModel m;
        setFiles(m, "fejl");
        m.setStrukturfile(m_dir.filePath("findes-ikke/struktur.txt"));
        m.setDatafile(m_dir.filePath("findes-ikke/data.txt"));
        // The folder does not exist, so the automatic save fails. The error is kept and the tree
        // stays modified, also after an edit that saves at once.
        m.NyNode("Emne", "emne", 0, false, true);
        QVERIFY(!m.lastSaveError().isEmpty());
        QVERIFY(m.Modified());
        m.RedigerNode("Emne 2", "emne", 0, false, true);
        QVERIFY(m.Modified());
    }

    void dataNamesOutsideWindows1252AreKept()
    {
        StrukturModel m;
        setFiles(m, "navne");
        m.NyNode("Emne", QString::fromUtf8("Ωmega"), 2, false, false);
        m.NyNode("Blå", QString::fromUtf8("blå"), 1, false, false);
        QVERIFY(m.GemStruktur().value());
        // A single data name outside Windows-1252 makes the whole data file UTF-8 with a
        // byte-order mark, so blå is written in UTF-8 as well.
        QCOMPARE(readAll(m.Datafile()),
            QByteArray("\xef\xbb\xbf"
                       "2\xce\xa9mega\r\n1bl\xc3\xa5\r\n"));
        QVERIFY(m.HentStruktur().value());
        m.setSelectedNode(m.firstNode());
        // Reading that file back restores the Greek name.
        QCOMPARE(m.SelectedData(), QString::fromUtf8("Ωmega"));

        StrukturModel ansi;
        setFiles(ansi, "ansi");
        ansi.NyNode("Blå", QString::fromUtf8("blå"), 1, false, false);
        QVERIFY(ansi.GemStruktur().value());
        // When every name fits Windows-1252, the data file stays single-byte with no mark.
        QCOMPARE(readAll(ansi.Datafile()), QByteArray("1bl\xe5\r\n"));
    }

    void changesKeepWhatTheViewHolds()
    {
        StrukturModel m;
        // The tester watches every insert, move, sort and delete below for consistent model
        // signals.
        new QAbstractItemModelTester(
            &m, QAbstractItemModelTester::FailureReportingMode::QtTest, &m);
        m.setDataOn(true);
        for (const char* t : { "B", "D", "A" })
            m.NyNode(t, "x", 0, false, false);
        m.setSelectedNode(m.nodeAt(1));
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.NyNode("Barn", "x", 0, false, false);
        // Persistent indexes to D and its child Barn must follow their nodes through every change
        // below.
        const QPersistentModelIndex d = m.indexOf(m.nodeAt(1));
        const QPersistentModelIndex barn = m.indexOf(m.nodeAt(2));
        // A model reset would invalidate the persistent indexes, so every change below must use
        // fine-grained signals and none may reset.
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);

        const TNodeAttachMode modes[] = { TNodeAttachMode::naAdd, TNodeAttachMode::naAddFirst,
            TNodeAttachMode::naInsert, TNodeAttachMode::naAddChildFirst };
        // One insert in each of four modes, each relative to the first node.
        for (TNodeAttachMode mode : modes) {
            m.setSelectedNode(m.firstNode());
            m.setFlytmode(mode);
            m.NyNode("Ny", "x", 0, false, false);
        }
        // D moves to the end of the top level, then into the first node.
        m.setFlytmode(TNodeAttachMode::naAdd);
        m.MusDown(m.nodeOf(d));
        m.MusUp(m.firstNode(), false);
        QCOMPARE(m.topLevel().back().get(), m.nodeOf(d));
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.MusDown(m.nodeOf(d));
        m.MusUp(m.firstNode(), false);
        QCOMPARE(m.nodeOf(d)->parent, m.firstNode());
        m.sortAll();
        StrukturNode* leaf = nullptr;
        // The first childless "Ny" is the one deleted, so the deletion cannot take D or Barn with
        // it.
        m.forEach([&leaf](StrukturNode& n) {
            if (!leaf && n.text == "Ny" && !n.hasChildren())
                leaf = &n;
        });
        m.setSelectedNode(leaf);
        m.SletNode();

        QCOMPARE(resets.count(), 0);
        QVERIFY(d.isValid());
        QCOMPARE(m.nodeOf(d)->text, QString("D"));
        QVERIFY(barn.isValid());
        QCOMPARE(m.nodeOf(barn)->text, QString("Barn"));
        // Barn's persistent parent must still be D after D has moved twice and the tree has been
        // sorted.
        QCOMPARE(m.nodeOf(barn.parent()), m.nodeOf(d));
    }

    void sortedInsertIsNotSaved()
    {
        StrukturModel m;
        setFiles(m, "sorter");
        m.NyNode("b", "b", 0, false, false);
        m.NyNode("B", "B", 0, false, false);
        // The fourth argument set to true places the node in sorted order. The test expects no
        // file to be written even though the fifth argument is also true.
        m.NyNode("a", "a", 0, true, true);
        QVERIFY(m.Modified());
        QVERIFY(!QFile::exists(m.Strukturfile()));
        QCOMPARE(m.nodeAt(0)->text, QString("a"));
        // b and B end up next to each other, and both are kept as separate nodes.
        QCOMPARE(m.nodeAt(1)->text.toLower(), QString("b"));
        QVERIFY(m.nodeAt(1)->text != m.nodeAt(2)->text); // case-sensitive: both kept apart
    }

    void sortReachesEveryLevel()
    {
        StrukturModel m;
        m.NyNode("z", "", 0, false, false);
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.setSelectedNode(m.firstNode());
        m.NyNode("y", "", 0, false, false);
        m.setSelectedNode(m.firstNode());
        // x is appended after y under z, so z's children start out of order.
        m.NyNode("x", "", 0, false, false);
        m.setFlytmode(TNodeAttachMode::naAdd);
        m.setSelectedNode(m.firstNode());
        m.NyNode("k", "", 0, false, false);
        m.sortAll();
        // Sorting reorders the top level, putting k before z, and also z's children, putting x
        // before y.
        QCOMPARE(shape(m), QStringList({ "0k", "0z", "1x", "1y" }));
    }

    void insertPlaces_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("after");
        // Tree: A, B(B1, B2), C; reference node B1.
        QTest::newRow("naAdd") << int(TNodeAttachMode::naAdd)
                               << QStringList { "0A", "0B", "1B1", "1B2", "1N", "0C" };
        QTest::newRow("naAddFirst") << int(TNodeAttachMode::naAddFirst)
                                    << QStringList { "0A", "0B", "1N", "1B1", "1B2", "0C" };
        QTest::newRow("naAddChild") << int(TNodeAttachMode::naAddChild)
                                    << QStringList { "0A", "0B", "1B1", "2N", "1B2", "0C" };
        // B1 has no children, so both child modes give the same result. naAddFirst and naInsert
        // also agree, because B1 is already its parent's first child.
        QTest::newRow("naAddChildFirst") << int(TNodeAttachMode::naAddChildFirst)
                                         << QStringList { "0A", "0B", "1B1", "2N", "1B2", "0C" };
        QTest::newRow("naInsert") << int(TNodeAttachMode::naInsert)
                                  << QStringList { "0A", "0B", "1N", "1B1", "1B2", "0C" };
    }
    void insertPlaces()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, after);
        StrukturModel m;
        for (const char* t : { "A", "B", "C" })
            m.NyNode(t, "", 0, false, false);
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.setSelectedNode(m.nodeAt(1));
        m.NyNode("B1", "", 0, false, false);
        m.setSelectedNode(m.nodeAt(1));
        m.NyNode("B2", "", 0, false, false);
        m.setFlytmode(TNodeAttachMode(mode));
        // nodeAt(2) is B1 in the pre-order A, B, B1, B2, C.
        m.setSelectedNode(m.nodeAt(2));
        QCOMPARE(m.nodeAt(2)->text, QString("B1"));
        m.NyNode("N", "", 0, false, false);
        QCOMPARE(shape(m), after);
    }

    void repeatedChildInsertsStayUnderTheSelectedNode()
    {
        StrukturModel m;
        m.NyNode("Kapitel", "", 0, false, false);
        m.setSelectedNode(m.firstNode());
        m.setFlytmode(TNodeAttachMode::naAddChild);
        for (const char* t : { "Et", "To", "Tre" })
            m.NyNode(t, "", 0, false, false);
        QCOMPARE(shape(m), QStringList({ "0Kapitel", "1Et", "1To", "1Tre" }));
        // After child inserts the selection stays on the parent, so each new child goes under
        // Kapitel after the previous one.
        QCOMPARE(m.selected(), m.firstNode());
    }

    void withoutSelectionTheFirstNodeIsTheReference()
    {
        StrukturModel m;
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.NyNode("Rod", "", 0, false, false); // empty tree: always top-level
        m.NyNode("Andet", "", 0, false, false);
        m.setSelectedNode(nullptr);
        // With the selection cleared, the first node is the reference, so Tredje goes under Rod
        // after Andet.
        m.NyNode("Tredje", "", 0, false, false);
        QCOMPARE(shape(m), QStringList({ "0Rod", "1Andet", "1Tredje" }));
    }

    void editKeepsStateIcons()
    {
        StrukturModel m;
        setFiles(m, "ret");
        writeAll(m.Strukturfile(), "A\r\n");
        writeAll(m.Datafile(), "7a\r\n");
        QVERIFY(m.HentStruktur().value());
        m.RedigerNode("A", "b", 2, false, false); // nothing selected: no change
        QCOMPARE(*m.firstNode()->data, QString("7a"));
        m.setSelectedNode(m.firstNode());
        // Editing the selected node replaces its text, data string and image index.
        m.RedigerNode("Ny", "b", 2, false, false);
        QCOMPARE(m.firstNode()->text, QString("Ny"));
        QCOMPARE(*m.firstNode()->data, QString("2b"));
        QCOMPARE(m.firstNode()->imageIndex, 2);
        QCOMPARE(m.firstNode()->stateIndex, 7);
        QVERIFY(m.Modified());
    }

    void infoFilnavnAndIndex()
    {
        StrukturModel m;
        m.setInfomappe("/info/");
        // With no selection the file name is empty and the index is -1.
        QCOMPARE(m.InfoFilnavn("html"), QString());
        QCOMPARE(m.getTheSelectedIndex(), -1);
        m.NyNode("Far", "", 0, false, false);
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.NyNode("Søn", "", 0, false, false);
        // After a child insert the selection stays on Far, at index 0.
        QCOMPARE(m.getTheSelectedIndex(), 0);
        m.setSelectedNode(m.nodeAt(1));
        QCOMPARE(m.getTheSelectedIndex(), 1);
        // The name joins the info folder, the texts along the path from the top node down, and the
        // extension: /info/ + Far + Søn + .html.
        QCOMPARE(m.InfoFilnavn("html"), QString("/info/FarSøn.html"));
        m.setSelectedNode(m.firstNode());
        QCOMPARE(m.InfoFilnavn("rtf"), QString("/info/Far.rtf"));
    }

    void setSelectedMatchesTheExactName()
    {
        StrukturModel m;
        setFiles(m, "vaelg");
        writeAll(m.Strukturfile(), "X\r\nStor\r\nRigtig\r\n");
        writeAll(m.Datafile(), "1dokument3x\r\n2Dokument3\r\n3dokument3\r\n");
        QVERIFY(m.HentStruktur().value());
        // Only the node whose data name matches the file's base name exactly, case included, is
        // selected. dokument3x and Dokument3 are passed over in favour of the third node.
        QVERIFY(m.setSelected("/sti/til/tekstfiler/dokument3.html"));
        QCOMPARE(m.selected()->text, QString("Rigtig"));
        QVERIFY(!m.setSelected("dokument3.html")); // already selected
        // No node with that base name, or data switched off, also gives false.
        QVERIFY(!m.setSelected("/a/dokument9.html"));
        m.setDataOn(false);
        QVERIFY(!m.setSelected("/a/Dokument3.html"));
    }

    void deleteInRavnpenTrashesPagesOfNodeAndChildren()
    {
        StrukturModel m;
        // With this deletion rule, deleting a node moves .html pages from the info folder to the
        // trash.
        m.setSletFiler(StrukturModel::htmlTilPapirkurv());
        setFiles(m, "slet");
        QDir(m_dir.path()).mkpath("xdg");
        QDir(m_dir.path()).mkpath("tekst");
        m.setInfomappe(m_dir.filePath("tekst/"));
        writeAll(m.Strukturfile(), "Top\r\n\tBarn\r\n\tUd\r\n\t\tBarnebarn\r\nAndet\r\n");
        // Ud's data name, ../ude, leads outside the text folder.
        writeAll(m.Datafile(), "0top\r\n0barn\r\n0../ude\r\n0bb\r\n0andet\r\n");
        for (const char* f : { "tekst/top.html", "tekst/barn.html", "tekst/bb.html",
                 "tekst/andet.html", "ude.html" })
            writeAll(m_dir.filePath(f), "x");
        QVERIFY(m.HentStruktur().value());
        m.setSelectedNode(m.firstNode());
        m.SletNode();
        // Deleting Top removes its whole subtree, leaving only Andet.
        QCOMPARE(shape(m), QStringList({ "0Andet" }));
        QVERIFY(m.Modified());
        QVERIFY(!QFile::exists(m_dir.filePath("tekst/top.html")));
        QVERIFY(!QFile::exists(m_dir.filePath("tekst/barn.html")));
        // The test expects the grandchild's page, bb.html, to stay.
        QVERIFY(QFile::exists(m_dir.filePath("tekst/bb.html")));
        QVERIFY(QFile::exists(m_dir.filePath("ude.html"))); // outside the text folder
        // The trashed page lands under the trash folder set up through XDG_DATA_HOME.
        QVERIFY(QFile::exists(m_dir.filePath("xdg/Trash/files/top.html")));

        StrukturModel builder;
        setFiles(builder, "slet");
        builder.setInfomappe(m_dir.filePath("tekst/"));
        QVERIFY(builder.HentStruktur().value());
        // This model has no deletion rule: deleting Andet, at nodeAt(4), leaves its page in place.
        builder.setSelectedNode(builder.nodeAt(4));
        builder.SletNode();
        QVERIFY(QFile::exists(m_dir.filePath("tekst/andet.html")));
    }
};

QTEST_GUILESS_MAIN(TestStrukturModel)
#include "tst_strukturmodel.moc"
