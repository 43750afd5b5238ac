// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <functional>
#include <QMainWindow>

class FarveGitter;
class QAction;
class QComboBox;
class QLabel;
class QTextCharFormat;
class QTextEdit;
class QTextDocument;
class TFontSizeComboBox;
class Tprintform;

// The node text editor "Struktur tekst": rich text with font, size, colour, style,
// alignment and bullets, the edit menu, and a status bar with the caret's place. The main
// window fills, empties and saves its document.
class TeditForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TeditForm(QString optfil, QWidget* parent = nullptr);

    QTextEdit* infoTekst() const { return m_tekst; }
    QTextDocument* document() const;
    void setPrintForm(Tprintform* form) { m_printForm = form; }
    // The file "Rediger i andet program" opens; empty keeps the action disabled.
    void setAndetFil(const QString& path);
    // How "Rediger i andet program" opens the file.
    void setOpener(std::function<void(const QString&)> opener) { m_opener = std::move(opener); }
    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

    Status GemOpt() const;
    void HentOpt();
    void XYinfo();
    void GetFontNames();
    void FontFelter(const QString& FontNavn);
    int FontFelterSize(const QString& FontNavn, int Fontdim);
    void SetSize(int Siz);

    QString statusText(int panel) const;
    TFontSizeComboBox* sizBox() const { return m_sizBox; }
    QComboBox* fontName() const { return m_fontName; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    QWidget* createFontPanel();
    void createToolBar();
    void createStatusBar();
    void mergeFormat(const QTextCharFormat& format);
    void fontNameChosen(int index);
    void toggleBullet();

    QString m_optfil;
    QString m_andetFil;
    std::function<void(const QString&)> m_opener;
    std::function<bool()> m_closeGuard;
    QString m_oldFontSizname;
    QString m_oldFontname;
    QTextEdit* m_tekst = nullptr;
    QComboBox* m_fontName = nullptr;
    TFontSizeComboBox* m_sizBox = nullptr;
    FarveGitter* m_farver = nullptr;
    Tprintform* m_printForm = nullptr;
    QLabel* m_panels[7] {};
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QAction* m_strike = nullptr;
    QAction* m_left = nullptr;
    QAction* m_center = nullptr;
    QAction* m_right = nullptr;
    QAction* m_bullets = nullptr;
    QAction* m_agoEdit = nullptr;
    QAction* m_print = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_delete = nullptr;
    QMenu* m_editMenu = nullptr;
};
