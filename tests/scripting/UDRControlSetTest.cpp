/*
 * Checks how the control dicts a script leaves become typed controls with dialog ids, and how a
 * saved control state is written and read back. The parsing tests build Python source as text, run
 * it through RunScript and inspect the control sets of the finished job. The saved-state tests run
 * whole scripts against a state file in a temporary folder, with the notify entries choosing
 * whether it is read or written.
 */
#include "scripting/controls/UDRControlSet.h"
#include "tests/scripting/ScriptTestJob.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace VESTRA_TEST_FILE {

namespace {

// Runs a script that leaves the given control sets in its control list.
SUDRControlSet& Parsed(SScriptRun& run, const std::string& sets, bool second = false) {
    run = RunScript(("_control.extend([" + sets + "])\n").c_str());
    EXPECT_TRUE(run.ok) << run.error.ToUtf8();
    // The reference belongs to the job that run holds, so run must outlive it and must not be
    // assigned again while it is in use.
    return second ? run.job->SecondControls() : run.job->FirstControls();
}

const char* const kText = "{'type': 'text', 'id': 't1', 'value': 'abc'}";

// One control-set dict holding the given controls.
std::string OneSet(const char* id, const char* controls) {
    // Both arguments are pasted into Python source as they are: OneSet("a", "") gives {'set id':
    // 'a', 'control set': []}.
    std::string set = "{'set id': '";
    set += id;
    set += "', 'control set': [";
    set += controls;
    set += "]}";
    return set;
}

}  // namespace

TEST(UDRControlSet, KindNamesAreCaseSensitive) {
    EXPECT_EQ(UDRControlKindFromName(CStr(u"text")), 1);
    EXPECT_EQ(UDRControlKindFromName(CStr(u"Text")), 0);
    EXPECT_EQ(UDRControlKindFromName(CStr(u"dft model")), 10);
    SScriptRun run;
    // An unknown kind drops that control alone: the script still succeeds and the set keeps its
    // id.
    SUDRControlSet& set = Parsed(run, "{'set id': 's', 'control set': [{'type': 'Text', 'id': 'a', 'value': ''}]}");
    EXPECT_TRUE(set.order.empty());
    EXPECT_EQ(set.setId, CStr(u"s"));
}

TEST(UDRControlSet, ParsingTwiceKeepsOneControlPerIdAndTheCounters) {
    SScriptRun run;
    const std::string set = OneSet("b", kText);
    // Set b comes twice, yet its text must appear once with id 2550, and the counter stands at
    // 2551: the repeat uses up no id.
    SUDRControlSet& second = Parsed(run, OneSet("a", "") + ", " + set + ", " + set, true);
    ASSERT_EQ(second.texts.size(), 1u);
    EXPECT_EQ(second.texts[0].fieldId, 2550);
    EXPECT_EQ(second.texts[0].value, CStr(u"abc"));
    EXPECT_EQ(second.nextEditId, 2551);
    EXPECT_EQ(second.order, std::vector<CStr>{CStr(u"t1")});
}

TEST(UDRControlSet, IdsComeFromTheCountersOfTheirKinds) {
    SScriptRun run;
    SUDRControlSet& set = Parsed(
        run, "{'set id': 's', 'control set': ["
             "{'type': 'text', 'id': 'a', 'value': ''}, {'type': 'text', 'id': 'b', 'value': ''},"
             "{'type': 'numeric', 'id': 'n', 'label': 'N', 'value': 2, 'min': None, 'max': 5},"
             "{'type': 'dft model', 'id': 'm1', 'sample id': '', 'value': {}},"
             "{'type': 'dft model', 'id': 'm2', 'sample id': '', 'value': {}},"
             "{'type': 'xbar', 'id': 'x', 'value': (3.0, 1.0)},"
             "{'type': 'listbox', 'id': 'l', 'label': 'L', 'value': [('a', True), 'b', ('c', 0)]}]}");
    ASSERT_EQ(set.texts.size(), 2u);
    EXPECT_EQ(set.texts[0].fieldId, 2550);
    EXPECT_EQ(set.texts[1].fieldId, 2551);
    ASSERT_EQ(set.numerics.size(), 1u);
    // Text and numeric edits share one counter, so the numeric follows the two texts at 2550 and
    // 2551.
    EXPECT_EQ(set.numerics[0].fieldId, 2552);
    EXPECT_EQ(set.numerics[0].promptId, 2555);
    // With min None the minimum stays at -1000 although a max was given.
    EXPECT_EQ(set.numerics[0].minValue, -1000.0);  // both bounds or neither
    EXPECT_EQ(set.numerics[0].value, 2.0);
    ASSERT_EQ(set.dftModels.size(), 2u);
    // Each model takes two ids from one sequence, 2586 and 2587 and then 2588 and 2589, and one
    // from another, 2575 and then 2576; the first slot stays 0.
    EXPECT_EQ(set.dftModels[0].ids, (std::array<std::int32_t, 4>{0, 2586, 2575, 2587}));
    EXPECT_EQ(set.dftModels[1].ids, (std::array<std::int32_t, 4>{0, 2588, 2576, 2589}));
    ASSERT_EQ(set.graphBars.size(), 1u);
    // The script gave the pair as (3.0, 1.0); the smaller number becomes low whatever the order.
    EXPECT_EQ(set.graphBars[0].low, 1.0);
    EXPECT_EQ(set.graphBars[0].high, 3.0);
    EXPECT_EQ(set.graphBars[0].barCount, 1);
    ASSERT_EQ(set.listBoxes.size(), 1u);
    // The plain 'b' is no pair of text and state and is left out, while True becomes 1.
    EXPECT_EQ(set.listBoxes[0].items,
              (std::vector<CUDRListBox::SItem>{{CStr(u"a"), 1}, {CStr(u"c"), 0}}));
    EXPECT_EQ(set.order.size(), 7u);
}

TEST(UDRControlSet, ACopyStartsItsCountersAtZeroAndAnAssignmentKeepsTheTargets) {
    SScriptRun run;
    SUDRControlSet& set = Parsed(run, OneSet("s", kText));
    const SUDRControlSet copy(set);
    // The source's counter has moved past its one text, but the copy takes the controls and the
    // set id without it.
    EXPECT_EQ(copy.nextEditId, 0);
    EXPECT_EQ(copy.texts.size(), 1u);
    EXPECT_EQ(copy.setId, CStr(u"s"));
    SUDRControlSet target;
    // A value the source's counter does not have, so an assignment that copied the counter would
    // show.
    target.nextEditId = 2560;
    target = set;
    EXPECT_EQ(target.nextEditId, 2560);
    EXPECT_EQ(target.order, set.order);
    EXPECT_EQ(target.GetReportTitle(), CStr());
    EXPECT_EQ(target.GetBitmapWidth(), 2.0);
}

// The state file holds a Python expression that would delete victim.txt if it were evaluated. The
// reader must treat the file as data: the victim stays, the script still succeeds, and the
// checkbox keeps the True it was created with.
TEST(OrxControls, ASavedStateHoldingCodeIsNotRun) {
    TempFolder folder;
    const std::filesystem::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep";
    std::ofstream(folder / "r.pyrpt") << "__import__('os').remove(r'" << victim.string() << "')";
    // Appending an empty name ends the directory with a separator, so that directory and save name
    // can be joined as plain text.
    const std::string data = "{'notify': {'save directory': r'" + (folder.Path() / "").string() +
                             "', 'save name': 'r', 'do read state': True, 'do write state': False, "
                             "'do print': False}, 'control': []}";
    const SScriptRun run = RunScript("control('s').add_checkbox('c', True)\ncontrol.done()\n", CStr(u"MultiType"), data);
    EXPECT_TRUE(run.ok) << run.error.ToUtf8();
    EXPECT_TRUE(std::filesystem::exists(victim));
    ASSERT_EQ(run.job->FirstControls().checkBoxes.size(), 1u);
    EXPECT_EQ(run.job->FirstControls().checkBoxes[0].value, 1);
}

TEST(OrxControls, TheSavedStateIsWrittenAndReadBack) {
    TempFolder folder;
    const std::string notify = "{'save directory': r'" + (folder.Path() / "").string() + "', 'save name': 'r', ";
    // This run only writes the state, with the checkbox off.
    const SScriptRun write = RunScript(
        "control('s').add_checkbox('c', False)\ncontrol.done()\n", CStr(u"MultiType"),
        "{'notify': " + notify + "'do read state': False, 'do write state': True, 'do print': False}, 'control': []}");
    ASSERT_TRUE(write.ok) << write.error.ToUtf8();
    std::ifstream saved(folder / "r.pyrpt");
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The pretty printer's form; at its line width the whole state stays on one line.
    EXPECT_EQ(text, "{'parameters': [{'control set': [{'id': 'c', 'type': 'checkbox', 'value': False}], 'set id': 's'}], "
                    "'report id': 'unified method', 'report version': '1.0'}");
    // This run only reads and creates the checkbox as True, so a value of 0 can come only from the
    // file.
    const SScriptRun read = RunScript(
        "control('s').add_checkbox('c', True)\ncontrol.done()\n", CStr(u"MultiType"),
        "{'notify': " + notify + "'do read state': True, 'do write state': False, 'do print': False}, 'control': []}");
    ASSERT_TRUE(read.ok) << read.error.ToUtf8();
    ASSERT_EQ(read.job->FirstControls().checkBoxes.size(), 1u);
    EXPECT_EQ(read.job->FirstControls().checkBoxes[0].value, 0);
}

}  // namespace VESTRA_TEST_FILE
