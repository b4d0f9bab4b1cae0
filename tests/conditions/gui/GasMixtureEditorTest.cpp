// The gas-mixture dialog: duplicate gases, the sum warning, the document's own gases, saving
// with an empty row between, and the adsorptive form's mixture check.
#include "conditions/gui/GasMixtureEditor.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "isotherm/numeric/NumVector.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Dialog = CGasMixtureEditor;

// Drives the mixture dialog through its combo boxes and reads the result from the component list
// and the percentages, which belong together by index. This function builds one-mass entries for
// both the library and the document, so equal arguments give equal but separate entries. Open
// fills the two lists and makes a new dialog on them; Choose changes a row, and SaveMixture writes
// the rows back.
SMassSpecTableEntry Gas(const char16_t* name, double mass)
{
    SMassSpecTableEntry gas;
    gas.name = CStr(name);
    gas.masses = CNumVector<double>(1);
    gas.intensities = CNumVector<double>(1);
    gas.masses[0] = mass;
    gas.intensities[0] = 100.0;
    return gas;
}

class GasMixtureEditorTest : public condition_editors::CEditorTest {
protected:
    // The order of adding matters: the tests choose combo entries by index, and the library gases
    // are listed in this order.
    GasMixtureEditorTest()
    {
        for (auto gas : {Gas(u"Ar", 40.0), Gas(u"N2", 28.0), Gas(u"He", 4.0)})
            library.Add(gas);
    }
    ~GasMixtureEditorTest() override { Close(); }
    // A modeless dialog deletes itself with its window.
    void Close()
    {
        if (dialog)
            dialog->DestroyWindow();
        // The pointer is cleared because the dialog is gone with its window; a second Close then
        // does nothing.
        dialog = nullptr;
    }
    // Gases and shares must be given in the same number and order. A failed assertion leaves only
    // this helper, not the test.
    void Open(std::vector<SMassSpecTableEntry> gases, std::vector<double> shares)
    {
        components.Clear();
        for (const auto& gas : gases)
            components.Add(gas);
        percentages.Resize(static_cast<unsigned>(shares.size()));
        for (std::size_t i = 0; i < shares.size(); ++i)
            percentages[i] = shares[i];
        Close();
        dialog = new Dialog(nullptr, components, percentages, library);
        ASSERT_TRUE(dialog->CreateModeless(nullptr));
    }
    // The gas combos have consecutive control ids, so row i is the first id plus i.
    QComboBox* Row(int i) const { return qobject_cast<QComboBox*>(dialog->GetDlgItem(Dialog::kFirstGas + i)); }
    // As the user picks an entry: the combo's selection event runs the dialog's check.
    void Choose(int row, int index) { Row(row)->setCurrentIndex(index); }
    // isHidden looks at the control's own state, so the answer does not depend on whether the
    // dialog's window is on screen.
    bool Shown(int id) const { return dialog->GetDlgItem(id) && !dialog->GetDlgItem(id)->isHidden(); }
    bool OkEnabled() const { return dialog->GetDlgItem(1) && dialog->GetDlgItem(1)->isEnabled(); }

    CMassSpecList library;
    CMassSpecList components;
    CNumVector<double> percentages;
    Dialog* dialog = nullptr;
};

TEST_F(GasMixtureEditorTest, ALibraryGasIsSelectedAsTheLibraryEntryAndADocumentGasIsMarked)
{
    Open({Gas(u"Ar", 40.0), Gas(u"Kr", 84.0)}, {40.0, 60.0});
    // Entries: empty, the document's Kr, then the library Ar, N2, He.
    ASSERT_EQ(Row(0)->count(), 5);
    EXPECT_EQ(Row(0)->currentIndex(), 2) << "Ar equal to the library's";
    EXPECT_EQ(Row(1)->currentIndex(), 1) << "Kr, missing from the library";
    EXPECT_TRUE(Row(1)->itemText(1).endsWith("Kr"));
    EXPECT_TRUE(Shown(118));
    EXPECT_FALSE(Shown(119));
    EXPECT_FALSE(Shown(Dialog::kSumWarning)) << "40 + 60";
}

// With library gases only, the entries are empty, Ar, N2, He at 0 to 3. Giving row 2 the entry of
// row 0 makes Ar, N2, Ar and disables OK. Entry 3 in row 1 then makes Ar, He, Ar: the duplicate
// remains, but this choice did not cause it, so OK is enabled again.
TEST_F(GasMixtureEditorTest, DuplicatesShowTheirMessageAndDisableOkWhileNew)
{
    Open({Gas(u"Ar", 40.0), Gas(u"N2", 28.0), Gas(u"He", 4.0)}, {40.0, 30.0, 30.0});
    EXPECT_TRUE(OkEnabled());
    Choose(2, Row(0)->currentIndex());
    EXPECT_TRUE(dialog->HasDuplicateGas());
    EXPECT_FALSE(OkEnabled());
    EXPECT_EQ(dialog->GetStatusText(), CStr(Dialog::kDuplicateMessage));
    Choose(1, 3);  // another gas elsewhere: the duplicate is not new
    EXPECT_TRUE(OkEnabled());
    EXPECT_TRUE(dialog->HasDuplicateGas());
}

// 40 + 59.9 is 99.9 and warns. With no gases there is nothing to add up, and the missing 100 is
// not reported.
TEST_F(GasMixtureEditorTest, ASumOtherThanHundredShowsTheWarning)
{
    Open({Gas(u"Ar", 40.0), Gas(u"N2", 28.0)}, {40.0, 59.9});
    EXPECT_TRUE(Shown(Dialog::kSumWarning));
    Open({}, {});
    EXPECT_FALSE(Shown(Dialog::kSumWarning)) << "no enabled row";
}

// Entry 0 is the empty one, so row 1 drops out. He moves up to index 1 and must bring its own 50
// with it, not take the 30 of the emptied row.
TEST_F(GasMixtureEditorTest, SavingWithAnEmptyRowBetweenKeepsTheOrder)
{
    Open({Gas(u"Ar", 40.0), Gas(u"N2", 28.0), Gas(u"He", 4.0)}, {20.0, 30.0, 50.0});
    Choose(1, 0);
    dialog->SaveMixture();
    ASSERT_EQ(components.GetCount(), 2);
    EXPECT_EQ(components.GetAt(0).name, CStr(u"Ar"));
    EXPECT_EQ(components.GetAt(1).name, CStr(u"He"));
    ASSERT_EQ(percentages.GetCount(), 2u);
    EXPECT_DOUBLE_EQ(percentages[0], 20.0);
    EXPECT_DOUBLE_EQ(percentages[1], 50.0);
}

TEST_F(GasMixtureEditorTest, CancellingAnUnchangedDialogAsksNothing)
{
    Open({Gas(u"Ar", 40.0)}, {100.0});
    EXPECT_FALSE(dialog->IsModified());
    // Forgets earlier messages, so that anything recorded afterwards comes from the cancelling.
    shown->texts.clear();
    dialog->OnCancel();
    // OnCancel has already ended the dialog; with the old pointer, the fixture's destructor would
    // call DestroyWindow on a deleted object.
    dialog = nullptr;  // closed
    EXPECT_TRUE(shown->texts.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
