#include "logs/view/LogLineText.h"

#include <string>

#include "core/time/TimeStamp.h"
#include "logs/eventlog/EventTypes.h"

namespace NInstLog {

namespace {

constexpr int kLastNamedCategory = 6;

}  // namespace

CStr CategoryName(int category)
{
    if (category < 0 || category > kLastNamedCategory)
        return CStr(kCategoryNameAbove);
    return CStr(kCategoryNameBase + static_cast<unsigned int>(category));
}

CStr PadRight(const CStr& text, int width)
{
    CStr padded = text;
    for (int n = text.GetLength(); n < width; ++n)
        padded += CStr(u" ");
    return padded;
}

CStr FormatLogLine(int category, const CStr& text, CTimeStamp time, bool withNumbers)
{
    CStr line = PadRight(time.GetDateTimeText(), 24) + CStr(u"\t") + PadRight(CategoryName(category), 14);
    if (withNumbers) {
        const CStr number = category <= CategoryOther ? CStr(u" ") : CStr::FromUtf8(std::to_string(category));
        line += PadRight(number, 8);
    }
    line += CStr(u"\t");
    line += text;
    return line;
}

}  // namespace NInstLog
