// The four BET result checks over calculations with chosen results: where each bound
// lies and the two-line row each check writes.
#include "reports/fits/BETResultChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/BETCalculation.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"

namespace VESTRA_TEST_FILE {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using Check = bool (*)(const CNumBETCalculation&, CReportParamTable*);

// The walk stops at the shorter column, so a name without a value is missing from the rows and the
// comparison shows it.
Rows RowsOf(const CReportParamTable& table)
{
    Rows rows;
    const auto& names = table.GetNameColumn()->GetStrings();
    const auto& values = table.GetValueColumn()->GetStrings();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i].ToUtf8(), values[i].ToUtf8());
    return rows;
}

// The row of a check: name and result, the remark under it, a blank row.
Rows CheckRow(const std::string& name, const std::string& result, const std::string& remark)
{
    // The names of one and two spaces are what the checks write for remark and blank rows. A check
    // without a remark still writes its remark row, with an empty text.
    return {{name, result}, {" ", remark}, {"  ", "  "}};
}

CNumBETCalculation Calculation(double c, double r, double area, std::vector<double> fitted)
{
    CNumBETCalculation calculation;
    calculation.constantC = c;
    calculation.correlation = r;
    calculation.surfaceArea = area;
    // The array has to be sized before the loop assigns by index. An empty list gives a
    // calculation without fitted points, which the fit range check treats as a case of its own.
    calculation.fitPressures.SetSize(static_cast<unsigned>(fitted.size()));
    for (std::size_t i = 0; i < fitted.size(); ++i)
        calculation.fitPressures[i] = fitted[i];
    return calculation;
}

// The ends lie exactly on 0.05 and 0.30, so the range check passes on its own bounds. The other
// checks get the same points so that only the value under test can make them fail.
const std::vector<double> kSoundRange = {0.05, 0.1, 0.2, 0.3};

}  // namespace

TEST(BETResultChecks, EachBoundPassesAndJustBeyondItFailsWithItsTexts)
{
    const std::string passed = "Passed";
    // Values come in pairs around a bound: C of 300 passes and 300.01 fails, an area of 0 passes
    // and -0.001 fails. C = 0 passes too, as it is neither negative nor above 300. The range cases
    // put just the first or just the last point outside, so both ends are tested.
    const struct {
        const char* what;
        // All four checks have the same signature, so one table of cases can hold them as function
        // pointers.
        Check check;
        CNumBETCalculation calculation;
        bool fails;
        // With no fitted points the range check passes and writes no rows at all, not even a
        // passed row.
        Rows rows;
    } cases[] = {
        {"C 121", NBETChecks::ConstantFails, Calculation(121.2, 1, 1, kSoundRange), false,
         CheckRow("BET C Value:", passed, "")},
        {"C 300", NBETChecks::ConstantFails, Calculation(300.0, 1, 1, kSoundRange), false,
         CheckRow("BET C Value:", passed, "")},
        {"C 300.01", NBETChecks::ConstantFails, Calculation(300.01, 1, 1, kSoundRange), true,
         CheckRow("BET C Value:", "C is above 300", "")},
        {"C 0", NBETChecks::ConstantFails, Calculation(0.0, 1, 1, kSoundRange), false,
         CheckRow("BET C Value:", passed, "")},
        {"C -1017.78", NBETChecks::ConstantFails, Calculation(-1017.7810367366599, 1, 1, kSoundRange), true,
         CheckRow("BET C Value:", "C is negative",
                  "A negative C means the BET model does not describe these points; choose another fit range.")},
        {"r 0.9975", NBETChecks::CorrelationFails, Calculation(100, 0.9975, 1, kSoundRange), false,
         CheckRow("Correlation Coefficient:", passed, "")},
        {"area 0", NBETChecks::SurfaceAreaFails, Calculation(100, 1, 0.0, kSoundRange), false,
         CheckRow("Surface Area:", passed, "")},
        {"area -0.001", NBETChecks::SurfaceAreaFails, Calculation(100, 1, -0.001, kSoundRange), true,
         CheckRow("Surface Area:", "Surface area is negative",
                  "A negative area has no physical meaning; check the isotherm and the fit range.")},
        {"0.05 to 0.30", NBETChecks::FitRangeFails, Calculation(100, 1, 1, kSoundRange), false,
         CheckRow("Fit Range:", passed, "")},
        {"first at 0.04", NBETChecks::FitRangeFails, Calculation(100, 1, 1, {0.04, 0.1, 0.2}), true,
         CheckRow("Fit Range:", "Fitted points outside 0.05 to 0.30",
                  "The BET model is meant for relative pressures from 0.05 to 0.30.")},
        {"last at 0.31", NBETChecks::FitRangeFails, Calculation(100, 1, 1, {0.1, 0.2, 0.31}), true,
         CheckRow("Fit Range:", "Fitted points outside 0.05 to 0.30",
                  "The BET model is meant for relative pressures from 0.05 to 0.30.")},
        {"no fitted points", NBETChecks::FitRangeFails, Calculation(100, 1, 1, {}), false, Rows{}},
    };
    for (const auto& c : cases) {
        // A new model and table for each case keep the rows of earlier checks out of the
        // comparison.
        CReportModel model;
        CReportTypeData* page = model.AddReportType(u"Page");
        CReportDataItemBase* last = nullptr;
        CReportParamTable table(page, &last, CStr(u"Checks"), 75, 775, model);
        EXPECT_EQ(c.check(c.calculation, &table), c.fails) << c.what;
        EXPECT_EQ(RowsOf(table), c.rows) << c.what;
        // A check may be called without a table just for its verdict, which must not depend on
        // whether a row is written.
        EXPECT_EQ(c.check(c.calculation, nullptr), c.fails) << c.what << " without a table";
    }
}

TEST(BETResultChecks, ALowCorrelationNamesTheReportInItsResult)
{
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, CStr(u"Checks"), 75, 775, model);
    // 0.9974 is just under the limit of 0.9975, which itself passes in the cases above.
    EXPECT_TRUE(NBETChecks::CorrelationFails(Calculation(100, 0.9974, 1, kSoundRange), &table));
    // This result text carries the report's name in front, unlike the failure texts of the other
    // three checks, so it is compared in full here.
    EXPECT_EQ(RowsOf(table), CheckRow("Correlation Coefficient:", "BET Surface Area: correlation coefficient below 0.9975",
                                      "The points do not lie on a straight line; choose another fit range or fewer "
                                      "points."));
}

}  // namespace VESTRA_TEST_FILE
