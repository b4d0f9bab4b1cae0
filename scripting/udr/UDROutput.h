#pragma once
// What one script run hands back: text outputs, graph, table and summary reports, kept
// in output lists that the user-defined report shows.

#include "core/text/Str.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

struct SUDROutput {
    CStr title;
    CStr standardOutput;
    CStr standardError;
    CStr combined;  // standard output, standard error, then the last module error
};

struct SUDRRange {
    bool minimumAutomatic = true;
    bool maximumAutomatic = true;
    double minimum = 0.0;
    double maximum = 0.0;
};

struct SUDRCurve {
    CStr name;
    bool onYAxis = true;
    std::int32_t colour = -1;  // -1 automatic, else red + 256 green + 65536 blue
    std::int32_t lineStyle = 0;
    std::uint8_t marker = 10;
    std::uint8_t graphType = 3;
    std::vector<std::pair<double, double>> points;
};

struct SUDRGraph {
    CStr title;
    CStr xLabel;
    CStr yLabel;
    CStr yyLabel;
    bool xLinear = true;
    bool yLinear = true;
    bool yyLinear = true;
    SUDRRange xRange;
    SUDRRange yRange;
    SUDRRange yyRange;
    std::vector<SUDRCurve> curves;
    CStr xBarsId;
};

struct SUDRSubTable {
    CStr name;
    std::vector<std::vector<CStr>> columns;  // header first, then the cells from the top
};

struct SUDRTable {
    CStr title;
    std::vector<SUDRSubTable> tables;
};

struct SUDRSummarySection {
    CStr name;
    std::vector<std::pair<CStr, CStr>> rows;
};

struct SUDRSummary {
    CStr title;
    std::vector<SUDRSummarySection> sections;
};

// Exactly one pointer is set in a filled item.
struct SUDROutputItem {
    std::shared_ptr<SUDROutput> text;
    std::shared_ptr<SUDRGraph> graph;
    std::shared_ptr<SUDRTable> table;
    std::shared_ptr<SUDRSummary> summary;

    // 0 text, 1 graph, 2 table, 3 summary, 4 empty.
    int Kind() const;
    CStr Title() const;
};

struct SUDRControlSet;

// One output list, in the order the items were added, with the control sets of the last
// run of the script that fills it.
class CUDRSubReport {
public:
    CUDRSubReport();
    ~CUDRSubReport();

    // Kept across runs (each run's parse updates them in place), as a form may show them.
    const std::shared_ptr<SUDRControlSet>& FirstControls() const { return m_firstControls; }
    const std::shared_ptr<SUDRControlSet>& SecondControls() const { return m_secondControls; }

    void Add(const SUDROutputItem& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }
    const std::vector<SUDROutputItem>& Items() const { return m_items; }

private:
    std::vector<SUDROutputItem> m_items;
    std::shared_ptr<SUDRControlSet> m_firstControls;
    std::shared_ptr<SUDRControlSet> m_secondControls;
};

using UDROutputLists = std::span<const std::shared_ptr<CUDRSubReport>>;

int UDROutputCount(UDROutputLists lists);
// Counting across the lists in order; an empty item beyond the last.
SUDROutputItem UDROutputAt(UDROutputLists lists, int n);
// The title alone when no other item shares it, else the title with the kind and, among
// items of one title and kind, the ordinal.
CStr UDROutputDisplayName(UDROutputLists lists, int n);
