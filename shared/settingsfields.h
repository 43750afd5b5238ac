// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settingsfile.h"

// A settings struct names its lines once, in file order, and both reading and writing walk
// that one list, so the two cannot drift apart:
//
//     template <class Self, class Visit> static void fields(Self& s, Visit& visit)
//     {
//         visit(s.top);
//         visit(s.left);
//     }
//
// `Self` is the struct when it is read and the const struct when it is written.
namespace SettingsFields {

// Reads line after line; what a line does not hold keeps the struct's default.
class Reader {
public:
    explicit Reader(const SettingsFile& file)
        : m_file(file)
    { }

    void operator()(int& value) { value = m_file.integer(m_line++, value); }
    void operator()(bool& value) { value = m_file.truth(m_line++, value); }
    void operator()(QString& value) { value = m_file.text(m_line++, value); }
    // A number that must lie in [low, high]; one outside keeps the default.
    void operator()(int& value, int low, int high)
    {
        const int read = m_file.integer(m_line++, value);
        if (read >= low && read <= high)
            value = read;
    }

private:
    const SettingsFile& m_file;
    int m_line = 1;
};

class Writer {
public:
    explicit Writer(SettingsFile& file)
        : m_file(file)
    { }

    void operator()(int value) { m_file.add(value); }
    void operator()(bool value) { m_file.add(value); }
    void operator()(const QString& value) { m_file.add(value); }
    void operator()(int value, int /*low*/, int /*high*/) { m_file.add(value); }

private:
    SettingsFile& m_file;
};

template <class Settings> Settings read(const SettingsFile& file)
{
    Settings s;
    Reader reader(file);
    Settings::fields(s, reader);
    return s;
}

template <class Settings> SettingsFile write(const Settings& s)
{
    SettingsFile file;
    Writer writer(file);
    Settings::fields(s, writer);
    return file;
}

// Reads the file at `path`; `found`, where the struct has one, tells whether it was there.
template <class Settings> Settings load(const QString& path, bool Settings::*found = nullptr)
{
    const SettingsFile file = SettingsFile::load(path);
    Settings s = read<Settings>(file);
    if (found)
        s.*found = file.exists();
    return s;
}

template <class Settings> Status save(const Settings& s, const QString& path)
{
    return write(s).save(path);
}

} // namespace SettingsFields
