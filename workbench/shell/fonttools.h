// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QObject>

class Prompter;
class QFontComboBox;
class TFontSizeComboBox;
class TMDIChild;
struct MainOptions;

// The font name box, the size box and the font actions of the main window: they show the
// font at the caret and change the active document's font (the whole text of a plain
// document, the selection of a rich one) and the font new documents get.
class FontTools : public QObject {
    Q_OBJECT
public:
    FontTools(QFontComboBox* fontName, TFontSizeComboBox* sizbox, MainOptions& options,
        Prompter& prompter, std::function<TMDIChild*()> active, QObject* parent = nullptr);

    QString OldFontname;
    QString OldFontSizname;

    void FontFelter(const QString& FontNavn);
    int FontFelterSize(const QString& FontNavn, int Fontdim);
    // Shows a font without changing anything.
    void showFont(const QFont& font);

    void FontNameXChange();
    void SizboxXChange();
    void ASetFont();
    void FontEdit1();
    void ColorSelect1();

private:
    void setActiveSize(int size);

    QFontComboBox* m_fontName;
    TFontSizeComboBox* m_sizbox;
    MainOptions& m_options;
    Prompter& m_prompter;
    std::function<TMDIChild*()> m_active;
    bool m_showing = false;
};
