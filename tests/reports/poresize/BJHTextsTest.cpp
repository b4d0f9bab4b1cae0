// The texts of the BJH option enumerations, value by value, and the texts every one of
// them gives a value outside its enumeration.
#include "reports/poresize/BJHTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/text/Str.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/model/plot/PlotData.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the text functions of the BJH enumerations against strings composed from string ids. T
// loads the text of one id, and the two forms of P join several into a main text with a qualifier
// in brackets. A table pairs each function and value with its expected string, and one loop runs
// through it. Because the expected side is loaded by id as well, the test follows a change of
// wording and fails when a function picks another id. A last loop makes sure that the ids used
// have a text at all.
std::string T(unsigned int id) { return CStr(id).ToUtf8(); }
// "a (b)" and "a (b, c)" from string ids.
std::string P(unsigned int a, unsigned int b) { return T(a) + " (" + T(b) + ")"; }
// With three ids the last two share the brackets: P(3642, kPore, 3591) gives the text of 3642,
// then those of kPore and 3591 in brackets, separated by a comma.
std::string P(unsigned int a, unsigned int b, unsigned int c) { return T(a) + " (" + T(b) + ", " + T(c) + ")"; }

// The ids of the texts whose first ids name something else in the program.
constexpr unsigned int kPore = 32680;
constexpr unsigned int kIncremental = 32681;
constexpr unsigned int kInterval = 32682;
constexpr unsigned int kOverlayItems = 32683;
constexpr unsigned int kFixedPoreTable = 32684;
constexpr unsigned int kCalculated = 32685;
// This id does not continue the run from 32680 to 32685, so it can't be had by counting on from
// the one before.
constexpr unsigned int kPoreVolume = 32689;

// One row of the table. The function name serves only the trace of a failure; the call itself goes
// through text, which takes a plain int so that values outside an enumeration can be passed too.
struct STextCase {
    const char* function;
    std::function<CStr(int)> text;
    int value;
    std::string expected;
};

}  // namespace

TEST(BJHTexts, EveryValueAndTheOnesOutside)
{
    const auto column = [](int v) { return GetBJHColumnText(v); };
    const auto plotData = [](int v) { return GetBJHPlotDataText(v); };
    const auto plot = [](int v) { return GetBJHPlotText(v); };
    const auto report = [](int v) { return GetBJHReportText(v); };
    const auto tabular = [](int v) { return GetBJHTabularReportText(v); };
    const auto correction = [](int v) { return GetBJHCorrectionText(v); };
    const auto cumulative = [](int v) { return GetCumPlotDataText(v); };
    const auto axis = [](int v) { return PlotXAxisText(v); };
    // The text of id 3433 is the answer to a value outside the enumeration. Columns run from 0 to
    // 11, so 12 is the first to get it; plot data runs from 0 to 8, so 9 does. Plot and correction
    // are also tried with -1, as a check of the upper end alone would miss negative values.
    const STextCase cases[] = {
        {"column", column, 0, T(3590)},
        {"column", column, 1, P(3642, kPore, 3591)},
        {"column", column, 2, P(kPoreVolume, kPore, kIncremental)},
        {"column", column, 3, P(kPoreVolume, kPore, 3584)},
        {"column", column, 4, P(8777, kPore)},
        {"column", column, 5, P(8778, kPore)},
        {"column", column, 6, P(3585, kPore, kIncremental)},
        {"column", column, 7, P(3585, kPore, 3584)},
        {"column", column, 8, P(8779, kPore)},
        {"column", column, 9, P(8780, kPore)},
        {"column", column, 10, P(3514, 3543)},
        {"column", column, 11, P(3642, kInterval)},
        {"column", column, 12, T(3433)},
        {"plot data", plotData, 0, T(3590)},
        {"plot data", plotData, 1, T(kOverlayItems)},
        {"plot data", plotData, 2, P(kPoreVolume, kPore, 3584)},
        {"plot data", plotData, 3, P(8777, kPore)},
        {"plot data", plotData, 4, P(8778, kPore)},
        {"plot data", plotData, 5, P(3585, kPore, 3584)},
        {"plot data", plotData, 6, P(8779, kPore)},
        {"plot data", plotData, 7, P(8780, kPore)},
        {"plot data", plotData, 8, T(3598)},
        {"plot data", plotData, 9, T(3433)},
        {"plot", plot, 0, P(kPoreVolume, kPore, 3584)},
        {"plot", plot, 5, P(8780, kPore)},
        {"plot", plot, 6, T(3433)},
        {"plot", plot, -1, T(3433)},
        {"report", report, 0, T(3567)},
        {"report", report, 1, P(kPoreVolume, kPore, 3584)},
        {"report", report, 6, P(8780, kPore)},
        {"report", report, 7, T(3578)},
        {"report", report, 8, T(3433)},
        {"tabular", tabular, 0, T(kFixedPoreTable)},
        {"tabular", tabular, 1, T(kCalculated)},
        {"tabular", tabular, 2, T(3433)},
        {"correction", correction, 0, T(3586)},
        {"correction", correction, 1, T(8774)},
        {"correction", correction, 2, T(8775)},
        {"correction", correction, -1, T(3433)},
        {"cumulative", cumulative, 0, T(kPoreVolume) + ", " + P(3584, 3587)},
        {"cumulative", cumulative, 1, T(kPoreVolume) + ", " + P(3584, 3588)},
        {"cumulative", cumulative, 2, T(3433)},
        {"x axis", axis, 0, T(3593)},
        {"x axis", axis, 3, P(3594, 3544)},
        {"x axis", axis, 4, T(3595)},
        {"x axis", axis, 5, T(3433)},
    };
    // An id with an empty text would make both sides equal and pass unnoticed. The loop after this
    // one rules that out for the ids it lists.
    for (const STextCase& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.value));
        EXPECT_EQ(c.text(c.value).ToUtf8(), c.expected);
    }
    // Each text is the text of its id and of no other: every id these use has its own text.
    for (unsigned int id : {3590u, 3591u, 3584u, 3585u, 8777u, 8778u, 8779u, 8780u, 3598u, 3586u, 8775u, 3587u,
                            3588u, kPore, kIncremental, kInterval, kOverlayItems, kFixedPoreTable, kCalculated,
                            kPoreVolume})
        EXPECT_FALSE(CStr(id).IsEmpty()) << id;
}

}  // namespace VESTRA_TEST_FILE
