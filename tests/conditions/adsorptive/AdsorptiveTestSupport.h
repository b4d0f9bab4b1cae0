#pragma once
// A stand-in adsorptive-property record with a small stored form of its own, the bytes
// of that form built field by field, adsorptive files written block by block into
// library folders, and a sample-like document holding the four adsorptive sections of
// the analysis conditions.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conditions/adsorptive/AdsorptiveProperties.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"

namespace adsorptive_test {

// Version 1: name, description (CStr stored forms), u16 gas kind, f64 nonideality,
// cross-sectional area, density conversion, hard-sphere diameter, molecular weight,
// u16 ideal-gas setting, property source, compressibility mode, compressibility tables.
struct SRecordFields {
    CStr name;
    CStr description{3202u};
    std::uint16_t gasKind = 0;
    double nonideality = 0;
    double csArea = 0;
    double density = 0;
    double hardSphere = 0;
    double molWeight = 0;
    std::uint16_t idealGas = 0;
    std::uint16_t propertySource = 1;
    std::uint16_t compressMode = 0;
    std::uint16_t compressTables = 0;  // counts fresh default tables

    bool operator==(const SRecordFields& other) const = default;
};

class CTestRecord : public CAdsorptiveProperties {
public:
    std::unique_ptr<CAdsorptiveProperties> Clone() const override { return std::make_unique<CTestRecord>(*this); }
    CStr GetAdsorptiveName() const override { return fields.name; }
    void SetAdsorptiveName(const CStr& name) override { fields.name = name; }
    CStr GetDescription() const override { return fields.description; }
    void SetDescription(const CStr& text) override { fields.description = text; }
    void SetNonidealityFactor(double value) override { fields.nonideality = value; }
    void SetCrossSectionalArea(double value) override { fields.csArea = value; }
    void SetDensityConversionFactor(double value) override { fields.density = value; }
    void SetHardSphereDiameter(double value) override { fields.hardSphere = value; }
    void SetMolecularWeight(double value) override { fields.molWeight = value; }
    void SetIdealGasSetting(std::uint16_t value) override { fields.idealGas = value; }
    void SetPropertySource(std::uint16_t value) override { fields.propertySource = value; }
    void ResetCompressibilityTable() override { ++fields.compressTables; }
    void SetCompressibilityMode(std::uint16_t value) override { fields.compressMode = value; }

    void SetDefaults() override { fields = SRecordFields(); }
    std::uint8_t GetVersion() const override { return 1; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    SRecordFields fields;
};

// The stored record (version byte included) of the fields.
std::string RecordBytes(const SRecordFields& fields);
SRecordFields Named(const char16_t* name, const char16_t* description, double molWeight = 28.0);
// The fields of a section's record (default fields when it has none).
SRecordFields FieldsOf(const CAdsorptiveDataSubset& section);
CTestRecord& RecordOf(CAdsorptiveDataSubset& section);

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

// Installs the stand-in record and a library of two folders ("lib1", "lib2").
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
