// The adsorptive combos over a folder of adsorptive files, with stand-in gas data read
// through the adsorptive file reader: the mnemonic list, loading a file into a
// document's adsorptive, reverting, and the shared list following the folder.
#include <gtest/gtest.h>

#include "storage/gui/combos/AdsorptiveCombos.h"
#include "storage/gui/combos/SharedAdsorptiveList.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"

namespace combo_test {
namespace {

const std::string kBrowse = "\xE2\x80\xA2 Browse...";

class AdsorptiveCombosTest : public CombosTest {
protected:
    AdsorptiveCombosTest()
    {
        Write({"ar.ADP", "Argon at 87 K", "", "Ar"});
        Write({"n2.ADP", "Nitrogen at 77 K", "", "N2"});
        Write({"n2b.ADP", "Nitrogen, second table", "", "N2"});
        Write({"plain.ADP", "No mnemonic", "", ""});
        Write({"m.MTH", "A method", "", "CO"});
        gasData["ar.ADP"] = {"Ar", 39.948};
        gasData["n2.ADP"] = {"N2", 28.0134};
        gasData["plain.ADP"] = {"Plain", 1.5};
    }
};

TEST_F(AdsorptiveCombosTest, MnemonicComboListsEachMnemonicOnceSortedWithTheCurrentOneSelected)
{
    CGasMnemonicComboBox field(kComboId, S("n2"));
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Ar", "N2"}));
    EXPECT_EQ(combo->currentIndex(), 1) << "the case of the current mnemonic does not matter";
    EXPECT_EQ(field.AddItemData(S("N2"), 0), -1);
    EXPECT_EQ(field.AddItemData(S("Kr"), 0), 2);
    EXPECT_EQ(field.GetMnemonicSet().size(), 3u);
}

TEST_F(AdsorptiveCombosTest, FurtherMnemonicsJoinAndACopiedSetStaysAsItWas)
{
    CGasMnemonicComboBox first(kComboId, std::vector<CStr>{S("CO2"), S("Ar")}, S("CO2"));
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(first, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Ar", "CO2", "N2"}));
    EXPECT_EQ(combo->currentIndex(), 1);

    Write({"kr.ADP", "Krypton", "", "Kr"});
    testui::TestView other;
    QComboBox* copyCombo = listtest::AddCombo(other, kComboId, res::style::CBS_DROPDOWNLIST);
    CGasMnemonicComboBox copy(kComboId, first.GetMnemonicSet(), S("Ar"));
    ASSERT_TRUE(testui::AttachAndLoad(copy, other));
    EXPECT_EQ(Items(copyCombo), (std::vector<std::string>{"Ar", "CO2", "N2"}));
    EXPECT_EQ(copyCombo->currentIndex(), 0);
}

TEST_F(AdsorptiveCombosTest, LocalComboLoadsTheChosenFileIntoTheAdsorptiveAndRevertRestoresIt)
{
    CStandInAdsorptive gas;
    gas.name = S("Mine");
    gas.molarMass = 12.5;
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Mine", "Argon at 87 K", "Nitrogen at 77 K",
                                                      "Nitrogen, second table", "No mnemonic", kBrowse}));
    EXPECT_EQ(combo->currentIndex(), 0);

    combo->setCurrentIndex(1);  // the user chooses argon
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].file, "ar.ADP");
    EXPECT_EQ(reads[0].codeMode, 9);
    EXPECT_EQ(reads[0].subsetId, 320);
    EXPECT_EQ(reads[0].defaultName, "N2");
    EXPECT_EQ(U(gas.name), "Ar");
    EXPECT_DOUBLE_EQ(gas.molarMass, 39.948);
    EXPECT_EQ(gas.compressibility.size(), 2u) << "kept unless asked to clear";
    EXPECT_EQ(Items(combo)[0], "Ar");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(view.modified);

    field.SetClearCompressibilityOnLoad(true);
    combo->setCurrentIndex(2);  // then nitrogen
    EXPECT_EQ(U(gas.name), "N2");
    EXPECT_TRUE(gas.compressibility.empty());

    EXPECT_TRUE(field.Revert());
    EXPECT_EQ(U(gas.name), "Mine");
    EXPECT_DOUBLE_EQ(gas.molarMass, 12.5);
    EXPECT_EQ(gas.compressibility.size(), 2u);
}

TEST_F(AdsorptiveCombosTest, ChoosingTheCurrentAdsorptiveOrAnUnreadableFileLoadsNothing)
{
    CStandInAdsorptive gas;
    gas.name = S("Mine");
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));

    combo->setCurrentIndex(3);  // "Nitrogen, second table": the reader cannot read it
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(U(gas.name), "Mine");
    EXPECT_EQ(combo->currentIndex(), 0) << "the list shows the adsorptive held again";
    EXPECT_FALSE(view.modified);

    SetAdsorptiveFileReader({});
    combo->setCurrentIndex(1);
    EXPECT_EQ(U(gas.name), "Mine") << "no reader installed: nothing can be loaded";
    EXPECT_EQ(combo->currentIndex(), 0);

    browse.Cancel();
    combo->setCurrentIndex(combo->count() - 1);
    EXPECT_EQ(browse.requests.size(), 1u);
    EXPECT_TRUE(browse.requests[0].excludedIdentityKinds.empty());
    EXPECT_EQ(U(browse.requests[0].startPath), (param / "*.ADP").string());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(view.modified);
}

TEST_F(AdsorptiveCombosTest, BrowsedAdsorptiveFileIsLoadedAndTypingRenamesTheAdsorptive)
{
    const std::filesystem::path elsewhere = program / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    WriteDataFile(elsewhere, {"co2.ADP", "Carbon dioxide", "", "CO2"});
    gasData["co2.ADP"] = {"CO2", 44.01};
    CStandInAdsorptive gas;
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo(res::style::CBS_DROPDOWN | res::style::WS_TABSTOP);
    ASSERT_TRUE(testui::AttachAndLoad(field, view));

    browse.Accept(elsewhere / "co2.ADP");
    combo->setCurrentIndex(combo->count() - 1);
    EXPECT_EQ(U(gas.name), "CO2");
    EXPECT_DOUBLE_EQ(gas.molarMass, 44.01);

    ASSERT_TRUE(testui::ShowAndActivate(view));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Carbon");
    EXPECT_EQ(U(gas.name), "Carbon");
}

TEST_F(AdsorptiveCombosTest, SavingANewAdsorptiveFileRebuildsTheSharedListAndTheLocalCombo)
{
    SettleFolder();
    ASSERT_EQ(GetSharedAdsorptiveList().size(), 4u);
    CStandInAdsorptive gas;
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    ASSERT_EQ(combo->count(), 6);
    field.Refresh();  // the first check always finds a change
    combo->setItemText(1, QStringLiteral("marked"));
    field.Refresh();
    field.Refresh();
    EXPECT_EQ(combo->itemText(1).toStdString(), "marked") << "no folder changed: no rebuild";

    Write({"kr.ADP", "Krypton", "", "Kr"});
    const auto& entries = GetSharedAdsorptiveList();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(U(entries[1].file.GetFileName()), "kr.ADP");
    EXPECT_EQ(U(entries[1].description), "Krypton");
    EXPECT_EQ(U(entries[1].mnemonic), "Kr");
    field.Refresh();
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"N2", "Argon at 87 K", "Krypton", "Nitrogen at 77 K",
                                                      "Nitrogen, second table", "No mnemonic", kBrowse}));
}

}  // namespace
}  // namespace combo_test
