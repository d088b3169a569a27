// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving whole or not at all, on real file systems: a full one and one
// with 4 KiB free (made by filesystem_session.sh), and every kind of thing
// a name can lead to. Each save is bounded in time, so a name that would
// block (a pipe without a reader) fails the test instead of hanging it.
#include "file_facts.h"
#include "file_saving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>

using file_saving::Target;
using namespace file_facts;

namespace {

// Each call gives the same 20480 bytes, so a test can compare a file it reads back with what it
// asked to be saved.
QByteArray payload()
{
    // Larger than the 4 KiB left on the nearly full file system.
    QByteArray bytes(20 * 1024, Qt::Uninitialized);
    // The seed is fixed, so a failure on one run can be repeated with the same bytes on the next.
    QRandomGenerator generator(20261224);
    // The array starts uninitialized, so each byte has to be set here. The range is 0 to 255, zero
    // bytes and line ends included, so a save that handled the bytes as text would show up as a
    // difference.
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The save, with a deadline: a pipe is given a reader when it is missed,
// so the save returns and the test fails instead of hanging.
file_saving::Outcome boundedSave(const QByteArray &bytes, const QString &path, bool *inTime)
{
    // The policy has to be async: a deferred task would not start until get(), and wait_for would
    // never report it ready. The lambda holds references to the arguments, which is sound because
    // both ways out call get() before returning.
    auto saving = std::async(std::launch::async, [&] { return file_saving::saveWhole(bytes, path); });
    *inTime = saving.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!*inTime) {
        // Opening a pipe to read with O_NONBLOCK returns at once even without a writer, and it
        // lets a writer blocked in its own open go on.
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        // The reader stays open until the save has ended; closing it sooner could leave the save
        // writing to a pipe that nobody reads.
        const file_saving::Outcome outcome = saving.get();
        if (reader >= 0)
            ::close(reader);
        return outcome;
    }
    return saving.get();
}

} // namespace

class TestFileSaving : public QObject {
    Q_OBJECT

private slots:
    void savesOnlyToFilesAndKeepsTheEarlierOne_data();
    void savesOnlyToFilesAndKeepsTheEarlierOne();
    void aLinkToAFileStaysALink();
};

void TestFileSaving::savesOnlyToFilesAndKeepsTheEarlierOne_data()
{
    // Columns come before rows, and each row streams its values in this order and with these
    // types; the test fetches them by these names.
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("saved");
    // Nothing here means the save was not turned away for the kind of thing the name leads to.
    // Together with saved being false it means the save was tried and failed, and then a reason is
    // required.
    QTest::addColumn<Target>("refused");
    // The reason said in Slovak, where the system's is known.
    QTest::addColumn<QString>("reason");
    const QString noSpace = QStringLiteral("Na zariadení už nie je voľné miesto");

    QTest::newRow("a new name") << "new" << true << Target::Nothing << QString();
    QTest::newRow("over a regular file") << "file" << true << Target::Nothing << QString();
    QTest::newRow("a folder") << "folder" << false << Target::Directory << QString();
    QTest::newRow("a pipe (FIFO)") << "fifo" << false << Target::Fifo << QString();
    QTest::newRow("a socket") << "socket" << false << Target::Socket << QString();
    QTest::newRow("a link to a folder") << "link to folder" << false << Target::Directory << QString();
    QTest::newRow("a link to a pipe") << "link to fifo" << false << Target::Fifo << QString();
    QTest::newRow("a link to a socket") << "link to socket" << false << Target::Socket << QString();
    QTest::newRow("a link to a full device node of the test's own") << "link to full" << false << Target::Device << QString();
    QTest::newRow("a link to a null device node of the test's own") << "link to null" << false << Target::Device << QString();
    QTest::newRow("a device node") << "device" << false << Target::Device << QString();
    QTest::newRow("a missing folder") << "missing" << false << Target::Nothing
                                      << QStringLiteral("Súbor alebo priečinok neexistuje");
    // Permission bits do not hold root back, so the expected result depends on who runs the test:
    // root saves over the file, anyone else is denied and the earlier file stays.
    QTest::newRow("a read-only folder with an earlier file")
        << "read-only" << (geteuid() == 0) << Target::Nothing
        << (geteuid() == 0 ? QString() : QStringLiteral("Prístup zamietnutý"));
    // Unlike the permission bits above, a read-only mount stops root as well, so this row expects
    // the same for everyone.
    QTest::newRow("a read-only file system with an earlier file")
        << "read-only mount" << false << Target::Nothing << QStringLiteral("Systém súborov je len na čítanie");
    QTest::newRow("a full file system with an earlier file") << "full" << false << Target::Nothing << noSpace;
    QTest::newRow("4 KiB free with an earlier file") << "nearly" << false << Target::Nothing << noSpace;
    // Written whole beside it, but the new file cannot take the name.
    QTest::newRow("a name nothing can be renamed over")
        << "busy" << false << Target::Nothing << QStringLiteral("Zariadenie alebo prostriedok je zaneprázdnený");
}

// Runs once for each row: builds the place, notes what its folder holds, saves with a deadline,
// then compares the outcome and the folder with what the row expects.
void TestFileSaving::savesOnlyToFilesAndKeepsTheEarlierOne()
{
    QFETCH(QString, place);
    QFETCH(bool, saved);
    QFETCH(Target, refused);
    QFETCH(QString, reason);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString folder = work.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    // The rows "new", "file" and "read-only" keep this path, as do the pipe, the socket and the
    // links, which are made under this name; the others replace it.
    QString path = work.filePath(QStringLiteral("vlnoplet.png"));
    const QByteArray earlier("an earlier picture\n");

    // The file object ends with this block, which closes it and writes out its buffer before the
    // save begins.
    if (place == QLatin1String("file") || place == QLatin1String("read-only")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    } else if (place == QLatin1String("folder")) {
        path = folder;
    } else if (place == QLatin1String("fifo")) {
        QVERIFY(makeFifo(path));
    } else if (place == QLatin1String("socket")) {
        QVERIFY(makeSocket(path));
    } else if (place.startsWith(QLatin1String("link to "))) {
        // The prefix "link to " is 8 characters long, so "link to fifo" leaves "fifo".
        const QString what = place.mid(8);
        QString target = work.filePath(QStringLiteral("target"));
        if (what == QLatin1String("full") || what == QLatin1String("null")) {
            target = deviceNode(what == QLatin1String("full") ? "full" : "null");
            if (target.isEmpty())
                QSKIP("no device node of the test's own (made only as root)");
        }
        if (what == QLatin1String("folder"))
            target = folder;
        else if (what == QLatin1String("fifo"))
            QVERIFY(makeFifo(target));
        else if (what == QLatin1String("socket"))
            QVERIFY(makeSocket(target));
        // The link takes the name the save is given and points at the target, so the save meets
        // the target only by following it.
        QVERIFY(QFile::link(target, path));
    } else if (place == QLatin1String("device")) {
        path = deviceNode("null");
        if (path.isEmpty())
            QSKIP("no device node of the test's own (made only as root)");
    } else if (place == QLatin1String("read-only mount")) {
        path = QDir(sessionFolder("VLNOPLET_READ_ONLY_DIR")).filePath(QStringLiteral("vlnoplet.png"));
    } else if (place == QLatin1String("busy")) {
        path = QDir(sessionFolder("VLNOPLET_BUSY_DIR")).filePath(QStringLiteral("vlnoplet.png"));
    } else if (place == QLatin1String("missing")) {
        path = work.filePath(QStringLiteral("missing/vlnoplet.png"));
    } else if (place == QLatin1String("full") || place == QLatin1String("nearly")) {
        path = QDir(fullFileSystem(place)).filePath(QStringLiteral("vlnoplet.png"));
        // Checked before the save, so that a wrongly prepared file system is not taken for damage
        // done by the save.
        QCOMPARE(contentsOf(path), earlier);
    }
    // This has to follow the writing of the earlier file. The folder can then be listed and
    // entered, but a user other than root can add or rename nothing in it.
    if (place == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::ExeOwner));

    // The folder is taken from the path as written, so for a link it is the folder holding the
    // link, not the target's.
    const QString parent = QFileInfo(path).path();
    const QStringList before = entriesOf(parent);
    const QByteArray bytes = payload();
    bool inTime = false;
    const file_saving::Outcome outcome = boundedSave(bytes, path, &inTime);
    // Write permission comes back before the first check, because a failing check leaves the
    // function at once and the temporary folder could then not be removed.
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(inTime, "the save did not return within 5 s");

    QCOMPARE(outcome.saved(), saved);
    QCOMPARE(outcome.refused, refused);
    // A successful save changes the folder, so these rows end here and skip the checks that
    // nothing changed.
    if (saved) {
        QCOMPARE(contentsOf(path), bytes);
        QCOMPARE(outcome.failure, QString());
        return;
    }
    // Refused or failed: said why, and everything as it was.
    if (refused == Target::Nothing)
        QVERIFY2(!outcome.failure.isEmpty(), "a failure without a reason");
    // An empty reason in the row leaves the wording unchecked.
    if (!reason.isEmpty())
        QCOMPARE(outcome.failure, reason);
    // Each entry is a name, an octal mode and a size, such as "vlnoplet.png 100644 19", so a
    // leftover temporary file adds a line and a cut file changes one.
    QCOMPARE(entriesOf(parent), before);
    QVERIFY(deviceStillThere());
    // The entries do not show a change that keeps the size, so the bytes are read too. Only
    // regular files are read: opening a pipe here would block.
    if (place != QLatin1String("missing") && QFileInfo(path).isFile())
        QCOMPARE(contentsOf(path), earlier);
}

void TestFileSaving::aLinkToAFileStaysALink()
{
    QTemporaryDir work;
    const QString target = work.filePath(QStringLiteral("target.png"));
    const QString link = work.filePath(QStringLiteral("link.png"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    // The link holds a relative name, which counts from the link's own folder and not from the
    // process's working folder, so the save has to resolve it there.
    QVERIFY(QFile::link(QStringLiteral("target.png"), link));
    QVERIFY(file_saving::saveWhole("new picture", link).saved());
    // A save that renamed its new file over the link would fail here; one that wrote elsewhere
    // would leave "earlier" in the target and fail on the next line.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentsOf(target), QByteArray("new picture"));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestFileSaving)
#include "tst_file_saving.moc"
