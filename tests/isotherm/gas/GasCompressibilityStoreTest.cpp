/*
 * Checks the binary stored form and the fixed-size setup image of CGasCompressibilityTable against
 * bytes spelled out by hand. SmallGas supplies one set of data, CBytes lays the same values out in
 * the order of a given layout, and the tests compare what the table writes or reads with them. The
 * values are repeated as literals in the byte builders, so a change to SmallGas has to be carried
 * into them too. Tests of refused input start from a filled table, because a refused read must
 * leave its data as they were.
 */
#include "isotherm/gas/GasCompressibilityTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/isotherm/gas/GasTableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace gas_test;

// Builds an expected stored form byte by byte, little-endian.
class CBytes {
public:
    CBytes& U8(std::uint8_t v) { m_bytes.push_back(static_cast<char>(v)); return *this; }
    // Shifting picks the low byte first whatever the byte order of the machine: 0x00000102 becomes
    // 02 01 00 00.
    CBytes& U32(std::uint32_t v)
    {
        for (int k = 0; k < 4; ++k)
            U8(static_cast<std::uint8_t>(v >> (8 * k)));
        return *this;
    }
    // The cast to unsigned keeps the two's complement pattern, so -1 would be stored as four FF
    // bytes.
    CBytes& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    CBytes& F64(double v)
    {
        // Takes the exact bit pattern, so the comparison of stored forms is exact and not within a
        // tolerance. 1.0 is 0x3FF0000000000000 and is stored as six zero bytes, then F0 3F.
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int k = 0; k < 8; ++k)
            U8(static_cast<std::uint8_t>(bits >> (8 * k)));
        return *this;
    }
    // Stored as a 32-bit count followed by the values; an empty list is just four zero bytes. A
    // matrix has two counts instead, so callers spell it out with U32 and F64.
    CBytes& Vector(std::initializer_list<double> values)
    {
        U32(static_cast<std::uint32_t>(values.size()));
        for (double v : values)
            F64(v);
        return *this;
    }
    const std::string& Text() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Two pressures by two temperatures, every member set apart from its default.
SGasPropertyData SmallGas()
{
    SGasPropertyData d;
    d.numberOfAtoms = 3;
    d.molecularWeight = 44.0095;
    d.mfcFactor = 0.7;
    d.kalrez = 1;
    d.hardSphereDiameter = 3.3;
    d.thermalConductivity = 0.0166;
    d.specificHeatCapacity = 0.844;
    d.criticalTemperature = 304.13;
    d.criticalPressure = 55400;
    d.triplePointTemperature = 216.59;
    d.triplePointPressure = 3880;
    d.pressures = Vector({0, 50});
    d.temperatures = Vector({195, 273});
    d.z = Matrix({{1, 1}, {0.98, 0.995}});
    d.psat = Vector({760, 26000});
    d.psub = Vector({760, 0});
    d.gamma = Vector({1e-4, 2e-5});
    d.vliquid = Vector({0, 48});
    return d;
}

// Written from literals and not derived from SmallGas, so that a member put in the wrong place
// shows up as a difference. The order here is the layout itself.
std::string SmallGasVersion7()
{
    CBytes b;
    b.U8(7).I32(3).F64(44.0095).F64(0.7).I32(1);
    for (double v : {3.3, 0.0166, 0.844, 304.13, 55400.0, 216.59, 3880.0})
        b.F64(v);
    b.Vector({0, 50}).Vector({195, 273});
    // Rows, then columns, then the cells row by row. Rows follow the pressures, so 0.98 is z.At(1,
    // 0), the value at 50 mmHg and 195 K.
    b.U32(2).U32(2).F64(1).F64(1).F64(0.98).F64(0.995);
    b.Vector({760, 26000}).Vector({760, 0}).Vector({1e-4, 2e-5}).Vector({0, 48});
    return b.Text();
}

TEST(GasCompressibilityStoreTest, WritesTheVersionSevenLayout)
{
    const CGasCompressibilityTable table = TableOf(SmallGas());
    std::ostringstream out;
    ASSERT_TRUE(table.WriteBinary(out));
    EXPECT_EQ(out.str(), SmallGasVersion7());
    EXPECT_EQ(table.GetStoredSize(), out.str().size());
    // The fixed part is 81 bytes of version and constants (1 + 4 + 8 + 8 + 4 + 7 * 8) and eight
    // 4-byte counts, two of them for the grid: 113. Four grid cells and six vectors of two add 128
    // bytes, 241 in all.
    EXPECT_EQ(table.GetStoredSize(), 113u + 8 * (4 + 6 * 2));
    EXPECT_EQ(CGasCompressibilityTable().GetStoredSize(), 113u);
}

TEST(GasCompressibilityStoreTest, ReadsItsOwnLayoutBack)
{
    std::istringstream in(SmallGasVersion7());
    CGasCompressibilityTable table;
    ASSERT_TRUE(table.ReadBinary(in));
    ExpectSameData(table.GetData(), SmallGas());

    std::ostringstream out;
    CGasCompressibilityTable().WriteBinary(out);
    std::istringstream emptyIn(out.str());
    // Filled first, so that reading an empty stored form has to clear the old data and not merely
    // leave a new table empty.
    table = TableOf(SmallGas());
    ASSERT_TRUE(table.ReadBinary(emptyIn));
    EXPECT_TRUE(table.IsEmpty());
    ExpectSameData(table.GetData(), SGasPropertyData());
}

TEST(GasCompressibilityStoreTest, OlderLayoutsLeaveTheLaterMembersAtTheirDefaults)
{
    CBytes v2;
    v2.U8(2).Vector({0, 50}).Vector({195, 273}).U32(2).U32(2).F64(1).F64(1).F64(0.98).F64(0.995);
    // A name (CStr stored form: marker, form 1, byte count, UTF-16LE "CO" and its zero).
    v2.U8(0xE0).U8(1).U8(0).U32(6).U8('C').U8(0).U8('O').U8(0).U8(0).U8(0);
    // Layout 2 has no sublimation pressures: gamma follows psat directly, which is why psub is
    // expected to be empty below.
    v2.Vector({760, 26000}).Vector({1e-4, 2e-5}).Vector({0, 48});
    std::istringstream in2(v2.Text());
    // Starts with every member set, so a member that layout 2 lacks must be put back to its
    // default by the read; one left over from before would fail the comparison.
    CGasCompressibilityTable table = TableOf(SmallGas());
    ASSERT_TRUE(table.ReadBinary(in2));
    SGasPropertyData expected = SmallGas();
    const SGasPropertyData defaults;
    expected.numberOfAtoms = defaults.numberOfAtoms;
    expected.molecularWeight = defaults.molecularWeight;
    expected.mfcFactor = defaults.mfcFactor;
    expected.kalrez = defaults.kalrez;
    expected.hardSphereDiameter = defaults.hardSphereDiameter;
    expected.thermalConductivity = defaults.thermalConductivity;
    expected.specificHeatCapacity = defaults.specificHeatCapacity;
    expected.criticalTemperature = defaults.criticalTemperature;
    expected.criticalPressure = defaults.criticalPressure;
    expected.triplePointTemperature = defaults.triplePointTemperature;
    expected.triplePointPressure = defaults.triplePointPressure;
    expected.psub = CNumVector<double>();
    ExpectSameData(table.GetData(), expected);

    CBytes v5;
    v5.U8(5).F64(44.0095).F64(0.7).I32(1);
    for (double v : {3.3, 304.13, 55400.0, 216.59, 3880.0})
        v5.F64(v);
    v5.Vector({0, 50}).Vector({195, 273}).U32(2).U32(2).F64(1).F64(1).F64(0.98).F64(0.995);
    v5.Vector({760, 26000}).Vector({760, 0}).Vector({1e-4, 2e-5}).Vector({0, 48});
    std::istringstream in5(v5.Text());
    ASSERT_TRUE(table.ReadBinary(in5));
    expected = SmallGas();
    expected.numberOfAtoms = 1;
    expected.thermalConductivity = 0;
    expected.specificHeatCapacity = 1.0;
    ExpectSameData(table.GetData(), expected);

    CBytes v1;
    v1.U8(1).Vector({0, 50}).Vector({195, 273}).U32(2).U32(2).F64(1).F64(1).F64(0.98).F64(0.995);
    std::istringstream in1(v1.Text());
    ASSERT_TRUE(table.ReadBinary(in1));
    // The same table held two psat entries from layout 5, so a count of zero shows that they were
    // dropped.
    EXPECT_EQ(table.GetData().psat.GetCount(), 0u);
    // 195 K is the first temperature and 25 lies halfway between pressures 0 and 50, so Z is
    // midway between 1 and 0.98.
    EXPECT_NEAR(table.Compressibility(25, 195), 0.99, 1e-12);
}

// The stored form of SmallGas as layout v wrote it: each layout has the members of
// the one before and some more.
std::string SmallGasLayout(std::uint8_t v)
{
    // Good for layouts 3 to 7. Below 3 only the version, axes and grid are written, without the
    // name and vectors that layout 2 carries.
    CBytes b;
    b.U8(v);
    if (v >= 7)
        b.I32(3);
    if (v >= 3) {
        b.F64(44.0095);
        if (v >= 4)
            b.F64(0.7);
        if (v >= 5)
            b.I32(1);
        b.F64(3.3);
        if (v >= 6)
            b.F64(0.0166);
        if (v >= 7)
            b.F64(0.844);
        for (double value : {304.13, 55400.0, 216.59, 3880.0})
            b.F64(value);
    }
    b.Vector({0, 50}).Vector({195, 273}).U32(2).U32(2).F64(1).F64(1).F64(0.98).F64(0.995);
    if (v >= 3)
        b.Vector({760, 26000}).Vector({760, 0}).Vector({1e-4, 2e-5}).Vector({0, 48});
    return b.Text();
}

TEST(GasCompressibilityStoreTest, LayoutsThreeToSevenReadTheMembersTheyHaveAndNewerOnesAreRefused)
{
    struct SCase {
        std::uint8_t version;
        double mfc, conductivity, heatCapacity;
        int kalrez, atoms;
    };
    // Each column changes from the default to SmallGas's value at the layout that brought the
    // member in: mfc at 4, kalrez at 5, conductivity at 6, heat capacity and atoms at 7.
    const SCase cases[] = {
        {3, 1.0, 0, 1.0, 0, 1},       {4, 0.7, 0, 1.0, 0, 1},          {5, 0.7, 0, 1.0, 1, 1},
        {6, 0.7, 0.0166, 1.0, 1, 1},  {7, 0.7, 0.0166, 0.844, 1, 3},
    };
    for (const SCase& c : cases) {
        // Cast to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.version));
        std::istringstream in(SmallGasLayout(c.version));
        CGasCompressibilityTable table;
        ASSERT_TRUE(table.ReadBinary(in));
        SGasPropertyData expected = SmallGas();
        expected.mfcFactor = c.mfc;
        expected.thermalConductivity = c.conductivity;
        expected.specificHeatCapacity = c.heatCapacity;
        expected.kalrez = c.kalrez;
        expected.numberOfAtoms = c.atoms;
        ExpectSameData(table.GetData(), expected);
    }
    // Ties the two hand-written builders together, so that an edit to only one of them is noticed.
    EXPECT_EQ(SmallGasLayout(7), SmallGasVersion7());

    // A layout newer than this program knows is not guessed at.
    for (std::uint8_t newer : {8, 255}) {
        std::string bytes = SmallGasVersion7();
        // Only the version byte differs from a good layout 7, so the refusal can come from nothing
        // else.
        bytes[0] = static_cast<char>(newer);
        std::istringstream in(bytes);
        CGasCompressibilityTable table = TableOf(Nitrogen());
        EXPECT_FALSE(table.ReadBinary(in)) << static_cast<int>(newer);
        EXPECT_TRUE(in.fail());
        ExpectSameData(table.GetData(), Nitrogen());
    }
}

TEST(GasCompressibilityStoreTest, ATruncatedStoredFormIsRefusedAndTheTableKept)
{
    const std::string whole = SmallGasVersion7();
    // Cuts at each length from 0 to 240, inside values as well as between members. Nitrogen
    // differs from the gas in the stream, so a partly applied read would be seen.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::istringstream in(whole.substr(0, length));
        CGasCompressibilityTable table = TableOf(Nitrogen());
        EXPECT_FALSE(table.ReadBinary(in)) << length;
        SCOPED_TRACE(length);
        ExpectSameData(table.GetData(), Nitrogen());
    }
}

TEST(GasCompressibilityStoreTest, ACorruptCountIsRefused)
{
    std::string bytes = SmallGasVersion7();
    // The pressure axis's count, just after the 81 bytes of version and constants.
    const std::uint32_t huge = 0xFFFFFFF0u;
    for (int k = 0; k < 4; ++k)
        bytes[81 + k] = static_cast<char>(huge >> (8 * k));
    // The count now claims 4,294,967,280 doubles, about 34 GB, while only 156 bytes follow it.
    std::istringstream in(bytes);
    CGasCompressibilityTable table = TableOf(Nitrogen());
    EXPECT_FALSE(table.ReadBinary(in));
    ExpectSameData(table.GetData(), Nitrogen());
}

float FloatAt(const std::vector<std::uint8_t>& image, std::size_t offset)
{
    std::uint32_t bits = 0;
    // Widened before the shift, since a byte promoted to int would reach the sign bit when shifted
    // by 24. The offset is in bytes and is not checked: offset + 3 must lie inside the image.
    for (int k = 0; k < 4; ++k)
        bits |= std::uint32_t{image[offset + k]} << (8 * k);
    return std::bit_cast<float>(bits);
}

std::uint32_t U32At(const std::vector<std::uint8_t>& image, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= std::uint32_t{image[offset + k]} << (8 * k);
    return bits;
}

TEST(GasCompressibilityStoreTest, FillsTheSetupImageAndLeavesUnusedSlots)
{
    // A non-zero filler makes bytes that were never written recognisable; four of them read as
    // 0xABABABAB.
    std::vector<std::uint8_t> image(CGasCompressibilityTable::SetupImageSize, 0xAB);
    ASSERT_TRUE(TableOf(SmallGas()).FillSetupImage(image));
    EXPECT_EQ(U32At(image, 0), 2u);
    EXPECT_EQ(U32At(image, 4), 2u);
    // Sections start at fixed offsets whatever the table's sizes: 250 pressure slots of 4 bytes
    // run from 8 to 1008, then each vector over temperature takes 150 slots, 600 bytes.
    EXPECT_EQ(FloatAt(image, 8 + 4), 50.0f);
    EXPECT_EQ(FloatAt(image, 1008 + 4), 273.0f);
    EXPECT_EQ(FloatAt(image, 1608 + 4), 26000.0f);
    EXPECT_EQ(FloatAt(image, 2208), 760.0f);
    EXPECT_EQ(FloatAt(image, 2808), 1e-4f);
    EXPECT_EQ(FloatAt(image, 3408 + 4), 48.0f);
    EXPECT_EQ(FloatAt(image, 4008), 1.0f);
    // A grid row spans 150 slots even when only two are used, so row 1 starts 600 bytes after row
    // 0.
    EXPECT_EQ(FloatAt(image, 4008 + 600 + 4), 0.995f);
    // Slots past the table's sizes are the caller's.
    EXPECT_EQ(U32At(image, 8 + 8), 0xABABABABu);
    EXPECT_EQ(U32At(image, 4008 + 8), 0xABABABABu);
    EXPECT_EQ(U32At(image, 4008 + 1200), 0xABABABABu);
    EXPECT_EQ(image.back(), 0xAB);
}

TEST(GasCompressibilityStoreTest, TablesTooLargeForTheSetupImageWriteNothing)
{
    std::vector<std::uint8_t> image(CGasCompressibilityTable::SetupImageSize, 0xAB);
    SGasPropertyData wide = SmallGas();
    // One more than the 250 pressure slots; 151 temperatures below do the same for the other axis.
    wide.pressures = CNumVector<double>(251);
    EXPECT_FALSE(TableOf(wide).FillSetupImage(image));
    wide = SmallGas();
    wide.temperatures = CNumVector<double>(151);
    EXPECT_FALSE(TableOf(wide).FillSetupImage(image));
    std::vector<std::uint8_t> small(CGasCompressibilityTable::SetupImageSize - 1, 0xAB);
    EXPECT_FALSE(TableOf(SmallGas()).FillSetupImage(small));
    for (std::uint8_t byte : image)
        ASSERT_EQ(byte, 0xAB);

    SGasPropertyData largest = SmallGas();
    largest.pressures = CNumVector<double>(250);
    largest.temperatures = CNumVector<double>(150);
    largest.z = CNumMatrix<double>(250, 150);
    // The last cell lies at 4008 + 249 * 600 + 149 * 4 = 154004, the final four bytes of the
    // image, so a wrong row stride or section offset would miss it.
    largest.z.At(249, 149) = 0.5;
    ASSERT_TRUE(TableOf(largest).FillSetupImage(image));
    EXPECT_EQ(FloatAt(image, CGasCompressibilityTable::SetupImageSize - 4), 0.5f);
}

// The analyser's side of the image: the axes, vectors and grid come back as single-precision
// values (the constants are not in it), Z answers as the table's did; a short image or counts
// past the slots are refused and leave the table as it was.
TEST(GasCompressibilityStoreTest, ReadsTheSetupImageBackAsTheAnalyserSeesIt)
{
    std::vector<std::uint8_t> image(CGasCompressibilityTable::SetupImageSize, 0);
    ASSERT_TRUE(TableOf(SmallGas()).FillSetupImage(image));
    CGasCompressibilityTable read;
    ASSERT_TRUE(read.ReadSetupImage(image));
    const SGasPropertyData& d = read.GetData();
    EXPECT_EQ(d.pressures.GetCount(), 2u);
    EXPECT_EQ(d.temperatures[1], 273.0);
    EXPECT_EQ(d.psat[1], 26000.0);
    // 1e-4 has no exact single-precision form, so the expected value takes the same rounding; 273
    // and 48 come back unchanged.
    EXPECT_EQ(d.gamma[0], static_cast<double>(1e-4f));
    EXPECT_EQ(d.vliquid[1], 48.0);
    EXPECT_EQ(d.z.At(1, 0), static_cast<double>(0.98f));
    EXPECT_EQ(d.molecularWeight, 0.0);
    // Hand-worked: at 25 mmHg and 234 K, halfway on both axes: (1 + 1 + 0.98 + 0.995) / 4.
    EXPECT_NEAR(read.Compressibility(25.0, 234.0), 0.99375, 1e-7);

    CGasCompressibilityTable kept = TableOf(SmallGas());
    std::vector<std::uint8_t> short_(CGasCompressibilityTable::SetupImageSize - 1, 0);
    EXPECT_FALSE(kept.ReadSetupImage(short_));
    // The low byte of the pressure count, which was 2, so the count becomes 251, one past the
    // slots.
    image[0] = 251;
    EXPECT_FALSE(kept.ReadSetupImage(image));
    EXPECT_EQ(kept.GetData().molecularWeight, 44.0095);
    EXPECT_EQ(kept.GetData().pressures[1], 50.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
