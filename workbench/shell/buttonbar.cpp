// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonbar.h"

#include "mainactions.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a raised button with the text under its icon that triggers the action and follows its
// enabled and checked state.
QToolButton* bigButton(QAction* action, const QString& twoLines, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    // The button shows the action's icon text, which stays put when the action changes.
    action->setIconText(twoLines);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(22, 22));
    QFont small = b->font();
    // The caption uses 85% of the button's font, for example 8.5 pt from 10 pt, so two lines fit
    // beside the small buttons.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    b->setFont(small);
    b->setMinimumWidth(50);
    b->setAutoRaise(true);
    return b;
}

QToolButton* smallButton(QAction* action, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setDefaultAction(action);
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
    return b;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ButtonBar::ButtonBar(const MainActions& actions, QWidget* parent)
    : QWidget(parent)
    , m_filtypeBox(new QComboBox(this))
    , m_fontBox(new QFontComboBox(this))
    , m_sizeBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("knapbar"));
    // Looks up a main action by its name; every name used below must exist among the main actions.
    auto a = [&actions](const char* name) { return actions.get(QString::fromLatin1(name)); };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(1);

    // Each caption breaks where the old two-line buttons broke it.
    row->addWidget(bigButton(a("Afilelist"), QStringLiteral("Fil-\npanel"), this));
    row->addWidget(bigButton(a("AeksForm"), QStringLiteral("Beskri-\nvelse"), this));
    row->addWidget(bigButton(a("AObjektstruktur"), QStringLiteral("Objekt\nstruktur"), this));
    row->addWidget(bigButton(a("AKommandoboks"), QStringLiteral("Kør-\nboks"), this));
    row->addWidget(bigButton(a("AWmiBar"), QStringLiteral("WMI\n"), this));
    row->addWidget(separator(this));

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    int column = 0;
    // The five file buttons fill the first row, columns 0 to 4.
    for (const char* name : { "FileNew1", "AnewFile", "FileOpen1", "AGem", "FileSaveAs1" })
        grid->addWidget(smallButton(a(name), this), 0, column++);
    QToolButton* find = smallButton(a("AFindDok"), this);
    auto* findMenu = new QMenu(find);
    findMenu->addActions({ a("AFind"), a("AErstat"), a("AFindDok") });
    find->setMenu(findMenu);
    // A click on the button's main part triggers AFindDok; the arrow part opens the menu with
    // find, replace and AFindDok again.
    find->setPopupMode(QToolButton::MenuButtonPopup);
    QToolButton* info = smallButton(a("AdokuInfo"), this);
    auto* textMenu = new QMenu(info);
    textMenu->addActions({ a("AopdelLinier"), a("Asimpel"), a("ADocScript") });
    info->setMenu(textMenu);
    info->setPopupMode(QToolButton::MenuButtonPopup);
    // The second row is aligned to the five columns above: find spans columns 0–1, information
    // spans 2–3, and close-all sits in column 4.
    grid->addWidget(find, 1, 0, 1, 2);
    grid->addWidget(info, 1, 2, 1, 2);
    grid->addWidget(smallButton(a("AlukAlle"), this), 1, 4);
    row->addLayout(grid);
    row->addWidget(separator(this));

    QToolButton* types = bigButton(a("ABestemFiltyper"), QStringLiteral("Bestem\nfiltyper"), this);
    row->addWidget(types);
    m_filtypeBox->setObjectName(QStringLiteral("filtypeBox"));
    m_filtypeBox->setToolTip(QStringLiteral("Nye dokumenter er af valgte type"));
    m_filtypeBox->setStatusTip(m_filtypeBox->toolTip());
    m_filtypeBox->setMinimumContentsLength(16);
    // The longest shipped type name shows whole, also at the window's first size (900 wide).
    m_filtypeBox->setMinimumWidth(
        m_filtypeBox->fontMetrics().horizontalAdvance(QStringLiteral("Visual Basic Script (*.vbs)"))
        + 28);
    row->addWidget(labelled(QStringLiteral("Filtype"), m_filtypeBox));
    row->addWidget(separator(this));

    m_fontBox->setObjectName(QStringLiteral("FontName"));
    m_fontBox->setMinimumWidth(106);
    m_fontBox->setMaximumWidth(200);
    row->addWidget(labelled(QStringLiteral("Font"), m_fontBox));
    m_sizeBox->setObjectName(QStringLiteral("Sizbox"));
    m_sizeBox->setMinimumContentsLength(3);
    QWidget* sizeField = labelled(QStringLiteral("Fontstørelse"), m_sizeBox);
    // The cast holds because labelled always gives its box a QVBoxLayout. The column is kept so
    // setSizeBox can swap the field in the same place.
    m_sizeColumn = static_cast<QVBoxLayout*>(sizeField->layout());
    row->addWidget(sizeField);
    auto* setFont = new QToolButton(this);
    // The button keeps its short caption; the menu says what the font is for.
    a("ASaetFont")->setIconText(QStringLiteral("Sæt font"));
    setFont->setDefaultAction(a("ASaetFont"));
    setFont->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Aligned to the bottom so the caption lines up with the boxes under their labels.
    row->addWidget(setFont, 0, Qt::AlignBottom);
    // The stretch takes the spare width and keeps all the controls packed to the left.
    row->addStretch(1);
}

// Puts the label above the field in a box of its own. The buddy link lets the label's shortcut, if
// it has one, move focus to the field.
QWidget* ButtonBar::labelled(const QString& label, QWidget* field)
{
    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(1, 0, 1, 0);
    col->setSpacing(1);
    auto* text = new QLabel(label, box);
    text->setBuddy(field);
    col->addWidget(text);
    col->addWidget(field);
    return box;
}

void ButtonBar::setSizeBox(QComboBox* box)
{
    // replaceWidget keeps the box's place under its label. After the old box is deleted, any
    // pointer taken earlier from sizeBox() points to freed memory, so callers must fetch it again.
    m_sizeColumn->replaceWidget(m_sizeBox, box);
    // The new box gets the same object name and width rule as the one it replaces.
    box->setObjectName(QStringLiteral("Sizbox"));
    box->setMinimumContentsLength(3);
    delete m_sizeBox;
    m_sizeBox = box;
}
