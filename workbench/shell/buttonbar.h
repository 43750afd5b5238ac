// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class MainActions;
class QComboBox;
class QFontComboBox;

// The main window's button bar: the panel buttons, the small document toolbar in two
// rows, the file-type box and the font boxes.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    ButtonBar(const MainActions& actions, QWidget* parent);

    QComboBox* filtypeBox() const { return m_filtypeBox; }
    QFontComboBox* fontBox() const { return m_fontBox; }
    QComboBox* sizeBox() const { return m_sizeBox; }
    // The font size box is made by the caller when it is a box of its own kind.
    void setSizeBox(QComboBox* box);

private:
    QWidget* labelled(const QString& label, QWidget* field);

    QComboBox* m_filtypeBox;
    QFontComboBox* m_fontBox;
    QComboBox* m_sizeBox;
    class QVBoxLayout* m_sizeColumn = nullptr;
};
