// A sample filled from older and foreign files: which reader a file gets, the state each
// record type leaves, the averaged Po reaching the analysis conditions, the records the
// readers refuse (the document then stays reset), and one whole "SI" import checked value
// by value. The records are built byte by byte at the places the formats keep their fields.
#include <gtest/gtest.h>

#include <bit>
#include <ctime>
#include <cstring>
#include <fstream>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/points/PressureData.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/document/GasAdsSample.h"
#include "sample/highpressure/KelvraSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace sample_document_test;

constexpr std::size_t kLegacySize = 3072;
constexpr std::size_t kMgdSize = 19604;
// Description 1 of a reset sample: the placeholder of the generated sample id.
const std::string kResetSampleId = "$";

// Bytes placed at their offsets, little-endian.
class CRecord {
public:
    explicit CRecord(std::size_t size) : m_bytes(size, 0) {}
    CRecord& U8(std::size_t at, std::uint8_t value)
    {
        m_bytes.at(at) = value;
        return *this;
    }
    CRecord& U16(std::size_t at, std::uint16_t value) { return Put(at, value, 2); }
    CRecord& F32(std::size_t at, float value) { return Put(at, std::bit_cast<std::uint32_t>(value), 4); }
    CRecord& Ansi(std::size_t at, const std::string& text)
    {
        std::memcpy(m_bytes.data() + at, text.data(), text.size());
        return *this;
    }
    // The first n bytes, as a file cut short holds them.
    std::string Head(std::size_t n) const { return std::string(m_bytes.begin(), m_bytes.begin() + n); }
    std::string Bytes() const { return Head(m_bytes.size()); }

private:
    CRecord& Put(std::size_t at, std::uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    std::vector<std::uint8_t> m_bytes;
};

// A legacy record of the type whose three readers tell themselves apart by the condition
// description each takes: "SI" from 656, "SK" from 655, "SM" from 612.
CRecord LegacyRecord(std::uint8_t type)
{
    CRecord record(kLegacySize);
    record.U8(0, type).Ansi(612, "SM").Ansi(655, "KSI");
    // Po of the "SI" and "SK" condition blocks (656 + 42, 655 + 42) and of "SM" (612 + 51):
    // absolute pressures of types 3 and 4 are divided by it.
    record.F32(698, 760.0F).F32(663, 760.0F);
    return record;
}

// A report type that only answers its number.
class CNumberedReport : public CReportTypeBase {
public:
    CNumberedReport(CCoordSubset* owner, std::uint16_t number) : CReportTypeBase(owner, 0), m_number(number) {}
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Numbered"); }
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CNumberedReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Numbered"); }
    bool CanEdit() const override { return false; }
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override { return new CNumberedReport(owner, m_number); }

private:
    std::uint16_t m_number;
};

// A report type with one stored setting, which its converter sets to 77 from any older form.
class CConvertedReport : public CNumberedReport {
public:
    explicit CConvertedReport(CCoordSubset* owner) : CNumberedReport(owner, 103) {}
    void SetDefaults() override { setting = 1; }
    std::size_t GetStoredSize() const override { return 3; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        in.read(reinterpret_cast<char*>(&setting), sizeof setting);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out.write(reinterpret_cast<const char*>(&setting), sizeof setting);
        return StreamOk(out);
    }
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override { return new CConvertedReport(owner); }
    std::unique_ptr<COldReportConverter> CreateOldConverter() override
    {
        class CConverter : public COldReportConverter {
        public:
            explicit CConverter(CConvertedReport& type) : m_type(type) {}
            void ConvertFormat1(std::span<const std::uint8_t>) override { m_type.setting = 77; }
            void ConvertFormat2(std::span<const std::uint8_t>) override { m_type.setting = 77; }
            void ConvertFormat3(std::span<const std::uint8_t>, CStr&) override { m_type.setting = 77; }

        private:
            CConvertedReport& m_type;
        };
        return std::make_unique<CConverter>(*this);
    }
    std::uint16_t setting = 1;
};

class SampleImportTest : public SampleDocumentTest {
protected:
    SampleImportTest() : sample(CreateGasAdsSample(Manager(), Spec("target.SMP"), 4)) {}

    CFileSpec WriteFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(program / name, std::ios::binary) << bytes;
        return Spec(name);
    }

    std::uint16_t PointCount() const { return sample->GetGasAdsCollectedData()->GetPressTable().GetPointCount(); }
    std::string ConditionsText() const { return sample->GetAnalysisCond()->Description.ToUtf8(); }

    std::unique_ptr<CGasAdsSample> sample;
    CStr errors;
};

struct SDispatchCase {
    const char* name;
    std::string bytes;
    int answer;
    std::uint16_t state;
    const char* conditions;  // the description the reader gave the analysis conditions
};

class SampleImportDispatchTest : public SampleImportTest, public ::testing::WithParamInterface<SDispatchCase> {};

TEST_P(SampleImportDispatchTest, ReaderByExtensionInAnyCaseOrUpperCasedPrefix)
{
    const SDispatchCase& c = GetParam();
    const CFileSpec file = WriteFile(c.name, c.bytes);
    EXPECT_EQ(sample->ImportForeignFile(errors, file), c.answer) << errors.ToUtf8();
    EXPECT_EQ(sample->GetState(), c.state);
    EXPECT_EQ(ConditionsText(), c.conditions);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SampleImportDispatchTest,
    ::testing::Values(SDispatchCase{"si001.dat", LegacyRecord(3).Bytes(), 1, 1, "SI"},
                      SDispatchCase{"sk001.dat", LegacyRecord(3).Bytes(), 1, 1, "KSI"},
                      SDispatchCase{"Sm001.dat", LegacyRecord(4).Bytes(), 1, 4, "SM"},
                      // A short ".MGD" is read as zeros: no points, the reset conditions' text.
                      SDispatchCase{"run.mgd", CRecord(700).Bytes(), 1, 1, "New analysis conditions"},
                      SDispatchCase{"SI002.MGD", CRecord(700).Bytes(), 1, 1, "New analysis conditions"}));

TEST_F(SampleImportTest, UnknownFileGives6603WithThePathCutTo54Characters)
{
    // Dispatch goes by the name alone: the file need not exist.
    const CFileSpec file = Spec("a/folder/name/long/enough/to/be/shortened/for/the/message/xs001.dat");
    EXPECT_EQ(sample->ImportForeignFile(errors, file), 0);
    const std::string compact = file.GetCompactPath(54).ToUtf8();
    EXPECT_LE(file.GetCompactPath(54).GetLength(), 54);
    EXPECT_LT(file.GetCompactPath(54).GetLength(), file.GetFullPath().GetLength());
    EXPECT_EQ(errors.ToUtf8(), "" + compact + " is not a file that can be imported into a sample.");
    EXPECT_EQ(sample->GetState(), 8);
}

TEST_F(SampleImportTest, RecordTypeGivesTheState)
{
    for (const auto& [type, state] : {std::pair{1, 8}, {2, 8}, {3, 1}, {4, 4}}) {
        const CFileSpec file = WriteFile("SI" + std::to_string(type), LegacyRecord(type).Bytes());
        EXPECT_EQ(sample->ImportForeignFile(errors, file), 1) << errors.ToUtf8();
        EXPECT_EQ(sample->GetState(), state) << "record type " << type;
    }
}

TEST_F(SampleImportTest, AveragedPoOfOneTwoThreeDividesThePressures)
{
    CRecord record = LegacyRecord(3);
    // Averaging on (695), three values from 2952; one point of 3.0 (count 1746 moved to 743).
    record.U8(695, 1).U16(2950, 3).F32(2952, 1.0F).F32(2956, 2.0F).F32(2960, 3.0F);
    record.U16(1746, 1).F32(745, 3.0F);
    ASSERT_EQ(sample->ImportForeignFile(errors, WriteFile("SI-average", record.Bytes())), 1) << errors.ToUtf8();
    const CPressureTable& table = sample->GetAnalysisCond()->PressureTable;
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_DOUBLE_EQ(*table.GetRow(0).GetColumn(NPressureData::relativePressure), 1.5);  // 3.0 / 2.0
}

TEST_F(SampleImportTest, UnreadableLegacyRecordLoadsNothing)
{
    // Shorter than a record: type 127.
    const CFileSpec file = WriteFile("SI-short", LegacyRecord(3).Ansi(1, "never taken").Head(2000));
    EXPECT_EQ(sample->ImportForeignFile(errors, file), 0);
    EXPECT_EQ(sample->GetState(), 8);
    EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1).ToUtf8(), kResetSampleId);
    EXPECT_NE(errors.ToUtf8().find("could not be read"), std::string::npos) << errors.ToUtf8();
}

TEST_F(SampleImportTest, MgdThatCannotBeOpenedGivesZero)
{
    EXPECT_EQ(sample->ImportForeignFile(errors, Spec("missing.MGD")), 0);
    EXPECT_EQ(sample->GetState(), 8);
}

TEST_F(SampleImportTest, ShortMgdTakesWhatItHoldsAndZerosForTheRest)
{
    const std::string bytes = CRecord(kMgdSize).Ansi(0, "short run").F32(8520, 2.0F).Head(700);
    ASSERT_EQ(sample->ImportForeignFile(errors, WriteFile("cut.MGD", bytes)), 1) << errors.ToUtf8();
    EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1).ToUtf8(), "short run");
    EXPECT_EQ(sample->GetSmpInfo()->m_mass.m_sampleMass.GetValue(), 0.0);  // 8520 lies beyond the file
    EXPECT_EQ(PointCount(), 0);
}

TEST_F(SampleImportTest, UnreadableHIshFailsWithTheReadersTextAndLeavesTheDocumentReset)
{
    sample->GetSmpInfo()->SetDescription(1, CStr(u"before"));
    const CFileSpec file = Spec("nothing.HIsh");
    errors = CStr(u"earlier");
    // A refused file is a failed import: the conversion must not save an empty sample for it.
    EXPECT_EQ(sample->ImportForeignFile(errors, file), 0);
    const CStr readerText = CKelvraSample(file).GetStatusMessage(file);
    ASSERT_FALSE(readerText.IsEmpty());
    EXPECT_EQ(errors.ToUtf8(), "earlier\n" + readerText.ToUtf8());
    EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1).ToUtf8(), kResetSampleId);
    EXPECT_EQ(sample->GetState(), 8);
}

TEST_F(SampleImportTest, DamagedPointCountIsRefusedAndTheDocumentStaysReset)
{
    // 201 points do not fit the record's 200-point arrays.
    const CFileSpec file = WriteFile("SI-damaged", LegacyRecord(3).Ansi(1, "lost").U16(1746, 201).Bytes());
    EXPECT_EQ(sample->ImportForeignFile(errors, file), 0);
    EXPECT_NE(errors.ToUtf8().find("is damaged"), std::string::npos) << errors.ToUtf8();
    EXPECT_EQ(sample->GetState(), 8);
    EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1).ToUtf8(), kResetSampleId);
    EXPECT_EQ(PointCount(), 0);
}

TEST_F(SampleImportTest, RefusedFileLeavesTheReportTypesAsTheResetDocumentHoldsThem)
{
    auto prototypes = std::make_unique<CReportListBase>();
    prototypes->SetOwning(true);
    prototypes->Add(new CConvertedReport(nullptr));
    subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));
    struct SCase {
        const char* name;
        std::string bytes;
        int answer;
        std::uint16_t setting;
    };
    // The ".MGD" points' count at 8600 is read only after the report options took the
    // record (1001 do not fit its 1000-point arrays); the legacy records' count is the
    // conditions' too, so theirs is refused before (201 do not fit 200).
    const SCase cases[] = {
        {"damaged.MGD", CRecord(kMgdSize).U16(8600, 1001).Bytes(), 0, 5},
        {"SI-damaged", LegacyRecord(3).U16(1746, 201).Bytes(), 0, 5},
        {"good.MGD", CRecord(kMgdSize).Bytes(), 1, 77},
        {"SI-good", LegacyRecord(3).Bytes(), 1, 77},
        {"SM-good", LegacyRecord(3).Bytes(), 1, 77},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        sample = CreateGasAdsSample(Manager(), Spec(std::string(c.name) + ".SMP"), 4);
        auto* type = dynamic_cast<CConvertedReport*>(sample->GetReportOptions()->GetReportList().GetById(103));
        ASSERT_NE(type, nullptr);
        type->setting = 5;
        errors = CStr();
        EXPECT_EQ(sample->ImportForeignFile(errors, WriteFile(c.name, c.bytes)), c.answer) << errors.ToUtf8();
        EXPECT_EQ(type->setting, c.setting);
        EXPECT_FALSE(type->HasSnapshot());
    }
}

TEST_F(SampleImportTest, WholeSampleRecordOfTypeThree)
{
    auto prototypes = std::make_unique<CReportListBase>();
    prototypes->SetOwning(true);
    for (std::uint16_t number : {100, 102, 103, 104, 105})
        prototypes->Add(new CNumberedReport(nullptr, number));
    subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));
    sample = CreateGasAdsSample(Manager(), Spec("reports.SMP"), 4);
    ASSERT_EQ(sample->GetReportOptions()->GetReportList().GetCount(), 5);
    CRecord record = LegacyRecord(3);
    record.Ansi(1, "Alumina 7").Ansi(42, "J. Roe").Ansi(73, "C:\\RUNS\\SI007").F32(193, 2.5F);
    record.Ansi(104, "Lab 2").U8(202 + 25, 1).U8(202 + 27, 1).U8(202 + 52, 1).U8(202 + 33, 1);
    record.U8(710, 0);  // nitrogen
    record.U8(300, 3).U8(301, 2).Ansi(302, "06/15/98").Ansi(311, "10:20:30");
    // Three points at 76, 380 and 684 mmHg, 5, 10 and 15 cm3 on 2.5 g, all adsorption.
    record.U16(1746, 3).U16(1748, 3);
    const float pressures[] = {76.0F, 380.0F, 684.0F};
    const float quantities[] = {5.0F, 10.0F, 15.0F};
    for (int i = 0; i < 3; ++i)
        record.F32(745 + 4 * i, pressures[i]).F32(1750 + 4 * i, quantities[i]).U16(2550 + 2 * i, 10 * (i + 1));
    ASSERT_EQ(sample->ImportForeignFile(errors, WriteFile("SI007", record.Bytes())), 1) << errors.ToUtf8();

    EXPECT_EQ(sample->GetState(), 1);
    const CGasAdsSmpInfo& info = *sample->GetSmpInfo();
    EXPECT_EQ(info.GetDescription(1).ToUtf8(), "Alumina 7");
    EXPECT_EQ(info.GetDescription(2).ToUtf8(), "J. Roe");
    EXPECT_EQ(info.GetDescription(3).ToUtf8(), "C:/RUNS/SI007");
    EXPECT_DOUBLE_EQ(info.m_mass.m_sampleMass.GetValue(), 2.5);
    // Gas code 0 is nitrogen, looked for as "N2" among the library's adsorptives; the
    // test's program has none, so the user is told and the adsorptive stays unknown.
    EXPECT_NE(errors.ToUtf8().find(CStr(LoadFormat(6600) % L"N2").ToUtf8()), std::string::npos) << errors.ToUtf8();
    EXPECT_EQ(sample->GetAnalysisAdsorptive()->GetAdsorptiveName().ToUtf8(), "??");

    // The conditions' table: the points' pressures over the record's Po of 760.
    const CPressureTable& targets = sample->GetAnalysisCond()->PressureTable;
    ASSERT_EQ(targets.GetCount(), 3);
    EXPECT_NEAR(*targets.GetRow(2).GetColumn(NPressureData::relativePressure), 0.9, 1e-6);

    const CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    const CGasCollPressTable& points = data.GetPressTable();
    ASSERT_EQ(points.GetPointCount(), 3);
    EXPECT_EQ(points.GetAdsorptionCount(), 3);
    for (std::uint16_t i = 0; i < 3; ++i) {
        const CPressureData& row = points.GetPoints().GetRow(i);
        EXPECT_DOUBLE_EQ(*row.GetColumn(NPressureData::measuredPressure), pressures[i]);
        EXPECT_NEAR(*row.GetColumn(NPressureData::volumeAdsorbed), 2.0 * (i + 1), 1e-9);  // quantity / 2.5 g
    }
    EXPECT_EQ(data.GetModelText().ToUtf8(), "4815");
    EXPECT_EQ(data.GetPortNumber(), 2);
    EXPECT_EQ(data.GetInstrumentTypeCode(), 14);  // run code 3
    EXPECT_EQ(data.GetUnitNumber(), 1);

    const CGasAdsReportOpt& options = *sample->GetReportOptions();
    EXPECT_EQ(options.GetTitleText().ToUtf8(), "Lab 2");
    // Bytes 25, 27 with 52, and 33 of the report block; 104 and 105 stay off.
    for (std::int32_t report : {100, 102, 103})
        EXPECT_TRUE(options.IsSelected(report)) << report;
    EXPECT_FALSE(options.IsSelected(104));
    EXPECT_FALSE(options.IsSelected(105));
}

TEST_F(SampleImportTest, HandEnteredMethodPointsAreAllAdsorptionAndMarkedEntered)
{
    // Type 4 "SM" record: two relative pressures (pressure kind 4 = the type byte) times the
    // record's Po of 760 (612 + 51), quantities 3 and 6 on 1.5 g.
    CRecord record = LegacyRecord(4);
    record.F32(193, 1.5F);
    record.U16(1739, 2).F32(729, 0.1F).F32(733, 0.2F).F32(1741, 3.0F).F32(1745, 6.0F);
    ASSERT_EQ(sample->ImportForeignFile(errors, WriteFile("SM-entered", record.Bytes())), 1) << errors.ToUtf8();
    EXPECT_EQ(sample->GetState(), 4);
    const CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    EXPECT_EQ(data.GetModelText().ToUtf8(), "Entered data");
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "ENTERED");
    EXPECT_EQ(data.GetInstrumentTypeCode(), 0);
    EXPECT_EQ(data.GetUnitNumber(), 9);
    const CGasCollPressTable& points = data.GetPressTable();
    ASSERT_EQ(points.GetPointCount(), 2);
    EXPECT_EQ(points.GetAdsorptionCount(), 2);
    EXPECT_NEAR(*points.GetPoints().GetRow(1).GetColumn(NPressureData::measuredPressure), 0.2F * 760.0, 1e-4);
    // 6 / 1.5 g; the record's entered free spaces make the re-reduction through the gas's
    // compressibility move it a little from the nonideality-factor inverse it was dosed by.
    EXPECT_NEAR(*points.GetPoints().GetRow(1).GetColumn(NPressureData::volumeAdsorbed), 4.0, 0.02);
}

TEST_F(SampleImportTest, MgdRunNamesItsInstrumentAndDayFirstDate)
{
    CRecord record(kMgdSize);
    record.Ansi(0, "mgd sample").Ansi(192, "Other analyser").Ansi(216, "SN 42").U8(232, 1);
    record.Ansi(233, "15/06/98").Ansi(242, "10:20:30").F32(8520, 2.0F).F32(8524, 760.0F);
    // Rising to 700 mmHg, then falling: the adsorption branch ends at the third point.
    record.U16(8600, 3).F32(8604, 100.0F).F32(8608, 700.0F).F32(8612, 300.0F);
    record.F32(12604, 10.0F).F32(12608, 30.0F).F32(12612, 20.0F);
    ASSERT_EQ(sample->ImportForeignFile(errors, WriteFile("run1.MGD", record.Bytes())), 1) << errors.ToUtf8();
    EXPECT_EQ(sample->GetState(), 1);
    const CGasAdsCollectedData& data = *sample->GetGasAdsCollectedData();
    EXPECT_EQ(data.GetModelText().ToUtf8(), "Other analyser");
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "SN 42");
    EXPECT_EQ(data.GetInstrumentTypeCode(), 20);  // record type 1
    EXPECT_EQ(data.GetPortNumber(), 1);
    EXPECT_EQ(data.GetUnitNumber(), 0);
    std::tm june15{};
    june15.tm_year = 98;
    june15.tm_mon = 5;
    june15.tm_mday = 15;
    june15.tm_hour = 10;
    june15.tm_min = 20;
    june15.tm_sec = 30;
    EXPECT_EQ(data.GetStartTime().GetTime64(), static_cast<std::int64_t>(std::mktime(&june15)));
    ASSERT_EQ(data.GetPressTable().GetPointCount(), 3);
    EXPECT_EQ(data.GetPressTable().GetAdsorptionCount(), 2);
    EXPECT_NEAR(*data.GetPressTable().GetPoints().GetRow(2).GetColumn(NPressureData::volumeAdsorbed), 10.0, 1e-9);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
