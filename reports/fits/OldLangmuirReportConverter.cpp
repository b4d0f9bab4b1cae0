/*
 * Fills a Langmuir report type from old binary records. The constructor resets the isotherm plot
 * and the fit range, which no ConvertFormat method touches; these set the results page and the
 * Langmuir plot. Formats 2 and 3 read the axis ranges through SetLangmuirRanges.
 */
#include "reports/fits/OldLangmuirReportConverter.h"

#include "reports/fits/LangmuirReportType.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

// Reduces a stored flag to 0 or 1, whatever non-zero value the record holds.
std::uint16_t FlagValue(bool on) { return on ? 1 : 0; }

constexpr double kOldTop = 1000.0;

}  // namespace

COldLangmuirReportConverter::COldLangmuirReportConverter(CLangmuirReportType& type) : m_type(type)
{
    m_type.m_showIsothermPlot = 0;
    SLangmuirPlotOptions& isotherm = m_type.m_isothermPlot;
    isotherm.xAutomatic = 1;
    isotherm.yAutomatic = 1;
    isotherm.showOverlays = 0;
    isotherm.minimum = CVXPoint(0.0, 0.0);
    isotherm.maximum = CVXPoint(kOldTop, kOldTop);
    // The fit range starts as wide as the isotherm plot's axes, 0 to 1000.
    m_type.SetFitRange(0.0, kOldTop);
}

void COldLangmuirReportConverter::ConvertFormat1(std::span<const std::uint8_t> sampleRecord)
{
    m_type.m_showResultsPage = 1;
    // The plot switch is the one value read from this record; the axes become automatic, so their
    // ranges are left alone.
    m_type.m_showLangmuirPlot = FlagValue(OldRecordValue<std::uint16_t>(sampleRecord, 8468) != 0);
    m_type.m_langmuirPlot.xAutomatic = 1;
    m_type.m_langmuirPlot.yAutomatic = 1;
    m_type.m_langmuirPlot.showOverlays = 0;
}

void COldLangmuirReportConverter::ConvertFormat2(std::span<const std::uint8_t> reportBlock)
{
    m_type.m_showResultsPage = FlagValue(OldRecordValue<std::uint8_t>(reportBlock, 88) != 0);
    m_type.m_showLangmuirPlot = FlagValue(OldRecordValue<std::uint8_t>(reportBlock, 90) != 0);
    // The plot block at 90 keeps its ranges from its byte 2; its curve flags have no
    // use here and the overlay switch stays.
    SetLangmuirRanges(reportBlock, 90 + 2);
}

void COldLangmuirReportConverter::ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr&)
{
    m_type.m_showResultsPage = FlagValue(OldRecordValue<std::uint8_t>(reportBlock, 70) != 0);
    m_type.m_showLangmuirPlot = FlagValue(OldRecordValue<std::uint8_t>(reportBlock, 71) != 0);
    // The ranges start right after the two flag bytes and fill bytes 72 to 87.
    SetLangmuirRanges(reportBlock, 72);
    m_type.m_langmuirPlot.showOverlays = 0;
}

// The offset points at four floats in a row: x minimum, x maximum, y minimum, y maximum.
void COldLangmuirReportConverter::SetLangmuirRanges(std::span<const std::uint8_t> block, std::size_t offset)
{
    const float xMin = OldRecordValue<float>(block, offset);
    const float xMax = OldRecordValue<float>(block, offset + 4);
    const float yMin = OldRecordValue<float>(block, offset + 8);
    const float yMax = OldRecordValue<float>(block, offset + 12);
    SLangmuirPlotOptions& plot = m_type.m_langmuirPlot;
    // Both bounds must be 0 for an automatic axis: 0 and 500 is a fixed range, 0 and 0 is not.
    const bool xAutomatic = xMin == 0.0f && xMax == 0.0f;
    const bool yAutomatic = yMin == 0.0f && yMax == 0.0f;
    plot.xAutomatic = FlagValue(xAutomatic);
    plot.yAutomatic = FlagValue(yAutomatic);
    // An automatic axis keeps the range it had.
    if (!xAutomatic) {
        *plot.minimum.At(0) = xMin;
        *plot.maximum.At(0) = xMax;
    }
    // Tested apart from x, so one axis can take its stored range while the other stays automatic.
    if (!yAutomatic) {
        *plot.minimum.At(1) = yMin;
        *plot.maximum.At(1) = yMax;
    }
}
