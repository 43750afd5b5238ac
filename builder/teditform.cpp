// SPDX-License-Identifier: GPL-3.0-or-later
#include "teditform.h"

#include "farvegitter.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/fontsizebox.h"
#include "shared/widgets/print/tprintform.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QAction* makeAction(
    QObject* parent, const QString& text, const QString& hint, const QKeySequence& key = {})
{
    auto* a = new QAction(text, parent);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setShortcut(key);
    return a;
}

} // namespace

TeditForm::TeditForm(QString optfil, QWidget* parent)
    : QMainWindow(parent)
    , m_optfil(std::move(optfil))
{
    setWindowTitle(QStringLiteral("Struktur tekst"));
    setMinimumSize(411, 312);
    resize(860, 540);
    m_tekst = new QTextEdit;
    m_tekst->setAcceptRichText(true);
    m_tekst->setTabChangesFocus(false);
    m_tekst->installEventFilter(this);
    m_tekst->viewport()->installEventFilter(this);

    createActions();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->addWidget(createFontPanel());
    layout->addWidget(m_tekst, 1);
    setCentralWidget(central);
    createToolBar();
    createStatusBar();

    // Courier New where it is installed; the font database substitutes its metric twin.
    const QFont font(QStringLiteral("Courier New"), 10);
    m_tekst->document()->setDefaultFont(font);
    m_tekst->setCurrentFont(font);
    QPalette pal = m_tekst->palette();
    pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    m_tekst->setPalette(pal);

    HentOpt();
    GetFontNames();
    FontFelter(QFontInfo(font).family());
    FontFelterSize(QFontInfo(font).family(), 10);
    m_oldFontname.clear();
    connect(m_tekst, &QTextEdit::cursorPositionChanged, this, &TeditForm::XYinfo);
    connect(m_tekst, &QTextEdit::currentCharFormatChanged, this, &TeditForm::XYinfo);
    XYinfo();
}

QTextDocument* TeditForm::document() const
{
    return m_tekst->document();
}

void TeditForm::createActions()
{
    m_print = makeAction(this, QStringLiteral("Print"), QStringLiteral("Åben printboksen"));
    connect(m_print, &QAction::triggered, this, [this] {
        if (m_printForm) {
            m_printForm->show();
            m_printForm->raise();
        }
    });
    m_bold
        = makeAction(this, QStringLiteral("Fed"), QStringLiteral("Fed skrift"), QKeySequence::Bold);
    m_italic = makeAction(
        this, QStringLiteral("Kursiv"), QStringLiteral("Kursiv tekst"), QKeySequence::Italic);
    m_underline = makeAction(this, QStringLiteral("Understreg"), QStringLiteral("Understreg tekst"),
        QKeySequence::Underline);
    m_strike = makeAction(this, QStringLiteral("Overstreg"), QStringLiteral("Overstreg tekst"));
    for (QAction* a : { m_bold, m_italic, m_underline, m_strike })
        a->setCheckable(true);
    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    connect(m_strike, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontStrikeOut(on);
        mergeFormat(f);
    });

    m_left
        = makeAction(this, QStringLiteral("Venstrestil"), QStringLiteral("Venstrestiller teksten"));
    m_center = makeAction(this, QStringLiteral("Centrer"), QStringLiteral("Centrerer teksten"));
    m_right = makeAction(this, QStringLiteral("Højrestil"), QStringLiteral("Højrestiller teksten"));
    auto* align = new QActionGroup(this);
    const std::pair<QAction*, Qt::Alignment> aligns[] = { { m_left, Qt::AlignLeft },
        { m_center, Qt::AlignHCenter }, { m_right, Qt::AlignRight } };
    for (const auto& [action, flag] : aligns) {
        action->setCheckable(true);
        align->addAction(action);
        connect(action, &QAction::triggered, this,
            [this, f = flag] { m_tekst->setAlignment(f | Qt::AlignAbsolute); });
    }
    m_bullets = makeAction(
        this, QStringLiteral("Prik"), QStringLiteral("Indsæt prik før aktuelle linie"));
    m_bullets->setCheckable(true);
    connect(m_bullets, &QAction::triggered, this, &TeditForm::toggleBullet);

    m_agoEdit = makeAction(
        this, QStringLiteral("Rediger i andet program"), QStringLiteral("Rediger i andet program"));
    m_agoEdit->setEnabled(false);
    connect(m_agoEdit, &QAction::triggered, this, [this] {
        if (m_opener)
            m_opener(m_andetFil);
    });

    m_undo = makeAction(this, QStringLiteral("Annuller"),
        QStringLiteral("Annuller sidste handling"), QKeySequence::Undo);
    m_cut = makeAction(this, QStringLiteral("Klip"),
        QStringLiteral("Klipper valgte tekst ud og anbringer det på klipbordet"),
        QKeySequence::Cut);
    m_copy = makeAction(this, QStringLiteral("Kopier"),
        QStringLiteral("Kopierer valgte og anbringer det på klipbordet"), QKeySequence::Copy);
    m_paste = makeAction(
        this, QStringLiteral("Indsæt"), QStringLiteral("Indsæt fra klipbord"), QKeySequence::Paste);
    m_selectAll = makeAction(this, QStringLiteral("Vælg alt"),
        QStringLiteral("Vælger hele dokumentet"), QKeySequence::SelectAll);
    m_delete = makeAction(this, QStringLiteral("Slet"),
        QStringLiteral("Slet valgte del fra dokumentet"), QKeySequence::Delete);
    connect(m_undo, &QAction::triggered, m_tekst, &QTextEdit::undo);
    connect(m_cut, &QAction::triggered, m_tekst, &QTextEdit::cut);
    connect(m_copy, &QAction::triggered, m_tekst, &QTextEdit::copy);
    connect(m_paste, &QAction::triggered, m_tekst, &QTextEdit::paste);
    connect(m_selectAll, &QAction::triggered, m_tekst, &QTextEdit::selectAll);
    connect(m_delete, &QAction::triggered, this,
        [this] { m_tekst->textCursor().removeSelectedText(); });
    for (QAction* a :
        { m_bold, m_italic, m_underline, m_undo, m_cut, m_copy, m_paste, m_selectAll, m_delete }) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }

    m_editMenu = new QMenu(this);
    m_editMenu->addAction(m_undo);
    m_editMenu->addSeparator();
    m_editMenu->addActions({ m_cut, m_copy, m_paste });
    m_editMenu->addSeparator();
    m_editMenu->addActions({ m_selectAll, m_delete });
    m_tekst->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tekst, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { m_editMenu->exec(m_tekst->mapToGlobal(p)); });
}

QWidget* TeditForm::createFontPanel()
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* nameCol = new QVBoxLayout;
    nameCol->addWidget(new QLabel(QStringLiteral("Fontnavn")));
    m_fontName = new QComboBox;
    m_fontName->setMaxVisibleItems(12);
    m_fontName->setMinimumWidth(170);
    nameCol->addWidget(m_fontName);
    auto* sizeCol = new QVBoxLayout;
    sizeCol->addWidget(new QLabel(QStringLiteral("Font størrelse")));
    m_sizBox = new TFontSizeComboBox;
    m_sizBox->setMinimumWidth(60);
    sizeCol->addWidget(m_sizBox);
    row->addLayout(nameCol);
    row->addLayout(sizeCol);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(2);
    for (int size : { 10, 11, 12, 14 }) {
        auto* b = new QToolButton;
        b->setText(QString::number(size));
        b->setToolTip(QStringLiteral("Skriftstørrelse %1").arg(size));
        b->setFixedWidth(28);
        connect(b, &QToolButton::clicked, this, [this, size] { SetSize(size); });
        quick->addWidget(b);
    }
    auto* quickCol = new QVBoxLayout;
    quickCol->addStretch();
    quickCol->addLayout(quick);
    row->addLayout(quickCol);
    row->addSpacing(8);
    m_farver = new FarveGitter;
    row->addWidget(m_farver, 0, Qt::AlignBottom);
    row->addStretch();

    connect(m_fontName, &QComboBox::activated, this, &TeditForm::fontNameChosen);
    connect(m_sizBox, &QComboBox::activated, this, [this](int i) {
        QTextCharFormat f;
        f.setFontPointSize(m_sizBox->itemText(i).toInt());
        mergeFormat(f);
    });
    connect(m_farver, &FarveGitter::colourChosen, this, [this](const QColor& c) {
        QTextCharFormat f;
        f.setForeground(c);
        mergeFormat(f);
    });
    return panel;
}

void TeditForm::createToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Værktøjer"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(m_print);
    bar->addSeparator();
    auto* copyButton = new QToolButton;
    copyButton->setDefaultAction(m_copy);
    copyButton->setMenu(m_editMenu);
    copyButton->setPopupMode(QToolButton::MenuButtonPopup);
    copyButton->setStyleSheet(QStringLiteral("QToolButton { padding-right: 18px; }"));
    bar->addWidget(copyButton);
    bar->addSeparator();
    bar->addActions({ m_bold, m_italic, m_underline });
    bar->addSeparator();
    bar->addActions({ m_left, m_center, m_right });
    bar->addSeparator();
    bar->addAction(m_bullets);
    bar->addSeparator();
    bar->addAction(m_agoEdit);
    // Show the styles on their own buttons.
    const std::pair<QAction*, void (QFont::*)(bool)> styled[] = { { m_bold, &QFont::setBold },
        { m_italic, &QFont::setItalic }, { m_underline, &QFont::setUnderline } };
    for (const auto& [action, setter] : styled) {
        QFont f = action->font();
        (f.*setter)(true);
        action->setFont(f);
    }
}

void TeditForm::createStatusBar()
{
    const char* texts[7] = { "Linie antal", "", "Linie", "", "Position", "", "" };
    for (int i = 0; i < 7; ++i) {
        m_panels[i] = new QLabel(QString::fromUtf8(texts[i]));
        m_panels[i]->setMinimumWidth(i % 2 ? 50 : 0);
        statusBar()->addWidget(m_panels[i], i == 6 ? 1 : 0);
    }
}

QString TeditForm::statusText(int panel) const
{
    return m_panels[panel]->text();
}

void TeditForm::mergeFormat(const QTextCharFormat& format)
{
    m_tekst->mergeCurrentCharFormat(format);
    XYinfo();
}

void TeditForm::toggleBullet()
{
    QTextCursor c = m_tekst->textCursor();
    if (QTextList* list = c.currentList()) {
        QTextBlockFormat plain;
        plain.setIndent(0);
        list->remove(c.block());
        c.setBlockFormat(plain);
    } else {
        c.createList(QTextListFormat::ListDisc);
    }
    XYinfo();
}

void TeditForm::setAndetFil(const QString& path)
{
    m_andetFil = path;
    m_agoEdit->setEnabled(!path.isEmpty());
}

void TeditForm::XYinfo()
{
    const QTextCursor c = m_tekst->textCursor();
    const QTextCharFormat f = m_tekst->currentCharFormat();
    // The family actually used: "Courier New" is often stood in for by its metric twin.
    const QString family = QFontInfo(f.font()).family();
    FontFelter(family);
    FontFelterSize(family, int(std::lround(f.font().pointSizeF())));
    m_farver->setForegroundColour(
        f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color());
    m_bold->setChecked(f.fontWeight() >= QFont::Bold);
    m_italic->setChecked(f.fontItalic());
    m_underline->setChecked(f.fontUnderline());
    m_strike->setChecked(f.fontStrikeOut());
    const Qt::Alignment a = m_tekst->alignment();
    (a & Qt::AlignHCenter ? m_center : a & Qt::AlignRight ? m_right : m_left)->setChecked(true);
    m_bullets->setChecked(c.currentList() != nullptr);
    m_panels[1]->setText(QString::number(m_tekst->document()->blockCount()));
    m_panels[3]->setText(QString::number(c.blockNumber() + 1) + u' ');
    m_panels[5]->setText(QString::number(c.positionInBlock()) + u' ');
}

void TeditForm::GetFontNames()
{
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    m_fontName->clear();
    m_fontName->addItems(families);
}

void TeditForm::FontFelter(const QString& FontNavn)
{
    if (FontNavn != m_oldFontname && m_fontName->count() > 0)
        m_fontName->setCurrentIndex(m_fontName->findText(FontNavn));
    m_oldFontname = FontNavn;
}

int TeditForm::FontFelterSize(const QString& FontNavn, int Fontdim)
{
    if (FontNavn != m_oldFontSizname) {
        m_sizBox->SetFontName(FontNavn);
        m_oldFontSizname = FontNavn;
    }
    const int at = m_sizBox->findText(QString::number(Fontdim));
    m_sizBox->setCurrentIndex(at >= 0 ? at : (m_sizBox->count() > 0 ? 0 : -1));
    return m_sizBox->currentIndex() >= 0 ? m_sizBox->currentText().toInt() : Fontdim;
}

void TeditForm::SetSize(int Siz)
{
    const int at = m_sizBox->findText(QString::number(Siz));
    if (at < 0)
        return;
    m_sizBox->setCurrentIndex(at);
    QTextCharFormat f;
    f.setFontPointSize(Siz);
    mergeFormat(f);
}

void TeditForm::fontNameChosen(int index)
{
    const QString name = m_fontName->itemText(index);
    QTextCharFormat f;
    f.setFontFamilies({ name });
    m_tekst->mergeCurrentCharFormat(f);
    const int size = int(std::lround(m_tekst->currentCharFormat().font().pointSizeF()));
    const int chosen = FontFelterSize(name, size);
    if (chosen != size) {
        QTextCharFormat s;
        s.setFontPointSize(chosen);
        m_tekst->mergeCurrentCharFormat(s);
    }
    m_oldFontname = name;
    XYinfo();
}

Status TeditForm::GemOpt() const
{
    return Vinduesplads::save(m_optfil, geometry());
}

void TeditForm::HentOpt()
{
    const QRect designed(QPoint(120, 140), size());
    if (!QFileInfo::exists(m_optfil))
        return;
    setGeometry(Vinduesplads::load(m_optfil, designed));
}

void TeditForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_closeGuard || m_closeGuard())
        hide(); // it lives for the whole run
}

bool TeditForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        XYinfo();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TeditForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        XYinfo();
}
