// The pressure-range dialog shows the points in the high-pressure format when the sample's
// collected data came through the gas-property library: its model text names it.
#include <gtest/gtest.h>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/range/PressureRange.h"
#include "platform/gui/grid/GridControlClass.h"
#include "reports/framework/gui/ReportPressuresDialog.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Each pass stores one model text in a new sample, builds an isotherm on that sample and a dialog
// on the isotherm, then asks the dialog for its format right after construction. Nothing is shown
// or clicked.
class ReportPressuresHighPressureTest : public sample_document_test::SampleDocumentTest {};

TEST_F(ReportPressuresHighPressureTest, TheGasPropertyLibrarysModelTextGivesTheHighPressureFormat)
{
    testgui::EnsureDialogFonts();
    platform::RegisterGridControlClass();
    // Unsigned on purpose: CStr then looks the text up by its number instead of copying
    // characters.
    constexpr unsigned int kGasPropertyLibraryModelText = 8620;
    // The plain "4850" proves that a model text merely being present is not enough.
    const struct {
        const char16_t* modelText;  // null: the library's own text
        bool highPressure;
    } cases[] = {{u"", false}, {u"4850", false}, {nullptr, true}};
    for (const auto& c : cases) {
        // Declared before the isotherm and dialog, which get plain pointers, so it is destroyed
        // after them.
        auto sample = CreateGasAdsSample(Manager(), Spec("s.SMP"), 4);
        ASSERT_TRUE(sample && sample->IsOpen());
        sample->GetGasAdsCollectedData()->SetModelText(c.modelText != nullptr ? CStr(c.modelText)
                                                                               : CStr(kGasPropertyLibraryModelText));
        SSampleReports reports;
        const CTableReportList list = reports.List();
        GAD isotherm(sample.get(), list);
        // The final 1 makes 0.05 and 0.3 relative pressures; 0 would mean absolute ones.
        CPressureRange range(0.05, 0.3, 1);
        CReportPressuresDialog dialog(nullptr, CReportPressuresDialog::kTemplate, &isotherm, 103, CStr(u"BET"), range);
        EXPECT_EQ(dialog.IsHighPressure(), c.highPressure) << (c.modelText ? "plain text" : "library text");
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
