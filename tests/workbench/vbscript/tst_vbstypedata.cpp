// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "workbench/scripthelp/strukturliste.h"
#include "workbench/vbscript/vbstypemodel.h"

#include <QRegularExpression>
#include <QTest>

// The shipped type file against the shipped object structure: every type it names is an
// object of the structure, and every member it gives a result or argument count is one of
// that object's members (or one the file itself adds with "medlem"). A misspelt name would
// otherwise add an empty type or a member nobody can reach, and the analysis would go quiet.
class TestVbsTypeData : public QObject {
    Q_OBJECT

    QString m_mappe = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder/strukturobjekter";

private slots:
    void namesMatchTheStructure()
    {
        const auto struktur
            = StrukturListe::hent(m_mappe + "/allestrukturer.txt", m_mappe + "/alledata.txt");
        QVERIFY2(struktur.ok(), qPrintable(struktur.error()));
        Vbs::TypeModel model;
        model.addStructure(*struktur);

        const auto fil = TextFile::readLines(Vbs::typeFilePath(m_mappe + "/.."));
        QVERIFY2(fil.ok(), qPrintable(fil.error()));
        QStringList tilfoejet; // "Type.Member" lines of "medlem"
        QList<QStringList> linjer;
        for (const QString& l : fil->lines) {
            const QStringList w = l.section(u'#', 0, 0).split(u' ', Qt::SkipEmptyParts);
            if (w.isEmpty())
                continue;
            linjer.append(w);
            if (w[0] == u"medlem")
                tilfoejet.append(w[1].toLower());
        }
        QVERIFY(linjer.size() > 300);

        auto erObjekt = [&](const QString& navn) {
            const Vbs::TypeInfo* t = model.type(navn);
            return t && !t->members.isEmpty();
        };
        for (const QStringList& w : linjer) {
            const QString linje = w.join(u' ');
            if (w[0] == u"progid" || w[0] == u"moniker" || w[0] == u"global")
                QVERIFY2(erObjekt(w[2]), qPrintable(linje));
            if (w[0] == u"element" || w[0] == u"aaben" || w[0] == u"standard")
                QVERIFY2(erObjekt(w[1]), qPrintable(linje));
            if (w[0] == u"element" || w[0] == u"resultat")
                QVERIFY2(erObjekt(w[2]), qPrintable(linje));
            if (w[0] == u"standard" && w[2] != u"-")
                QVERIFY2(model.member(w[1], w[2]), qPrintable(linje));
            if ((w[0] == u"resultat" || w[0] == u"argumenter") && w[1].contains(u'.')
                && !tilfoejet.contains(w[1].toLower())) {
                const QString type = w[1].section(u'.', 0, 0);
                QVERIFY2(model.member(type, w[1].section(u'.', 1)), qPrintable(linje));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVbsTypeData)
#include "tst_vbstypedata.moc"
