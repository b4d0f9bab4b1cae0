#pragma once
// The adsorptive record's members that the family's tests look at, adsorptive files
// written block by block into library folders, and a sample-like document holding the
// four adsorptive sections of the analysis conditions.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"

namespace adsorptive_test {

// The members of the adsorptive record that the family's tests set and compare: short
// name, long name, dosing mode, nonideality factor, cross-sectional area, density
// conversion factor, hard-sphere diameter, molecular weight, the non-condensing flag, the
// compressibility correction and the compressibility container's switch. The defaults
// are the record's reset values without file flags.
struct SRecordFields {
    CStr name;
    CStr description{3202u};
    std::uint16_t gasKind = 0;
    double nonideality = 6.2e-05;
    double csArea = 0.162;
    double density = 0.0015468;
    double hardSphere = 3.86;
    double molWeight = 28.01;
    std::uint16_t idealGas = 0;
    std::uint16_t propertySource = 0;
    std::uint16_t compressMode = 0;

    bool operator==(const SRecordFields& other) const = default;
};
void PrintTo(const SRecordFields& fields, std::ostream* out);

// The stored record (version byte included) of a reset record holding the fields.
std::string RecordBytes(const SRecordFields& fields);
SRecordFields Named(const char16_t* name, const char16_t* description, double molWeight = 28.0);
SRecordFields FieldsOf(const CAdsorptiveDataSubset& section);
void SetFields(CAdsorptiveDataSubset& section, const SRecordFields& fields);

// A section of the given bytes under any block id.
std::unique_ptr<CFileVXI> RawBlock(std::uint16_t id, std::string bytes);
// The bytes of a block of the file; empty when the file has no such block.
std::string BlockBytes(const std::filesystem::path& file, std::uint16_t id);
std::vector<std::uint16_t> DataBlockIds(const std::filesystem::path& file);

constexpr std::uint16_t kDocumentId = 1796;

// A sample-like document with the analysis conditions' four adsorptive sections.
class CGasDocument : public CCoordSubset {
public:
    CGasDocument(CFileManager& manager, const CFileSpec& spec, int codeMode);
    ~CGasDocument() override;
    std::uint16_t GetBlockId() const override { return kDocumentId; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 2; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;

    std::unique_ptr<CAnalysisCondAdsorptiveData> analysis;
    std::unique_ptr<CPrepBackfillAdsorptiveData> prepBackfill;
    std::unique_ptr<CTermBackfillAdsorptiveData> termBackfill;
    std::unique_ptr<CPsatAdsorptiveData> psat;
};

// A library of two folders ("lib1", "lib2").
class AdsorptiveTest : public ::testing::Test {
protected:
    AdsorptiveTest();
    ~AdsorptiveTest() override;

    CFileSpec SpecOf(const std::string& name) const;
    std::filesystem::path PathOf(const std::string& name) const { return folder / name; }
    // An adsorptive file (block 320) in a library folder.
    void WriteAdsorptiveFile(const std::string& relative, const SRecordFields& fields);
    void WriteBlocks(const std::string& relative, const std::vector<std::pair<std::uint16_t, std::string>>& blocks);
    // Without a library: no adsorptive is available.
    void DropLibrary();

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

}  // namespace adsorptive_test
