/*
 * Converts item rectangles between 1/100 inch, pixels and twips, one coordinate at a time.
 * Products are formed in 64 bits and narrowed only after the division. The rectangle functions
 * that divide by a resolution return zeros when one is 0, so a window without a known resolution
 * causes no division by zero.
 */
#include "reports/output/pages/ItemMapping.h"

namespace {

std::int32_t Narrow(std::int64_t value)
{
    return static_cast<std::int32_t>(value);
}

// Rounds num / den to the nearest integer, halves away from zero (den > 0).
std::int32_t RoundedQuotient(std::int64_t num, std::int64_t den)
{
    // Integer division cuts towards zero, so a negative value is rounded as its positive twin: -7
    // / 2 becomes -((7 + 1) / 2) = -4.
    return Narrow(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

}  // namespace

std::int32_t HundredthsToPixels(std::int32_t value, std::int32_t resolution)
{
    // 150 at 96 pixels per inch gives (14400 + 50) / 100 = 144.
    return Narrow((std::int64_t{value} * resolution + 50) / 100);
}

std::int32_t PixelsToHundredths(std::int32_t value, std::int32_t resolution)
{
    if (resolution == 0)
        return 0;
    return Narrow((std::int64_t{value} * 100 + 50) / resolution);
}

SPixelRect ItemToScreenRect(const SReportRect& item, std::int32_t rx, std::int32_t ry, std::int32_t verticalOffset)
{
    if (rx == 0 || ry == 0)
        return {};
    const std::int32_t v = HundredthsToPixels(verticalOffset, rx);
    // The item's last pixel is inclusive, hence the + 1: 0 to 100 at 96 gives 0 to 97.
    return {HundredthsToPixels(item.left, rx), HundredthsToPixels(item.top, ry) + v,
            HundredthsToPixels(item.right, rx) + 1, HundredthsToPixels(item.bottom, ry) + v + 1};
}

SPixelRect ItemToDeviceRect(const SReportRect& item, std::int32_t dx, std::int32_t dy, std::int32_t verticalOffset,
                            std::int32_t originX, std::int32_t originY)
{
    const std::int32_t w = HundredthsToPixels(verticalOffset, dx) - originY;
    return {HundredthsToPixels(item.left, dx) - originX, HundredthsToPixels(item.top, dy) + w,
            HundredthsToPixels(item.right, dx) - originX, HundredthsToPixels(item.bottom, dy) + w};
}

SReportRect PixelsToLogical(const SPixelRect& rect, std::int32_t rx, std::int32_t ry)
{
    if (rx == 0 || ry == 0)
        return {};
    return {PixelsToHundredths(rect.left, rx), PixelsToHundredths(rect.top, ry), PixelsToHundredths(rect.right, rx),
            PixelsToHundredths(rect.bottom, ry)};
}

SPixelRect DeviceToTwips(const SPixelRect& rect, std::int32_t dx, std::int32_t dy)
{
    if (dx == 0 || dy == 0)
        return {};
    const auto twips = [](std::int32_t v, std::int32_t res) { return Narrow((res / 2 + std::int64_t{v} * 1440) / res); };
    return {twips(rect.left, dx), twips(rect.top, dy), twips(rect.right, dx), twips(rect.bottom, dy)};
}

SReportRect DeviceToLogical(const SPixelRect& rect, std::int32_t dx, std::int32_t dy)
{
    if (dx == 0 || dy == 0)
        return {};
    // 7 at 250 pixels per inch maps to 18 pixels, and 1800 / 250 = 7.2 rounds back to 7.
    return {RoundedQuotient(std::int64_t{rect.left} * 100, dx), RoundedQuotient(std::int64_t{rect.top} * 100, dy),
            RoundedQuotient(std::int64_t{rect.right} * 100, dx), RoundedQuotient(std::int64_t{rect.bottom} * 100, dy)};
}
