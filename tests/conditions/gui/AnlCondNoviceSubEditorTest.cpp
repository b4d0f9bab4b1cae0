// The novice choice of analysis conditions inside another form: one combo of the library's
// condition files, the form's current field, following the lock like the main form's file
// choice (mask 3).
#include "conditions/gui/AnlCondNoviceSubEditor.h"

#include <gtest/gtest.h>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/editors/VXIEditor.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;

class AnlCondNoviceSubEditorTest : public condition_editors::CEditorTest {
protected:
    ~AnlCondNoviceSubEditorTest() override
    {
        delete frame;
        frame = nullptr;
    }

    CGasAdsAnalysisCond record{static_cast<CCoordSubset*>(nullptr)};
};

TEST_F(AnlCondNoviceSubEditorTest, TheComboIsTheOwnersCurrentFieldAndFollowsLockMask3)
{
    for (std::uint16_t code : {1, 2, 4}) {
        NewFrame();
        document.reset();
        LockWith(code);
        auto* owner = new CVXIEditor(5180, frame, &record, &hub, file);
        CAnlCondNoviceSubEditor* novice = CreateAnlCondNoviceSubEditor(record, owner, 11502);
        ASSERT_NE(novice, nullptr);
        ASSERT_NE(novice->GetCombo(), nullptr);
        EXPECT_EQ(owner->GetCurrentField(), novice->GetCombo());
        owner->RequestLockMask();
        ASSERT_TRUE(testgui::ShowActive(frame));
        EXPECT_EQ(Enabled(*owner, 11502), (code & 3) == 0) << code;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
