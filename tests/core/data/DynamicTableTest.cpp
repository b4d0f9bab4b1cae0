/*
 * Checks tables that hold a list of elements and a default element, used to fill new places and to
 * answer for indexes past the end. The stored form is a version byte, a 16-bit count, the default
 * element and then the elements; TDynamicTableDC adds a 16-bit zero after the count.
 * TableElementImage decides how an element of TDynamicTable becomes bytes. Its specialisation for
 * SQuantity stands between the two halves of the test namespace because it must be declared in the
 * template's own scope before a table of SQuantity uses it.
 */
#include "core/data/DynamicTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace VESTRA_TEST_FILE {

namespace {

// Stands in for a quantity: a value plus a binding that belongs to the live
// element, not to the stored image.
struct SQuantity {
    double value = 0;
    int binding = 0;
    // The binding is compared too, so a read that overwrites it is noticed.
    bool operator==(const SQuantity& other) const { return value == other.value && binding == other.binding; }
};

SQuantity Q(double value, int binding = 0)
{
    return SQuantity{value, binding};
}

// A two-coordinate record stored as u16 2 and two doubles (18 bytes).
class CTestPoint : public CBaseDataContainer {
public:
    CTestPoint() = default;
    CTestPoint(double px, double py) : x(px), y(py) {}
    double x = 0;
    double y = 0;
    void SetDefaults() override { x = y = 0; }
    // 2 bytes for the coordinate count and 8 for each of the two doubles.
    std::size_t GetStoredSize() const override { return 18; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        std::uint16_t coordinates = 0;
        ReadLE(in, coordinates);
        ReadLE(in, x);
        ReadLE(in, y);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, std::uint16_t{2});
        WriteLE(out, x);
        WriteLE(out, y);
        return StreamOk(out);
    }
    bool operator==(const CTestPoint& other) const { return x == other.x && y == other.y; }
};

// A record whose stored size follows its content: a count byte and that many bytes.
class CGrowingText : public CBaseDataContainer {
public:
    std::string text;
    void SetDefaults() override { text.clear(); }
    // An empty text takes 1 byte and "abc" takes 4, so elements of one table can differ in size.
    std::size_t GetStoredSize() const override { return 1 + text.size(); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        std::uint8_t n = 0;
        if (!ReadLE(in, n))
            return 0;
        // The buffer must have its full length before the bytes are read into it; the one-byte
        // count keeps it to 255 at most.
        text.assign(n, '\0');
        return ReadBytes(in, text.data(), n) ? 1 : 0;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, static_cast<std::uint8_t>(text.size()));
        WriteBytes(out, text.data(), text.size());
        return StreamOk(out);
    }
};

}  // namespace

}  // namespace VESTRA_TEST_FILE

// The quantity-like image: 16 bytes of our own choosing, then the value.
template <>
struct TableElementImage<VESTRA_TEST_FILE::SQuantity> {
    using SQuantity = VESTRA_TEST_FILE::SQuantity;
    // Must equal the number of bytes Write puts out, 16 reserved and 8 for the value, because the
    // table's stored size is reckoned from it.
    static constexpr int Size = 24;
    static bool Write(std::ostream& out, const SQuantity& element)
    {
        const char reserved[16] = {};
        WriteBytes(out, reserved, sizeof reserved);
        WriteLE(out, element.value);
        return !out.fail();
    }
    static bool Read(std::istream& in, SQuantity& element)
    {
        char reserved[16];
        // The value is read into a local first, so a short read leaves the element unchanged. The
        // binding is not touched in either case.
        double value = 0;
        if (!ReadBytes(in, reserved, sizeof reserved) || !ReadLE(in, value))
            return false;
        element.value = value;
        return true;
    }
};

namespace VESTRA_TEST_FILE {

namespace {

using QuantityTable = TDynamicTable<SQuantity>;

// An image of a double whose low six bytes are zero.
std::string Image(unsigned char byte6, unsigned char byte7)
{
    // The double fills bytes 16 to 23 in little-endian order, so bytes 22 and 23 are its top two.
    // F8 3F reads as 0x3FF8, which is 1.5; 04 40 gives 2.5 and 0C 40 gives 3.5.
    std::string image(24, '\0');
    image[22] = static_cast<char>(byte6);
    image[23] = static_cast<char>(byte7);
    return image;
}

// Version 1, count 2, default 1.5, elements 2.5 and 3.5.
const std::string kTwoQuantities = std::string("\x01\x02\x00", 3) + Image(0xF8, 0x3F) + Image(0x04, 0x40)
                                   + Image(0x0C, 0x40);

std::string Written(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

std::uint16_t ReadFrom(CDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return record.Read(in);
}

QuantityTable TwoQuantities()
{
    QuantityTable table(Q(1.5));
    table.Append(Q(2.5));
    table.Append(Q(3.5));
    return table;
}

TEST(DynamicTableTest, StoredFormMatchesTheFixture)
{
    const QuantityTable table = TwoQuantities();
    EXPECT_EQ(Written(table), kTwoQuantities);
    EXPECT_EQ(table.GetStoredSize(), kTwoQuantities.size());
}

TEST(DynamicTableTest, StoredSizeIs27Plus24PerElement)
{
    QuantityTable table;
    // The 27 bytes are the version, the count and the default element (1 + 2 + 24). A count of 300
    // needs both bytes of the count and gives 7227 bytes in total.
    for (std::uint16_t count : {0, 1, 7, 300}) {
        table.SetSize(count);
        EXPECT_EQ(table.GetStoredSize(), 27u + 24u * count);
        EXPECT_EQ(Written(table).size(), 27u + 24u * count);
    }
}

TEST(DynamicTableTest, ReadResizesAndKeepsTheElementsOwnBinding)
{
    // New elements are copies of the default, so SetSize hands binding 7 to all five. After the
    // read, the two that remain have new values but still their bindings: 42 for the first, 7 for
    // the second.
    QuantityTable table(Q(0, 7));
    table.SetSize(5);
    table[0].binding = 42;
    ASSERT_NE(ReadFrom(table, kTwoQuantities), 0);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetDefaultElement(), Q(1.5, 7));
    EXPECT_EQ(table[0], Q(2.5, 42));
    EXPECT_EQ(table[1], Q(3.5, 7));

    // The opposite case: an empty table has to grow to the stored count.
    QuantityTable grown;
    ASSERT_NE(ReadFrom(grown, kTwoQuantities), 0);
    EXPECT_EQ(grown.GetCount(), 2);
    EXPECT_EQ(grown[1].value, 3.5);
}

TEST(DynamicTableTest, TruncatedRecordFailsAtEveryLength)
{
    // The full record has 75 bytes. The cuts fall in the version, the count, the default element
    // and both elements; even 27 bytes, which end cleanly after the default element, must fail
    // because two elements are announced.
    for (std::size_t length = 0; length < kTwoQuantities.size(); ++length) {
        QuantityTable table = TwoQuantities();
        EXPECT_EQ(ReadFrom(table, kTwoQuantities.substr(0, length)), 0) << length;
    }
}

TEST(DynamicTableTest, HugeCountOnAShortStreamStopsEarly)
{
    // Count 65535, then the default element and one element only.
    const std::string hostile = std::string("\x01\xFF\xFF", 3) + Image(0xF8, 0x3F) + Image(0x04, 0x40);
    // The announced 65535 elements would need over 1.5 million bytes, but the stream has 51. The
    // read has to end with the bytes, whatever the count says.
    QuantityTable table;
    std::istringstream in(hostile, std::ios::binary);
    EXPECT_EQ(table.Read(in), 0);
    EXPECT_TRUE(in.fail());
    // The failed read leaves the defaults: every element the default element.
    for (const SQuantity& element : table)
        EXPECT_EQ(element.value, table.GetDefaultElement().value);
}

TEST(DynamicTableTest, ListOperations)
{
    // A default of -1 differs from the values stored below, so elements filled in by the table are
    // easy to recognise.
    QuantityTable table(Q(-1));
    EXPECT_EQ(table.SetSize(3), 3);
    for (std::uint16_t i = 0; i < 3; ++i)
        EXPECT_EQ(table[i], Q(-1));
    table[0] = Q(10);
    table[1] = Q(11);
    table[2] = Q(12);

    EXPECT_TRUE(table.Insert(1, Q(5)));  // 10 5 11 12
    EXPECT_TRUE(table.Insert(4, Q(6)));  // at the count: appends
    EXPECT_FALSE(table.Insert(6, Q(7))); // past the end
    ASSERT_EQ(table.GetCount(), 5);
    EXPECT_EQ(table[1], Q(5));
    EXPECT_EQ(table[2], Q(11));
    EXPECT_EQ(table[4], Q(6));

    EXPECT_FALSE(table.Erase(5));
    EXPECT_TRUE(table.Erase(0));  // 5 11 12 6
    EXPECT_EQ(table[0], Q(5));
    EXPECT_EQ(table.GetCount(), 4);

    EXPECT_EQ(table[4], Q(-1));      // past the end: the default element
    EXPECT_EQ(table[65535], Q(-1));

    // Shrinking 5 11 12 6 to two elements drops 12 and 6 for good: growing again fills the places
    // with the default, not with the old values.
    EXPECT_EQ(table.SetSize(2), 2);
    EXPECT_EQ(table[1], Q(11));
    EXPECT_EQ(table.SetSize(4), 4);
    EXPECT_EQ(table[3], Q(-1));

    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    // Clear removes the elements but keeps the default element for later growth.
    EXPECT_EQ(table.GetDefaultElement(), Q(-1));
}

TEST(DynamicTableTest, SetDefaultsCopiesTheDefaultElementAndKeepsTheCount)
{
    QuantityTable table = TwoQuantities();
    table.SetDefaults();
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table[0], Q(1.5));
    EXPECT_EQ(table[1], Q(1.5));
}

TEST(DynamicTableTest, AssignAndCopyTakeElementsAndDefault)
{
    QuantityTable source = TwoQuantities();
    source.PushSnapshot();

    const QuantityTable copy(source);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy[1], Q(3.5));
    EXPECT_EQ(copy.GetDefaultElement(), Q(1.5));
    EXPECT_FALSE(copy.HasSnapshot());

    // Starts with another default, another count and a snapshot, which the assignment must replace
    // or drop.
    QuantityTable target(Q(9));
    target.SetSize(5);
    target.PushSnapshot();
    target = source;
    EXPECT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetDefaultElement(), Q(1.5));
    EXPECT_FALSE(target.HasSnapshot());

    TDynamicTableBase<SQuantity> list;
    list.Assign(source);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0], Q(2.5));
}

TEST(DynamicTableTest, SnapshotRestoresTheTable)
{
    QuantityTable table = TwoQuantities();
    table.PushSnapshot();
    // Changes both the count and an element, since a restore has to bring back the two together.
    table.SetSize(10);
    table[0] = Q(100);
    ASSERT_NE(table.RestoreSnapshot(), 0);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table[0], Q(2.5));
}

TEST(DynamicTableTest, FixedSizeTableKeepsItsCount)
{
    TDynamicTable<double, 3> table(4.0);
    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table[2], 4.0);
    // SetSize returns the count the table really has, not the one asked for, and with a fixed size
    // that stays 3.
    EXPECT_EQ(table.SetSize(5), 3);
    EXPECT_EQ(table.SetSize(0), 3);
    EXPECT_FALSE(table.Erase(0));
    EXPECT_FALSE(table.Insert(0, 1.0));
    table.Clear();
    EXPECT_EQ(table.GetCount(), 3);

    // A stored count other than three cannot be placed: refused, stream failed.
    TDynamicTable<double> two;
    two.SetSize(2);
    // The image is a complete record of two doubles, so its count is the reason for the refusal.
    std::istringstream in(Written(two), std::ios::binary);
    EXPECT_EQ(table.Read(in), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(table.GetCount(), 3);
}

TEST(DynamicTableTest, NumberTableStoresLittleEndianValues)
{
    TDynamicTable<std::uint16_t> table(0x0102);
    table.Append(0xA0B0);
    // Version 01, count 01 00, default 02 01, element B0 A0. The length 7 is given because the
    // literal contains a zero byte.
    const std::string expected("\x01\x01\x00\x02\x01\xB0\xA0", 7);
    EXPECT_EQ(Written(table), expected);
    EXPECT_EQ(table.GetStoredSize(), expected.size());

    TDynamicTable<std::uint16_t> read;
    ASSERT_NE(ReadFrom(read, expected), 0);
    EXPECT_EQ(read.GetDefaultElement(), 0x0102);
    EXPECT_EQ(read[0], 0xA0B0);
}

TEST(DynamicTableTest, DataContainerElementsUseTheirRecordAsImage)
{
    TDynamicTable<CTestPoint> table(CTestPoint(1, 2));
    table.Append(CTestPoint(3, 4));
    // The default element takes up one record next to the appended one: 3 + 18 * 2 = 39 bytes.
    EXPECT_EQ(table.GetStoredSize(), 3u + 18u * 2);
    const std::string bytes = Written(table);
    EXPECT_EQ(bytes.size(), 3u + 18u * 2);

    TDynamicTable<CTestPoint> read;
    ASSERT_NE(ReadFrom(read, bytes), 0);
    EXPECT_EQ(read.GetDefaultElement(), CTestPoint(1, 2));
    EXPECT_EQ(read[0], CTestPoint(3, 4));
}

TEST(DynamicTableTest, ElementThatOutgrowsItsImageIsNotWritten)
{
    TDynamicTable<CGrowingText> table;  // image: the default record, 1 byte
    CGrowingText longer;
    longer.text = "abc";
    table.Append(longer);
    // The image size is that of the default record, an empty text of 1 byte, but "abc" needs 4.
    // Writing it would shift what follows, so the whole write is refused and the stream fails.
    std::ostringstream out(std::ios::binary);
    EXPECT_EQ(table.Write(out), 0);
    EXPECT_TRUE(out.fail());
}

TEST(DynamicTableTest, TableWithoutImageHoldsElementsButIsNotStored)
{
    TDynamicTable<const void*> table;
    // New pointer elements come out null, as the default element is null here.
    EXPECT_EQ(table.SetSize(3), 3);
    EXPECT_EQ(table[2], nullptr);
    int marker = 0;
    // The insert moves the later elements up by one, which is why index 2 is null again.
    EXPECT_TRUE(table.Insert(1, &marker));
    EXPECT_EQ(table[1], &marker);
    EXPECT_EQ(table[2], nullptr);

    std::ostringstream out(std::ios::binary);
    EXPECT_EQ(table.Write(out), 0);
    TDynamicTable<const void*> read;
    // The image is a valid record of an empty table of doubles, so the refusal comes from the
    // element type and not from damaged bytes.
    EXPECT_EQ(ReadFrom(read, Written(TDynamicTable<double>())), 0);
}

// Data-container tables: u16 count, u16 0, the default record, the records.
using PointTable = TDynamicTableDC<CTestPoint, 0, 1>;

// A double whose low six bytes are zero, as stored.
std::string Double(unsigned char byte6, unsigned char byte7)
{
    // As in Image, the two arguments are the top bytes of a little-endian double: F0 3F is 1, 00
    // 40 is 2 and 08 40 is 3.
    return std::string(6, '\0') + static_cast<char>(byte6) + static_cast<char>(byte7);
}

std::string PointRecord(const std::string& x, const std::string& y)
{
    // Begins with the 16-bit 2 that CTestPoint::WriteBody puts before the coordinates.
    return std::string("\x02\x00", 2) + x + y;
}

TEST(DynamicTableDCTest, StoredFormMatchesTheFixture)
{
    // Version 1, count 1, reserved 0, default (0, 1), element (2, 3).
    const std::string expected = std::string("\x01\x01\x00\x00\x00", 5)
                                 + PointRecord(Double(0x00, 0x00), Double(0xF0, 0x3F))
                                 + PointRecord(Double(0x00, 0x40), Double(0x08, 0x40));
    PointTable table(CTestPoint(0, 1));
    table.Append(CTestPoint(2, 3));
    // Version, count and reserved word take 5 bytes, the default and one element 18 each, 41 in
    // total.
    EXPECT_EQ(table.GetStoredSize(), 5u + 18u * 2);
    EXPECT_EQ(Written(table), expected);

    PointTable read;
    // Starts with more elements than the image holds, so the read must shrink the table to one.
    read.SetSize(4);
    ASSERT_NE(ReadFrom(read, expected), 0);
    EXPECT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetDefaultElement(), CTestPoint(0, 1));
    EXPECT_EQ(read[0], CTestPoint(2, 3));
}

TEST(DynamicTableDCTest, TruncatedRecordFailsAtEveryLength)
{
    PointTable table(CTestPoint(0, 1));
    table.Append(CTestPoint(2, 3));
    table.Append(CTestPoint(4, 5));
    const std::string bytes = Written(table);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        PointTable read;
        EXPECT_EQ(ReadFrom(read, bytes.substr(0, length)), 0) << length;
    }
    // Announces 65535 elements but ends after the default record, which is the 18 bytes from
    // offset 5.
    const std::string hostile = std::string("\x01\xFF\xFF\x00\x00", 5) + bytes.substr(5, 18);
    PointTable read;
    EXPECT_EQ(ReadFrom(read, hostile), 0);
}

TEST(DynamicTableDCTest, SetDefaultsResetsEachElementButNotTheDefault)
{
    PointTable table(CTestPoint(7, 8));
    table.Append(CTestPoint(2, 3));
    table.SetDefaults();
    EXPECT_EQ(table.GetCount(), 1);
    // Each element is reset by its own SetDefaults, which gives (0, 0). The SQuantity table above
    // copies its default element instead, which here would have given (7, 8).
    EXPECT_EQ(table[0], CTestPoint(0, 0));
    EXPECT_EQ(table.GetDefaultElement(), CTestPoint(7, 8));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
