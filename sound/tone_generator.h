// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "oscillation.h"
#include "command.h"

#include <QIODevice>

#include <cstdint>
#include <optional>
#include <utility>

// The plot's sounds, made sample by sample as the audio sink pulls them:
// stereo, 48 kHz, 16-bit, both channels alike unless the sounds are placed
// (the cursor's degree from the left at 0° to the right at 600°). Every sound starts and ends with a 10 ms
// raised-cosine fade, so there is never a click; a new sound waits for the
// one playing to fade out. It knows nothing of widgets.
class ToneGenerator : public QIODevice {
    Q_OBJECT

public:
    static constexpr int SampleRate = 48000;
    // Two channels of 16 bits a sample.
    static constexpr int Channels = 2;
    static constexpr int BytesPerSample = 2;
    static constexpr int BytesPerFrame = Channels * BytesPerSample;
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
    // The end of the range: a short burst of noise, which no value's note
    // can sound like.
    static constexpr double BoopSeconds = 0.080;
    static constexpr double BoopLevel = 0.3;
    // The curve's own sound: a second for every 360°, each oscillation a
    // tone of 440 + f Hz, for 4 s.
    static constexpr double OwnBaseHertz = 440;
    static constexpr double OwnSeconds = 4;
    // Slow beats: the sum's tones 440 + f1 k and 440 + f2 k Hz, k = 1 / n
    // for the smallest whole n that brings the beats to this many a second
    // or fewer, with a soft tick at each whole second to count them by.
    static constexpr double SlowestCountable = 4;
    static constexpr double TickSeconds = 0.004;
    static constexpr double TickHertz = 3000;
    static constexpr double TickLevel = 0.08;
    // How far to either side a placed sound goes: at 0° the right channel
    // keeps about a sixth of the left's level, never silence in one ear.
    static constexpr double PlacedSpread = 0.8;

    struct Sound {
        enum class Kind { AudioGraph, Note, Boop, OwnSound };
        Kind kind = Kind::Note;
        plotting::Command curve;
        // Where on the plot it starts, in degrees.
        int fromDegree = 0;
        // For a note: the value whose pitch it has.
        double value = 0;
        // For the own sound of a sum: slowed beats and ticks.
        bool slowBeats = false;

        static Sound audioGraph(const plotting::Command &curve, int fromDegree) { return {Kind::AudioGraph, curve, fromDegree, 0}; }
        // A note or the end's sound at the cursor's degree, where a placed
        // sound is heard.
        static Sound note(double value, int atDegree = 300) { return {Kind::Note, {}, atDegree, value}; }
        static Sound boop(int atDegree = 300) { return {Kind::Boop, {}, atDegree, 0}; }
        static Sound ownSound(const plotting::Command &curve, int fromDegree, bool slowBeats = false)
        {
            return {Kind::OwnSound, curve, fromDegree, 0, slowBeats};
        }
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
    // The factor k slow beats play a curve's frequencies with (1 for F1, F2
    // and equal frequencies), and the beats a second they make.
    static double slowBeatsFactor(const plotting::Command &curve);
    static double beatsPerSecond(const plotting::Command &curve, bool slowBeats);

    // Placed sounds (stereo), or the same in both channels.
    void setPlaced(bool placed) { placed_ = placed; }
    bool placed() const { return placed_; }
    // Whether a sound is playing or waiting to.
    bool sounding() const;
    // Samples made so far, and where the sound playing now began among them.
    qint64 samplesMade() const { return made_; }
    // Counts again from 0, as a sink starting a new stream does.
    void restartCount() { made_ = 0; }

    // The next `count` samples, full scale 1, of one channel before it is
    // placed.
    void render(float *samples, qint64 count);
    // The next `count` frames, left and right, as the sink gets them.
    void renderFrames(float *frames, qint64 count);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    float next();
    // The left and right levels of the sample just made.
    std::pair<double, double> gains() const;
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
    bool placed_ = false;
    // Where the sample just made is heard, in degrees.
    double degreeHeard_ = 300;
    // The noise of the end's sound, the same each time.
    std::uint32_t noise_ = 1;
};
