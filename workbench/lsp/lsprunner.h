// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lspindex.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QThreadPool>

// Where documents are analysed. The server hands over a job and gets its result back on
// its own thread, so requests are answered while a large document is still being read.
namespace Lsp {

class AnalysisRunner {
public:
    using Job = std::function<AnalysisPtr()>;
    using Done = std::function<void(AnalysisPtr)>;
    virtual ~AnalysisRunner() = default;
    // Runs job and calls done with its result on the caller's thread.
    virtual void run(Job job, Done done) = 0;
};

// Runs the job at once, inside run(): for tests and the fuzzer, where order must be fixed.
class InlineRunner : public AnalysisRunner {
public:
    void run(Job job, Done done) override { done(job()); }
};

// Runs jobs on worker threads; results come back through the event loop of the thread that
// made the runner. Two workers, so one large document does not hold up the others.
// Destroying the runner waits for running jobs and drops their results.
class ThreadRunner : public AnalysisRunner {
public:
    ThreadRunner();
    ~ThreadRunner() override;
    void run(Job job, Done done) override;

private:
    QThreadPool m_pool;
    std::unique_ptr<QObject> m_home; // lives on the server's thread; results go through it
};

} // namespace Lsp
