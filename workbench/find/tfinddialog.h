// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soegedialog.h"

class QRadioButton;

// "Find": searches the active document down or up from the selection. F3 repeats the last
// search without the dialog.
class TFindDialog : public SoegeDialog {
    Q_OBJECT
public:
    TFindDialog(FindHost& host, QWidget* parent = nullptr);

    bool nedad() const;
    void setNedad(bool ned);
    // "Find næste"; false when nothing was found (no message: the caret stays).
    bool findNaeste();
    // F3: the last search again; shows the dialog when there has been none.
    void findIgen();

protected:
    void opdater() override;

private:
    QRadioButton* m_op;
    QRadioButton* m_ned;
    QPushButton* m_findKnap;
};
