// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class Sidevisning;

// The help viewer's page view on Qt WebEngine lives in a plugin of its own, loaded when the
// first page is shown: a start that shows no help never loads the browser engine and the
// libraries it pulls in.

// Before the application exists: what Chromium reads once at its start.
void forberedWebvisning();

// A new page view in `parent`: the browser engine's, or, where its plugin cannot be loaded,
// a plain view of the pages that says why in the viewer's status line.
Sidevisning* lavWebSidevisning(QWidget* parent);
