/*
 * Turns the stored share of the height into pane rectangles, and a mouse position on the divider
 * back into a share. Reading and dragging both pass through ClampBodyPos, so the layout can count
 * on a finite share between 0.1 and 0.9 from either. The functions keep no state: the caller holds
 * the share and hands it in each time.
 */
#include "service/gui/ScrResultLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"

namespace {

const CStr kBodyPosKey(u"BodyPos");
constexpr int kBodyPosTextSize = 32;
// The panes start this far from the client area's top; the divider is the 14 pixels
// between them (10 of which take the sizing cursor).
constexpr int kPaneLeft = 15;
constexpr int kPaneTop = 35;
constexpr int kDividerHeight = 14;
constexpr int kDividerHotHeight = 9;
constexpr int kSplitMargin = 70;
constexpr int kDragMargin = 74;

}  // namespace

double ClampBodyPos(double share)
{
    if (!std::isfinite(share))
        return kBodyPosDefault;
    return std::clamp(share, kBodyPosMin, kBodyPosMax);
}

double ParseBodyPos(const CStr& text)
{
    const std::string utf8 = text.ToUtf8();
    const char* first = utf8.data();
    const char* last = first + utf8.size();
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    while (first != last && (*first == ' ' || *first == '\t' || *first == '\n' || *first == '\r'))
        ++first;
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    // Text that is no number ends up as 0 and is clamped to 0.1, not to the default 0.5.
    if (std::from_chars(first, last, value).ec != std::errc())
        value = 0.0;
    return ClampBodyPos(value);
}

double ReadBodyPos()
{
    CStr text;
    GetProgramSettings().GetString(CIniFile::Private, kBodyPosKey, text, kBodyPosTextSize, CStr(u"0.5"));
    return ParseBodyPos(text);
}

void WriteBodyPos(double share)
{
    char buffer[64];
    // std::to_chars writes no terminating null, so the text's length is taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, share, std::chars_format::fixed, 6);
    GetProgramSettings().WriteString(CIniFile::Private, kBodyPosKey,
                                     CStr::FromUtf8(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))));
}

SScrPaneLayout LayoutScrPanes(int w, int h, int parts, double share)
{
    SScrPaneLayout layout;
    const int width = w - 2 * kPaneLeft;
    if (parts < 2) {
        layout.upper = {kPaneLeft, kPaneTop, width, h};
        return layout;
    }
    const double span = h - kDividerHeight;
    // With h 614 and share 0.5 the span is 600: the upper pane gets top 35 and height 300, the
    // lower one top 350 and height 300. Both heights are cut to whole pixels, so together they can
    // fall one short of the span.
    const int upper = static_cast<int>(share * span);
    layout.upper = {kPaneLeft, kPaneTop, width, upper};
    layout.lower = {kPaneLeft, upper + kPaneTop + kDividerHeight + 1, width, static_cast<int>((1.0 - share) * span)};
    layout.lowerShown = true;
    return layout;
}

bool IsOverScrDivider(int y, int splitHeight, double share)
{
    // At splitHeight 670 and share 0.5, d is 300 and y hits from 335 to 344, both ends included.
    const double d = (splitHeight - kSplitMargin) * share;
    return y >= d + kPaneTop && y <= d + kPaneTop + kDividerHotHeight;
}

double DragScrDivider(int y, int clientHeight, double share)
{
    const double h = clientHeight - kDragMargin;
    // The second term is negative, so subtracting it adds the lower pane's height. For height 674
    // and share 0.5 the span is 300 + 300 + 14 = 614, and a drop at y 342 gives 307 / 614 = 0.5.
    const double span = std::trunc(h * share) - std::trunc((share - 1.0) * h) + kDividerHeight;
    // Written as a negation so that a NaN span also leaves the share alone.
    if (!(span > 0.0))
        return share;
    return ClampBodyPos((y - kPaneTop) / span);
}
