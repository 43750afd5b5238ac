#include "websidevisning.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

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

void forberedWebvisning()
{
    // Chromium refuses to start its sandbox as root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

WebSidevisning::WebSidevisning(QWidget* parent)
    : Sidevisning(parent)
    , m_view(new QWebEngineView(this))
    , m_side(new InfoWebSide(this, m_view))
{
    m_view->setPage(m_side);
    m_side->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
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
        if (side.slags == InfoSide::Slags::Html) {
            visHtml(side);
            return false;
        }
    }
    return true;
}
