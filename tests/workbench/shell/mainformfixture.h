#pragma once

#include "support/fakeplatform.h"
#include "support/fakeprompter.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/shell/documentarea.h"
#include "workbench/shell/documents.h"
#include "workbench/shell/tmainform.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        return *main;
    }

    TMDIChild* active() const { return main->activeDocument(); }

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
