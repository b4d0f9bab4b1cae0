// The gas description's defaults and stored forms (the current one, versions 1 to 5,
// the old fixed form, refused and damaged records) and the stoichiometry item that
// holds it, against bytes laid out field by field.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/GasDescription.h"
#include "isotherm/gas/StoichiometryItem.h"
#include "tests/isotherm/gas/StoredBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using gas_test::CStoredBytes;

// The empty text's stored form: marker, form 1, count 0.
CStoredBytes& EmptyText(CStoredBytes& bytes)
{
    // Seven bytes: one for the marker, two for the form, four for the count. The builder that came
    // in is returned, so calls can be chained or nested; EmptyText(EmptyText(b)) appends two empty
    // texts.
    return bytes.U8(0xE0).U16(1).U32(0);
}

// Taken from the container's own writer, so these tests check where the container sits inside a
// gas record and not how it is laid out.
std::string DefaultContainerRecord()
{
    std::ostringstream out;
    CCompressibilityDataContainer().Write(out);
    return out.str();
}

// A container that differs from the reset one: the correction switch on.
std::string SwitchedContainerRecord()
{
    std::string bytes = DefaultContainerRecord();
    // The switch is set through the byte two from the end, and the version tests read it back as
    // useFSCorrection 1. A container form that gains a trailing field needs a new offset here.
    bytes[bytes.size() - 2] = 1;
    return bytes;
}

// The fields of a version-v record of the test gas, as the version holds them.
std::string RecordOfVersion(int version)
{
    // Each later version only appends fields, so the conditions below build a version on top of
    // the one before it. Version 1 takes 56 bytes: 2 for marker and version, 25 and 13 for the two
    // texts, 16 for two doubles. Version 4 adds 8, 2 and 8 and comes to 74.
    CStoredBytes b;
    b.U8(0xE0).U8(static_cast<std::uint8_t>(version)).Text("Nitrogen").Text("N2").F64(1.25).F64(3.6);
    if (version > 1)
        b.F64(800.0);
    if (version > 2)
        b.U16(3);
    if (version > 3)
        b.F64(12.5);
    if (version > 4)
        b.Bytes(SwitchedContainerRecord());
    if (version > 5)
        b.Text("a").Text("b");
    return b.Str();
}

// Keeps the record beside the two failure signs, because a failed read must also leave the record
// in a known state.
struct SRead {
    GasDescription gas;
    bool ok = false;
    bool streamFailed = false;
};

// Reads into a record that held other values first.
SRead ReadGas(const std::string& bytes)
{
    SRead result;
    // Neither value is a default, so a read that fails without resetting the record shows up in
    // ExpectDefaults.
    result.gas.name = CStr(u"before");
    result.gas.option = 9;
    std::istringstream in(bytes);
    result.ok = result.gas.Read(in) != 0;
    result.streamFailed = in.fail();
    return result;
}

std::string Written(const CBaseDataContainer& record)
{
    std::ostringstream out;
    // An EXPECT does not end the function, so after a failed write the caller still gets the bytes
    // produced so far to compare.
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

void ExpectDefaults(const GasDescription& gas)
{
    // 3358 is the number of the text "Unnamed gas", as the stored form of a reset record shows
    // further down. Comparing by number keeps the wording out of this check.
    EXPECT_EQ(gas.name, CStr(3358u));
    EXPECT_TRUE(gas.shortText.IsEmpty());
    EXPECT_EQ(gas.mfcGasConstant.GetValue(), 1.0);
    EXPECT_EQ(gas.hardSphereDiameter.GetValue(), 3.86);
    EXPECT_EQ(gas.manifoldPressure.GetValue(), 925.0);
    EXPECT_EQ(gas.option, 0);
    EXPECT_EQ(gas.GetActiveGasConcentration(), 0.0);
    EXPECT_EQ(gas.compressibility->useFSCorrection, 0);
    EXPECT_TRUE(gas.extraText1.IsEmpty());
    EXPECT_TRUE(gas.extraText2.IsEmpty());
}

TEST(GasDescription, ANewDescriptionIsTheUnnamedGasAtTheQuantitiesDefaults)
{
    ExpectDefaults(GasDescription());
    const GasDescription& shared = GasDescription::Default();
    EXPECT_EQ(shared.name, CStr(3358u));
    EXPECT_EQ(shared.mfcGasConstant.GetValue(), 1.0);
    // The shared default differs from a newly built description here: its manifold pressure is 0,
    // while ExpectDefaults asks for 925 in a new one. The two cannot stand in for each other.
    EXPECT_EQ(shared.manifoldPressure.GetValue(), 0.0);
    EXPECT_EQ(shared.GetActiveGasConcentration(), 0.0);
}

TEST(GasDescription, WritesTheCurrentFormFieldByField)
{
    GasDescription gas;
    gas.name = CStr(u"Nitrogen");
    gas.shortText = CStr(u"N2");
    gas.mfcGasConstant.SetRawValue(1.25);
    gas.hardSphereDiameter.SetRawValue(3.6);
    gas.manifoldPressure.SetRawValue(800.0);
    gas.option = 3;
    gas.activeGasConcentration.SetRawValue(12.5);
    gas.compressibility->useFSCorrection = 1;
    gas.extraText1 = CStr(u"a");
    gas.extraText2 = CStr(u"b");
    const std::string expected = RecordOfVersion(6);
    EXPECT_EQ(Written(gas), expected);
    // The size is checked twice: against the bytes really written, and against a sum made by hand
    // that does not depend on RecordOfVersion.
    EXPECT_EQ(gas.GetStoredSize(), expected.size());
    // The 36 bytes are marker and version (2), four doubles (32) and the option (2). A text that
    // is not empty takes 9 bytes plus 2 for each character, so "Nitrogen" takes 25, "N2" 13, and
    // "a" and "b" 11 each.
    EXPECT_EQ(gas.GetStoredSize(), 36 + (8 * 2 + 9) + (2 * 2 + 9) + 11 + 11 + DefaultContainerRecord().size());

    CStoredBytes reset;
    reset.U8(0xE0).U8(6).Text("Unnamed gas");
    // EmptyText hands back the same builder, so the chain goes on with the doubles that follow the
    // short text. An empty text is 7 bytes, without the 2 extra bytes that other texts carry.
    EmptyText(reset).F64(1.0).F64(3.86).F64(925.0).U16(0).F64(0.0).Bytes(DefaultContainerRecord());
    EmptyText(EmptyText(reset));
    EXPECT_EQ(Written(GasDescription()), reset.Str());
    EXPECT_EQ(GasDescription().GetStoredSize(), reset.Str().size());
}

TEST(GasDescription, TheOldFixedFormGivesTheTwoNamesTrimmed)
{
    // This form has no 0xE0 marker and no version. The first name and its padding fill 8 + 33 = 41
    // bytes, then the short name takes 4, which makes 45. Both come back without the trailing
    // spaces, and the remaining fields must hold their reset values.
    const std::string bytes = "Hydrogen" + std::string(33, ' ') + "H2  ";
    ASSERT_EQ(bytes.size(), 45u);
    const SRead read = ReadGas(bytes);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.gas.name, CStr(u"Hydrogen"));
    EXPECT_EQ(read.gas.shortText, CStr(u"H2"));
    EXPECT_EQ(read.gas.mfcGasConstant.GetValue(), 1.0);
    EXPECT_EQ(read.gas.hardSphereDiameter.GetValue(), 3.86);
    EXPECT_EQ(read.gas.manifoldPressure.GetValue(), 925.0);
    EXPECT_EQ(read.gas.option, 0);
    EXPECT_EQ(read.gas.GetActiveGasConcentration(), 0.0);
    EXPECT_EQ(read.gas.compressibility->useFSCorrection, 0);
    EXPECT_TRUE(read.gas.extraText1.IsEmpty() && read.gas.extraText2.IsEmpty());
}

// What a version holds, field by field: read values where it has them, reset ones elsewhere.
class GasDescriptionVersions : public ::testing::TestWithParam<int> {};

TEST_P(GasDescriptionVersions, OlderVersionsLeaveWhatTheyLackAtTheResetValues)
{
    const int version = GetParam();
    const SRead read = ReadGas(RecordOfVersion(version));
    // Stops here on a refused record, since the field checks below would then only repeat that one
    // failure.
    ASSERT_TRUE(read.ok);
    EXPECT_FALSE(read.streamFailed);
    const GasDescription& gas = read.gas;
    EXPECT_EQ(gas.name, CStr(u"Nitrogen"));
    EXPECT_EQ(gas.shortText, CStr(u"N2"));
    EXPECT_EQ(gas.mfcGasConstant.GetValue(), 1.25);
    EXPECT_EQ(gas.hardSphereDiameter.GetValue(), 3.6);
    // The manifold pressure came with version 2, the option with 3, the active gas concentration
    // with 4, the compressibility data with 5 and the two extra texts with 6. These conditions
    // must match the ones in RecordOfVersion.
    EXPECT_EQ(gas.manifoldPressure.GetValue(), version > 1 ? 800.0 : 925.0);
    EXPECT_EQ(gas.option, version > 2 ? 3 : 0);
    EXPECT_EQ(gas.GetActiveGasConcentration(), version > 3 ? 12.5 : 0.0);
    EXPECT_EQ(gas.compressibility->useFSCorrection, version > 4 ? 1 : 0);
    EXPECT_EQ(gas.extraText1, version > 5 ? CStr(u"a") : CStr());
    EXPECT_EQ(gas.extraText2, version > 5 ? CStr(u"b") : CStr());
    // Written back, every version takes the current form.
    EXPECT_EQ(Written(gas).substr(0, 2), std::string("\xE0\x06", 2));
}

// Range leaves out its end, so this runs versions 1 to 6; version 7 belongs to the refused records
// below.
INSTANTIATE_TEST_SUITE_P(OneToSix, GasDescriptionVersions, ::testing::Range(1, 7));

struct SBadCase {
    // Becomes the end of the test's name through the lambda at the bottom of the suite, so it must
    // be unique and hold only letters, digits and underscores.
    const char* what;
    std::string bytes;
};

class GasDescriptionBadInput : public ::testing::TestWithParam<SBadCase> {};

TEST_P(GasDescriptionBadInput, FailsWithTheDefaults)
{
    const SRead read = ReadGas(GetParam().bytes);
    EXPECT_FALSE(read.ok);
    // The stream has to fail as well as the call, so that a holder reading on from the same stream
    // cannot take leftover bytes for its own fields.
    EXPECT_TRUE(read.streamFailed);
    ExpectDefaults(read.gas);
}

std::string WithVersion(std::string bytes, std::uint8_t version)
{
    // The version is the second byte, after the marker. The string is a copy and must hold at
    // least two bytes.
    bytes[1] = static_cast<char>(version);
    return bytes;
}

// The cases fail at different depths. "old_form_cut" has 28 of the 45 bytes, and "name_not_a_text"
// has 0x01 where a text should begin. The two large counts announce 0x7FFFFFF0 with only two bytes
// behind them, so the reader must give up without relying on the count.
INSTANTIATE_TEST_SUITE_P(
    Cases, GasDescriptionBadInput,
    ::testing::Values(
        // A newer layout: its fields cannot be found (the holder would read its factor
        // from inside the record).
        SBadCase{"version_7", WithVersion(RecordOfVersion(6), 7)},
        SBadCase{"version_255", WithVersion(RecordOfVersion(6), 255)},
        SBadCase{"empty", ""},
        SBadCase{"old_form_cut", "Hydrogen" + std::string(20, ' ')},
        SBadCase{"name_not_a_text", std::string("\xE0\x06\x01\x02\x03\x04\x05\x06\x07\x08", 10)},
        // A name whose count the bytes left cannot hold.
        SBadCase{"name_count_too_large",
                 CStoredBytes().U8(0xE0).U8(6).U8(0xE0).U16(1).U32(0x7FFFFFF0).Bytes("ab").Str()},
        SBadCase{"legacy_name_count_too_large",
                 CStoredBytes().U8(0xE0).U8(6).U32(0x05765768).U32(0x7FFFFFF0).Bytes("ab").Str()},
        SBadCase{"short_text_one_byte_short", [] {
                     std::string bytes = RecordOfVersion(1);
                     // Keeps marker, version and the 25 bytes of the name, then starts a short
                     // text that announces 6 bytes but has fewer. The name was already read by
                     // then, so the defaults expected afterwards prove that a partial read is
                     // undone.
                     return bytes.substr(0, 2 + 25) + CStoredBytes().U8(0xE0).U16(1).U32(6).Bytes("N\0002").Str();
                 }()},
        SBadCase{"compressibility_refused", [] {
                     std::string bytes = RecordOfVersion(5);
                     // A version 5 record ends with the container, so stepping back by the
                     // container's length lands on its first byte. The fields in front of it are
                     // all good and must still be reset.
                     bytes[bytes.size() - SwitchedContainerRecord().size()] = 9;  // its version byte
                     return bytes;
                 }()}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GasDescription, ARecordCutAnywhereReadsAsAFailureWithTheDefaults)
{
    const std::string whole = RecordOfVersion(6);
    // Stops one short of the whole record, which would be read successfully. A cut at 45 bytes is
    // as long as the old fixed form and must still be refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const SRead read = ReadGas(whole.substr(0, length));
        EXPECT_FALSE(read.ok) << length;
        EXPECT_TRUE(read.streamFailed) << length;
        EXPECT_EQ(read.gas.name, CStr(3358u)) << length;
        EXPECT_EQ(read.gas.option, 0) << length;
        EXPECT_TRUE(read.gas.extraText1.IsEmpty()) << length;
    }
}

TEST(GasDescription, ACopyOwnsItsOwnCompressibilityData)
{
    GasDescription gas;
    gas.compressibility->useFSCorrection = 1;
    GasDescription copy(gas);
    GasDescription assigned;
    assigned = gas;
    // Changed only after both copies were made. If either of them shared the original's
    // compressibility data, it would now show 0.
    gas.compressibility->useFSCorrection = 0;
    EXPECT_EQ(copy.compressibility->useFSCorrection, 1);
    EXPECT_EQ(assigned.compressibility->useFSCorrection, 1);
}

// The stoichiometry item: the gas's record, then the factor.

std::string ItemBytes(const std::string& gasRecord, double factor)
{
    // The factor has no marker or length of its own. It is found only by reading the gas record to
    // its exact end.
    return CStoredBytes().Bytes(gasRecord).F64(factor).Str();
}

TEST(StoichiometryItem, StoresTheGasRecordThenTheFactor)
{
    StoichiometryItem item;
    EXPECT_EQ(item.factor, 1.0);
    item.factor = 2.5;
    item.gas.name = CStr(u"Nitrogen");
    item.gas.shortText = CStr(u"N2");
    item.gas.mfcGasConstant.SetRawValue(1.25);
    item.gas.hardSphereDiameter.SetRawValue(3.6);
    item.gas.manifoldPressure.SetRawValue(800.0);
    item.gas.option = 3;
    item.gas.activeGasConcentration.SetRawValue(12.5);
    item.gas.compressibility->useFSCorrection = 1;
    item.gas.extraText1 = CStr(u"a");
    item.gas.extraText2 = CStr(u"b");
    const std::string expected = ItemBytes(RecordOfVersion(6), 2.5);
    EXPECT_EQ(Written(item), expected);
    EXPECT_EQ(item.GetStoredSize(), expected.size());

    // Resetting the item must reach into the nested gas record as well as the factor.
    item.SetDefaults();
    EXPECT_EQ(item.factor, 1.0);
    ExpectDefaults(item.gas);
}

TEST(StoichiometryItem, AWrittenItemReadsBackBitForBit)
{
    // Values that a plain comparison would misjudge: -0.0 equals 0.0, and a NaN does not equal
    // itself. The NaN also carries extra low bits (0x123) that must survive storage.
    for (const double factor : {0.5, -0.0, 1e-300, std::bit_cast<double>(std::uint64_t{0x7FF8000000000123})}) {
        StoichiometryItem item;
        item.gas.name = CStr(u"CO");
        item.gas.extraText2 = CStr(u"x");
        item.gas.activeGasConcentration.SetRawValue(10.0 / 3);
        item.factor = factor;
        const std::string bytes = Written(item);
        StoichiometryItem read;
        std::istringstream in(bytes);
        ASSERT_TRUE(read.Read(in));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.factor), std::bit_cast<std::uint64_t>(factor));
        // Writing the item again compares the gas fields in one step, including 10.0 / 3, which
        // has no exact binary value.
        EXPECT_EQ(Written(read), bytes);
    }
}

struct SItemBadCase {
    const char* what;
    std::string bytes;
};

class StoichiometryItemBadInput : public ::testing::TestWithParam<SItemBadCase> {};

TEST_P(StoichiometryItemBadInput, FailsWithTheDefaults)
{
    StoichiometryItem item;
    // Differs from the default 1.0, so the check below proves that the failed read reset the
    // factor.
    item.factor = 7.0;
    std::istringstream in(GetParam().bytes);
    EXPECT_FALSE(item.Read(in));
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(item.factor, 1.0);
    ExpectDefaults(item.gas);
}

// "factor_cut" holds a complete gas record and 5 of the factor's 8 bytes, so a gas that was read
// well must be reset too. "gas_cut" ends at byte 30, inside the short text that starts at byte 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoichiometryItemBadInput,
    ::testing::Values(
        // The newer gas record is refused, so its bytes are not taken for the factor.
        SItemBadCase{"gas_version_7", ItemBytes(WithVersion(RecordOfVersion(6), 7), 2.5)},
        SItemBadCase{"factor_cut", ItemBytes(RecordOfVersion(6), 2.5).substr(0, RecordOfVersion(6).size() + 5)},
        SItemBadCase{"gas_cut", RecordOfVersion(6).substr(0, 30)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StoichiometryItem, ACutItemFailsWhereverItEnds)
{
    // The version 4 gas record is 74 bytes and the whole item 82. The cut at 74 leaves a complete
    // gas without any factor, and the cuts from 75 to 81 leave part of one.
    const std::string whole = ItemBytes(RecordOfVersion(4), 2.5);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        StoichiometryItem item;
        std::istringstream in(whole.substr(0, length));
        EXPECT_FALSE(item.Read(in)) << length;
        EXPECT_EQ(item.factor, 1.0) << length;
    }
}

// Every entry is read-only: the shared default must not change through one caller.
static_assert(std::is_const_v<std::remove_reference_t<decltype(GetStoichiometryEntry(
                  std::declval<StoichiometryTable&>(), std::uint16_t{12}))>>);

TEST(GetStoichiometryEntry, IndicesPastTheTableGiveTheSharedDefaultEntry)
{
    StoichiometryTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i].factor = 10.0 + static_cast<double>(i);
    for (const std::uint16_t index : {0, 5, 11})
        EXPECT_EQ(&GetStoichiometryEntry(table, index), &table[index]) << index;
    for (const std::uint16_t index : {12, 13, 65535}) {
        const StoichiometryItem& entry = GetStoichiometryEntry(table, index);
        const auto* address = reinterpret_cast<const char*>(&entry);
        // Compares addresses over the table's whole storage, so an entry reached by running past a
        // bound or wrapping round to a valid index would be noticed.
        EXPECT_FALSE(address >= reinterpret_cast<const char*>(table.data()) &&
                     address < reinterpret_cast<const char*>(table.data() + table.size()))
            << index;
        EXPECT_EQ(entry.factor, 1.0) << index;
        EXPECT_EQ(entry.gas.name, CStr(3358u)) << index;
        // The table passed here is a temporary. Getting the same address shows that the default
        // entry belongs to no table and is shared between calls.
        EXPECT_EQ(&entry, &GetStoichiometryEntry(StoichiometryTable{}, 12)) << index;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
