// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>
#include <memory>

// Whether the desktop's sound server (PulseAudio, or PipeWire serving its
// protocol) answers, asked by the sound library's own client (loaded on the
// first question; where it is missing, no server answers), so it is
// found exactly where `pactl` finds it (PULSE_SERVER, PULSE_RUNTIME_PATH,
// client.conf, the user's and the system's sockets). Qt's multimedia is
// started only once a server has answered: its PulseAudio backend never
// tries again after a failure, and a server that accepts but never answers
// would hold the window until the library's 30 s timeout.
namespace sound_server {

// How long a server may take to answer before it counts as missing.
constexpr std::chrono::milliseconds AnswerBound{2000};

// One question, asked on the caller's thread and bounded: whether a server
// answers within `bound`. Nothing is started and nothing is printed.
bool answers(std::chrono::milliseconds bound = AnswerBound);

// Watches off the GUI thread, from `firstAfter` on: asks until a server
// answers, then stays
// connected and asks it now and then, so that one going away (or stopping
// to answer) is noticed within about two seconds, and one coming back
// within about three.
class Watch : public QObject {
    Q_OBJECT

public:
    explicit Watch(QObject *parent = nullptr, std::chrono::milliseconds firstAfter = std::chrono::milliseconds(0));
    ~Watch() override;

    // The last answer; false until the first one.
    bool answering() const { return answering_; }

signals:
    void changed(bool answering);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    bool answering_ = false;
};

} // namespace sound_server
