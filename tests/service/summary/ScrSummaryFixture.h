#pragma once
// A summary over the six rows of the 1-D statistics' check (table "Continuous", the
// analyser's column 0 recorded behind column 5): variables by symbol and statistic.

#include <memory>
#include <sstream>
#include <string>

#include "service/summary/ScrRptSummary.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace scr_summary {

inline std::unique_ptr<CScrCollectedData> SixRows()
{
    return scr_stats::TableOf({{0, {9, 2.0f}}, {10, {9, 3.0f}}, {30, {9, 6.5f}}, {59.99, {9, 4.0f}},
                               {60, {9, 8.0f}}, {90, {9, 11.0f}}});
}

inline std::unique_ptr<CScrRptSummaryVar> Variable(const char16_t* symbol, std::uint16_t stat,
                                                   const char16_t* table = u"Continuous")
{
    auto variable = std::make_unique<CScrRptSummaryVar>(kAnalyserKind);
    variable->symbolName = CStr(symbol);
    variable->label = CStr(symbol);
    variable->tableName = CStr(table);
    variable->choice1D.column = 0;
    variable->stat1D = stat;
    return variable;
}

inline std::string Written(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

class SummaryTest : public ::testing::Test {
protected:
    // Before any fixture is made: the show-if conditions of the records a fixture holds
    // take their count from the registered script library when they are made.
    static void SetUpTestSuite() { scr_stats::RegisterLibraries(); }

    void SetUp() override
    {
        directory.Add(CStr(u"Continuous")).channels = {5, 0};
    }

    CRecordingRegistry directory;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
};

}  // namespace scr_summary
