// SPDX-License-Identifier: GPL-3.0-or-later
// The information structures that ship with the program: every help entry lands on a
// page that exists, and the script structure covers the whole object structure.
#include "shared/struktur/strukturmodel.h"
#include "workbench/info/infostrukturer.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

// The root comes from the RAVN_SOURCE_DIR environment variable. If it is unset, the path starts at
// "/data" and every file check below fails.
QString kilde()
{
    return qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder/strukturobjekter";
}

QString strukturdir()
{
    return kilde() + "/Struktur";
}

// The model is owned through a unique_ptr and travels with infomappe, the folder that the pages of
// its nodes are looked up in.
struct Indlaest {
    std::unique_ptr<StrukturModel> model;
    QString infomappe;
};

// filerFor maps the registered name to its structure and data files. A failed load, or one that
// reports false, is cleared, so callers see nodeCount() == 0 rather than a partial tree.
Indlaest hent(const QString& navn)
{
    const InfoStrukturer::Filer f = InfoStrukturer::filerFor(strukturdir(), navn);
    Indlaest i { std::make_unique<StrukturModel>(), f.infomappe };
    // Data lines are needed as well, because sideFil builds each page name from a node's data.
    i.model->setDataOn(true);
    i.model->setStrukturfile(f.strukturfile);
    i.model->setDatafile(f.datafile);
    const Result<bool> r = i.model->HentStruktur();
    if (!r || !*r)
        i.model->clear();
    return i;
}

// A null node, or one whose data yields no page name, counts as having no page. Otherwise the path
// must name an existing regular file.
bool harSide(const Indlaest& s, const StrukturNode* n)
{
    const QString side = n ? InfoStrukturer::sideFil(s.infomappe, *n) : QString();
    return !side.isEmpty() && QFileInfo(side).isFile();
}

} // namespace

class TestIndhold : public QObject {
    Q_OBJECT
private slots:
    void everyStructureIsRegisteredAndEveryNodeHasAPage_data()
    {
        QTest::addColumn<QString>("navn");
        // One row for each entry of InfoStrukturer::alle, named by its file name.
        for (const InfoStrukturer::Info& i : InfoStrukturer::alle())
            QTest::newRow(i.navn) << QString::fromUtf8(i.navn);
    }
    void everyStructureIsRegisteredAndEveryNodeHasAPage()
    {
        QFETCH(QString, navn);
        QVERIFY(QFileInfo(strukturdir() + u'/' + navn).isFile());
        const Indlaest s = hent(navn);
        // An empty model here means the structure failed to load in hent.
        QVERIFY2(s.model->nodeCount() > 0, qPrintable(navn));
        for (int i = 0; i < s.model->nodeCount(); ++i)
            QVERIFY2(harSide(s, s.model->nodeAt(i)), qPrintable(s.model->nodeAt(i)->text));
    }

    void helpTopicsLandOnTheirPage_data()
    {
        QTest::addColumn<QString>("struktur");
        QTest::addColumn<QString>("emne");
        // The Ravnpen.txt topics are looked up by findEmne, which matches whole titles and ignores
        // only A-Z case.
        const char* program[] = { "Information", "Genvejstaster", "Programmer", "Objektstrukturen",
            "Filpanelet", "WMI", "Script dokumenter", "Find-Specialboks", "Kørboks",
            "Fra filtypeboks", "Filtyper", "Beskrivelse", "Bogmærkepanelet", "Strukturboksen",
            "Bestem mapper", "Gem dokument som", "Hent dokument" };
        for (const char* e : program)
            QTest::newRow(e) << "Ravnpen.txt" << QString::fromUtf8(e);
        QTest::newRow("script information") << "VBS.txt"
                                            << "Information";
        QTest::newRow("Echo") << "VBS.txt"
                              << "Echo";
        QTest::newRow("border-top") << "CSS.txt"
                                    << "border-top";
        QTest::newRow("getElementById") << "JavaScript.txt"
                                        << "getElementById";
        QTest::newRow("table") << "information.txt"
                               << "table";
    }
    void helpTopicsLandOnTheirPage()
    {
        QFETCH(QString, struktur);
        QFETCH(QString, emne);
        const Indlaest s = hent(struktur);
        const StrukturNode* n = InfoStrukturer::findEmne(*s.model, emne);
        QVERIFY2(n, qPrintable(emne));
        QVERIFY(harSide(s, n));
    }

    // Every top-level object of the combined object structure must appear, by exact title, at the
    // top of VBS.txt with a page, and each member must appear as a child of it with a page.
    // Requiring more than 200 member pages shows the loops actually ran over a loaded structure.
    void everyObjectAndMemberHasItsPage()
    {
        StrukturModel objekter;
        objekter.setDataOn(true);
        objekter.setStrukturfile(kilde() + "/allestrukturer.txt");
        objekter.setDatafile(kilde() + "/alledata.txt");
        QVERIFY(objekter.HentStruktur().ok());
        const Indlaest vbs = hent("VBS.txt");
        int sider = 0;
        for (const auto& objekt : objekter.topLevel()) {
            // The object at the top of the tree, with all its members below it.
            const auto top
                = std::find_if(vbs.model->topLevel().begin(), vbs.model->topLevel().end(),
                    [&](const auto& t) { return t->text == objekt->text; });
            QVERIFY2(top != vbs.model->topLevel().end(), qPrintable(objekt->text));
            const StrukturNode* o = top->get();
            QVERIFY2(harSide(vbs, o), qPrintable(objekt->text));
            for (const auto& medlem : objekt->children) {
                const auto it = std::find_if(o->children.begin(), o->children.end(),
                    [&](const auto& c) { return c->text == medlem->text; });
                QVERIFY2(it != o->children.end() && harSide(vbs, it->get()),
                    qPrintable(objekt->text + u'.' + medlem->text));
                ++sider;
            }
        }
        QVERIFY(sider > 200);
    }

    // Every seventh node's page is sampled. Each must start as HTML5, link stil.css two folders
    // up, and carry no src or href to a web address.
    void pagesUseOnlyTheSharedStyleSheetAndNothingFromOutside()
    {
        QVERIFY(QFileInfo(strukturdir() + "/stil.css").isFile());
        // The pattern matches src= or href=, spaces allowed around the =, a quote, then http:,
        // https: or nothing before //, so a protocol-relative reference is caught too.
        const QRegularExpression ude(QStringLiteral("(src|href)\\s*=\\s*\"(https?:)?//"));
        for (const InfoStrukturer::Info& info : InfoStrukturer::alle()) {
            const Indlaest s = hent(QString::fromUtf8(info.navn));
            for (int i = 0; i < s.model->nodeCount(); i += 7) {
                QFile f(InfoStrukturer::sideFil(s.infomappe, *s.model->nodeAt(i)));
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString html = QString::fromUtf8(f.readAll());
                QVERIFY(html.startsWith("<!DOCTYPE html>"));
                QVERIFY(html.contains(QStringLiteral("href=\"../../stil.css\"")));
                QVERIFY2(!ude.match(html).hasMatch(), qPrintable(f.fileName()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIndhold)
#include "tst_indhold.moc"
