// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/fakeplatform.h"
#include "support/fakeprompter.h"
#include "workbench/browser/topenfilform.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/shell/documentarea.h"
#include "workbench/shell/documents.h"
#include "workbench/shell/tmainform.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A main window over a temporary work folder, with a scripted prompter.
struct MainFormFixture {
    QTemporaryDir dir;
    FakePlatform platform;
    FakePrompter prompter;
    std::unique_ptr<TMainForm> main;

    explicit MainFormFixture(const QString& user = QStringLiteral("anna"))
    {
        platform.user = user;
        platform.work = dir.filePath(QStringLiteral("Ravnpenmappe"));
        platform.program = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(platform.work + QStringLiteral("/options"));
        QDir().mkpath(platform.program);
    }

    QString work(const QString& rel) const { return platform.work + u'/' + rel; }

    void makePersonalFolders(const QString& user = QStringLiteral("anna"))
    {
        for (const char* sub : { "Scripts", "Opgaver", "WMI" })
            QDir().mkpath(work(user + u'/' + QLatin1String(sub)));
    }

    TMainForm& start(const QStringList& args = {})
    {
        main = std::make_unique<TMainForm>(platform, args);
        main->setPrompter(&prompter);
        main->show();
        main->FormShow();
        // Like the prompter's own choosers, a browser nobody answers is given up.
        answerBrowser({});
        return *main;
    }

    TMDIChild* active() const { return main->activeDocument(); }

    // Answers the document browser each time it waits for a name, in turn: a full path lists
    // its folder, types its name and presses "Gem"; an empty one closes the browser. When the
    // answers run out the browser is closed. The names it proposed are kept in
    // `browserProposals`. start() sets no answers; a new call replaces the answers left.
    QStringList browserProposals;
    QStringList browserAnswers;
    void answerBrowser(const QStringList& paths)
    {
        browserAnswers = paths;
        if (main->findChild<QTimer*>(QStringLiteral("browserAnswers")))
            return;
        auto* timer = new QTimer(main.get());
        timer->setObjectName(QStringLiteral("browserAnswers"));
        QObject::connect(timer, &QTimer::timeout, timer, [this] {
            auto* b = qobject_cast<Topenfilform*>(QApplication::activeModalWidget());
            if (!b || !b->venter() || !b->isVisible())
                return;
            browserProposals.append(b->editFilnavn());
            const QString path = browserAnswers.isEmpty() ? QString() : browserAnswers.takeFirst();
            if (path.isEmpty()) {
                b->close();
                return;
            }
            b->listFolder(QFileInfo(path).path());
            b->setEditFilnavn(QFileInfo(path).fileName());
            b->gemKnapClick();
        });
        timer->start(20);
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
    }
};
