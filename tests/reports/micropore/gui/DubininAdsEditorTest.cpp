// The Dubinin report's affinity coefficients on their form (offscreen): one value column
// without unit held to 0 to 100, a committed value recomputing the opening editor, and
// Revert putting the table back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "calc/reference/AdsParameters.h"
#include "core/files/FileSpec.h"
#include "reports/micropore/gui/DubininAdsEditor.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// The editor that opened the coefficients, counting its recomputations.
class COwner : public CVXIEditor {
public:
    explicit COwner(CVXViewFrame* frame) : CVXIEditor(5171, frame, nullptr, nullptr, CFileSpec()) {}
    // Only counts; the base class function is not called, so the number is exactly how often the
    // editor notified its owner.
    void OnResultsChanged() override { ++resultsChanged; }
    int resultsChanged = 0;
};

// The editor works directly on the table passed in, so the checks read the test's own table to see
// what was committed or put back.
TEST(DubininAdsEditorTest, OneColumnHeldTo0To100RecomputesTheOwnerAndReverts)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    testgui::EnsureDialogFonts();
    AdsParameters table;
    table.SetEntry(CStr(u"N2"), 0.33, 0.0);
    auto ownerFrame = std::make_unique<CVXViewFrame>();
    auto* owner = new COwner(ownerFrame.get());
    // Declared after the owner's frame and therefore destroyed before it, so the coefficients'
    // window closes while its owner's frame still exists.
    auto frame = std::make_unique<CVXViewFrame>();
    auto* editor = new DubininAdsEditor(5171, nullptr, CFileSpec(), table, frame.get(), owner);
    ASSERT_TRUE(testgui::ShowActive(frame.get()));
    // The entry has a second value, 0.0, but the form must offer no field for it.
    EXPECT_EQ(editor->FindField(AdsParamEditor::kFirstSecondValueControl), nullptr);
    auto* value = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(AdsParamEditor::kFirstValueControl));
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->GetFormatter().GetUnits().IsEmpty()) << "a coefficient has no unit";
    struct SCase {
        const char* text;
        int error;
    };
    // Both limits belong to the range: 0 and 100 pass, -1 and 150 do not.
    for (const SCase c : {SCase{"150", CVXField::kErrorRange}, SCase{"-1", CVXField::kErrorRange},
                          SCase{"100", 0}, SCase{"0", 0}}) {
        SCOPED_TRACE(c.text);
        qobject_cast<QLineEdit*>(editor->GetDlgItem(AdsParamEditor::kFirstValueControl))->setText(c.text);
        // Validating only checks the text. The owner's count is still 1 after the later commit, so
        // none of these four texts caused a recomputation.
        EXPECT_EQ(value->Validate(), c.error);
    }
    value->SetValue(0.5);
    EXPECT_EQ(table.GetEntry(0).GetValue(0), 0.5);
    EXPECT_EQ(owner->resultsChanged, 1);
    // Reverting restores the 0.33 the table held when the editor opened and notifies the owner
    // again, which takes the count from 1 to 2.
    editor->RevertChanges();
    EXPECT_EQ(table.GetEntry(0).GetValue(0), 0.33);
    EXPECT_EQ(owner->resultsChanged, 2);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
