// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/appearance.h"
#include "shared/widgets/appstyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel in 0..1 is linearised: near black it is divided by 12.92, and above 0.03928 it
    // goes through the 2.4 power curve. The three channels are then weighted, with green counting
    // most.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
            + 0.0722 * channel(c.blueF());
    };
    // Adding 0.05 to both values keeps the ratio finite for pure black. Dividing the larger by the
    // smaller makes the result at least 1 in either argument order; white on black gives 1.05 /
    // 0.05 = 21.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

} // namespace

class TstAppearance : public QObject {
    Q_OBJECT

private slots:
    // Registers the compiled-in resource named style once, before any test in this class runs.
    void initTestCase() { Q_INIT_RESOURCE(style); }

    // Text stays readable on the surfaces it is drawn on, and the surfaces turn dark.
    void darkVariantKeepsContrast_data()
    {
        // Each row pairs a light-theme text colour with the surface it is drawn on, and
        // darkVariant converts both separately.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("surface");
        QTest::newRow("window text") << "#1e2a38"
                                     << "#eef3f8";
        QTest::newRow("menu item") << "#10243a"
                                   << "#d7e7f7";
        QTest::newRow("tab") << "#3a4a5c"
                             << "#dfe8f1";
        QTest::newRow("status bar") << "#2a3a4c"
                                    << "#e4ecf5";
        QTest::newRow("group title") << "#2d5a8a"
                                     << "#eef3f8";
        QTest::newRow("editor") << "#1e2a38"
                                << "#ffffff";
    }

    void darkVariantKeepsContrast()
    {
        QFETCH(QString, text);
        QFETCH(QString, surface);
        const QColor darkText = Appearance::darkVariant(QColor(text));
        const QColor darkSurface = Appearance::darkVariant(QColor(surface));
        // Lightness is on the 0..255 scale. The surface must fall below 70, the text must end up
        // lighter than its surface, and the ratio must reach 4.5, the WCAG minimum for normal
        // text.
        QVERIFY(darkSurface.lightness() < 70);
        QVERIFY(darkText.lightness() > darkSurface.lightness());
        QVERIFY2(contrast(darkText, darkSurface) >= 4.5,
            qPrintable(QString::number(contrast(darkText, darkSurface))));
    }

    void darkSheetTurnsEveryColour()
    {
        // The light sheet mixes upper- and lower-case hex and ends with a comment holding a
        // three-digit colour. Both six-digit colours must be replaced by their darkVariant names,
        // while selector text and the trailing comment pass through unchanged.
        const QString light = "QMenu { background: #fbfdff; border: 1px solid #A9BDD3; }\n"
                              "QLabel { color: #1e2a38; } /* #abc is left */";
        const QString dark = Appearance::darkSheet(light);
        QVERIFY(!dark.contains("#fbfdff") && !dark.contains("#A9BDD3"));
        QVERIFY(dark.contains(Appearance::darkVariant(QColor("#fbfdff")).name()));
        QVERIFY(dark.contains("QLabel { color: "));
        QVERIFY(dark.endsWith("/* #abc is left */"));
        // The real sheet loads in both variants.
        QVERIFY(applyIcebergClassico(*qApp, true));
        // Applying true and then false checks that the light variant brings the Window colour back
        // above 200, so the dark palette does not stick.
        QVERIFY(qApp->palette().color(QPalette::Window).lightness() < 70);
        QVERIFY(applyIcebergClassico(*qApp, false));
        QVERIFY(qApp->palette().color(QPalette::Window).lightness() > 200);
    }

    void choiceIsKeptInTheWorkFolder()
    {
        // All steps share one temporary folder, so each load sees what the saves before it wrote.
        QTemporaryDir dir;
        QCOMPARE(Appearance::load(dir.path()), ColourChoice::Light); // no file yet
        QVERIFY(QDir(dir.path()).mkpath("options"));
        QVERIFY(Appearance::save(dir.path(), ColourChoice::FollowDesktop));
        QCOMPARE(Appearance::load(dir.path()), ColourChoice::FollowDesktop);
        // Overwriting the settings file with text that names no choice makes load fall back to
        // Light, the same result as a missing file.
        QFile broken(Appearance::settingsPath(dir.path()));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("mørk\r\n");
        broken.close();
        QCOMPARE(Appearance::load(dir.path()), ColourChoice::Light);
        QVERIFY(Appearance::save(dir.path(), ColourChoice::Dark));
        // applyChosenStyle reads the Dark choice saved just before it, and the Base colour of the
        // palette turns dark.
        QVERIFY(applyChosenStyle(*qApp, dir.path()));
        QVERIFY(qApp->palette().color(QPalette::Base).lightness() < 70);
    }
};

QTEST_MAIN(TstAppearance)
#include "tst_appearance.moc"
