// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/prompterproxy.h"
#include "support/fakeprompter.h"

#include <QTest>

// Messages given while the windows are still being built reach the user.
class TestPrompterProxy : public QObject {
    Q_OBJECT
private slots:
    void messagesBeforeTheTargetAreShownWhenItComes()
    {
        PrompterProxy proxy;
        proxy.information("Objektstrukturen kunne ikke læses.");
        proxy.captionedInformation("Fejlinformation", "Anden besked");
        QVERIFY(!proxy.askYesNo({ "Et spørgsmål" })); // no answer yet: "Nej"

        FakePrompter real;
        proxy.setTarget(&real);
        QCOMPARE(real.texts("information"),
            QStringList({ "Objektstrukturen kunne ikke læses.", "Anden besked" }));
        QCOMPARE(real.asked.at(1).caption, QString("Fejlinformation"));

        proxy.information("Senere");
        proxy.setTarget(&real); // nothing is shown twice
        QCOMPARE(real.texts("information").size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestPrompterProxy)
#include "tst_prompterproxy.moc"
