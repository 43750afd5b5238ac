// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <QString>
#include <vector>

// One node of a structure tree. The node owns its children and its data string.
struct StrukturNode {
    QString text;
    // First character: the icon digit; the rest: the base name of the node's text file.
    std::optional<QString> data;
    int imageIndex = -1;
    int selectedIndex = -1;
    int stateIndex = -1;
    int expandedIndex = -1;
    bool expanded = false; // kept for the view, so a rebuilt view opens the same branches

    StrukturNode* parent = nullptr;
    std::vector<std::unique_ptr<StrukturNode>> children;

    int row() const;
    bool hasChildren() const { return !children.empty(); }
    bool isAncestorOf(const StrukturNode* other) const;
};

// Where a new or moved node goes relative to a reference node.
enum class TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };
