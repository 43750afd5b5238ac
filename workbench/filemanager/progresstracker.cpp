// SPDX-License-Identifier: GPL-3.0-or-later
#include "progresstracker.h"

#include "grundmetoder.h"

#include <QLocale>

// Keeps the counters of a running copy or delete and turns them into the ProgressState that the UI
// shows. Every change ends in push, which hands the whole state to the UI's showProgress. forbered
// resets everything before an operation. folderCounted and optaelt cover the counting of folders.
// visOpsummering writes the summary line from totalSize, antalFiler and antalMapper, and each
// finished entry passes through entryDone to fremskridt. A wish to stop goes straight from the UI
// to the operations through cancelRequested.
ProgressTracker::ProgressTracker(FileManagerUi& ui)
    : m_ui(ui)
{ }

void ProgressTracker::push()
{
    m_ui.showProgress(m_state);
}

void ProgressTracker::forbered(bool copy)
{
    m_state.filePercent = 0;
    m_state.allPercent = 0;
    m_state.info
        = copy ? QStringLiteral("Kopiering forberedes") : QStringLiteral("Sletning forberedes");
    m_state.procent = QStringLiteral("0%");
    m_state.resterende.clear();
    m_state.sletInfo.clear();
    m_state.indlaesteMapper = QStringLiteral("0");
    push();
    totalSize = 0;
    posSize = 0;
    antalFiler = 0;
    // The source folder itself counts as one, so the summary can say "1 mappe" before any
    // subfolder has been reported.
    antalMapper = 1;
}

void ProgressTracker::nulstilBjaelker()
{
    m_state.filePercent = 0;
    m_state.allPercent = 0;
    push();
}

void ProgressTracker::visFremskridt(int n)
{
    m_state.busy = true;
    m_state.aktivMax = n;
    m_state.aktiv = 0;
    m_state.visible = true;
    push();
}

void ProgressTracker::skjulFremskridt()
{
    m_state.busy = false;
    m_state.visible = false;
    push();
}

void ProgressTracker::visSletInfo(bool on)
{
    m_state.sletInfo = on ? QStringLiteral("Sletter mapper/filer...") : QString();
    push();
}

void ProgressTracker::optaelt()
{
    m_state.indlaesteMapper = QLocale().toString(antalMapper);
    // The maximum is raised to at least 100 so that aktiv = 100 stays in range; a larger maximum
    // from folderCounted is kept.
    m_state.aktivMax = std::max(m_state.aktivMax, 100);
    m_state.aktiv = 100;
    push();
}

void ProgressTracker::visOpsummering(bool copy)
{
    const QLocale l;
    const QString size = Grundmetoder::opsummeringStoerrelse(totalSize);
    QString line;
    if (copy) {
        line = QStringLiteral("Der kopieres ") + l.toString(antalFiler)
            + (antalFiler == 1 ? QStringLiteral(" fil fra ") : QStringLiteral(" filer fra "))
            + l.toString(antalMapper)
            + (antalMapper == 1 ? QStringLiteral(" mappe: ") : QStringLiteral(" mapper: ")) + size;
    } else {
        line = QStringLiteral("Der slettes ") + l.toString(antalFiler)
            + (antalFiler == 1 ? QStringLiteral(" element: ") : QStringLiteral(" elementer: "))
            + size;
    }
    m_state.info = line;
    // At this point every counted entry is still to be done.
    m_state.resterende = l.toString(antalFiler);
    push();
}

int ProgressTracker::fremskridt(qint64 bytes)
{
    posSize += bytes;
    // Example: totalSize 2048 and posSize 1536 after this entry give 75. An empty total gives 100
    // at once, and the cap keeps bytes beyond the counted total at 100.
    const int percent
        = totalSize <= 0 ? 100 : int(std::min<qint64>(posSize * 100 / totalSize, 100));
    m_state.procent = QString::number(percent) + u'%';
    // Clamped at zero, so entries beyond the count never show a negative remainder.
    antalFiler = std::max<qint64>(antalFiler - 1, 0);
    m_state.resterende = QLocale().toString(antalFiler);
    m_state.allPercent = percent;
    push();
    return percent;
}

void ProgressTracker::folderCounted(qint64 folders)
{
    antalMapper = folders;
    m_state.indlaesteMapper = QString::number(folders);
    // The maximum only grows, so aktiv, set to folders just below, never exceeds it.
    m_state.aktivMax = std::max<int>(m_state.aktivMax, int(folders));
    m_state.aktiv = int(folders);
    push();
}

void ProgressTracker::filePercent(int percent)
{
    m_state.filePercent = percent;
    push();
}

void ProgressTracker::entryDone(qint64 bytes)
{
    fremskridt(bytes);
}

bool ProgressTracker::cancelRequested()
{
    return m_ui.cancelRequested();
}
