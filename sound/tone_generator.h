// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "oscillation.h"
#include "command.h"

#include <QIODevice>

#include <optional>

// The plot's sounds, made sample by sample as the audio sink pulls them:
// mono, 48 kHz, 16-bit. Every sound starts and ends with a 10 ms
// raised-cosine fade, so there is never a click; a new sound waits for the
// one playing to fade out. It knows nothing of widgets.
class ToneGenerator : public QIODevice {
    Q_OBJECT

public:
    static constexpr int SampleRate = 48000;
    // Mono, 16 bits a sample.
    static constexpr int BytesPerSample = 2;
    static constexpr double FadeSeconds = 0.010;
    static constexpr qint64 FadeSamples = qint64(FadeSeconds * SampleRate);
    // A curve as pitch: 440 Hz at 0, an octave per amplitude, 200° a second.
    static constexpr double GraphBaseHertz = 440;
    static constexpr double GraphDegreesPerSecond = 200;
    static constexpr double ToneLevel = 0.4;
    // Each zero the audio graph passes: 3 ms at 2 kHz, a tenth of full scale.
    static constexpr double ZeroMarkSeconds = 0.003;
    static constexpr double ZeroMarkHertz = 2000;
    static constexpr double ZeroMarkLevel = 0.1;
    static constexpr double NoteSeconds = 0.060;
    // The end of the range: a low short "boop".
    static constexpr double BoopSeconds = 0.080;
    static constexpr double BoopHertz = 200;
    // The curve's own sound: a second for every 360°, each oscillation a
    // tone of 440 + f Hz, for 4 s.
    static constexpr double OwnBaseHertz = 440;
    static constexpr double OwnSeconds = 4;

    struct Sound {
        enum class Kind { AudioGraph, Note, Boop, OwnSound };
        Kind kind = Kind::Note;
        plotting::Command curve;
        // Where on the plot it starts, in degrees.
        int fromDegree = 0;
        // For a note: the value whose pitch it has.
        double value = 0;

        static Sound audioGraph(const plotting::Command &curve, int fromDegree) { return {Kind::AudioGraph, curve, fromDegree, 0}; }
        static Sound note(double value) { return {Kind::Note, {}, 0, value}; }
        static Sound boop() { return {Kind::Boop, {}, 0, 0}; }
        static Sound ownSound(const plotting::Command &curve, int fromDegree) { return {Kind::OwnSound, curve, fromDegree, 0}; }
    };

    explicit ToneGenerator(QObject *parent = nullptr);

    // Plays `sound` after the one playing has faded out.
    void play(const Sound &sound);
    // Fades out what plays; silence follows.
    void fadeOut();
    // How long the sound lasts, in seconds, fades included.
    static double duration(const Sound &sound);
    // The pitch of a value on the audio graph: 440 · 2^value Hz.
    static double pitchOf(double value);

    // Whether a sound is playing or waiting to.
    bool sounding() const;
    // Samples made so far, and where the sound playing now began among them.
    qint64 samplesMade() const { return made_; }
    // Counts again from 0, as a sink starting a new stream does.
    void restartCount() { made_ = 0; }

    // The next `count` samples, full scale 1, as the sink would get them.
    void render(float *samples, qint64 count);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    float next();
    double graphValueAt(double degree) const;

    std::optional<Sound> current_;
    std::optional<Sound> pending_;
    qint64 made_ = 0;
    // Samples into the current sound; where its fade-out began, if it did.
    qint64 position_ = 0;
    std::optional<qint64> fadeFrom_;
    double phase_ = 0;
    double secondPhase_ = 0;
    // The audio graph's zero marks: the last whole degree passed, and how
    // far into a mark the sound is.
    int lastDegree_ = 0;
    plotting::Features features_{};
    std::optional<qint64> markFrom_;
};
