#include "reports/fits/TemkinReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

// The fixed part of the record: ten u16 flags, two f64 and the version byte.
constexpr std::size_t kTemkinFixedStoredSize = 33;
constexpr std::uint8_t kTemkinCurrentLayout = 3;
constexpr double kDefaultUpperPressure = 1000.0;

// Whether the value lies in [lower, upper] of the quantity Q as a person reads them.
template <class Q>
bool InsideAsDisplayed(double value, double lower, double upper)
{
    Q v;
    v.SetRawValue(value);
    Q low;
    low.SetRawValue(lower);
    Q high;
    high.SetRawValue(upper);
    return v.IsAtLeastAsDisplayed(low) && high.IsAtLeastAsDisplayed(v);
}

template <class Q>
bool InsideAsDisplayed(double value)
{
    return InsideAsDisplayed<Q>(value, Q::StaticFormatter().GetMinimum(), Q::StaticFormatter().GetMaximum());
}

// The options editor takes y values of the Temkin plot from -10000 to 10000 (the
// quantity's own range starts at 0): a record the editor wrote must read back.
constexpr double kPlotQuantityLimit = 10000.0;

bool PlotCornerPlausible(const CVXPoint& corner)
{
    return InsideAsDisplayed<DLnPressureAbs>(corner.X()) &&
           InsideAsDisplayed<DVolumeAds>(corner.Y(), -kPlotQuantityLimit, kPlotQuantityLimit);
}

}  // namespace

CTemkinReportType::CTemkinReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CTemkinReportType::CTemkinReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    SetDefaults();
    Open();
}

CTemkinReportType::~CTemkinReportType() = default;

CStr CTemkinReportType::GetName() const { return CStr(kNameText); }
CStr CTemkinReportType::GetReportName() const { return CStr(kReportNameText); }
CStr CTemkinReportType::GetTypeName() const { return CStr(u"TemkinReportType"); }
CStr CTemkinReportType::GetOptionsTitle() const { return GetName(); }

CReportType* CTemkinReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CTemkinReportType(owner, GetOptionIndex());
}

void CTemkinReportType::SetDefaults()
{
    GetPressureRange()->Set(0.0, kDefaultUpperPressure, 0);
    useMonolayerCapacity = 0;
    monolayerCapacity.SetRawValue(1.0);
    useReferenceHeat = 0;
    referenceHeat.SetRawValue(1.0);
    showResults = 1;
    showTemkinPlot = 1;
    showIsothermPlot = 0;
    auxFlags = {1, 0, 0};
    temkinPlot.SetDefaults();
    isothermPlot.SetDefaults();
}

std::size_t CTemkinReportType::GetStoredSize() const
{
    return kTemkinFixedStoredSize + temkinPlot.GetStoredSize() + isothermPlot.GetStoredSize() +
           GetPressureRange()->GetStoredSize();
}

std::uint16_t CTemkinReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    std::uint8_t layout = kTemkinCurrentLayout;
    if (version < kTemkinCurrentLayout) {
        if (!SkipLegacyReportTitles(in) || !ReadLE(in, layout))
            return 0;
    }
    double capacity = 0.0;
    double heat = 0.0;
    ReadLE(in, useMonolayerCapacity);
    ReadLE(in, capacity);
    monolayerCapacity.SetRawValue(capacity);
    bool ok = static_cast<bool>(in);
    ReadLE(in, useReferenceHeat);
    if (ok) {
        ReadLE(in, heat);
        referenceHeat.SetRawValue(heat);
        ok = static_cast<bool>(in);
    }
    ReadLE(in, showResults);
    ReadLE(in, showTemkinPlot);
    if (ok)
        ok = temkinPlot.Read(in) != 0;

    // A record with values no editor lets through is not trusted: every option read so
    // far goes back to its default, and what follows is read over them.
    if (!InsideAsDisplayed<DMonolayerCapacity>(monolayerCapacity.GetValue()) ||
        !InsideAsDisplayed<DHeatOfAdsorption>(referenceHeat.GetValue()) ||
        !PlotCornerPlausible(temkinPlot.GetMinimum()) || !PlotCornerPlausible(temkinPlot.GetMaximum()))
        SetDefaults();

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
    if (version == 1) {
        double lower = 0.0;
        double upper = 0.0;
        ReadLE(in, lower);
        ReadLE(in, upper);
        if (!in)
            return 0;
        GetPressureRange()->Set(lower, upper, 0);
    } else if (GetPressureRange()->Read(in) == 0) {
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CTemkinReportType::WriteBody(std::ostream& out) const
{
    WriteLE(out, useMonolayerCapacity);
    WriteLE(out, monolayerCapacity.GetValue());
    WriteLE(out, useReferenceHeat);
    WriteLE(out, referenceHeat.GetValue());
    WriteLE(out, showResults);
    WriteLE(out, showTemkinPlot);
    temkinPlot.Write(out);
    WriteLE(out, showIsothermPlot);
    isothermPlot.Write(out);
    for (std::uint16_t flag : auxFlags)
        WriteLE(out, flag);
    GetPressureRange()->Write(out);
    return StreamOk(out);
}
