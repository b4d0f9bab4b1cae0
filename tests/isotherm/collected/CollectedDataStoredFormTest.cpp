// The collected-data record: version 13 byte by byte, every older layout it reads,
// and the damaged records it refuses without allocating for them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "tests/isotherm/collected/CollectedDataFixture.h"

namespace VESTRA_TEST_FILE {

using namespace collected_fixture;

namespace {

// Tests that call ReadRecord several times read into the same section, so a value that a later
// record fails to set would show up as a leftover.
class CollectedDataStoredFormTest : public ::testing::Test {
protected:
    // Reads the record; the answer is Read's.
    std::uint16_t ReadRecord(const std::string& bytes)
    {
        // A new stream for each call, so every record is read from its first byte.
        std::istringstream in(bytes, std::ios::binary);
        return data.Read(in);
    }

    std::string Version13() { return Record(reports.List(), 13); }

    // Declared before data, which takes the report list in its initialiser; Version13 builds its
    // record from the same list.
    SSampleReports reports;
    CGasAdsCollectedData data{nullptr, reports.List()};
};

}  // namespace

// Construction and SetDefaults differ on purpose: a new section has the fixed values 0.0075 and 0,
// while a reset takes whatever the two settings currently hold.
TEST_F(CollectedDataStoredFormTest, NewSectionCarriesItsOwnFactorAndAResetTheSettings)
{
    EXPECT_DOUBLE_EQ(data.GetFreeSpaceFactor(), 0.0075);
    EXPECT_DOUBLE_EQ(data.GetNonidealityCorrection(), 0.0);
    data.SetDefaults();
    EXPECT_DOUBLE_EQ(data.GetFreeSpaceFactor(), CGasAdsCollectedData::GetFreeSpaceFactorSetting());
    EXPECT_DOUBLE_EQ(data.GetNonidealityCorrection(), CGasAdsCollectedData::GetNonidealityCorrectionSetting());
}

TEST_F(CollectedDataStoredFormTest, Version13IsReadAndWrittenByteForByte)
{
    const std::string bytes = Version13();
    ASSERT_EQ(ReadRecord(bytes), 1);
    EXPECT_EQ(data.GetInstrumentTypeCode(), 9);
    EXPECT_EQ(data.GetPortNumber(), 2);
    EXPECT_EQ(data.GetModelText().ToUtf8(), "Vestra 4850");
    EXPECT_EQ(data.GetPointCount(), 4);
    EXPECT_EQ(data.GetAdsorptionPointCount(), 3);
    EXPECT_DOUBLE_EQ(data.GetFreeSpaceFactor(), 0.0042);
    EXPECT_DOUBLE_EQ(data.GetNonidealityCorrection(), 1.5e-5);
    EXPECT_EQ(data.GetPropertyFileName().ToUtf8(), "N2.fpi");
    // The size is asserted before the cell is read, since At(1, 2), counted from 0, is the last
    // cell of a matrix of 2 rows and 3 columns.
    ASSERT_EQ(data.GetSpectra().GetRows(), 2u);
    ASSERT_EQ(data.GetSpectra().GetColumns(), 3u);
    EXPECT_DOUBLE_EQ(data.GetSpectra().At(1, 2), 6.0);
    ASSERT_EQ(data.GetChannels().GetCount(), 3u);
    EXPECT_DOUBLE_EQ(data.GetChannels()[2], 44.0);
    EXPECT_EQ(data.GetCompressibilityContainer().useFSCorrection, 1);

    // The size the section announces has to equal the number of bytes it writes. Writing back what
    // was read then gives the same record, so no field is dropped, moved or changed on the way.
    EXPECT_EQ(data.GetStoredSize(), bytes.size());
    EXPECT_EQ(Written(data), bytes);
}

TEST_F(CollectedDataStoredFormTest, OlderVersionsTakeWhatTheirLayoutHeld)
{
    // The expected values for versions that store no factor or no correction, taken from the
    // settings and not from the 0.0075 and 0 of a new section.
    const double settingFactor = CGasAdsCollectedData::GetFreeSpaceFactorSetting();
    const double settingCorrection = CGasAdsCollectedData::GetNonidealityCorrectionSetting();
    struct SCase {
        std::uint8_t version;
        bool legacyName;
        double factor;
        double correction;
        const char* endProgram;
        const char* propertyFile;
        unsigned spectraRows;
        unsigned channels;
        std::uint16_t useFSCorrection;  // 0: the container's defaults
    };
    // Each row shows from which version a value is stored: the factor from 4, the end program from
    // 6, the correction from 8. Version 9 occurs in two layouts, one with spectra and channels and
    // one, the legacy name, with the property file in their place. From version 10 on a record has
    // both.
    const SCase cases[] = {
        {3, false, settingFactor, settingCorrection, "", "", 0, 0, 0},
        {4, false, 0.0042, settingCorrection, "", "", 0, 0, 0},
        {5, false, 0.0042, settingCorrection, "", "", 0, 0, 0},
        {6, false, 0.0042, settingCorrection, "Vestra 2.01", "", 0, 0, 0},
        {7, false, 0.0042, settingCorrection, "Vestra 2.01", "", 0, 0, 0},
        {8, false, 0.0042, 1.5e-5, "Vestra 2.01", "", 0, 0, 0},
        {9, false, 0.0042, 1.5e-5, "Vestra 2.01", "", 2, 3, 0},
        {9, true, 0.0042, 1.5e-5, "Vestra 2.01", "N2.fpi", 0, 0, 0},
        {10, false, 0.0042, 1.5e-5, "Vestra 2.01", "N2.fpi", 2, 3, 0},
        {11, false, 0.0042, 1.5e-5, "Vestra 2.01", "N2.fpi", 2, 3, 0},
        {12, false, 0.0042, 1.5e-5, "Vestra 2.01", "N2.fpi", 2, 3, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int{c.version} << (c.legacyName ? " legacy name" : ""));
        // Values a record of the version lacks must not survive from before.
        data.GetSpectra().Resize(1, 1);
        data.GetChannels().SetSize(1);
        data.GetCompressibilityContainer().useFSCorrection = 7;
        ASSERT_EQ(ReadRecord(Record(reports.List(), c.version, c.legacyName)), 1);
        // The section remembers the version it was read from, not the one it would write.
        EXPECT_EQ(data.GetVersionMember(), c.version);
        EXPECT_EQ(data.GetModelText().ToUtf8(), "Vestra 4850");
        EXPECT_EQ(data.GetPortNumber(), 3);
        EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "SN-1");
        EXPECT_EQ(data.GetAdsorptionPointCount(), 3);
        EXPECT_DOUBLE_EQ(data.GetFreeSpaceFactor(), c.factor);
        EXPECT_DOUBLE_EQ(data.GetNonidealityCorrection(), c.correction);
        EXPECT_EQ(data.GetEndProgramText().ToUtf8(), c.endProgram);
        EXPECT_EQ(data.GetPropertyFileName().ToUtf8(), c.propertyFile);
        EXPECT_EQ(data.GetSpectra().GetRows(), c.spectraRows);
        EXPECT_EQ(data.GetChannels().GetCount(), c.channels);
        // Compared only from version 12 on; a version 10 record keeps its gas table in a block of
        // its own, which is not part of these bytes.
        if (c.version >= 12) {
            EXPECT_EQ(data.GetCompressibilityContainer().useFSCorrection, c.useFSCorrection);
        }
    }
}

TEST_F(CollectedDataStoredFormTest, FirstLayoutsReadTheirFixedFieldsAndDeriveTheBranch)
{
    struct SCase {
        std::uint8_t version;
        std::uint16_t adsorptionCount;
    };
    // Version 1 stored no count: the last point that reaches the highest pressure so
    // far ends the branch (10, 50, 50, 20: the third).
    for (const SCase& c : {SCase{1, 3}, SCase{2, 2}}) {
        SCOPED_TRACE(testing::Message() << "version " << int{c.version});
        // A web identity from before the read; these layouts have none, so the read must bring the
        // number back to 0.
        data.SetWebIdentity(5, CTimeStamp());
        ASSERT_EQ(ReadRecord(Record(reports.List(), c.version)), 1);
        // Version 2 expects 2 where the rule for version 1 would give 3 from the same pressures,
        // so its stored count is used and not derived again.
        EXPECT_EQ(data.GetAdsorptionPointCount(), c.adsorptionCount);
        EXPECT_EQ(data.GetInstrumentTypeCode(), 9);
        EXPECT_EQ(data.GetInstrumentTypeLetter(), u'J');
        EXPECT_EQ(data.GetUnitNumber(), 42);
        EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "SN-1");
        EXPECT_EQ(data.GetBaseFlag(), 1);
        EXPECT_EQ(data.GetPortNumber(), 1);
        // tm_year counts from 1900, so 95 is 1995.
        EXPECT_EQ(data.GetStartTime().ToTm().tm_year, 95);
        EXPECT_EQ(data.GetWebSampleId(), 0);
        // The record's own factor, different from both the 0.0075 of a new section and the value a
        // record without one would take from the settings.
        EXPECT_DOUBLE_EQ(data.GetFreeSpaceFactor(), 0.003);
        EXPECT_DOUBLE_EQ(data.GetNonidealityCorrection(), 0.0);
        EXPECT_TRUE(data.GetEndProgramText().IsEmpty());
        EXPECT_EQ(data.GetFreeSpaceBlock().WarmMeasuredState, 1);
        EXPECT_EQ(data.GetFreeSpaceBlock().ColdMeasuredState, 1);
        EXPECT_DOUBLE_EQ(data.GetFreeSpaceBlock().MeasuredWarmFreeSpace.GetValue(), 16.5);
        EXPECT_DOUBLE_EQ(data.GetFreeSpaceBlock().MeasuredColdFreeSpace.GetValue(), 44.25);
    }
    // Falling pressures: the first point is the top.
    ASSERT_EQ(ReadRecord(Record(reports.List(), 1, false, {30.0, 20.0, 10.0})), 1);
    // Only 30 reaches the highest pressure so far; 20 and 10 lie below it, so the branch ends with
    // the first point.
    EXPECT_EQ(data.GetAdsorptionPointCount(), 1);
}

TEST_F(CollectedDataStoredFormTest, DamagedRecordsFailTheRead)
{
    const std::string good = Version13();
    // Where the spectra start: after the property-file name.
    const std::size_t spectraAt = good.size() - ContainerRecord().size() - (8 + 6 * 8) - (4 + 3 * 8);
    // Works on a copy of the good record, so each case has a single damage. The number is written
    // low byte first.
    auto withU32At = [&](std::size_t place, std::uint32_t value) {
        std::string bytes = good;
        for (int index = 0; index < 4; ++index)
            bytes[place + index] = static_cast<char>(value >> (8 * index));
        return bytes;
    };
    struct SCase {
        const char* what;
        std::string bytes;
    };
    // Rows stand at spectraAt, columns 4 bytes on, the channel count at 8 + 48 = 56. 50000000 x 40
    // is 2000000000 cells, and at 8 bytes each the size no longer fits 32 bits. The cut at 20
    // leaves one and a half of the six doubles. Byte 0 is the record version, bytes 2 and 3 the
    // identity version. Literals with zero bytes are given their length, as they would otherwise
    // end at the first zero.
    const SCase cases[] = {
        {"matrix of 2 x 100000000 rows", withU32At(spectraAt + 4, 100'000'000)},
        {"matrix of 50000000 x 40",
         withU32At(spectraAt, 50'000'000).replace(spectraAt + 4, 4, std::string("\x28\0\0\0", 4))},
        {"channel count above the bytes left", withU32At(spectraAt + 8 + 48, 5'000'000)},
        {"channel count above the limit", withU32At(spectraAt + 8 + 48, 10'000'001)},
        {"cut in the spectra", good.substr(0, spectraAt + 20)},
        {"cut in the identity", good.substr(0, 30)},
        {"version 14", std::string(1, '\x0E') + good.substr(1)},
        {"identity version 4", std::string(good).replace(2, 2, std::string("\x04\0", 2))},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.bytes, std::ios::binary);
        EXPECT_EQ(data.Read(in), 0);
        // The stream is left failed as well, so a caller that goes on reading from it gets nothing
        // more.
        EXPECT_TRUE(in.fail());
    }
}

}  // namespace VESTRA_TEST_FILE
