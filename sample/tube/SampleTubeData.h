#pragma once
// CSampleTubeData: the record of the sample tube a sample is analysed in -- its
// name, which tube convention it follows (the free-space kind: 0 the free space
// is computed from the tube's volumes, otherwise blank-tube free spaces are
// entered), the stem size with the per-size volume tables, the blank-tube free
// spaces, the nonideality factor and the seal type. The sample's free-space
// block keeps a copy; the analysis conditions compute the free space from it.
//
// Stored form (version 5, little-endian after the version byte): the name as a
// stored string, u16 stem size, f64 tube volume, u16 tube option, u16 omit
// correction volumes, u16 has volume tables, the system data (version byte 2,
// f64 ambient base volume, then per stem size 0..2 the ambient, analysis,
// ambient-correction and analysis-correction volumes), u16 tube type, f64 blank
// ambient and blank analysis free space, f64 nonideality, u16 seal type.
// Version 1 ends after the system data; 3 holds a port volume after the two free
// spaces; below 5 the name is a 51-byte field in the ANSI code page. System data
// of version 1 has no analysis volumes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "sample/tube/SampleTubeSystemData.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CReportDataItemBase;
struct SReportTablePlace;

// Per-file flag of the older models: their records read the tube type and volumes the
// older way, and their blank-tube editor has a different layout.
inline constexpr std::int32_t kOptionBlankTubeTemplate = 7180;

// The stem sizes a tube offers; an index into the volume tables.
enum ESampleTubeStemSize : std::uint16_t { eStemSize0 = 0, eStemSize1 = 1, eStemSize2 = 2 };

class CSampleTubeData : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 5;
    static constexpr std::uint8_t kSystemDataVersion = CSampleTubeSystemData::kVersion;
    static constexpr unsigned kDefaultNameId = 6961;

    enum ESampleTubeType : std::uint16_t { TubeVolumes = 0, BlankFreeSpaces = 1, OtherBlankFreeSpaces = 2 };
    enum ESealType : std::uint16_t { NoSeal = 0, SealFrit = 1, OtherSeal = 2 };
    static constexpr unsigned kStemSizes = CSampleTubeSystemData::kStemSizes;
    using SSystemData = CSampleTubeSystemData;

    explicit CSampleTubeData(CCoordSubset* section = nullptr);
    // Copies every member; an assigned record stays linked to its own section.
    CSampleTubeData(const CSampleTubeData& other) = default;
    CSampleTubeData& operator=(const CSampleTubeData& other);
    ~CSampleTubeData() override;

    void Reset();
    void SetDefaults() override { Reset(); }

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Every member of the other tube; this one stays linked to its own section.
    void CopyFrom(const CSampleTubeData& other) { *this = other; }

    // What the free-space code asks of the tube.
    std::uint16_t GetFreeSpaceKind() const { return m_tubeType; }
    std::uint16_t GetTubeType() const { return m_tubeType; }
    // The empty tube's volumes at ambient and at analysis temperature (tube volumes
    // kind): the stem size's table entries, the base or tube volume and, unless
    // omitted, the correction volumes. A stem size outside the three reads no entry.
    double GetAmbientVolume() const;
    double GetAnalysisVolume() const;
    double GetColdZoneVolume() const { return GetAnalysisVolume(); }
    double GetAmbientZoneVolume() const { return GetAmbientVolume(); }
    double GetBlankWarmFreeSpace() const { return m_blankAmbientFreeSpace; }
    double GetBlankColdFreeSpace() const { return m_blankAnalysisFreeSpace; }
    double GetNonidealityFactor() const { return m_nonIdeality; }

    const CStr& GetName() const { return m_name; }
    std::uint16_t GetStemSize() const { return m_stemSize; }
    double GetTubeVolume() const { return m_tubeVolume; }
    std::uint16_t GetTubeOption() const { return m_tubeOption; }
    std::uint16_t GetOmitCorrectionVolumes() const { return m_omitCorrectionVolumes; }
    std::uint16_t GetHasVolumeTables() const { return m_hasVolumeTables; }
    const SSystemData& GetSystemData() const { return m_systemData; }
    std::uint16_t GetSealType() const { return m_sealType; }

    void SetName(const CStr& name) { m_name = name; }
    void SetFreeSpaceKind(std::uint16_t type) { m_tubeType = type; }
    void SetTubeType(std::uint16_t type) { m_tubeType = type; }
    void SetTubeOption(std::uint16_t on) { m_tubeOption = on; }
    void SetStemSize(std::uint16_t size) { m_stemSize = size; }
    void SetTubeVolume(double volume) { m_tubeVolume = volume; }
    void SetOmitCorrectionVolumes(std::uint16_t on) { m_omitCorrectionVolumes = on; }
    void SetVolumeTables(const SSystemData& tables);
    void SetBlankFreeSpaces(double warm, double cold);
    void SetNonidealityFactor(double factor) { m_nonIdeality = factor; }
    void SetSealType(std::uint16_t type) { m_sealType = type; }

    // The tube's table for the free-space conditions' report, and in service mode the
    // volume tables when the tube has its own; returns the last item added.
    CReportDataItemBase* AddReportTables(const SReportTablePlace& place) const;
    // The texts of the stem size and of the seal in reports; 3433 outside the values.
    static CStr StemSizeText(std::uint16_t stemSize);
    CStr SealText(bool checkSeal) const;

    static void RegisterType();

    // The tube type a new or older record takes: 2 at program load; the program
    // sets 1 while it sets up its model. Returns the value set.
    static std::uint16_t SetDefaultSampleTubeType(std::uint16_t type);
    static std::uint16_t GetDefaultSampleTubeType();

private:
    bool ReadSystemData(std::istream& in);
    bool Flag(std::int32_t id) const;

    CStr m_name;
    std::uint16_t m_tubeType = OtherBlankFreeSpaces;
    std::uint16_t m_tubeOption = 0;
    std::uint16_t m_omitCorrectionVolumes = 0;
    std::uint16_t m_stemSize = 1;
    double m_tubeVolume = 1.0;
    std::uint16_t m_hasVolumeTables = 0;
    SSystemData m_systemData;
    double m_blankAmbientFreeSpace = 1.0;
    double m_blankAnalysisFreeSpace = 1.0;
    double m_nonIdeality = 6.2e-05;
    std::uint16_t m_sealType = 0;
};
