/*
 * Runs short Python scripts and checks what they leave behind: graphs, tables, summaries or an
 * error text. Most tests pass a script to RunScript and read the returned run, whose ok flag,
 * error text and output items are separate results. Scripts reach the output either through calls
 * such as graph() and table(), which check their arguments and raise _OrxException, or by
 * appending dicts directly to the module's lists, which tests the harvest by itself. Text on
 * standard error fails a run and replaces its items with one text output, and the tests of refused
 * calls use this to read the exception's message.
 */
#include "scripting/udr/UDROutput.h"
#include "scripting/python/PyManager.h"
#include "scripting/udr/UDRMetal.h"
#include "tests/scripting/ScriptTestJob.h"

#include <boost/python.hpp>

#include <gtest/gtest.h>

#include <string>

namespace VESTRA_TEST_FILE {

namespace {

// Returns a reference into the run's output, so the run must outlive it. If the run left anything
// but a single graph, the shared empty graph comes back, and a following check of the number of
// curves fails instead of a null pointer being followed.
const SUDRGraph& OnlyGraph(const SScriptRun& run) {
    static const SUDRGraph none;
    if (run.output->Items().size() != 1 || !run.output->Items()[0].graph)
        return none;
    return *run.output->Items()[0].graph;
}

// A script that declares one graph with one curve and the given extra arguments of add.
std::string OneCurve(const std::string& addArguments) {
    // addArguments is pasted straight after the second list, so it must be empty or begin with a
    // comma, as in ", color='#12345'".
    return "graph('T', 'X', 'Y').add('c', [1, 2], [3, 4]" + addArguments + ")\n";
}

// Runs body, expecting it to raise the module's exception; the script writes the
// exception's message (its last line) to standard error, so the run's text output holds
// it alone.
SScriptRun RunExpectingOrxError(const std::string& body, const std::string& data = "{}") {
    std::string script = "try:\n";
    std::string indented = body;
    // Puts four spaces before each line of body so that it fits under try. "for i in x:\n    f()"
    // gets 4 and 8 spaces, so nested blocks keep their relative depth. The size is read anew on
    // each pass because the string grows.
    for (size_t at = 0; at < indented.size(); ++at)
        if (at == 0 || indented[at - 1] == '\n')
            indented.insert(at, "    "), at += 4;
    // The message is written without a line end, so the callers can compare the whole text
    // exactly. If body raises nothing, nothing reaches standard error and the comparison with the
    // message fails.
    script += indented + "\nexcept _OrxException as e:\n    import sys\n    sys.stderr.write(e.value.splitlines()[-1])\n";
    return RunScript(script.c_str(), CStr(u"Physisorption"), data);
}

// Any other set of outputs gives a marker text instead of a crash, so a failed comparison shows
// what went wrong.
CStr Combined(const SScriptRun& run) {
    if (run.output->Items().size() != 1 || !run.output->Items()[0].text)
        return CStr(u"<no single text output>");
    return run.output->Items()[0].text->combined;
}

}  // namespace

TEST(OrxModule, ColoursBecomeRedPlus256GreenPlus65536Blue) {
    struct SCase {
        const char* colour;
        int value;
    };
    // '#4169e1' is 65, 105, 225: 65 + 256 * 105 + 65536 * 225 = 14772545. List entries outside 0
    // to 255 are accepted: 131372 is 44 + 256 * 1 + 65536 * 2, so 300 counts as 44 (its remainder
    // by 256) and -1 as 1. By the same remainder 256, 512 and 768 all become 0.
    for (const SCase c : {SCase{"'#4169e1'", 14772545}, SCase{"[300, -1, 2]", 131372}, SCase{"'#FFFFFF'", 16777215},
                          SCase{"[256, 512, 768]", 0}}) {
        const SScriptRun run = RunScript(OneCurve(std::string(", color=") + c.colour).c_str());
        ASSERT_TRUE(run.ok) << c.colour << run.error.ToUtf8();
        ASSERT_EQ(OnlyGraph(run).curves.size(), 1u) << c.colour;
        EXPECT_EQ(OnlyGraph(run).curves[0].colour, c.value) << c.colour;
    }
    // Five hex digits are one short of a colour, so the call raises instead of padding the value.
    const SScriptRun bad = RunExpectingOrxError(OneCurve(", color='#12345'"));
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(Combined(bad).ToUtf8(),
              "Graph color must be specified as an HTML hex code string (e.g., '#4169e1') or a three-element list or "
              "tuple (e.g., [65,105,225]).");
}

TEST(OrxModule, LimitsOfCurvesGraphsAndColumns) {
    // Nine curves are the most a graph takes; the next check adds a tenth and expects the
    // exception.
    const SScriptRun nine = RunScript("g = graph('T', 'X', 'Y')\nfor i in range(9):\n    g.add('c%d' % i, [1], [2])\n");
    ASSERT_TRUE(nine.ok) << nine.error.ToUtf8();
    EXPECT_EQ(OnlyGraph(nine).curves.size(), 9u);
    // By the time the tenth add raises, the graph already holds nine curves. It still does not
    // appear among the items, because the message on standard error leaves the text output alone;
    // Combined relies on that.
    EXPECT_EQ(Combined(RunExpectingOrxError("g = graph('T', 'X', 'Y')\nfor i in range(10):\n    g.add('c', [1], [2])"))
                  .ToUtf8(),
              "Graphical reports are limited to 9 data sets.");
    EXPECT_EQ(Combined(RunExpectingOrxError("for i in range(11):\n    graph('T', 'X', 'Y')")).ToUtf8(),
              "Maximum number of graphical reports is 10.");

    const SScriptRun full = RunScript("table('T').addtable('t').addcolumn('h', list(range(8000)))\n");
    ASSERT_TRUE(full.ok) << full.error.ToUtf8();
    ASSERT_EQ(full.output->Items().size(), 1u);
    // The limit counts values without the header: 8000 values make 8001 cells, and 8001 values are
    // refused below.
    EXPECT_EQ(full.output->Items()[0].table->tables[0].columns[0].size(), 8001u);  // header first
    EXPECT_EQ(Combined(RunExpectingOrxError("table('T').addtable('t').addcolumn('h', list(range(8001)))")).ToUtf8(),
              "Table columns are limited to 8000 values.");
    // The first column fixes the length at 2, so the second one with a single value is refused.
    EXPECT_EQ(Combined(RunExpectingOrxError("table('T').addtable('t').addcolumn('a', [1, 2]).addcolumn('b', [1])"))
                  .ToUtf8(),
              "Table columns must contain 1 or more values and must be of the same length.");
}

TEST(OrxModule, RangeWithOneOpenBound) {
    // None leaves that end of the axis automatic while 0 fixes the other. The y range is not given
    // at all and must stay automatic too.
    const SScriptRun run = RunScript("graph('T', 'X', 'Y', xrange=(0, None)).add('c', [1], [2])\n");
    ASSERT_TRUE(run.ok) << run.error.ToUtf8();
    const SUDRGraph& graph = OnlyGraph(run);
    EXPECT_FALSE(graph.xRange.minimumAutomatic);
    EXPECT_EQ(graph.xRange.minimum, 0.0);
    EXPECT_TRUE(graph.xRange.maximumAutomatic);
    EXPECT_TRUE(graph.yRange.minimumAutomatic);
}

TEST(OrxModule, OtherSampleTypesAreRefusedNamingTheType) {
    // RunExpectingOrxError runs the script as a 'Physisorption' sample, which is not in the list
    // given here. The message names the type of the run, not the types that would be allowed.
    const SScriptRun run = RunExpectingOrxError("_CheckType(['Chemisorption'])");
    EXPECT_EQ(Combined(run).ToUtf8(), "A python call has been made which is not supported by a 'Physisorption' sample.");
}

// Graph dicts left directly in the module's list, as the harvest reads them.
namespace {

// Bypasses graph() and its argument checks, so the harvest meets values that the call might
// refuse. The texts go between single quotes without escaping, so they must hold no quote or
// backslash; curve is the text of a Python dict, as Curve builds it.
std::string GraphDict(const std::string& title, const std::string& curve, const std::string& xLabel = "X",
                      const std::string& yLabel = "Y") {
    return "_graph.append({'title': '" + title + "', 'xlabel': '" + xLabel + "', 'ylabel': '" + yLabel +
           "', 'yylabel': '', 'xlinear': True, 'ylinear': True, "
           "'yylinear': True, 'xrange': (None, None), 'yrange': (None, None), 'yyrange': (None, None), "
           "'xbars_id': '', 'graph': [" +
           curve + "]})\n";
}

// x and y are Python list texts and may differ in length. The style numbers are passed on
// unchecked, so a test can choose values outside their ranges.
std::string Curve(const std::string& x, const std::string& y, int lineStyle, int marker, int graphType) {
    return "{'name': 'c', 'x': " + x + ", 'y': " + y + ", 'yaxis': True, 'color': -1, 'linestyle': " +
           std::to_string(lineStyle) + ", 'marker': " + std::to_string(marker) +
           ", 'graphtype': " + std::to_string(graphType) + "}";
}

}  // namespace

TEST(UDRScript, HarvestTakesTheShorterListAndMendsOutOfRangeStyles) {
    // Five x values meet three y values, so three points remain. The styles are brought to the
    // nearest accepted value instead of dropping the curve: line style -1 becomes 0, marker 42
    // becomes 10 and graph type 9 becomes 3.
    const SScriptRun run = RunScript(GraphDict("G", Curve("[1, 2, 3, 4, 5]", "[7, 8, 9]", -1, 42, 9)).c_str());
    ASSERT_TRUE(run.ok) << run.error.ToUtf8();
    const SUDRGraph& graph = OnlyGraph(run);
    EXPECT_EQ(graph.title.ToUtf8(), "Pre: G");
    ASSERT_EQ(graph.curves.size(), 1u);
    const SUDRCurve& curve = graph.curves[0];
    EXPECT_EQ(curve.points, (std::vector<std::pair<double, double>>{{1, 7}, {2, 8}, {3, 9}}));
    EXPECT_EQ(curve.lineStyle, 0);
    EXPECT_EQ(curve.marker, 10);
    EXPECT_EQ(curve.graphType, 3);
}

TEST(UDRScript, HarvestSkipsIncompleteDeclarations) {
    struct SCase {
        const char* name;
        std::string script;
        size_t items;
    };
    // The three graphs that lack one text differ from the complete one in that text alone, so the
    // count shows which text is required. The last case shows that printing by itself makes no
    // output item.
    const SCase cases[] = {
        {"graph without title", GraphDict("", Curve("[1]", "[2]", 0, 0, 0)), 0},
        {"graph without x label", GraphDict("G", Curve("[1]", "[2]", 0, 0, 0), "", "Y"), 0},
        {"graph without y label", GraphDict("G", Curve("[1]", "[2]", 0, 0, 0), "X", ""), 0},
        {"graph with its labels", GraphDict("G", Curve("[1]", "[2]", 0, 0, 0)), 1},
        {"table without any text dropped", "table('T').addtable('t')\n", 0},
        {"summary without any text dropped", "_summary.append({'title': '', 'summaries': []})\n", 0},
        {"print only", "print('hello')\n", 0},
    };
    for (const SCase& c : cases) {
        const SScriptRun run = RunScript(c.script.c_str());
        // An incomplete declaration is left out silently: the run still succeeds and no error is
        // reported.
        EXPECT_TRUE(run.ok) << c.name << run.error.ToUtf8();
        EXPECT_EQ(run.output->Items().size(), c.items) << c.name;
    }
}

TEST(UDRScript, ATableWhoseColumnsAreEmptyStaysInItsReport) {
    // Table 'b' has one column without even a header. That column is dropped, but the table keeps
    // its place as the second of the report, with no columns.
    const SScriptRun run = RunScript("_table.append({'title': 'T', 'tables': [{'name': 'a', 'columns': [['h', '1']]}, "
                                     "{'name': 'b', 'columns': [[]]}]})\n");
    ASSERT_TRUE(run.ok) << run.error.ToUtf8();
    ASSERT_EQ(run.output->Items().size(), 1u);
    const SUDRTable& table = *run.output->Items()[0].table;
    ASSERT_EQ(table.tables.size(), 2u);
    EXPECT_EQ(table.tables[0].columns, (std::vector<std::vector<CStr>>{{CStr(u"h"), CStr(u"1")}}));
    EXPECT_TRUE(table.tables[1].columns.empty());
}

TEST(UDRScript, StandardErrorFailsTheRunWithOneTextOutput) {
    // The graph is declared after the write to standard error and is still absent from the items.
    const SScriptRun run = RunScript("print('out')\nimport sys\nsys.stderr.write('bad line\\n')\n"
                                     "graph('T', 'X', 'Y').add('c', [1], [2])\n");
    EXPECT_FALSE(run.ok);
    // The script ran to its end without raising, so there is no traceback; the failure shows in ok
    // and in the text output, which joins standard output and standard error.
    EXPECT_TRUE(run.error.IsEmpty());
    ASSERT_EQ(run.output->Items().size(), 1u);
    const SUDROutput& text = *run.output->Items()[0].text;
    EXPECT_EQ(text.title.ToUtf8(), "Pre:  - Errors");
    EXPECT_EQ(text.combined.ToUtf8(), "out\nbad line\n");
}

TEST(UDRScript, SyntaxErrorGivesATracebackWithCrLfAndNoOutputs) {
    // The closing bracket is missing, so the script never starts. Unlike text on standard error,
    // this fills the run's error and leaves no output item.
    const SScriptRun run = RunScript("print('x'\n");
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.output->Items().empty());
    const std::string error = run.error.ToUtf8();
    EXPECT_NE(error.find("SyntaxError"), std::string::npos) << error;
    EXPECT_NE(error.find("\r\n"), std::string::npos);
    // Looks at every line feed, since a single match of "\r\n" above would not show that all line
    // ends were converted.
    for (size_t at = error.find('\n'); at != std::string::npos; at = error.find('\n', at + 1))
        EXPECT_EQ(error[at - 1], '\r');
}

TEST(UDRScript, NonAsciiTextsArriveAsWritten) {
    const SScriptRun run = RunScript("graph('Å µm', 'X', 'Y').add('c', [1], [2])\n", CStr(u"Physisorption"));
    ASSERT_TRUE(run.ok) << run.error.ToUtf8();
    EXPECT_EQ(OnlyGraph(run).title.ToUtf8(), "Pre: Å µm");
}

TEST(UDROutput, DisplayNamesCountTitlesAndKinds) {
    // Builds an item with one pointer set: 1 is a graph, 2 a table and any other number a summary.
    // The comma joins creation and title into the single statement of each branch.
    auto make = [](const char* title, int kind) {
        SUDROutputItem item;
        if (kind == 1)
            item.graph = std::make_shared<SUDRGraph>(), item.graph->title = CStr::FromUtf8(title);
        else if (kind == 2)
            item.table = std::make_shared<SUDRTable>(), item.table->title = CStr::FromUtf8(title);
        else
            item.summary = std::make_shared<SUDRSummary>(), item.summary->title = CStr::FromUtf8(title);
        return item;
    };
    auto first = std::make_shared<CUDRSubReport>();
    auto second = std::make_shared<CUDRSubReport>();
    first->Add(make("Pores", 1));
    first->Add(make("Pores", 2));
    second->Add(make("Iso", 1));
    second->Add(make("Iso", 1));
    second->Add(make("Solo", 3));
    // A null list and empty lists count as zero outputs. The index runs on across the lists: 0 and
    // 1 lie in first, 2 to 4 in second.
    const std::shared_ptr<CUDRSubReport> lists[] = {first, nullptr, second, std::make_shared<CUDRSubReport>(),
                                                    std::make_shared<CUDRSubReport>()};
    const CStr graph(3041u);
    const CStr table(2099u);
    ASSERT_EQ(UDROutputCount(lists), 5);
    // A title used once stands alone, as "Solo" does. The two "Pores" differ in kind, so the kind
    // tells them apart; the two "Iso" are both graphs and need a number as well, counted from 1.
    EXPECT_EQ(UDROutputDisplayName(lists, 0), CStr(u"Pores (") + graph + CStr(u")"));
    EXPECT_EQ(UDROutputDisplayName(lists, 1), CStr(u"Pores (") + table + CStr(u")"));
    EXPECT_EQ(UDROutputDisplayName(lists, 2), CStr(u"Iso (") + graph + CStr(u" 1)"));
    EXPECT_EQ(UDROutputDisplayName(lists, 3), CStr(u"Iso (") + graph + CStr(u" 2)"));
    EXPECT_EQ(UDROutputDisplayName(lists, 4), CStr(u"Solo"));
    // Index 5 is one past the last output and gives an item of kind 4 instead of failing.
    EXPECT_EQ(UDROutputAt(lists, 5).Kind(), 4);
}

namespace {

// One sample and one overlay in the shapes the gas-adsorption data give.
const char* const kSampleData =
    "{'Isotherm': [[0.1, 0.2], [10.0, 20.0], [1.5, 2.5], 2, 11.0, 33.0, 0.25, 'S1'],"
    " 'Overlay': {1: [[0.3], [30.0], [3.5], 1, 12.0, 34.0, 0.5, 'S2']},"
    " 'SampleInfo': {0: {'sample mass': 0.25, 'analysis gas': 'N2'}}}";

}  // namespace

TEST(OrxModule, PhysisorptionDataCalls) {
    struct SCase {
        const char* name;
        const char* script;
        const char* printed;
    };
    // The expected texts follow from kSampleData: the relative call returns the first list, 'abs'
    // in either case the second, and [2:] leaves the plain values after the two lists. Overlay 2
    // is a valid number without data, so it gives empty lists and zeros, not an exception.
    const SCase cases[] = {
        {"relative", "print(list(isotherm()[0]), isotherm()[2:])", "[0.1, 0.2] (2, 11.0, 33.0, 0.25, 'S1')\n"},
        {"absolute in capitals", "print(list(isotherm('ABS')[0]))", "[10.0, 20.0]\n"},
        {"overlay", "print(list(overlay(1, 'abs')[0]), overlay(1)[6])", "[30.0] S2\n"},
        {"missing overlay", "print(len(overlay(2)[0]), overlay(2)[2:])", "0 (0, 0.0, 0.0, 0.0, '')\n"},
        {"keys", "print(sample_information())", "['sample mass', 'analysis gas']\n"},
        {"one key", "print(sample_information('analysis gas'))", "N2\n"},
    };
    for (const SCase& c : cases) {
        // Printing alone makes no output item, so the script reads back its own standard output
        // and returns it as a summary row. The line end that print adds stays in the value, hence
        // the "\n" in each expected text.
        const SScriptRun run = RunScript((std::string(c.script) + "\n_stdout_text = _stdout.getvalue()\n"
                                          "summary('S').add('s', ['out'], [_stdout_text])\n").c_str(),
                                         CStr(u"Physisorption"), kSampleData);
        ASSERT_TRUE(run.ok) << c.name << run.error.ToUtf8();
        ASSERT_EQ(run.output->Items().size(), 1u) << c.name;
        EXPECT_EQ(run.output->Items()[0].summary->sections[0].rows[0].second.ToUtf8(), c.printed) << c.name;
    }
}

TEST(OrxModule, DataCallsRefuseBadArgumentsWithTheirMessages) {
    struct SCase {
        const char* script;
        const char* message;
    };
    // The question marks are part of the message and do not stand for the argument passed. Overlay
    // 9 lies outside 1 to 8 and raises, unlike the missing overlay 2 above.
    const SCase cases[] = {
        {"isotherm('kpa')", "Isotherm (press_type='?') was not expected in orx.isotherm; press_type is 'rel' or 'abs'."},
        {"overlay(9)",
         "Overlay (overlay_number=?, press_type='rel') was not expected in orx.overlay; overlay_number should be "
         "between 1 and 8, press_type should be 'rel' or 'abs'."},
        {"sample_information('colour')", "the sample information item 'colour' is not available"},
        {"chem_isotherm()", "A python call has been made which is not supported by a 'Physisorption' sample."},
        {"for i in range(11):\n    summary('S')", "Maximum number of summary reports is 10."},
    };
    for (const SCase& c : cases) {
        const SScriptRun run = RunExpectingOrxError(c.script, kSampleData);
        EXPECT_FALSE(run.ok) << c.script;
        EXPECT_EQ(Combined(run).ToUtf8(), c.message) << c.script;
    }
}

namespace {

// Hands one metal to its script under "Metals".
class CMetalJob : public CTestScriptJob {
public:
    using CTestScriptJob::CTestScriptJob;
    // What is put into parameters here is what the script reads as _param. AddMetals files each
    // metal under its name, so the script finds this one at _param['Metals']['Pt'].
    bool FillData(boost::python::dict& parameters) override {
        SUDRMetal metal;
        metal.name = "Pt";
        metal.atomicWeight = 195.08;
        metal.crossSectionalArea = 0.08;
        metal.percentOfSampleMass = 1.5;
        metal.percentReduced = 100.0;
        metal.density = 21.45;
        metal.metalAtoms = 1;
        metal.oxygenAtoms = 2;
        // The second pair has no gas name and must not reach the script; the expected rows
        // therefore end with H2.
        metal.stoichiometry = {{CStr(u"H2"), 2.0}, {CStr(), 9.0}};
        boost::python::dict metals;
        AddMetals(metals, UDRMetalList{metal});
        parameters["Metals"] = metals;
        return true;
    }
};

}  // namespace

TEST(UDRScript, MetalsReachTheScriptAsDicts) {
    auto output = std::make_shared<CUDRSubReport>();
    auto job = std::make_shared<CMetalJob>(
        output, CStr(u"m = _param['Metals']['Pt']\n"
                     "summary('S').add('s', sorted(m.keys()), [repr(m[k]) for k in sorted(m.keys())])\n"));
    ASSERT_TRUE(CPyManager::Instance().PostJob(job));
    // The output may be read only after the job has completed, since the manager runs the script
    // for it.
    job->Completion().Wait();
    ASSERT_EQ(output->Items().size(), 1u) << job->GetErrorText().ToUtf8();
    std::string rows;
    for (const auto& [label, value] : output->Items()[0].summary->sections[0].rows)
        rows += label.ToUtf8() + "=" + value.ToUtf8() + ";";
    // The script sorts the keys, so the order is fixed. repr shows the types as well: the atom
    // counts arrive as whole numbers (1, 2), the percentages as floats (100.0).
    EXPECT_EQ(rows, "atomic weight=195.08;cross sectional area=0.08;density=21.45;metal atoms=1;oxygen atoms=2;"
                    "percent of sample mass=1.5;percent reduced=100.0;stoichiometry H2=2.0;");
}

TEST(UDRScript, ScriptsFindScipyThroughTheIsolatedSearchPath) {
    // Isolated mode ignores the PYTHON environment variables and the user's own package folder, so
    // scipy must be found on the search path without them. gamma(5) is 4! = 24, which shows that
    // the compiled part of scipy loads and works too.
    const SScriptRun run = RunScript("import sys\nimport scipy.special\n"
                                     "summary('S').add('s', ['gamma', 'flags'], "
                                     "[str(scipy.special.gamma(5)), str(sys.flags.isolated)])\n");
    ASSERT_TRUE(run.ok) << run.error.ToUtf8();
    const auto& rows = run.output->Items()[0].summary->sections[0].rows;
    EXPECT_EQ(rows[0].second, CStr(u"24.0"));
    EXPECT_EQ(rows[1].second, CStr(u"1"));
}

}  // namespace VESTRA_TEST_FILE
