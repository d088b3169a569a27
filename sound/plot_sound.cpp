// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_sound.h"

#include "oscillation.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

using plotting::Command;

namespace {

// What the sink holds ahead of what is heard: long enough not to run dry
// on a loaded machine, short enough that a stop is heard within 150 ms
// (the sink takes about three quarters of what is asked).
constexpr int BufferMilliseconds = 80;
// How often the played position is read, to move the cursor with the
// sound and to end it on time.
constexpr int FollowMilliseconds = 20;
constexpr qint64 MicrosecondsPerSecond = 1000000;
constexpr double TrailingSilenceSeconds = 0.3;

QAudioFormat format()
{
    QAudioFormat format;
    format.setSampleRate(ToneGenerator::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

PlotSound::PlotSound(QObject *parent)
    : QObject(parent)
{
    // Unbuffered: a buffered device reads 16 KiB (170 ms) ahead, and a
    // stop would be heard only after all of it.
    generator_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    clock_.setInterval(FollowMilliseconds);
    connect(&clock_, &QTimer::timeout, this, &PlotSound::follow);
    // Qt's multimedia is untouched until a server has answered.
    connect(&serverWatch_, &sound_server::Watch::changed, this, &PlotSound::serverChanged);
}

void PlotSound::serverChanged(bool answering)
{
    if (answering && !devices_) {
        devices_ = new QMediaDevices(this);
        connect(devices_, &QMediaDevices::audioOutputsChanged, this, &PlotSound::checkOutputs);
    }
    checkOutputs();
}

PlotSound::~PlotSound()
{
    if (sink_)
        sink_->stop();
}

void PlotSound::letGoOfTheSink()
{
    clock_.stop();
    const bool sounding = sound_.has_value();
    sound_.reset();
    stopping_ = false;
    if (sink_) {
        sink_->stop();
        delete sink_;
        sink_ = nullptr;
    }
    if (sounding)
        emit ended(std::nullopt);
}

void PlotSound::checkOutputs()
{
    // Playable while the server answers and Qt has an output on it.
    const bool now = serverWatch_.answering() && devices_ && !QMediaDevices::defaultAudioOutput().isNull();
    if (!now && sink_) {
        // The server went away or stopped answering: the sink cannot play
        // on.
        letGoOfTheSink();
    }
    if (now != available_) {
        available_ = now;
        emit availabilityChanged(now);
    }
}

bool PlotSound::playing() const
{
    return sound_.has_value() && !stopping_;
}

void PlotSound::openStream()
{
    // A stopped stream is not started again (Qt's PulseAudio stream may then
    // stay silent): each run of sounds gets a sink of its own.
    if (sink_ && sink_->state() == QAudio::StoppedState) {
        delete sink_;
        sink_ = nullptr;
    }
    if (!sink_) {
        sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format(), this);
        const int bytesPerSecond = ToneGenerator::SampleRate * ToneGenerator::BytesPerSample;
        sink_->setBufferSize(bytesPerSecond * BufferMilliseconds / 1000);
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // A sink that stops on its own (the server went away) is let go.
            if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) {
                clock_.stop();
                sound_.reset();
                emit ended(std::nullopt);
            }
        });
    }
    if (sink_->state() == QAudio::StoppedState) {
        // A new stream: the sink counts its played time from here.
        generator_.restartCount();
        sink_->start(&generator_);
    }
}

void PlotSound::play(const ToneGenerator::Sound &sound)
{
    if (!available_)
        return;
    const bool wasSounding = generator_.sounding();
    generator_.play(sound);
    openStream();
    // What is heard begins after what the generator has made already: the
    // samples of the sound before, still queued, and its fade.
    startSample_ = generator_.samplesMade() +
                   (wasSounding ? ToneGenerator::FadeSamples : 0);
    sound_ = sound;
    stopping_ = false;
    clock_.start();
}

double PlotSound::heardSeconds() const
{
    if (!sink_)
        return 0;
    // The sink's processed time is the stream's playing time (PulseAudio's
    // stream time: what is heard now), counted from the stream's start.
    const qint64 played = sink_->processedUSecs() * ToneGenerator::SampleRate / MicrosecondsPerSecond;
    return double(played - startSample_) / ToneGenerator::SampleRate;
}

std::optional<int> PlotSound::heardDegree() const
{
    if (!sound_ || sound_->kind != ToneGenerator::Sound::Kind::AudioGraph)
        return std::nullopt;
    const double seconds = std::max(0.0, heardSeconds());
    const double degree = sound_->fromDegree + seconds * ToneGenerator::GraphDegreesPerSecond;
    return std::min(int(std::floor(degree)), plotting::LastDegree);
}

void PlotSound::follow()
{
    if (!sound_)
        return;
    if (const std::optional<int> degree = heardDegree(); degree && !stopping_)
        emit degreeHeard(*degree);
    // Ended by the played time, not by the sink going idle, which comes
    // early and also on an underrun; the stream is closed only once a
    // little silence has followed.
    const double length =
        (stopping_ ? ToneGenerator::FadeSeconds : ToneGenerator::duration(*sound_)) + TrailingSilenceSeconds;
    if (heardSeconds() < length)
        return;
    const std::optional<int> degree = stopping_ ? stoppedAt_ : heardDegree();
    clock_.stop();
    sound_.reset();
    stopping_ = false;
    // A new stream starts at once, where one kept open would queue a new
    // sound behind its silence: it is closed when its sound has been heard.
    if (sink_ && !generator_.sounding())
        sink_->stop();
    emit ended(degree);
}

void PlotSound::playAudioGraph(const Command &curve, int fromDegree)
{
    play(ToneGenerator::Sound::audioGraph(curve, fromDegree));
}

void PlotSound::playNote(double value)
{
    play(ToneGenerator::Sound::note(value));
}

void PlotSound::playBoop()
{
    play(ToneGenerator::Sound::boop());
}

void PlotSound::playOwnSound(const Command &curve, int fromDegree)
{
    play(ToneGenerator::Sound::ownSound(curve, fromDegree));
}

void PlotSound::stop()
{
    if (!sound_ || stopping_)
        return;
    stoppedAt_ = heardDegree();
    generator_.fadeOut();
    // The fade is heard once what is queued before it has played.
    startSample_ = generator_.samplesMade();
    stopping_ = true;
}
