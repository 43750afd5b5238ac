// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "platform/workfolder.h"
#include "workbench/find/teksform.h"
#include "workbench/find/tfindform.h"
#include "workbench/info/tinfoform.h"
#include "workbench/info/webvisning.h"

#include <functional>
#include <QAction>
#include <QElapsedTimer>

// Windows come back where they were left, start after start, under a real window manager:
// the frame's corner is kept and put back, never mixed with the inside's corner.
// Runs on its own Xvfb display with openbox (tests/support/openbox-display.sh).
class TestWindowPlaces : public QObject {
    Q_OBJECT

    // Waits by the clock: a loaded machine may take seconds to map and frame a window.
    static bool waitFor(const std::function<bool()>& done, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            QTest::qWait(50);
        }
        return true;
    }
    // Shown, mapped and given its frame by the window manager.
    static bool framed(QWidget* w)
    {
        return waitFor([w] {
            return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()
                && w->geometry().top() > w->pos().y();
        });
    }

    QWidget* teks(MainFormFixture& f)
    {
        auto* w = f.main->findChild<TeksForm*>();
        if (w && !w->isVisible())
            f.main->findChild<QAction*>("AeksForm")->trigger();
        return w;
    }
    QWidget* find(MainFormFixture& f)
    {
        f.main->findChild<QAction*>("AFindDok")->trigger();
        return f.main->findChild<Tfindform*>();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X display with a window manager (run through ctest)");
    }

    void placesSurviveRestarts()
    {
        MainFormFixture f;
        f.makePersonalFolders(f.platform.user);
        const QPoint mainAt(150, 199), teksAt(620, 300), findAt(300, 380);
        for (int start = 0; start < 3; ++start) {
            f.start();
            QVERIFY(framed(f.main.get()));
            QWidget* t = teks(f);
            QWidget* s = find(f);
            QVERIFY(t && s);
            QVERIFY(framed(t));
            QVERIFY(framed(s));
            if (start == 0) {
                f.main->move(mainAt);
                t->move(teksAt);
                s->move(findAt);
            }
            const QString round = QString("start %1").arg(start + 1);
            const QList<std::pair<QWidget*, QPoint>> places
                = { { f.main.get(), mainAt }, { t, teksAt }, { s, findAt } };
            for (const auto& [w, at] : places)
                QVERIFY2(waitFor([w, at] { return w->pos() == at; }, 10000),
                    qPrintable(QString("%1, %2: at %3,%4, kept %5,%6")
                                   .arg(round, w->windowTitle())
                                   .arg(w->x())
                                   .arg(w->y())
                                   .arg(at.x())
                                   .arg(at.y())));
            f.main->GemOpt();
            f.main.reset();
        }
    }

    // The help window's first place is the top left corner: its frame's corner, not its
    // inside's, or the title bar lies above the screen and the window cannot be dragged.
    void helpOpensWithItsTitleBarOnScreen()
    {
        MainFormFixture f;
        WorkFolder::copyTree(
            qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder", f.platform.work);
        f.makePersonalFolders(f.platform.user);
        f.start();
        QVERIFY(framed(f.main.get()));
        f.main->findChild<QAction*>("AInformation")->trigger();
        auto* help = f.main->findChild<Tinfoform*>();
        QVERIFY(help);
        QVERIFY(framed(help));
        QVERIFY2(waitFor([help] { return help->pos() == QPoint(0, 0); }, 10000),
            qPrintable(QString("frame at %1,%2").arg(help->x()).arg(help->y())));
    }
};

int main(int argc, char* argv[])
{
    // As the program starts: the OpenGL context the browser engine shares is made only when
    // the first page is shown.
    forberedWebvisning();
    QApplication app(argc, argv);
    TestWindowPlaces t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_windowplaces.moc"
