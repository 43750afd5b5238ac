// SPDX-License-Identifier: GPL-3.0-or-later
#include "lillestruktur.h"
#include "workbench/scripthelp/ordredigering.h"
#include "workbench/scripthelp/vbschecker.h"

#include <QTest>

namespace {

// The checker's rows are flattened into "element/strukturelement" strings for comparison.
QStringList raekker(const VbsChecker& c)
{
    QStringList ud;
    for (const ObjektRaekke& r : c.objdis())
        ud.append(r.element + u'/' + r.strukturelement);
    return ud;
}

} // namespace

class TestVbsChecker : public QObject {
    Q_OBJECT
    StrukturListe m_struktur = scriptstruktur();
    // m_opslag keeps a pointer to m_struktur. m_struktur is declared first, so it is built first.
    StrukturOpslag m_opslag { &m_struktur };

private slots:
    void analyse_data()
    {
        // Each row gives the script lines, the object rows expected after the default WScript row,
        // and the reports expected.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("objekter");
        QTest::addColumn<QStringList>("info");

        // Element names are stored lower-cased. "Option Explicit" and the empty line register
        // nothing.
        QTest::newRow("createobject")
            << QStringList { "Option Explicit", "",
                   "Set objFSO = CreateObject(\"Scripting.FileSystemObject\")" }
            << QStringList { "objfso/filesystemobject" } << QStringList {};
        // WScript.CreateObject works like CreateObject. The type "shell" is not in the fixture, so
        // it is reported with line number 1 and gets no row.
        QTest::newRow("wscript.createobject, unknown type")
            << QStringList { "Set sh = WScript.CreateObject(\"WScript.Shell\")" } << QStringList {}
            << QStringList { "1. Ukendt objekt: shell" };
        // createobject is only read as the call when it is the third token or later. Here it is
        // the second, so the line is read as a member call on the unknown x and reported as
        // "Set...".
        QTest::newRow("createobject must be third or later")
            << QStringList { "Set createobject = x.y" } << QStringList {}
            << QStringList { "1. Set..." };
        // A member call takes its result type from the object's registered type. "FSO.getfile"
        // shows that names and members match in any case.
        QTest::newRow("member gives folder")
            << QStringList { "Set fso = CreateObject(\"Scripting.FileSystemObject\")",
                   "Set f = fso.GetFolder(\"C:\\Temp\")", "Set g = FSO.getfile(p)" }
            << QStringList { "fso/filesystemobject", "f/folder", "g/file" } << QStringList {};
        // An unknown member is reported under the object's type as the structure spells it.
        QTest::newRow("unknown member")
            << QStringList { "Set fso = CreateObject(\"Scripting.FileSystemObject\")",
                   "Set f = fso.Foo(p)" }
            << QStringList { "fso/filesystemobject" } << QStringList { "2. FileSystemObject..." };
        // c is reported as an unknown object, and the member call on it then gets a report of its
        // own.
        QTest::newRow("wshcontroller report")
            << QStringList { "Set c = CreateObject(\"WshController\")", "Set r = c.Run(x)" }
            << QStringList {}
            << QStringList { "1. Ukendt objekt: wshcontroller", "2. WshController???" };
        // Assigning Nothing registers nothing and reports nothing.
        QTest::newRow("nothing") << QStringList { "Set x = Nothing" } << QStringList {}
                                 << QStringList {};
        // GetObject on a file path gives no type, so the line is reported as "Set...".
        QTest::newRow("getobject of a file")
            << QStringList { "Set x = GetObject(\"C:\\Data\\bog.xls\")" } << QStringList {}
            << QStringList { "1. Set..." };
        // The fixture has no WMI or shell objects: the reports name the types derived.
        QTest::newRow("wmi chain")
            << QStringList { "Set svc = "
                             "GetObject(\"winmgmts:{impersonationLevel=impersonate}!\\\\."
                             "\\root\\CIMV2\")",
                   "Set rows = svc.ExecQuery(\"SELECT * FROM Win32_BIOS\",,48)",
                   "For Each r In rows", "For Each p In r.Properties_",
                   "Set enkelt = svc.Get(\"Win32_Service.Name='x'\")" }
            << QStringList {}
            << QStringList { "1. Ukendt objekt: swbemservices", "2. Ukendt objekt: swbemobjectset",
                   "3. Ukendt objekt: swbemobject", "4. Ukendt objekt: swbemproperty",
                   "5. Ukendt objekt: swbemobject" };
        // An unknown member of a derived type is reported under that type's spelled name.
        QTest::newRow("wmi unknown member")
            << QStringList { "Set svc = GetObject(\"winmgmts:\")", "Set x = svc.Foo(1)" }
            << QStringList {}
            << QStringList { "1. Ukendt objekt: swbemservices", "2. SWbemServices..." };
        QTest::newRow("shell folders")
            << QStringList { "Set app = CreateObject(\"Shell.Application\")",
                   "Set f = app.NameSpace(\"C:\\\")", "For Each i In f.Items",
                   "Set um = i.GetFolder" }
            << QStringList {}
            << QStringList { "1. Ukendt objekt: application", "2. Ukendt objekt: shellfolder",
                   "3. Ukendt objekt: folderitem", "4. Ukendt objekt: shellfolder" };
        QTest::newRow("ado chain")
            << QStringList { "Set cn = CreateObject(\"ADODB.Connection\")",
                   "Set rs = cn.Execute(\"SELECT Navn FROM Kunder\")", "For Each f In rs.Fields",
                   "Set cmd = CreateObject(\"ADODB.Command\")",
                   "Set p = cmd.CreateParameter(\"id\", 3, 1)", "For Each e In cn.Errors" }
            << QStringList {}
            << QStringList { "1. Ukendt objekt: connection", "2. Ukendt objekt: recordset",
                   "3. Ukendt objekt: field", "4. Ukendt objekt: command",
                   "5. Ukendt objekt: parameter", "6. Ukendt objekt: error" };
        QTest::newRow("xml, directory and update chains")
            << QStringList { "Set x = CreateObject(\"MSXML2.DOMDocument.6.0\")",
                   "Set n = x.selectSingleNode(\"//a\")", "For Each k In n.childNodes",
                   "Set u = GetObject(\"LDAP://CN=Jens,DC=firma,DC=dk\")",
                   "Set g = GetObject(\"WinNT://FIRMA/Salg,group\")",
                   "Set s = CreateObject(\"Microsoft.Update.Session\")",
                   "Set r = s.CreateUpdateSearcher().Search(\"IsInstalled=0\")" }
            << QStringList {}
            << QStringList { "1. Ukendt objekt: domdocument", "2. Ukendt objekt: ixmldomnode",
                   "3. Ukendt objekt: ixmldomnode", "4. Ukendt objekt: iads",
                   "5. Ukendt objekt: iads", "6. Ukendt objekt: session",
                   "7. Ukendt objekt: updatesearcher" };
        // A plain assignment of three tokens gives nothing.
        QTest::newRow("three tokens")
            << QStringList { "Set x = y" } << QStringList {} << QStringList {};
        // The comment cuts "GetFile" away and leaves three tokens, so nothing is registered or
        // reported.
        QTest::newRow("comment eats the member")
            << QStringList { "Set fso = CreateObject(\"Scripting.FileSystemObject\")",
                   "Set f = fso.GetFile'x" }
            << QStringList { "fso/filesystemobject" } << QStringList {};
        // The type "named" is not in the structure, so it is reported but gets no row.
        QTest::newRow("result type unknown to the structure")
            << QStringList { "Set a = WScript.Arguments", "Set n = a.Named" }
            << QStringList { "a/arguments" } << QStringList { "2. Ukendt objekt: named" };
        // The loop variable gets the item type of the collection fso.Drives, which is drive.
        QTest::newRow("for each over a member")
            << QStringList { "Set fso = CreateObject(\"Scripting.FileSystemObject\")",
                   "For Each d In fso.Drives" }
            << QStringList { "fso/filesystemobject", "d/drive" } << QStringList {};
        // alle is reported with the unknown type "files", yet the loop over it still gives x the
        // type file.
        QTest::newRow("for each over a registered collection")
            << QStringList { "Set fso = CreateObject(\"Scripting.FileSystemObject\")",
                   "Set fld = fso.GetFolder(p)", "Set alle = fld.Files", "For Each x In alle" }
            << QStringList { "fso/filesystemobject", "fld/folder", "x/file" }
            << QStringList { "3. Ukendt objekt: files" };
        // When fld is not registered, the member name SubFolders alone is enough to give the item
        // type.
        QTest::newRow("for each subfolders, fld unregistered")
            << QStringList { "For Each sf In fld.SubFolders" } << QStringList { "sf/folder" }
            << QStringList {};
        QTest::newRow("for each unknown") << QStringList { "For Each x In liste" } << QStringList {}
                                          << QStringList { "1. For each..." };
        QTest::newRow("for to registers nothing")
            << QStringList { "For i = 1 To 10" } << QStringList {} << QStringList {};
        // Both registrations of f give rows, but the member call on f uses the first type,
        // filesystemobject.
        QTest::newRow("first registration wins")
            << QStringList { "Set f = CreateObject(\"Scripting.FileSystemObject\")",
                   "Set f = CreateObject(\"x.Folder\")", "Set g = f.GetFile(p)" }
            << QStringList { "f/filesystemobject", "f/folder", "g/file" } << QStringList {};
    }
    void analyse()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, objekter);
        QFETCH(QStringList, info);
        VbsChecker c(&m_opslag);
        // The second argument holds name/type pairs registered before the script, here WScript of
        // type wscript.
        c.readScript(script, { "WScript", "wscript" });
        // The default row always comes first.
        QCOMPARE(raekker(c), QStringList { "WScript/wscript" } + objekter);
        QCOMPARE(c.infoBox(), info);
    }

    void registry()
    {
        VbsChecker c(&m_opslag);
        // The arguments are name, type, and the script line counted from 0.
        c.registrerObjekt("Fso", "filesystemobject", 4);
        c.registrerObjekt("fso", "folder", 5);
        c.registrerObjekt("x", "hemmelig", 6);
        // SL holds the pairs flat and in order, with names in their original case.
        QCOMPARE(
            c.SL(), QStringList({ "Fso", "filesystemobject", "fso", "folder", "x", "hemmelig" }));
        // With two entries for the same name, case ignored, findObjektType gives the first and
        // sidsteObjektType the last.
        QCOMPARE(c.findObjektType(u"FSO"), QStringLiteral("filesystemobject"));
        QCOMPARE(c.sidsteObjektType(u"FSO"), QStringLiteral("folder"));
        QCOMPARE(c.findObjektType(u"y"), QString());
        QCOMPARE(c.infoBox(), QStringList { "7. Ukendt objekt: hemmelig" });
        QVERIFY(c.erKendtObjekt(u"TEXTSTREAM"));
        QVERIFY(!c.erKendtObjekt(u"Echo")); // a member, not an object
        QVERIFY(!c.erKendtObjekt(u"Dictionary")); // icon 4: not in the dictionary
    }

    void defaults()
    {
        VbsChecker c(&m_opslag);
        c.readScript(
            { "Set a = WScript.Arguments" }, { "WScript", "wscript", "Ukendt", "noget", "Enlig" });
        QCOMPARE(raekker(c), QStringList({ "WScript/wscript", "a/arguments" }));
        QCOMPARE(c.infoBox(), QStringList { "0. Ukendt objekt: noget" });
        // Three pairs make six entries: the two default pairs and a.
        QCOMPARE(c.SL().size(), 6); // the lonely last name is not a pair
        QCOMPARE(c.findObjektType(u"enlig"), QString());
    }

    // A line analysed again (Enter pressed on it twice) registers again; only a full
    // re-read starts over.
    void incrementalThenReread()
    {
        VbsChecker c(&m_opslag);
        const QString linje = "Set t = CreateObject(\"x.TextStream\")";
        // Each call registers again, both at line index 0.
        c.analyserLinie(linje, 0);
        c.analyserLinie(linje, 0);
        QCOMPARE(c.objdis().size(), 2);
        c.tilfoejInfo("9. Ukendt objekt: q");
        // InsertObjects clears the rows and registers from the lines given, which leaves one row.
        c.InsertObjects({ linje }, {});
        QCOMPARE(c.objdis().size(), 1);
        QCOMPARE(c.infoBox().size(), 1); // InsertObjects alone keeps the reports
        c.readScript({ linje }, {});
        // readScript also clears the reports. TextStream is a known type, so none are added.
        QCOMPARE(c.infoBox().size(), 0);
    }

    void completionOnEligibleLine()
    {
        VbsChecker c(&m_opslag);
        // The third argument asks for a block ending. Without it, the same line gives nothing.
        auto blok = c.analyserLinie("Sub Main", 3, true);
        QVERIFY(blok);
        QCOMPARE(blok->tekst, QStringLiteral("End Sub"));
        QVERIFY(!c.analyserLinie("Sub Main", 3, false));
        // A For Each line is completed and still registers.
        blok = c.analyserLinie("For Each d In fso.Drives", 4, true);
        QVERIFY(blok);
        QCOMPARE(blok->tekst, QStringLiteral("Next"));
        QCOMPARE(raekker(c), QStringList { "d/drive" });
        // readScript completes only the line it is told is the last.
        QVERIFY(c.readScript({ "If a Then", "x = 1" }, {}, 1) == std::nullopt);
        QCOMPARE(c.readScript({ "x = 1", "If a Then" }, {}, 1)->tekst, QStringLiteral("End If"));
    }

    void forklaring_data()
    {
        QTest::addColumn<QString>("rapport");
        QTest::addColumn<QString>("linje"); // empty: no message

        // The number before the first dot is the line counted from 1, so "2." shows script[1] with
        // its indentation kept.
        QTest::newRow("line 2") << "2. Set..."
                                << "  Set x = y.z";
        // 0 names no script line and gives no message.
        QTest::newRow("default object") << "0. Ukendt objekt: x"
                                        << "";
        QTest::newRow("no number") << "Ukendt"
                                   << "";
        // A line past the end of the script still gives the message, with empty line text.
        QTest::newRow("edited away") << "9. Set..."
                                     << "<tom>";
        // A number too large to convert gives no message.
        QTest::newRow("huge number") << "99999999999999999999. Set..."
                                     << "";
    }
    void forklaring()
    {
        QFETCH(QString, rapport);
        QFETCH(QString, linje);
        const QStringList script { "x = 1", "  Set x = y.z" };
        const auto tekst = infoBoxForklaring(rapport, script);
        if (linje.isEmpty()) {
            QVERIFY(!tekst);
            return;
        }
        QVERIFY(tekst);
        // The number before the first dot is taken to build the expected heading.
        const QString nr = rapport.section(u'.', 0, 0);
        QCOMPARE(*tekst,
            QStringLiteral("Der kan være tale om et parameter,\neller en parameter afhængig "
                           "definition.\n\nLinie ")
                + nr + ":\n" + (linje == "<tom>" ? QString() : linje));
    }

    void wordEditing()
    {
        // Words are recased to the structure's spelling, even inside strings and comments.
        const QStringList script { "wscript.echo \"filesystemobject\"", "x = 1", "' dim msgbox",
            QString::fromUtf8("wscriptø WScript") };
        // Only changed lines are returned, each with its index and new text.
        const QList<RettetLinje> rettet = ordRediger(m_opslag, script);
        // "x = 1" does not change, so three of the four lines come back.
        QCOMPARE(rettet.size(), 3);
        QCOMPARE(rettet[0].linje, 0);
        QCOMPARE(rettet[0].tekst, QStringLiteral("WScript.Echo \"FileSystemObject\""));
        QCOMPARE(rettet[1].tekst, QStringLiteral("' Dim MsgBox"));
        // "wscriptø" is still recased, because "ø" ends the word.
        QCOMPARE(rettet[2].tekst, QString::fromUtf8("WScriptø WScript"));
    }
};

QTEST_GUILESS_MAIN(TestVbsChecker)
#include "tst_vbschecker.moc"
