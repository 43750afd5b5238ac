// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/danish.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// Qt's own buttons and dialogs speak Danish once the translations are installed.
class TestDanish : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsAreDanish()
    {
        QVERIFY(installDanishTranslations(*qApp));
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QString("Annuller"));
    }
};

QTEST_MAIN(TestDanish)
#include "tst_danish.moc"
