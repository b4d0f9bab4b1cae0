/*
 * Looks up the labels and units of a DFT result graph by category and quantity, sets its defaults
 * and moves its options to and from the stored record. The constructor's category and quantity
 * choose the value types of the two axis options and the page's name. ReadBody, WriteBody and
 * GetStoredSize describe one byte layout, so a change to one needs the same change in the other
 * two.
 */
#include "reports/poresize/DFTResultGraph.h"

#include <istream>
#include <ostream>

#include "calc/dft/DFTModelSpecBase.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

// Long and short labels by quantity, 0 to 10.
constexpr unsigned int kLongLabels[] = {7560, 7561, 7562, 7564, 7566, 7568, 7570, 7572, 7574, 7575, 7577};
constexpr unsigned int kShortLabels[] = {7560, 7561, 7563, 7565, 7567, 7569, 7571, 7573, 7574, 7576, 7578};
// dS/dW of the surface-energy report, both labels.
constexpr unsigned int kEnergyDifferentialArea = 7579;
// Label takes its table as a reference to an array of exactly this length, so a table with an
// entry more or less does not compile.
constexpr int kLabelCount = 11;
using NPoreReportTexts::kVolumeUnit;
using NPoreReportTexts::kAreaUnit;
constexpr unsigned int kEnergyAreaUnit = 7477;
constexpr unsigned int kEnergyDifferentialUnit = 7480;

TFormattedNumeric<double> XValue(std::int32_t category)
{
    if (category == DFTCategorySurfaceEnergy)
        return DSurfaceEnergy();
    return DPoreWidth();
}

TFormattedNumeric<double> YValue(std::int32_t category, CDFTResultGraph::EType type)
{
    // The range test relies on the three area values 2, 3 and 4 being adjacent in EType. A
    // surface-energy graph has areas on its y axis whatever its quantity.
    if (category == DFTCategorySurfaceEnergy ||
        (type >= CDFTResultGraph::CumulativeArea && type <= CDFTResultGraph::LogDifferentialArea))
        return DDFTSurfaceArea();
    return DDFTPoreVolume();
}

CStr Label(const unsigned int (&ids)[kLabelCount], std::int32_t category, int type)
{
    // The quantity arrives as a plain int and indexes the table directly, so -1 or 11 must end
    // here with an empty text.
    if (type < 0 || type >= kLabelCount)
        return CStr();
    // For the surface-energy report quantity 9 gets text 7579 in both forms, in place of 7575
    // (long) and 7576 (short).
    if (type == CDFTResultGraph::DifferentialArea && category == DFTCategorySurfaceEnergy)
        return CStr(kEnergyDifferentialArea);
    return CStr(ids[type]);
}

}  // namespace

CDFTResultGraph::CDFTResultGraph(std::int32_t category, EType type, CDFTReportType* reportType)
    : CDFTSubReport(kNameFormat),
      m_category(category),
      m_type(type),
      m_reportType(reportType),
      m_xAxis(XValue(category)),
      m_yAxis(YValue(category, type))
{
    SetName(CStr(LoadFormat(kNameFormat) % GetLongLabel(category, type).ToWide()));
    SetDefaults();
}

CDFTResultGraph::~CDFTResultGraph() = default;

CStr CDFTResultGraph::GetLongLabel(std::int32_t category, int type)
{
    return Label(kLongLabels, category, type);
}

CStr CDFTResultGraph::GetShortLabel(std::int32_t category, int type)
{
    return Label(kShortLabels, category, type);
}

CStr CDFTResultGraph::GetUnitLabel(std::int32_t category, int type)
{
    if (category == DFTCategorySurfaceEnergy)
        return CStr(type == DifferentialArea ? kEnergyDifferentialUnit : kEnergyAreaUnit);
    switch (type) {
    case CumulativeArea:
    case IncrementalArea:
    case LogDifferentialArea: return CStr(kAreaUnit);
    case CumulativeVolume:
    case IncrementalVolume:
    case LogDifferentialVolume: return CStr(kVolumeUnit);
    case DifferentialArea: return GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialArea_T::Instance()), false);
    case DifferentialVolume: return GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialVolume_T::Instance()), false);
    default: return CStr();
    }
}

CStr CDFTResultGraph::GetAxisTitle(std::int32_t category, int type)
{
    CStr title = GetShortLabel(category, type);
    title += CStr(u" (") + GetUnitLabel(category, type) + u")";
    return title;
}

void CDFTResultGraph::SetDefaults()
{
    CDFTSubReport::SetDefaults();
    m_xAxis.SetDefaults();
    m_yAxis.SetDefaults();
    m_plotType = Lines;
    m_secondPlot = OverlaySamples;
}

std::size_t CDFTResultGraph::GetStoredSize() const
{
    // The 4 bytes are the plot type and the second plot, two bytes each, as WriteBody puts them
    // out.
    return CBaseReport::kStoredSize + 4 + m_xAxis.GetStoredSize() + m_yAxis.GetStoredSize();
}

std::uint16_t CDFTResultGraph::ReadBody(std::istream& in)
{
    CDFTSubReport::ReadBody(in);
    // The fields have no tags in the stream, so they must be read in the order in which WriteBody
    // writes them.
    ReadLE(in, m_plotType);
    ReadLE(in, m_secondPlot);
    m_xAxis.Read(in);
    // After a failed x-axis record the y axis keeps the values it had, and the failed stream
    // decides the result below.
    if (!in.fail())
        m_yAxis.Read(in);
    // The first layout numbered the surface-energy report's dS/dW as 4.
    if (GetVersionMember() == 1 && m_category == DFTCategorySurfaceEnergy && m_secondPlot == LogDifferentialArea)
        m_secondPlot = DifferentialArea;
    return StreamOk(in);
}

std::uint16_t CDFTResultGraph::WriteBody(std::ostream& out) const
{
    CDFTSubReport::WriteBody(out);
    WriteLE(out, m_plotType);
    WriteLE(out, m_secondPlot);
    m_xAxis.Write(out);
    m_yAxis.Write(out);
    return StreamOk(out);
}
