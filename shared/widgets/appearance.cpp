// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include "shared/settingsfile.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QRegularExpression>

namespace Appearance {

QString settingsPath(const QString& workFolder)
{
    return workFolder + QStringLiteral("/options/udseende.txt");
}

ColourChoice load(const QString& workFolder)
{
    const int value = SettingsFile::load(settingsPath(workFolder)).integer(1, 0);
    return value == 1 ? ColourChoice::Dark
        : value == 2  ? ColourChoice::FollowDesktop
                      : ColourChoice::Light;
}

bool save(const QString& workFolder, ColourChoice choice)
{
    return SettingsFile().add(int(choice)).saveAsked(settingsPath(workFolder)).ok();
}

namespace {

// 1 prefer dark, 2 prefer light, 0 no preference; nothing when no portal answers.
std::optional<uint> portalColourScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // The portal's Read() wraps the value in one variant more than the value itself.
    QVariant v = reply.arguments().constFirst();
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    return ok ? std::optional<uint>(scheme) : std::nullopt;
}

} // namespace

bool desktopPrefersDark(const QApplication& app)
{
    if (const std::optional<uint> scheme = portalColourScheme(); scheme && *scheme != 0)
        return *scheme == 1;
    const QPalette p = app.palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QColor darkVariant(const QColor& light)
{
    const QColor hsl = light.toHsl();
    // Pale surfaces become deep blue-greys, dark text becomes pale; the accent blues in the
    // middle keep their weight. Saturation is eased so the dark surfaces are not inky.
    const double l = hsl.lightnessF();
    const double dark = 0.11 + (1.0 - l) * 0.76;
    return QColor::fromHslF(hsl.hslHueF() < 0 ? 0.58 : hsl.hslHueF(), hsl.hslSaturationF() * 0.55,
        std::clamp(dark, 0.0, 1.0))
        .toRgb();
}

QString darkSheet(const QString& lightSheet)
{
    static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    QString out;
    qsizetype last = 0;
    for (auto it = hex.globalMatch(lightSheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(lightSheet).mid(last, m.capturedStart() - last);
        out += darkVariant(QColor(m.captured())).name();
        last = m.capturedEnd();
    }
    out += QStringView(lightSheet).mid(last);
    return out;
}

} // namespace Appearance
