// SPDX-License-Identifier: GPL-3.0-or-later
#include "findvaerktoej.h"

#include "findhost.h"
#include "linjeplads.h"
#include "tbmform.h"
#include "teksform.h"
#include "terstatdialog.h"
#include "tfinddialog.h"
#include "tfindform.h"
#include "workbench/editor/opendocuments.h"

#include <QAction>
#include <QMainWindow>

namespace {

void vis(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// Shown, a window that floats over the document keeps clear of the caret's line.
void skiftSynlig(QWidget* w, DocumentEditor* editor)
{
    if (w->isVisible()) {
        w->hide();
        return;
    }
    w->show();
    if (w->isWindow())
        flytFraCaretLinje(*w, editor);
    w->raise();
    w->activateWindow();
}

} // namespace

FindVaerktoej::FindVaerktoej(
    FindHost& host, const QString& optdir, const QString& bogdir, QMainWindow* main)
    : QObject(main)
    , m_host(host)
    , m_find(new TFindDialog(host, main))
    , m_erstat(new TErstatDialog(host, main))
    , m_findform(new Tfindform(host, optdir + QStringLiteral("/findoptions.txt"), main))
    , m_bm(new TBmForm(host, optdir + QStringLiteral("/bm.txt"), bogdir, main))
    , m_teks(new TeksForm(host.prompter(), optdir + QStringLiteral("/beskriv_eks.txt"), main))
{
    m_teks->programInfo = [this](const QString& emne) { m_host.programInfo(emne); };
}

void FindVaerktoej::forbind(const std::function<QAction*(const QString&)>& action)
{
    m_action = action;
    auto til = [&](const char* navn, auto&& goer) {
        if (QAction* a = action(QString::fromLatin1(navn)))
            connect(a, &QAction::triggered, this, goer);
    };
    til("AFind", [this] { m_find->vis(); });
    til("AErstat", [this] { m_erstat->vis(); });
    til("AFindNaeste", [this] { m_find->findIgen(); });
    til("AFindDok", [this] { vis(m_findform); });
    til("ABMlist", [this] { skiftSynlig(m_bm, m_host.aktivEditor()); });
    til("AIndsaetBM", [this] { m_bm->indsaetFraDokument(); });
    til("AeksForm", [this] { skiftSynlig(m_teks, m_host.aktivEditor()); });
    for (const char* navn : { "ABMlist", "AeksForm" }) {
        if (QAction* a = action(QString::fromLatin1(navn)))
            a->setCheckable(true);
    }
    opdaterHandlinger();
}

void FindVaerktoej::opdaterHandlinger()
{
    if (!m_action)
        return;
    const bool dokument = m_host.dokumenter().activeId() >= 0;
    auto saet = [this](const char* navn, bool enabled) {
        if (QAction* a = m_action(QString::fromLatin1(navn)))
            a->setEnabled(enabled);
    };
    for (const char* navn : { "AFind", "AErstat", "AFindNaeste", "AIndsaetBM" })
        saet(navn, dokument);
    for (const char* navn : { "AFindDok", "ABMlist", "AeksForm" })
        saet(navn, true);
    if (QAction* a = m_action(QStringLiteral("ABMlist")))
        a->setChecked(m_bm->isVisible());
    if (QAction* a = m_action(QStringLiteral("AeksForm")))
        a->setChecked(m_teks->isVisible());
    m_bm->opdaterHandlinger();
    if (m_findform->isVisible())
        m_findform->opdaterHandlinger();
}

const VinduespladsFil& FindVaerktoej::findformPlads() const
{
    return m_findform->plads();
}

bool FindVaerktoej::bmVist() const
{
    return !m_bm->opstart;
}

Status FindVaerktoej::gemBmOpt() const
{
    return m_bm->GemOpt();
}

const VinduespladsFil& FindVaerktoej::teksPlads() const
{
    return m_teks->plads();
}
