// Data-set columns and their ids.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "reports/model/items/ReportModel.h"

namespace VESTRA_TEST_FILE {

TEST(DataSetColumn, NewColumnsTakeTheLowestFreeId)
{
    CReportModel model;
    for (int i = 0; i < 4; ++i)
        model.NewDataSetColumn();
    CDataSetColumnList& columns = model.GetDataSetColumns();
    // Ids 0 to 3 are in use; removing 2 leaves a gap below 3, so the next id is 2 and, once that
    // is filled, 4. NextFreeColumnId reserves nothing: the column made after asking gets the id it
    // named.
    columns.Remove(columns.Find(2));
    EXPECT_EQ(model.NextFreeColumnId(), 2u);
    CDataSetColumnNode* node = model.NewDataSetColumn();
    EXPECT_EQ(node->GetKey(), 2u);
    EXPECT_EQ(node->GetObject()->GetId(), 2u);
    EXPECT_EQ(model.NextFreeColumnId(), 4u);
    EXPECT_EQ(model.FindDataSetColumn(2), node->GetObject());
}

TEST(DataSetColumn, KindsFollowTheLastAppend)
{
    CDataSetColumn column(7);
    EXPECT_EQ(column.GetKind(), kColumnEmpty);
    column.AppendString(u"a");
    EXPECT_EQ(column.GetKind(), kColumnStrings);
    const double values[] = {3.0, 1.0, 3.0, -2.0, -2.0};
    column.AppendValues(values, 5);
    EXPECT_EQ(column.GetKind(), kColumnNumbers);
    EXPECT_EQ(column.GetCount(), 5u);
    EXPECT_EQ(column.GetStrings().size(), 1u);  // kept, but no longer counts
    EXPECT_EQ(column.MaxValue(), 3.0);
    EXPECT_EQ(column.MinValue(), -2.0);
    // SetValues replaces what is there: the five numbers give way to the first two, and the kept
    // string goes as well.
    column.SetValues(values, 2);
    EXPECT_EQ(column.GetCount(), 2u);
    EXPECT_TRUE(column.GetStrings().empty());
    column.AppendString(u"b");
    EXPECT_EQ(column.MaxValue(), 0.0);  // not a numbers column
    column.Clear();
    EXPECT_EQ(column.GetKind(), kColumnEmpty);
    EXPECT_EQ(column.GetCount(), 0u);
    column.SetValues(nullptr, 0);
    EXPECT_EQ(column.MinValue(), 0.0);  // empty numbers column
}

TEST(DataSetColumn, SpecialNumbersSurviveTheRecord)
{
    CDataSetColumn column(1);
    // -0.0 equals 0.0 in a comparison, so its sign is checked with signbit. 1e-310 lies below the
    // smallest normal double, about 2.2e-308, and would be lost if the value passed through a
    // float.
    const double values[] = {-0.0, INFINITY, 1e-310};
    column.SetValues(values, 3);
    std::stringstream stream;
    column.Write(stream);
    CDataSetColumn read;
    ASSERT_TRUE(read.Read(stream));
    ASSERT_EQ(read.GetCount(), 3u);
    EXPECT_TRUE(std::signbit(read.GetNumbers()[0]));
    EXPECT_TRUE(std::isinf(read.GetNumbers()[1]));
    EXPECT_EQ(read.GetNumbers()[2], 1e-310);
    EXPECT_EQ(read.GetId(), 1u);
}

TEST(DataSetColumn, UnknownKindIsRefused)
{
    std::stringstream stream;
    CDataSetColumn(3).Write(stream);
    std::string bytes = stream.str();
    // The empty name takes 7 bytes, a 0xE0 byte, a two-byte 1 and a four-byte length 0, after the
    // 8 bytes before it, so the kind is at index 15.
    bytes[8 + 7] = 9;  // tag, version, id, empty name: then the kind
    std::istringstream in(bytes);
    // Starts with id 5 while the record says 3, so a partly applied record would show.
    CDataSetColumn read(5);
    EXPECT_FALSE(read.Read(in));
    EXPECT_EQ(read.GetId(), 5u);
}

}  // namespace VESTRA_TEST_FILE
