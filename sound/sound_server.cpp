// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_server.h"

#include <QMetaObject>
#include <QPointer>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace sound_server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a connected server is asked whether it still answers, how long
// it has to answer, and how long a missing one is left before the next try.
constexpr milliseconds AskEvery{1000};
constexpr milliseconds ReplyBound{1200};
constexpr milliseconds RetryAfter{800};
// The longest the worker sleeps at once, so that it ends soon when asked.
constexpr milliseconds Slice{100};

// A connection of the library's own client on a main loop of its own, run
// only while it is asked something.
class Connection {
public:
    Connection()
        : loop_(pa_mainloop_new())
    {
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "Vlnoplet kmitov");
        // Never start a server: only one that runs counts.
        connected_ = context_ && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    }
    ~Connection()
    {
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_mainloop_free(loop_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool failed() const
    {
        return !connected_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
    }
    bool ready() const { return connected_ && pa_context_get_state(context_) == PA_CONTEXT_READY; }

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
            if (pa_mainloop_prepare(loop_, int(wait.count())) < 0 || pa_mainloop_poll(loop_) < 0 ||
                pa_mainloop_dispatch(loop_) < 0)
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
        pa_operation *question = pa_context_get_server_info(
            context_, [](pa_context *, const pa_server_info *, void *flag) { *static_cast<bool *>(flag) = true; },
            &replied);
        if (!question)
            return false;
        runUntil(Clock::now() + bound, [this, &replied] { return replied || failed(); }, going);
        if (!replied)
            pa_operation_cancel(question);
        pa_operation_unref(question);
        return replied && ready();
    }

    // Lets the loop take what the server sends (a closed connection) while
    // waiting.
    void idle(milliseconds time, const std::function<bool()> &going)
    {
        runUntil(Clock::now() + time, [this] { return failed(); }, going);
    }

private:
    pa_mainloop *loop_;
    pa_context *context_ = nullptr;
    bool connected_ = false;
};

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

Watch::Watch(QObject *parent)
    : QObject(parent), shared_(std::make_shared<Shared>())
{
    shared_->owner = this;
    std::thread([shared = shared_] {
        const auto going = [&shared] { return shared->going(); };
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
