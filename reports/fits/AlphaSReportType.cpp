/*
 * Keeps the stored options of the alpha-s report: the values they start with, their binary record
 * and their listing in an options summary. Both constructors put in the defaults and then open the
 * section, so that stored values replace them. ReadBody accepts older layouts according to the
 * version member, while WriteBody writes the current layout, and GetStoredSize has to count the
 * same fields as WriteBody.
 */
#include "reports/fits/AlphaSReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NFitPages::Quantity;

constexpr double kDefaultFitFrom = 0.2;
constexpr double kDefaultFitTo = 0.4;
const CVXPoint kDefaultReferencePoint(1e-9, 1e-4);
// Version byte, point count, fit range, the two switches and the reference area.
constexpr std::size_t kAlphaSFixedStoredSize = 31;
// Records before this version may hold the fit range 0 to 1000 that older editors
// wrote for an empty reference; it is repaired on reading.
constexpr std::uint8_t kRepairedBelow = 4;
constexpr double kRepairedTo = 1000.0;

constexpr int kTitleRow = 7310;
constexpr unsigned int kAlphaSFitRangeRow = 7311;
constexpr unsigned int kAreaLine = 7316;
constexpr int kTableSwitchRow = 7287;
constexpr int kGraphSwitchRow = 7290;

// Whether the value reads as the given one at the quantity's display precision.
bool ShowsAs(const DAlphaS& value, double shown)
{
    // Comparing texts lets a value that is off by less than the displayed digits still match,
    // which a test on the doubles would not.
    return value.GetText() == Quantity<DAlphaS>(shown).GetText();
}

}  // namespace

CAlphaSReportType::CAlphaSReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
    // Opened here, with every member built, so the section's read reaches this class.
    Open();
}

CAlphaSReportType::CAlphaSReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    // Defaults come before Open; in the other order they would overwrite the options just read.
    SetDefaults();
    Open();
}

CAlphaSReportType::~CAlphaSReportType() = default;

CStr CAlphaSReportType::GetName() const { return CStr(kNameText); }
CStr CAlphaSReportType::GetTypeName() const { return CStr(u"AlphaSReportType"); }

CReportType* CAlphaSReportType::CreateInstance(CCoordSubset* owner) const
{
    // The new object takes over the option index only; the options held in this one are not
    // copied.
    return new CAlphaSReportType(owner, GetOptionIndex());
}

void CAlphaSReportType::SetFitRange(double from, double to)
{
    m_fitFrom.SetRawValue(from);
    m_fitTo.SetRawValue(to);
}

void CAlphaSReportType::SetDefaults()
{
    m_reference.SetSize(0);
    // This one point keeps the table from being empty, yet the repair test in ReadBody still
    // treats it as no reference, since it asks for fewer than two points.
    m_reference.Append(kDefaultReferencePoint);
    SetFitRange(kDefaultFitFrom, kDefaultFitTo);
    GetPressureRange()->Set(0.0, 1.0, 1);
    m_tableSwitch = 1;
    m_graphSwitch = 1;
    m_plot.SetDefaults();
    m_tableTitle = CStr();
    m_referenceArea.SetRawValue(0.0);
}

std::size_t CAlphaSReportType::GetStoredSize() const
{
    // The fixed part is 1 + 2 + 16 + 4 + 8 = 31 bytes. The version byte is counted here although
    // WriteBody does not write it.
    return kAlphaSFixedStoredSize + CVXPoint::kStoredSize * m_reference.GetCount() +
           GetPressureRange()->GetStoredSize() + m_plot.GetStoredSize() +
           static_cast<std::size_t>(m_tableTitle.GetStreamSize());
}

std::uint16_t CAlphaSReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version < 5 && !SkipLegacyReportTitles(in))
        return 0;

    // The stored count sizes nothing: points are read while the bytes last.
    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    // An early return from here on leaves the options partly replaced: the old points are gone and
    // those read so far stay.
    m_reference.SetSize(0);
    for (std::uint16_t i = 0; i < count; ++i) {
        // Each point takes 18 bytes: a two-byte tag, which is read past and dropped, then x and y.
        std::uint16_t tag = 0;
        double x = 0.0;
        double y = 0.0;
        if (!ReadLE(in, tag) || !ReadLE(in, x) || !ReadLE(in, y))
            return 0;
        m_reference.Append(CVXPoint(x, y));
    }
    double from = 0.0;
    double to = 0.0;
    if (!ReadLE(in, from) || !ReadLE(in, to))
        return 0;
    SetFitRange(from, to);

    // Up to version 2 the pressure range is two bare doubles; they are set with the same third
    // argument as the default range.
    if (version > 2) {
        if (!GetPressureRange()->Read(in))
            return 0;
    } else {
        double lower = 0.0;
        double upper = 0.0;
        if (!ReadLE(in, lower) || !ReadLE(in, upper))
            return 0;
        GetPressureRange()->Set(lower, upper, 1);
    }
    if (!ReadLE(in, m_tableSwitch) || !ReadLE(in, m_graphSwitch))
        return 0;
    if (!m_plot.Read(in))
        return 0;
    m_tableTitle.Read(in);
    double area = 0.0;
    // A version 1 record has no area, so it becomes 0 and AddResultRows leaves out the area row.
    if (version >= 2)
        ReadLE(in, area);
    m_referenceArea.SetRawValue(area);

    // All conditions must hold: a version 3 record with one point and the range 0 to 1000 gets 0.2
    // to 0.4, but with two points it keeps its range.
    if (version < kRepairedBelow && m_reference.GetCount() < 2 && ShowsAs(m_fitFrom, 0.0) &&
        ShowsAs(m_fitTo, kRepairedTo))
        SetFitRange(kDefaultFitFrom, kDefaultFitTo);
    return StreamOk(in);
}

std::uint16_t CAlphaSReportType::WriteBody(std::ostream& out) const
{
    // The order must match what ReadBody expects at version 5, where no legacy titles come before
    // the count.
    WriteLE(out, m_reference.GetCount());
    for (const CVXPoint& point : m_reference)
        point.WriteBody(out);
    WriteLE(out, m_fitFrom.GetValue());
    WriteLE(out, m_fitTo.GetValue());
    GetPressureRange()->Write(out);
    WriteLE(out, m_tableSwitch);
    WriteLE(out, m_graphSwitch);
    m_plot.Write(out);
    m_tableTitle.Write(out);
    WriteLE(out, m_referenceArea.GetValue());
    return StreamOk(out);
}

CReportDataItemBase* CAlphaSReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                          const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    // The table is given the address of last, so the value returned at the end is the item the
    // caller continues after.
    CReportParamTable table(options.flags[CExportOptions::kHeadings] != 0, report, &last, GetReportName(),
                            NFitPages::kLeft, NFitPages::kRight, model);
    table.AddRow(kTitleRow, m_tableTitle);
    FormatRangeText(table, CStr(kAlphaSFitRangeRow), m_fitFrom, m_fitTo);
    AddValueLine(table, CStr(kAreaLine), m_referenceArea);
    table.AddYesNoRow(kTableSwitchRow, m_tableSwitch != 0);
    table.AddYesNoRow(kGraphSwitchRow, m_graphSwitch != 0);
    // Plot settings are listed only with the graph on, and an axis range only when that axis is
    // not automatic, because ScaleAxes ignores the stored limits otherwise.
    if (m_graphSwitch != 0) {
        table.AddYesNoRow(NFitTexts::kOverlayRow, m_plot.GetFlag(kPlotInteractive));
        table.AddYesNoRow(NFitTexts::kAutoXRow, m_plot.IsXAutomatic());
        if (!m_plot.IsXAutomatic())
            FormatRangeText(table, CStr(NFitTexts::kXRangeRow), Quantity<DAlphaS>(m_plot.GetMinimum().X()),
                            Quantity<DAlphaS>(m_plot.GetMaximum().X()));
        table.AddYesNoRow(NFitTexts::kAutoYRow, m_plot.IsYAutomatic());
        if (!m_plot.IsYAutomatic())
            FormatRangeText(table, CStr(NFitTexts::kYRangeRow), Quantity<DVolumeAds>(m_plot.GetMinimum().Y()),
                            Quantity<DVolumeAds>(m_plot.GetMaximum().Y()));
    }
    return last;
}
