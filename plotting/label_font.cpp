#include "label_font.h"

#include <QFontInfo>
#include <QString>

namespace plotting {

namespace {

constexpr auto DesignFamily = "MS Sans Serif";
constexpr int DesignPointSize = 8;
constexpr auto FallbackFamily = "Liberation Sans";
constexpr int FallbackPixelSize = 11;

} // namespace

QFont labelFont()
{
    QFont design(QString::fromLatin1(DesignFamily), DesignPointSize);
    design.setStyleStrategy(QFont::NoAntialias);
    // fontconfig quietly substitutes a face it lacks, so ask what was matched.
    if (QFontInfo(design).family() == QString::fromLatin1(DesignFamily))
        return design;

    QFont fallback(QString::fromLatin1(FallbackFamily));
    fallback.setPixelSize(FallbackPixelSize);
    fallback.setStyleStrategy(QFont::NoAntialias);
    return fallback;
}

} // namespace plotting
