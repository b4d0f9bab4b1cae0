// The stored list of sub-reports: its record, reading into the entries it has (or new
// plain ones), all-or-nothing reads, and its Yes/No options table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "reports/model/reporttypes/BaseReportList.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/items/ReportBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// A sub-report of a report type's own class, counting its deletions.
class CCountedSubReport : public CBaseReport {
public:
    // Without a counter, the deletion goes uncounted. A counter that is passed in must outlive the
    // object, because the destructor writes to it.
    explicit CCountedSubReport(const CStr& name, int* deleted = nullptr) : CBaseReport(name), m_deleted(deleted) {}
    ~CCountedSubReport() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    CStr GetTypeName() const override { return CStr(u"CCountedSubReport"); }

private:
    int* m_deleted;
};

// Goes through the container's public Write, so one helper serves a list as well as a single
// sub-report.
std::string Stored(const CBaseDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

// The list's stored record, built field by field: per entry -1 empty, else the switch.
std::string ListRecord(const std::vector<int>& entries)
{
    // Layout: one version byte, a 16-bit count, then the entries. {1, -1} gives 3 bytes of header,
    // 2 + 1 + 2 for the filled entry and 2 for the empty one, 10 in all.
    ReportBytes bytes;
    bytes.U8(1).U16(entries.size());
    for (int entry : entries) {
        // The flag is 1 for an empty entry and nothing follows it. A filled entry has flag 0 and
        // then its own record: a version byte and the 16-bit switch.
        if (entry < 0)
            bytes.U16(1);
        else
            bytes.U16(0).U8(1).U16(entry);
    }
    return bytes.str();
}

// The switches of the entries, -1 for an empty entry.
std::vector<int> Switches(const CBaseReportList& list)
{
    // Null is tested before the switch is read, since an entry may be empty. A list of selected,
    // deselected and empty gives {1, 0, -1}.
    std::vector<int> switches;
    for (const CBaseReport* entry : list)
        switches.push_back(entry ? (entry->IsSelected() ? 1 : 0) : -1);
    return switches;
}

// Starts each test with a full list whose switches are {1, 0}. The two differ so that a read that
// mixes up entries, or changes just one, shows.
struct TwoEntryList : ::testing::Test {
    TwoEntryList()
    {
        list.SetAt(0, first);
        list.SetAt(1, second);
        second->SetSelected(false);
    }
    // Declared before the list on purpose: members are destroyed in reverse order, and the list's
    // destructor still deletes entries that count into this variable.
    int deleted = 0;
    CBaseReportList list{2};
    // Both objects are made by member initialisers, before the constructor body hands them to the
    // list. From then on the list owns them, and these pointers are only for comparing and for
    // reading entries that are still alive.
    CCountedSubReport* first = new CCountedSubReport(u"Isotherm Table", &deleted);
    CCountedSubReport* second = new CCountedSubReport(u"Pore Results", &deleted);
};

using BaseReportList = TwoEntryList;

}  // namespace

// 13 is the 3-byte header plus two filled entries of 5 bytes each. GetStoredSize must agree with
// what Write really puts out.
TEST_F(BaseReportList, TwoEntriesStoreThirteenBytes)
{
    EXPECT_EQ(Stored(list), ListRecord({1, 0}));
    EXPECT_EQ(Stored(list).size(), 13u);
    EXPECT_EQ(list.GetStoredSize(), 13u);
}

TEST_F(BaseReportList, AnEmptyEntryStoresItsFlagAlone)
{
    // Setting null over an owned entry deletes the old one at once, which the counter shows.
    list.SetAt(1, nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Stored(list), ListRecord({1, -1}));
    EXPECT_EQ(list.GetStoredSize(), 10u);
}

// The record carries no class, only the switch. Reading therefore has to reuse the objects already
// in the list; replacing them would lose the report type's own subclass. The same pointers and a
// deletion count of 0 prove the reuse.
TEST_F(BaseReportList, ReadsIntoTheEntriesItHasKeepingTheirClass)
{
    std::istringstream in(ListRecord({0, 1}), std::ios::binary);
    EXPECT_NE(list.Read(in), 0);
    EXPECT_EQ(list.GetAt(0), first);
    EXPECT_EQ(list.GetAt(1), second);
    EXPECT_EQ(Switches(list), (std::vector<int>{0, 1}));
    EXPECT_EQ(deleted, 0);
}

// Entries beyond those the list has cannot know their class, so they become plain CBaseReport
// objects with the default name "ERROR". Only the switch comes from the record.
TEST_F(BaseReportList, AMoreEntriesRecordAddsPlainSubReports)
{
    std::istringstream in(ListRecord({1, 1, 0}), std::ios::binary);
    EXPECT_NE(list.Read(in), 0);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0), first);
    EXPECT_EQ(typeid(*list.GetAt(2)), typeid(CBaseReport));
    EXPECT_EQ(list.GetAt(2)->GetName().Text(), u"ERROR");
    EXPECT_EQ(Switches(list), (std::vector<int>{1, 1, 0}));
}

TEST_F(BaseReportList, EntriesStoredEmptyOrLeftOutAreDeleted)
{
    // One empty entry stands for both cases: slot 0 is stored empty and slot 1 is left out by the
    // count of 1. Both old objects go, so the counter reaches 2, and first and second must not be
    // used after the read.
    std::istringstream in(ListRecord({-1}), std::ios::binary);
    EXPECT_NE(list.Read(in), 0);
    EXPECT_EQ(Switches(list), (std::vector<int>{-1}));
    EXPECT_EQ(deleted, 2);
}

// A failed read must leave the list as it was, even when the cut falls after complete entries. New
// values may therefore be applied only once the whole record has been read.
TEST_F(BaseReportList, EveryTruncationIsRefusedAndChangesNothing)
{
    // The first two switches are the opposite of the fixture's {1, 0}, so an entry applied too
    // early would be noticed. The record is 3 + 3 * 5 = 18 bytes, so lengths 0 to 17 are tried.
    const std::string whole = ListRecord({0, 1, 1});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::istringstream in(whole.substr(0, length), std::ios::binary);
        EXPECT_EQ(list.Read(in), 0) << length;
        EXPECT_TRUE(in.fail()) << length;
        EXPECT_EQ(list.GetAt(0), first);
        EXPECT_EQ(list.GetAt(1), second);
        EXPECT_EQ(Switches(list), (std::vector<int>{1, 0})) << length;
        // No snapshot may be left behind on an entry after the refusal.
        EXPECT_FALSE(first->HasSnapshot());
        EXPECT_EQ(deleted, 0);
    }
}

TEST_F(BaseReportList, RefusesUnreadableRecordsAndEntries)
{
    // In the last two cases the first entry is complete and holds switch 0, and only the second is
    // unreadable. The first must still keep its 1, which shows that the refusal covers the list as
    // a whole.
    const std::string cases[] = {
        ReportBytes().U8(2).U16(0).str(),                                  // a newer list
        ReportBytes().U8(0).U16(0).str(),                                  // no version
        ReportBytes().U8(1).U16(2).U16(0).U8(1).U16(0).U16(2).str(),       // a flag of neither kind
        ReportBytes().U8(1).U16(2).U16(0).U8(1).U16(0).U16(0).U8(2).U16(0).str(),  // a newer entry
    };
    for (const std::string& bytes : cases) {
        std::istringstream in(bytes, std::ios::binary);
        EXPECT_EQ(list.Read(in), 0);
        EXPECT_EQ(Switches(list), (std::vector<int>{1, 0}));
        EXPECT_EQ(list.GetCount(), 2);
        EXPECT_EQ(deleted, 0);
    }
}

// Reading may have to delete or create entries, which a list that doesn't own them cannot do. It
// refuses before touching the stream, so the position stays at 0 and the record is still there for
// the caller.
TEST(BaseReportListOwnership, ATableThatDoesNotOwnItsEntriesRefusesToRead)
{
    CBaseReport entry;
    CBaseReportList list(1, false);
    list.SetAt(0, &entry);
    // Two deselected entries are stored while the list has one selected entry, so both a changed
    // count and a changed switch would show.
    std::istringstream in(ListRecord({0, 0}), std::ios::binary);
    EXPECT_EQ(list.Read(in), 0);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(entry.IsSelected());
    EXPECT_EQ(in.tellg(), 0);  // nothing taken from the stream
}

// Each name gets a colon, and its switch becomes Yes or No in the second column. The table is
// linked to the item passed as its predecessor.
TEST_F(BaseReportList, WritesAYesNoRowPerSubReport)
{
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportTextData* before = page->AddTextItem();
    CReportTableData* table = list.WriteOptionsTable(page, model, true, before);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), CStr(3067u));
    // Two empty texts would also compare equal, so this makes sure that string 3067 really exists.
    EXPECT_FALSE(table->GetTitle().IsEmpty());
    EXPECT_EQ(table->GetRect().left, 75);
    EXPECT_EQ(table->GetRect().right, 775);
    EXPECT_EQ(table->GetLinkId(0), static_cast<std::int32_t>(before->GetId()));
    ASSERT_EQ(table->GetColumnCount(), 2u);
    STableColumnInfo* names = table->GetColumn(0);
    STableColumnInfo* values = table->GetColumn(1);
    ASSERT_EQ(names->GetRowCount(), 2u);
    EXPECT_EQ(names->GetCellText(0).Text(), u"Isotherm Table:");
    EXPECT_EQ(values->GetCellText(0).Text(), u"Yes");
    EXPECT_EQ(names->GetCellText(1).Text(), u"Pore Results:");
    EXPECT_EQ(values->GetCellText(1).Text(), u"No");
}

// With slot 0 empty only "Pore Results" is left, which is deselected, so the single row reads No.
// The false argument hides the title.
TEST_F(BaseReportList, TheOptionsTableSkipsEmptyEntriesAndHonoursTheShowFlag)
{
    list.SetAt(0, nullptr);
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportTableData* table = list.WriteOptionsTable(page, model, false, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->IsTitleShown());
    ASSERT_EQ(table->GetColumn(1)->GetRowCount(), 1u);
    EXPECT_EQ(table->GetColumn(1)->GetCellText(0).Text(), u"No");
    // Without a page there is nowhere to put the table, and the call returns null.
    EXPECT_EQ(list.WriteOptionsTable(nullptr, model, true, nullptr), nullptr);
}

TEST_F(BaseReportList, ShrinkingDeletesTheOwnedTailAndSetAtPastTheEndTakesNothing)
{
    EXPECT_EQ(list.SetSize(1), 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(list.GetAt(0), first);
    // An index past the end gives null rather than an error.
    EXPECT_EQ(list.GetAt(5), nullptr);
    CBaseReport outside;
    // The object lives on the stack, so the refusal matters: a list that took it would later
    // delete it. A refused object stays with the caller. Growing is left to Append, which takes
    // the list from 1 to 2 entries.
    EXPECT_FALSE(list.SetAt(1, &outside));
    EXPECT_TRUE(list.Append(new CBaseReport(u"Third")));
    EXPECT_EQ(list.GetCount(), 2);
}

// Replacing with null, shrinking to nothing and destroying the list are the three points where an
// owning list deletes. The inner block ends the list's life before the counter is checked.
TEST(BaseReportListOwnership, ATableThatDoesNotOwnItsEntriesNeverDeletesThem)
{
    int deleted = 0;
    CCountedSubReport entry(u"Kept", &deleted);
    {
        CBaseReportList list(1, false);
        list.SetAt(0, &entry);
        list.SetAt(0, nullptr);
        list.SetAt(0, &entry);
        list.SetSize(0);
    }
    EXPECT_EQ(deleted, 0);
}

}  // namespace VESTRA_TEST_FILE
