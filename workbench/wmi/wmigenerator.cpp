// SPDX-License-Identifier: GPL-3.0-or-later
#include "wmigenerator.h"

#include "platform/paths.h"
#include "shared/prompter.h"
#include "shared/textfile.h"
#include "wmihost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The host and prompter are held by reference, so they must outlive the generator. The timer looks
// once a second until setPoll changes that.
WmiGenerator::WmiGenerator(WmiStier stier, WmiHost& host, Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_stier(std::move(stier))
    , m_host(host)
    , m_prompter(prompter)
{
    m_wmiTimer.setInterval(1000);
    connect(&m_wmiTimer, &QTimer::timeout, this, &WmiGenerator::wmiTimerTimer);
}

bool WmiGenerator::gyldigtKlassenavn(const QString& navn)
{
    // The anchors make the whole name match: one letter, then up to 127 letters, digits or
    // underscores, 128 characters at most.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,127}$"));
    return re.match(navn).hasMatch();
}

void WmiGenerator::setPoll(int intervalMs, int graenseMs)
{
    // Set during a wait, the interval takes effect at once, but the limit applies only from the
    // next script, because the number of looks left is computed when the wait starts.
    m_wmiTimer.setInterval(intervalMs);
    m_graenseMs = graenseMs;
}

void WmiGenerator::hentClasses()
{
    // Without the lister beside the program, nothing happens and no message is shown.
    if (!QFileInfo(m_stier.wmiFile).isFile())
        return;
    // The lister writes its list into the folder it runs in; the process's own folder
    // stays where it is.
    const QString mappe = QFileInfo(m_stier.classFile).absolutePath();
    if (!QDir().mkpath(mappe) || !QFileInfo(mappe).isWritable()) {
        m_prompter.information(
            QStringLiteral("Listen over WMI classes kan ikke hentes: der kan ikke skrives i "
                           "mappen %1.")
                .arg(QDir::toNativeSeparators(mappe)));
        return;
    }
    // The list is emptied and the old class file removed before the lister runs, so a stale list
    // cannot be loaded.
    m_klasser.clear();
    emit klasserSkiftet();
    QFile::remove(m_stier.classFile);
    const int kode = m_host.openFile(m_stier.wmiFile, {}, mappe);
    // Nothing was started, so the user may try again.
    if (kode <= 32)
        return;
    // Both flags are set only after a successful start: fetching is then disabled for the run, and
    // loading waits for the file.
    m_wmiNotDone = true;
    m_namespaceDone = true;
}

bool WmiGenerator::kanIndlaese() const
{
    return m_wmiNotDone && QFileInfo(m_stier.classFile).isFile();
}

void WmiGenerator::indlaesClasses()
{
    const QFileInfo fil(m_stier.classFile);
    if (!fil.isFile())
        return;
    // A real list holds a thousand names or so; anything near this size was written by
    // something else, and would only fill the box with rubbish.
    constexpr qint64 kStoersteListe = 16 * 1024 * 1024;
    // 16 * 1024 * 1024 is 16777216 bytes; a larger file is refused with a message.
    if (fil.size() > kStoersteListe) {
        m_prompter.information(
            QStringLiteral("Listen over WMI classes %1 er for stor (over 16 MB) og er ikke "
                           "indlæst.")
                .arg(QDir::toNativeSeparators(m_stier.classFile)));
        return;
    }
    const Result<TextLines> liste = TextFile::readLines(m_stier.classFile);
    if (!liste) {
        m_prompter.information(
            QStringLiteral("Listen over WMI classes kunne ikke indlæses.\n%1").arg(liste.error()));
        return;
    }
    // The prompt comes first, so position 0 is never a class; this is why kanSkrive requires
    // position > 0.
    QStringList klasser { vaelgTekst() };
    // Blank lines are no classes, wherever they stand.
    for (const QString& linje : liste->lines) {
        const QString navn = linje.trimmed();
        if (!navn.isEmpty())
            klasser.append(navn);
    }
    m_klasser = klasser;
    // Loading is disabled again until another fetch.
    m_wmiNotDone = false;
    emit klasserSkiftet();
}

QString WmiGenerator::generator(Slags slags) const
{
    return slags == Slags::Script ? m_stier.udskrivFile : m_stier.udskrivFileHTML;
}

bool WmiGenerator::kanSkrive(int position, Slags slags) const
{
    // The position must be a real class, and the generator for that kind must exist.
    return position > 0 && position < m_klasser.size() && QFileInfo(generator(slags)).isFile();
}

void WmiGenerator::skrivScript(int position, Slags slags)
{
    if (!kanSkrive(position, slags))
        return;
    const QString mappe = m_host.wmiMappe();
    // An empty or missing WMI folder is left to the host to report.
    if (mappe.isEmpty() || !QFileInfo(mappe).isDir()) {
        m_host.wmiFolderMissing();
        return;
    }
    const QString klasse = m_klasser.at(position);
    // The name becomes a file name in the WMI folder: nothing that could leave it.
    if (!gyldigtKlassenavn(klasse)) {
        m_prompter.information(QStringLiteral("\"%1\" er ikke et gyldigt navn på en WMI class. "
                                              "Et navn består kun af bogstaver, tal og _.")
                                   .arg(klasse));
        return;
    }
    m_host.showFolder(mappe);
    m_vbsFile = Paths::join(mappe, klasse + QStringLiteral(".vbs"));
    // An old script is removed first; otherwise the timer would find it and open it at once.
    if (QFileInfo::exists(m_vbsFile)) {
        QFile::remove(m_vbsFile);
        m_host.refreshFiles();
    }
    const int kode = m_host.openFile(generator(slags), { klasse }, mappe);
    if (kode <= 32) {
        // Stopping here also ends any earlier wait.
        m_wmiTimer.stop();
        return;
    }
    // With the defaults, 120000 / 1000 gives 120 looks. The inner qMax avoids dividing by a zero
    // interval, and a limit shorter than one interval still gives one look.
    m_tikTilbage = qMax(1, m_graenseMs / qMax(1, m_wmiTimer.interval()));
    m_wmiTimer.start();
}

void WmiGenerator::wmiTimerTimer()
{
    // Once the script exists, the wait ends, and the script is opened and the file view refreshed.
    if (QFileInfo(m_vbsFile).isFile()) {
        m_wmiTimer.stop();
        m_host.openDocument(m_vbsFile);
        m_host.refreshFiles();
        return;
    }
    if (--m_tikTilbage <= 0)
        opgiv();
}

void WmiGenerator::opgiv()
{
    m_wmiTimer.stop();
    // Seconds are rounded down, with at least 1; a 500 ms limit shows 1.
    const int sekunder = qMax(1, m_graenseMs / 1000);
    m_prompter.information(
        QStringLiteral("Scriptet %1 er ikke blevet skrevet efter %2 sekunder, og der ventes ikke "
                       "længere på det.\nGeneratoren kan være fejlet, eller WMI svarer ikke på "
                       "denne maskine.")
            .arg(QDir::toNativeSeparators(m_vbsFile))
            .arg(sekunder));
}
