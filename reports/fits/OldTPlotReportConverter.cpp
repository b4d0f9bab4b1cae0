/*
 * Reads the curve choice, thickness parameters, range, correction factor and display switches from
 * fixed offsets of three record layouts and writes them to the bound t-plot report. Construction
 * comes first and resets settings the layouts do not carry; a ConvertFormat call then fills in the
 * rest. The layouts differ in their curve codes and in the order and sign of the Halsey
 * parameters, so an offset or mapping from one must not be reused in another.
 */
#include "reports/fits/OldTPlotReportConverter.h"

#include "reports/fits/TPlotReportType.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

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
    const double first = OldRecordReal(record, 8310);
    const double second = OldRecordReal(record, 8314);
    const double third = OldRecordReal(record, 8318);
    switch (OldRecordValue<std::uint8_t>(record, 8308)) {
    case 0:
        m_type.SetCurveType(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
        break;
    case 1:
        // This record kept the Halsey exponent's sign the other way round.
        m_type.SetCurveType(CThicknessFunction::Halsey);
        // Besides the sign, the first two values swap places: stored 5, 0.333, 1 becomes Param0 =
        // -0.333, Param1 = 5, Param2 = 1.
        SetParams(m_type.m_halsey, -second, first, third);
        break;
    case 2:
        m_type.SetCurveType(CThicknessFunction::CarbonBlack);
        SetParams(m_type.m_carbon, first, second, third);
        break;
    // An unknown code leaves the curve choice and parameters as they were, while the settings
    // below are still taken over.
    default: break;
    }
    m_type.m_showTable = 1;
    m_type.m_showGraph = OldRecordValue<std::uint16_t>(record, 8470) != 0 ? 1 : 0;
    m_type.SetThicknessRange(OldRecordReal(record, 8322), OldRecordReal(record, 8326));
    m_type.SetCorrectionFactor(OldRecordReal(record, 8330));
    // No axis bounds are taken from this record, so both axes are made automatic.
    m_type.m_plot.SetFlag(kPlotXAutomatic, true);
    m_type.m_plot.SetFlag(kPlotYAutomatic, true);
}

void COldTPlotReportConverter::ConvertFormat2(std::span<const std::uint8_t> block)
{
    // Code 1 means Harkins-Jura here, where format 1 uses 0; every other value falls to Halsey.
    m_type.SetCurveType(OldRecordValue<std::uint8_t>(block, 110) == 1 ? CThicknessFunction::HarkinsJura
                                                          : CThicknessFunction::Halsey);
    // The values go to whichever equation is current, so the curve type has to be set before this
    // line. Both curves take them in stored order, without the Halsey swap of the other two
    // formats.
    SetParams(m_type.GetCurrentEquation(), OldRecordReal(block, 111), OldRecordReal(block, 115), OldRecordReal(block, 119));
    m_type.m_showTable = OldRecordValue<std::uint8_t>(block, 131) != 0 ? 1 : 0;
    m_type.m_showGraph = OldRecordValue<std::uint8_t>(block, 136) != 0 ? 1 : 0;
    m_type.SetThicknessRange(OldRecordReal(block, 123), OldRecordReal(block, 127));
    m_type.SetCorrectionFactor(OldRecordReal(block, 132));
    // The plot options begin at the same byte as the graph switch. The size test keeps that offset
    // inside the block, as subspan must not start beyond the end.
    if (block.size() > 136)
        m_type.m_plot.ConvertOldPlotOptions(block.subspan(136));
}

void COldTPlotReportConverter::ConvertFormat3(std::span<const std::uint8_t> block, CStr&)
{
    const double first = OldRecordReal(block, 89);
    const double second = OldRecordReal(block, 93);
    const double third = OldRecordReal(block, 97);
    if (OldRecordValue<std::uint8_t>(block, 88) == 1) {
        m_type.SetCurveType(CThicknessFunction::HarkinsJura);
        SetParams(m_type.m_harkins, first, second, third);
    } else {
        // Halsey's first two parameters were stored the other way round.
        m_type.SetCurveType(CThicknessFunction::Halsey);
        // Only the order changes here, not the sign: stored 5, -0.333, 1 becomes Param0 = -0.333,
        // Param1 = 5, Param2 = 1.
        SetParams(m_type.m_halsey, second, first, third);
    }
    m_type.m_showTable = OldRecordValue<std::uint8_t>(block, 102) != 0 ? 1 : 0;
    m_type.m_showGraph = OldRecordValue<std::uint8_t>(block, 115) != 0 ? 1 : 0;
    m_type.SetThicknessRange(OldRecordReal(block, 107), OldRecordReal(block, 111));
    m_type.SetCorrectionFactor(OldRecordReal(block, 103));
    m_type.m_plot.SetRanges(OldRecordValue<float>(block, 116), OldRecordValue<float>(block, 120), OldRecordValue<float>(block, 124), OldRecordValue<float>(block, 128));
}
