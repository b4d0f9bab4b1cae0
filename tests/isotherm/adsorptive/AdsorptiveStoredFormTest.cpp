// The adsorptive record's stored form: version 15 byte by byte, the older versions with
// their conversions, and damaged input.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "tests/isotherm/adsorptive/AdsorptiveBytes.h"
#include "tests/isotherm/adsorptive/AdsorptiveLibraryFixture.h"

namespace adsorptive_bytes {
namespace VESTRA_TEST_FILE {

namespace {

using SData = CAdsorptiveDataSubset::SData;

std::string Written(const CAdsorptiveDataSubset& subset)
{
    std::ostringstream out;
    EXPECT_TRUE(subset.Write(out));
    return out.str();
}

bool ReadInto(CAdsorptiveDataSubset& subset, const std::string& bytes)
{
    std::istringstream in(bytes);
    return subset.Read(in) != 0;
}

// Psat pairs (mmHg, K) in the Psat record's own form, version 2.
std::string PsatRecord(const std::vector<std::pair<double, double>>& pairs)
{
    Bytes b;
    b.U8(2).U32(static_cast<std::uint32_t>(pairs.size()));
    for (const auto& [psat, t] : pairs)
        b.F64(psat).F64(t);
    return b.data;
}

const std::string kEmptyMassSpecList = std::string("\x01\x00\x00", 3);

void FillArgon(SData& d)
{
    d.longName = CStr(u"Argon");
    d.shortName = CStr(u"Ar");
    d.dosingMode = eDosingVapor;
    d.maxManifoldPressure = 800.5;
    d.nonCondensing = 1;
    d.nonidealityFactor = 6.6e-5;
    d.densityConversionFactor = 0.00128;
    d.hardSphereDiameter = 3.4;
    d.crossSectionalArea = 0.142;
    d.molecularWeight = 39.948;
    d.mfcGasConstant = 1.39;
    d.psatVsT.Clear();
    d.psatVsT.Add(760, 87.3);
    d.psatVsT.Add(800, 88.0);
    d.propertyFileName = CStr(u"/gas/AR.FPI");
    d.compressibilityCorrection = CAdsorptiveDataSubset::eCorrectionByNonidealityFactor;
    d.vaporPressureRelation = CAdsorptiveDataSubset::eVaporRelation1;
    d.vaporParamA = 7.5;
    d.vaporParamB = 1200.25;
    d.vaporParamC = -10.5;
    d.vaporMinTemperature = 80;
    d.vaporMaxTemperature = 95;
    for (unsigned i = 0; i < 5; ++i)
        d.massSpecValues[i] = i + 1.0;
    d.dosingOptionA = 1;
    d.vaporOption = 1;
    d.vaporTemperature = 30.5;
    d.thermalConductivity = 1.2;
    d.gasMixture = 1;
    d.activeGasPercent = 12.5;
    d.balanceGasFile = CStr(u"He.ADP");
    d.activeGasFile = CStr(u"Ar.ADP");
}

std::string ArgonVersion15()
{
    Bytes b;
    b.U8(15).Text("Argon").Text("Ar").U16(3).F64(800.5).U16(1);
    b.F64(6.6e-5).F64(0.00128).F64(3.4).F64(0.142).F64(39.948).F64(1.39);
    b.Raw(PsatRecord({{760, 87.3}, {800, 88.0}})).Text("/gas/AR.FPI").U16(1);
    b.U16(1).F64(7.5).F64(1200.25).F64(-10.5).F64(80).F64(95);
    b.Raw(kEmptyMassSpecList).U32(5).F64(1).F64(2).F64(3).F64(4).F64(5);
    b.Raw(StoredForm(CCompressibilityDataContainer()));
    b.U16(1).U16(0).U16(1).F64(30.5).F64(1.2).U16(1).F64(12.5).Text("He.ADP").Text("Ar.ADP");
    return b.data;
}

TEST(AdsorptiveStoredForm, Version15IsWrittenFieldByFieldAndReadBack)
{
    auto subset = SubsetWithFlags({});
    FillArgon(subset->GetData());
    const std::string expected = ArgonVersion15();
    EXPECT_EQ(Written(*subset), expected);
    EXPECT_EQ(subset->GetStoredSize(), expected.size());

    // Read with the flags that keep the correction and the vapour option as stored.
    auto reread = SubsetWithFlags({7181, 7184});
    ASSERT_TRUE(ReadInto(*reread, expected));
    EXPECT_EQ(Written(*reread), expected);
    EXPECT_TRUE(reread->HasReadRecord());
}

TEST(AdsorptiveStoredForm, ResetGivesTheDefaultsOfTheFlags)
{
    auto plain = SubsetWithFlags({});
    const SData& d = plain->GetData();
    EXPECT_EQ(d.longName, CStr(3202u));
    EXPECT_DOUBLE_EQ(d.maxManifoldPressure, 925.0);
    EXPECT_EQ(d.compressibilityCorrection, 0);
    EXPECT_EQ(d.massSpecValues.GetCount(), 5u);
    EXPECT_DOUBLE_EQ(d.vaporTemperature, 43.0);
    EXPECT_DOUBLE_EQ(d.molecularWeight, 28.01);

    auto flagged = SubsetWithFlags({7181, 7182});
    EXPECT_DOUBLE_EQ(flagged->GetData().maxManifoldPressure, 1050.0);
    EXPECT_EQ(flagged->GetData().compressibilityCorrection, 1);
}

TEST(AdsorptiveStoredForm, ThisProgramsFilesEnterTheNonidealityFactorAtTheUsualManifoldLimit)
{
    BuildSubsetOptionTables();
    const SubsetOptionsPtr options = FindSubsetOptions(CStr(u"4850"));
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->GetFlag(7181));
    EXPECT_TRUE(options->GetFlag(7183));
    EXPECT_FALSE(options->GetFlag(7180));
    EXPECT_FALSE(options->GetFlag(7182));

    const CAdsorptiveLibraryGuard noLookup;
    CAdsorptiveDataSubset subset(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
    subset.SetOptionsFor(CStr(u"4850"));
    subset.SetDefaults();
    EXPECT_DOUBLE_EQ(subset.GetData().maxManifoldPressure, 925.0);
    EXPECT_TRUE(subset.UsesNonidealityFactor());
}

// What an older body holds, in the order the reader takes it; every field is given so
// that a case shows the bytes of its version.
struct SOldBody {
    int version;
    std::vector<std::int32_t> flags;
    std::string bytes;
    // Expected after the read; the subset held molecular weight 50, MFC constant 1.5
    // and vapour temperature 25 before it.
    std::string shortName;
    std::uint16_t mode;
    double molecularWeight;
    double mfc;
    std::uint16_t correction;
    double vaporTemperature;
    std::string propertyFile;
    double firstMassSpecValue;
};

// The fields of versions 8 to 14 up to the Psat record.
Bytes Head8(int version, std::uint16_t mode)
{
    Bytes b;
    b.U8(static_cast<std::uint8_t>(version)).Text("Nitrogen").Text("N2").U16(mode).F64(925).U16(0);
    b.F64(6.2e-5).F64(0.0015468).F64(3.86).F64(0.162);
    return b;
}

const std::string kPsat = PsatRecord({{700, 76.5}, {800, 78.0}});
const std::string kValues = Bytes().U32(5).F64(9).F64(0).F64(0).F64(0).F64(0).data;
const std::string kCompressibility = StoredForm(CCompressibilityDataContainer());

std::string Version9(std::uint16_t mode)
{
    return Head8(9, mode).Raw(kPsat).Text("/p/N2.FPI").U16(0).Raw(kEmptyMassSpecList).Raw(kValues)
        .Raw(kCompressibility).data;
}

std::string Version10Or11(int version)
{
    Bytes b = Head8(version, 0);
    if (version == 11)
        b.F64(28.0134);
    b.Raw(kPsat).Text("/p/N2.FPI").U16(0).Raw(kEmptyMassSpecList).Raw(kValues).Raw(kCompressibility);
    if (version == 10)
        b.U16(0).U16(0).U16(0).F64(40.0);
    return b.data;
}

std::string Version12(std::uint16_t mode, std::uint16_t correction)
{
    return Head8(12, mode).F64(28.0134).Raw(kPsat).Text("/p/N2.FPI").U16(correction).Raw(kEmptyMassSpecList)
        .Raw(kValues).Raw(kCompressibility).U16(0).U16(0).U16(0).F64(40.0).data;
}

// Version 6: 41-byte description, short name of 4 or 6 bytes, legacy property file name.
std::string Version6(const std::string& name, std::size_t nameBytes)
{
    Bytes b;
    b.U8(6).Ansi("Nitrogen", 41).Ansi(name, nameBytes).U16(0).F64(925).U16(0);
    b.F64(6.2e-5).F64(0.0015468).F64(3.86).F64(0.162);
    // The probe measures the Psat record by the one the subset holds: the default ten pairs.
    b.Raw(StoredForm(CPsatVsTDC())).LegacyText("C:\\GAS\\N2.FPI").U16(1);
    return b.data;
}

// Version 0: 40-byte description, 4-byte short name, the dosing mode as a yes/no word.
std::string Version0(std::uint16_t modeWord)
{
    Bytes b;
    b.U8(0).Ansi("Nitrogen", 40).Ansi("N2", 4).U16(modeWord).F64(925);
    b.F64(6.2e-5).F64(0.0015468).F64(3.86).F64(0.162);
    return b.Raw(kPsat).data;
}

// Version 7 with or without its correction field.
std::string Version7(bool withCorrection)
{
    Bytes b;
    b.U8(7).Ansi("Nitrogen", 41).Ansi("N2", 6).U16(0).F64(925).U16(0);
    b.F64(6.2e-5).F64(0.0015468).F64(3.86).F64(0.162).Raw(kPsat).Text("/p/N2.FPI");
    if (withCorrection)
        b.U16(1);
    return b.Raw(kEmptyMassSpecList).Raw(kValues).data;
}

TEST(AdsorptiveStoredForm, OlderVersionsAreConverted)
{
    const std::vector<SOldBody> cases{
        // Version 0: any non-zero word is dosing mode 1, whatever the flags.
        {0, {}, Version0(7), "N2", 1, 50, 1.0, 0, 25, "", 0},
        {0, {7181}, Version0(0), "N2", 0, 50, 1.0, 1, 25, "", 0},
        // Version 9: no weight, MFC constant or dosing options; modes 2 and 3 become 3 and 4.
        {9, {}, Version9(2), "N2", 3, 50, 1.0, 0, 25, "/p/N2.FPI", 9},
        {9, {}, Version9(3), "N2", 4, 50, 1.0, 0, 25, "/p/N2.FPI", 9},
        {9, {7173}, Version9(1), "N2", 1, 50, 1.0, 0, 25, "/p/N2.FPI", 9},
        // Version 10 holds the dosing options and vapour temperature, version 11 does not.
        {10, {}, Version10Or11(10), "N2", 0, 50, 1.0, 0, 40, "/p/N2.FPI", 9},
        {11, {}, Version10Or11(11), "N2", 0, 28.0134, 1.0, 0, 25, "/p/N2.FPI", 9},
        // Dosing mode 1 needs flag 7173 or 7174, mode 2 needs 7174.
        {12, {}, Version12(1, 0), "N2", 0, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        {12, {}, Version12(2, 0), "N2", 0, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        {12, {7173}, Version12(1, 0), "N2", 1, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        {12, {7173}, Version12(2, 0), "N2", 0, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        {12, {7174}, Version12(1, 0), "N2", 1, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        {12, {7174}, Version12(2, 0), "N2", 2, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        // The stored correction stands only with flag 7181.
        {12, {}, Version12(0, 1), "N2", 0, 28.0134, 1.0, 0, 40, "/p/N2.FPI", 9},
        {12, {7181}, Version12(0, 1), "N2", 0, 28.0134, 1.0, 1, 40, "/p/N2.FPI", 9},
        // Version 6: a 6-byte short name is recognised by the legacy text behind the Psat record.
        {6, {7181}, Version6("CO2", 6), "CO2", 0, 50, 1.0, 1, 25, "C:\\GAS\\N2.FPI", 0},
        {6, {7181}, Version6("N2", 4), "N2", 0, 50, 1.0, 1, 25, "C:\\GAS\\N2.FPI", 0},
        // Version 7 without the correction field: correction 1, the list read from its place.
        {7, {}, Version7(false), "N2", 0, 50, 1.0, 1, 25, "/p/N2.FPI", 9},
        {7, {}, Version7(true), "N2", 0, 50, 1.0, 0, 25, "/p/N2.FPI", 9},
        {7, {7181}, Version7(true), "N2", 0, 50, 1.0, 1, 25, "/p/N2.FPI", 9},
    };
    for (const SOldBody& c : cases) {
        auto subset = SubsetWithFlags(c.flags);
        SData& d = subset->GetData();
        d.molecularWeight = 50;
        d.mfcGasConstant = 1.5;
        d.vaporTemperature = 25;
        d.massSpecValues[0] = 4;
        ASSERT_TRUE(ReadInto(*subset, c.bytes)) << "version " << c.version;
        const std::string where = "version " + std::to_string(c.version) + ", bytes " + std::to_string(c.bytes.size());
        EXPECT_EQ(d.longName, CStr(u"Nitrogen")) << where;
        EXPECT_EQ(d.shortName.ToUtf8(), c.shortName) << where;
        EXPECT_EQ(d.dosingMode, c.mode) << where;
        EXPECT_DOUBLE_EQ(d.molecularWeight, c.molecularWeight) << where;
        EXPECT_DOUBLE_EQ(d.mfcGasConstant, c.mfc) << where;
        EXPECT_EQ(d.compressibilityCorrection, c.correction) << where;
        EXPECT_DOUBLE_EQ(d.vaporTemperature, c.vaporTemperature) << where;
        EXPECT_EQ(d.propertyFileName.ToUtf8(), c.propertyFile) << where;
        ASSERT_EQ(d.massSpecValues.GetCount(), 5u) << where;
        EXPECT_DOUBLE_EQ(d.massSpecValues[0], c.firstMassSpecValue) << where;
        EXPECT_EQ(subset->GetVersionMember(), c.version);
    }
}

TEST(AdsorptiveStoredForm, DamagedInputFailsTheStreamAndLeavesTheDefaults)
{
    const std::string full = ArgonVersion15();
    const std::string defaults = Written(*SubsetWithFlags({}));
    std::vector<std::string> inputs;
    for (std::size_t length = 0; length < full.size(); length += 7)
        inputs.push_back(full.substr(0, length));
    inputs.push_back(full.substr(0, full.size() - 1));
    std::string newer = full;
    newer[0] = 16;
    inputs.push_back(newer);
    // A text whose length runs far past the stream, and a huge value count.
    inputs.push_back(Bytes().U8(15).U8(0xE0).U16(1).U32(0xFFFFFFF0u).data);
    inputs.push_back(Bytes().U8(15).U8(0x41).U8(0x42).U16(0).data);
    const std::size_t valuesAt = full.find(Bytes().U32(5).F64(1).data);
    ASSERT_NE(valuesAt, std::string::npos);
    std::string hugeCount = full;
    hugeCount.replace(valuesAt, 4, Bytes().U32(20'000'000).data);
    inputs.push_back(hugeCount);

    for (const std::string& bytes : inputs) {
        auto subset = SubsetWithFlags({});
        FillArgon(subset->GetData());
        std::istringstream in(bytes);
        EXPECT_FALSE(subset->Read(in)) << bytes.size();
        EXPECT_TRUE(in.fail()) << bytes.size();
        EXPECT_FALSE(subset->HasReadRecord());
        EXPECT_EQ(Written(*subset), defaults) << bytes.size();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_bytes
