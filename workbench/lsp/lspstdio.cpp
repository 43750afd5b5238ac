#include "lspstdio.h"

#include "lspserver.h"

#include <cerrno>
#include <csignal>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

namespace Lsp {

namespace {

// Writes all of it, through short writes and interrupted calls.
bool writeAll(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n
            = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

int serveStdio(std::shared_ptr<const Knowledge> knowledge)
{
    // A client that goes away must end the writes with an error, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    ThreadRunner runner;
    bool broken = false;
    Server server(std::move(knowledge), runner, [&broken](const QByteArray& body) {
        if (!broken && !writeAll(frame(body)))
            broken = true; // the client is gone; reading stdin will end too
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&server, &input]() {
        char buffer[65536];
        ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        while (n < 0 && errno == EINTR)
            n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            server.receive(QByteArray(buffer, qsizetype(n)));
        } else {
            input.setEnabled(false);
            server.endOfInput();
        }
        if (const std::optional<int> code = server.exitCode())
            QCoreApplication::exit(*code);
    });
    return QCoreApplication::exec();
}

} // namespace Lsp
