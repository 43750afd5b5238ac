// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsprunner.h"

namespace Lsp {

ThreadRunner::ThreadRunner()
    : m_home(std::make_unique<QObject>())
{
    m_pool.setMaxThreadCount(2);
}

ThreadRunner::~ThreadRunner()
{
    m_pool.clear();
    m_pool.waitForDone();
    m_home.reset();
}

void ThreadRunner::run(Job job, Done done)
{
    // The destructor waits for every job before it deletes home, so it outlives them all;
    // a result queued for a deleted home is dropped with it.
    QObject* home = m_home.get();
    m_pool.start([home, job = std::move(job), done = std::move(done)]() mutable {
        AnalysisPtr result = job();
        QMetaObject::invokeMethod(
            home, [done = std::move(done), result]() { done(result); }, Qt::QueuedConnection);
    });
}

} // namespace Lsp
