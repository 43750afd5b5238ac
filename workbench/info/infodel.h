// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "sidevisning.h"
#include "workbench/scripthelp/tinfotag.h"

#include <functional>
#include <QPointer>

class Tinfoform;
class QWidget;

// The help of the workbench: the six opening operations, which every help button, help
// shortcut and help menu item calls with its topic, and the about window. The viewer is
// made at the first request, so the program starts without a browser engine.
class InfoDel : public InformationsAabner {
public:
    struct Kontekst {
        QWidget* hovedvindue = nullptr;
        QString strukturdir; // the object-structure folder; the viewer's lies below it
        QString optdir;
        std::function<void(const QString& fil)> aabnDokument;
        std::function<void(const QUrl& adresse)> eksternAdresse;
        SidevisningFabrik fabrik; // tests: a page view that needs no browser engine
    };
    explicit InfoDel(Kontekst kontekst);
    ~InfoDel() override;

    void ProgramInfo(const QString& emne) override { aabn("ProgramInfo", emne); }
    void HtmlInfo(const QString& emne) override { aabn("HtmlInfo", emne); }
    void HtmlEksemplerInfo(const QString& emne) override { aabn("HtmlEksemplerInfo", emne); }
    void CssInfo(const QString& emne) override { aabn("CssInfo", emne); }
    void JsInfo(const QString& emne) override { aabn("JsInfo", emne); }
    void VbsInfo(const QString& emne) override { aabn("VbsInfo", emne); }

    // "Version information..." and "Om programmet...": the about window, modal.
    void visOm();

    // The viewer once it has been asked for; null before.
    Tinfoform* infoform() const;
    // Settings are written at program end only for windows that were shown.
    bool vist() const;
    Status gemOpt();

private:
    void aabn(const char* operation, const QString& emne);

    Kontekst m_k;
    QPointer<Tinfoform> m_form;
};
