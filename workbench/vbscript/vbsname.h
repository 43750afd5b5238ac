#pragma once

#include <QHash>
#include <QString>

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

} // namespace Vbs
