// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspstdio.h"

#include "lspserver.h"

#include <algorithm>
#include <cerrno>
#include <QCoreApplication>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <mutex>
#include <thread>
#else
#include <csignal>
#include <QSocketNotifier>
#include <unistd.h>
#endif

namespace Lsp {

namespace {

#ifdef Q_OS_WIN
// The C runtime's descriptors: binary mode, so "\r\n" in the framing stays two bytes and
// Content-Length counts what is really sent.
long long writeSome(const char* data, size_t size)
{
    return ::_write(1, data, unsigned(std::min<size_t>(size, 1u << 30)));
}

long long readSome(char* data, size_t size)
{
    return ::_read(0, data, unsigned(size));
}
#else
long long writeSome(const char* data, size_t size)
{
    return ::write(STDOUT_FILENO, data, size);
}

long long readSome(char* data, size_t size)
{
    return ::read(STDIN_FILENO, data, size);
}
#endif

// Writes all of it, through short writes and interrupted calls.
bool writeAll(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const long long n = writeSome(bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return true;
}

// Hands one read to the server; 0 bytes is the end of input. Ends the event loop when the
// server has its exit code.
void deliver(Server& server, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        server.endOfInput();
    else
        server.receive(bytes);
    if (const std::optional<int> code = server.exitCode())
        QCoreApplication::exit(*code);
}

#ifdef Q_OS_WIN
// Windows has no notifier for a pipe or console on standard input: a thread blocks in the
// reads and hands each one to the window-less event loop. The thread is left blocked when
// the server ends; `open` tells it, under the lock, that nobody takes its reads any more.
struct Reader {
    std::mutex lock;
    bool open = true;
};

int serve(Server& server)
{
    ::_setmode(0, _O_BINARY);
    ::_setmode(1, _O_BINARY);
    QObject receiver;
    auto state = std::make_shared<Reader>();
    std::thread([state, &receiver, &server]() {
        for (;;) {
            char buffer[65536];
            long long n = readSome(buffer, sizeof buffer);
            while (n < 0 && errno == EINTR)
                n = readSome(buffer, sizeof buffer);
            const QByteArray bytes = n > 0 ? QByteArray(buffer, qsizetype(n)) : QByteArray();
            {
                const std::lock_guard<std::mutex> held(state->lock);
                if (!state->open)
                    return;
                QMetaObject::invokeMethod(
                    &receiver, [&server, bytes]() { deliver(server, bytes); },
                    Qt::QueuedConnection);
            }
            if (n <= 0)
                return;
        }
    }).detach();
    const int code = QCoreApplication::exec();
    const std::lock_guard<std::mutex> held(state->lock);
    state->open = false;
    return code;
}
#else
int serve(Server& server)
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&server, &input]() {
        char buffer[65536];
        long long n = readSome(buffer, sizeof buffer);
        while (n < 0 && errno == EINTR)
            n = readSome(buffer, sizeof buffer);
        if (n <= 0)
            input.setEnabled(false);
        deliver(server, n > 0 ? QByteArray(buffer, qsizetype(n)) : QByteArray());
    });
    return QCoreApplication::exec();
}
#endif

} // namespace

int serveStdio(std::shared_ptr<const Knowledge> knowledge)
{
#ifndef Q_OS_WIN
    // A client that goes away must end the writes with an error, not the process.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    ThreadRunner runner;
    bool broken = false;
    Server server(std::move(knowledge), runner, [&broken](const QByteArray& body) {
        if (!broken && !writeAll(frame(body)))
            broken = true; // the client is gone; reading stdin will end too
    });
    return serve(server);
}

} // namespace Lsp
