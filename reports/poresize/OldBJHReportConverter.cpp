/*
 * Copies BJH settings out of two old binary layouts, reading each at fixed byte offsets and
 * writing straight into the bound report type. Both conversions first check that the type is a BJH
 * report and the record long enough, and otherwise leave the type untouched. They then set the
 * thickness equation with its three parameters, the pore range and the page switches; the later
 * layout also carries the pore fraction, the table columns and the plot options.
 */
#include "reports/poresize/OldBJHReportConverter.h"

#include "reports/model/reporttypes/OldRecordFields.h"
#include "reports/poresize/BJHBaseReportType.h"

namespace {

constexpr unsigned int kNotCarriedOverMessage = 6602;

void SetParams(Equation& equation, double a, double b, double c)
{
    equation.SetParam(CThicknessFunction::Param0, a);
    equation.SetParam(CThicknessFunction::Param1, b);
    equation.SetParam(CThicknessFunction::Param2, c);
}

// The switches of graphs 1 to 6 in the sample record, by branch.
constexpr std::size_t kAdsorptionGraphs[] = {8472, 8478, 8482, 8474, 8476, 8480};
// The offsets follow the graph order, not the record order. The highest, 8494, is read as 16 bits
// and so ends at 8496, which is kSampleRecordSize.
constexpr std::size_t kDesorptionGraphs[] = {8486, 8490, 8494, 8484, 8488, 8492};
// The report block's page switches and 20-byte graph blocks.
constexpr std::size_t kPageSwitches[] = {158, 168, 188, 208, 228, 248, 268};
// The last block starts at 268 and ends at 288, which is kReportBlockSize.
constexpr std::size_t kGraphBlockSize = 20;

}  // namespace

COldBJHReportConverter::COldBJHReportConverter(CBJHBaseReportType& type) : m_type(type) {}

void COldBJHReportConverter::ConvertFormat1(std::span<const std::uint8_t> record)
{
    if (!m_type.IsBJH() || record.size() < kSampleRecordSize)
        return;
    const double first = OldRecordReal(record, 8360);
    const double second = OldRecordReal(record, 8364);
    const double third = OldRecordReal(record, 8368);
    if (OldRecordValue<std::uint8_t>(record, 8358) == 0) {
        m_type.SetThicknessEquation(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
    } else {
        // This record kept the Halsey exponent's sign the other way round.
        m_type.SetThicknessEquation(CThicknessFunction::Halsey);
        // Stored values 3, 2, 0.5 become the parameters -2, 3, 0.5: the first two change places
        // and the second also changes sign.
        SetParams(m_type.m_halsey, -second, first, third);
    }
    m_type.m_tabularIntervals = BJHCalculatedIntervals;
    m_type.SetPoreRange(OldRecordReal(record, 8350), OldRecordReal(record, 8354));
    m_type.m_reportSelection[BJHTabularPage] = 1;
    m_type.m_reportSelection[BJHSummarySwitch] = 1;
    const std::size_t* graphs = m_type.IsAdsorption() ? kAdsorptionGraphs : kDesorptionGraphs;
    for (int index = 0; index < kBJHGraphCount; ++index)
        m_type.m_reportSelection[static_cast<std::size_t>(BJHFirstGraphPage + index)] =
            OldRecordValue<std::uint16_t>(record, graphs[index]);
}

void COldBJHReportConverter::ConvertFormat3(std::span<const std::uint8_t> block, CStr& messages)
{
    if (!m_type.IsBJH() || block.size() < kReportBlockSize)
        return;
    const double first = OldRecordReal(block, 133);
    const double second = OldRecordReal(block, 137);
    const double third = OldRecordReal(block, 141);
    if (OldRecordValue<std::uint8_t>(block, 132) == 1) {
        m_type.SetThicknessEquation(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
    } else {
        // Halsey's first two parameters were stored the other way round.
        m_type.SetThicknessEquation(CThicknessFunction::Halsey);
        // Here only the places change, with no sign flip as in ConvertFormat1: 3, -2, 0.5 becomes
        // -2, 3, 0.5.
        SetParams(m_type.m_halsey, second, first, third);
    }
    m_type.m_tabularIntervals = BJHCalculatedIntervals;
    if (OldRecordValue<std::uint8_t>(block, 159) == 1)
        messages.AppendWithSeparator(CStr(kNotCarriedOverMessage), CStr(u"\n"));
    m_type.SetPoreRange(OldRecordReal(block, 146), OldRecordReal(block, 150));
    m_type.m_poreFraction = OldRecordReal(block, 154);
    // The bytes are signed, so a stored -1 widens to 65535, which is still nonzero.
    for (int index = 0; index < BJHSummarySwitch; ++index)
        m_type.m_reportSelection[static_cast<std::size_t>(index)] =
            static_cast<std::uint16_t>(OldRecordValue<std::int8_t>(block, kPageSwitches[index]));
    m_type.m_reportSelection[BJHSummarySwitch] = static_cast<std::uint16_t>(OldRecordValue<std::int8_t>(block, 33));
    for (int column = 0; column < CColumnArray::kColumnCount; ++column) {
        // The six column bytes lie at 162 to 167, directly before the first graph block at 168.
        int value = OldRecordValue<std::int8_t>(block, 162 + static_cast<std::size_t>(column));
        // The old first column named the range by the value the table now gives the
        // relative pressure.
        if (column == 0 && value == BJHRelativePressure)
            value = BJHDiameterRange;
        m_type.m_columns.SetColumn(column, value);
    }
    // The + 1 skips the entry at 158, which belongs to the page before the graphs. Each block
    // begins with its graph's page switch, so graph 0 gets bytes 168 to 187.
    for (int index = 0; index < kBJHGraphCount; ++index)
        m_type.m_plots[static_cast<std::size_t>(index)].ConvertOldPlotOptions(
            block.subspan(kPageSwitches[index + 1], kGraphBlockSize));
}
