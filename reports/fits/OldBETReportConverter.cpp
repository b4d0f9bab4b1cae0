/*
 * Fills a BET report type from old binary records. The constructor sets defaults on the bound
 * type, then one ConvertFormat call overwrites what its record holds. Formats 2 and 3 share
 * ConvertBlock and differ only in their byte offsets.
 */
#include "reports/fits/OldBETReportConverter.h"

#include "reports/fits/BETReportType.h"
#include "reports/model/reporttypes/OldRecordFields.h"

// Writes to the type at once, and keeps a reference to it, so the type must outlive the converter.
COldBETReportConverter::COldBETReportConverter(CBETReportType& type) : m_type(type)
{
    m_type.SetGraphFlag(CBETReportType::Overlay, 0);
    m_type.SetPageFlag(CBETReportType::IsothermPlot, 0);
    m_type.SetGraphFlag(CBETReportType::AutoX2, 1);
    m_type.SetGraphFlag(CBETReportType::AutoY2, 1);
    m_type.SetGraphFlag(CBETReportType::Overlay2, 0);
    m_type.SetScalePoint(CBETReportType::Min2, CVXPoint(0.0, 0.0));
    m_type.SetScalePoint(CBETReportType::Max2, CVXPoint(1.0, 9999.9999));
    m_type.SetFitBounds(0.0, 1.0);
}

void COldBETReportConverter::ConvertFormat1(std::span<const std::uint8_t> sampleRecord)
{
    m_type.SetPageFlag(CBETReportType::Table, 1);
    m_type.SetPageFlag(CBETReportType::SummaryItem, 1);
    // This format yields only the plot switch; with both axes automatic no bounds are read.
    m_type.SetPageFlag(CBETReportType::BETPlot, OldRecordValue<std::uint16_t>(sampleRecord, 8466));
    m_type.SetGraphFlag(CBETReportType::AutoX, 1);
    m_type.SetGraphFlag(CBETReportType::AutoY, 1);
}

void COldBETReportConverter::ConvertFormat2(std::span<const std::uint8_t> reportBlock)
{
    // The offsets follow SLayout: table 66, plot 68, summary 43, and bounds from 70 to 85.
    ConvertBlock(reportBlock, {66, 68, 43, 70});
}

void COldBETReportConverter::ConvertFormat3(std::span<const std::uint8_t> reportBlock, CStr&)
{
    ConvertBlock(reportBlock, {52, 53, 33, 54});
}

void COldBETReportConverter::ConvertBlock(std::span<const std::uint8_t> block, const SLayout& layout)
{
    // The byte is widened with its sign, so 0xFF becomes -1 and is stored as 65535; a non-zero
    // flag stays non-zero.
    const auto flag = [&](std::size_t offset) {
        return static_cast<std::uint16_t>(static_cast<std::int16_t>(OldRecordValue<std::int8_t>(block, offset)));
    };
    m_type.SetPageFlag(CBETReportType::Table, flag(layout.table));
    m_type.SetPageFlag(CBETReportType::BETPlot, flag(layout.plot));
    m_type.SetPageFlag(CBETReportType::SummaryItem, flag(layout.summary));
    // Four floats in a row, 4 bytes each: x minimum, x maximum, y minimum, y maximum.
    const double xMin = OldRecordValue<float>(block, layout.bounds);
    const double xMax = OldRecordValue<float>(block, layout.bounds + 4);
    const double yMin = OldRecordValue<float>(block, layout.bounds + 8);
    const double yMax = OldRecordValue<float>(block, layout.bounds + 12);
    // Both bounds 0 meant "scale yourself"; the bounds are kept all the same.
    m_type.SetGraphFlag(CBETReportType::AutoX, xMin == 0.0 && xMax == 0.0 ? 1 : 0);
    // Each axis is judged alone: y bounds 0 and 50 turn automatic scaling off for y whatever x
    // holds.
    m_type.SetGraphFlag(CBETReportType::AutoY, yMin == 0.0 && yMax == 0.0 ? 1 : 0);
    m_type.SetScalePoint(CBETReportType::Min, CVXPoint(xMin, yMin));
    m_type.SetScalePoint(CBETReportType::Max, CVXPoint(xMax, yMax));
}
