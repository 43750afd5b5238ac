// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QString>

// "information.txt": the viewer's geometry and the width of its tree panel. Values that
// cannot be read keep their defaults; a missing file leaves `fundet` false.
struct InfoOptions {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    int traeBredde = 200;
    bool fundet = false; // not written

    template <class Self, class Visit> static void fields(Self& s, Visit& visit)
    {
        visit(s.top);
        visit(s.left);
        visit(s.width);
        visit(s.height);
        visit(s.traeBredde);
    }
    static InfoOptions hent(const QString& path);
    Status gem(const QString& path) const;
    bool operator==(const InfoOptions&) const = default;
};

// "urlboks.txt": the history window's width and height.
struct UrlboksOptions {
    int width = 300;
    int height = 200;
    bool fundet = false; // not written

    template <class Self, class Visit> static void fields(Self& s, Visit& visit)
    {
        visit(s.width);
        visit(s.height);
    }
    static UrlboksOptions hent(const QString& path);
    Status gem(const QString& path) const;
    bool operator==(const UrlboksOptions&) const = default;
};
