// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <functional>
#include <QObject>
#include <QString>

class QWidget;
class SettingsFile;

// A window's place in a settings file of its own: its top on line 1 and its left on line 2,
// for a window that keeps its size too its width and height on lines 3 and 4, then any lines
// of the window's own. The file is read when the window is first shown (or by load()), and
// written only once it was read, so a file is never rewritten from values nobody read.
class VinduespladsFil : public QObject {
    Q_OBJECT
public:
    // The window's own lines after the place, read from the file and added to it in turn.
    struct Lines {
        std::function<void(const SettingsFile& file)> read;
        std::function<void(SettingsFile& file)> write;
    };

    enum class Kind { Place, PlaceAndSize };

    VinduespladsFil(QWidget& window, QString path, Lines lines = {}, Kind kind = Kind::Place);

    // The file was read: the window has been shown.
    bool read() const { return m_read; }
    // Reads the file now (a window that is placed before it is first shown).
    void load();
    Status save() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QString m_path;
    Lines m_lines;
    Kind m_kind;
    bool m_read = false;
};
