// SPDX-License-Identifier: GPL-3.0-or-later
#include "infoside.h"

#include "shared/rtf/rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>
#include <QTextDocument>

namespace {

// Drops the last five characters, ".html", so "html/side.html" becomes "html/side.rtf"; it is only
// called on names ending in ".html".
QString rtfFor(const QString& html)
{
    return html.left(html.size() - 5) + QStringLiteral(".rtf");
}

} // namespace

InfoSide findSide(const QString& maal)
{
    InfoSide side;
    const QUrl adresse(maal);
    // A scheme of two or more letters that is not file: is kept as an address. A one-letter
    // scheme, as QUrl reads "C:/x.html" with the scheme "c", falls through to be treated as a
    // path.
    if (!adresse.scheme().isEmpty() && adresse.scheme().size() > 1 && !adresse.isLocalFile()) {
        side.url = adresse;
        return side;
    }
    // A file: URL becomes its local path; any other target is used as written.
    const QString sti = adresse.isLocalFile() ? adresse.toLocalFile() : maal;
    side.slags = InfoSide::Slags::Fil;
    side.url = QUrl::fromLocalFile(sti);
    // A converted page is named by its ".rtf" file in the history, so both ways lead here.
    QString rtf;
    // An ".rtf" target is used as it stands. An ".html" target turns to its ".rtf" twin only when
    // the HTML file itself is missing, so an existing "a.html" is shown even if "a.rtf" exists.
    if (sti.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        rtf = sti;
    else if (!QFileInfo(sti).isFile() && sti.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        rtf = rtfFor(sti);
    // Without an existing RTF file the page stays a plain file, with the path as given.
    if (rtf.isEmpty() || !QFileInfo(rtf).isFile())
        return side;
    side.slags = InfoSide::Slags::Rtf;
    side.url = QUrl::fromLocalFile(rtf);
    return side;
}

Result<QString> rtfSomHtml(const QString& rtfFil)
{
    const QString navn = QFileInfo(rtfFil).fileName();
    const QLocale dansk(QLocale::Danish);
    // The size is checked before any reading. A file of 5242880 bytes reports "5,0" MB, with a
    // Danish decimal comma; the limit is shown in whole MB by shifting out 20 bits.
    if (const qint64 stoerrelse = QFileInfo(rtfFil).size(); stoerrelse > maksRtfSide)
        return Result<QString>::failure(
            QStringLiteral("Siden %1 vises ikke: filen fylder %2 MB, og sider over %3 MB "
                           "omsættes ikke fra RTF.")
                .arg(navn, dansk.toString(double(stoerrelse) / (1 << 20), 'f', 1),
                    dansk.toString(maksRtfSide >> 20)));
    QTextDocument doc;
    const Result<RichTextRead> laest = readRichTextFile(rtfFil, doc);
    if (!laest)
        return Result<QString>::failure(
            QStringLiteral("Siden %1 kunne ikke læses: %2").arg(navn, laest.error()));
    QString html = doc.toHtml();
    // Qt writes the fonts of the RTF into the body; the page keeps them but gains a margin
    // and a width that suits a narrow window.
    const QString stil = QStringLiteral(
        "<style>body{margin:1em;max-width:46em;line-height:1.45}img{max-width:100%}</style>");
    // The style goes in just before "</head>"; if that tag is absent, the page is kept without it.
    const qsizetype head = html.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        html.insert(head, stil);
    // Only this exact doctype string is replaced; any other text is left unchanged.
    html.replace(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"),
        QStringLiteral("<!DOCTYPE html>"));
    // The limit is measured in UTF-8 bytes of the final page, after the style has been added.
    if (html.toUtf8().size() > maksHtmlSide)
        return Result<QString>::failure(
            QStringLiteral("Siden %1 vises ikke: som HTML fylder den over %2 MB.")
                .arg(navn, dansk.toString(maksHtmlSide >> 20)));
    return html;
}

QString fejlside(const QString& grund)
{
    // The reason is escaped, so a reason holding < or & shows as text and not as markup.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<style>body{margin:1em;"
                          "font-family:sans-serif}</style></head><body>"
                          "<h3>Siden kan ikke vises</h3><p>%1</p></body></html>")
        .arg(grund.toHtmlEscaped());
}

void RtfOmsaetter::start(const QString& rtfFil)
{
    // Each start raises m_nummer. A job that finishes after a later start emits nothing, so only
    // the newest request reports, and the watcher is deleted in either case.
    const int nummer = ++m_nummer;
    auto* vagt = new QFutureWatcher<Result<QString>>(this);
    connect(vagt, &QFutureWatcherBase::finished, this, [this, vagt, nummer, rtfFil] {
        vagt->deleteLater();
        if (nummer != m_nummer)
            return;
        const Result<QString> r = vagt->result();
        // On failure the page argument is empty and the third argument carries the message.
        emit faerdig(rtfFil, r ? *r : QString(), r.error());
    });
    // The conversion runs on the thread pool with its own copy of the path. Running out of memory
    // while converting becomes an ordinary failure with a message.
    vagt->setFuture(QtConcurrent::run([rtfFil]() -> Result<QString> {
        try {
            return rtfSomHtml(rtfFil);
        } catch (const std::bad_alloc&) {
            return Result<QString>::failure(
                QStringLiteral("Siden %1 vises ikke: der var ikke hukommelse nok til at læse "
                               "den.")
                    .arg(QFileInfo(rtfFil).fileName()));
        }
    }));
}

bool maaLaeses(const QUrl& fil, const QString& mappe)
{
    // Non-local addresses are always allowed; local files only when they lie below mappe, and an
    // empty mappe allows no local file.
    if (!fil.isLocalFile())
        return true;
    if (mappe.isEmpty())
        return false;
    // A missing folder gives an empty canonical path, which refuses everything. Example: mappe
    // "/info" and file "/info/../etc/x" cleans to "/etc/x", which fails the prefix test. The added
    // '/' keeps "/info2/x" from matching "/info".
    const QString rod = QFileInfo(mappe).canonicalFilePath();
    const QFileInfo info(fil.toLocalFile());
    // A file that is not there has no links to resolve; its written path must stay inside.
    const QString sti
        = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return !rod.isEmpty() && sti.startsWith(rod + u'/');
}

QString stedNavn(const QString& infomappe, const QUrl& indlaest)
{
    // Returns the path below the folder, for example "html/x.htm" for "/a/info/html/x.htm" under
    // "/a/info". It is empty for a non-local address, a file outside the folder or a file that
    // does not exist.
    if (!indlaest.isLocalFile() || infomappe.isEmpty())
        return {};
    const QString fil = QDir::cleanPath(indlaest.toLocalFile());
    // cleanPath removes any trailing separator, so adding one gives exactly one before the
    // relative part.
    const QString mappe = QDir::cleanPath(infomappe) + u'/';
    if (!fil.startsWith(mappe))
        return {};
    const QString p = fil.mid(mappe.size());
    return QFileInfo(mappe + p).isFile() ? p : QString();
}
