// The library combo of the Po editors over a real adsorptive folder: the items by
// description in folder order, the block's adsorptive selected or put first as the
// default item, and the chosen file opened once.
#include "conditions/gui/AdsorptiveComboBox.h"

#include <gtest/gtest.h>

#include <sstream>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "tests/isotherm/gui/AdsorptiveFileSupport.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"

namespace combo_test {
namespace {

class AdsorptiveComboBoxTest : public CombosTest {
protected:
    // An adsorptive file with a record of the short name and the description attribute.
    void WriteGas(const char* fileName, const char* description, const char* shortName)
    {
        WriteAdsorptiveFile(param / fileName, shortName, 0, description, nullptr);
    }
    void WriteLibrary()
    {
        WriteGas("A.ADP", "Nitrogen", "N2");
        Write({"B.TXT", "Not a gas", "", ""});
        WriteGas("C.ADP", "Argon", "Ar");
    }
};

TEST_F(AdsorptiveComboBoxTest, TheBlocksAdsorptiveIsSelectedOrComesFirstAsTheDefault)
{
    WriteLibrary();
    const struct {
        const char* description;
        std::vector<std::string> items;
        int selected;
        int firstData;
    } cases[] = {
        {"Argon", {"Nitrogen", "Argon"}, 1, 0},
        {"Krypton", {"Krypton", "Nitrogen", "Argon"}, 0, CAdsorptiveComboBox::kDefaultItem},
        {"", {"", "Nitrogen", "Argon"}, 0, CAdsorptiveComboBox::kDefaultItem},
    };
    for (const auto& c : cases) {
        testui::TestView form;
        QComboBox* combo = listtest::AddCombo(form, kComboId, res::style::CBS_DROPDOWNLIST);
        CAdsorptiveComboBox field(kComboId, S(c.description));
        ASSERT_TRUE(testui::AttachAndLoad(field, form));
        EXPECT_EQ(Items(combo), c.items) << c.description;
        EXPECT_EQ(combo->currentIndex(), c.selected) << c.description;
        EXPECT_EQ(field.GetItemIndexData(0), c.firstData) << c.description;
    }
}

TEST_F(AdsorptiveComboBoxTest, TheLaterOfTwoEqualDescriptionsIsSelectedAndLowerCaseNamesAreListed)
{
    WriteGas("a.adp", "Argon", "Ar");
    WriteGas("b.ADP", "Argon", "Ar2");
    CAdsorptiveComboBox field(kComboId, S("Argon"));
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Argon", "Argon"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    CGasAdsAdsorptiveData* chosen = field.GetSelectedAdsorptive();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(U(chosen->GetAdsorptiveName()), "Ar2");
}

TEST_F(AdsorptiveComboBoxTest, AChosenFileOpensOnceAndTheDefaultItemGivesNone)
{
    WriteLibrary();
    CAdsorptiveComboBox field(kComboId, S("Krypton"));
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    EXPECT_EQ(field.GetSelectedAdsorptive(), nullptr);

    combo->setCurrentIndex(2);
    CGasAdsAdsorptiveData* argon = field.GetSelectedAdsorptive();
    ASSERT_NE(argon, nullptr);
    EXPECT_EQ(U(argon->GetAdsorptiveName()), "Ar");
    // The file is not read again: removing it changes nothing for the same choice.
    std::filesystem::remove(param / "C.ADP");
    EXPECT_EQ(field.GetSelectedAdsorptive(), argon);

    combo->setCurrentIndex(0);
    EXPECT_EQ(field.GetSelectedAdsorptive(), nullptr);
    // A file that cannot be opened gives none.
    std::filesystem::remove(param / "A.ADP");
    combo->setCurrentIndex(1);
    EXPECT_EQ(field.GetSelectedAdsorptive(), nullptr);
}

}  // namespace
}  // namespace combo_test

#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/frames/VXViewFrame.h"

namespace combo_test {
namespace VESTRA_TEST_FILE {

namespace {

// The combo on the combined Po editor: a library adsorptive's values go into the block,
// and the default entry gives back what the block held when the editor opened.
TEST_F(AdsorptiveComboBoxTest, TheDefaultEntryRestoresTheBlocksOwnAdsorptive)
{
    testgui::EnsureDialogFonts();
    WriteLibrary();
    PoAndTDC block(nullptr, nullptr);
    block.PoType = 2;
    block.temperatureType = 1;
    block.psatGasName = S("Kr");
    block.psatGasDescription = S("Krypton");
    block.psatGasPsatVsT.Clear();
    block.psatGasPsatVsT.Add(1.5, 110.0);
    block.psatGasPsatVsT.Add(2.5, 120.0);
    block.psatGasManifoldPressure = 123.0;
    auto* frame = new CVXViewFrame;
    frame->resize(640, 480);
    auto* editor = new CCombinedPoAndTEditor(po_editor::kCombinedForm, nullptr, block, frame, CFileSpec(),
                                             CSubsetOptions(), false);
    ASSERT_TRUE(testgui::ShowActive(frame));
    auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(11751));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Krypton", "Nitrogen", "Argon"}));

    combo->setCurrentIndex(2);
    EXPECT_EQ(U(block.psatGasName), "Ar");
    EXPECT_EQ(U(block.psatGasDescription), "Argon");
    EXPECT_NE(block.psatGasPsatVsT.GetCount(), 2);
    EXPECT_TRUE(editor->IsModified());

    combo->setCurrentIndex(0);
    EXPECT_EQ(U(block.psatGasName), "Kr");
    EXPECT_EQ(U(block.psatGasDescription), "Krypton");
    ASSERT_EQ(block.psatGasPsatVsT.GetCount(), 2);
    EXPECT_EQ(block.psatGasPsatVsT.GetPsat(1), 2.5);
    EXPECT_EQ(block.psatGasManifoldPressure, 123.0);
    delete frame;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace combo_test
