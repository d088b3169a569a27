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

#include <deque>
#include <functional>
#include <utility>

namespace {

// Qt Multimedia runs events inside some of its calls (a sink's stop and its
// destructor do), and such an event can ask this output again: a key's step
// note starts a stream while the last one is being ended. So the sink is
// only touched by one call at a time, the current sink is let go of before
// it is ended, and a call that comes in meanwhile runs once the call inside
// Qt Multimedia has returned.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput(int sampleRate, int channels, int bufferBytes)
        : bufferBytes_(bufferBytes)
    {
        format_.setSampleRate(sampleRate);
        format_.setChannelCount(channels);
        format_.setSampleFormat(QAudioFormat::Int16);
        QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &context_, [this] {
            if (!ending_ && outputsChanged)
                outputsChanged();
        });
    }
    ~QtSoundOutput() override
    {
        // Nothing asked while the last sink goes is done any more.
        ending_ = true;
        ++inside_;
        end(std::exchange(sink_, nullptr));
    }

    bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void start(QIODevice *source) override
    {
        if (later([this, source] { start(source); }))
            return;
        ++inside_;
        // A stopped stream is not started again (Qt's PulseAudio stream may
        // then stay silent): each stream gets a sink of its own.
        if (sink_ && sink_->state() == QAudio::StoppedState)
            end(std::exchange(sink_, nullptr));
        if (!sink_) {
            sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format_);
            sink_->setBufferSize(bufferBytes_);
            QAudioSink *sink = sink_;
            QObject::connect(sink, &QAudioSink::stateChanged, &context_, [this, sink](QAudio::State state) {
                // Told from the event loop, never from inside the sink that
                // says it, which the callback may end.
                if (sink == sink_ && state == QAudio::StoppedState && sink->error() != QAudio::NoError)
                    QMetaObject::invokeMethod(&context_, [this, sink] { tellBroke(sink); }, Qt::QueuedConnection);
            });
        }
        if (sink_->state() == QAudio::StoppedState)
            sink_->start(source);
        leave();
    }

    bool streaming() const override { return sink_ && sink_->state() != QAudio::StoppedState; }

    void stop() override
    {
        if (later([this] { stop(); }))
            return;
        ++inside_;
        if (sink_)
            sink_->stop();
        leave();
    }

    qint64 playedMicroseconds() const override { return sink_ ? sink_->processedUSecs() : 0; }

private:
    // Keeps `call` for later when another call is inside Qt Multimedia.
    bool later(std::function<void()> call)
    {
        if (ending_)
            return true;
        if (inside_ == 0)
            return false;
        waiting_.push_back(std::move(call));
        return true;
    }

    // Only the stream that is still current and still stopped has broken.
    void tellBroke(const QAudioSink *sink)
    {
        if (sink != sink_ || sink_->state() != QAudio::StoppedState)
            return;
        if (inside_ > 0) {
            brokeAfterwards_ = true;
            return;
        }
        if (!ending_ && broke)
            broke();
    }

    // Ends the outermost call: the calls that came in meanwhile run in their
    // order, then the stream's failure is told, outside every sink call.
    void leave()
    {
        if (--inside_ > 0)
            return;
        while (!waiting_.empty() && !ending_) {
            std::function<void()> call = std::move(waiting_.front());
            waiting_.pop_front();
            call();
        }
        if (std::exchange(brokeAfterwards_, false) && !ending_ && broke)
            broke();
    }

    // A sink no longer current is stopped and deleted; its signals are
    // not heard any more.
    void end(QAudioSink *sink)
    {
        if (!sink)
            return;
        QObject::disconnect(sink, nullptr, &context_, nullptr);
        sink->stop();
        delete sink;
    }

    // What the callbacks are connected through, gone with the output.
    QObject context_;
    QMediaDevices devices_;
    QAudioFormat format_;
    int bufferBytes_;
    QAudioSink *sink_ = nullptr;
    // How many calls are inside Qt Multimedia now (nested through events).
    int inside_ = 0;
    bool ending_ = false;
    bool brokeAfterwards_ = false;
    std::deque<std::function<void()>> waiting_;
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
