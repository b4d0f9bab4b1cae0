#pragma once
// The report section of the equilibration block as plain rows and tables. The
// block decides every text and number here; the report side, which this folder
// may not include, turns the tables into report items through the hook below.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/text/Str.h"

class CGasAdsAnalysisEquil;
class CReportModel;
class CReportItem;

namespace NEquilReport {

// One name-and-value row: a text value, or a number with decimals and a unit.
struct SParamRow {
    CStr name;
    CStr value;
    bool isNumber = false;
    double number = 0.0;
    int decimals = 0;
    CStr unit;
};

struct STable {
    bool isColumnTable = false;
    CStr title;  // empty: a table without title
    std::vector<SParamRow> params;
    // Column tables: the column titles and the cell texts row by row. Every column
    // gets display flag bit 2 set and bit 1 cleared.
    std::vector<CStr> columnTitles;
    std::vector<std::vector<CStr>> rows;
};

inline constexpr std::uint32_t kColumnFlagsSet = 0x4;
inline constexpr std::uint32_t kColumnFlagsCleared = 0x2;
inline constexpr std::int32_t kColumnLeft = 75;
inline constexpr std::int32_t kColumnRight = 775;

struct SSection {
    std::vector<STable> tables;
};

// Method layout (capability flag 1029) or the interval table; `absolute` is the
// conditions' absolute-pressure mode, `noDelayLine` capability flag 1047.
SSection BuildSection(const CGasAdsAnalysisEquil& block, bool methodLayout, bool absolute, bool noDelayLine);

// The report header's equilibration line (capability flag 1030): entry 0's
// interval for method 0, the method parameter for method 1, none otherwise.
std::optional<SParamRow> BuildHeaderLine(const CGasAdsAnalysisEquil& block);

// Installed by the report side: makes the section's tables on the report after
// `previous` and returns the last item it added.
using SectionWriter = std::function<CReportItem*(CReportModel* report, int layout, CReportItem* previous,
                                                  const SSection& section)>;
SectionWriter& SectionWriterHook();

}  // namespace NEquilReport
