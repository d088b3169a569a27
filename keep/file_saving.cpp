// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_saving.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <QRegularExpression>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace file_saving {

#ifdef Q_OS_WIN

Target targetOf(const QString &path)
{
    // A path into the device namespace, or a reserved name in any folder
    // and with any extension ("NUL", "con.png", "COM1"): a device, which
    // the system would open whatever the folder.
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\GLOBALROOT")))
        return native.contains(QLatin1String("\\pipe\\"), Qt::CaseInsensitive) ? Target::Fifo : Target::Device;
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9\\x{00b9}\\x{00b2}\\x{00b3}]|LPT[0-9\\x{00b9}\\x{00b2}\\x{00b3}])"
                       "(\\.[^.]*)*[ .]*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString name = native.section(QLatin1Char('\\'), -1);
    if (reserved.match(name).hasMatch())
        return Target::Device;
    const QFileInfo info(path);
    if (!info.exists())
        return Target::Nothing;
    if (info.isDir())
        return Target::Directory;
    return info.isFile() ? Target::RegularFile : Target::Other;
}

Reading openToRead(const QString &path, QFile &file)
{
    Reading reading{targetOf(path)};
    if (reading.target != Target::RegularFile)
        return reading;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        reading.error = file.error() == QFileDevice::OpenError ? EACCES : EIO;
    return reading;
}

#else

namespace {

Target targetOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Target::RegularFile;
    if (S_ISDIR(mode))
        return Target::Directory;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Target::Device;
    if (S_ISFIFO(mode))
        return Target::Fifo;
    if (S_ISSOCK(mode))
        return Target::Socket;
    return Target::Other;
}

} // namespace

Target targetOf(const QString &path)
{
    struct stat status {};
    // stat follows symbolic links: a link is what it points at. Where it
    // cannot look (a missing folder, no permission), opening the file will
    // fail with the system's own reason.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Target::Nothing;
    return targetOfMode(status.st_mode);
}

Reading openToRead(const QString &path, QFile &file)
{
    Reading reading{targetOf(path)};
    if (reading.target != Target::RegularFile)
        return reading;
    // Non-blocking: a pipe swapped in after the look opens at once, and the
    // look at the open descriptor refuses it.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        reading.error = errno;
        if (reading.error == ENOENT)
            reading = {Target::Nothing, 0};
        return reading;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        reading.error = errno;
        ::close(descriptor);
        return reading;
    }
    reading.target = targetOfMode(status.st_mode);
    if (reading.target != Target::RegularFile) {
        ::close(descriptor);
        return reading;
    }
    // A regular file's reads never wait; the flag goes for Qt's sake.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reading.error = EIO;
        ::close(descriptor);
    }
    return reading;
}

#endif

namespace {

// Qt words a failed call by the C library's text for its errno, in the
// locale of the process; that text leads back to the number, which is
// then said in Slovak. Qt's "Unknown error" (given after a short write)
// and texts of no errno fall back to the errno the call left.
Outcome failed(const QString &qtText, int error)
{
    for (int candidate = 1; candidate < 200 && !qtText.isEmpty(); ++candidate) {
        if (QString::fromLocal8Bit(std::strerror(candidate)) == qtText) {
            error = candidate;
            break;
        }
    }
    return {.failure = systemReason(error), .error = error};
}

} // namespace

QString systemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Na zariadení už nie je voľné miesto");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Prekročená kvóta diskového priestoru");
#endif
    case EROFS:
        return QStringLiteral("Systém súborov je len na čítanie");
    case EACCES:
        return QStringLiteral("Prístup zamietnutý");
    case EPERM:
        return QStringLiteral("Operácia nie je povolená");
    case ENOENT:
        return QStringLiteral("Súbor alebo priečinok neexistuje");
    case ENOTDIR:
        return QStringLiteral("Časť cesty nie je priečinok");
    case EISDIR:
        return QStringLiteral("Je to priečinok");
    case EFBIG:
        return QStringLiteral("Súbor je príliš veľký");
    case EIO:
        return QStringLiteral("Chyba vstupu alebo výstupu");
    case ENAMETOOLONG:
        return QStringLiteral("Názov súboru je príliš dlhý");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("Príliš veľa úrovní symbolických odkazov");
#endif
    case EBUSY:
        return QStringLiteral("Zariadenie alebo prostriedok je zaneprázdnený");
#ifdef ETXTBSY
    case ETXTBSY:
        return QStringLiteral("Súbor sa práve používa");
#endif
    case EEXIST:
        return QStringLiteral("Súbor už existuje");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Príliš veľa otvorených súborov");
    case ENOMEM:
        return QStringLiteral("Nedostatok pamäte");
    case EXDEV:
        return QStringLiteral("Odkaz medzi rôznymi zariadeniami");
    case ENXIO:
        return QStringLiteral("Zariadenie alebo adresa neexistuje");
    case EINVAL:
        return QStringLiteral("Neplatný argument");
    case 0:
        return QStringLiteral("Zápis sa nepodaril z neznámej príčiny");
    default:
        break;
    }
    return QStringLiteral("Chyba systému číslo %1").arg(error);
}

namespace {

struct Refusal {
    const char *slovak;
    const char *english;
};

// Why nothing was written at a name that is no file.
Refusal refusalOf(Target target)
{
    switch (target) {
    case Target::Directory:
        return {"je to priečinok, nie súbor", "it is a directory"};
    case Target::Device:
        return {"je to zariadenie, nie súbor", "it is a device, not a file"};
    case Target::Fifo:
        return {"je to rúra (FIFO), nie súbor", "it is a FIFO, not a file"};
    case Target::Socket:
        return {"je to soket, nie súbor", "it is a socket, not a file"};
    case Target::Other:
    case Target::Nothing:
    case Target::RegularFile:
        break;
    }
    return {"nie je to obyčajný súbor", "it is not a regular file"};
}

} // namespace

QString reasonOf(const Outcome &outcome)
{
    if (outcome.refused != Target::Nothing)
        return QString::fromUtf8(refusalOf(outcome.refused).slovak);
    return outcome.failure;
}

std::string englishReasonOf(const Outcome &outcome)
{
    if (outcome.refused != Target::Nothing)
        return refusalOf(outcome.refused).english;
    return outcome.error ? std::strerror(outcome.error) : outcome.failure.toStdString();
}

Outcome saveWhole(const QByteArray &bytes, const QString &path)
{
    const Target target = targetOf(path);
    if (!isSaveable(target))
        return {.refused = target, .failure = {}};

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        return failed(file.errorString(), error);
    }
#ifdef Q_OS_WIN
    // The system words its own failures, in its own language; commit takes
    // the file to the disk before it takes the name.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return {.failure = reason, .error = 0};
    }
#else
    // Written straight to the file beside the target, so that a short
    // write keeps the system's reason for it, and on to the disk before it
    // takes the name. At the first failure the writing is cancelled: commit
    // then only removes the file beside the target.
    const auto cancel = [&file](int error) {
        file.cancelWriting();
        file.commit();
        return Outcome{.failure = systemReason(error), .error = error};
    };
    const int handle = file.handle();
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(handle, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return cancel(written < 0 ? errno : ENOSPC);
        done += written;
    }
    if (::fsync(handle) != 0 && errno != EINVAL)
        return cancel(errno);
#endif
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        return failed(file.errorString(), error);
    }
    return {};
}

} // namespace file_saving
