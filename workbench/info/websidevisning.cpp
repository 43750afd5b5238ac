// SPDX-License-Identifier: GPL-3.0-or-later
#include "websidevisning.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

class InfoWebSide : public QWebEnginePage {
public:
    InfoWebSide(WebSidevisning* visning, QObject* parent)
        : QWebEnginePage(parent)
        , m_visning(visning)
    { }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        return m_visning->foelgLink(url, type == NavigationTypeLinkClicked);
    }
    // A link that asks for a new window opens in this one.
    QWebEnginePage* createWindow(WebWindowType) override { return this; }

private:
    WebSidevisning* m_visning;
};

// Keeps a help page's scripts to its own structure: no file outside the structure's folder
// is loaded into a page (the pages are opened as the user, and a script that could read
// any file could send it away), and a local page sends no script requests to the web.
class InfoAdgang : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    QString mappe; // empty: the folder of the page that asks

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        // The page itself is opened by the user or by the viewer, through acceptNavigation.
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        const QUrl side = info.firstPartyUrl();
        const QUrl url = info.requestUrl();
        if (url.isLocalFile()) {
            const QString rod = !mappe.isEmpty() ? mappe
                : side.isLocalFile()             ? QFileInfo(side.toLocalFile()).path()
                                                 : QString();
            if (!maaLaeses(url, rod))
                info.block(true);
            return;
        }
        const auto slags = info.resourceType();
        const bool script = slags == QWebEngineUrlRequestInfo::ResourceTypeXhr
            || slags == QWebEngineUrlRequestInfo::ResourceTypePing
            || slags == QWebEngineUrlRequestInfo::ResourceTypeCspReport;
        if (script && side.isLocalFile() && (url.scheme() == u"http" || url.scheme() == u"https"))
            info.block(true);
    }
};

WebSidevisning::WebSidevisning(QWidget* parent)
    : Sidevisning(parent)
    , m_view(new QWebEngineView(this))
    , m_side(new InfoWebSide(this, m_view))
    , m_adgang(new InfoAdgang(this))
{
    m_view->setPage(m_side);
    // Pages read the files of their own structure (pictures, examples); the interceptor
    // refuses every file outside it.
    m_side->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    m_side->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_side->setUrlRequestInterceptor(m_adgang);
    connect(m_side, &QWebEnginePage::titleChanged, this, &Sidevisning::titelAendret);
    auto* lag = new QVBoxLayout(this);
    lag->setContentsMargins(0, 0, 0, 0);
    lag->addWidget(m_view);
    connect(m_side, &QWebEnginePage::loadStarted, this, &Sidevisning::navigationStarter);
    connect(m_side, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        const QUrl sted = m_htmlSted.isEmpty() ? m_side->url() : m_htmlSted;
        m_htmlSted.clear();
        emit indlaest(sted, ok);
    });
    connect(m_side, &QWebEnginePage::linkHovered, this, [this](const QString& adresse) {
        emit linkOver(QUrl(adresse).isValid() ? adresse : QString());
    });
}

void WebSidevisning::aabn(const InfoSide& side)
{
    if (side.slags == InfoSide::Slags::Html)
        visHtml(side);
    else
        m_view->load(side.url);
}

void WebSidevisning::visHtml(const InfoSide& side)
{
    m_htmlSted = side.url;
    m_side->setHtml(side.html, side.url);
}

QString WebSidevisning::titel() const
{
    // Without a <title> the engine gives the address, or a file's name.
    const QString t = m_side->title();
    const QUrl u = m_side->url();
    if (t == u.toString() || t == u.fileName() || t == u.toLocalFile() || u.scheme() == u"data"
        || t.startsWith(QLatin1String("data:")) || t == QLatin1String("about:blank"))
        return {};
    return t;
}

void WebSidevisning::setTilladtMappe(const QString& mappe)
{
    m_adgang->mappe = mappe;
}

QUrl WebSidevisning::url() const
{
    return m_htmlSted.isEmpty() ? m_side->url() : m_htmlSted;
}

bool WebSidevisning::foelgLink(const QUrl& url, bool fraBruger)
{
    const QString scheme = url.scheme();
    if (fraBruger
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("mailto"))) {
        emit eksternAdresse(url);
        return false;
    }
    if (url.isLocalFile()) {
        // A page Tavlebygger wrote only as ".rtf" is converted on the way in.
        const InfoSide side = findSide(url.toLocalFile());
        if (side.slags == InfoSide::Slags::Rtf) {
            vis(side);
            return false;
        }
    }
    return true;
}

// Qt Gui's own setter of the context every OpenGL context shares with (exported by Qt Gui,
// declared only in its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The engine draws through OpenGL contexts shared with one global context, which Qt makes
// at start only when asked to before the application exists. Asking for it there would load
// OpenGL (with Mesa, LLVM: some 50 MB) at every start, so it is made here, before the first
// view, when help is first shown.
void delOpenGL()
{
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* faelles = new QOpenGLContext(qApp);
    faelles->create();
    qt_gl_set_global_share_context(faelles);
}

} // namespace

// What the program looks up when it loads this plugin.
extern "C" Q_DECL_EXPORT Sidevisning* ravnLavWebSidevisning(QWidget* parent)
{
    delOpenGL();
    return new WebSidevisning(parent);
}
