#include "reports/fits/OldTPlotReportConverter.h"

#include <cstring>

#include "reports/fits/TPlotReportType.h"

namespace {

template <typename T>
T At(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    T value{};
    // A record too short for the field leaves the value 0 rather than read past it.
    if (offset + sizeof value <= bytes.size())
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

}  // namespace

COldTPlotReportConverter::COldTPlotReportConverter(CTPlotReportType& type) : m_type(type)
{
    m_type.m_broekhoff.Reset();
    m_type.m_user.ClearPoints();
    m_type.m_user.Reset();
    m_type.m_areaSource = CTPlotReportType::BETArea;
    m_type.m_enteredArea.SetRawValue(1.0);
}

void COldTPlotReportConverter::ConvertFormat1(std::span<const std::uint8_t> record)
{
    const double first = Real(record, 8310);
    const double second = Real(record, 8314);
    const double third = Real(record, 8318);
    switch (At<std::uint8_t>(record, 8308)) {
    case 0:
        m_type.SetCurveType(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
        break;
    case 1:
        // This record kept the Halsey exponent's sign the other way round.
        m_type.SetCurveType(CThicknessFunction::Halsey);
        SetParams(m_type.m_halsey, -second, first, third);
        break;
    case 2:
        m_type.SetCurveType(CThicknessFunction::CarbonBlack);
        SetParams(m_type.m_carbon, first, second, third);
        break;
    default: break;
    }
    m_type.m_showTable = 1;
    m_type.m_showGraph = At<std::uint16_t>(record, 8470) != 0 ? 1 : 0;
    m_type.SetThicknessRange(Real(record, 8322), Real(record, 8326));
    m_type.SetCorrectionFactor(Real(record, 8330));
    m_type.m_plot.SetFlag(kPlotXAutomatic, true);
    m_type.m_plot.SetFlag(kPlotYAutomatic, true);
}

void COldTPlotReportConverter::ConvertFormat2(std::span<const std::uint8_t> block)
{
    m_type.SetCurveType(At<std::uint8_t>(block, 110) == 1 ? CThicknessFunction::HarkinsJura
                                                          : CThicknessFunction::Halsey);
    SetParams(m_type.GetCurrentEquation(), Real(block, 111), Real(block, 115), Real(block, 119));
    m_type.m_showTable = At<std::uint8_t>(block, 131) != 0 ? 1 : 0;
    m_type.m_showGraph = At<std::uint8_t>(block, 136) != 0 ? 1 : 0;
    m_type.SetThicknessRange(Real(block, 123), Real(block, 127));
    m_type.SetCorrectionFactor(Real(block, 132));
    if (block.size() > 136)
        m_type.m_plot.ConvertOldPlotOptions(block.subspan(136));
}

void COldTPlotReportConverter::ConvertFormat3(std::span<const std::uint8_t> block, CStr&)
{
    const double first = Real(block, 89);
    const double second = Real(block, 93);
    const double third = Real(block, 97);
    if (At<std::uint8_t>(block, 88) == 1) {
        m_type.SetCurveType(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
    } else {
        // Halsey's first two parameters were stored the other way round.
        m_type.SetCurveType(CThicknessFunction::Halsey);
        SetParams(m_type.m_halsey, second, first, third);
    }
    m_type.m_showTable = At<std::uint8_t>(block, 102) != 0 ? 1 : 0;
    m_type.m_showGraph = At<std::uint8_t>(block, 115) != 0 ? 1 : 0;
    m_type.SetThicknessRange(Real(block, 107), Real(block, 111));
    m_type.SetCorrectionFactor(Real(block, 103));
    m_type.m_plot.SetRanges(At<float>(block, 116), At<float>(block, 120), At<float>(block, 124), At<float>(block, 128));
}
