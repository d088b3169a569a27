#include "design_font.h"

#include <QFontInfo>
#include <QString>

namespace plotting {

namespace {

constexpr auto DesignFamily = "MS Sans Serif";
constexpr auto FallbackFamily = "Liberation Sans";
constexpr int DesignPixelSize = 11;

QFont sized(const char *family, Smoothing smoothing)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(DesignPixelSize);
    font.setStyleStrategy(smoothing == Smoothing::Aliased ? QFont::NoAntialias : QFont::PreferDefault);
    return font;
}

} // namespace

QFont designFont(Smoothing smoothing)
{
    QFont design = sized(DesignFamily, smoothing);
    // fontconfig quietly substitutes a face it lacks, so ask what was matched.
    if (QFontInfo(design).family() == QString::fromLatin1(DesignFamily))
        return design;
    return sized(FallbackFamily, smoothing);
}

} // namespace plotting
