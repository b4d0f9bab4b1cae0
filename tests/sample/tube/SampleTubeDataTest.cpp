/*
 * Checks how sample-tube data is written and read back, for record versions 1 to 5. Most tests
 * chain SBytes calls into a record built by hand, parse it through the fixture's Read and compare
 * the getters with values worked out from those bytes. CFlagSection acts as the owning section
 * where the result depends on per-file flags. The default tube type is static state shared by all
 * tubes, so the fixture sets it to 1 before each test and to 2 afterwards.
 */
#include "sample/tube/SampleTubeData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"

namespace VESTRA_TEST_FILE {

namespace {

// A root section whose creating program has the given per-file flags.
class CFlagSection : public CCoordSubset {
public:
    // The cast gives the null pointer a type, which selects the constructor taking a parent
    // section; null makes this section a root.
    explicit CFlagSection(const std::vector<std::int32_t>& flags) : CCoordSubset(static_cast<CCoordSubset*>(nullptr))
    {
        auto record = std::make_shared<CSubsetOptions>();
        for (std::int32_t flag : flags)
            record->SetFlag(flag, true);
        // The counter gives each section a program name of its own, so the flags of one case
        // cannot be found under the name of another. Registration has to come first, because
        // SetOptionsFor receives only the name.
        static int program = 0;
        const CStr name = CStr(u"Tube test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        SetOptionsFor(name);
    }
    std::uint16_t GetBlockId() const override { return 1021; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// Little-endian bytes built by hand.
struct SBytes {
    std::string s;
    SBytes& u8(std::uint8_t v) { s.push_back(static_cast<char>(v)); return *this; }
    // Low byte first: 1021 is 0x03FD and is appended as FD 03.
    SBytes& u16(std::uint16_t v) { return u8(v & 0xff).u8(v >> 8); }
    SBytes& f64(double v)
    {
        // The double's memory is copied as it stands, so the result is little-endian only on a
        // little-endian host.
        char b[8];
        std::memcpy(b, &v, 8);
        s.append(b, 8);
        return *this;
    }
    SBytes& name(const CStr& text)
    {
        std::ostringstream out;
        text.Write(out);
        s += out.str();
        return *this;
    }
    // The 51-byte name field of older records.
    SBytes& ansi(const std::string& text)
    {
        std::string field = text;
        // Pads with zero bytes up to 51; a longer text would be cut there and have no terminating
        // zero.
        field.resize(51, '\0');
        s += field;
        return *this;
    }
    // System data: base volume, then per stem size ambient, (analysis), corrections.
    SBytes& system(std::uint8_t version, double base)
    {
        // Version 2 takes 1 + 8 + 3 * 32 = 105 bytes, version 1 only 81 because it has no analysis
        // volumes. Every value differs by stem size, so a wrong index shows up: stem size 1 gets
        // ambient 11, analysis 21 and corrections 1.5 and 1.25.
        u8(version).f64(base);
        for (int i = 0; i < 3; ++i) {
            f64(10 + i);
            if (version >= 2)
                f64(20 + i);
            f64(0.5 + i).f64(0.25 + i);
        }
        return *this;
    }
    // Name (stored string or 51-byte field), stem size 1, tube volume 2.5, option 0,
    // omit 0, has tables 1, then the system data.
    SBytes& head(std::uint8_t version, std::uint8_t systemVersion = 2)
    {
        // The tube record and the system data inside it carry separate version bytes, so a test
        // can combine an old one with a new one. The fields after the system data are left to the
        // caller, since they differ between versions.
        u8(version);
        if (version >= 5)
            name(CStr(u"ABC"));
        else
            ansi("ABC");
        return u16(1).f64(2.5).u16(0).u16(0).u16(1).system(systemVersion, 3.0);
    }
};

class SampleTubeDataTest : public ::testing::Test {
protected:
    // The program sets its model's tube type 1 at start-up.
    SampleTubeDataTest() { CSampleTubeData::SetDefaultSampleTubeType(1); }
    ~SampleTubeDataTest() override { CSampleTubeData::SetDefaultSampleTubeType(2); }

    static bool Read(CSampleTubeData& tube, const std::string& bytes)
    {
        std::istringstream in(bytes);
        return tube.Read(in) != 0;
    }
};

TEST_F(SampleTubeDataTest, StoredFormOfTheCurrentVersion)
{
    CSampleTubeData tube;
    tube.SetName(CStr(u"ABC"));
    tube.SetFreeSpaceKind(0);
    tube.SetBlankFreeSpaces(15.5, 42.25);
    tube.SetNonidealityFactor(7e-5);
    tube.SetSealType(2);
    std::ostringstream out;
    ASSERT_TRUE(tube.Write(out));
    SBytes expected;
    // The has-tables field is 0 here, yet the system data still follows in full, with 1.0 for the
    // base volume and for the four values of each of the three stem sizes.
    expected.u8(5).name(CStr(u"ABC")).u16(1).f64(1.0).u16(0).u16(0).u16(0).u8(2).f64(1.0);
    for (int i = 0; i < 12; ++i)
        expected.f64(1.0);
    expected.u16(0).f64(15.5).f64(42.25).f64(7e-5).u16(2);
    EXPECT_EQ(out.str(), expected.s);
    // 15 bytes of name + 105 of system data + 45.
    EXPECT_EQ(out.str().size(), 165u);
    EXPECT_EQ(tube.GetStoredSize(), 165u);

    // The flags matter for the type: with a default of 1, a stored 0 is kept under flag 1041 but
    // becomes 1 without such a flag.
    CFlagSection thisModel({1025, 1041, 7181});
    CSampleTubeData back(&thisModel);
    ASSERT_TRUE(Read(back, out.str()));
    EXPECT_EQ(back.GetName(), CStr(u"ABC"));
    EXPECT_EQ(back.GetFreeSpaceKind(), 0);  // this model's files keep a stored type 0
    EXPECT_EQ(back.GetBlankColdFreeSpace(), 42.25);
    EXPECT_EQ(back.GetSealType(), 2);
}

TEST_F(SampleTubeDataTest, NewTubeHasItsDefaults)
{
    CSampleTubeData tube;
    EXPECT_EQ(tube.GetName(), CStr(CSampleTubeData::kDefaultNameId));
    EXPECT_FALSE(tube.GetName().IsEmpty());
    EXPECT_EQ(tube.GetFreeSpaceKind(), 1);
    EXPECT_EQ(tube.GetStemSize(), 1);
    EXPECT_EQ(tube.GetBlankWarmFreeSpace(), 1.0);
    EXPECT_EQ(tube.GetBlankColdFreeSpace(), 1.0);
    EXPECT_EQ(tube.GetNonidealityFactor(), 6.2e-05);
}

TEST_F(SampleTubeDataTest, ZoneVolumesOfTheStemSize)
{
    CSampleTubeData tube;
    ASSERT_TRUE(Read(tube, SBytes().head(5).u16(0).f64(1).f64(2).f64(6e-5).u16(0).s));
    // Stem size 1: ambient 11 + base 3 + correction 1.5; analysis 21 + tube 2.5 + correction 1.25.
    EXPECT_EQ(tube.GetAmbientZoneVolume(), 11 + 3.0 + 1.5);
    EXPECT_EQ(tube.GetColdZoneVolume(), 21 + 2.5 + 1.25);
    // Omitting the corrections drops just the last term of each sum: 15.5 becomes 14 and 24.75
    // becomes 23.5.
    tube.SetOmitCorrectionVolumes(1);
    EXPECT_EQ(tube.GetAmbientZoneVolume(), 11 + 3.0);
    EXPECT_EQ(tube.GetColdZoneVolume(), 21 + 2.5);
}

TEST_F(SampleTubeDataTest, VersionOneTakesTheTubeTypeFromTheFlags)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        std::uint16_t type;
    };
    // Flag 7182 gives type 0 and 1025 gives type 1, but 1025 together with 7180 gives 2. With no
    // flags the type set before the read stays.
    const SCase cases[] = {{{7182}, 0}, {{1025}, 1}, {{1025, 7180}, 2}, {{}, 2}};
    for (const SCase& c : cases) {
        CFlagSection section(c.flags);
        CSampleTubeData tube(&section);
        tube.SetFreeSpaceKind(2);  // kept where no flag decides
        // A version 1 record ends after the system data. These values differ from the defaults, so
        // the checks below prove that the read resets the fields the record does not hold.
        tube.SetBlankFreeSpaces(9, 9);
        tube.SetSealType(1);
        ASSERT_TRUE(Read(tube, SBytes().head(1).s));
        EXPECT_EQ(tube.GetFreeSpaceKind(), c.type) << c.flags.size();
        EXPECT_EQ(tube.GetBlankWarmFreeSpace(), 1.0);
        EXPECT_EQ(tube.GetBlankColdFreeSpace(), 1.0);
        EXPECT_EQ(tube.GetNonidealityFactor(), 6.2e-05);
        EXPECT_EQ(tube.GetSealType(), 0);
        EXPECT_EQ(tube.GetName(), CStr(u"ABC"));
    }
}

TEST_F(SampleTubeDataTest, StoredTypeZeroNeedsItsFlagsAndTheDefault)
{
    const std::string v2 = SBytes().head(2).u16(0).f64(16).f64(45).f64(6e-5).u16(0).s;
    struct SCase {
        std::vector<std::int32_t> flags;
        std::uint16_t defaultType;
        std::uint16_t type;
    };
    // A stored 0 survives here only when flag 1041 or 7180 is set and the default type is 1.
    // Otherwise the default replaces it: 1 in the first case, 2 in the last.
    const SCase cases[] = {{{}, 1, 1}, {{1041}, 1, 0}, {{7180}, 1, 0}, {{1041}, 2, 2}};
    for (const SCase& c : cases) {
        CSampleTubeData::SetDefaultSampleTubeType(c.defaultType);
        CFlagSection section(c.flags);
        CSampleTubeData tube(&section);
        ASSERT_TRUE(Read(tube, v2));
        EXPECT_EQ(tube.GetFreeSpaceKind(), c.type);
        EXPECT_EQ(tube.GetBlankColdFreeSpace(), 45.0);
    }
}

TEST_F(SampleTubeDataTest, VersionThreePortVolumeCorrection)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        double port;
        double warm, cold;
    };
    // With flag 7182 and a positive port volume, the excess over 2.77 is taken from both free
    // spaces: 5.0 - 2.77 = 2.23, so 16 becomes 13.77 and 45 becomes 42.77. EXPECT_EQ compares
    // doubles exactly, so a rounded literal could differ in the last bit.
    const SCase cases[] = {
        {{7182}, 5.0, 16 - (5.0 - 2.77), 45 - (5.0 - 2.77)},
        {{7182}, 0.0, 16, 45},
        {{7182}, -1.0, 16, 45},
        {{}, 5.0, 16, 45},
    };
    for (const SCase& c : cases) {
        CFlagSection section(c.flags);
        CSampleTubeData tube(&section);
        // Version 3 has one more double than version 2, the port volume between the cold free
        // space and the nonideality factor.
        ASSERT_TRUE(Read(tube, SBytes().head(3).u16(1).f64(16).f64(45).f64(c.port).f64(7e-5).u16(1).s));
        EXPECT_EQ(tube.GetBlankWarmFreeSpace(), c.warm) << c.port;
        EXPECT_EQ(tube.GetBlankColdFreeSpace(), c.cold) << c.port;
        EXPECT_EQ(tube.GetNonidealityFactor(), 7e-5);
        EXPECT_EQ(tube.GetSealType(), 1);
    }
}

TEST_F(SampleTubeDataTest, OlderNameFieldAndSystemData)
{
    CSampleTubeData tube;
    SBytes bytes;
    // Version 4 still has the 51-byte name, whose byte E9 must come back as U+00E9. System data of
    // version 1 leaves the analysis volumes at 0, so the cold zone is tube volume 2.5 plus
    // correction 0.25.
    bytes.u8(4).ansi("Tube \xe9").u16(0).f64(2.5).u16(0).u16(0).u16(1).system(1, 3.0);
    bytes.u16(1).f64(16).f64(45).f64(6e-5).u16(0);
    ASSERT_TRUE(Read(tube, bytes.s));
    EXPECT_EQ(tube.GetName(), CStr(u"Tube \u00e9"));
    EXPECT_EQ(tube.GetSystemData().analysisVolumes[0], 0.0);
    EXPECT_EQ(tube.GetSystemData().ambientCorrectionVolumes[2], 2.5);
    EXPECT_EQ(tube.GetColdZoneVolume(), 0.0 + 2.5 + 0.25);
}

TEST_F(SampleTubeDataTest, FileWithoutVolumeTablesKeepsTheTubesOwn)
{
    CSampleTubeData tube;
    CSampleTubeData::SSystemData own;
    own.ambientBaseVolume = 7.0;
    tube.SetVolumeTables(own);
    SBytes bytes;
    // Has-tables is 0, but the system data is present and must still be consumed, or the fields
    // after it would be read from the wrong offset. Its base volume 3.0 must not replace the
    // tube's own 7.0.
    bytes.u8(5).name(CStr(u"X")).u16(1).f64(2.5).u16(0).u16(0).u16(0).system(2, 3.0);
    bytes.u16(1).f64(16).f64(45).f64(6e-5).u16(0);
    ASSERT_TRUE(Read(tube, bytes.s));
    EXPECT_EQ(tube.GetHasVolumeTables(), 1);
    EXPECT_EQ(tube.GetSystemData(), own);
}

TEST_F(SampleTubeDataTest, RefusedSystemDataResetsOnlyTheTables)
{
    CSampleTubeData tube;
    SBytes bytes;
    // System data version 9 is refused at its version byte, and the record goes straight on with
    // the tube type. The cold free space of 45 shows that the read continues at the right place.
    bytes.u8(5).name(CStr(u"X")).u16(1).f64(2.5).u16(0).u16(0).u16(1).u8(9);
    bytes.u16(1).f64(16).f64(45).f64(6e-5).u16(0);
    ASSERT_TRUE(Read(tube, bytes.s));
    EXPECT_EQ(tube.GetSystemData(), CSampleTubeData::SSystemData());
    EXPECT_EQ(tube.GetBlankColdFreeSpace(), 45.0);
}

TEST_F(SampleTubeDataTest, CutAndRefusedRecordsFailToTheDefaults)
{
    const std::string whole = SBytes().head(5).u16(1).f64(16).f64(45).f64(6e-5).u16(0).s;
    // Tries every proper prefix, the empty one included. The 9 set beforehand must turn into the
    // default 1.0, so a failed read leaves neither old nor half-read values.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        CSampleTubeData tube;
        tube.SetBlankFreeSpaces(9, 9);
        EXPECT_FALSE(Read(tube, whole.substr(0, length))) << length;
        EXPECT_EQ(tube.GetBlankColdFreeSpace(), 1.0) << length;
    }
    // 0 and 6 lie just outside the readable versions 1 to 5; the version is the first byte of the
    // record.
    for (std::uint8_t version : {0, 6}) {
        std::string bad = whole;
        bad[0] = static_cast<char>(version);
        CSampleTubeData tube;
        EXPECT_FALSE(Read(tube, bad));
    }
}

TEST_F(SampleTubeDataTest, AssignmentCopiesEveryMemberAndKeepsTheLink)
{
    CFlagSection mine({});
    CFlagSection theirs({7182});
    CSampleTubeData a(&mine);
    CSampleTubeData b(&theirs);
    ASSERT_TRUE(Read(b, SBytes().head(5).u16(0).f64(16).f64(45).f64(7e-5).u16(2).s));
    a = b;
    std::ostringstream wa, wb;
    a.Write(wa);
    b.Write(wb);
    // Equal written bytes cover all stored fields in one comparison. The section pointer is not
    // part of them, so it is checked separately and must still be the target's own.
    EXPECT_EQ(wa.str(), wb.str());
    EXPECT_EQ(a.GetSection(), &mine);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
