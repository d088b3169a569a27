// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tone_generator.h"

#include "oscillation.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

using plotting::Command;

namespace {

constexpr double Tau = 2 * std::numbers::pi;

// 0 ... 1 over a fade, shaped as half a cosine.
double raisedCosine(double fraction)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

double wrapped(double phase)
{
    return phase >= Tau ? phase - Tau * std::floor(phase / Tau) : phase;
}

} // namespace

ToneGenerator::ToneGenerator(QObject *parent)
    : QIODevice(parent)
{
}

double ToneGenerator::pitchOf(double value)
{
    return GraphBaseHertz * std::exp2(value);
}

double ToneGenerator::slowBeatsFactor(const Command &curve)
{
    if (curve.kind != Command::Kind::Sum || curve.f1 == curve.f2)
        return 1;
    const int difference = std::abs(curve.f1 - curve.f2);
    return 1.0 / std::ceil(difference / SlowestCountable);
}

double ToneGenerator::beatsPerSecond(const Command &curve, bool slowBeats)
{
    if (curve.kind != Command::Kind::Sum)
        return 0;
    return std::abs(curve.f1 - curve.f2) * (slowBeats ? slowBeatsFactor(curve) : 1);
}

double ToneGenerator::duration(const Sound &sound)
{
    switch (sound.kind) {
    case Sound::Kind::AudioGraph:
        return (plotting::LastDegree - sound.fromDegree) / GraphDegreesPerSecond + FadeSeconds;
    case Sound::Kind::Note:
        return NoteSeconds;
    case Sound::Kind::Boop:
        return BoopSeconds;
    case Sound::Kind::OwnSound:
        return OwnSeconds;
    }
    return 0;
}

void ToneGenerator::play(const Sound &sound)
{
    if (current_) {
        pending_ = sound;
        fadeOut();
        return;
    }
    current_ = sound;
    position_ = 0;
    fadeFrom_.reset();
    markFrom_.reset();
    phase_ = 0;
    secondPhase_ = 0;
    lastDegree_ = sound.fromDegree;
    // Where the audio graph's zero marks fall, found once for the sound.
    if (sound.kind == Sound::Kind::AudioGraph)
        features_ = plotting::featuresOf(sound.curve);
    noise_ = 1;
    degreeHeard_ = sound.fromDegree;
    // The curve's own sound starts where the plot's cursor is: its tones
    // are as far on as that many degrees take them (slowed beats take 1 / k
    // seconds for 360°, so that their beats stand where the plot's do).
    if (sound.kind == Sound::Kind::OwnSound) {
        const double k = sound.slowBeats ? slowBeatsFactor(sound.curve) : 1;
        const double seconds = sound.fromDegree / 360.0 / k;
        phase_ = wrapped(Tau * (OwnBaseHertz + sound.curve.f1 * k) * seconds);
        const double phase = double(((std::int64_t(sound.curve.phase) % 360) + 360) % 360) * std::numbers::pi / 180;
        secondPhase_ = wrapped(Tau * (OwnBaseHertz + sound.curve.f2 * k) * seconds + phase);
        if (sound.curve.kind == Command::Kind::F2)
            phase_ = secondPhase_;
    }
}

void ToneGenerator::fadeOut()
{
    if (current_ && !fadeFrom_)
        fadeFrom_ = position_;
}

bool ToneGenerator::sounding() const
{
    return current_.has_value() || pending_.has_value();
}

double ToneGenerator::graphValueAt(double degree) const
{
    // Between whole degrees the pitch glides from one value to the next.
    const int below = std::clamp(int(std::floor(degree)), plotting::FirstDegree, plotting::LastDegree);
    const int above = std::min(below + 1, plotting::LastDegree);
    const double fraction = std::clamp(degree - below, 0.0, 1.0);
    return plotting::valueAt(current_->curve, below) * (1 - fraction) +
           plotting::valueAt(current_->curve, above) * fraction;
}

float ToneGenerator::next()
{
    ++made_;
    if (!current_)
        return 0;
    const Sound &sound = *current_;
    const double seconds = double(position_) / SampleRate;
    const auto length = qint64(duration(sound) * SampleRate);

    double envelope = std::min(raisedCosine(double(position_) / FadeSamples),
                               raisedCosine(double(length - position_) / FadeSamples));
    if (fadeFrom_)
        envelope = std::min(envelope, raisedCosine(1.0 - double(position_ - *fadeFrom_) / FadeSamples));

    double sample = 0;
    switch (sound.kind) {
    case Sound::Kind::AudioGraph: {
        const double degree = sound.fromDegree + seconds * GraphDegreesPerSecond;
        degreeHeard_ = std::min(degree, double(plotting::LastDegree));
        phase_ = wrapped(phase_ + Tau * pitchOf(graphValueAt(degree)) / SampleRate);
        sample = ToneLevel * std::sin(phase_) * envelope;
        // A soft mark at each zero passed.
        const int whole = std::min(int(std::floor(degree)), plotting::LastDegree);
        if (whole > lastDegree_) {
            lastDegree_ = whole;
            if (features_[std::size_t(whole)] == plotting::Feature::Zero)
                markFrom_ = position_;
        }
        if (markFrom_) {
            const double into = double(position_ - *markFrom_) / SampleRate;
            if (into >= ZeroMarkSeconds) {
                markFrom_.reset();
            } else {
                const double window = std::sin(std::numbers::pi * into / ZeroMarkSeconds);
                sample += ZeroMarkLevel * window * std::sin(Tau * ZeroMarkHertz * into) * envelope;
            }
        }
        break;
    }
    case Sound::Kind::Note:
        phase_ = wrapped(phase_ + Tau * pitchOf(sound.value) / SampleRate);
        sample = ToneLevel * std::sin(phase_) * envelope;
        break;
    case Sound::Kind::Boop: {
        // White noise from a fixed linear congruential sequence: no pitch.
        noise_ = noise_ * 1664525u + 1013904223u;
        const double white = double(noise_ >> 8) / double(1u << 23) - 1;
        sample = BoopLevel * white * envelope;
        break;
    }
    case Sound::Kind::OwnSound: {
        const bool sum = sound.curve.kind == Command::Kind::Sum;
        const double k = sound.slowBeats ? slowBeatsFactor(sound.curve) : 1;
        const int frequency = sound.curve.kind == Command::Kind::F2 ? sound.curve.f2 : sound.curve.f1;
        phase_ = wrapped(phase_ + Tau * (OwnBaseHertz + frequency * k) / SampleRate);
        sample = std::sin(phase_);
        if (sum) {
            secondPhase_ = wrapped(secondPhase_ + Tau * (OwnBaseHertz + sound.curve.f2 * k) / SampleRate);
            sample += std::sin(secondPhase_);
        }
        sample *= ToneLevel * envelope;
        if (sound.slowBeats) {
            // A tick at each whole second, from the start.
            const double into = seconds - std::floor(seconds);
            if (into < TickSeconds) {
                const double window = std::sin(std::numbers::pi * into / TickSeconds);
                sample += TickLevel * window * std::sin(Tau * TickHertz * into);
            }
        }
        break;
    }
    }

    ++position_;
    const bool faded = fadeFrom_ && position_ - *fadeFrom_ >= FadeSamples;
    if (position_ >= length || faded) {
        current_.reset();
        if (pending_) {
            const Sound waiting = *pending_;
            pending_.reset();
            play(waiting);
        }
    }
    return float(sample);
}

void ToneGenerator::render(float *samples, qint64 count)
{
    for (qint64 i = 0; i < count; ++i)
        samples[i] = next();
}

std::pair<double, double> ToneGenerator::gains() const
{
    // The audio graph, the notes and the end's sound are placed; the own
    // sound, which is heard whole, stays in the middle.
    if (!placed_ || !current_ || current_->kind == Sound::Kind::OwnSound)
        return {1, 1};
    // Equal power: as loud in the middle as unplaced, louder on the side
    // it is placed on.
    const double across = std::clamp(degreeHeard_ / plotting::LastDegree, 0.0, 1.0);
    const double angle = std::numbers::pi / 4 * (1 + PlacedSpread * (2 * across - 1));
    return {std::numbers::sqrt2 * std::cos(angle), std::numbers::sqrt2 * std::sin(angle)};
}

void ToneGenerator::renderFrames(float *frames, qint64 count)
{
    for (qint64 i = 0; i < count; ++i) {
        // Placed by where the sound is before the sample is made: the sound
        // may end with it.
        const std::pair<double, double> levels = gains();
        const float sample = next();
        frames[2 * i] = float(sample * levels.first);
        frames[2 * i + 1] = float(sample * levels.second);
    }
}

qint64 ToneGenerator::bytesAvailable() const
{
    // A stream that never runs dry: silence follows a sound.
    return std::numeric_limits<qint32>::max() + QIODevice::bytesAvailable();
}

qint64 ToneGenerator::readData(char *data, qint64 maxSize)
{
    const qint64 frames = maxSize / BytesPerFrame;
    const qint64 count = frames * Channels;
    std::vector<float> samples(std::size_t(std::max<qint64>(count, 0)));
    renderFrames(samples.data(), frames);
    for (qint64 i = 0; i < count; ++i) {
        const auto value = std::int16_t(plotting::roundHalfEven(std::clamp(double(samples[std::size_t(i)]), -1.0, 1.0) * 32767));
        data[2 * i] = char(value & 0xff);
        data[2 * i + 1] = char((value >> 8) & 0xff);
    }
    return count * BytesPerSample;
}

qint64 ToneGenerator::writeData(const char *, qint64)
{
    return -1;
}
