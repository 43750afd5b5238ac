// SPDX-License-Identifier: GPL-3.0-or-later
#include "vinduespladsfil.h"

#include "shared/settingsfile.h"
#include "shared/vinduesplads.h"
#include "vinduessted.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

VinduespladsFil::VinduespladsFil(QWidget& window, QString path, Lines lines, Kind kind)
    : QObject(&window)
    , m_window(window)
    , m_path(std::move(path))
    , m_lines(std::move(lines))
    , m_kind(kind)
{
    window.installEventFilter(this);
}

void VinduespladsFil::load()
{
    m_read = true;
    const SettingsFile f = SettingsFile::load(m_path);
    // A window that keeps its size always gets its designed place fitted; one that keeps
    // only its place is left where the window manager puts it until it has one.
    if (m_kind == Kind::PlaceAndSize || f.count() >= 2) {
        const bool size = m_kind == Kind::PlaceAndSize;
        // Fitted whole: a window larger than the screen is shrunk onto it, not only moved.
        Vinduessted::saet(m_window,
            Vinduesplads::fitOntoScreen(f.integer(2, m_window.x()), f.integer(1, m_window.y()),
                size ? f.integer(3, m_window.width()) : m_window.width(),
                size ? f.integer(4, m_window.height()) : m_window.height()));
    }
    if (m_lines.read)
        m_lines.read(f);
}

Status VinduespladsFil::save() const
{
    SettingsFile f;
    if (m_kind == Kind::PlaceAndSize) {
        // The normal place of a maximized window, so it comes back as it was before.
        const QRect place = Vinduessted::hent(m_window);
        f.add(place.top()).add(place.left()).add(place.width()).add(place.height());
    } else {
        f.add(m_window.y()).add(m_window.x());
    }
    if (m_lines.write)
        m_lines.write(f);
    // A first run may not have made the settings folder yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return f.save(m_path);
}

// Before the window's own showEvent, as the place was always read.
bool VinduespladsFil::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Show && !m_read)
        load();
    return QObject::eventFilter(watched, event);
}
