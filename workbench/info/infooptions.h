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
    bool fundet = false;

    static InfoOptions hent(const QString& path);
    Status gem(const QString& path) const;
};

// "urlboks.txt": the history window's width and height.
struct UrlboksOptions {
    int width = 300;
    int height = 200;
    bool fundet = false;

    static UrlboksOptions hent(const QString& path);
    Status gem(const QString& path) const;
};
