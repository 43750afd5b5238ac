// SPDX-License-Identifier: GPL-3.0-or-later
#include "bygger.h"

#include "platform/trash.h"
#include "shared/struktur/navneregler.h"
#include "shared/struktur/richtextfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kFilnavnet = QStringLiteral("Filnavnet");

// True when `path` lies inside `folder` (both absolute).
bool isInside(const QString& path, const QString& folder)
{
    const QString f = QDir::cleanPath(folder) + u'/';
    return QDir::cleanPath(path).startsWith(f);
}

QString existsMessage(const QString& name, bool exists)
{
    return QStringLiteral("Filnavnet:\n") + name
        + (exists ? QStringLiteral("\neksisterer allerede!")
                  : QStringLiteral("\neksisterer ikke!"));
}

} // namespace

Bygger::Bygger(StrukturModel& model, QTextDocument& tekst, Prompter& prompter, QString progdir)
    : m_model(model)
    , m_tekst(tekst)
    , m_prompter(prompter)
    , m_progdir(std::move(progdir))
    , m_programdir(m_progdir + QStringLiteral("/Opgavestruktur"))
{ }

QStringList Bygger::LoadStrukturBoks() const
{
    return Registreringer::list(m_programdir);
}

QString Bygger::firstOr(const QString& entry) const
{
    if (!entry.isEmpty())
        return entry;
    const QStringList all = LoadStrukturBoks();
    return all.isEmpty() ? QString() : all.first();
}

QString Bygger::absolute(const QString& folder) const
{
    // A folder typed without its root lies in the work folder, not wherever we were started.
    return QDir::cleanPath(QDir(m_progdir).absoluteFilePath(QDir::fromNativeSeparators(folder)));
}

std::optional<QString> Bygger::opret(const QString& navn, const QString& mappe)
{
    if (!tekstKanGaa())
        return std::nullopt;
    tomTekst({});
    if (navn.isEmpty()) {
        m_prompter.information(QStringLiteral("Der mangler et strukturnavn!"));
        return std::nullopt;
    }
    if (mappe.isEmpty()) {
        m_prompter.information(QStringLiteral("Der mangler en strukturmappe!"));
        return std::nullopt;
    }
    if (Registreringer::isListed(LoadStrukturBoks(), navn)) {
        m_prompter.information(QStringLiteral("Strukturen eksisterer allerede!"));
        return std::nullopt;
    }
    if (Status s = Navneregler::checkFileName(navn, QStringLiteral("Strukturnavnet")); !s) {
        m_prompter.information(s.error());
        return std::nullopt;
    }
    const Registrering reg = Registrering::forFolder(absolute(mappe));
    // An empty tree saved over another structure's files would wipe it out: such a folder
    // is only taken with the structure in it, and only when the user says so.
    const bool harStruktur = QFileInfo::exists(reg.strukturfil) || QFileInfo::exists(reg.datafil);
    if (harStruktur && !brugEksisterende(navn, absolute(mappe)))
        return std::nullopt;
    QDir().mkpath(reg.tekstmappe); // failures show up as file errors at the first save
    m_model.setInfomappe(reg.tekstmappe);
    m_model.setStrukturfile(reg.strukturfil);
    m_model.setDatafile(reg.datafil);
    if (Status s = Registreringer::write(m_programdir, navn, reg); !s) {
        m_prompter.information(s.error());
        return std::nullopt;
    }
    if (harStruktur) {
        if (auto loaded = m_model.HentStruktur(); !loaded.ok())
            m_prompter.information(loaded.error());
    }
    m_entry = navn + QStringLiteral(".txt");
    return m_entry;
}

bool Bygger::brugEksisterende(const QString& navn, const QString& mappe)
{
    return m_prompter.askYesNo({ QStringLiteral("Mappen %1 rummer allerede en struktur.")
                                     .arg(QDir::toNativeSeparators(mappe)),
        QStringLiteral("Vil du registrere den som \"%1\" og arbejde videre med den? "
                       "Vælg Nej for at vælge en anden mappe.")
            .arg(navn) });
}

std::optional<QString> Bygger::indlaes(const QString& chosen)
{
    if (!tekstKanGaa())
        return std::nullopt;
    tomTekst({});
    const QString entry = firstOr(chosen);
    const auto reg = registrering(entry);
    if (!reg)
        return std::nullopt;
    m_model.setStrukturfile(reg->strukturfil);
    m_model.setDatafile(reg->datafil);
    m_model.setInfomappe(reg->tekstmappe);
    if (auto loaded = m_model.HentStruktur(); !loaded.ok())
        m_prompter.information(loaded.error());
    m_entry = entry;
    return entry;
}

std::optional<Registrering> Bygger::stier(const QString& chosen) const
{
    return registrering(firstOr(chosen));
}

// The registration of `entry`: nothing, without a word, when its file is gone; a broken
// file is named in a message.
std::optional<Registrering> Bygger::registrering(const QString& entry) const
{
    if (entry.isEmpty() || !QFileInfo::exists(m_programdir + u'/' + entry))
        return std::nullopt;
    auto reg = Registreringer::read(m_programdir, entry);
    if (!reg) {
        m_prompter.information(reg.error());
        return std::nullopt;
    }
    return *reg;
}

bool Bygger::sletStruktur(const QString& entry)
{
    if (LoadStrukturBoks().isEmpty())
        return false;
    if (entry.isEmpty()) {
        m_prompter.information(QStringLiteral("Der er ikke valgt nogen struktur."));
        return false;
    }
    const auto reg = registrering(entry);
    if (!reg)
        return false;
    // Only the structure's own files go, and to the trash: the two files and the pages its
    // nodes name. A registration may point anywhere, so a folder outside the registration
    // folder is named in the question.
    QStringList question { QStringLiteral("Skal strukturen ") + entry
        + QStringLiteral(" slettes totalt?") };
    const QString folder = QFileInfo(reg->strukturfil).absolutePath();
    if (!isInside(reg->strukturfil, m_programdir))
        question << QStringLiteral("Strukturens filer i %1 flyttes til papirkurven.")
                        .arg(QDir::toNativeSeparators(folder));
    if (!m_prompter.askYesNo(question))
        return false;
    QStringList files = sider(*reg);
    files << reg->datafil << reg->strukturfil;
    QStringList failed;
    for (const QString& f : files) {
        if (QFileInfo::exists(f) && !Trash::moveToTrash(f))
            failed << QDir::toNativeSeparators(f);
    }
    if (isInside(reg->tekstmappe, folder))
        QDir().rmdir(reg->tekstmappe); // only when nothing else is left in it
    if (!failed.isEmpty()) {
        m_prompter.information(QStringLiteral("Disse filer kunne ikke flyttes til papirkurven:\n")
            + failed.join(u'\n'));
        return false;
    }
    QFile::remove(m_programdir + u'/' + entry);
    return true;
}

// The pages the structure's nodes name, where they lie in the structure's own folder.
QStringList Bygger::sider(const Registrering& reg) const
{
    const QString folder = QFileInfo(reg.strukturfil).absolutePath();
    if (!isInside(reg.tekstmappe, folder))
        return {};
    StrukturModel tree;
    tree.setDataOn(true);
    tree.setStrukturfile(reg.strukturfil);
    tree.setDatafile(reg.datafil);
    tree.HentStruktur(); // a broken file gives the pages of the nodes read before the fault
    QStringList out;
    tree.forEach([&](StrukturNode& n) {
        if (!n.data || n.data->size() < 2)
            return;
        const QString name = n.data->mid(1);
        if (!Navneregler::checkFileName(name, kFilnavnet).ok())
            return;
        for (const char* ext : { ".rtf", ".html" }) {
            const QString page = reg.tekstmappe + name + QLatin1String(ext);
            if (!out.contains(page))
                out << page;
        }
    });
    return out;
}

QString Bygger::nodeFil(const QString& data) const
{
    return m_model.Infomappe() + data + QStringLiteral(".rtf");
}

std::optional<NodeFelter> Bygger::klikNode(bool arranger)
{
    if (!tekstKanGaa())
        return std::nullopt;
    tomTekst({});
    StrukturNode* node = m_model.selected();
    if (arranger || !node)
        return std::nullopt;
    NodeFelter f;
    f.tekst = node->text;
    f.data = m_model.SelectedData();
    f.ikon = node->imageIndex;
    if (!f.data.isEmpty() && Navneregler::checkFileName(f.data, kFilnavnet).ok()) {
        if (QFileInfo::exists(nodeFil(f.data))) {
            if (Status s = RichTextFile::load(m_tekst, nodeFil(f.data)); !s)
                m_prompter.information(s.error());
        }
        tomTekst(nodeFil(f.data));
    }
    return f;
}

bool Bygger::saveText(const QString& path)
{
    if (Status s = RichTextFile::save(m_tekst, path); !s) {
        m_prompter.information(s.error());
        return false;
    }
    m_tekst.setModified(false);
    return true;
}

// Forgets the undo history and the modified mark; `ejer` is the page the text belongs to.
// An empty `ejer` also empties the text.
void Bygger::tomTekst(const QString& ejer)
{
    if (ejer.isEmpty())
        m_tekst.clear();
    m_tekst.setModified(false);
    m_tekstFil = ejer;
}

void Bygger::glemTekst()
{
    tomTekst({});
}

bool Bygger::tekstKanGaa()
{
    if (m_tekstFil.isEmpty() || !m_tekst.isModified())
        return true;
    const QString name = QFileInfo(m_tekstFil).fileName();
    if (!m_prompter.askYesNo({ QStringLiteral("Teksten til %1 er ændret.").arg(name),
            QStringLiteral("Skal ændringerne gemmes?") })) {
        m_tekst.setModified(false);
        return true;
    }
    return saveText(m_tekstFil);
}

Result<QStringList> Bygger::gemKopier(const QString& mappe) const
{
    const bool tekst = !m_tekstFil.isEmpty() && m_tekst.isModified();
    const bool trae = m_model.Modified() && !m_model.Strukturfile().isEmpty();
    QStringList kopier;
    if (!tekst && !trae)
        return kopier;
    if (!QDir().mkpath(mappe))
        return Result<QStringList>::failure(
            QStringLiteral("Mappen %1 kunne ikke oprettes.").arg(QDir::toNativeSeparators(mappe)));
    QStringList fejl;
    const auto i
        = [&mappe](const QString& fil) { return mappe + u'/' + QFileInfo(fil).fileName(); };
    if (tekst) {
        if (const Status s = RichTextFile::save(m_tekst, i(m_tekstFil)); s)
            kopier.append(i(m_tekstFil));
        else
            fejl.append(s.error());
    }
    if (trae) {
        const QString data = m_model.Datafile().isEmpty() ? QString() : i(m_model.Datafile());
        if (const Status s = m_model.GemKopi(i(m_model.Strukturfile()), data); s)
            kopier.append(i(m_model.Strukturfile()));
        else
            fejl.append(s.error());
    }
    if (!fejl.isEmpty())
        return Result<QStringList>::failure(fejl.join(u'\n'));
    return kopier;
}

void Bygger::reportSaveError()
{
    if (!m_model.lastSaveError().isEmpty())
        m_prompter.information(m_model.lastSaveError());
}

bool Bygger::indsaet(const NodeFelter& f)
{
    if (f.data.isEmpty()) {
        m_prompter.information(QStringLiteral("Der mangler et filnavn!"));
        return false;
    }
    if (Status s = Navneregler::checkFileName(f.data, kFilnavnet); !s) {
        m_prompter.information(s.error());
        return false;
    }
    const QString path = nodeFil(f.data);
    if (QFileInfo::exists(path)) {
        m_prompter.information(existsMessage(QDir::toNativeSeparators(path), true));
        return false;
    }
    // No page, no node: the text stays for another try.
    if (!saveText(path))
        return false;
    m_model.NyNode(f.tekst, f.data, f.ikon, f.sorter, f.gem);
    reportSaveError();
    // What is typed next belongs to the new node.
    tomTekst({});
    if (!f.tekst.isEmpty())
        m_tekstFil = path;
    return true;
}

bool Bygger::indsaetVedEnter(NodeFelter& f, bool autoNavn)
{
    if (autoNavn) {
        f.data = fn();
        QTextCursor cursor(&m_tekst);
        cursor.movePosition(QTextCursor::End);
        if (!m_tekst.isEmpty())
            cursor.insertBlock();
        cursor.insertText(f.tekst);
    }
    return indsaet(f);
}

bool Bygger::rediger(const NodeFelter& f)
{
    if (f.data != m_model.SelectedData()
        && !m_prompter.askYesNo({ QStringLiteral("Filnavnene er forskellige."),
            QStringLiteral("Skal valgte element alligevel overskrives?") }))
        return false;
    if (!f.data.isEmpty()) {
        if (Status s = Navneregler::checkFileName(f.data, kFilnavnet); !s) {
            m_prompter.information(s.error());
            return false;
        }
    }
    // The page first: when it cannot be written, the node and the text stay as they were.
    if (!f.data.isEmpty() && !saveText(nodeFil(f.data)))
        return false;
    m_model.RedigerNode(f.tekst, f.data, f.ikon, f.sorter, f.gem);
    reportSaveError();
    tomTekst({});
    if (!f.data.isEmpty() && m_model.selected())
        m_tekstFil = nodeFil(f.data);
    return true;
}

QString Bygger::fn() const
{
    int n = m_model.nodeCount();
    while (QFileInfo::exists(nodeFil(QStringLiteral("dokument") + QString::number(n))))
        ++n;
    return QStringLiteral("dokument") + QString::number(n);
}

void Bygger::check(const QString& data)
{
    if (data.isEmpty()) {
        m_prompter.information(QStringLiteral("er er ikke noget aktuelt filnavn!"));
        return;
    }
    const QString name = data + QStringLiteral(".rtf");
    m_prompter.information(existsMessage(name, QFileInfo::exists(m_model.Infomappe() + name)));
}

bool Bygger::sletNode()
{
    StrukturNode* node = m_model.selected();
    if (!node)
        return false;
    QString question;
    if (node == m_model.firstNode())
        question = QStringLiteral("Skal hele strukturen slettes?");
    else if (node->hasChildren())
        question = QStringLiteral("Skal elementet ") + node->text
            + QStringLiteral(" med underelementer slettes?");
    else
        question = QStringLiteral("Skal elementet ") + node->text + QStringLiteral(" slettes?");
    if (!m_prompter.askYesNo({ question }))
        return false;
    m_model.SletNode();
    tomTekst({});
    return true;
}
