// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_server.h"

#include <QLibrary>
#include <QMetaObject>
#include <QPointer>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#include <mmsystem.h>
#else
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace sound_server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a connected server is asked whether it still answers, how long
// it has to answer, and how long a missing one is left before the next try.
// A server that stops answering is noticed within the two together, under
// two seconds.
constexpr milliseconds AskEvery{600};
constexpr milliseconds ReplyBound{1200};
constexpr milliseconds RetryAfter{800};
// The longest the worker sleeps at once, so that it ends soon when asked.
constexpr milliseconds Slice{100};

#ifndef Q_OS_WIN

// The sound library's client, loaded when the first question is asked
// rather than linked: the program's start does not wait for it and its
// dependencies, and where it is missing there is simply no server.
struct Client {
    decltype(&pa_mainloop_new) mainloopNew = nullptr;
    decltype(&pa_mainloop_get_api) mainloopGetApi = nullptr;
    decltype(&pa_mainloop_prepare) mainloopPrepare = nullptr;
    decltype(&pa_mainloop_poll) mainloopPoll = nullptr;
    decltype(&pa_mainloop_dispatch) mainloopDispatch = nullptr;
    decltype(&pa_mainloop_free) mainloopFree = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_connect) contextConnect = nullptr;
    decltype(&pa_context_get_state) contextGetState = nullptr;
    decltype(&pa_context_get_server_info) contextGetServerInfo = nullptr;
    decltype(&pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_operation_cancel) operationCancel = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;
    bool loaded = false;
};

const Client &client()
{
    static const Client loaded = [] {
        Client c;
        // Never unloaded: a worker may still be using it as the program ends.
        QLibrary library(QStringLiteral("pulse"), 0);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load())
            return c;
        bool all = true;
        const auto take = [&library, &all](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        take(c.mainloopNew, "pa_mainloop_new");
        take(c.mainloopGetApi, "pa_mainloop_get_api");
        take(c.mainloopPrepare, "pa_mainloop_prepare");
        take(c.mainloopPoll, "pa_mainloop_poll");
        take(c.mainloopDispatch, "pa_mainloop_dispatch");
        take(c.mainloopFree, "pa_mainloop_free");
        take(c.contextNew, "pa_context_new");
        take(c.contextConnect, "pa_context_connect");
        take(c.contextGetState, "pa_context_get_state");
        take(c.contextGetServerInfo, "pa_context_get_server_info");
        take(c.contextDisconnect, "pa_context_disconnect");
        take(c.contextUnref, "pa_context_unref");
        take(c.operationCancel, "pa_operation_cancel");
        take(c.operationUnref, "pa_operation_unref");
        c.loaded = all;
        return c;
    }();
    return loaded;
}

// A connection of the library's own client on a main loop of its own, run
// only while it is asked something.
class Connection {
public:
    Connection()
        : pa_(client())
    {
        if (!pa_.loaded)
            return;
        loop_ = pa_.mainloopNew();
        context_ = loop_ ? pa_.contextNew(pa_.mainloopGetApi(loop_), "Vlnoplet kmitov") : nullptr;
        // Never start a server: only one that runs counts.
        connected_ = context_ && pa_.contextConnect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    }
    ~Connection()
    {
        if (context_) {
            pa_.contextDisconnect(context_);
            pa_.contextUnref(context_);
        }
        if (loop_)
            pa_.mainloopFree(loop_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool failed() const
    {
        return !connected_ || !PA_CONTEXT_IS_GOOD(pa_.contextGetState(context_));
    }
    bool ready() const { return connected_ && pa_.contextGetState(context_) == PA_CONTEXT_READY; }

    // Runs the loop until `done` or the deadline, a slice at a time, while
    // `going` holds.
    void runUntil(Clock::time_point deadline, const std::function<bool()> &done,
                  const std::function<bool()> &going)
    {
        while (!done() && going()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return;
            const auto wait = std::min<std::chrono::microseconds>(left, Slice);
            if (pa_.mainloopPrepare(loop_, int(wait.count())) < 0 || pa_.mainloopPoll(loop_) < 0 ||
                pa_.mainloopDispatch(loop_) < 0)
                return;
        }
    }

    // Waits for the server's first answer.
    bool connect(milliseconds bound, const std::function<bool()> &going)
    {
        if (!connected_)
            return false;
        runUntil(Clock::now() + bound, [this] { return ready() || failed(); }, going);
        return ready();
    }

    // Asks the connected server something small and waits for its reply.
    bool stillAnswers(milliseconds bound, const std::function<bool()> &going)
    {
        if (!ready())
            return false;
        bool replied = false;
        pa_operation *question = pa_.contextGetServerInfo(
            context_, [](pa_context *, const pa_server_info *, void *flag) { *static_cast<bool *>(flag) = true; },
            &replied);
        if (!question)
            return false;
        runUntil(Clock::now() + bound, [this, &replied] { return replied || failed(); }, going);
        if (!replied)
            pa_.operationCancel(question);
        pa_.operationUnref(question);
        return replied && ready();
    }

    // Lets the loop take what the server sends (a closed connection) while
    // waiting.
    void idle(milliseconds time, const std::function<bool()> &going)
    {
        runUntil(Clock::now() + time, [this] { return failed(); }, going);
    }

private:
    const Client &pa_;
    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    bool connected_ = false;
};

#else

// On Windows the system plays every sound itself: a server "answers" while
// it has an output device.
class Connection {
public:
    bool connect(milliseconds, const std::function<bool()> &) { return present(); }
    bool stillAnswers(milliseconds, const std::function<bool()> &) { return present(); }
    void idle(milliseconds time, const std::function<bool()> &going)
    {
        const auto deadline = Clock::now() + time;
        while (going() && Clock::now() < deadline)
            std::this_thread::sleep_for(Slice);
    }

private:
    static bool present() { return waveOutGetNumDevs() > 0; }
};

#endif

} // namespace

bool answers(milliseconds bound)
{
    Connection connection;
    return connection.connect(bound, [] { return true; });
}

// What the watch and its worker share: the worker may outlive the watch by
// as long as one question takes.
struct Watch::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool ending = false;
    bool ended = false;
    Watch *owner = nullptr;

    bool going()
    {
        std::lock_guard lock(mutex);
        return !ending;
    }
    void rest(milliseconds time)
    {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, time, [this] { return ending; });
    }
    void report(bool answering)
    {
        std::lock_guard lock(mutex);
        if (!owner)
            return;
        QPointer<Watch> watch = owner;
        QMetaObject::invokeMethod(
            owner,
            [watch, answering] {
                if (watch && watch->answering_ != answering) {
                    watch->answering_ = answering;
                    emit watch->changed(answering);
                }
            },
            Qt::QueuedConnection);
    }
};

Watch::Watch(QObject *parent, milliseconds firstAfter)
    : QObject(parent), shared_(std::make_shared<Shared>())
{
    shared_->owner = this;
    std::thread([shared = shared_, firstAfter] {
        const auto going = [&shared] { return shared->going(); };
        shared->rest(firstAfter);
        while (going()) {
            Connection connection;
            if (!connection.connect(AnswerBound, going)) {
                shared->report(false);
                shared->rest(RetryAfter);
                continue;
            }
            shared->report(true);
            while (going()) {
                connection.idle(AskEvery, going);
                if (!going() || !connection.stillAnswers(ReplyBound, going))
                    break;
            }
            shared->report(false);
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
        shared->wake.notify_all();
    }).detach();
}

Watch::~Watch()
{
    // The worker ends at its next slice and reports to no one from now; it
    // is waited for a little, so that the program ends after it.
    std::unique_lock lock(shared_->mutex);
    shared_->ending = true;
    shared_->owner = nullptr;
    shared_->wake.notify_all();
    shared_->wake.wait_for(lock, 10 * Slice, [this] { return shared_->ended; });
}

} // namespace sound_server
