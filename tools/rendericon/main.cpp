// SPDX-License-Identifier: GPL-3.0-or-later
// rendericon IN.svg OUT_FOLDER SIZE...: the application icon as PNG files
// OUT_FOLDER/SIZExSIZE/apps/NAME.png for the hicolor icon theme, drawn by Qt's SVG plugin.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

// For each size, the SVG is read again at that size, so the plugin draws each size itself rather
// than scaling a finished bitmap.
int main(int argc, char* argv[])
{
    // Set without checking first and before QGuiApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // The program name, the input file, the folder and at least one size.
    if (args.size() < 4) {
        err << "Brug: rendericon IND.svg UDMAPPE STØRRELSE...\n";
        return 2;
    }
    const QString name = QFileInfo(args.at(1)).completeBaseName() + QStringLiteral(".png");
    for (const QString& sizeText : args.mid(3)) {
        // Text that is not a number gives 0.
        const int size = sizeText.toInt();
        // A fresh reader for each size, since one reader reads its image only once.
        QImageReader reader(args.at(1));
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        // The first failure stops the run, and sizes written before it stay on disk; the message
        // uses the reader's error text even when making the folder or saving is what failed.
        if (image.isNull() || !QDir().mkpath(folder) || !image.save(folder + u'/' + name, "PNG")) {
            err << "rendericon: " << args.at(1) << " i " << size << ": " << reader.errorString()
                << '\n';
            return 1;
        }
    }
    return 0;
}
