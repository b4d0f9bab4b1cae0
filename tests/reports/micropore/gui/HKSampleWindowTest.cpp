// The Horvath-Kawazoe editors in a sample's window: the report type opens its options
// and interactive pages through the editors registered at start-up, and a plot's editor
// opens once and is brought forward afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <memory>

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/gui/HKEditor.h"
#include "reports/micropore/gui/HKInteractiveEditor.h"
#include "reports/micropore/gui/HKPlotEditor.h"
#include "reports/micropore/gui/MPEditor.h"
#include "reports/micropore/gui/MicroporeReportEditors.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Builds a sample holding three reports, shows it in a container window and opens report pages
// through the registered editors rather than by constructing them. The constructor installs and
// registers those editors, which MakeSample and the tests rely on, and the destructor takes the
// report registrations out again. MakeSample must run first in each test, since it sets the
// sample, report and window pointers. The tests then count the window's child containers or the
// editors in them, to show that asking twice for the same editor does not open a second one.
class HKSampleWindowTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    HKSampleWindowTest()
    {
        InstallInteractiveReportEditors();
        InstallReportOptionsEditors();
        RegisterMicroporeReportEditors();
    }
    ~HKSampleWindowTest() override
    {
        // The registrations are made through free functions and outlive the fixture. Registering
        // nullptr clears each entry, so later tests do not open these editors by accident.
        RegisterInteractiveEditor(CHKReportType::kReportNumber, nullptr);
        RegisterOptionsEditor(CHKReportType::kReportNumber, nullptr);
        RegisterOptionsEditor(CMPMethodReportType::kReportNumber, nullptr);
    }
    void MakeSample()
    {
        documents.push_back(CreateGasAdsSample(Manager(), Spec("h.SMP"), 4));
        sample = documents.back().get();
        CReportListBase& list = sample->GetReportOptions()->GetReportList();
        list.Clear();
        // The list is made the owner before the reports are added, so it deletes the raw pointers
        // handed to it. The test must not delete hk or mp.
        list.SetOwning(true);
        hk = new CHKReportType(sample->GetReportOptions(), 0);
        list.Add(new CIsothermReportStub(sample->GetReportOptions()));
        list.Add(hk);
        mp = new CMPMethodReportType(sample->GetReportOptions(), 0);
        list.Add(mp);
        window = new CContainer(sample, false);
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
    }
    // Counts plot editors over all child containers, skipping empty slots, so other kinds of child
    // windows do not disturb the number.
    int PlotEditors() const
    {
        int count = 0;
        for (int i = 0; i < window->GetChildCount(); ++i)
            if (CContainer* child = window->GetChild(i))
                for (const Editor* editor : child->GetEditors())
                    count += dynamic_cast<const HKPlotEditor*>(editor) != nullptr ? 1 : 0;
        return count;
    }

    CGasAdsSample* sample = nullptr;
    CHKReportType* hk = nullptr;
    CMPMethodReportType* mp = nullptr;
    CContainer* window = nullptr;
};

TEST_F(HKSampleWindowTest, TheReportTypeOpensItsPagesAndAPlotEditorOpensOnce)
{
    MakeSample();
    window->SetView(2);
    QApplication::processEvents();
    auto* page = dynamic_cast<CHKInteractiveEditor*>(window->GetCurrentEditor());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTemplateId(), CHKReportType::kInteractiveTemplate);
    // The report counts as interactive only while its page is shown: switching to view 2 turns the
    // state on, and going back to view 0 turns it off.
    EXPECT_TRUE(hk->IsInteractive());
    window->SetView(0);
    EXPECT_FALSE(hk->IsInteractive());

    hk->Edit(window);
    QApplication::processEvents();
    CHKEditor* options = nullptr;
    // Interactive pages are left out, so that the editor found is the options page that Edit
    // opened and not one from the earlier view.
    for (QWidget* child : window->GetSubWindow()->findChildren<QWidget*>())
        if (auto* editor = dynamic_cast<CHKEditor*>(child); editor && !dynamic_cast<CHKInteractiveEditor*>(child))
            options = editor;
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetTemplateId(), CHKReportType::kEditorTemplate);
    options->OpenPart(1);
    // The second call for part 1 must bring the open editor forward, so the count stays 1. Part 2
    // is another plot and raises it to 2.
    options->OpenPart(1);
    EXPECT_EQ(PlotEditors(), 1);
    options->OpenPart(2);
    EXPECT_EQ(PlotEditors(), 2);
}

TEST_F(HKSampleWindowTest, TheMPEditorOpensTheChosenEquationsEditorOnce)
{
    MakeSample();
    mp->Edit(window);
    QApplication::processEvents();
    CMPEditor* options = nullptr;
    for (QWidget* child : window->GetSubWindow()->findChildren<QWidget*>())
        if (auto* editor = dynamic_cast<CMPEditor*>(child))
            options = editor;
    ASSERT_NE(options, nullptr);
    struct SStep {
        CThicknessFunction::EType choice;
        unsigned int form;
        int children;
    };
    // Each equation is asked for twice. The repeat leaves the child count alone, and the first
    // editor stays open when the second equation is chosen, so the counts run 1, 1, 2, 2.
    const SStep steps[] = {
        {CThicknessFunction::Halsey, thickness_editor::HalseyDialog, 1},
        {CThicknessFunction::Halsey, thickness_editor::HalseyDialog, 1},  // shown again
        {CThicknessFunction::HarkinsJura, thickness_editor::HarkinsDialog, 2},
        {CThicknessFunction::HarkinsJura, thickness_editor::HarkinsDialog, 2},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.form);
        // The type is set in the report directly, so OnEditThickness has to read the choice from
        // there at the time of the call.
        mp->SetThicknessType(s.choice);
        options->OnEditThickness(nullptr);
        EXPECT_GE(window->FindChild(static_cast<int>(s.form)), 0);
        EXPECT_EQ(window->GetChildCount(), s.children);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
