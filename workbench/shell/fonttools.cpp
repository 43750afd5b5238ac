// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonttools.h"

#include "mainoptions.h"
#include "shared/prompter.h"
#include "shared/widgets/fontsizebox.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalBlocker>

FontTools::FontTools(QFontComboBox* fontName, TFontSizeComboBox* sizbox, MainOptions& options,
    Prompter& prompter, std::function<TMDIChild*()> active, QObject* parent)
    : QObject(parent)
    , m_fontName(fontName)
    , m_sizbox(sizbox)
    , m_options(options)
    , m_prompter(prompter)
    , m_active(std::move(active))
{
    // activated fires only on the user's choice, so setting the box from code does not reach the
    // document; size changes are dropped while m_showing is set, when the boxes are only showing a
    // font.
    connect(m_fontName, &QFontComboBox::activated, this, &FontTools::FontNameXChange);
    connect(m_sizbox, &TFontSizeComboBox::OnNyFontSize, this, [this] {
        if (!m_showing)
            SizboxXChange();
    });
}

void FontTools::FontFelter(const QString& FontNavn)
{
    // The same name as last time leaves the box alone, so a caret move within one font does no
    // work.
    if (FontNavn == OldFontname)
        return;
    OldFontname = FontNavn;
    const QSignalBlocker quiet(m_fontName);
    const int i = m_fontName->findText(FontNavn);
    // An unknown family gives index -1, and its name is then written into the edit field so the
    // box still shows it.
    m_fontName->setCurrentIndex(i);
    if (i < 0)
        m_fontName->setEditText(FontNavn);
}

// Refills the size list only when the family changes and returns the size the box ends on: asked
// for 13 where the list has no 13, the first entry is chosen and its number returned.
int FontTools::FontFelterSize(const QString& FontNavn, int Fontdim)
{
    if (FontNavn != OldFontSizname) {
        // A family that is not installed lists the sizes of the one that stands in for it.
        const QString family = QFontDatabase::families().contains(FontNavn)
            ? FontNavn
            : QFontInfo(QFont(FontNavn)).family();
        m_sizbox->SetFontName(family);
        OldFontSizname = FontNavn;
    }
    const int at = m_sizbox->findText(QString::number(Fontdim));
    if (m_sizbox->count() == 0)
        return Fontdim; // a family without sizes keeps the size it had
    m_sizbox->setCurrentIndex(at < 0 ? 0 : at);
    return m_sizbox->currentText().toInt();
}

void FontTools::showFont(const QFont& font)
{
    m_showing = true;
    FontFelter(font.family());
    const QSignalBlocker quiet(m_sizbox);
    // The size box's own signals are blocked as well as m_showing being set, so filling it cannot
    // change the document.
    FontFelterSize(font.family(), font.pointSize());
    m_showing = false;
}

void FontTools::FontNameXChange()
{
    const QString name = m_fontName->currentText();
    TMDIChild* doc = m_active();
    // The size to keep is the caret's in the active document, or the new-document size when none
    // is open.
    int size = m_options.optsize;
    if (doc) {
        size = doc->Edit()->currentFont().pointSize();
        // The family alone, so a rich selection keeps its sizes and styles.
        QFont family;
        family.setFamily(name);
        doc->Edit()->applyFont(family);
    }
    m_showing = true;
    const int fresh = FontFelterSize(name, size);
    m_showing = false;
    // When the new family's list lacks the old size, the size the box fell back to is applied to
    // the document too.
    if (doc && fresh != size)
        setActiveSize(fresh);
    OldFontname = name;
}

void FontTools::SizboxXChange()
{
    setActiveSize(m_sizbox->currentText().toInt());
}

void FontTools::setActiveSize(int size)
{
    TMDIChild* doc = m_active();
    // A size of zero or below, which is also what toInt gives for text that is not a number,
    // changes nothing.
    if (!doc || size <= 0)
        return;
    QFont sized;
    sized.setPointSize(size);
    doc->Edit()->applyFont(sized);
}

void FontTools::ASetFont()
{
    // Only a positive size and a non-empty name replace the options for new documents.
    if (const int size = m_sizbox->currentText().toInt(); size > 0)
        m_options.optsize = size;
    if (!m_fontName->currentText().isEmpty())
        m_options.optname = m_fontName->currentText();
}

void FontTools::FontEdit1()
{
    TMDIChild* doc = m_active();
    if (!doc)
        return;
    const std::optional<QFont> chosen = m_prompter.chooseFont(doc->Edit()->currentFont());
    if (!chosen)
        return;
    doc->Edit()->applyFont(*chosen);
    showFont(*chosen);
}

void FontTools::ColorSelect1()
{
    TMDIChild* doc = m_active();
    if (!doc)
        return;
    if (const std::optional<QColor> chosen = m_prompter.chooseColor(doc->Edit()->textColor()))
        doc->Edit()->setTextColor(*chosen);
}
