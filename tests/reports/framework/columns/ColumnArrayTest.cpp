// The column array of a report table: its 13-byte stored form, the bounds of SetColumn
// and GetColumn, and EditColumns around the chooser (a fake maker here): Cancel puts the
// choice back, and no path leaves its undo snapshot behind.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/reports/framework/columns/FakeColumnArray.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Choices 2, 1, 3, 4, 5, 6, little-endian after the version byte.
const std::string kStored = Bytes({0x01, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00});

// Sets the columns from 0 upwards through SetColumn, so its rules hold here too: a negative value
// would leave its column as it was, and columns beyond the list keep their choice.
void Choose(CColumnArray& columns, std::initializer_list<int> values)
{
    int column = 0;
    for (const int value : values)
        columns.SetColumn(column++, value);
}

// The written record stands for the whole state of the array, so one comparison covers the six
// choices and the version byte.
std::string Stored(const CColumnArray& columns)
{
    std::ostringstream out;
    EXPECT_NE(columns.Write(out), 0);
    return out.str();
}

class ColumnArrayTest : public ::testing::Test {
protected:
    ColumnArrayTest()
    {
        // The maker is shared by the whole program. It is saved here and put back in the
        // destructor, because tests install lambdas that refer to their own locals and must not be
        // called once those are gone.
        m_installed = GetColumnChooserMaker();
        columns.SetDefaults();
        Choose(columns, {2, 1, 3, 4, 5, 6});
    }
    ~ColumnArrayTest() override { SetColumnChooserMaker(m_installed); }

    CFakeColumnArray columns;

private:
    ColumnChooserMaker m_installed;
};

}  // namespace

TEST_F(ColumnArrayTest, TheChoiceIsStoredAsThirteenBytes)
{
    EXPECT_EQ(Stored(columns), kStored);
    // One version byte and six choices of two bytes each: 1 + 6 * 2 = 13.
    EXPECT_EQ(columns.GetStoredSize(), 13u);

    CFakeColumnArray read;
    std::istringstream in(kStored);
    EXPECT_NE(read.Read(in), 0);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(read.GetColumn(column), (std::array<int, 6>{2, 1, 3, 4, 5, 6}[column]));
}

TEST_F(ColumnArrayTest, ValuesOutsideTheChoicesAreReadAsTheyAre)
{
    CFakeColumnArray read;
    // The first choice is FF FF and reads as 65535, not as -1, and the last is 34 12, low byte
    // first, so 0x1234. Reading does not check a choice against the list its column offers.
    std::istringstream in(Bytes({0x01, 0xFF, 0xFF, 0x09, 0x00, 0, 0, 0, 0, 0, 0, 0x34, 0x12}));
    EXPECT_NE(read.Read(in), 0);
    EXPECT_EQ(read.GetColumn(0), 0xFFFF);
    EXPECT_EQ(read.GetColumn(1), 9);
    EXPECT_EQ(read.GetColumn(5), 0x1234);
}

TEST_F(ColumnArrayTest, AShortOrNewerRecordFallsBackToTheDefaults)
{
    // The records are one byte short (the sixth choice lacks its high byte), the version byte
    // alone, and a full-length record whose version is 2.
    for (const std::string& bytes : {kStored.substr(0, 12), kStored.substr(0, 1), std::string("\x02") + kStored.substr(1)}) {
        SCOPED_TRACE(bytes.size());
        CFakeColumnArray read;
        // Starting from sevens shows that a failed read resets all six columns, rather than
        // leaving the old choices or the part already read.
        Choose(read, {7, 7, 7, 7, 7, 7});
        std::istringstream in(bytes);
        EXPECT_EQ(read.Read(in), 0);
        // The stream is left failed as well, so code that reads on from it can tell that this
        // record was not taken.
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Stored(read), Bytes({0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(ColumnArrayTest, SetColumnAndGetColumnKeepToTheSixColumns)
{
    struct Case {
        int column;
        int value;
        std::uint16_t after;  // what GetColumn of that column answers afterwards
    };
    // A value is cut to its low 16 bits: 0x10005 is stored as 5. Position 6 and position -1 answer
    // 0 when asked, as no such column exists.
    const Case cases[] = {
        {0, 9, 9},         // any value the family names or not
        {5, 0, 0},         // no column at the last position
        {1, -1, 1},        // a negative value changes nothing
        {6, 4, 0},         // there is no seventh column
        {-1, 4, 0},
        {2, 0x10005, 5},   // the stored form holds 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        CFakeColumnArray array;
        array.SetDefaults();
        Choose(array, {2, 1, 3, 4, 5, 6});
        const std::string before = Stored(array);
        array.SetColumn(c.column, c.value);
        EXPECT_EQ(array.GetColumn(c.column), c.after);
        // For a refused call the whole record is compared, since a write to a wrong position could
        // change a neighbouring column that GetColumn of this one would not show.
        if (c.column < 0 || c.column >= 6 || c.value < 0) {
            EXPECT_EQ(Stored(array), before);
        }
    }
}

TEST_F(ColumnArrayTest, EditColumnsAnswersAsTheChooserEndedAndDropsItsSnapshot)
{
    struct Case {
        EColumnChooserResult result;
        bool answer;
        std::string after;
    };
    // The fake chooser sets column 0 to 7 and column 4 to 0. Accepted keeps both, so 2, 1, 3, 4,
    // 5, 6 becomes 7, 1, 3, 4, 0, 6; cancelled must bring back the stored bytes.
    const Case cases[] = {
        {EColumnChooserResult::kAccepted, true, Bytes({0x01, 0x07, 0x00, 0x01, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x06, 0x00})},
        {EColumnChooserResult::kCancelled, false, kStored},
        {EColumnChooserResult::kNotShown, true, kStored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        CFakeColumnArray array;
        array.SetDefaults();
        Choose(array, {2, 1, 3, 4, 5, 6});
        std::uint16_t shownTemplate = 0;
        std::string shownTitle;
        // The lambda refers to locals of this pass, so it is valid just until the pass ends; the
        // next pass or the fixture's destructor replaces it.
        SetColumnChooserMaker([&](CColumnArray& edited, CWnd*, std::uint16_t templateId, const CStr& title) {
            shownTemplate = templateId;
            shownTitle = title.ToUtf8();
            if (c.result != EColumnChooserResult::kNotShown) {
                edited.SetColumn(0, 7);
                edited.SetColumn(4, 0);
            }
            return c.result;
        });
        // A chooser that was not shown answers true like an accepted one, so the answer alone does
        // not tell that anything changed.
        EXPECT_EQ(array.EditColumns(nullptr, 1382, CStr::FromUtf8("MP")), c.answer);
        EXPECT_EQ(Stored(array), c.after);
        EXPECT_FALSE(array.HasSnapshot());
        EXPECT_EQ(shownTemplate, 1382);
        EXPECT_EQ(shownTitle, "MP");
    }
}

TEST_F(ColumnArrayTest, WithoutAChooserNothingOpensAndNothingChanges)
{
    // An empty maker takes the same way as a chooser that was not shown: the answer is true, and
    // the snapshot is gone afterwards.
    SetColumnChooserMaker({});
    EXPECT_TRUE(columns.EditColumns(nullptr, 1382, CStr()));
    EXPECT_EQ(Stored(columns), kStored);
    EXPECT_FALSE(columns.HasSnapshot());
}

}  // namespace VESTRA_TEST_FILE
