#include "curve_rows.h"

#include "rounding.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace plotting {

namespace {

// Every angle the curves take is a whole number of degrees, so the sines of
// one turn's whole degrees give every row; no sample lies near enough to a
// half for the table's rounding to pick another row than the exact value.
using SineTable = std::array<double, DegreesPerTurn>;

SineTable makeSineTable()
{
    SineTable table{};
    for (int degree = 0; degree < DegreesPerTurn; ++degree)
        table[degree] = std::sin(double(degree) * std::numbers::pi / 180.0);
    return table;
}

const SineTable &sineTable()
{
    static const SineTable table = makeSineTable();
    return table;
}

// The whole degrees f i + phase reduced to one turn, for any int inputs.
class AngleWalk {
public:
    AngleWalk(int frequency, int phase)
        : step_(reduced(frequency)), angle_(reduced(phase))
    {
    }

    int next()
    {
        const int current = int(angle_);
        angle_ = (angle_ + step_) % DegreesPerTurn;
        return current;
    }

private:
    static std::int64_t reduced(std::int64_t degrees)
    {
        const std::int64_t remainder = degrees % DegreesPerTurn;
        return remainder < 0 ? remainder + DegreesPerTurn : remainder;
    }

    std::int64_t step_;
    std::int64_t angle_;
};

double sinOfDegrees(int reducedDegrees)
{
    return sineTable()[reducedDegrees];
}

} // namespace

CurveRows f1CurveRows(int f1)
{
    CurveRows rows{};
    AngleWalk angle(f1, 0);
    for (int &row : rows)
        row = roundHalfEven(F1Axis - Amplitude * sinOfDegrees(angle.next()));
    return rows;
}

CurveRows f2CurveRows(int f2, int phase)
{
    CurveRows rows{};
    AngleWalk angle(f2, phase);
    for (int &row : rows)
        row = roundHalfEven(F2Axis - Amplitude * sinOfDegrees(angle.next()));
    return rows;
}

CurveRows resultCurveRows(int f1, int f2, int phase)
{
    CurveRows rows{};
    AngleWalk first(f1, 0);
    AngleWalk second(f2, phase);
    for (int &row : rows) {
        const double firstPart = ResultAxis - Amplitude * sinOfDegrees(first.next());
        row = roundHalfEven(firstPart - Amplitude * sinOfDegrees(second.next()));
    }
    return rows;
}

} // namespace plotting
