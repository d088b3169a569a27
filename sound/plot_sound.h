// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_server.h"
#include "tone_generator.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class SoundOutput;

// Sounds the plot through the desktop's sound server: the audio graph of a
// curve, a short note at each cursor step, the curve's own sound. The
// output module is loaded and the stream made on first use; without a
// sound server nothing is loaded and nothing is printed, and a server that
// appears later is taken up.
class PlotSound : public QObject {
    Q_OBJECT

public:
    explicit PlotSound(QObject *parent = nullptr);
    ~PlotSound() override;

    bool available() const { return available_; }
    bool playing() const;
    // Whether a sound of `kind` plays (and is not fading out).
    bool playing(ToneGenerator::Sound::Kind kind) const { return playing() && sound_->kind == kind; }

    void playAudioGraph(const plotting::Command &curve, int fromDegree);
    // A step's note and the end's sound, placed at the cursor's degree.
    void playNote(double value, int atDegree);
    void playBoop(int atDegree);
    void playOwnSound(const plotting::Command &curve, int fromDegree, bool slowBeats = false);
    // Whether the audio graph or the own sound plays: sounds that speech
    // must not run under.
    bool playingLong() const;
    // Sounds placed from left (0°) to right (600°), or in the middle.
    void setPlaced(bool placed);
    // Fades out what plays; silence within the sink's buffer.
    void stop();


    // The degree the audio graph has reached in what was heard.
    std::optional<int> heardDegree() const;

    // Whether the output module has been loaded in this process.
    static bool outputLoaded();

signals:
    void availabilityChanged(bool available);
    // The audio graph is heard at this degree now.
    void degreeHeard(int degree);
    // A sound ended or was stopped; for the audio graph, where.
    void ended(std::optional<int> degree);

private:
    void play(const ToneGenerator::Sound &sound);
    bool loadOutput();
    void openStream();
    void checkOutputs();
    void letGoOfTheSink();
    void follow();
    double heardSeconds() const;

    sound_server::Watch serverWatch_;
    ToneGenerator generator_;
    // Made on the first sound, once a server answers (see sound_server.h).
    std::unique_ptr<SoundOutput> output_;
    bool outputMissing_ = false;
    QTimer clock_;
    bool available_ = false;
    // Where the sound playing began, in samples the sink has played.
    qint64 startSample_ = 0;
    std::optional<ToneGenerator::Sound> sound_;
    std::optional<int> stoppedAt_;
    bool stopping_ = false;
};
