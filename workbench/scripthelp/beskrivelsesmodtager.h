// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The descriptions panel as the object-structure panel sees it: it is told which element
// was selected and the files of its description and printout, and loads them itself.
class Beskrivelsesmodtager {
public:
    virtual ~Beskrivelsesmodtager() = default;

    virtual bool erSynlig() const = 0;
    // A node that names no element: both memos emptied and disabled.
    virtual void rydOgDeaktiver() = 0;
    // The selected element and its files (either may be missing). `rydFoerst`: empty both
    // memos before loading, even while the panel is hidden (a find does so).
    virtual void visElement(const QString& nodeTekst, const QString& eksFilename,
        const QString& udFileName, bool rydFoerst)
        = 0;
};
