// The options pages of the reference-isotherm and validation reports in a sample window
// (offscreen), each opened through its report type's Edit: which box binds which flag, the
// controls the template lacks and the ones past the validation record's flags (no field),
// the reference quantity's range, default and enabling, and that discarding a page puts
// the options back.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/ValidationReportType.h"
#include "reports/micropore/gui/ManuIsothermEditor.h"
#include "reports/micropore/gui/MicroporeReportEditors.h"
#include "reports/micropore/gui/ValidationEditor.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "tests/reports/micropore/gui/OptionsEditorWindow.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

class ServiceReportEditorsTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    ServiceReportEditorsTest()
    {
        InstallReportOptionsEditors();
        RegisterMicroporeReportEditors();
    }
    ~ServiceReportEditorsTest() override
    {
        for (std::uint16_t number : {CManuIsothermReport::kReportNumber, CValidationReportType::kReportNumber})
            RegisterOptionsEditor(number, nullptr);
    }

    // Opens the report (made by make over the sample's report options) through its Edit
    // and returns the editor of type E it shows.
    template <class E, class R, class Make>
    E* Open(R*& report, Make make)
    {
        const std::string name = "s" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name.c_str()), 4));
        CGasAdsSample* sample = documents.back().get();
        CReportListBase& list = EmptyReportList(*sample);
        report = make(sample->GetReportOptions());
        list.Add(report);
        CContainer* window = nullptr;
        return EditInNewWindow<E>(*report, sample, window, 900, 600);
    }

    CManuIsothermEditor* OpenManual()
    {
        return Open<CManuIsothermEditor>(manual, [](CReportOptionsBase* options) {
            auto* made = new CManuIsothermReport(options, 0);
            made->SetDefaults();
            return made;
        });
    }

    CValidationEditor* OpenValidation()
    {
        return Open<CValidationEditor>(validation, [](CReportOptionsBase* options) {
            auto* made = new CValidationReportType(options, 0);
            made->SetDefaults();
            return made;
        });
    }

    CManuIsothermReport* manual = nullptr;
    CValidationReportType* validation = nullptr;
};

TEST_F(ServiceReportEditorsTest, ValidationBoxesBindTheFlagOfTheirReport)
{
    CValidationEditor* editor = OpenValidation();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), 5356);
    // The page offers the reports a validation can cover; the others' boxes are absent.
    const std::vector<int> covered{102, 103, 104, 105, 106, 107, 108, 109, 110, 113, 114, 117, 118, 119, 120, 121};
    int boxes = 0;
    for (int id = 100; id <= 122; ++id)
        boxes += editor->FindField(id) != nullptr ? 1 : 0;
    EXPECT_EQ(boxes, static_cast<int>(covered.size()));
    for (int id : {100, 101, 111, 112, 115, 116, 122})
        EXPECT_EQ(editor->FindField(id), nullptr) << id;
    // The defaults show: isotherm and BET.
    EXPECT_TRUE(IsChecked(*editor, 102));
    EXPECT_TRUE(IsChecked(*editor, 103));
    EXPECT_FALSE(IsChecked(*editor, 104));
    struct SCase {
        int box;
        std::uint16_t report;
    };
    const SCase cases[] = {{104, 104}, {113, 113}, {121, 121}, {103, 103}};
    for (const SCase& c : cases) {
        const bool before = validation->IsSelected(c.report);
        Click(*editor, c.box);
        EXPECT_EQ(validation->IsSelected(c.report), !before) << c.box;
        EXPECT_EQ(validation->GetSelection(static_cast<CValidationReportType::ESel>(c.box - 100)) != 0, !before);
    }
    // Flag 11 (no box) keeps its value.
    validation->SetSelection(CValidationReportType::ManuIsotherm, 7);
    Click(*editor, 105);
    EXPECT_EQ(validation->GetSelection(CValidationReportType::ManuIsotherm), 7);
}

TEST_F(ServiceReportEditorsTest, OnlyTheRecordsFlagsHaveControls)
{
    // The record holds 22 flags: a template's control 122 would bind a 23rd.
    struct SCase {
        int control;
        int flag;
    };
    const SCase cases[] = {{99, -1}, {100, 0}, {111, 11}, {121, 21}, {122, -1}, {123, -1}};
    for (const SCase& c : cases)
        EXPECT_EQ(CValidationEditor::FlagOfControl(c.control), c.flag) << c.control;
}

TEST_F(ServiceReportEditorsTest, DiscardingTheValidationPagePutsTheFlagsBack)
{
    CValidationEditor* editor = OpenValidation();
    ASSERT_NE(editor, nullptr);
    SetCheck(*editor, 103, false);
    SetCheck(*editor, 118, true);
    editor->RevertChanges();
    EXPECT_TRUE(validation->IsSelected(103));
    EXPECT_FALSE(validation->IsSelected(118));
    EXPECT_TRUE(IsChecked(*editor, 103));
    EXPECT_FALSE(IsChecked(*editor, 118));
}

TEST_F(ServiceReportEditorsTest, ManualIsothermBoxesBindTheOptionsInOrder)
{
    CManuIsothermEditor* editor = OpenManual();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTemplateId(), 5172);
    // A new report: graph 3 and the overlays on, reference 400.
    struct SCase {
        int box;
        bool initially;
    };
    const SCase cases[] = {{11451, false}, {11452, false}, {11453, true}, {11454, false}, {11460, true}};
    const auto option = [this](int box) {
        switch (box) {
        case 11451: return manual->GetGraphShown(ManufactIsoGraph1);
        case 11452: return manual->GetGraphShown(ManufactIsoGraph2);
        case 11453: return manual->GetGraphShown(ManufactIsoGraph3);
        case 11454: return manual->GetGraphShown(ManufactIsoGraph4);
        default: return manual->GetPlotOverlays();
        }
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(IsChecked(*editor, c.box), c.initially) << c.box;
        Click(*editor, c.box);
        EXPECT_EQ(option(c.box) != 0, !c.initially) << c.box;
    }
}

TEST_F(ServiceReportEditorsTest, TheReferenceQuantityGoesWithTheSecondGraph)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CManuIsothermEditor* editor = OpenManual();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(std::stod(Text(*editor, 11455)), 400.0);
    EXPECT_FALSE(IsEnabled(*editor, 11455));
    SetCheck(*editor, 11452, true);
    ASSERT_TRUE(IsEnabled(*editor, 11455));
    struct SCase {
        const char* typed;
        bool accepted;
    };
    const SCase cases[] = {{"10", true}, {"9.9999", false}, {"2000", true}, {"2000.0001", false}, {"400", true}};
    for (const SCase& c : cases) {
        Type(*editor, 11455, c.typed);
        EXPECT_EQ(ErrorCode(*editor, 11455) != CVXField::kErrorRange, c.accepted) << c.typed;
    }
    Enter(*editor, 11455, "250", 11451);
    EXPECT_EQ(manual->GetReferenceQuantity(), 250.0);
    // Off with its box: disabled, the value kept.
    SetCheck(*editor, 11452, false);
    EXPECT_FALSE(IsEnabled(*editor, 11455));
    EXPECT_EQ(manual->GetReferenceQuantity(), 250.0);
    editor->RevertChanges();
    EXPECT_EQ(manual->GetReferenceQuantity(), 400.0);
    EXPECT_EQ(manual->GetGraphShown(ManufactIsoGraph2), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
