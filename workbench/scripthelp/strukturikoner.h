// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The pictures of the object structure's icon digits, drawn here so the tree and the member
// pop-up look alike: 0 object, 1 method, 2 property, 3 statement,
// 4 function, 5 constant, 6 event, 7 group, 8 keyword; any other digit a plain dot.
QIcon strukturIkon(int ciffer);
