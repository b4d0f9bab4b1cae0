// The surface-area selector over sample files (offscreen): its first choice follows which
// of the BET and Langmuir areas the sample's report list gives above 0 ("--" for the
// others, only the controls of what can be chosen enabled); OK writes the adsorption
// points as a thickness curve in stored units (relative pressure, Angstrom) whatever
// length unit is shown; a sample without points, or a file that cannot be written, is
// reported and the dialog stays open.
#include "reports/framework/gui/SurfaceAreaSelector.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/thickness/ThicknessCurveFile.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/LangmuirReportType.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

using Points = std::vector<std::pair<double, double>>;

// A Langmuir isotherm: 100 cm3/g STP at full cover, K = 0.02 per mmHg, 10 to 300 mmHg.
Points LangmuirPoints()
{
    Points points;
    for (int i = 1; i <= 30; ++i) {
        const double p = 10.0 * i;
        // Half cover is reached where 0.02 p is 1: 50 mmHg gives 100 x 1 / 2 = 50, and the last
        // point, 300 mmHg, gives 600 / 7, about 85.7.
        points.emplace_back(p, 100.0 * 0.02 * p / (1.0 + 0.02 * p));
    }
    return points;
}

class SurfaceAreaSelectorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    // The base units outlive a single test, and one test here changes the length unit. Resetting
    // them before and after keeps a test from inheriting a choice or leaving one behind.
    SurfaceAreaSelectorTest() { GetBaseUnits().RestoreDefaults(); }
    ~SurfaceAreaSelectorTest() override { GetBaseUnits().RestoreDefaults(); }

    // The sample file of the collected-data type whose report list holds only the reports
    // given, opened as the active window's document would be.
    CGasAdsSample* Sample(const char* name, const Points& points, std::uint16_t dataType, bool bet, bool langmuir)
    {
        // The first list registered stays the samples' prototype: its entries change.
        if (subsystem->GetPrototype(CGasAdsSample::kTypeId) == nullptr)
            subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::make_unique<CReportListBase>());
        auto* prototypes = dynamic_cast<CReportListBase*>(subsystem->GetPrototype(CGasAdsSample::kTypeId));
        // Each call starts from an empty list, so a case cannot keep a report type from the one
        // before. The entries have to be in place before the sample is written and opened below.
        prototypes->Clear();
        prototypes->SetOwning(true);
        if (bet)
            prototypes->Add(new CBETReportType(nullptr, 0));
        if (langmuir)
            prototypes->Add(new CLangmuirReportType(nullptr, 0));
        // The kind of data is the sample's state; its sample information keeps "Automatic".
        WriteSampleOfPoints(Manager(), Spec(name), points, 0, 0,
                            [dataType](CGasAdsSample& sample) { sample.SetState(dataType); });
        // The fixture's list keeps the document alive; the pointer returned is borrowed and lasts
        // only as long as its entry there.
        documents.push_back(OpenGasAdsSample(Spec(name), 3));
        return documents.back().get();
    }
    std::filesystem::path Output(const char* name) const { return program / name; }
    CFileSpec OutputSpec(const char* name) const { return Spec(name); }
    static std::string LabelText(const SurfaceAreaSelector& dialog, int id)
    {
        auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
        // A missing label gives a text of its own, so it cannot be taken for the "--" of an absent
        // area.
        return label != nullptr ? label->text().toStdString() : std::string("(none)");
    }
    // Runs the dialog, does the steps and presses OK; whether it closed.
    bool RunAndPressOK(SurfaceAreaSelector& dialog, const std::function<void()>& steps)
    {
        bool stayedOpen = false;
        const bool accepted = testgui::RunWhileModal([&] { return dialog.RunModal(); },
                                                     [&](QWidget*) {
                                                         steps();
                                                         Click(dialog, 1);
                                                         // Read right after the OK click, still inside the
                                                         // modal run: a dialog that refused OK has a visible
                                                         // window, one that accepted it has none or a hidden
                                                         // one.
                                                         stayedOpen = dialog.GetWnd() != nullptr &&
                                                                      dialog.GetWnd()->isVisible();
                                                         // Cancel ends a run that OK did not; otherwise
                                                         // RunModal would not return and the test would hang.
                                                         if (stayedOpen)
                                                             Click(dialog, 2);
                                                     });
        return accepted && !stayedOpen;
    }
};

TEST_F(SurfaceAreaSelectorTest, TheFirstChoiceFollowsTheAreasTheSampleGives)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        bool bet, langmuir;
        SurfaceAreaSelector::EAreaType choice;
        std::vector<int> enabled;
        std::vector<int> disabled;
        bool betDashes, langmuirDashes;
    };
    // BET comes first when both areas exist, then Langmuir, and the entered area is left when
    // there is neither. Labels 103 and 104 show the BET and the Langmuir area.
    const SCase cases[] = {
        {"both", true, true, SurfaceAreaSelector::BETArea, {100, 101, 102, 103}, {104, 105, 108}, false, false},
        {"Langmuir only", false, true, SurfaceAreaSelector::LangmuirArea, {101, 102, 104}, {100, 103, 105}, true,
         false},
        {"BET only", true, false, SurfaceAreaSelector::BETArea, {100, 102, 103}, {101, 104, 105}, false, true},
        {"neither", false, false, SurfaceAreaSelector::EnteredArea, {102, 105, 108}, {100, 101, 103, 104}, true,
         true},
    };
    int index = 0;
    for (const SCase& c : cases) {
        // Each case gets its own file, s0.SMP to s3.SMP, since the documents of earlier cases are
        // still held by the fixture.
        const std::string name = "s" + std::to_string(index++) + ".SMP";
        CGasAdsSample* sample = Sample(name.c_str(), LangmuirPoints(), 1, c.bet, c.langmuir);
        SurfaceAreaSelector dialog(nullptr, sample, OutputSpec("out.THK"));
        // Availability is settled by the constructor, so it can be asked before the dialog runs.
        EXPECT_EQ(dialog.IsBETAvailable(), c.bet) << c.name;
        EXPECT_EQ(dialog.IsLangmuirAvailable(), c.langmuir) << c.name;
        testgui::RunWhileModal([&] { return dialog.RunModal(); },
                               [&](QWidget*) {
                                   EXPECT_EQ(dialog.GetChoice(), c.choice) << c.name;
                                   // Comparing lists instead of a single flag lets a failure print
                                   // the ids of the controls in the wrong state.
                                   EXPECT_EQ(EnabledOtherThan(dialog, c.enabled, true), std::vector<int>{}) << c.name;
                                   EXPECT_EQ(EnabledOtherThan(dialog, c.disabled, false), std::vector<int>{})
                                       << c.name;
                                   EXPECT_EQ(LabelText(dialog, 103) == "--", c.betDashes) << c.name;
                                   EXPECT_EQ(LabelText(dialog, 104) == "--", c.langmuirDashes) << c.name;
                                   Click(dialog, 2);
                               });
    }
}

TEST_F(SurfaceAreaSelectorTest, OKWritesTheCurveInStoredUnitsWhateverLengthIsShown)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // P/Po 0.1, 0.2 and 0.3 with 60, 70 and 80 cm3/g STP.
    const Points points{{76.0, 60.0}, {152.0, 70.0}, {228.0, 80.0}};
    // With neither report type in the list only the entered area can be chosen, so the curve
    // depends on the typed 250 and not on a fit.
    CGasAdsSample* sample = Sample("three.SMP", points, 1, false, false);
    // SmallLength_T: 10 nm, 11 Angstrom.
    for (std::uint16_t length : {10, 11}) {
        GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), length);
        // Without this the file from the first pass could satisfy the second one even if OK wrote
        // nothing.
        std::filesystem::remove(Output("curve.THK"));
        SurfaceAreaSelector dialog(nullptr, sample, OutputSpec("curve.THK"));
        EXPECT_TRUE(RunAndPressOK(dialog, [&] {
            ASSERT_EQ(dialog.GetChoice(), SurfaceAreaSelector::EnteredArea);
            Type(dialog, SurfaceAreaSelector::kEnteredArea, "250");
        })) << length;
        CNumVector<double> pressures;
        CNumVector<double> thicknesses;
        STableLineFault fault;
        ASSERT_TRUE(thickness_file::ReadCurveFile(Output("curve.THK"), pressures, thicknesses, fault)) << length;
        // A true result alone is not taken as proof of a good file: a faulty line would be told
        // through fault.
        ASSERT_EQ(fault.kind, ETableLineFault::None) << length;
        // Asserted, not just expected, because the loop below reads three entries.
        ASSERT_EQ(pressures.GetCount(), 3u);
        // 0.0015468 x 10000 / 250 = 0.061872 Angstrom per cm3/g STP.
        const double expected[3][2] = {{0.1, 3.71232}, {0.2, 4.33104}, {0.3, 4.94976}};
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_NEAR(pressures[i], expected[i][0], 1e-12) << length << " " << i;
            EXPECT_NEAR(thicknesses[i], expected[i][1], 1e-12) << length << " " << i;
        }
    }
}

TEST_F(SurfaceAreaSelectorTest, WhatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        Points points;
        std::uint16_t dataType;
        const char* output;
        const char* shownPath;
    };
    // A folder that already has the output's name keeps a file from being created there.
    std::filesystem::create_directory(Output("folder.THK"));
    const SCase cases[] = {
        {"no points", {}, 1, "a.THK", "none.SMP"},
        {"a sample without analysis data", {{76.0, 60.0}}, 8, "b.THK", "untyped.SMP"},
        {"a folder in the way", {{76.0, 60.0}}, 1, "folder.THK", "folder.THK"},
    };
    // Goes with cases by index. The first two messages must name the sample file, the third the
    // output path.
    const char* const samples[] = {"none.SMP", "untyped.SMP", "typed.SMP"};
    int index = 0;
    for (const SCase& c : cases) {
        CGasAdsSample* sample = Sample(samples[index++], c.points, c.dataType, false, false);
        SurfaceAreaSelector dialog(nullptr, sample, OutputSpec(c.output));
        // Cleared after the dialog is built, so that messages from earlier cases or from opening
        // the sample do not count towards the one expected.
        record->shown.clear();
        EXPECT_FALSE(RunAndPressOK(dialog, [] {})) << c.name;
        ASSERT_EQ(record->shown.size(), 1u) << c.name;
        EXPECT_NE(record->shown[0].text.find(c.shownPath), std::string::npos) << record->shown[0].text;
        // The folder made above does exist at its path, so only the other two cases are checked: a
        // refused OK must not leave a file behind.
        if (std::string(c.output) != "folder.THK") {
            EXPECT_FALSE(std::filesystem::exists(Output(c.output))) << c.name;
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
