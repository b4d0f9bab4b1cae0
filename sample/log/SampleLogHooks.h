#pragma once
// What the sample log needs of the layers above it: the comment prompt (a window)
// and the report table (the report builders). Those layers install them at start-up
// (core/hooks/HookSlot.h); until then no comment can be typed and no table is added.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/text/Str.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CWnd;

// Asks the user for a comment over the parent window (the message form, template
// 1109, text in control 1017). False when cancelled; text holds what was typed.
using SampleLogCommentPrompt = std::function<bool(CWnd* parent, CStr& text)>;
SampleLogCommentPrompt& SampleLogCommentPromptHook();

// The log as a three-column report table (date, time, text), everything the report
// side needs to build it.
struct SSampleLogTable {
    static constexpr std::uint16_t kColumnCount = 3;
    CStr title;
    std::array<CStr, kColumnCount> columnTitles;
    std::array<std::int32_t, kColumnCount> columnWidths{100, 100, 500};
    std::vector<std::array<CStr, kColumnCount>> rows;
};

// Where a table goes: the report model, the page and the slot of the item the table
// is chained below (the new table takes its place in the slot).
struct SSampleLogReportPlace {
    CReportModel* model = nullptr;
    CReportTypeData* page = nullptr;
    CReportDataItemBase** linkSlot = nullptr;
};

struct SSampleLogReportWriters {
    // Adds the table at the place; the new table's item, or null.
    std::function<CReportDataItemBase*(const SSampleLogReportPlace& place, const SSampleLogTable& table)> addTable;
    // The table as the text a report table gives.
    std::function<CStr(const SSampleLogTable& table)> tableText;
};
SSampleLogReportWriters& SampleLogReportHook();
