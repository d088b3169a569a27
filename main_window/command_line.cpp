// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <cstring>

namespace command_line {

namespace {

// Connects a stream socket to `address`; true when someone listens there.
bool answers(int family, const sockaddr *address, socklen_t length)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // connect blocks until the attempt is settled. The result is kept in a variable because the
    // descriptor must be closed before returning.
    const bool connected = ::connect(socket, address, length) == 0;
    ::close(socket);
    return connected;
}

enum class Namespace { FileSystem, Abstract };

// A local socket by path, in the file system or Linux's abstract namespace.
bool localAnswers(std::string_view path, Namespace space)
{
    const bool abstract = space == Namespace::Abstract;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // The copy below must stay inside sun_path and leave at least one byte over. With Linux's 108
    // bytes that allows 107 characters in the file system and 106 behind the leading zero of an
    // abstract name.
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The kernel counts every byte of an abstract name, so its length must stop at the last
    // character, while a file path includes its ending zero. For "/tmp/.X11-unix/X0", 17
    // characters, and sun_path at offset 2, both come to 20: 2 + 1 + 17 + 0 and 2 + 0 + 17 + 1.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return answers(AF_UNIX, reinterpret_cast<const sockaddr *>(&address), length);
}

bool tcpAnswers(const std::string &host, int port)
{
    // With the family left at zero the lookup may return IPv4 and IPv6 addresses alike; the socket
    // type keeps it to stream entries.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    // Tries the addresses in the order given and stops at the first that answers. The entries
    // belong to the list, so it is freed only after the loop.
    for (const addrinfo *entry = found; entry && !connected; entry = entry->ai_next)
        connected = answers(entry->ai_family, entry->ai_addr, entry->ai_addrlen);
    ::freeaddrinfo(found);
    return connected;
}

// DISPLAY is [host]:number[.screen]; without a host (or "unix") the server
// listens on a local socket, else on TCP port 6000 + number.
bool xServerAnswers(std::string_view display)
{
    // Splits at the last colon, so a host that holds colons itself stays whole: "::1:0" gives host
    // "::1" and number 0.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view host = display.substr(0, colon);
    std::string_view rest = display.substr(colon + 1);
    rest = rest.substr(0, rest.find('.'));
    int number = -1;
    const auto [end, status] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The digits must fill the whole field: "", "1x" and "-1" are all turned down.
    if (status != std::errc() || end != rest.data() + rest.size() || number < 0)
        return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return localAnswers(path, Namespace::Abstract) || localAnswers(path, Namespace::FileSystem);
    }
    // Keeps the port within 65535, so the highest display number tried over TCP is 59535.
    if (number > 65535 - 6000)
        return false;
    return tcpAnswers(std::string(host), 6000 + number);
}

bool compositorAnswers(const std::string &display, const std::optional<std::string> &runtimeDir)
{
    if (!display.empty() && display.front() == '/')
        return localAnswers(display, Namespace::FileSystem);
    // A relative name such as "wayland-0" is looked up in the runtime directory; without one it
    // counts as no answer.
    return runtimeDir && localAnswers(*runtimeDir + "/" + display, Namespace::FileSystem);
}

} // namespace

Request request(const std::vector<std::string_view> &arguments)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--help")
            return Request::Help;
        if (argument == "--version")
            return Request::Version;
    }
    return Request::Run;
}

bool platformChosen(const std::vector<std::string_view> &arguments,
                    const std::function<std::optional<std::string>(const char *)> &environment)
{
    const std::optional<std::string> platform = environment("QT_QPA_PLATFORM");
    // An empty variable counts as unset, here and in displayAnswers.
    if (platform && !platform->empty())
        return true;
    for (const std::string_view argument : arguments) {
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

bool displayAnswers(const std::function<std::optional<std::string>(const char *)> &environment)
{
    const std::optional<std::string> wayland = environment("WAYLAND_DISPLAY");
    // A Wayland name that does not answer is no final result: DISPLAY is still tried.
    if (wayland && !wayland->empty() && compositorAnswers(*wayland, environment("XDG_RUNTIME_DIR")))
        return true;
    const std::optional<std::string> x11 = environment("DISPLAY");
    return x11 && !x11->empty() && xServerAnswers(*x11);
}

std::string helpText()
{
    // The exit codes named here must agree with NoDisplay and UnknownArgument in main.
    return "Použitie: vlnoplet [VOĽBA]...\n"
           "Kreslí dva harmonické kmity a krivku ich súčtu.\n"
           "\n"
           "  --help     vypíše tento návod a skončí\n"
           "  --version  vypíše verziu a skončí\n"
           "\n"
           "Prijme aj voľby knižnice Qt, napríklad -platform NÁZOV, -style NÁZOV,\n"
           "-display DISPLEJ. Program treba spustiť v grafickom prostredí (X11 alebo\n"
           "Wayland).\n"
           "\n"
           "Návratový kód: 0 po zatvorení okna, 1 ak sa nedá otvoriť displej,\n"
           "2 pri neznámom argumente.\n";
}

std::string versionText()
{
    // VLNOPLET_VERSION must expand to a string literal, as it is joined to its neighbours at
    // compile time.
    return "vlnoplet (Vlnoplet kmitov) " VLNOPLET_VERSION "\n"
           "Licencia GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "Toto je slobodný softvér: môžete ho meniť a šíriť ďalej. Neposkytuje sa\n"
           "naň žiadna záruka v rozsahu, ktorý povoľuje zákon.\n";
}

} // namespace command_line
