// An older method file ("SM") keeps the Dubinin report's affinity coefficient as its
// inverse (1/beta) in the report block; importing the file stores the coefficient for the
// file's adsorptive, which the report then finds. The record is built byte by byte.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <optional>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/model/options/ReportList.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace sample_document_test;

constexpr std::size_t kRecordSize = 3072;
constexpr std::size_t kReportBlock = 202;
constexpr std::size_t kMethodGasCode = 655;  // 2 carbon dioxide, 3 nitrogen
constexpr std::size_t kDubininSelected = kReportBlock + 41;
constexpr std::size_t kInverseCoefficient = kReportBlock + 232;
constexpr std::int32_t kDubinin = 109;

void PutF32(std::string& record, std::size_t at, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        record[at + i] = static_cast<char>(bits >> (8 * i));
}

// A type-4 method record with two entered points, the gas code and the Dubinin inverse.
std::string MethodRecord(std::uint8_t gasCode, float inverseCoefficient)
{
    std::string record(kRecordSize, '\0');
    record[0] = 4;
    record.replace(612, 2, "SM");
    PutF32(record, 612 + 51, 760.0F);  // Po
    PutF32(record, 193, 1.5F);         // mass
    record[1739] = 2;
    PutF32(record, 729, 0.1F);
    PutF32(record, 733, 0.2F);
    PutF32(record, 1741, 3.0F);
    PutF32(record, 1745, 6.0F);
    record[kMethodGasCode] = static_cast<char>(gasCode);
    record[kDubininSelected] = 1;
    PutF32(record, kInverseCoefficient, inverseCoefficient);
    return record;
}

class DubininLegacyImportTest : public SampleDocumentTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(program / "library");
        for (const char16_t* name : {u"CO2", u"N2"}) {
            const std::string file = "library/" + CStr(name).ToUtf8() + ".ADP";
            CGasAdsAdsorptiveData gas(&Manager(), Spec(file), 4, kAdsorptiveFileBlockId, CStr(name));
            ASSERT_TRUE(gas.IsOpen());
            gas.SetAdsorptiveName(CStr(name));
            ASSERT_NE(gas.Save(CFileSpec::Empty()), 0);
        }
        SetAdsorptiveFolderSource([this] {
            return std::optional<std::vector<CFileSpec>>(
                std::vector<CFileSpec>{CFileSpec(CStr::FromUtf8((program / "library").string() + "/"))});
        });
        auto prototypes = std::make_unique<CReportListBase>();
        prototypes->SetOwning(true);
        prototypes->Add(new CDubininReportType(nullptr, 0));
        subsystem->RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));
    }
    void TearDown() override { SetAdsorptiveFolderSource({}); }
};

TEST_F(DubininLegacyImportTest, TheStoredInverseBecomesTheCoefficientOfTheFilesAdsorptive)
{
    struct SCase {
        const char* name;
        std::uint8_t gasCode;
        float inverse;
        const char16_t* adsorptive;
        double coefficient;  // the report's coefficient for that adsorptive afterwards
    };
    const SCase cases[] = {
        {"SM-co2", 2, 2.5F, u"CO2", 0.4},    // 1 / 2.5; the default is 0.461
        {"SM-n2", 3, 4.0F, u"N2", 0.25},     // the default is 0.33
        {"SM-none", 3, 0.0F, u"N2", 0.33},   // no inverse stored: the default stays
        {"SM-neg", 2, -2.0F, u"CO2", 0.461}, // not a coefficient: the default stays
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(program / c.name, std::ios::binary) << MethodRecord(c.gasCode, c.inverse);
        auto sample = CreateGasAdsSample(Manager(), Spec(std::string(c.name) + ".SMP"), 4);
        ASSERT_TRUE(sample->IsOpen());
        CStr errors;
        ASSERT_EQ(sample->ImportForeignFile(errors, Spec(c.name)), 1) << errors.ToUtf8();
        ASSERT_EQ(sample->GetAnalysisAdsorptive()->GetAdsorptiveName(), CStr(c.adsorptive)) << errors.ToUtf8();
        const CGasAdsReportOpt& options = *sample->GetReportOptions();
        EXPECT_TRUE(options.IsSelected(kDubinin));
        auto* dubinin = dynamic_cast<CDubininReportType*>(options.GetReportList().GetById(kDubinin));
        ASSERT_NE(dubinin, nullptr);
        EXPECT_DOUBLE_EQ(dubinin->affinityCoefficients.Find(CStr(c.adsorptive)).GetValue(0), c.coefficient);
        // Stored in the entry of that name, not in a new one.
        EXPECT_TRUE(dubinin->affinityCoefficients.GetEntry(3).GetName().IsEmpty());
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
