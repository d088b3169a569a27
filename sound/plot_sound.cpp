// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_sound.h"

#include "oscillation.h"

#include "loaded_module.h"
#include "sound_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
// The server is first asked once the window is up: loading the sound
// library's client and its own libraries would otherwise compete with the
// window's start.
constexpr std::chrono::milliseconds FirstAskAfter{300};

// The module, loaded once for the whole process.
SoundOutputModule *outputModule(QString *why)
{
    return loaded_module::instanceOf<SoundOutputModule>(QStringLiteral(VLNOPLET_SOUND_OUTPUT_FILE),
                                                        QStringLiteral(VLNOPLET_SOUND_OUTPUT_FOLDER), why);
}

} // namespace

bool PlotSound::outputLoaded()
{
    return loaded_module::isLoaded(QStringLiteral(VLNOPLET_SOUND_OUTPUT_FILE));
}

PlotSound::PlotSound(QObject *parent)
    : QObject(parent), serverWatch_(nullptr, FirstAskAfter)
{
    // Unbuffered: a buffered device reads 16 KiB (170 ms) ahead, and a
    // stop would be heard only after all of it.
    generator_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    clock_.setInterval(FollowMilliseconds);
    connect(&clock_, &QTimer::timeout, this, &PlotSound::follow);
    // The output is untouched until a server has answered.
    connect(&serverWatch_, &sound_server::Watch::changed, this, &PlotSound::checkOutputs);
}

bool PlotSound::loadOutput()
{
    if (output_)
        return true;
    if (outputMissing_)
        return false;
    QString why;
    SoundOutputModule *module = outputModule(&why);
    if (!module) {
        // Installed without its module: said once, and the sound stays off.
        std::fprintf(stderr, "vlnoplet: %s\n", qPrintable(why));
        outputMissing_ = true;
        checkOutputs();
        return false;
    }
    const int bytesPerSecond = ToneGenerator::SampleRate * ToneGenerator::BytesPerFrame;
    output_ = module->makeOutput(ToneGenerator::SampleRate, ToneGenerator::Channels,
                                 bytesPerSecond * BufferMilliseconds / 1000);
    output_->outputsChanged = [this] { checkOutputs(); };
    output_->broke = [this] {
        // A stream that stops on its own (the server went away) is let go.
        clock_.stop();
        if (sound_) {
            sound_.reset();
            emit ended(std::nullopt);
        }
    };
    checkOutputs();
    return available_;
}

PlotSound::~PlotSound()
{
    // Ending the output runs events inside Qt Multimedia: from here on
    // nothing is played or told, and the output goes while this is whole.
    blockSignals(true);
    disconnect(&serverWatch_, nullptr, this, nullptr);
    available_ = false;
    clock_.stop();
    output_.reset();
}

void PlotSound::letGoOfTheSink()
{
    clock_.stop();
    const bool sounding = sound_.has_value();
    sound_.reset();
    stopping_ = false;
    if (output_)
        output_->stop();
    if (sounding)
        emit ended(std::nullopt);
}

void PlotSound::checkOutputs()
{
    // Playable while the server answers and, once the output is loaded, it
    // has a device on it.
    const bool now = serverWatch_.answering() && !outputMissing_ && (!output_ || output_->hasOutput());
    if (!now && output_ && output_->streaming()) {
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
    if (!output_->streaming()) {
        // A new stream: its played time counts from here.
        generator_.restartCount();
        output_->start(&generator_);
    }
}

void PlotSound::play(const ToneGenerator::Sound &sound)
{
    if (!available_ || !loadOutput())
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
    if (!output_)
        return 0;
    // The stream's playing time (what is heard now), counted from the
    // stream's start.
    const qint64 played = output_->playedMicroseconds() * ToneGenerator::SampleRate / MicrosecondsPerSecond;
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
    if (output_ && !generator_.sounding())
        output_->stop();
    emit ended(degree);
}

void PlotSound::playAudioGraph(const Command &curve, int fromDegree)
{
    play(ToneGenerator::Sound::audioGraph(curve, fromDegree));
}

void PlotSound::playNote(double value, int atDegree)
{
    play(ToneGenerator::Sound::note(value, atDegree));
}

void PlotSound::playBoop(int atDegree)
{
    play(ToneGenerator::Sound::boop(atDegree));
}

void PlotSound::playOwnSound(const Command &curve, int fromDegree, bool slowBeats)
{
    play(ToneGenerator::Sound::ownSound(curve, fromDegree, slowBeats));
}

bool PlotSound::playingLong() const
{
    return playing(ToneGenerator::Sound::Kind::AudioGraph) || playing(ToneGenerator::Sound::Kind::OwnSound);
}

void PlotSound::setPlaced(bool placed)
{
    generator_.setPlaced(placed);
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
