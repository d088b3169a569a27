// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot's sounds as samples, without a sound server: pitch, length,
// levels and fades measured on what the generator makes.
#include "tone_generator.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

using plotting::Command;

namespace {

// Times below are given in seconds and turned into sample indices by multiplying with this, cut to
// whole samples. In stereo buffers one step of it covers two floats, left then right.
constexpr int Rate = ToneGenerator::SampleRate;

// Each call has a generator of its own, so no earlier sound is left to fade first. Asking for more
// seconds than the sound lasts leaves a silent tail, which lastSound needs to find the end.
std::vector<float> rendered(ToneGenerator::Sound sound, double seconds)
{
    ToneGenerator generator;
    generator.play(sound);
    std::vector<float> samples(std::size_t(seconds * Rate));
    generator.render(samples.data(), qint64(samples.size()));
    return samples;
}

// The frequency in a stretch of a tone, from its upward zero crossings.
double frequencyAround(const std::vector<float> &samples, double atSeconds, double windowSeconds = 0.02)
{
    // The window must lie inside the samples: a negative start has no meaning as std::size_t, and
    // the loop doesn't check the far end. At 0.05 s with the usual 0.02 s it runs from 0.04 to
    // 0.06 s, almost nine periods of 440 Hz.
    const auto from = std::size_t((atSeconds - windowSeconds / 2) * Rate);
    const auto to = std::size_t((atSeconds + windowSeconds / 2) * Rate);
    std::vector<double> crossings;
    for (std::size_t i = from + 1; i < to; ++i) {
        // Strictly below zero, then at or above it: a sample of exactly 0 counts once, and the
        // division can't be by zero. The crossing is placed between the samples by a straight
        // line: -0.1 followed by 0.3 puts it a quarter of a step after the first.
        if (samples[i - 1] < 0 && samples[i] >= 0)
            crossings.push_back(double(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]));
    }
    // One crossing encloses no period. The 0 can't pass for a pitch: its log2 is minus infinity,
    // far outside the quarter tone allowed.
    if (crossings.size() < 2)
        return 0;
    // n crossings enclose n - 1 periods: five crossings spread over 400 samples are four periods
    // of 100 samples, so Rate / 100 Hz.
    return (crossings.size() - 1) * double(Rate) / (crossings.back() - crossings.front());
}

float peak(const std::vector<float> &samples)
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

// Index of the last sample louder than 1e-4, or 0 when all is silent. A faded end drops below that
// shortly before the sound is really over, so the callers compare with a few milliseconds to
// spare.
std::size_t lastSound(const std::vector<float> &samples)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 1e-4)
            last = i;
    }
    return last;
}

// How strongly `hertz` sounds in the 3 ms from `start`: a Hann-windowed
// Goertzel filter, so a tone an octave or more away adds next to nothing.
double strengthAt(const std::vector<float> &samples, std::size_t start, double hertz)
{
    // The same length serves for the zero marks and for the ticks each second.
    const std::size_t length = std::size_t(ToneGenerator::ZeroMarkSeconds * Rate);
    const double coefficient = 2 * std::cos(2 * M_PI * hertz / Rate);
    double previous = 0;
    double beforeThat = 0;
    // A window reaching past the end is cut short, as if silence followed; the search for zero
    // marks runs close enough to the end to need this.
    for (std::size_t i = 0; i < length && start + i < samples.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(length - 1));
        // Each step needs the two results before it, so beforeThat has to take over previous
        // before previous is replaced.
        const double now = samples[start + i] * window + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = now;
    }
    // The two last states give the magnitude without any complex numbers. Divided by the length, a
    // steady tone of amplitude A comes out near A / 4, half of it lost to the window: 0.4 gives
    // about 0.1.
    return std::sqrt(previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat) / length;
}

// The highest level within `window` seconds of `at` seconds.
float levelAt(const std::vector<float> &samples, double at, double window = 0.01)
{
    float highest = 0;
    // Clamped because a time nearer to the start than `window` would give a negative index.
    const auto from = std::size_t(std::max(0.0, at - window) * Rate);
    for (auto i = from; i < std::min(samples.size(), std::size_t((at + window) * Rate)); ++i)
        highest = std::max(highest, std::abs(samples[i]));
    return highest;
}

// The level of each channel of stereo frames from `from` to `to` seconds.
std::pair<double, double> channelLevels(const std::vector<float> &frames, double from, double to)
{
    double left = 0;
    double right = 0;
    // The second condition keeps both samples of a frame inside the buffer, even if its size is
    // odd.
    for (auto i = std::size_t(from * Rate); i < std::size_t(to * Rate) && 2 * i + 1 < frames.size(); ++i) {
        left += double(frames[2 * i]) * frames[2 * i];
        right += double(frames[2 * i + 1]) * frames[2 * i + 1];
    }
    // Roots of sums, not of means, so they grow with the length of the stretch. Both channels
    // cover the same frames, so their ratio is still that of their levels.
    return {std::sqrt(left), std::sqrt(right)};
}

} // namespace

// The tests share no state: each makes its own generator, so they can run alone or in any order. A
// slot ending in _data fills the rows for the slot of the same name, which then runs once for each
// row.
class TestToneGenerator : public QObject {
    Q_OBJECT

private slots:
    void anAudioGraphsPitchFollowsTheCurve_data();
    void anAudioGraphsPitchFollowsTheCurve();
    void soundsLastAsLongAsTheyShould_data();
    void soundsLastAsLongAsTheyShould();
    void levelsNeverClip_data();
    void levelsNeverClip();
    void everyStartAndStopIsFaded();
    void theOwnSoundsTonesAre440PlusTheFrequency();
    void aNewSoundWaitsForTheOldOneToFade();
    void zeroMarksFallAtTheZerosOnly();
    void slowBeatsCanBeCounted_data();
    void slowBeatsCanBeCounted();
    void slowBeatsTickEachSecond();
    void theEndsSoundHasNoPitch_data();
    void theEndsSoundHasNoPitch();
    void placedSoundsFollowTheCursor_data();
    void placedSoundsFollowTheCursor();
};

void TestToneGenerator::anAudioGraphsPitchFollowsTheCurve_data()
{
    QTest::addColumn<double>("seconds");
    // The first row is measured at 0.05 s, as the window needs 10 ms before it. The curve is at
    // 10° by then, so about 496 Hz is expected, not 440.
    QTest::addColumn<double>("hertz");
    // sin x at 200° a second: 0 at 0°, 1 at 90° (0,45 s), -1 at 270° (1,35 s).
    QTest::newRow("0°: 440 Hz") << 0.05 << 440 * std::exp2(std::sin(10 * M_PI / 180));
    QTest::newRow("90°: an octave up") << 0.45 << 880.0;
    QTest::newRow("270°: an octave down") << 1.35 << 220.0;
    // 2.25 s at 200° a second is 450°, the top of the second wave.
    QTest::newRow("450°: up again") << 2.25 << 880.0;
}

void TestToneGenerator::anAudioGraphsPitchFollowsTheCurve()
{
    QFETCH(double, seconds);
    QFETCH(double, hertz);
    const std::vector<float> samples = rendered(ToneGenerator::Sound::audioGraph(Command::f1Curve(1), 0), 3.1);
    // Compared in octaves, so the tolerance is the same musical distance at any pitch: a 24th of
    // an octave around 880 Hz is about 855 to 906 Hz.
    const double measured = frequencyAround(samples, seconds);
    // Within a quarter tone.
    QVERIFY2(std::abs(std::log2(measured / hertz)) < 1.0 / 24,
             qPrintable(QStringLiteral("%1 Hz instead of %2 Hz").arg(measured).arg(hertz)));
}

void TestToneGenerator::soundsLastAsLongAsTheyShould_data()
{
    QTest::addColumn<ToneGenerator::Sound>("sound");
    QTest::addColumn<double>("seconds");
    QTest::newRow("the whole plot as pitch: 3 s") << ToneGenerator::Sound::audioGraph(Command::f1Curve(3), 0) << 3.0;
    // The plot ends at 600°, so the remaining 300° take 300 / 200 = 1.5 s.
    QTest::newRow("from 300°: 1,5 s") << ToneGenerator::Sound::audioGraph(Command::f1Curve(3), 300) << 1.5;
    QTest::newRow("a note: 60 ms") << ToneGenerator::Sound::note(0.5) << 0.060;
    QTest::newRow("the boop: 80 ms") << ToneGenerator::Sound::boop() << 0.080;
    QTest::newRow("the own sound: 4 s") << ToneGenerator::Sound::ownSound(Command::sumCurve(9, 10, 90), 0) << 4.0;
}

void TestToneGenerator::soundsLastAsLongAsTheyShould()
{
    QFETCH(ToneGenerator::Sound, sound);
    QFETCH(double, seconds);
    // The extra half second lets a sound that runs on be heard, instead of being cut at the
    // expected length by the buffer itself.
    const std::vector<float> samples = rendered(sound, seconds + 0.5);
    const double heard = double(lastSound(samples)) / Rate;
    QVERIFY2(std::abs(heard - seconds) < 0.012, qPrintable(QStringLiteral("%1 s").arg(heard)));
}

void TestToneGenerator::levelsNeverClip_data()
{
    QTest::addColumn<ToneGenerator::Sound>("sound");
    QTest::addColumn<double>("highest");
    QTest::newRow("an F1 curve as pitch, with its zero marks") << ToneGenerator::Sound::audioGraph(Command::f1Curve(9), 0) << 0.5;
    QTest::newRow("a sum as pitch, with its zero marks") << ToneGenerator::Sound::audioGraph(Command::sumCurve(2, 3, 45), 0) << 0.5;
    QTest::newRow("a note") << ToneGenerator::Sound::note(-1) << 0.4;
    QTest::newRow("one tone") << ToneGenerator::Sound::ownSound(Command::f2Curve(7, 30), 0) << 0.4;
    // Two tones of 0.4 each add up to 0.8 when they are in step, still below full scale at 1.
    QTest::newRow("two tones at once") << ToneGenerator::Sound::ownSound(Command::sumCurve(9, 10, 0), 0) << 0.8;
}

void TestToneGenerator::levelsNeverClip()
{
    QFETCH(ToneGenerator::Sound, sound);
    QFETCH(double, highest);
    const std::vector<float> samples = rendered(sound, 4.2);
    // The margin is for float rounding: 0.4 stored as a float is slightly more than 0.4 as a
    // double.
    QVERIFY2(peak(samples) <= highest + 1e-6, qPrintable(QString::number(peak(samples))));
    // The sound must also come near its limit. For two tones this means more than 0.56, which one
    // tone of 0.4 can't reach alone.
    QVERIFY(peak(samples) > highest * 0.7);
}

void TestToneGenerator::everyStartAndStopIsFaded()
{
    // The first and last 10 ms rise and fall as a raised cosine: no sample
    // steps further than the tone itself allows, nothing jumps to zero.
    ToneGenerator generator;
    generator.play(ToneGenerator::Sound::ownSound(Command::f1Curve(5), 0));
    std::vector<float> samples(std::size_t(0.5 * Rate));
    generator.render(samples.data(), qint64(samples.size()));
    // Called between two renders, so the fade starts with the first sample of the next buffer, at
    // 0.5 s.
    generator.fadeOut();
    std::vector<float> after(std::size_t(0.1 * Rate));
    generator.render(after.data(), qint64(after.size()));
    // Joined so that the step from one buffer to the next is measured too.
    samples.insert(samples.end(), after.begin(), after.end());
    // A sine of amplitude A moves at most 2π · f · A / Rate from one sample to the next. Here f is
    // 440 + 5 Hz and A is 0.4, with 5 % more for the slope of the fade. A tone cut off at its
    // crest would step by 0.4.
    const double allowed = 2 * M_PI * 445 / Rate * 0.4 * 1.05;
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    QVERIFY2(step <= allowed, qPrintable(QString::number(step)));
    QVERIFY(std::abs(samples[0]) < 0.001);
    // 5 ms is halfway up the fade, where the raised cosine is 0.5: at most 0.2 can sound, below
    // the 0.24 allowed.
    QVERIFY(std::abs(samples[std::size_t(0.005 * Rate)]) < 0.4 * 0.6);
    // Silent 10 ms after the fade began.
    QCOMPARE(lastSound(samples) < std::size_t((0.5 + 0.0105) * Rate), true);
    QVERIFY(!generator.sounding());
}

void TestToneGenerator::theOwnSoundsTonesAre440PlusTheFrequency()
{
    // One tone of 440 + 7 Hz; the sum of 9 and 10 beats once a second, as
    // its curve swells every 360°.
    const std::vector<float> single = rendered(ToneGenerator::Sound::ownSound(Command::f2Curve(7, 0), 0), 1.0);
    // Half a second holds over 220 periods, long enough to tell 447 Hz from its neighbours to
    // within half a hertz.
    QVERIFY(std::abs(frequencyAround(single, 0.5, 0.5) - 447) < 0.5);
    const std::vector<float> sum = rendered(ToneGenerator::Sound::ownSound(Command::sumCurve(9, 10, 0), 0), 4.0);
    // Loudest where the tones are in step (0 s, 1 s, ...), quiet between.
    const auto level = [&sum](double at) {
        float highest = 0;
        for (auto i = std::size_t((at - 0.01) * Rate); i < std::size_t((at + 0.01) * Rate); ++i)
            highest = std::max(highest, std::abs(sum[i]));
        return highest;
    };
    // 0 s and 4 s are left out, as the fades at the start and end lie there.
    for (const double second : {1.0, 2.0, 3.0}) {
        QVERIFY2(level(second) > 0.75, qPrintable(QString::number(level(second))));
        // Tones 1 Hz apart swell as 0.8 · |cos(πt)|. Even 10 ms from the quietest point that is
        // only about 0.025, so 0.05 leaves room.
        QVERIFY2(level(second + 0.5) < 0.05, qPrintable(QString::number(level(second + 0.5))));
    }
}

void TestToneGenerator::aNewSoundWaitsForTheOldOneToFade()
{
    ToneGenerator generator;
    generator.play(ToneGenerator::Sound::ownSound(Command::f1Curve(1), 0));
    std::vector<float> samples(std::size_t(0.2 * Rate));
    generator.render(samples.data(), qint64(samples.size()));
    // Asked for while the old tone still sounds, so the next buffer has to hold the rest of that
    // tone as well as the note.
    generator.play(ToneGenerator::Sound::note(0.5));
    std::vector<float> next(std::size_t(0.2 * Rate));
    generator.render(next.data(), qint64(next.size()));
    float step = 0;
    samples.insert(samples.end(), next.begin(), next.end());
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    // The limit leaves room for the note itself, at 440 · 2^0.5 = 622 Hz steeper than the 441 Hz
    // before it, but not for a jump between the two.
    QVERIFY2(step < 0.04, qPrintable(QString::number(step)));
    // The note follows the fade: 10 ms, then 60 ms.
    QVERIFY(std::abs(double(lastSound(samples)) / Rate - (0.2 + 0.010 + 0.060)) < 0.003);
}

void TestToneGenerator::zeroMarksFallAtTheZerosOnly()
{
    // sin x from 0° at 200° a second: zero at 180°, 360° and 540° (0,9 s,
    // 1,8 s, 2,7 s), nowhere near its top at 90° or its bottom at 270°.
    const std::vector<float> samples = rendered(ToneGenerator::Sound::audioGraph(Command::f1Curve(1), 0), 3.1);
    // Half a millisecond, or 0.1° of the curve. The 3 ms windows overlap, so a mark is met whole
    // wherever it starts.
    const std::size_t step = Rate / 2000;
    std::vector<double> strength;
    for (std::size_t start = 0; start + step < samples.size(); start += step)
        strength.push_back(strengthAt(samples, start, ToneGenerator::ZeroMarkHertz));
    const double strongest = *std::max_element(strength.begin(), strength.end());
    QList<int> marks;
    for (std::size_t i = 1; i + 1 < strength.size(); ++i) {
        // A mark is a local peak above half the strongest. With >= on one side and > on the other,
        // two equal neighbours count as one mark, not two or none.
        if (strength[i] > strongest / 2 && strength[i] >= strength[i - 1] && strength[i] > strength[i + 1]) {
            // The strength belongs to the middle of its window, 1.5 ms after its start: a window
            // from 0.8985 s is centred on 0.9 s, which is 180°.
            const double seconds = (double(i * step) + ToneGenerator::ZeroMarkSeconds * Rate / 2) / Rate;
            marks << int(std::lround(seconds * ToneGenerator::GraphDegreesPerSecond));
        }
    }
    QList<int> atZeros;
    for (const int degree : std::as_const(marks)) {
        QVERIFY2(std::abs(degree - 90) > 20 && std::abs(degree - 270) > 20 && std::abs(degree - 450) > 20,
                 qPrintable(QStringLiteral("a mark at %1°").arg(degree)));
        // 2° is 10 ms of sound. The marks come in order of time and each adds its zero, so a
        // missing or doubled mark makes the lists differ.
        for (const int zero : {180, 360, 540}) {
            if (std::abs(degree - zero) <= 2)
                atZeros << zero;
        }
    }
    QCOMPARE(atZeros, (QList<int>{180, 360, 540}));
}

void TestToneGenerator::slowBeatsCanBeCounted_data()
{
    // The sum, and its beats a second when slowed: |f1 - f2| / n for the
    // smallest whole n that brings them to 4 or fewer.
    QTest::addColumn<Command>("curve");
    QTest::addColumn<double>("perSecond");
    QTest::newRow("9 and 10: 1 a second, as they are") << Command::sumCurve(9, 10, 0) << 1.0;
    // Exactly 4 is still allowed, so nothing is slowed.
    QTest::newRow("3 and 7: 4 a second, as they are") << Command::sumCurve(3, 7, 0) << 4.0;
    QTest::newRow("1 and 6: 5 halved") << Command::sumCurve(1, 6, 0) << 2.5;
    // Dividing by 4 would leave 4.5 beats, still too many; 18 / 5 = 3.6.
    QTest::newRow("1 and 19: 18 divided by 5") << Command::sumCurve(1, 19, 0) << 3.6;
    // The higher frequency comes first here, so a difference taken without its absolute value
    // would show.
    QTest::newRow("20 and 1: 19 divided by 5") << Command::sumCurve(20, 1, 0) << 3.8;
}

void TestToneGenerator::slowBeatsCanBeCounted()
{
    QFETCH(Command, curve);
    QFETCH(double, perSecond);
    QCOMPARE(ToneGenerator::beatsPerSecond(curve, true), perSecond);
    const std::vector<float> sum = rendered(ToneGenerator::Sound::ownSound(curve, 0, true), 4.0);
    // Loud where the tones are in step (every 1 / rate seconds from 0),
    // silent halfway between; the ticks at whole seconds are left aside.
    const auto nearTick = [](double at) { return std::abs(at - std::round(at)) < 0.02; };
    // Starts at the second crest, as the first one at 0 s is still fading in, and stops before the
    // fade at 4 s.
    for (double crest = 1 / perSecond; crest < 3.9; crest += 1 / perSecond) {
        QVERIFY2(levelAt(sum, crest) > 0.75, qPrintable(QStringLiteral("%1 at %2 s").arg(levelAt(sum, crest)).arg(crest)));
        const double trough = crest - 0.5 / perSecond;
        // At 2.5 beats the crest at 1.2 s has its trough at 1.0 s, right on a tick, so it is
        // skipped. The window is only 2 ms because fast beats swell quickly: at 4 a second the
        // level is 0.02 after 2 ms, but already 0.1 after 10 ms.
        if (!nearTick(trough))
            QVERIFY2(levelAt(sum, trough, 0.002) < 0.05,
                     qPrintable(QStringLiteral("%1 at %2 s").arg(levelAt(sum, trough, 0.002)).arg(trough)));
    }
}

void TestToneGenerator::slowBeatsTickEachSecond()
{
    const std::vector<float> slowed = rendered(ToneGenerator::Sound::ownSound(Command::sumCurve(9, 10, 0), 0, true), 4.0);
    const std::vector<float> exact = rendered(ToneGenerator::Sound::ownSound(Command::sumCurve(9, 10, 0), 0), 4.0);
    // The 3 kHz tick, at 1, 2 and 3 s and not between; none in the exact sound.
    const auto tick = [](const std::vector<float> &samples, double at) {
        return strengthAt(samples, std::size_t(at * Rate), ToneGenerator::TickHertz);
    };
    for (const double second : {1.0, 2.0, 3.0}) {
        QVERIFY2(tick(slowed, second) > 0.01, qPrintable(QString::number(tick(slowed, second))));
        QVERIFY(tick(slowed, second + 0.5) < 0.002);
        // The two tones are at their loudest here, so this also shows that they don't leak into
        // the measurement at the tick's pitch.
        QVERIFY(tick(exact, second) < 0.002);
    }
}

void TestToneGenerator::theEndsSoundHasNoPitch_data()
{
    QTest::addColumn<ToneGenerator::Sound>("sound");
    QTest::addColumn<bool>("pitched");
    QTest::newRow("the end's sound") << ToneGenerator::Sound::boop() << false;
    // A note of a value near the bottom of the range: 440 · 2^-1,16 = 197 Hz.
    QTest::newRow("a low note") << ToneGenerator::Sound::note(-1.16) << true;
    // 440 · 2^1.9 is about 1642 Hz, still inside the range searched below.
    QTest::newRow("a high note") << ToneGenerator::Sound::note(1.9) << true;
}

void TestToneGenerator::theEndsSoundHasNoPitch()
{
    QFETCH(ToneGenerator::Sound, sound);
    QFETCH(bool, pitched);
    const std::vector<float> samples = rendered(sound, 0.06);
    // Its spectrum from 150 to 2000 Hz in steps of 10 Hz: a pitch stands
    // far above the middle of it, noise does not.
    std::vector<double> spectrum;
    // 60 ms under this window spreads a tone over some 30 Hz to each side, so none can slip
    // between the steps: 197 Hz shows at 200 Hz.
    for (double hertz = 150; hertz <= 2000; hertz += 10) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(samples.size() - 1));
            sum += double(samples[i]) * window * std::polar(1.0, -2 * M_PI * hertz * double(i) / Rate);
        }
        spectrum.push_back(std::abs(sum));
    }
    std::vector<double> sorted = spectrum;
    std::sort(sorted.begin(), sorted.end());
    // The middle of the 186 strengths stands for the background. A single pitch raises only the
    // few around it and hardly moves the middle, while noise raises them all.
    const double ratio = sorted.back() / sorted[sorted.size() / 2];
    QVERIFY2(pitched ? ratio > 20 : ratio < 6, qPrintable(QString::number(ratio)));
    QVERIFY(peak(samples) > 0.1);
    // Noise or tone, it swings both ways about silence: a sound of one sign
    // is a push of the speaker, heard as a thump, and spends half the room.
    double sum = 0;
    double squares = 0;
    int positive = 0;
    int negative = 0;
    for (const float sample : samples) {
        sum += sample;
        squares += double(sample) * sample;
        // Samples within 1e-4 of zero count for neither side, so silence can't pass as a swing.
        positive += sample > 1e-4 ? 1 : 0;
        negative += sample < -1e-4 ? 1 : 0;
    }
    const double mean = sum / double(samples.size());
    const double rms = std::sqrt(squares / double(samples.size()));
    // Noise spread evenly between 0 and 1 would have a mean of 0.5 and an RMS of 0.58, far over
    // the tenth allowed.
    QVERIFY2(std::abs(mean) < 0.1 * rms, qPrintable(QStringLiteral("mean %1, RMS %2").arg(mean).arg(rms)));
    QVERIFY2(positive > int(samples.size()) / 4 && negative > int(samples.size()) / 4,
             qPrintable(QStringLiteral("%1 above, %2 below").arg(positive).arg(negative)));
}

void TestToneGenerator::placedSoundsFollowTheCursor_data()
{
    QTest::addColumn<ToneGenerator::Sound>("sound");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // Right's level over left's: below 1 on the left.
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Mirrors the row at 600°: 0.1 to 0.25 on the left is 10 to 4 times on the right, turned over.
    QTest::newRow("a note at 0°") << ToneGenerator::Sound::note(0, 0) << true << 0.0 << 0.06 << 0.1 << 0.25;
    // 300° is the middle of 0° to 600°, so both sides are equal.
    QTest::newRow("a note at 300°") << ToneGenerator::Sound::note(0, 300) << true << 0.0 << 0.06 << 0.99 << 1.01;
    QTest::newRow("a note at 600°") << ToneGenerator::Sound::note(0, 600) << true << 0.0 << 0.06 << 4.0 << 10.0;
    QTest::newRow("the end's sound at 600°") << ToneGenerator::Sound::boop(600) << true << 0.0 << 0.08 << 4.0 << 10.0;
    QTest::newRow("not placed") << ToneGenerator::Sound::note(0, 0) << false << 0.0 << 0.06 << 0.999 << 1.001;
    // 200° a second: the first half second near 0°-100°, the last near 500°-600°.
    QTest::newRow("the audio graph begins left") << ToneGenerator::Sound::audioGraph(Command::f1Curve(3), 0) << true
                                                 << 0.0 << 0.5 << 0.1 << 0.5;
    // 2.5 s to 3 s is 500° to 600°. The range reaches lower than a note's at 600° because the
    // sound is still moving there.
    QTest::newRow("and ends right") << ToneGenerator::Sound::audioGraph(Command::f1Curve(3), 0) << true << 2.5 << 3.0
                                    << 2.0 << 10.0;
    QTest::newRow("the own sound stays whole") << ToneGenerator::Sound::ownSound(Command::f1Curve(3), 0) << true
                                               << 0.0 << 1.0 << 0.999 << 1.001;
}

void TestToneGenerator::placedSoundsFollowTheCursor()
{
    QFETCH(ToneGenerator::Sound, sound);
    QFETCH(bool, placed);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    ToneGenerator generator;
    generator.setPlaced(placed);
    generator.play(sound);
    // Rendered from the beginning even when only the end is measured, since the sound has to play
    // up to `from`. Two floats for each frame, while renderFrames is given the number of frames.
    std::vector<float> frames(std::size_t(2 * to * Rate));
    generator.renderFrames(frames.data(), qint64(frames.size() / 2));
    const auto [left, right] = channelLevels(frames, from, to);
    // Silence on both sides would leave nothing to compare. Silence on the left alone makes the
    // ratio infinite, which fails the upper limit.
    QVERIFY(left + right > 0);
    const double ratio = right / left;
    QVERIFY2(ratio >= lowest && ratio <= highest, qPrintable(QString::number(ratio)));
}

// No application object is needed, as the samples are computed by direct calls without an event
// loop.
QTEST_APPLESS_MAIN(TestToneGenerator)
#include "tst_tone_generator.moc"
