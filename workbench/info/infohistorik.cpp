// SPDX-License-Identifier: GPL-3.0-or-later
#include "infohistorik.h"

QString InfoHistorik::aktuel() const
{
    // An index of -1, or one past the end of the list, gives an empty string.
    return m_index >= 0 && m_index < m_sider.size() ? m_sider.at(m_index) : QString();
}

void InfoHistorik::sideIndlaest(const QString& p)
{
    // A load that follows a navigerTil call only clears the flag: the index was already moved to
    // that page, so it is not added again.
    if (m_naviKlikket) {
        m_naviKlikket = false;
        return;
    }
    // On an empty list, or at the last entry, the page is appended; otherwise it goes right after
    // the current one. Example: [A, B, C] at index 1, loading D, gives [A, B, D, C] at index 2.
    if (m_sider.isEmpty() || m_index >= m_sider.size() - 1) {
        m_sider.append(p);
        m_index = int(m_sider.size()) - 1;
    } else {
        ++m_index;
        m_sider.insert(m_index, p);
    }
}

bool InfoHistorik::kan(Skridt skridt) const
{
    const int n = int(m_sider.size());
    switch (skridt) {
    case Skridt::Foerste:
        // Foerste and Sidste also need two or more pages; Tilbage and Frem test the index alone.
        return n >= 2 && m_index > 0;
    case Skridt::Tilbage:
        return m_index > 0;
    case Skridt::Frem:
        return m_index < n - 1;
    case Skridt::Sidste:
        return n >= 2 && m_index < n - 1;
    }
    return false;
}

QString InfoHistorik::gaa(Skridt skridt)
{
    if (!kan(skridt))
        return {};
    const int n = int(m_sider.size());
    switch (skridt) {
    case Skridt::Foerste:
        return navigerTil(0);
    case Skridt::Tilbage:
        return navigerTil(qMax(0, m_index - 1));
    case Skridt::Frem:
        return navigerTil(qMin(n - 1, m_index + 1));
    case Skridt::Sidste:
        return navigerTil(n - 1);
    }
    return {};
}

QString InfoHistorik::vaelg(int index)
{
    if (index < 0 || index >= m_sider.size())
        return {};
    return navigerTil(index);
}

QString InfoHistorik::navigerTil(int index)
{
    // The flag makes the next sideIndlaest, caused by opening this page, leave the list and index
    // alone.
    m_index = index;
    m_naviKlikket = true;
    return m_sider.at(index);
}

int InfoHistorik::rensDobbelt()
{
    // The current page is found again by name, case ignored, so it can land on an earlier copy:
    // [A, B, a] at index 2 becomes [A, B] at index 0. If nothing matches, the index stays -1.
    const QString husket = aktuel();
    QStringList ny;
    int fjernet = 0;
    for (const QString& s : std::as_const(m_sider)) {
        if (ny.contains(s, Qt::CaseInsensitive))
            ++fjernet;
        else
            ny.append(s);
    }
    m_sider = ny;
    m_index = -1;
    if (!husket.isEmpty() || !m_sider.isEmpty()) {
        for (int i = 0; i < m_sider.size(); ++i) {
            if (m_sider.at(i).compare(husket, Qt::CaseInsensitive) == 0) {
                m_index = i;
                break;
            }
        }
    }
    return fjernet;
}

void InfoHistorik::sletAlle()
{
    m_sider.clear();
    m_index = -1;
    m_naviKlikket = false;
}

QString InfoHistorik::rensBesked(int fjernet)
{
    if (fjernet == 0)
        return QStringLiteral("Der var ingen dobbeltgængere");
    if (fjernet == 1)
        return QStringLiteral("Der blev slettet 1 dobbeltgænger");
    return QStringLiteral("Der blev slettet %1 dobbeltgængere").arg(fjernet);
}
