#pragma once
// How an item's rectangle (1/100 inch, right and bottom inclusive) maps to screen and
// printer pixels and back. Every conversion to pixels rounds with +50 before dividing by
// 100; the vertical offset (1/100 inch) is converted with the horizontal resolution in
// both mappings, as the page layout has always done.

#include <cstdint>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/output/pages/PixelRect.h"

// One coordinate from 1/100 inch to pixels at the resolution.
std::int32_t HundredthsToPixels(std::int32_t value, std::int32_t resolution);
// One coordinate from pixels to 1/100 inch, (v × 100 + 50) / resolution; 0 at resolution 0.
std::int32_t PixelsToHundredths(std::int32_t value, std::int32_t resolution);

// Screen pixels, right and bottom exclusive; all zeros while a resolution is 0.
SPixelRect ItemToScreenRect(const SReportRect& item, std::int32_t rx, std::int32_t ry, std::int32_t verticalOffset);
// Printer pixels, less the device origin.
SPixelRect ItemToDeviceRect(const SReportRect& item, std::int32_t dx, std::int32_t dy, std::int32_t verticalOffset,
                            std::int32_t originX, std::int32_t originY);
// Screen pixels to 1/100 inch; all zeros while a resolution is 0.
SReportRect PixelsToLogical(const SPixelRect& rect, std::int32_t rx, std::int32_t ry);
// Device pixels to 1/1440 inch, (resolution / 2 + v × 1440) / resolution.
SPixelRect DeviceToTwips(const SPixelRect& rect, std::int32_t dx, std::int32_t dy);
// Device pixels back to 1/100 inch, rounded to the nearest value, so that a rectangle
// mapped to the device and back comes home unchanged; all zeros while a resolution is 0.
SReportRect DeviceToLogical(const SPixelRect& rect, std::int32_t dx, std::int32_t dy);
