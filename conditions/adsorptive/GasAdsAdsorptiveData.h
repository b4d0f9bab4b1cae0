#pragma once
// The adsorptive sections of the analysis conditions and the collected data: one class
// per gas, differing in their block id inside a sample document and their type name.
// The two Psat-gas sections also read and write themselves as stand-alone adsorptive
// files (block 320), so that any adsorptive file can be loaded into them and they can
// be saved as one. The family adds nothing to the stored record.

#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"

class CHighPressureGasSource;
class IEnteredPointsGuard;

// Block ids of the adsorptive sections.
inline constexpr std::uint16_t kAdsorptiveFileBlockId = 320;  // also the analysis adsorptive's
inline constexpr std::uint16_t kPrepBackfillBlockId = 334;
inline constexpr std::uint16_t kTermBackfillBlockId = 335;
inline constexpr std::uint16_t kPsatBlockId = 336;
inline constexpr std::uint16_t kCollPsatBlockId = 337;
// The file type of adsorptive files.
inline constexpr std::int32_t kAdsorptiveFileType = 320;
inline constexpr const char16_t* kDefaultAdsorptiveName = u"N2";

class CGasAdsAdsorptiveData : public CAdsorptiveDataSubset {
public:
    CGasAdsAdsorptiveData(CCoordSubset* parent, std::uint16_t sectionType, const CStr& defaultName);
    CGasAdsAdsorptiveData(Hub* hub, const CFileSpec& spec, int openMode, std::uint16_t sectionType,
                          const CStr& defaultName);
    ~CGasAdsAdsorptiveData() override;

    // Takes over the other section's record; section type, parent and file mode stay.
    CGasAdsAdsorptiveData& operator=(const CGasAdsAdsorptiveData& other);

    // The form of the family's editor, by program option and document flags.
    unsigned int GetFormId() const override;

    // Makes the record a copy of the available adsorptive of that name (case ignored).
    // Without one, appends message 6600 with the name to messages and holds a reset
    // record named "??" described by string 8235.
    void SelectByName(CStr& messages, const CStr& name);

    // Conversions of the gas fields of older sample and method files (by gas index).
    void ImportOldSampleGas(CStr& messages, int gasIndex);
    void ImportOldMethodGas(CStr& messages, int gasIndex, double hardSphereDiameter);
    // From the legacy sample record's bytes: its nonideality factor, cross-sectional
    // area and density conversion factor. False (and the record untouched) when the
    // record is too short to hold them.
    bool ImportOldSampleProperties(const std::uint8_t* legacyRecord, std::size_t size);
    // From the high-pressure sample importer: the adsorptive by name, else its own
    // name and molecular weight; the compressibility data made afresh.
    void ImportHIshGas(CStr& messages, const CHighPressureGasSource& importer);

    // The collected data whose reduction takes this record's values, which its editor
    // asks before a change would recompute points the user imported or typed; set by the
    // sample document on its analysis adsorptive, null elsewhere. Neither copied nor stored.
    void SetEnteredPointsGuard(IEnteredPointsGuard* guard) { m_enteredPointsGuard = guard; }
    IEnteredPointsGuard* GetEnteredPointsGuard() const { return m_enteredPointsGuard; }

private:
    IEnteredPointsGuard* m_enteredPointsGuard = nullptr;  // not owned
};

class CAnalysisCondAdsorptiveData : public CGasAdsAdsorptiveData {
public:
    explicit CAnalysisCondAdsorptiveData(CCoordSubset* parent);
    CAnalysisCondAdsorptiveData(Hub* hub, const CFileSpec& spec, int openMode);
    using CGasAdsAdsorptiveData::operator=;
};

class CPrepBackfillAdsorptiveData : public CGasAdsAdsorptiveData {
public:
    CPrepBackfillAdsorptiveData(CCoordSubset* parent, const CStr& defaultName);
    using CGasAdsAdsorptiveData::operator=;
};

class CTermBackfillAdsorptiveData : public CGasAdsAdsorptiveData {
public:
    CTermBackfillAdsorptiveData(CCoordSubset* parent, const CStr& defaultName);
    using CGasAdsAdsorptiveData::operator=;
};

// A Psat-gas section: its own block inside a sample document, block 320 while it reads
// or writes a file with the adsorptive-file extension.
class CPsatGasAdsorptiveData : public CGasAdsAdsorptiveData {
public:
    std::uint16_t GetBlockId() const override;
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;
    bool IsAdsorptiveFileMode() const { return m_adsorptiveFileMode != 0; }
    using CGasAdsAdsorptiveData::operator=;

protected:
    CPsatGasAdsorptiveData(CCoordSubset* parent, std::uint16_t sectionType);

private:
    // Sets the mode for the file's extension, runs the read or write, clears the mode.
    int InFileMode(CSubsetFile* file, const std::function<int()>& transfer);

    std::uint8_t m_adsorptiveFileMode = 0;
};

class CPsatAdsorptiveData : public CPsatGasAdsorptiveData {
public:
    explicit CPsatAdsorptiveData(CCoordSubset* analysisConditions);
    using CGasAdsAdsorptiveData::operator=;
};

class CCollPsatAdsorptiveData : public CPsatGasAdsorptiveData {
public:
    explicit CCollPsatAdsorptiveData(CCoordSubset* collectedData);
    // The collected data's gas is never locked by the sample state.
    std::uint16_t GetNotifyMask() const override { return 0; }
    using CGasAdsAdsorptiveData::operator=;
};

// The section of an adsorptive file opened as a document: block 320, default "N2",
// through the file subsystem's hub. Null without a file subsystem.
std::unique_ptr<CCoordSubset> CreateAdsorptiveFileSection(const CFileSpec& spec, int openMode);

// Member descriptions of the family and its variants.
void RegisterAdsorptiveDescriptions();
