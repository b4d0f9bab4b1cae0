#pragma once
// CScrRptGraph: report item kind 1 of a service-test data report. It plots up to six
// recorded columns (series 1 to 6, each on its own y axis) against the recorded time,
// the time since the first row or a column (series 0), over the rows its window
// selects, in the printed report and in a live window.
//
// Record version 6: show-if record, the row window (28 bytes), symbols, lines, then
// column, linear, autoRange (7 x u16 each), minimum, maximum (7 x f64 each), xMode,
// timesFromFirstRow, title, shown (7 x u16). Versions 0 to 5 are read (see ReadBody).

#include <array>
#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "service/items/ScrRowWindow.h"

class CReportGraphData;

class CScrRptGraph : public CScrRptItem, public CScrShowIfBase {
public:
    static constexpr std::uint16_t kKind = 1;
    static constexpr std::size_t kSeries = 7;
    static constexpr std::uint16_t kNoColumn = 0xFFFF;
    enum EXMode : std::uint16_t { kRecordedTime = 0, kElapsedTime = 1, kColumn = 2 };
    // Curve draw modes.
    static constexpr std::uint8_t kLinesOnly = 1;
    static constexpr std::uint8_t kSymbolsOnly = 2;
    static constexpr std::uint8_t kLinesAndSymbols = 3;

    explicit CScrRptGraph(std::int32_t instrumentKind);
    ~CScrRptGraph() override;

    // ---- Record ----------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 6; }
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

    // Title, the x axis (id 1) and six y axes (ids 2 to 7), then the curves.
    void AddAxes(CReportGraphData& graph, CReportModel& model) const;
    // Seven data-set columns (x and one per y series) and the curves of series 1 and of
    // each shown series 2 to 6, x on axis firstAxis, series i on firstAxis + i.
    void AddCurves(CReportGraphData& graph, CReportModel& model, std::uint32_t firstAxis) const;
    // The curves' columns cleared, then filled from the selected rows; left empty when a
    // plotted column is not in the column list.
    void FillCurves(CReportGraphData& graph, const ScrColumnList* columns, CScrCollTableData* table) const;

    // The draw mode of the lines and symbols flags.
    std::uint8_t GetDrawMode() const;
    std::int32_t GetInstrumentKind() const { return m_kind; }

    CStr title;
    SScrRowWindow rows;
    std::uint16_t symbols = 0;
    std::uint16_t lines = 1;
    std::array<std::uint16_t, kSeries> column{};
    std::array<std::uint16_t, kSeries> linear{};
    std::array<std::uint16_t, kSeries> autoRange{};
    std::array<double, kSeries> minimum{};
    std::array<double, kSeries> maximum{};
    std::array<std::uint16_t, kSeries> shown{};
    std::uint16_t xMode = kElapsedTime;

private:
    std::int32_t m_kind;
};
