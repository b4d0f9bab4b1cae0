/*
 * Checks a list of SPC variables that lives as a section of a store: what a fresh list holds, and
 * how entries are copied, named, stored and read back. Lists built from the manager alone work in
 * memory, while the tests at the end give a file spec in the fixture's folder and must call Open
 * before using the store. Comparisons of stored bytes go through one helper that writes a record
 * to a string. Entry 0 is the empty variable with id 0, so appended variables start at index 1.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/HubCode.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// The expectation is not fatal, so after a failed write the caller still gets whatever bytes were
// produced and compares those.
std::string Stored(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

// Each test gets its own folder and manager. Members are destroyed in reverse order, so the
// manager is gone before the folder object is.
class SPCVarList : public ::testing::Test {
protected:
    // Built anew from the folder on each call, so two lists in one test that use it name the same
    // store file.
    CFileSpec StoreSpec() const { return CFileSpec(CStr::FromUtf8((folder / "SPC_DATA.dat").string())); }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

TEST_F(SPCVarList, FreshListHoldsOnlyTheEmptyVariable)
{
    CGasLibSPCVarList list(&manager);
    ASSERT_EQ(list.GetCount(), 1);
    ASSERT_NE(list.GetAt(0), nullptr);
    EXPECT_EQ(list.GetAt(0)->GetId(), 0);
    // Even the empty variable has the list's own variable class, not the base class.
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(list.GetAt(0)), nullptr);
    EXPECT_EQ(list.GetAt(0)->GetName(ESPCNameForm::ListName), CStr(2101u));
    // An index past the end gives null, so callers can probe without checking the count first.
    EXPECT_EQ(list.GetAt(1), nullptr);
}

TEST_F(SPCVarList, ResetGoesBackToTheEmptyVariable)
{
    CGasLibSPCVarList list(&manager);
    // Brings the count to 2, so the count of 1 below shows that the reset removed an entry.
    list.Append(CGasLibSPCVariable(108, 1, 2));
    list.SetDefaults();
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->GetId(), 0);
}

TEST_F(SPCVarList, AppendClonesAndIndexOfIdFindsTheFirst)
{
    CGasLibSPCVarList list(&manager);
    CGasLibSPCVariable bet(108, 1.0, 0.0);
    EXPECT_TRUE(list.Append(bet));
    EXPECT_TRUE(list.Append(CGasLibSPCVariable(108, 2.0, 0.0)));
    ASSERT_EQ(list.GetCount(), 3);
    // The list holds its own copy: changing the caller's variable to 9.0 afterwards leaves the
    // stored parameter at 1.0.
    EXPECT_NE(list.GetAt(1), &bet);
    bet.SetFirstParam(9.0);
    EXPECT_EQ(list.GetAt(1)->GetFirstParam(), 1.0);
    // Ids may repeat. Entries 1 and 2 both have id 108 and the lower index wins; an id that is
    // absent gives -1.
    EXPECT_EQ(list.IndexOfId(108), 1);
    EXPECT_EQ(list.IndexOfId(0), 0);
    EXPECT_EQ(list.IndexOfId(109), -1);
}

TEST_F(SPCVarList, PickerEntriesAreTheListNamesInOrder)
{
    CGasLibSPCVarList list(&manager);
    list.Append(CGasLibSPCVariable(108, 0.0, 0.0));
    // An entry without a variable is put in through the table, because the list's own Append is
    // given a variable to clone.
    list.GetTable().Append(std::unique_ptr<CBaseSPCVariable>());
    list.Append(CGasLibSPCVariable(300, 0.0, 0.0));
    const std::vector<CStr> names = list.GetListNames();
    // The null entry still takes a place, so a position in the picker equals the index in the
    // list: empty variable, 108, null, 300.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], CStr(2101u));
    EXPECT_EQ(names[1], list.GetAt(1)->GetName(ESPCNameForm::ListName));
    EXPECT_FALSE(names[1].IsEmpty());
    EXPECT_TRUE(names[2].IsEmpty());
    EXPECT_TRUE(names[3].IsEmpty());  // an id nobody knows stays without a name
}

TEST_F(SPCVarList, CloneIsUnboundAndOfTheSameClass)
{
    CGasLibSPCVarList list(&manager);
    list.Append(CGasLibSPCVariable(120, 0.5, 0.0));
    const auto copy = list.Clone();
    ASSERT_NE(dynamic_cast<CGasLibSPCVarList*>(copy.get()), nullptr);
    EXPECT_FALSE(copy->IsOpen());
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(copy->GetAt(1)), nullptr);
    // The copy must have variables of its own; equal stored bytes below show that the contents are
    // nevertheless the same.
    EXPECT_NE(copy->GetAt(1), list.GetAt(1));
    EXPECT_EQ(Stored(*copy), Stored(list));

    // The counterpart: cloning a base list must not yield the derived class.
    CBaseSPCVarList base(&manager);
    const auto baseCopy = base.Clone();
    EXPECT_EQ(dynamic_cast<CGasLibSPCVarList*>(baseCopy.get()), nullptr);
}

TEST_F(SPCVarList, NamesAndFamily)
{
    CGasLibSPCVarList gas(&manager);
    CBaseSPCVarList base(&manager);
    EXPECT_EQ(gas.GetName(), CStr(7828u));
    EXPECT_FALSE(gas.GetName().IsEmpty());
    EXPECT_TRUE(base.GetName().IsEmpty());
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(gas.NewVariable().get()), nullptr);
    EXPECT_EQ(dynamic_cast<CGasLibSPCVariable*>(base.NewVariable().get()), nullptr);
    // The callback would report success, so false shows that the base list has no options to edit
    // and does not pass the callback's answer on.
    EXPECT_FALSE(base.EditOptions([](CGasLibSPCVarList&) { return true; }));
}

TEST_F(SPCVarList, WithoutTheOptionsDialogNothingIsEdited)
{
    CGasLibSPCVarList list(&manager);
    // An empty callback stands for a missing dialog; the list must report that nothing was edited.
    EXPECT_FALSE(list.EditOptions({}));
}

TEST_F(SPCVarList, StoredBodyIsTheTableRecord)
{
    CGasLibSPCVarList list(&manager);
    list.Append(CGasLibSPCVariable(100, 0.0, 0.0));
    // The parts add up to 44 bytes: 1 for the section, 3 for the table's version and count, then 2
    // + 18 for each of the two entries. An entry's leading word is 0 when a variable follows.
    const std::string expected = Bytes({0x01,                    // the section's version
                                        0x01, 0x02, 0x00,        // the table: version, count 2
                                        0x00, 0x00}) +           // entry 0 holds a variable
                                 std::string(18, '\0') +         // the empty variable
                                 Bytes({0x00, 0x00, 0x64, 0x00}) + std::string(16, '\0');  // id 100
    EXPECT_EQ(Stored(list), expected);
    EXPECT_EQ(list.GetStoredSize(), expected.size());
    // The section adds just its version byte to the table's record, here 43 + 1.
    EXPECT_EQ(list.GetStoredSize(), list.GetTable().GetStoredSize() + 1);
}

TEST_F(SPCVarList, BrokenRecordGivesTheDefaults)
{
    CGasLibSPCVarList source(&manager);
    source.Append(CGasLibSPCVariable(108, 1.0, 0.0));
    const std::string bytes = Stored(source);

    CGasLibSPCVarList list(&manager);
    // Three bytes short, the record breaks off inside the last parameter of id 108. The list must
    // then hold its defaults, not the entries that were read before the cut.
    std::istringstream in(bytes.substr(0, bytes.size() - 3), std::ios::binary);
    EXPECT_FALSE(list.Read(in));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->GetId(), 0);

    // The same list object is read again, so a failed read must not keep it from taking a whole
    // record later.
    std::istringstream whole(bytes, std::ios::binary);
    ASSERT_TRUE(list.Read(whole));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(list.GetAt(1)), nullptr);
    EXPECT_EQ(list.GetAt(1)->GetId(), 108);
}

TEST_F(SPCVarList, SavedInTheStoreAndReadBack)
{
    {
        // The inner block destroys the writing list before the second list opens the same file.
        CGasLibSPCVarList list(&manager, StoreSpec(), 4, 1);
        list.Open();
        ASSERT_TRUE(list.IsOpen());
        EXPECT_EQ(list.GetCount(), 1);  // a new store: the defaults
        list.Append(CGasLibSPCVariable(146, 0.0, 0.0));
        // Save puts the section into the store and Commit follows on the file itself; the second
        // list reads what both steps leave behind.
        ASSERT_TRUE(list.Save(CFileSpec::Empty()));
        ASSERT_TRUE(list.GetFile()->Commit());
    }
    CGasLibSPCVarList read(&manager, StoreSpec(), 3, 1);
    read.Open();
    ASSERT_TRUE(read.IsOpen());
    // The empty variable is stored as well, so the appended 146 comes back at index 1 of two.
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(1)->GetId(), 146);
}

TEST_F(SPCVarList, AgreesToAnotherWriterOfTheStore)
{
    CGasLibSPCVarList list(&manager, StoreSpec(), 4, 1);
    list.Open();
    ASSERT_TRUE(list.IsOpen());
    const SHubCode file = list.GetFileKey();
    CBaseRequest takeForWriting(CBaseRequest::kTakeCode, 4);
    // The list agrees only to this pairing of its file's key with a request to take for writing;
    // the checks below vary one part at a time.
    EXPECT_EQ(list.AnswerRequest(file, takeForWriting), CBaseVXI::kAgree);

    // Anything else is answered as any section answers it.
    CGasLibSPCVarList other(&manager);
    CBaseRequest takeForReading(CBaseRequest::kTakeCode, 3);
    // The qualified call skips the list's own override, giving the plain section answer to compare
    // with.
    EXPECT_EQ(list.AnswerRequest(file, takeForReading), list.CCoordSubset::AnswerRequest(file, takeForReading));
    // Same file name but the block's code instead of the file's, so the special answer must not
    // apply.
    const SHubCode block(CBaseSPCVarList::kBlockId, file.name);
    EXPECT_EQ(list.AnswerRequest(block, takeForWriting), list.CCoordSubset::AnswerRequest(block, takeForWriting));
    // The section itself would refuse a second writer of its file.
    EXPECT_EQ(list.CCoordSubset::AnswerRequest(file, takeForWriting), CBaseVXI::kRefuse);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
