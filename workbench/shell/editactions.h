// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QObject>

class MainActions;
class TMDIChild;

// Routes the main window's editing, text-form and rich-text actions to the active
// document and works out when each is enabled.
class EditActions : public QObject {
    Q_OBJECT
public:
    EditActions(MainActions& actions, std::function<TMDIChild*()> active,
        std::function<int()> documentCount, QObject* parent = nullptr);

    void update();
    // Pastes the clipboard's text without its formatting.
    void pasteFromInfo();

private:
    void connectEditing();
    void connectRichText();
    void connectTextForm();

    MainActions& m_actions;
    std::function<TMDIChild*()> m_active;
    std::function<int()> m_count;
};
