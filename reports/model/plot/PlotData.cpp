/*
 * Holds a graph's flags and fixed ranges, names their values, and moves them between the object,
 * the stored body and the old report record. A fixed range is split over two points: the minimum
 * point has the lower x and y, the maximum point the upper ones. The automatic flags say whether
 * an axis uses its range, so SetRanges updates flags and limits together, and the old record's
 * conversion goes through it.
 */
#include "reports/model/plot/PlotData.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/data/TypeRegistry.h"
#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "reports/model/plot/PlotRangeTexts.h"

namespace {

constexpr unsigned int kFirstCurvesText = 3572;
constexpr unsigned int kSecondCurvesText = 3524;
constexpr unsigned int kAutomaticText = 3573;
constexpr unsigned int kInteractiveText = 3559;
using NPlotRangeTexts::kMinimumText;
using NPlotRangeTexts::kMaximumText;
constexpr unsigned int kPoreDiameterText = 3593;
constexpr unsigned int kPoreRadiusText = 3594;
constexpr unsigned int kAbsoluteText = 3544;
constexpr unsigned int kPoreWidthText = 3595;

constexpr double kDefaultXMaximum = 1.0;
constexpr double kDefaultYMaximum = 1000.0;

constexpr std::size_t kOldRangeOffset = 2;
constexpr std::size_t kOldBranchOffset = 18;

CStr Text(unsigned int id)
{
    return CStr(id);
}

CStr WithNote(const CStr& text, const CStr& note)
{
    return text + u" (" + note + u")";
}

// Builds the float from four bytes, lowest first, at 2 + 4 * index: index 3 takes bytes 14 to 17,
// just before the branch byte. The length is not tested here, so the caller must have done it.
float OldRangeValue(std::span<const std::uint8_t> record, std::size_t index)
{
    std::uint32_t bits = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        bits |= static_cast<std::uint32_t>(record[kOldRangeOffset + 4 * index + byte]) << (8 * byte);
    float value = 0;
    // Copies the bit pattern; a cast would turn the integer's numeric value into a float instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

CStr PlotFlagText(int flag)
{
    switch (flag) {
    case kPlotFirstCurves:
        return Text(kFirstCurvesText);
    case kPlotSecondCurves:
        return Text(kSecondCurvesText);
    case kPlotXAutomatic:
        return WithNote(Text(kAutomaticText), u"X");
    case kPlotYAutomatic:
        return WithNote(Text(kAutomaticText), u"Y");
    case kPlotInteractive:
        return Text(kInteractiveText);
    default:
        return NMeta::LoadElementName();
    }
}

CStr PlotScaleText(int scale)
{
    switch (scale) {
    case kPlotMinimum:
        return Text(kMinimumText);
    case kPlotMaximum:
        return Text(kMaximumText);
    default:
        return NMeta::LoadElementName();
    }
}

CStr PlotXAxisText(int axis)
{
    switch (axis) {
    case kPlotXDiameter:
        return Text(kPoreDiameterText);
    case kPlotXRadius:
        return Text(kPoreRadiusText);
    case kPlotXDiameterAbsolute:
        return WithNote(Text(kPoreDiameterText), Text(kAbsoluteText));
    case kPlotXRadiusAbsolute:
        return WithNote(Text(kPoreRadiusText), Text(kAbsoluteText));
    case kPlotXWidth:
        return Text(kPoreWidthText);
    default:
        return NMeta::LoadElementName();
    }
}

CPlotData::CPlotData()
{
    // During construction this virtual call reaches only CPlotData's own version, so a derived
    // class must give its added fields their first values itself.
    SetDefaults();
}

CPlotData::~CPlotData() = default;

void CPlotData::SetDefaults()
{
    // In EPlotFlagEnum order: both curve sets and both automatic axes on, interactive off. The
    // limits set below therefore matter only once an axis is made fixed.
    m_flags = {1, 1, 1, 1, 0};
    m_range[kPlotMinimum] = CVXPoint(0.0, 0.0);
    m_range[kPlotMaximum] = CVXPoint(kDefaultXMaximum, kDefaultYMaximum);
}

std::size_t CPlotData::GetStoredSize() const
{
    return kStoredSize;
}

std::uint16_t CPlotData::ReadBody(std::istream& in)
{
    // A short record never leaves half of it behind; the versioned read then falls
    // back to the defaults.
    return ReadWholeOrNothing(*this, in, [](CPlotData& read, std::istream& s) {
        // Same sequence as in WriteBody. The 16 bits are kept as stored, and GetFlag counts every
        // value but 0 as set.
        for (std::uint16_t& flag : read.m_flags) {
            if (!ReadLE(s, flag))
                return false;
        }
        for (CVXPoint& point : read.m_range) {
            if (!point.ReadBody(s))
                return false;
        }
        return true;
    });
}

std::uint16_t CPlotData::WriteBody(std::ostream& out) const
{
    for (const std::uint16_t flag : m_flags)
        WriteLE(out, flag);
    for (const CVXPoint& point : m_range)
        point.WriteBody(out);
    return StreamOk(out);
}

std::uint8_t CPlotData::GetVersion() const
{
    return kCurrentVersion;
}

bool CPlotData::AcceptsNewerVersion(std::uint8_t) const
{
    return false;
}

void CPlotData::SetFlag(int flag, bool on)
{
    // kPlotFlagCount is a count and not a flag, so 5 is already refused; a bad index is ignored
    // without a report.
    if (flag >= 0 && flag < kPlotFlagCount)
        m_flags[flag] = on ? 1 : 0;
}

void CPlotData::SetRanges(float xMinimum, float xMaximum, float yMinimum, float yMaximum)
{
    // Only a pair of zeros means automatic, and each axis is judged alone. SetRanges(0, 50, 0, 0)
    // fixes x from 0 to 50, and makes y automatic with its earlier limits kept.
    const bool xAutomatic = xMinimum == 0 && xMaximum == 0;
    const bool yAutomatic = yMinimum == 0 && yMaximum == 0;
    SetFlag(kPlotXAutomatic, xAutomatic);
    SetFlag(kPlotYAutomatic, yAutomatic);
    if (!xAutomatic) {
        *m_range[kPlotMinimum].At(0) = xMinimum;
        *m_range[kPlotMaximum].At(0) = xMaximum;
    }
    if (!yAutomatic) {
        *m_range[kPlotMinimum].At(1) = yMinimum;
        *m_range[kPlotMaximum].At(1) = yMaximum;
    }
}

bool CPlotData::ConvertOldPlotOptions(std::span<const std::uint8_t> oldRecord)
{
    // Has to come before any change: the lines below index the record directly, up to byte 18, and
    // overrides rely on false meaning that nothing was touched.
    if (oldRecord.size() < kOldRecordSize)
        return false;
    // Branch 0 shows both curve sets, 1 only the second, 2 only the first; another value switches
    // both off.
    const std::uint8_t branch = oldRecord[kOldBranchOffset];
    SetFlag(kPlotFirstCurves, branch == 0 || branch == 2);
    SetFlag(kPlotSecondCurves, branch == 0 || branch == 1);
    SetRanges(OldRangeValue(oldRecord, 0), OldRangeValue(oldRecord, 1), OldRangeValue(oldRecord, 2),
              OldRangeValue(oldRecord, 3));
    return true;
}
