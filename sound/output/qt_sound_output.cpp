// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output module: plays through Qt Multimedia, whose backend on
// Linux is the PulseAudio client and on Windows the system's audio API.

#include "sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QObject>

namespace {

class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput(int sampleRate, int channels, int bufferBytes)
        : bufferBytes_(bufferBytes)
    {
        format_.setSampleRate(sampleRate);
        format_.setChannelCount(channels);
        format_.setSampleFormat(QAudioFormat::Int16);
        QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &context_, [this] {
            if (outputsChanged)
                outputsChanged();
        });
    }
    ~QtSoundOutput() override
    {
        if (sink_)
            sink_->stop();
        delete sink_;
    }

    bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void start(QIODevice *source) override
    {
        // A stopped stream is not started again (Qt's PulseAudio stream may
        // then stay silent): each stream gets a sink of its own.
        if (sink_ && sink_->state() == QAudio::StoppedState) {
            delete sink_;
            sink_ = nullptr;
        }
        if (!sink_) {
            sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format_);
            sink_->setBufferSize(bufferBytes_);
            QObject::connect(sink_, &QAudioSink::stateChanged, &context_, [this](QAudio::State state) {
                if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError && broke)
                    broke();
            });
        }
        if (sink_->state() == QAudio::StoppedState)
            sink_->start(source);
    }

    bool streaming() const override { return sink_ && sink_->state() != QAudio::StoppedState; }

    void stop() override
    {
        if (sink_)
            sink_->stop();
    }

    qint64 playedMicroseconds() const override { return sink_ ? sink_->processedUSecs() : 0; }

private:
    // What the callbacks are connected through, gone with the output.
    QObject context_;
    QMediaDevices devices_;
    QAudioFormat format_;
    int bufferBytes_;
    QAudioSink *sink_ = nullptr;
};

} // namespace

class QtSoundOutputModule : public QObject, public SoundOutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutputModule_iid)
    Q_INTERFACES(SoundOutputModule)

public:
    std::unique_ptr<SoundOutput> makeOutput(int sampleRate, int channels, int bufferBytes) override
    {
        return std::make_unique<QtSoundOutput>(sampleRate, channels, bufferBytes);
    }
};

#include "qt_sound_output.moc"
