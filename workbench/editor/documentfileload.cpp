#include "documentfileload.h"

#include "documenteditor.h"

#include <memory>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// Shorter loads show nothing.
constexpr qint64 kQuietMs = 300;

class EditorSink : public PlainTextSink {
public:
    EditorSink(DocumentEditor& editor, QWidget* window, const QString& name)
        : m_editor(editor)
        , m_window(window)
        , m_name(name)
    {
        m_clock.start();
    }

    void beginText(qint64 bytes, qint64 longestLine) override
    {
        m_begun = true;
        m_editor.beginLoad(bytes, longestLine);
    }
    void appendText(QByteArrayView piece) override { m_editor.appendLoad(piece); }
    void progress(double share) override
    {
        if (!m_dialog && m_clock.elapsed() > kQuietMs) {
            // Modal: the events it lets through while the text comes in redraw the
            // windows, but reach no document.
            m_dialog = std::make_unique<QProgressDialog>(
                QStringLiteral("Indlæser %1 …").arg(m_name), QString(), 0, 1000, m_window);
            m_dialog->setWindowTitle(QStringLiteral("Ravnpen"));
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setMinimumDuration(0);
            m_dialog->setAutoClose(false);
            m_dialog->show();
        }
        if (m_dialog)
            m_dialog->setValue(int(share * 1000));
    }
    bool begun() const { return m_begun; }

private:
    DocumentEditor& m_editor;
    QWidget* m_window;
    QString m_name;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
    bool m_begun = false;
};

} // namespace

Result<PlainLoad> loadIntoEditor(const QString& path, DocumentEditor& editor, QWidget* window)
{
    EditorSink sink(editor, window, QFileInfo(path).fileName());
    auto load = loadPlainDocument(path, sink);
    if (sink.begun())
        editor.endLoad();
    return load;
}
