/*
 * Checks how a gas property table and its correction switch are stored, read, copied and undone
 * together. A small table is paired with a byte string built by hand, so writing and reading are
 * each compared with fixed bytes rather than with each other. The failure and undo tests start
 * from a container filled with other data, which shows whether a refused read kept, reset or
 * replaced the contents.
 */
#include "isotherm/gas/CompressibilityDataContainer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/isotherm/gas/GasTableFixtures.h"
#include "tests/isotherm/gas/StoredBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace gas_test;

// One pressure by two temperatures, with constants apart from their defaults.
SGasPropertyData Tiny()
{
    SGasPropertyData d;
    d.numberOfAtoms = 2;
    d.molecularWeight = 28.0;
    d.criticalTemperature = 126.2;
    d.pressures = Vector({0});
    d.temperatures = Vector({77, 87});
    d.z = Matrix({{1, 1}});
    d.psat = Vector({760, 2000});
    d.psub = Vector({0, 0});
    d.gamma = Vector({6e-5, 5e-5});
    d.vliquid = Vector({34.7, 35.5});
    return d;
}

// Version 1, the table's version-7 form, the switch.
std::string TinyContainer(std::uint16_t flag)
{
    CStoredBytes b;
    // The first byte is the container's version, the second the table's own. The atom count and
    // molecular weight follow; the 1.0 and the zeros here and in the loop are fields Tiny() leaves
    // at their defaults.
    b.U8(1).U8(7).U32(2).F64(28.0).F64(1.0).U32(0);
    for (double v : {0.0, 0.0, 1.0, 126.2, 0.0, 0.0, 0.0})
        b.F64(v);
    // The matrix goes as its row count, its column count and then its values, here 1, 2 and two
    // ones.
    b.Vector({0}).Vector({77, 87}).U32(1).U32(2).F64(1).F64(1);
    b.Vector({760, 2000}).Vector({0, 0}).Vector({6e-5, 5e-5}).Vector({34.7, 35.5});
    return b.U16(flag).Str();
}

CCompressibilityDataContainer ContainerOf(SGasPropertyData data, std::uint16_t flag)
{
    CCompressibilityDataContainer c;
    c.SetTable(TableOf(std::move(data)));
    c.useFSCorrection = flag;
    return c;
}

TEST(CompressibilityDataContainerTest, WritesVersionTableAndSwitch)
{
    // The two bytes of 0x0102 differ, so a dropped or swapped byte of the switch would change the
    // output.
    const CCompressibilityDataContainer container = ContainerOf(Tiny(), 0x0102);
    std::ostringstream out;
    ASSERT_TRUE(container.Write(out));
    EXPECT_EQ(out.str(), TinyContainer(0x0102));
    EXPECT_EQ(container.GetStoredSize(), out.str().size());
    // The 3 bytes beyond the table are one for the container's version and two for the 16-bit
    // switch.
    EXPECT_EQ(container.GetStoredSize(), container.table.GetStoredSize() + 3);
}

TEST(CompressibilityDataContainerTest, ReadsItsStoredFormBack)
{
    std::istringstream in(TinyContainer(1));
    CCompressibilityDataContainer container;
    ASSERT_TRUE(container.Read(in));
    ExpectSameData(container.table.GetData(), Tiny());
    EXPECT_EQ(container.useFSCorrection, 1);
    EXPECT_EQ(container.GetVersionMember(), 1);
}

TEST(CompressibilityDataContainerTest, TruncatedInputIsRefusedWithoutTakingAnythingOver)
{
    const std::string whole = TinyContainer(1);
    // Starting at 1 keeps length - 1 from wrapping below zero; at length 1 the body is empty and
    // the record is a lone version byte.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        CCompressibilityDataContainer container = ContainerOf(Nitrogen(), 3);
        std::istringstream body(whole.substr(1, length - 1));
        EXPECT_EQ(container.ReadBody(body), 0);
        ExpectSameData(container.table.GetData(), Nitrogen());
        EXPECT_EQ(container.useFSCorrection, 3);

        // A failed versioned read leaves the record at its defaults, as every record does.
        std::istringstream record(whole.substr(0, length));
        // The container still holds nitrogen and switch 3 here, so finding defaults afterwards
        // proves that Read reset them.
        EXPECT_EQ(container.Read(record), 0);
        ExpectSameData(container.table.GetData(), SGasPropertyData());
        EXPECT_EQ(container.useFSCorrection, 0);
    }
}

TEST(CompressibilityDataContainerTest, ANewerVersionIsRefused)
{
    std::string bytes = TinyContainer(1);
    // Only the leading container version changes; the rest stays a complete record, so the version
    // alone causes the refusal.
    bytes[0] = 2;
    std::istringstream in(bytes);
    CCompressibilityDataContainer container = ContainerOf(Nitrogen(), 1);
    EXPECT_EQ(container.Read(in), 0);
    EXPECT_TRUE(container.table.IsEmpty());
    EXPECT_EQ(container.useFSCorrection, 0);
}

TEST(CompressibilityDataContainerTest, CopiesTakeTableAndSwitch)
{
    const CCompressibilityDataContainer original = ContainerOf(Nitrogen(), 1);
    CCompressibilityDataContainer copy;
    // Without a snapshot of its own beforehand, the check for no history after the assignment
    // would prove nothing.
    copy.PushSnapshot();
    copy = original;
    ExpectSameData(copy.table.GetData(), Nitrogen());
    EXPECT_EQ(copy.useFSCorrection, 1);
    EXPECT_FALSE(copy.HasSnapshot());  // undo history stays with its object
    const CCompressibilityDataContainer constructed(original);
    ExpectSameData(constructed.table.GetData(), Nitrogen());

    copy.SetDefaults();
    ExpectSameData(copy.table.GetData(), SGasPropertyData());
    EXPECT_EQ(copy.useFSCorrection, 0);
}

TEST(CompressibilityDataContainerTest, UndoRestoresTheTable)
{
    CCompressibilityDataContainer container = ContainerOf(Nitrogen(), 1);
    ASSERT_TRUE(container.PushSnapshot());
    container.SetTable(TableOf(Tiny()));
    // Table and switch both change after the snapshot, so the restore has to bring back both.
    container.useFSCorrection = 0;
    ASSERT_TRUE(container.RestoreSnapshot());
    ExpectSameData(container.table.GetData(), Nitrogen());
    EXPECT_EQ(container.useFSCorrection, 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
