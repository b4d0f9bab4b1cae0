// The adsorptive combos over a folder of adsorptive files: the mnemonic list, loading a
// file's record into a document's adsorptive, reverting, and the shared list following
// the folder.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "storage/gui/combos/SharedAdsorptiveList.h"
#include "tests/isotherm/gui/AdsorptiveFileSupport.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"

namespace combo_test {
namespace VESTRA_TEST_FILE {

namespace {

// Checks two combo fields against a folder that each test fills afresh: one lists mnemonics, the
// other lists adsorptive files by description and loads the chosen one into a document's record. A
// test adds a combo to the view, attaches the field to it and then changes the combo's index as a
// user would. The assertions follow the choice from the combo into the record and back to the
// combo's first row, which shows the adsorptive held. The last two tests watch the shared list
// that is read from the same folder.
const std::string kBrowse = "\xE2\x80\xA2 Browse...";

// An adsorptive record (short name, molecular weight, a gas table that is not empty).
struct SGas {
    std::string name;
    double molecularWeight = 0;
};

// Googletest builds a new fixture for each test, so the constructor's files are there before the
// test body creates a field, and files added by one test need no undoing in the code of the next.
class AdsorptiveCombosTest : public CombosTest {
protected:
    AdsorptiveCombosTest()
    {
        WriteGasFile(param, {"ar.ADP", "Argon at 87 K", "", "Ar"}, SGas{"Ar", 39.948});
        WriteGasFile(param, {"n2.ADP", "Nitrogen at 77 K", "", "N2"}, SGas{"N2", 28.0134});
        Write({"n2b.ADP", "Nitrogen, second table", "", "N2"});  // no record: unreadable
        // The record's name and the file's mnemonic are separate: this gas is called "Plain" yet
        // has an empty mnemonic, so it appears among the files but adds nothing to the mnemonic
        // list.
        WriteGasFile(param, {"plain.ADP", "No mnemonic", "", ""}, SGas{"Plain", 1.5});
        // A file of another type in the same folder; its "CO" must turn up in no list.
        Write({"m.MTH", "A method", "", "CO"});
    }

    static void WriteGasFile(const std::filesystem::path& folder, const SDataFile& data, const SGas& gas)
    {
        WriteAdsorptiveFile(folder / data.name, gas.name.c_str(), gas.molecularWeight, data.description.c_str(),
                            data.mnemonic.c_str());
    }

    // The document's adsorptive: a name, a weight and a nonideality factor of its own.
    static void MakeMine(CAdsorptiveDataSubset& gas)
    {
        gas.SetAdsorptiveName(S("Mine"));
        gas.SetMolecularWeight(12.5);
        gas.GetData().nonidealityFactor = 1e-4;
    }
};

TEST_F(AdsorptiveCombosTest, MnemonicComboListsEachMnemonicOnceSortedWithTheCurrentOneSelected)
{
    CGasMnemonicComboBox field(kComboId, S("n2"));
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    // Five files give two rows: n2b.ADP repeats N2, plain.ADP has no mnemonic and m.MTH is not an
    // adsorptive file.
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Ar", "N2"}));
    EXPECT_EQ(combo->currentIndex(), 1) << "the case of the current mnemonic does not matter";
    // A mnemonic already listed is refused with -1; a new one returns its row, here 2 after Ar and
    // N2, and joins the set as well.
    EXPECT_EQ(field.AddItemData(S("N2"), 0), -1);
    EXPECT_EQ(field.AddItemData(S("Kr"), 0), 2);
    EXPECT_EQ(field.GetMnemonicSet().size(), 3u);
}

TEST_F(AdsorptiveCombosTest, FurtherMnemonicsJoinAndACopiedSetStaysAsItWas)
{
    // The given CO2 and Ar are merged with the folder's Ar and N2; Ar occurs in both but is listed
    // once, and the result is sorted.
    CGasMnemonicComboBox first(kComboId, std::vector<CStr>{S("CO2"), S("Ar")}, S("CO2"));
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(first, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Ar", "CO2", "N2"}));
    EXPECT_EQ(combo->currentIndex(), 1);

    // Krypton is saved after the first field took its mnemonics. The copy is built from that
    // field's set, so a Kr row would mean that it had read the folder again.
    Write({"kr.ADP", "Krypton", "", "Kr"});
    // Both fields use kComboId, so the copy gets a view of its own.
    testui::TestView other;
    QComboBox* copyCombo = listtest::AddCombo(other, kComboId, res::style::CBS_DROPDOWNLIST);
    CGasMnemonicComboBox copy(kComboId, first.GetMnemonicSet(), S("Ar"));
    ASSERT_TRUE(testui::AttachAndLoad(copy, other));
    EXPECT_EQ(Items(copyCombo), (std::vector<std::string>{"Ar", "CO2", "N2"}));
    EXPECT_EQ(copyCombo->currentIndex(), 0);
}

TEST_F(AdsorptiveCombosTest, LocalComboLoadsTheChosenFileIntoTheAdsorptiveAndRevertRestoresIt)
{
    CAdsorptiveDataSubset gas(nullptr, CAdsorptiveDataSubset::kFileBlockId, S("N2"));
    MakeMine(gas);
    SGasPropertyData table;
    // The table's weight of 16 differs from the record's 12.5, which lets the end of the test show
    // that the revert brings back both parts.
    table.molecularWeight = 16.0;
    gas.GetGasTable().SetData(table);
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Mine", "Argon at 87 K", "Nitrogen at 77 K",
                                                      "Nitrogen, second table", "No mnemonic", kBrowse}));
    EXPECT_EQ(combo->currentIndex(), 0);

    combo->setCurrentIndex(1);  // the user chooses argon
    EXPECT_EQ(U(gas.GetAdsorptiveName()), "Ar");
    EXPECT_DOUBLE_EQ(gas.GetMolecularWeight(), 39.948);
    EXPECT_DOUBLE_EQ(gas.GetNonidealityFactor(), 6.2e-5) << "the whole record comes from the file";
    // Row 0 takes the name of the loaded gas and is selected again, so the file rows keep their
    // places and nitrogen is still row 2 for the next choice.
    EXPECT_EQ(Items(combo)[0], "Ar");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(view.modified);

    // The table is filled again so that finding it empty after the next load proves something.
    gas.GetGasTable().SetData(table);
    field.SetClearCompressibilityOnLoad(true);
    combo->setCurrentIndex(2);  // then nitrogen, its gas table cleared
    EXPECT_EQ(U(gas.GetAdsorptiveName()), "N2");
    EXPECT_TRUE(gas.GetGasTable().IsEmpty());

    // One revert goes back past both loads, to the adsorptive as it was when the field was
    // attached and not to argon.
    EXPECT_TRUE(field.Revert());
    EXPECT_EQ(U(gas.GetAdsorptiveName()), "Mine");
    EXPECT_DOUBLE_EQ(gas.GetMolecularWeight(), 12.5);
    EXPECT_DOUBLE_EQ(gas.GetGasTable().GetData().molecularWeight, 16.0);
}

TEST_F(AdsorptiveCombosTest, ChoosingTheCurrentAdsorptiveOrAnUnreadableFileLoadsNothing)
{
    CAdsorptiveDataSubset gas(nullptr, CAdsorptiveDataSubset::kFileBlockId, S("N2"));
    MakeMine(gas);
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));

    combo->setCurrentIndex(3);  // "Nitrogen, second table": it holds no record
    EXPECT_EQ(U(gas.GetAdsorptiveName()), "Mine");
    EXPECT_DOUBLE_EQ(gas.GetNonidealityFactor(), 1e-4) << "no defaults in place of the file's record";
    EXPECT_EQ(combo->currentIndex(), 0) << "the list shows the adsorptive held again";
    EXPECT_FALSE(view.modified);

    browse.Cancel();
    // Browse is the last row. Cancelling has to leave the record, the selection and the modified
    // flag as they were, though the request itself was made.
    combo->setCurrentIndex(combo->count() - 1);
    EXPECT_EQ(browse.requests.size(), 1u);
    EXPECT_TRUE(browse.requests[0].excludedIdentityKinds.empty());
    EXPECT_EQ(U(browse.requests[0].startPath), (param / "*.ADP").string());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(view.modified);
}

TEST_F(AdsorptiveCombosTest, BrowsedAdsorptiveFileIsLoadedAndTypingRenamesTheAdsorptive)
{
    // This folder lies outside the one the list is read from, so its file can be reached through
    // Browse alone.
    const std::filesystem::path elsewhere = program / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    WriteGasFile(elsewhere, {"co2.ADP", "Carbon dioxide", "", "CO2"}, SGas{"CO2", 44.01});
    CAdsorptiveDataSubset gas(nullptr, CAdsorptiveDataSubset::kFileBlockId, S("N2"));
    CLocalAdsorptiveCombo field(kComboId, &gas);
    // CBS_DROPDOWN gives the combo the line edit that the typing below needs.
    QComboBox* combo = AddCombo(res::style::CBS_DROPDOWN | res::style::WS_TABSTOP);
    ASSERT_TRUE(testui::AttachAndLoad(field, view));

    browse.Accept(elsewhere / "co2.ADP");
    combo->setCurrentIndex(combo->count() - 1);
    EXPECT_EQ(U(gas.GetAdsorptiveName()), "CO2");
    EXPECT_DOUBLE_EQ(gas.GetMolecularWeight(), 44.01);

    // Key events need an active window and a focused edit.
    ASSERT_TRUE(testui::ShowAndActivate(view));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Carbon");
    // The name follows the typing at once; the test neither presses Enter nor leaves the field.
    EXPECT_EQ(U(gas.GetAdsorptiveName()), "Carbon");
}

TEST_F(AdsorptiveCombosTest, SavingANewAdsorptiveFileRebuildsTheSharedListAndTheLocalCombo)
{
    SettleFolder();
    // All four .ADP files count, including the one without a record and the one without a
    // mnemonic.
    ASSERT_EQ(GetSharedAdsorptiveList().size(), 4u);
    CAdsorptiveDataSubset gas(nullptr, CAdsorptiveDataSubset::kFileBlockId, S("N2"));
    CLocalAdsorptiveCombo field(kComboId, &gas);
    QComboBox* combo = AddCombo();
    ASSERT_TRUE(testui::AttachAndLoad(field, view));
    // Six rows: the adsorptive held, the four files and Browse.
    ASSERT_EQ(combo->count(), 6);
    field.Refresh();  // the first check always finds a change
    // The altered text serves as a marker: a rebuild would write the description back over it.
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
    // The marker has gone and Krypton stands between argon and nitrogen, so this refresh did
    // rebuild the rows.
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"N2", "Argon at 87 K", "Krypton", "Nitrogen at 77 K",
                                                      "Nitrogen, second table", "No mnemonic", kBrowse}));
}

TEST_F(AdsorptiveCombosTest, AFileSavedWithinTheSecondOfTheLastLookJoinsTheSharedList)
{
    // The times in whole seconds of the folder and its newest file stay as the last look saw them.
    const auto stamp = std::filesystem::file_time_type::clock::now();
    // Adding a file moves the folder's own time, so this has to run again after each write to put
    // the old times back.
    const auto restamp = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(param))
            std::filesystem::last_write_time(entry.path(), stamp);
        std::filesystem::last_write_time(param, stamp);
    };
    restamp();
    ASSERT_EQ(GetSharedAdsorptiveList().size(), 4u);

    Write({"kr.ADP", "Krypton", "", "Kr"});
    restamp();
    // Every time is the same as at the previous look, so a check that compared times alone would
    // still answer 4.
    EXPECT_EQ(GetSharedAdsorptiveList().size(), 5u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace combo_test
