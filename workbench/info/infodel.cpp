// SPDX-License-Identifier: GPL-3.0-or-later
#include "infodel.h"

#include "taboutbox.h"
#include "tinfoform.h"
#include "turlform.h"

InfoDel::InfoDel(Kontekst kontekst)
    : m_k(std::move(kontekst))
{ }

InfoDel::~InfoDel() = default;

void InfoDel::aabn(const char* operation, const QString& emne)
{
    // The viewer is built only on the first request; because m_form is a QPointer, it reads null
    // again once that window has been destroyed, and the next request builds a new one.
    if (!m_form) {
        Tinfoform::Indstillinger ind;
        ind.strukturdir = m_k.strukturdir + QStringLiteral("/Struktur");
        ind.optdir = m_k.optdir;
        ind.fabrik = m_k.fabrik;
        ind.aabnDokument = m_k.aabnDokument;
        ind.eksternAdresse = m_k.eksternAdresse;
        m_form = new Tinfoform(std::move(ind), m_k.hovedvindue);
    }
    // The operation name is passed as Latin-1 text, for example "HtmlInfo", with the topic
    // unchanged.
    m_form->aabnInfo(QString::fromLatin1(operation), emne);
}

Tinfoform* InfoDel::infoform() const
{
    return m_form;
}

void InfoDel::visOm()
{
    TAboutBox box(m_k.hovedvindue);
    box.exec();
}

bool InfoDel::vist() const
{
    return m_form && m_form->vistEngang();
}

Status InfoDel::gemOpt()
{
    if (!m_form)
        return {};
    // A window that was never shown writes nothing, and its part counts as a success.
    const Status form = m_form->vistEngang() ? m_form->gemOpt() : Status();
    const Status url = m_form->urlform()->vistEngang() ? m_form->urlform()->gemOpt() : Status();
    // The first failure wins: a failed save of the viewer is returned even if the history window's
    // save failed too.
    return form ? url : form;
}
