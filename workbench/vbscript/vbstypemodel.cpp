// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbstypemodel.h"

#include "platform/paths.h"
#include "shared/textfile.h"
#include "vbsbuiltins.h"
#include "workbench/scripthelp/objektstruktur.h"
#include "workbench/scripthelp/strukturliste.h"

#include <QFileInfo>

namespace Vbs {

namespace {

// Every lookup and insertion in the model folds its name through here, so both sides agree; the
// unfolded spelling is kept separately in each entry's name field.
QString key(QStringView name)
{
    return foldName(name);
}

// "7" or "*" (any number) for a maximum; -2 when it is no count.
int readCount(const QString& word, bool maximum)
{
    // Only a maximum may be "*". It gives -1, the value MemberInfo uses for "any number from the
    // minimum".
    if (maximum && word == u"*")
        return -1;
    bool ok = false;
    const int n = word.toInt(&ok);
    // Counts are limited to 0..99: "3" gives 3, while "100", "-1" or "x" give -2, which readLine
    // rejects.
    return ok && n >= 0 && n < 100 ? n : -2;
}

} // namespace

void TypeModel::addStructure(const ObjektStruktur& structure)
{
    // Only object nodes that have members become types, so a memberless object node creates no
    // type and cannot make isClosed true.
    for (int node = 0; node < structure.antal(); ++node) {
        if (!Struktur::erObjekt(structure, node))
            continue;
        const QList<int> members = Struktur::medlemmer(structure, node);
        if (members.isEmpty())
            continue;
        TypeInfo& t = ensureType(structure.tekst(node).trimmed());
        for (int m : members) {
            const QString name = structure.tekst(m).trimmed();
            MemberInfo& info = t.members[key(name)];
            // A name seen before keeps its first spelling; only the method flag is overwritten.
            if (info.name.isEmpty())
                info.name = name;
            // Icon 1 means a method, and any other icon means a property. loadTypeModel adds the
            // structure before the type file, so a later 'medlem' line overrides this.
            info.method = structure.ikon(m) == 1;
        }
    }
}

TypeInfo& TypeModel::ensureType(const QString& name)
{
    // operator[] inserts an empty TypeInfo for an unknown name, so this always yields an entry;
    // the first spelling given becomes its name.
    TypeInfo& t = m_types[key(name)];
    if (t.name.isEmpty())
        t.name = name;
    return t;
}

// "Type.Member" for a member, a bare name for a language function.
MemberInfo& TypeModel::ensureMember(const QString& qualified, bool* ok)
{
    // indexOf finds the first dot, so "A.B.C" is member "B.C" of type A. ok is false only for a
    // leading or trailing dot such as ".Name" or "Shell.", yet the entry is still created.
    const qsizetype dot = qualified.indexOf(u'.');
    *ok = dot != 0 && dot != qualified.size() - 1;
    // Without a dot, dot is -1 and the name is a language function, stored apart from type
    // members.
    if (dot < 0) {
        MemberInfo& f = m_functions[key(qualified)];
        if (f.name.isEmpty())
            f.name = qualified;
        return f;
    }
    TypeInfo& t = ensureType(qualified.left(dot));
    const QString name = qualified.mid(dot + 1);
    MemberInfo& m = t.members[key(name)];
    if (m.name.isEmpty())
        m.name = name;
    return m;
}

QStringList TypeModel::addTypeFile(const QString& text)
{
    QStringList problems;
    // Splitting on '\n' alone leaves the '\r' of CRLF text, which trimmed() then removes.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Words are separated by runs of spaces. A non-empty trimmed line always yields at least
        // one word, which readLine needs for w[0].
        const QString problem = readLine(line.split(u' ', Qt::SkipEmptyParts));
        if (!problem.isEmpty())
            problems.append(QStringLiteral("linje %1: %2").arg(i + 1).arg(problem));
    }
    return problems;
}

// One line of the type file; the Danish problem, or empty when it was read.
QString TypeModel::readLine(const QStringList& w)
{
    // Each count includes the keyword itself, so 'argumenter' takes a name and two counts; the
    // message below reports the count minus one.
    static const QHash<QString, int> wordCounts = { { QStringLiteral("progid"), 3 },
        { QStringLiteral("moniker"), 3 }, { QStringLiteral("resultat"), 3 },
        { QStringLiteral("element"), 3 }, { QStringLiteral("argumenter"), 4 },
        { QStringLiteral("medlem"), 3 }, { QStringLiteral("aaben"), 2 },
        { QStringLiteral("global"), 3 }, { QStringLiteral("standard"), 3 } };
    // Only the keyword is lowered; w[0] keeps the user's spelling in messages.
    const QString word = w[0].toLower();
    const auto count = wordCounts.constFind(word);
    if (count == wordCounts.cend())
        return QStringLiteral("ukendt ord '%1'").arg(w[0]);
    if (w.size() != count.value())
        return QStringLiteral("'%1' skal have %2 ord efter sig").arg(w[0]).arg(count.value() - 1);
    bool ok = true;
    if (word == u"progid") {
        // A repeated ProgID replaces the earlier type.
        m_progIds.insert(key(w[1]), w[2]);
    } else if (word == u"moniker") {
        // Repeated prefixes are all kept; monikerType chooses among them.
        m_monikers.append({ key(w[1]), w[2] });
    } else if (word == u"resultat") {
        // ensureMember stores the result before ok is checked, so a malformed name still gets its
        // entry and the line is reported.
        ensureMember(w[1], &ok).result = w[2];
    } else if (word == u"element") {
        ensureType(w[1]).element = w[2];
    } else if (word == u"argumenter") {
        const int min = readCount(w[2], false);
        const int max = readCount(w[3], true);
        // "1 *" gives min 1 and max -1 and is accepted. "2 1" fails because max < min, and "* 3"
        // fails because min becomes -2.
        if (min < 0 || max < -1 || (max >= 0 && max < min))
            return QStringLiteral("antallet af argumenter skal være to tal (eller * for flest)");
        MemberInfo& m = ensureMember(w[1], &ok);
        m.minArguments = min;
        m.maxArguments = max;
    } else if (word == u"medlem") {
        const bool method = w[2].compare(u"metode", Qt::CaseInsensitive) == 0;
        if (!method && w[2].compare(u"egenskab", Qt::CaseInsensitive) != 0)
            return QStringLiteral("et medlem er en 'metode' eller en 'egenskab'");
        MemberInfo& m = ensureMember(w[1], &ok);
        m.method = method;
    } else if (word == u"aaben") {
        ensureType(w[1]).open = true;
    } else if (word == u"global") {
        // A repeated global replaces the earlier entry, spelling included.
        m_globals.insert(key(w[1]), { w[1], w[2] });
    } else {
        // The remaining keyword is 'standard'. "-" records that the type has no default member.
        TypeInfo& t = ensureType(w[1]);
        t.defaultKnown = true;
        t.hasDefault = w[2] != u"-";
    }
    // ok is changed only by the ensureMember calls for 'resultat', 'argumenter' and 'medlem'.
    return ok ? QString() : QStringLiteral("'%1' er ikke Type.Medlem").arg(w[1]);
}

const TypeInfo* TypeModel::type(QStringView name) const
{
    const auto it = m_types.constFind(key(name));
    // The pointer refers into the hash, so it holds only until the model is changed.
    return it == m_types.cend() ? nullptr : &it.value();
}

const MemberInfo* TypeModel::member(QStringView typeName, QStringView name) const
{
    const TypeInfo* t = type(typeName);
    if (!t)
        return nullptr;
    const auto it = t->members.constFind(key(name));
    return it == t->members.cend() ? nullptr : &it.value();
}

const MemberInfo* TypeModel::function(QStringView name) const
{
    const auto it = m_functions.constFind(key(name));
    return it == m_functions.cend() ? nullptr : &it.value();
}

QString TypeModel::progIdType(QStringView progId) const
{
    // The ProgID is trimmed before it is folded.
    return m_progIds.value(key(progId.trimmed()));
}

QString TypeModel::monikerType(QStringView moniker) const
{
    const QString text = key(moniker.trimmed());
    QString best;
    qsizetype bestLength = -1;
    // Every prefix is tried, and the longest match wins. Among matches of equal length the first
    // listed stays, because the comparison is strict.
    for (const auto& [prefix, typeName] : m_monikers) {
        // "winmgmts:root\default:StdRegProv" names an object in the namespace, not the
        // namespace: its type is not the moniker's.
        if (text.startsWith(prefix) && prefix.size() > bestLength
            && !text.mid(prefix.size()).contains(u':')) {
            best = typeName;
            bestLength = prefix.size();
        }
    }
    return best;
}

QString TypeModel::globalObject(QStringView name) const
{
    // value() on an unknown name returns an empty pair, so the type comes back empty.
    return m_globals.value(key(name)).second;
}

QStringList TypeModel::globalObjects() const
{
    QStringList names;
    // The order follows hash iteration, not the order of the file.
    for (const auto& g : m_globals)
        names.append(g.first);
    return names;
}

bool TypeModel::isClosed(QStringView typeName) const
{
    const TypeInfo* t = type(typeName);
    // A type named only by 'element', 'aaben' or 'standard' lines has no members and is never
    // closed; neither is an unknown name.
    return t && !t->open && !t->members.isEmpty();
}

QString typeFilePath(const QString& workFolder)
{
    return Paths::join(workFolder, QStringLiteral("strukturobjekter/vbstyper.txt"));
}

TypeModel loadTypeModel(const QString& workFolder, const QString& seedFolder, QStringList* problems)
{
    TypeModel model;
    QStringList found;
    const QString folder = Paths::join(workFolder, QStringLiteral("strukturobjekter"));
    const Result<StrukturListe> structure
        = StrukturListe::hent(Paths::join(folder, QStringLiteral("allestrukturer.txt")),
            Paths::join(folder, QStringLiteral("alledata.txt")));
    // A failed structure read is recorded, and the type file is still read.
    if (structure)
        model.addStructure(*structure);
    else
        found.append(structure.error());
    QString typeFile = typeFilePath(workFolder);
    // The seed file is used only when the work file does not exist; an existing work file that
    // cannot be read is not replaced by it.
    if (!QFileInfo::exists(typeFile) && !seedFolder.isEmpty())
        typeFile = typeFilePath(seedFolder);
    if (QFileInfo::exists(typeFile)) {
        const auto read = TextFile::read(typeFile);
        if (read) {
            // Each problem gets the file name in front, as in "vbstyper.txt, linje 4: ...".
            for (const QString& p : model.addTypeFile(read->text))
                found.append(QStringLiteral("%1, %2").arg(QFileInfo(typeFile).fileName(), p));
        } else {
            found.append(read.error());
        }
    }
    // With no list given, the problems are dropped.
    if (problems)
        *problems = found;
    return model;
}

} // namespace Vbs
