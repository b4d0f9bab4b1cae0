/*
 * Checks how records are read, written and saved as snapshots. A CDataContainer is stored as a
 * version byte and a body, a CBaseDataContainer as the body alone. A read that is refused or cut
 * short has to return 0, put the defaults back and leave the stream failed. The last part matters
 * to enclosing records, which may ignore an inner result and look at the stream alone. ReadFrom
 * and Written carry the images through string streams, and GrowingRecord supplies a record whose
 * field c came with version 3.
 */
#include "core/data/DataContainer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "tests/core/data/GrowingRecord.h"

namespace VESTRA_TEST_FILE {

namespace {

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
        // A short read is not checked here; it shows in the stream state, which the next line
        // turns into the result.
        ReadLE(in, value);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, value);
        return StreamOk(out);
    }
};

// Refuses a body whose a is 0, with every byte of it read and the stream still good.
class CCheckedRecord : public CGrowingRecord {
public:
    // The base body is read first, and a is looked at only when that succeeded. Since the stream
    // is still good after the refusal, the calling Read has to fail it.
    std::uint16_t ReadBody(std::istream& in) override { return CGrowingRecord::ReadBody(in) && a != 0 ? 1 : 0; }
};

// Refuses the value 0xFFFF the same way.
class CCheckedSmallRecord : public CSmallRecord {
public:
    std::uint16_t ReadBody(std::istream& in) override { return CSmallRecord::ReadBody(in) && value != 0xFFFF ? 1 : 0; }
};

// A record holding a CGrowingRecord between two fields of its own, read as many
// readers do: the inner result is not looked at, only the stream state at the end.
class COuterRecord : public CDataContainer {
public:
    // The defaults 1 and 2 differ from the zeros of the member initialisers, so a test can tell a
    // reset record from an untouched one.
    COuterRecord() { SetDefaults(); }

    std::uint16_t before = 0;
    CGrowingRecord inner;
    std::uint32_t after = 0;

    void SetDefaults() override
    {
        before = 1;
        inner.SetDefaults();
        after = 2;
    }
    // Version byte, before, the inner record with its own version byte, and after.
    std::size_t GetStoredSize() const override { return 1 + 2 + inner.GetStoredSize() + 4; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        ReadLE(in, before);
        // When the inner record is refused, its Read fails the stream. The read of after then
        // fails too, and StreamOk reports it, although the inner result was dropped.
        inner.Read(in);
        ReadLE(in, after);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, before);
        inner.Write(out);
        WriteLE(out, after);
        return StreamOk(out);
    }
};

// The same record whose rule is to keep its values when its record cannot be read.
class CKeepingOuterRecord : public COuterRecord {
public:
    std::uint16_t Read(std::istream& in) override
    {
        return ReadWholeOrNothing(*this, in, [](CKeepingOuterRecord& copy, std::istream& s) {
            // The qualified name goes straight to the base read. A plain copy.Read(s) would
            // dispatch to this override again and recurse without end.
            return copy.CDataContainer::Read(s);
        });
    }
};

template <class Outer>
Outer OuterRecord(std::uint16_t before, std::uint32_t innerA, std::uint32_t after)
{
    Outer record;
    record.before = before;
    record.inner.a = innerA;
    record.after = after;
    return record;
}

// Outer version 1; before = 0x1111; the inner record of the given version holding
// a = 0x22222222, b = 0x3333, c = 4.0; after = 0x44444444.
std::string OuterImage(std::uint8_t innerVersion)
{
    // Each field repeats one byte value of its own, so a read that starts at the wrong place shows
    // up as a neighbour's digits.
    return std::string("\x01\x11\x11", 3) + GrowingImage(innerVersion, 0x22222222, 0x3333, 4.0) +
           std::string("\x44\x44\x44\x44", 4);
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

TEST(DataContainerTest, ReadsTheLayoutOfAnOlderVersion)
{
    CGrowingRecord record = GrowingRecord(1, 2, 3);
    EXPECT_NE(ReadFrom(record, GrowingImage(2, 100, 200)), 0);
    EXPECT_EQ(record.GetVersionMember(), 2);
    EXPECT_EQ(record.a, 100u);
    EXPECT_EQ(record.b, 200);
    // The record held 3 in c before the read, so this also shows that old contents do not survive
    // in a field the image lacks.
    EXPECT_EQ(record.c, 9.5);  // added after version 2: its default
}

TEST(DataContainerTest, RefusesNewerVersionAndKeepsTheByteUntilWritten)
{
    CGrowingRecord record = GrowingRecord(1, 2, 3);
    EXPECT_EQ(ReadFrom(record, GrowingImage(4, 100, 200, 300.0)), 0);
    // The refused read leaves neither the old values 1, 2, 3 nor those of the image.
    EXPECT_TRUE(record.SameValue(CGrowingRecord()));
    EXPECT_EQ(record.GetVersionMember(), 4);

    Written(record);
    // Writing uses the record's own version, so the refused byte 4 gives way to 3.
    EXPECT_EQ(record.GetVersionMember(), 3);
}

TEST(DataContainerTest, NewerVersionIsReadWhenTheRecordAcceptsIt)
{
    CTolerantRecord record;
    EXPECT_NE(ReadFrom(record, GrowingImage(4, 100, 200, 300.0)), 0);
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
    // The cut image keeps nine bytes, the version and the start of the body, so part of the body
    // is there to be read before the failure. Those fields must go back to their defaults as well.
    const Case cases[] = {
        {"version 0 before a valid body", GrowingImage(0, 100, 200, 300.0), 0},
        {"empty stream", std::string(), 0},
        {"body cut short", GrowingImage(3, 100, 200, 300.0).substr(0, 9), 3},
        {"version 1 body missing", std::string("\x01", 1), 1},
    };
    for (const Case& c : cases) {
        CGrowingRecord record = GrowingRecord(1, 2, 3);
        EXPECT_EQ(ReadFrom(record, c.bytes), 0) << c.name;
        EXPECT_TRUE(record.SameValue(CGrowingRecord())) << c.name;
        // The member keeps the version byte that was read even if the body failed, and is 0 when
        // there was no byte to read.
        EXPECT_EQ(record.GetVersionMember(), c.version) << c.name;
    }
}

TEST(DataContainerTest, WriteThenReadLeavesTheRecordUnchanged)
{
    const CGrowingRecord original = GrowingRecord(0xA1B2C3D4, 0xBEEF, -2.25);
    const std::string bytes = Written(original);
    EXPECT_EQ(bytes, GrowingImage(3, 0xA1B2C3D4, 0xBEEF, -2.25));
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
    EXPECT_EQ(GrowingRecord(1, 2, 3).Write(out), 0);
}

TEST(DataContainerTest, UnversionedRecordIsTheBodyAlone)
{
    CSmallRecord record;
    record.value = 0x1234;
    EXPECT_EQ(Written(record), std::string("\x34\x12", 2));

    CSmallRecord read;
    read.value = 9;
    // Neither byte is zero, so the plain literal converts to a string at its full length. Images
    // with zero bytes need the length given.
    EXPECT_NE(ReadFrom(read, "\x34\x12"), 0);
    EXPECT_EQ(read.value, 0x1234);

    read.value = 9;
    EXPECT_EQ(ReadFrom(read, "\x34"), 0);
    // Back to the default 5, not left at 9.
    EXPECT_EQ(read.value, 5);
}

TEST(DataContainerTest, ARefusedOrFailedReadFailsTheStream)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first two images are refused at the version byte, the third runs out of bytes, and the
    // fourth is read in full but refused because a is 0.
    const Case cases[] = {
        {"version 0", GrowingImage(0, 100, 200, 300.0)},
        {"newer version", GrowingImage(4, 100, 200, 300.0)},
        {"body cut short", GrowingImage(3, 100, 200)},
        {"body refused by its reader", GrowingImage(3, 0, 200, 300.0)},
    };
    for (const Case& c : cases) {
        CCheckedRecord record;
        std::istringstream in(c.bytes, std::ios::binary);
        EXPECT_EQ(record.Read(in), 0) << c.name;
        EXPECT_TRUE(in.fail()) << c.name;
    }

    CCheckedSmallRecord small;
    // Two more bytes follow the refused value, so the failed state cannot come from reaching the
    // end of the stream.
    std::istringstream in(std::string("\xFF\xFF\x01\x00", 4), std::ios::binary);
    EXPECT_EQ(small.Read(in), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(small.value, 5);
}

TEST(DataContainerTest, ANestedRecordOfANewerVersionFailsTheOuterRead)
{
    // The fixture is sound: with the inner record at this program's version the
    // outer record reads every field.
    COuterRecord whole;
    ASSERT_NE(ReadFrom(whole, OuterImage(3)), 0);
    EXPECT_EQ(whole.before, 0x1111);
    EXPECT_EQ(whole.inner.a, 0x22222222u);
    EXPECT_EQ(whole.after, 0x44444444u);

    // Version 4 is refused; reading on would take the inner a as the outer after.
    {
        // 5, 6 and 7 differ from both the defaults and the image, so the checks can tell kept,
        // reset and newly read values apart.
        COuterRecord reset = OuterRecord<COuterRecord>(5, 6, 7);
        std::istringstream in(OuterImage(4), std::ios::binary);
        EXPECT_EQ(reset.Read(in), 0);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(reset.before, 1) << "the base rule: defaults";
        EXPECT_TRUE(reset.inner.SameValue(CGrowingRecord()));
        EXPECT_EQ(reset.after, 2u);
    }
    {
        CKeepingOuterRecord kept = OuterRecord<CKeepingOuterRecord>(5, 6, 7);
        std::istringstream in(OuterImage(4), std::ios::binary);
        EXPECT_EQ(kept.Read(in), 0);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(kept.before, 5) << "a record that keeps its values on failure";
        EXPECT_EQ(kept.inner.a, 6u);
        EXPECT_EQ(kept.after, 7u);
        // The version byte 1 was read into the copy; the record itself was never read or written
        // and still has 0.
        EXPECT_EQ(kept.GetVersionMember(), 0);
    }
}

TEST(DataContainerTest, SnapshotsRestoreTheSameStateEveryTime)
{
    CGrowingRecord record = GrowingRecord(10, 20, 30);
    EXPECT_FALSE(record.HasSnapshot());
    EXPECT_NE(record.PushSnapshot(), 0);
    EXPECT_TRUE(record.HasSnapshot());

    // The second pass starts from other values and must end in the same state, so a restore may
    // not use up the snapshot.
    for (int i = 0; i < 2; ++i) {
        record.a = 99 + i;
        record.c = -1;
        EXPECT_NE(record.RestoreSnapshot(), 0);
        EXPECT_TRUE(record.SameValue(GrowingRecord(10, 20, 30)));
        EXPECT_TRUE(record.HasSnapshot());  // the snapshot stays
    }
}

TEST(DataContainerTest, SnapshotsAreLastInFirstOut)
{
    CGrowingRecord record = GrowingRecord(1, 1, 1);
    record.PushSnapshot();
    record.a = 2;
    record.PushSnapshot();
    record.a = 3;

    // Restoring takes the top snapshot (a = 2) and leaves it there. The one below (a = 1) is
    // reached only after a pop.
    record.RestoreSnapshot();
    EXPECT_EQ(record.a, 2u);
    record.PopSnapshot();
    record.RestoreSnapshot();
    EXPECT_EQ(record.a, 1u);
    record.PopSnapshot();
    EXPECT_FALSE(record.HasSnapshot());

    record.PopSnapshot();  // nothing to pop: nothing happens
    record.a = 4;
    // With no snapshot to restore, the values stay as they are, unlike a failed read, which resets
    // them.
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
    // Brings the version member down to 2, so the copies below are shown to take the current
    // member and not the version used for writing.
    ReadFrom(original, GrowingImage(2, 1, 2));

    const CGrowingRecord copy(original);
    EXPECT_FALSE(copy.HasSnapshot());
    EXPECT_EQ(copy.GetVersionMember(), 2);
    EXPECT_TRUE(original.HasSnapshot());

    CGrowingRecord target;
    // The target's own snapshot belongs to the value being replaced, so assignment has to drop it.
    target.PushSnapshot();
    target = original;
    EXPECT_FALSE(target.HasSnapshot());
    EXPECT_EQ(target.GetVersionMember(), 2);
}

TEST(DataContainerTest, BaseAnswersOfAPlainRecord)
{
    CGrowingRecord record;
    EXPECT_TRUE(record.IsAvailable());
    // The qualified calls ask the base class itself; the record's own version is 3.
    EXPECT_EQ(record.CDataContainer::GetVersion(), 1);
    EXPECT_FALSE(record.CDataContainer::AcceptsNewerVersion(4));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
