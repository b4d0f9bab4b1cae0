#include "reports/poresize/OldBJHReportConverter.h"

#include <cstring>

#include "reports/poresize/BJHBaseReportType.h"

namespace {

constexpr unsigned int kNotCarriedOverMessage = 6602;

template <typename T>
T At(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

double Real(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return At<float>(bytes, offset);
}

void SetParams(Equation& equation, double a, double b, double c)
{
    equation.SetParam(CThicknessFunction::Param0, a);
    equation.SetParam(CThicknessFunction::Param1, b);
    equation.SetParam(CThicknessFunction::Param2, c);
}

// The switches of graphs 1 to 6 in the sample record, by branch.
constexpr std::size_t kAdsorptionGraphs[] = {8472, 8478, 8482, 8474, 8476, 8480};
constexpr std::size_t kDesorptionGraphs[] = {8486, 8490, 8494, 8484, 8488, 8492};
// The report block's page switches and 20-byte graph blocks.
constexpr std::size_t kPageSwitches[] = {158, 168, 188, 208, 228, 248, 268};
constexpr std::size_t kGraphBlockSize = 20;

}  // namespace

COldBJHReportConverter::COldBJHReportConverter(CBJHBaseReportType& type) : m_type(type) {}

void COldBJHReportConverter::ConvertFormat1(std::span<const std::uint8_t> record)
{
    if (!m_type.IsBJH() || record.size() < kSampleRecordSize)
        return;
    const double first = Real(record, 8360);
    const double second = Real(record, 8364);
    const double third = Real(record, 8368);
    if (At<std::uint8_t>(record, 8358) == 0) {
        m_type.SetThicknessEquation(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
    } else {
        // This record kept the Halsey exponent's sign the other way round.
        m_type.SetThicknessEquation(CThicknessFunction::Halsey);
        SetParams(m_type.m_halsey, -second, first, third);
    }
    m_type.m_tabularIntervals = BJHCalculatedIntervals;
    m_type.SetPoreRange(Real(record, 8350), Real(record, 8354));
    m_type.m_reportSelection[BJHTabularPage] = 1;
    m_type.m_reportSelection[BJHSummarySwitch] = 1;
    const std::size_t* graphs = m_type.IsAdsorption() ? kAdsorptionGraphs : kDesorptionGraphs;
    for (int index = 0; index < kBJHGraphCount; ++index)
        m_type.m_reportSelection[static_cast<std::size_t>(BJHFirstGraphPage + index)] =
            At<std::uint16_t>(record, graphs[index]);
}

void COldBJHReportConverter::ConvertFormat3(std::span<const std::uint8_t> block, CStr& messages)
{
    if (!m_type.IsBJH() || block.size() < kReportBlockSize)
        return;
    const double first = Real(block, 133);
    const double second = Real(block, 137);
    const double third = Real(block, 141);
    if (At<std::uint8_t>(block, 132) == 1) {
        m_type.SetThicknessEquation(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
    } else {
        // Halsey's first two parameters were stored the other way round.
        m_type.SetThicknessEquation(CThicknessFunction::Halsey);
        SetParams(m_type.m_halsey, second, first, third);
    }
    m_type.m_tabularIntervals = BJHCalculatedIntervals;
    if (At<std::uint8_t>(block, 159) == 1)
        messages.AppendWithSeparator(CStr(kNotCarriedOverMessage), CStr(u"\n"));
    m_type.SetPoreRange(Real(block, 146), Real(block, 150));
    m_type.m_poreFraction = Real(block, 154);
    for (int index = 0; index < BJHSummarySwitch; ++index)
        m_type.m_reportSelection[static_cast<std::size_t>(index)] =
            static_cast<std::uint16_t>(At<std::int8_t>(block, kPageSwitches[index]));
    m_type.m_reportSelection[BJHSummarySwitch] = static_cast<std::uint16_t>(At<std::int8_t>(block, 33));
    for (int column = 0; column < CColumnArray::kColumnCount; ++column) {
        int value = At<std::int8_t>(block, 162 + static_cast<std::size_t>(column));
        // The old first column named the range by the value the table now gives the
        // relative pressure.
        if (column == 0 && value == BJHRelativePressure)
            value = BJHDiameterRange;
        m_type.m_columns.SetColumn(column, value);
    }
    for (int index = 0; index < kBJHGraphCount; ++index)
        m_type.m_plots[static_cast<std::size_t>(index)].ConvertOldPlotOptions(
            block.subspan(kPageSwitches[index + 1], kGraphBlockSize));
}
