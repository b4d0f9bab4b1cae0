#include "core/data/DataContainer.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"

namespace {

// A record whose layout grew: version 1 held a, version 2 added b, version 3 added c.
class CGrowingRecord : public CDataContainer {
public:
    CGrowingRecord() { SetDefaults(); }

    std::uint32_t a = 0;
    std::uint16_t b = 0;
    double c = 0;

    void SetDefaults() override
    {
        a = 7;
        b = 8;
        c = 9.5;
    }
    std::uint8_t GetVersion() const override { return 3; }
    std::size_t GetStoredSize() const override { return 1 + 4 + 2 + 8; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        const std::uint8_t version = GetVersionMember();
        ReadLE(in, a);
        if (version >= 2)
            ReadLE(in, b);
        else
            b = 8;
        if (version >= 3)
            ReadLE(in, c);
        else
            c = 9.5;
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, a);
        WriteLE(out, b);
        WriteLE(out, c);
        return StreamOk(out);
    }

    bool SameValue(const CGrowingRecord& other) const { return a == other.a && b == other.b && c == other.c; }
};

// Accepts any newer version and reads it as its own.
class CTolerantRecord : public CGrowingRecord {
public:
    bool AcceptsNewerVersion(std::uint8_t) const override { return true; }
};

// An unversioned record of one 16-bit value.
class CSmallRecord : public CBaseDataContainer {
public:
    std::uint16_t value = 5;
    void SetDefaults() override { value = 5; }
    std::size_t GetStoredSize() const override { return 2; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        ReadLE(in, value);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, value);
        return StreamOk(out);
    }
};

std::string Image(std::uint8_t version, std::uint32_t a, std::uint16_t b, std::optional<double> c = {})
{
    std::ostringstream out(std::ios::binary);
    WriteLE(out, version);
    WriteLE(out, a);
    WriteLE(out, b);
    if (c)
        WriteLE(out, *c);
    return out.str();
}

std::uint16_t ReadFrom(CBaseDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return record.Read(in);
}

std::string Written(const CBaseDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

CGrowingRecord Record(std::uint32_t a, std::uint16_t b, double c)
{
    CGrowingRecord record;
    record.a = a;
    record.b = b;
    record.c = c;
    return record;
}

TEST(DataContainerTest, ReadsTheLayoutOfAnOlderVersion)
{
    CGrowingRecord record = Record(1, 2, 3);
    EXPECT_NE(ReadFrom(record, Image(2, 100, 200)), 0);
    EXPECT_EQ(record.GetVersionMember(), 2);
    EXPECT_EQ(record.a, 100u);
    EXPECT_EQ(record.b, 200);
    EXPECT_EQ(record.c, 9.5);  // added after version 2: its default
}

TEST(DataContainerTest, RefusesNewerVersionAndKeepsTheByteUntilWritten)
{
    CGrowingRecord record = Record(1, 2, 3);
    EXPECT_EQ(ReadFrom(record, Image(4, 100, 200, 300.0)), 0);
    EXPECT_TRUE(record.SameValue(CGrowingRecord()));
    EXPECT_EQ(record.GetVersionMember(), 4);

    Written(record);
    EXPECT_EQ(record.GetVersionMember(), 3);
}

TEST(DataContainerTest, NewerVersionIsReadWhenTheRecordAcceptsIt)
{
    CTolerantRecord record;
    EXPECT_NE(ReadFrom(record, Image(4, 100, 200, 300.0)), 0);
    EXPECT_EQ(record.c, 300.0);
    EXPECT_EQ(record.GetVersionMember(), 4);
}

TEST(DataContainerTest, VersionZeroOrMissingGivesDefaults)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::uint8_t version;
    };
    const Case cases[] = {
        {"version 0 before a valid body", Image(0, 100, 200, 300.0), 0},
        {"empty stream", std::string(), 0},
        {"body cut short", Image(3, 100, 200, 300.0).substr(0, 9), 3},
        {"version 1 body missing", std::string("\x01", 1), 1},
    };
    for (const Case& c : cases) {
        CGrowingRecord record = Record(1, 2, 3);
        EXPECT_EQ(ReadFrom(record, c.bytes), 0) << c.name;
        EXPECT_TRUE(record.SameValue(CGrowingRecord())) << c.name;
        EXPECT_EQ(record.GetVersionMember(), c.version) << c.name;
    }
}

TEST(DataContainerTest, WriteThenReadLeavesTheRecordUnchanged)
{
    const CGrowingRecord original = Record(0xA1B2C3D4, 0xBEEF, -2.25);
    const std::string bytes = Written(original);
    EXPECT_EQ(bytes, Image(3, 0xA1B2C3D4, 0xBEEF, -2.25));
    EXPECT_EQ(bytes.size(), original.GetStoredSize());

    // Ending exactly at the end of the stream is a complete read.
    CGrowingRecord copy;
    EXPECT_NE(ReadFrom(copy, bytes), 0);
    EXPECT_TRUE(copy.SameValue(original));
    EXPECT_EQ(Written(copy), bytes);
}

TEST(DataContainerTest, WriteToAFailedStreamReportsFailure)
{
    std::ostringstream out(std::ios::binary);
    out.setstate(std::ios::badbit);
    EXPECT_EQ(Record(1, 2, 3).Write(out), 0);
}

TEST(DataContainerTest, UnversionedRecordIsTheBodyAlone)
{
    CSmallRecord record;
    record.value = 0x1234;
    EXPECT_EQ(Written(record), std::string("\x34\x12", 2));

    CSmallRecord read;
    read.value = 9;
    EXPECT_NE(ReadFrom(read, "\x34\x12"), 0);
    EXPECT_EQ(read.value, 0x1234);

    read.value = 9;
    EXPECT_EQ(ReadFrom(read, "\x34"), 0);
    EXPECT_EQ(read.value, 5);
}

TEST(DataContainerTest, SnapshotsRestoreTheSameStateEveryTime)
{
    CGrowingRecord record = Record(10, 20, 30);
    EXPECT_FALSE(record.HasSnapshot());
    EXPECT_NE(record.PushSnapshot(), 0);
    EXPECT_TRUE(record.HasSnapshot());

    for (int i = 0; i < 2; ++i) {
        record.a = 99 + i;
        record.c = -1;
        EXPECT_NE(record.RestoreSnapshot(), 0);
        EXPECT_TRUE(record.SameValue(Record(10, 20, 30)));
        EXPECT_TRUE(record.HasSnapshot());  // the snapshot stays
    }
}

TEST(DataContainerTest, SnapshotsAreLastInFirstOut)
{
    CGrowingRecord record = Record(1, 1, 1);
    record.PushSnapshot();
    record.a = 2;
    record.PushSnapshot();
    record.a = 3;

    record.RestoreSnapshot();
    EXPECT_EQ(record.a, 2u);
    record.PopSnapshot();
    record.RestoreSnapshot();
    EXPECT_EQ(record.a, 1u);
    record.PopSnapshot();
    EXPECT_FALSE(record.HasSnapshot());

    record.PopSnapshot();  // nothing to pop: nothing happens
    record.a = 4;
    EXPECT_EQ(record.RestoreSnapshot(), 0);
    EXPECT_EQ(record.a, 4u);
}

TEST(DataContainerTest, ClearSnapshotsEmptiesTheStack)
{
    CGrowingRecord record;
    record.PushSnapshot();
    record.PushSnapshot();
    record.ClearSnapshots();
    EXPECT_FALSE(record.HasSnapshot());
}

TEST(DataContainerTest, CopiesTakeTheVersionButNoSnapshots)
{
    CGrowingRecord original;
    original.PushSnapshot();  // writing sets the version member to 3
    ReadFrom(original, Image(2, 1, 2));

    const CGrowingRecord copy(original);
    EXPECT_FALSE(copy.HasSnapshot());
    EXPECT_EQ(copy.GetVersionMember(), 2);
    EXPECT_TRUE(original.HasSnapshot());

    CGrowingRecord target;
    target.PushSnapshot();
    target = original;
    EXPECT_FALSE(target.HasSnapshot());
    EXPECT_EQ(target.GetVersionMember(), 2);
}

TEST(DataContainerTest, BaseHooksHandBackWhatTheyWereGiven)
{
    CGrowingRecord record;
    auto* node = reinterpret_cast<CReportTableNode*>(&record);
    auto* item = reinterpret_cast<CReportItem*>(&record);
    EXPECT_EQ(record.AddReportTable(nullptr, node), node);
    EXPECT_EQ(record.AddReportItems(nullptr, item), item);
    EXPECT_EQ(record.AddReportTable(nullptr, nullptr), nullptr);
    EXPECT_TRUE(record.IsAvailable());
    EXPECT_EQ(record.CDataContainer::GetVersion(), 1);
    EXPECT_FALSE(record.CDataContainer::AcceptsNewerVersion(4));
}

}  // namespace
