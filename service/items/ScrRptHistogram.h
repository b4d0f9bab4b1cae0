#pragma once
// CScrRptHistogram: report item kind 4 of a service-test data report. It counts the
// values of up to six recorded columns (series 0 to 5) into equal bins of one range,
// linear or logarithmic, and draws the counts over the bin centres, in the printed
// report and in a live window.
//
// Record version 4: show-if record, column (6 x u16), title, shown (6 x u16), linear,
// minimum, maximum, binCount. Version 3 holds a legacy u32 column number in place of
// the show-if record, older versions none; version 1 a 64-byte narrow title.

#include <array>
#include <cstdint>

#include "scripts/editing/ScrRptItem.h"

class CReportGraphData;

class CScrRptHistogram : public CScrRptItem, public CScrShowIfBase {
public:
    static constexpr std::uint16_t kKind = 4;
    static constexpr std::size_t kSeries = 6;
    static constexpr std::uint16_t kNoColumn = 0xFFFF;
    // At most this many rows are counted; past it the graph's subtitle says how many not.
    static constexpr std::uint32_t kMaxRows = 65535;
    static constexpr unsigned int kNotCountedFormat = 39951;
    // A logarithmic range end not above 0 becomes this.
    static constexpr double kSmallestLogEnd = 1e-30;

    explicit CScrRptHistogram(std::int32_t instrumentKind);
    ~CScrRptHistogram() override;

    // ---- Record ----------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 4; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Item ------------------------------------------------------------------------
    std::uint16_t GetKind() const override { return kKind; }
    CStr GetTitle() const override { return title; }
    bool IsShown(const ScrItemValues* values) const override { return Evaluate(values); }
    CReportDataItemBase* Generate(const SScrItemOutput& output) const override;
    CReportDataItemBase* Describe(CReportModel& model, CReportTypeData& page,
                                  CReportDataItemBase* previous) const override;

    // Title, x axis (id 1, fixed range), y axis "Counts" (id 2, from 0), then the curves.
    void AddAxes(CReportGraphData& graph, CReportModel& model) const;
    // Seven data-set columns (the bin centres and one per series) and a curve per shown
    // series, x on axis firstAxis, y on firstAxis + 1.
    void AddCurves(CReportGraphData& graph, CReportModel& model, std::uint32_t firstAxis) const;
    // The curves' columns cleared, then the counts of the first rows (at most 65,535; the
    // subtitle says how many later rows are not counted, and is empty when all are); left
    // empty when the column list is empty or lacks a shown series' column.
    void FillBins(CReportGraphData& graph, const ScrColumnList* columns, CScrCollTableData* table) const;

    std::int32_t GetInstrumentKind() const { return m_kind; }

    CStr title;
    std::array<std::uint16_t, kSeries> column{};
    std::array<std::uint16_t, kSeries> shown{};
    std::uint16_t linear = 1;
    double minimum = 0.0;
    double maximum = 1.0;
    std::uint16_t binCount = 128;

private:
    std::int32_t m_kind;
};
