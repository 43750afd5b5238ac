// SPDX-License-Identifier: GPL-3.0-or-later
// What is already at a name when a file is saved over it: a pipe or a device is refused and
// stays what it was, other names of the file (hard links) see the new text, and the owner,
// group and mode stay the old file's.

#include "shared/linjelaeser.h"
#include "shared/textfile.h"
#include "shared/textfilestream.h"

#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct stat statOf(const QString& path)
{
    struct stat st { };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(kan ikke læses)");
}

bool put(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size()
        && f.flush() && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Runs `work` under the ordinary user "nobody" in a child process (root ignores file modes)
// and gives its answer; nothing when this process is not root or there is no such user:
// then the work is run here, as whoever we are.
std::optional<bool> asNobody(const std::function<bool()>& work)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        return std::nullopt;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok
            = ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && work();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool asOrdinaryUser(const std::function<bool()>& work)
{
    const std::optional<bool> inChild = asNobody(work);
    return inChild ? *inChild : work();
}

// A folder everybody may write in, with the recovery folder inside it.
struct OpenFolder {
    QTemporaryDir dir;
    OpenFolder()
    {
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        qputenv("XDG_STATE_HOME", dir.filePath("state").toUtf8());
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

enum class Node { Fifo, LinkToDevice, Device };

} // namespace

Q_DECLARE_METATYPE(Node)

class TestSaveTarget : public QObject {
    Q_OBJECT
private slots:
    void notAFileIsNeitherReadNorReplaced_data()
    {
        QTest::addColumn<Node>("node");
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << Node::Fifo << "en navngiven kanal (FIFO)";
        QTest::newRow("link to a device") << Node::LinkToDevice << "en enhed";
        QTest::newRow("device node") << Node::Device << "en enhed";
    }
    void notAFileIsNeitherReadNorReplaced()
    {
        QFETCH(Node, node);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.vbs");
        const QByteArray name = QFile::encodeName(path);
        switch (node) {
        case Node::Fifo:
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            break;
        case Node::LinkToDevice:
            QVERIFY(QFile::link("/dev/null", path));
            break;
        case Node::Device:
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
            break;
        }
        const mode_t type = statOf(path).st_mode & S_IFMT;
        const QString why = "Navnet hører til " + kind + ", ikke en almindelig fil";

        // Reading gives up at once: a pipe is not waited on.
        QElapsedTimer clock;
        clock.start();
        const Result<QByteArray> bytes = TextFile::readBytes(path);
        QVERIFY(!bytes.ok());
        QCOMPARE(bytes.error(), "Filen " + path + " kunne ikke læses: " + why);
        TextFileStream stream(path);
        QCOMPARE(stream.open().error(), "Filen " + path + " kunne ikke læses: " + why);
        LinjeLaeser lines(path);
        QVERIFY(!lines.open().ok());
        QVERIFY(clock.elapsed() < 5000);

        // Saving is refused, and the name keeps what it held.
        const QString refused = "Filen " + path + " kunne ikke gemmes: " + why;
        QCOMPARE(TextFile::writeBytes(path, "ny").error(), refused);
        QCOMPARE(TextFile::writeInPlace(path, "ny").error(), refused);
        QCOMPARE(
            TextFile::writeTogether({ { dir.filePath("andet.txt"), "a" }, { path, "ny" } }).error(),
            refused);
        QVERIFY(!QFile::exists(dir.filePath("andet.txt")));
        QCOMPARE(statOf(path).st_mode & S_IFMT, type);
        QCOMPARE(QFileInfo(path).isSymLink(), node == Node::LinkToDevice);
    }

    // Every name of a file with several sees the new text, and no copy is left behind.
    void otherNamesSeeTheNewText_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("one file") << false;
        QTest::newRow("files written together") << true;
    }
    void otherNamesSeeTheNewText()
    {
        QFETCH(bool, together);
        QTemporaryDir dir;
        qputenv("XDG_STATE_HOME", dir.filePath("state").toUtf8());
        const QString path = dir.filePath("a.vbs");
        const QString other = dir.filePath("b.vbs");
        QVERIFY(put(path, "gammel", 0644));
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        const ino_t inode = statOf(path).st_ino;
        const Status saved = together
            ? TextFile::writeTogether({ { path, "ny tekst" }, { dir.filePath("c.txt"), "c" } })
            : TextFile::writeBytes(path, "ny tekst");
        QVERIFY2(saved.ok(), qPrintable(saved.error()));
        QCOMPARE(contents(other), QByteArray("ny tekst"));
        QCOMPARE(statOf(path).st_ino, inode);
        QCOMPARE(statOf(path).st_nlink, nlink_t(2));
        QVERIFY(TextFile::cutOffWrites().isEmpty());
        QCOMPARE(QDir(TextFile::recoveryFolder()).entryList(QDir::Files), QStringList());
    }

    // Modes as an ordinary user sets them on the own files; the set-ID bits too.
    void modeIsKept_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("linked"); // then written in place
        for (const uint mode : { 0600u, 0640u, 0664u, 0755u, 0700u, 04755u, 02775u }) {
            QTest::addRow("%o", mode) << mode << false;
            QTest::addRow("%o, two names", mode) << mode << true;
        }
    }
    void modeIsKept()
    {
        QFETCH(uint, mode);
        QFETCH(bool, linked);
        OpenFolder folder;
        const QString path = folder.file("egen.vbs");
        const QString other = folder.file("link.vbs");
        const bool kept = asOrdinaryUser([&] {
            const auto linkIt = [&] {
                return ::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(other).constData())
                    == 0;
            };
            return put(path, "gammel", mode) && (!linked || linkIt())
                && TextFile::writeBytes(path, "ny").ok() && (statOf(path).st_mode & 07777) == mode
                && contents(path) == "ny" && (!linked || contents(other) == "ny");
        });
        QVERIFY2(kept, qPrintable(QString::number(statOf(path).st_mode & 07777, 8)));
    }

    // Root saving another user's file: it stays that user's, with its mode, so its owner
    // can still read it.
    void rootKeepsTheOwner_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::newRow("private to owner and group") << 0640u;
        QTest::newRow("set-user-ID") << 04750u;
    }
    void rootKeepsTheOwner()
    {
        QFETCH(uint, mode);
        const passwd* nobody = ::getpwnam("nobody");
        const group* nogroup = ::getgrnam("nogroup");
        if (::geteuid() != 0 || !nobody || !nogroup)
            QSKIP("needs root and the user nobody");
        QTemporaryDir dir;
        const QString path = dir.filePath("hans.vbs");
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(put(path, "gammel", 0600));
        QCOMPARE(::chown(name.constData(), nobody->pw_uid, nogroup->gr_gid), 0);
        QCOMPARE(::chmod(name.constData(), mode), 0);
        QVERIFY(TextFile::writeBytes(path, "ny").ok());
        const struct stat st = statOf(path);
        QCOMPARE(st.st_uid, nobody->pw_uid);
        QCOMPARE(st.st_gid, nogroup->gr_gid);
        QCOMPARE(st.st_mode & 07777, mode);
        QCOMPARE(contents(path), QByteArray("ny"));
    }

    // An ordinary user may write another user's file but not give a new file away: it is
    // written in place, and keeps its owner.
    void ordinaryUserKeepsAnotherOwner()
    {
        if (::geteuid() != 0)
            QSKIP("making a file of another user needs root");
        OpenFolder folder;
        const QString path = folder.file("roden.vbs");
        QVERIFY(put(path, "gammel", 0666));
        const std::optional<bool> saved
            = asNobody([&] { return TextFile::writeBytes(path, "ny").ok(); });
        QVERIFY(saved && *saved);
        QCOMPARE(statOf(path).st_uid, uid_t(0));
        QCOMPARE(statOf(path).st_mode & 07777, mode_t(0666));
        QCOMPARE(contents(path), QByteArray("ny"));
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList { "roden.vbs" });
    }
};

QTEST_GUILESS_MAIN(TestSaveTarget)
#include "tst_savetarget.moc"
