// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output module on Windows: the system's waveOut device, fed a few
// short buffers ahead from the GUI thread, as the sink on Linux is.

#include "sound_output.h"

#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Four buffers of 20 ms: 80 ms ahead of what is heard, as on Linux.
constexpr int Buffers = 4;
// A quarter of one 20 ms block, so a played block is refilled long before the other three run out.
constexpr int FeedMilliseconds = 5;

// Opened without a callback, the device is polled: the timer runs feed(), which looks for blocks
// flagged WHDR_DONE. `device_` is non-null exactly while a stream is open.
class WaveSoundOutput final : public SoundOutput {
public:
    WaveSoundOutput(int sampleRate, int channels, int bufferBytes)
    {
        format_.wFormatTag = WAVE_FORMAT_PCM;
        format_.nChannels = WORD(channels);
        format_.nSamplesPerSec = DWORD(sampleRate);
        format_.wBitsPerSample = 16;
        format_.nBlockAlign = WORD(channels * 2);
        format_.nAvgBytesPerSec = format_.nSamplesPerSec * format_.nBlockAlign;
        format_.cbSize = 0;
        // Each block gets a quarter of the request, rounded down to whole frames and never less
        // than one frame: 1000 bytes in stereo give 250, then 62 frames of 4, so 248.
        const int each = std::max<int>(format_.nBlockAlign, bufferBytes / Buffers / format_.nBlockAlign *
                                                               format_.nBlockAlign);
        for (Block &block : blocks_)
            block.bytes.resize(std::size_t(each));
        feeder_.setInterval(FeedMilliseconds);
        QObject::connect(&feeder_, &QTimer::timeout, &context_, [this] { feed(); });
    }
    ~WaveSoundOutput() override { stop(); }

    bool hasOutput() const override { return waveOutGetNumDevs() > 0; }

    void start(QIODevice *source) override
    {
        stop();
        source_ = source;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format_, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
            if (broke)
                broke();
            return;
        }
        for (Block &block : blocks_) {
            block.header = {};
            block.header.lpData = block.bytes.data();
            block.header.dwBufferLength = DWORD(block.bytes.size());
            waveOutPrepareHeader(device_, &block.header, sizeof block.header);
            // Marked as played by hand, so that the first feed() takes all the blocks as free and
            // fills them.
            block.header.dwFlags |= WHDR_DONE;
        }
        feed();
        feeder_.start();
    }

    bool streaming() const override { return device_ != nullptr; }

    void stop() override
    {
        feeder_.stop();
        if (!device_)
            return;
        // The reset drops what is queued and hands every block back; a block still queued could
        // not be unprepared, nor the device closed.
        waveOutReset(device_);
        for (Block &block : blocks_)
            waveOutUnprepareHeader(device_, &block.header, sizeof block.header);
        waveOutClose(device_);
        device_ = nullptr;
    }

    qint64 playedMicroseconds() const override
    {
        if (!device_)
            return 0;
        MMTIME time{};
        time.wType = TIME_SAMPLES;
        // A driver may answer in another unit than the one asked for and says so in `wType`.
        if (waveOutGetPosition(device_, &time, sizeof time) != MMSYSERR_NOERROR || time.wType != TIME_SAMPLES)
            return 0;
        // Widened first, as a 32-bit product would overflow after 4294 samples. At 48000 Hz, 24000
        // samples give 500000.
        return qint64(time.u.sample) * 1000000 / qint64(format_.nSamplesPerSec);
    }

private:
    struct Block {
        std::vector<char> bytes;
        WAVEHDR header{};
    };

    // Every buffer the device has played is filled again and queued.
    void feed()
    {
        for (Block &block : blocks_) {
            // A block without the flag still belongs to the device and must not be written to.
            if (!device_ || !(block.header.dwFlags & WHDR_DONE))
                continue;
            qint64 got = source_->read(block.bytes.data(), qint64(block.bytes.size()));
            if (got < 0)
                got = 0;
            // A short or failed read is padded with silence, so the stream and its played position
            // run on after the source is dry.
            std::fill(block.bytes.begin() + got, block.bytes.end(), 0);
            // Cleared before the write: the device sets it again on its own, and clearing it later
            // could erase that and leave the block unfilled for good.
            block.header.dwFlags &= ~DWORD(WHDR_DONE);
            if (waveOutWrite(device_, &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
                // Stopped first, so that `broke` finds streaming() false.
                stop();
                if (broke)
                    broke();
                return;
            }
        }
    }

    QObject context_;
    QTimer feeder_;
    WAVEFORMATEX format_{};
    HWAVEOUT device_ = nullptr;
    // Not owned; it must outlive the stream, as feed() reads from it at each refill.
    QIODevice *source_ = nullptr;
    std::array<Block, Buffers> blocks_;
};

} // namespace

class WaveSoundOutputModule : public QObject, public SoundOutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutputModule_iid)
    Q_INTERFACES(SoundOutputModule)

public:
    // `bufferBytes` is the total for all blocks together, not the size of one.
    std::unique_ptr<SoundOutput> makeOutput(int sampleRate, int channels, int bufferBytes) override
    {
        return std::make_unique<WaveSoundOutput>(sampleRate, channels, bufferBytes);
    }
};

#include "wave_sound_output.moc"
