/*
 * Checks the record kept for each instrument kind: its file wildcards and type id, the table that
 * formats values, the step captions and the script library it owns. GetInstrumentFileNames hands
 * out references to records shared by the whole process, so tests that change those put them back
 * to empty before they end. The other tests that change a record build one of their own. Fake
 * steps count their deletions, which shows when a record lets its objects go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/ScriptLibraryObject.h"
#include "storage/scriptservices/ServiceTestFileTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

// A step prototype that reports whether it is active and counts its deletion.
class CFakeStep : public CScriptLibraryObject {
public:
    CFakeStep(bool active, int* deleted) : m_active(active), m_deleted(deleted) {}
    ~CFakeStep() override
    {
        // Owners delete steps through the base class, whose destructor is virtual, so the count is
        // also right there.
        if (m_deleted != nullptr)
            ++*m_deleted;
    }
    bool IsActive() const override { return m_active; }

private:
    bool m_active;
    int* m_deleted;
};

std::vector<std::unique_ptr<CScriptLibraryObject>> MakeSteps(std::initializer_list<int> states, int* deleted)
{
    // 1 active, 0 inactive, -1 an empty slot.
    std::vector<std::unique_ptr<CScriptLibraryObject>> steps;
    // Empty slots stay in the vector, so a state's place in the list is also the object's index in
    // the record.
    for (int state : states)
        steps.push_back(state < 0 ? nullptr : std::make_unique<CFakeStep>(state == 1, deleted));
    return steps;
}

TEST(InstrumentFileNamesTest, RecordOfEachKind)
{
    SInstrumentFileNames& analyser = GetInstrumentFileNames(0);
    SInstrumentFileNames& station = GetInstrumentFileNames(1);
    EXPECT_EQ(analyser.GetKind(), 0);
    EXPECT_EQ(station.GetKind(), 1);
    EXPECT_NE(&analyser, &station);
    // Any kind other than 1 that is tried here, negative or huge, falls back to the record of kind
    // 0.
    for (int other : {2, -1, 0x7FFFFFFF})
        EXPECT_EQ(&GetInstrumentFileNames(other), &analyser) << other;

    EXPECT_EQ(CStr(analyser.GetSvtWildcard()).Text(), u"*.SVT");
    EXPECT_EQ(CStr(analyser.GetSacWildcard()).Text(), u"*.SAC");
    EXPECT_EQ(CStr(analyser.GetSroWildcard()).Text(), u"*.SRO");
    EXPECT_EQ(analyser.GetServiceTestTypeId(), 1050);
    EXPECT_EQ(CStr(station.GetSvtWildcard()).Text(), u"*.SVT-Q38");
    EXPECT_EQ(CStr(station.GetSacWildcard()).Text(), u"*.SAC-Q38");
    EXPECT_EQ(CStr(station.GetSroWildcard()).Text(), u"*.SRO-Q38");
    EXPECT_EQ(station.GetServiceTestTypeId(), 1620);
}

TEST(InstrumentFileNamesTest, FormatsByTableEntry)
{
    // After the first number come the width, the precision and the style, where 1 gives exponent
    // form. Entry 0 turns 3.14159 into 4 characters padded to 7; entry 1 turns 12345.678 into 9
    // characters padded to 10.
    const SValueFormatEntry table[] = {
        {100, 7, 2, 0},
        {101, 10, 3, 1},
        {102, 0, 0, 0},
        {103, 3, 4, 0},  // a width below the text's length widens the field
    };
    SInstrumentFileNames record(0);
    EXPECT_TRUE(record.FormatValue(0, 3.14159).IsEmpty());  // no table yet
    const int further = 0;
    // The record keeps the pointers and does not copy the tables, as the checks below show, so
    // both must stay alive while it uses them.
    record.SetFormatTable(4, table, &further);
    EXPECT_EQ(record.GetFormatCount(), 4);
    EXPECT_EQ(record.GetFormatTable(), table);
    EXPECT_EQ(record.GetFurtherTable(), &further);

    struct Case {
        int index;
        double value;
        const char* expected;
    };
    // Entries are found by position, not by their first number. With 4 entries, the indexes 4, -1
    // and 1000 give an empty text. A tie such as 2.5 without decimals rounds to the even digit, 2.
    const Case cases[] = {
        {0, 3.14159, "   3.14"}, {0, -2.5, "  -2.50"},   {1, 12345.678, " 1.235e+04"},
        {2, 2.5, "2"},          {3, 1.0, "1.0000"},      {4, 1.0, ""},
        {-1, 1.0, ""},          {1000, 1.0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(record.FormatValue(c.index, c.value).ToUtf8(), c.expected) << c.index << " " << c.value;
}

TEST(InstrumentFileNamesTest, CountWithoutTableFormatsNothing)
{
    SInstrumentFileNames record(1);
    // A count of 20 promises entries that a null table cannot supply, so the table itself has to
    // be checked before index 0 is read.
    record.SetFormatTable(20, nullptr, nullptr);
    EXPECT_TRUE(record.FormatValue(0, 1.0).IsEmpty());
}

TEST(InstrumentFileNamesTest, LibraryValueOfTheAnalyserEndsAtItsTable)
{
    std::vector<SValueFormatEntry> table(45, SValueFormatEntry{0, 5, 1, 0});
    // Marks the last entry, so that 2.000 can only come from index 44 and not from a neighbour.
    table[44].precision = 3;
    GetInstrumentFileNames(0).SetFormatTable(45, table.data(), nullptr);
    EXPECT_EQ(FormatLibraryValue(44, 0, 2.0).ToUtf8(), "2.000");
    EXPECT_EQ(FormatLibraryValue(0, 0, 2.0).ToUtf8(), "  2.0");
    // The first index past the 45 entries; both it and the next give an empty text.
    EXPECT_TRUE(FormatLibraryValue(45, 0, 2.0).IsEmpty());
    EXPECT_TRUE(FormatLibraryValue(46, 0, 2.0).IsEmpty());
    // The degassing station's record has its own (still empty) table.
    EXPECT_TRUE(FormatLibraryValue(0, 1, 2.0).IsEmpty());
    // The shared record would otherwise keep pointing into the local vector after the test. The
    // checks above are EXPECT, which carry on after a failure, so this line is still reached.
    GetInstrumentFileNames(0).SetFormatTable(0, nullptr, nullptr);
    EXPECT_TRUE(FormatLibraryValue(0, 0, 2.0).IsEmpty());
}

TEST(InstrumentFileNamesTest, StepCaptionsInKeyOrder)
{
    SInstrumentFileNames record(0);
    EXPECT_TRUE(record.GetStepCaptions().empty());
    EXPECT_TRUE(record.GetStepCaption(0).IsEmpty());

    // Keys are added out of order so that the sorted result cannot come from the order of
    // insertion.
    record.AddStepCaption(2, 30137);
    record.AddStepCaption(0, 30135);
    record.AddStepCaption(1, 30136);
    record.AddStepCaption(0, 30142);  // the key keeps its first id

    const std::vector<CStr> captions = record.GetStepCaptions();
    ASSERT_EQ(captions.size(), 3u);
    const unsigned int expected[] = {30135, 30136, 30137};
    for (std::size_t i = 0; i < 3; ++i) {
        // Guards the comparison that follows: if the string ids had no text, both sides would be
        // empty and still match.
        EXPECT_FALSE(captions[i].IsEmpty()) << i;
        EXPECT_EQ(captions[i].Text(), CStr(expected[i]).Text()) << i;
        EXPECT_EQ(record.GetStepCaption(static_cast<int>(i)).Text(), captions[i].Text()) << i;
    }
    EXPECT_TRUE(record.GetStepCaption(3).IsEmpty());
    EXPECT_TRUE(record.GetStepCaption(-1).IsEmpty());
}

TEST(InstrumentFileNamesTest, LibraryIsStored)
{
    int deleted = 0;  // outlives the record, whose steps count into it when they go
    SInstrumentFileNames record(1);
    record.SetScriptLibrary(CStr(u"Q38 Library"), 3, MakeSteps({0, 1}, &deleted));
    EXPECT_EQ(record.GetLibraryName().Text(), u"Q38 Library");
    EXPECT_EQ(record.GetLibraryVersion(), 3);
    // Inactive objects count too. Storing moves them into the record, so none has been deleted
    // yet.
    EXPECT_EQ(record.GetObjectCount(), 2);
    EXPECT_EQ(deleted, 0);
}

TEST(InstrumentFileNamesTest, LibraryWithoutRegistrarIsStillStored)
{
    int deleted = 0;
    SInstrumentFileNames record(0);
    record.SetScriptLibrary(CStr(u"Lib"), 1, MakeSteps({1}, &deleted));
    EXPECT_EQ(record.GetObjectCount(), 1);
}

TEST(InstrumentFileNamesTest, FindsTheFirstActiveObject)
{
    SInstrumentFileNames record(0);
    EXPECT_EQ(record.FindActiveObject(), nullptr);
    int deleted = 0;
    record.SetScriptLibrary(CStr(u"Lib"), 1, MakeSteps({-1, 0, 1, 1}, &deleted));
    // Slot 0 is empty and slot 1 inactive, so slot 2 is found and the active one in slot 3 is
    // never chosen.
    EXPECT_EQ(record.FindActiveObject(), record.GetObject(2));
    // Null stands both for an empty slot, as here, and for an index past the end, as with 4 below.
    EXPECT_EQ(record.GetObject(0), nullptr);
    EXPECT_EQ(record.GetObject(4), nullptr);

    record.SetScriptLibrary(CStr(u"Lib"), 2, MakeSteps({-1, 0}, &deleted));
    // Four slots were replaced, but the empty one had no object to delete.
    EXPECT_EQ(deleted, 3);  // the replaced library's objects are deleted
    EXPECT_EQ(record.FindActiveObject(), nullptr);
}

TEST(InstrumentFileNamesTest, FreeingDeletesTheObjectsOfBothKinds)
{
    int deleted = 0;
    GetInstrumentFileNames(0).SetScriptLibrary(CStr(u"Analyser"), 5, MakeSteps({1, 0}, &deleted));
    GetInstrumentFileNames(1).SetScriptLibrary(CStr(u"Station"), 6, MakeSteps({1}, &deleted));
    // Frees both shared records while the counter still exists, as the steps hold its address: 2
    // deletions from kind 0 and 1 from kind 1.
    FreeInstrumentLibraries();
    EXPECT_EQ(deleted, 3);
    for (int kind : {0, 1}) {
        EXPECT_EQ(GetInstrumentFileNames(kind).GetObjectCount(), 0) << kind;
        EXPECT_EQ(GetInstrumentFileNames(kind).FindActiveObject(), nullptr) << kind;
    }
    // A repeated call must find the records empty and delete nothing twice.
    FreeInstrumentLibraries();  // nothing left to free
    EXPECT_EQ(deleted, 3);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
