// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <vector>

// The key the analysis files names under: a name already folded to lower case (see
// foldName), hashed with a short loop. Qt's own string hash is built to resist chosen keys
// and costs more than the lookup itself on names of a few letters; the analysis of one
// script looks names up hundreds of thousands of times, and a script is no attacker.
namespace Vbs {

struct NameKey {
    QString folded;

    NameKey() = default;
    // Implicit: every folded QString is a key.
    NameKey(const QString& name)
        : folded(name)
    { }
    NameKey(QString&& name)
        : folded(std::move(name))
    { }
    bool operator==(const NameKey& other) const { return folded == other.folded; }
};

inline size_t qHash(const NameKey& key, size_t seed = 0) noexcept
{
    // FNV-1a over the UTF-16 units.
    size_t h = 14695981039346656037ULL ^ seed;
    for (const QChar c : key.folded) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

template <typename T> using NameHash = QHash<NameKey, T>;

// The names of one scope and their symbols, in the order they were added. Most scopes are
// procedures with a handful of names, searched in a row; a hash table each would cost more
// to build and free than all their lookups. Past kIndexed names a hash index comes beside.
class NameTable {
public:
    struct Entry {
        NameKey key;
        size_t hash;
        int value;
    };

    // The value filed under the key, or fallback.
    int value(const NameKey& key, int fallback = -1) const
    {
        const qsizetype i = find(key);
        return i < 0 ? fallback : m_entries[size_t(i)].value;
    }
    bool contains(const NameKey& key) const { return find(key) >= 0; }
    // Files the value under the key, in place of one filed before.
    void insert(const NameKey& key, int value)
    {
        const qsizetype i = find(key);
        if (i >= 0) {
            m_entries[size_t(i)].value = value;
            return;
        }
        m_entries.push_back({ key, qHash(key), value });
        if (m_entries.size() <= kIndexed)
            return;
        if (m_index.isEmpty()) {
            for (size_t e = 0; e < m_entries.size(); ++e)
                m_index.insert(m_entries[e].key, qsizetype(e));
        } else {
            m_index.insert(key, qsizetype(m_entries.size() - 1));
        }
    }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    static constexpr size_t kIndexed = 16;

    qsizetype find(const NameKey& key) const
    {
        if (!m_index.isEmpty())
            return m_index.value(key, -1);
        const size_t h = qHash(key);
        for (size_t e = 0; e < m_entries.size(); ++e) {
            if (m_entries[e].hash == h && m_entries[e].key == key)
                return qsizetype(e);
        }
        return -1;
    }

    std::vector<Entry> m_entries;
    NameHash<qsizetype> m_index;
};

} // namespace Vbs
