// SPDX-License-Identifier: GPL-3.0-or-later
#include "webvisning.h"

#include "sidevisning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <unistd.h>
#include <utility>

namespace {

using Fabrik = Sidevisning* (*)(QWidget*);

// Shows pages as Qt's rich text can: enough to read the help without the browser engine.
class TekstSidevisning : public Sidevisning {
public:
    TekstSidevisning(const QString& grund, QWidget* parent)
        : Sidevisning(parent)
        , m_tekst(new QTextBrowser(this))
        , m_grund(grund)
    {
        m_tekst->setOpenLinks(false);
        auto* lag = new QVBoxLayout(this);
        lag->setContentsMargins(0, 0, 0, 0);
        lag->addWidget(m_tekst);
        connect(m_tekst, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            const QUrl fuld = m_url.resolved(url);
            if (fuld.isLocalFile())
                vis(findSide(fuld.toLocalFile()));
            else
                emit eksternAdresse(fuld);
        });
    }

    void aabn(const InfoSide& side) override
    {
        m_url = side.url;
        if (side.slags == InfoSide::Slags::Html)
            m_tekst->setHtml(side.html);
        else
            m_tekst->setSource(side.url, QTextDocument::HtmlResource);
        emit indlaest(m_url, true);
        // Said once, at the first page.
        if (!std::exchange(m_grund, {}).isEmpty())
            emit ikkeVist(m_url, QStringLiteral("Hjælpen vises forenklet: %1").arg(m_grund));
    }
    QUrl url() const override { return m_url; }

private:
    QTextBrowser* m_tekst;
    QString m_grund;
    QUrl m_url;
};

// The plugin beside the installed libraries (lib/ravnpen), or in the build's lib folder.
Fabrik hentFabrik(QString& fejl)
{
    static QLibrary plugin;
    static Fabrik fabrik = nullptr;
    static QString grund;
    if (fabrik || !grund.isEmpty()) {
        fejl = grund;
        return fabrik;
    }
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString& mappe :
        { bin + QStringLiteral("/../lib/ravnpen"), bin + QStringLiteral("/../lib") }) {
        const QString sti = QDir::cleanPath(mappe + QStringLiteral("/libravn_webvisning.so"));
        if (!QFileInfo::exists(sti))
            continue;
        plugin.setFileName(sti);
        fabrik = reinterpret_cast<Fabrik>(plugin.resolve("ravnLavWebSidevisning"));
        grund = fabrik ? QString() : plugin.errorString();
        fejl = grund;
        return fabrik;
    }
    grund = QStringLiteral("browsermodulet libravn_webvisning.so findes ikke ved programmet");
    fejl = grund;
    return nullptr;
}

// Qt WebEngine, loaded after the application exists, warns that it wanted a shared OpenGL
// context made before; the plugin makes that context itself before the first view, so
// these lines tell the user nothing. Every other message passes.
QtMessageHandler g_foerHaandtering = nullptr;

void udenOpenGLAdvarsler(QtMsgType type, const QMessageLogContext& kontekst, const QString& tekst)
{
    static const char* const kendte[] = { "Qt WebEngine seems to be initialized from a plugin",
        "Attribute Qt::AA_ShareOpenGLContexts must be set",
        "WebEngineContext used before QtWebEngineCore::initialize()" };
    for (const char* kendt : kendte) {
        if (tekst.startsWith(QLatin1String(kendt)))
            return;
    }
    g_foerHaandtering(type, kontekst, tekst);
}

} // namespace

void forberedWebvisning()
{
    // Chromium refuses to start its sandbox as root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

Sidevisning* lavWebSidevisning(QWidget* parent)
{
    QString fejl;
    g_foerHaandtering = qInstallMessageHandler(udenOpenGLAdvarsler);
    const Fabrik fabrik = hentFabrik(fejl);
    Sidevisning* visning = fabrik ? fabrik(parent) : nullptr;
    qInstallMessageHandler(g_foerHaandtering);
    return visning ? visning : new TekstSidevisning(fejl, parent);
}
