#pragma once
// CKelvraSample: the importer of a sample measured on the high-pressure instrument.
// It reads the sample file and its free-space companion (same path, extension
// "HiHe"), turns the recorded doses into pressures and cumulative adsorbed
// quantities, takes the free spaces from the companion's helium expansions and
// the adsorptive's saturation pressure and molecular weight from a real-gas
// model (REFPROP in the program), and keeps a status code telling the outcome.
// The sample document imports one and lets each section take what it needs.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CFileSpec;
class CGasCompressibilityBase;
class CNISTRefProp;

class CKelvraSample {
public:
    // The single-precision 273.15 widened, as the files' Celsius values carry it.
    static constexpr double kCelsiusOffset = 273.1499938964844;
    // Bytes of the block that ReadHeaderBlock reads.
    static constexpr std::size_t kHeaderBlockSize = 3072;

    enum EStatus : std::uint16_t {
        eOk = 0,
        eFreeSpaceFileMissing = 1,
        eFreeSpaceFileUnreadable = 2,
        eSampleFileMissing = 3,
        eSampleFileUnreadable = 4,
        eRefPropUnavailable = 5,
        // The companion is unreadable and was written by a program before version 6.
        eOldFreeSpaceFileUnreadable = 6,
    };

    // Header record, 366 bytes.
    struct SHeader {
        std::uint16_t leadingWord = 0;
        CStr text1;
        CStr text2;
        CStr versionText;  // its first character is the writing program's version digit
        CStr text4;
        std::array<std::uint8_t, 16> block{};
        std::uint16_t word1 = 0;
        std::uint16_t word2 = 0;
        double value = 0.0;
        // Consumes the record; whether the stream is still good.
        bool Read(std::istream& in);
    };

    // One of the four description entries (entry 0 describes the sample).
    struct SEntry {
        CStr text1;
        CStr text2;
        CStr text3;
        CStr text4;
        double value = 0.0;  // entry 0: the sample mass
    };

    // The parameter (conditions) record, 762 bytes.
    struct SParameters {
        double firstFreeSpace = 0.0;   // default of free space A
        double secondFreeSpace = 0.0;  // default of free space B
        double secondVolume = 0.0;     // volume A: the expansions of values 6 and 8
        double firstVolume = 0.0;      // volume B: the expansions of values 1 and 10
        CStr adsorptiveName;
        bool flag = false;
        double temperature1 = 0.0;  // K
        double temperature2 = 0.0;  // K
        bool Read(std::istream& in);
    };

    // One dose (group) record, 108 bytes. Values 3, 5, 7, 9 and 11 are temperatures,
    // held in kelvin.
    struct SData {
        std::uint16_t word1 = 0;
        std::uint16_t word2 = 0;
        std::array<double, 13> values{};
        bool Read(std::istream& in);
    };

    // The real-gas model of a named adsorptive, or null when none can be had.
    using GasModelFactory = std::function<std::unique_ptr<CGasCompressibilityBase>(const CStr& adsorptive)>;

    // Loads the sample file with the program's REFPROP binding.
    explicit CKelvraSample(const CFileSpec& sampleFile);
    CKelvraSample(const CFileSpec& sampleFile, CNISTRefProp& refProp);
    CKelvraSample(const CFileSpec& sampleFile, const GasModelFactory& gasModels);
    // An importer that has read nothing (status 0, empty lists).
    CKelvraSample();
    ~CKelvraSample();

    // Loading once both files were found: reads the companion and the sample from the
    // streams and converts them (status 2, 4, 5 or 6 when a step fails).
    void LoadFrom(std::istream& companion, std::istream& sample, const GasModelFactory& gasModels);

    // Reads one data file into the header, the entries, the parameter record and
    // the data list (appending); true when every group record was read.
    bool ReadDataFile(const CFileSpec& file);
    bool ReadDataFile(std::istream& in);

    // The file's first 3072 bytes; when they cannot be read, buffer[0] = 127.
    static void ReadHeaderBlock(const CStr& path, std::array<std::uint8_t, kHeaderBlockSize>& buffer);

    bool IsOk() const { return m_status == eOk; }
    std::uint16_t GetStatus() const { return m_status; }
    // Empty when loading succeeded; otherwise names the file that failed.
    CStr GetStatusMessage(const CFileSpec& sampleFile) const;
    // The value of the version text's first character; 0 when blank or not positive.
    int GetVersionDigit() const;

    const std::vector<double>& GetPressures() const { return m_pressures; }      // mmHg
    const std::vector<double>& GetQuantities() const { return m_quantities; }    // cm3 STP
    double GetMaxPressure() const;
    std::uint32_t GetMaxPressureIndex() const { return m_maxPressureIndex; }
    double GetFirstFreeSpace() const { return m_freeSpaceA; }
    double GetSecondFreeSpace() const { return m_freeSpaceB; }
    double GetPo() const { return m_saturationPressure; }
    bool IsPoFromGasModel() const { return m_saturationAvailable != 0; }
    double GetAnalysisTemperature() const { return m_meanValue11; }
    double GetAmbientTemperature() const { return m_meanValue9; }
    double GetMolecularWeight() const { return m_molecularWeight; }

    const SHeader& GetHeader() const { return m_header; }
    const std::array<SEntry, 4>& GetEntries() const { return m_entries; }
    const SParameters& GetParameters() const { return m_parameters; }
    const std::vector<std::shared_ptr<SData>>& GetDataList() const { return m_data; }

private:
    void Load(const CFileSpec& sampleFile, const GasModelFactory& gasModels);
    void Clear();
    bool TakeFreeSpaces();
    bool ConvertDoses(const CGasCompressibilityBase& gas);

    std::vector<double> m_pressures;
    std::vector<double> m_quantities;
    std::uint16_t m_status = eOk;
    SHeader m_header;
    std::array<SEntry, 4> m_entries;
    SParameters m_parameters;
    std::vector<std::shared_ptr<SData>> m_data;
    double m_freeSpaceA = 0.0;
    double m_freeSpaceB = 0.0;
    double m_saturationPressure = 760.0;
    std::uint32_t m_maxPressureIndex = 0;
    double m_meanValue11 = 0.0;
    double m_meanValue9 = 0.0;
    double m_molecularWeight = 1.0;
    std::uint8_t m_saturationAvailable = 0;
};

// The companion free-space file of a sample file: the same path with the extension
// "HiHe"; where that does not exist, a file whose extension differs only in case.
CStr KelvraFreeSpaceFilePath(const CFileSpec& sampleFile);
