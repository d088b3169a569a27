// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>

#include <functional>
#include <memory>

class QIODevice;

// Where the plot's sounds leave the program: one stream at a time to the
// system's default output. It lives in a module of its own (sound/output/)
// that is loaded the first time a sound plays, so that the multimedia
// libraries and their codecs are not loaded by a start that never plays.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Whether the system has an output to play on now.
    virtual bool hasOutput() const = 0;
    // Starts a new stream that pulls its samples from `source`.
    virtual void start(QIODevice *source) = 0;
    // Whether a stream runs (started and not stopped).
    virtual bool streaming() const = 0;
    // Ends the stream; the next start makes a new one.
    virtual void stop() = 0;
    // How long the stream has played, as heard: the server's stream time.
    virtual qint64 playedMicroseconds() const = 0;

    // Called when the system's outputs change.
    std::function<void()> outputsChanged;
    // Called when a stream stops on its own, by an error (the server went).
    std::function<void()> broke;
};

// What the module offers: outputs of a format (16-bit samples).
class SoundOutputModule {
public:
    virtual ~SoundOutputModule() = default;
    virtual std::unique_ptr<SoundOutput> makeOutput(int sampleRate, int channels, int bufferBytes) = 0;
};

#define SoundOutputModule_iid "sk.vlnoplet.VlnopletKmitov.SoundOutputModule/1"
Q_DECLARE_INTERFACE(SoundOutputModule, SoundOutputModule_iid)
