// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QString>

class SettingsFile;

// The main window's settings, held in mainoptions.txt: 26 lines, one value a line.
struct MainOptions {
    bool hasGeometry = false; // false: the window is centred on the screen
    int width = 900;
    int height = 600;
    int top = 0;
    int left = 0;
    QString folderListDir; // empty: the process's current folder
    QString urlText;
    bool internBrowser = false;
    int filterItemIndex = 0;
    bool filePanelVisible = true;
    int filePanelWidth = 220;
    int optsize = 10;
    QString optname = QStringLiteral("Courier New");
    int filtypeBoxItemIndex = 0;
    int folderListHeight = 220;
    bool showHints = true;
    int optsize2 = 0;
    QString optname2;
    // The typing aids start on, so a new user meets the pop-up and block completion at once.
    bool AnvendPU = true;
    bool AnvendStrukturFocus = true;
    bool AnvendAutoWord = true;
    bool structurePanelVisible = true;
    int structurePanelWidth = 238;
    bool AnvendKortUdskrift = false;
    bool autoSeneste = false;
    bool skiftDir = false;
    QString brugernavn;

    // The file's lines, in order (hasGeometry is not one: it says the file held them).
    template <class Self, class Visit> static void fields(Self& s, Visit& visit)
    {
        visit(s.width);
        visit(s.height);
        visit(s.top);
        visit(s.left);
        visit(s.folderListDir);
        visit(s.urlText);
        visit(s.internBrowser);
        visit(s.filterItemIndex);
        visit(s.filePanelVisible);
        visit(s.filePanelWidth);
        visit(s.optsize);
        visit(s.optname);
        visit(s.filtypeBoxItemIndex);
        visit(s.folderListHeight);
        visit(s.showHints);
        visit(s.optsize2);
        visit(s.optname2);
        visit(s.AnvendPU);
        visit(s.AnvendStrukturFocus);
        visit(s.AnvendAutoWord);
        visit(s.structurePanelVisible);
        visit(s.structurePanelWidth);
        visit(s.AnvendKortUdskrift);
        visit(s.autoSeneste);
        visit(s.skiftDir);
        visit(s.brugernavn);
    }
    bool operator==(const MainOptions&) const = default;

    static constexpr int kLineCount = 26;
    // The document font sizes a stored size is held within: the font size box's smallest
    // bitmap sizes up to its largest size.
    static constexpr int kMinFontSize = 4;
    static constexpr int kMaxFontSize = 72;
};

// Reads the file when it exists; a missing file, missing lines or values that cannot be
// read keep the defaults above.
MainOptions HentOpt(const QString& optfil);
MainOptions mainOptionsFrom(const SettingsFile& file);

// Writes all 26 lines.
Status GemOpt(const QString& optfil, const MainOptions& options);
SettingsFile mainOptionsFile(const MainOptions& options);
