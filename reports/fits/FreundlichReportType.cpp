/*
 * Sets up, loads and saves the options of the Freundlich report. Both constructors put the
 * defaults in place and then open the section, whose read arrives in ReadBody. ReadBody accepts
 * the current form and older ones and falls back on the defaults when IsPlausible rejects what it
 * has read, while WriteBody writes the current form only. The field order of the two and the byte
 * count behind GetStoredSize have to change together.
 */
#include "reports/fits/FreundlichReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

// The flags and the capacity, with the version byte.
constexpr std::size_t kFreundlichFixedStoredSize = 23;
// Layout levels of the records before version 4: 2 added the isotherm plot, 3 the
// auxiliary flags.
constexpr std::uint8_t kFreundlichCurrentLayout = 3;
// Up to this version the pressure range was two plain f64.
constexpr std::uint8_t kLastPlainRangeVersion = 2;

// Whether the value lies in [lower, upper] as the formatter shows the three.
bool InDisplayedRange(const TFormatter<double>& formatter, double value)
{
    const double shown = formatter.GetDisplayedValue(value);
    return formatter.GetDisplayedValue(formatter.GetMinimum()) <= shown &&
           shown <= formatter.GetDisplayedValue(formatter.GetMaximum());
}

// Both ends count as inside. A NaN fails the comparisons, so a plot corner read as NaN makes the
// whole record implausible.
bool InRange(const TFormatter<double>& formatter, double value)
{
    return formatter.GetMinimum() <= value && value <= formatter.GetMaximum();
}

}  // namespace

CFreundlichReportType::CFreundlichReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
    // Opened last, with every member built, so the section's read reaches this class.
    Open();
}

CFreundlichReportType::CFreundlichReportType(Hub* hub, const CFileSpec& spec, int codeMode,
                                             std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    SetDefaults();
    Open();
}

CFreundlichReportType::~CFreundlichReportType() = default;

CStr CFreundlichReportType::GetName() const { return CStr(kNameText); }
CStr CFreundlichReportType::GetReportName() const { return CStr(kReportNameText); }
CStr CFreundlichReportType::GetTypeName() const { return CStr(u"FreundlichReportType"); }
CStr CFreundlichReportType::GetOptionsTitle() const { return GetName(); }

CReportType* CFreundlichReportType::CreateInstance(CCoordSubset* owner) const
{
    // Only the option index is passed on: the new object sets its own defaults and opens its own
    // section, so this object's settings are not carried over. The caller gets a raw pointer to a
    // new object.
    return new CFreundlichReportType(owner, GetOptionIndex());
}

void CFreundlichReportType::SetDefaults()
{
    GetPressureRange()->Set(0.0, 1000.0, 0);
    showResults = 1;
    showFreundlichPlot = 1;
    showIsothermPlot = 0;
    auxFlags = {1, 0, 0};
    freundlichPlot.SetDefaults();
    // The corners are base 10 logarithms, so X from -5 to 3 spans pressures from 0.00001 to 1000,
    // which ends where the default pressure range does. They are set after the plot's own defaults
    // so that these values stand.
    freundlichPlot.SetMinimum(CVXPoint(-5.0, -4.0));
    freundlichPlot.SetMaximum(CVXPoint(3.0, 4.0));
    isothermPlot.SetDefaults();
    useMonolayerCapacity = 0;
    monolayerCapacity.SetRawValue(DMonolayerCapacity::StaticFormatter().GetDefault());
}

std::size_t CFreundlichReportType::GetStoredSize() const
{
    // The fixed part is seven 16-bit flags (14 bytes), the capacity as a double (8) and the
    // version byte (1), 23 in all. The plots and the pressure range report their own sizes.
    return kFreundlichFixedStoredSize + freundlichPlot.GetStoredSize() + isothermPlot.GetStoredSize() +
           GetPressureRange()->GetStoredSize();
}

// The bounds the options editor itself accepts: the capacity's, and each log axis's own
// quantity range for both corners.
bool CFreundlichReportType::IsPlausible() const
{
    const TFormatter<double>& x = DLogPressureAbs::StaticFormatter();
    const TFormatter<double>& y = DLogVolumeAds::StaticFormatter();
    const CVXPoint& low = freundlichPlot.GetMinimum();
    const CVXPoint& high = freundlichPlot.GetMaximum();
    return InDisplayedRange(DMonolayerCapacity::StaticFormatter(), monolayerCapacity.GetValue()) &&
           InRange(x, low.X()) && InRange(x, high.X()) && InRange(y, low.Y()) && InRange(y, high.Y());
}

std::uint16_t CFreundlichReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    std::uint8_t layout = kFreundlichCurrentLayout;
    // Records before version 4 begin with report titles, which are skipped, and a layout byte. A
    // version 4 record has neither, so its layout stays 3 and both optional parts below are read.
    if (version < kVersion) {
        if (!SkipLegacyReportTitles(in) || !ReadLE(in, layout))
            return 0;
    }
    double capacity = 0.0;
    ReadLE(in, useMonolayerCapacity);
    ReadLE(in, capacity);
    monolayerCapacity.SetRawValue(capacity);
    bool ok = static_cast<bool>(in);
    ReadLE(in, showResults);
    ReadLE(in, showFreundlichPlot);
    if (ok)
        ok = freundlichPlot.Read(in) != 0;
    // An implausible record starts again from the defaults; what follows overwrites them.
    if (!IsPlausible())
        SetDefaults();

    // Cleared first because a layout 1 record does not hold this flag.
    showIsothermPlot = 0;
    if (layout >= 2) {
        ReadLE(in, showIsothermPlot);
        if (ok)
            ok = isothermPlot.Read(in) != 0;
    }
    if (layout >= 3) {
        for (std::uint16_t& flag : auxFlags)
            ReadLE(in, flag);
    } else {
        auxFlags = {1, 0, 0};
    }
    if (!ok || !in)
        return 0;
    // The range's form depends on the version, not on the layout: versions 1 and 2 hold two
    // doubles, version 3 already holds the range's own record.
    if (version <= kLastPlainRangeVersion) {
        double lower = 0.0;
        double upper = 0.0;
        ReadLE(in, lower);
        ReadLE(in, upper);
        if (!in)
            return 0;
        GetPressureRange()->Set(lower, upper, 0);
    } else if (!GetPressureRange()->Read(in)) {
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CFreundlichReportType::WriteBody(std::ostream& out) const
{
    // The order must match what ReadBody expects of version 4. The version byte is counted in
    // GetStoredSize but is not written here.
    WriteLE(out, useMonolayerCapacity);
    WriteLE(out, monolayerCapacity.GetValue());
    WriteLE(out, showResults);
    WriteLE(out, showFreundlichPlot);
    freundlichPlot.Write(out);
    WriteLE(out, showIsothermPlot);
    isothermPlot.Write(out);
    for (std::uint16_t flag : auxFlags)
        WriteLE(out, flag);
    GetPressureRange()->Write(out);
    return StreamOk(out);
}
