#include "infoside.h"

#include "shared/rtf/rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

QString rtfFor(const QString& html)
{
    return html.left(html.size() - 5) + QStringLiteral(".rtf");
}

} // namespace

InfoSide findSide(const QString& maal)
{
    InfoSide side;
    const QUrl adresse(maal);
    if (!adresse.scheme().isEmpty() && adresse.scheme().size() > 1 && !adresse.isLocalFile()) {
        side.url = adresse;
        return side;
    }
    const QString sti = adresse.isLocalFile() ? adresse.toLocalFile() : maal;
    side.slags = InfoSide::Slags::Fil;
    side.url = QUrl::fromLocalFile(sti);
    // A converted page is named by its ".rtf" file in the history, so both ways lead here.
    QString rtf;
    if (sti.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        rtf = sti;
    else if (!QFileInfo(sti).isFile() && sti.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        rtf = rtfFor(sti);
    if (rtf.isEmpty() || !QFileInfo(rtf).isFile())
        return side;
    QString html = rtfSomHtml(rtf);
    if (html.isEmpty())
        return side;
    side.slags = InfoSide::Slags::Html;
    side.url = QUrl::fromLocalFile(rtf);
    side.html = std::move(html);
    return side;
}

QString rtfSomHtml(const QString& rtfFil)
{
    QTextDocument doc;
    if (!readRichTextFile(rtfFil, doc))
        return {};
    QString html = doc.toHtml();
    // Qt writes the fonts of the RTF into the body; the page keeps them but gains a margin
    // and a width that suits a narrow window.
    const QString stil = QStringLiteral(
        "<style>body{margin:1em;max-width:46em;line-height:1.45}img{max-width:100%}</style>");
    const qsizetype head = html.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        html.insert(head, stil);
    html.replace(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"),
        QStringLiteral("<!DOCTYPE html>"));
    return html;
}

QString stedNavn(const QString& infomappe, const QUrl& indlaest)
{
    if (!indlaest.isLocalFile() || infomappe.isEmpty())
        return {};
    const QString fil = QDir::cleanPath(indlaest.toLocalFile());
    const QString mappe = QDir::cleanPath(infomappe) + u'/';
    if (!fil.startsWith(mappe))
        return {};
    const QString p = fil.mid(mappe.size());
    return QFileInfo(mappe + p).isFile() ? p : QString();
}
