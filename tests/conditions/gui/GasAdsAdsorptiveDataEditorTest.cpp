// The adsorptive form of the analysis conditions' gases: the mixture button follows the gas
// kind, and a mixture without component gases raises its error once.
#include "conditions/gui/GasAdsAdsorptiveDataEditor.h"

#include <gtest/gtest.h>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "ui/fields/choice/VXButtonField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Form = CGasAdsAdsorptiveDataEditor;

// Checks the mixture button of the adsorptive form with a counting function in place of the
// dialog, so a click returns at once and leaves the component list as it was. The fixture installs
// that function before any form exists and removes it after the form is gone.
int g_mixtureDialogs = 0;
void CountMixtureDialog(Form&)
{
    ++g_mixtureDialogs;
}

class GasAdsAdsorptiveDataEditorTest : public condition_editors::CEditorTest {
protected:
    GasAdsAdsorptiveDataEditorTest() { Form::SetMixtureDialogRunner(&CountMixtureDialog); }
    // The runner is set on the class, not on one form, so it would outlast this fixture if it were
    // not cleared. The frame goes first because its form edits gas, a member destroyed before the
    // inherited part.
    ~GasAdsAdsorptiveDataEditorTest() override
    {
        delete frame;
        frame = nullptr;
        Form::SetMixtureDialogRunner(nullptr);
    }
    Form* Open()
    {
        NewFrame();
        form = new Form(5177, gas, frame, false);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return form;
    }

    // The cast gives the null pointer a type, which selects the constructor taking that pointer.
    CAnalysisCondAdsorptiveData gas{static_cast<CCoordSubset*>(nullptr)};
    Form* form = nullptr;
};

// The handler is called directly, with the component list still empty after the counted dialog.
// The second call must leave the error raised rather than switch it off.
TEST_F(GasAdsAdsorptiveDataEditorTest, AMixtureWithoutGasesRaisesItsErrorOnce)
{
    gas.GetData().dosingMode = static_cast<decltype(gas.GetData().dosingMode)>(Form::kMixtureGasKind);
    gas.GetMassSpecList().Clear();
    Open();
    EXPECT_EQ(static_cast<int>(gas.GetData().dosingMode), Form::kMixtureGasKind)
        << "a kind without a button here keeps its stored value";
    ASSERT_NE(form->GetMixtureButton(), nullptr);
    form->OnMixtureButton(nullptr);
    EXPECT_EQ(g_mixtureDialogs, 1);
    EXPECT_TRUE(form->IsMixtureErrorRaised());
    EXPECT_TRUE(form->GetMixtureButton()->HasError());
    EXPECT_EQ(form->GetErrorMessage().IsEmpty(), false);
    form->OnMixtureButton(nullptr);
    EXPECT_TRUE(form->IsMixtureErrorRaised());
}

// Kind 1 is not the mixture kind: the button still exists on the form but takes no clicks.
TEST_F(GasAdsAdsorptiveDataEditorTest, TheMixtureButtonIsDisabledForAnotherGasKind)
{
    gas.GetData().dosingMode = static_cast<decltype(gas.GetData().dosingMode)>(1);
    Open();
    ASSERT_NE(form->GetMixtureButton(), nullptr);
    EXPECT_FALSE(Enabled(*form, Form::kMixtureButton));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
