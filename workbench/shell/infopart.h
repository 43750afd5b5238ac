// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbenchpart.h"

#include <functional>
#include <memory>
#include <QObject>

class InfoDel;
class QString;
class QUrl;
class Workbench;

// The help of the workbench: the six opening operations for every window's help (handed to
// the others through the context), the "&Information" menu with F1, the program list's
// "Information..." and the about window. The viewer itself is made at the first request.
class InfoPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    // eksternAdresse: how a web link from a help page reaches the user's browser.
    InfoPart(Workbench& workbench, std::function<void(const QUrl&)> eksternAdresse);
    ~InfoPart() override;

    InfoDel& del() const { return *m_del; }
    // A window's help button opens its topic of the program's guide.
    template <class Window> void answerHelpRequests(Window* window)
    {
        connect(window, &Window::informationRequested, this, &InfoPart::programInfo);
    }
    void programInfo(const QString& emne);

    void registerSettings(SettingsWindows& windows) override;

private:
    void connectMenu();

    Workbench& m_wb;
    std::unique_ptr<InfoDel> m_del;
};
