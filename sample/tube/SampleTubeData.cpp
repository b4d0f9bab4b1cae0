/*
 * Holds one sample tube's settings, computes the empty tube's two volumes from them and converts
 * the record to and from its stored bytes. The constructor resets the fields before a read, which
 * matters because a version 1 record may leave the tube type as it was. The file's flags, reached
 * through the linked section, and the process-wide default type both affect the type a read ends
 * with, so the default has to be set before records are loaded.
 */
#include "sample/tube/SampleTubeData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "storage/sections/LinkedOptions.h"

namespace {

// Per-file flags that decide how older records read.
constexpr std::int32_t kFlagTubeTypeOne = 1025;
constexpr std::int32_t kFlagKeepsTubeVolumes = 1041;
constexpr std::int32_t kOptionPortVolumeStored = 7182;

// The fixed-width name field of records before version 5.
constexpr int kLegacyNameBytes = 51;
// The part of a stored port volume that was the analysis port's own dead volume.
constexpr double kPortVolumeOffset = 2.77;
// Six 16-bit fields take 12 bytes and four doubles 32, 44 in all, plus one for a version byte. The
// name and the system data are counted apart in GetStoredSize; a field added to WriteBody must be
// counted here.
constexpr std::size_t kFixedStoredSize = 45;

std::uint16_t g_defaultTubeType = CSampleTubeData::OtherBlankFreeSpaces;

}  // namespace

CSampleTubeData::CSampleTubeData(CCoordSubset* section) : CLinkSubsetOptions(section)
{
    Reset();
}

CSampleTubeData& CSampleTubeData::operator=(const CSampleTubeData& other)
{
    // CLinkSubsetOptions is not assigned, which keeps this record on its own section's flags.
    // Members are listed by hand, so a new one must be added here, while the defaulted copy
    // constructor picks it up by itself.
    if (this != &other) {
        CDataContainer::operator=(other);
        m_name = other.m_name;
        m_tubeType = other.m_tubeType;
        m_tubeOption = other.m_tubeOption;
        m_omitCorrectionVolumes = other.m_omitCorrectionVolumes;
        m_stemSize = other.m_stemSize;
        m_tubeVolume = other.m_tubeVolume;
        m_hasVolumeTables = other.m_hasVolumeTables;
        m_systemData = other.m_systemData;
        m_blankAmbientFreeSpace = other.m_blankAmbientFreeSpace;
        m_blankAnalysisFreeSpace = other.m_blankAnalysisFreeSpace;
        m_nonIdeality = other.m_nonIdeality;
        m_sealType = other.m_sealType;
    }
    return *this;
}

CSampleTubeData::~CSampleTubeData() = default;

std::uint16_t CSampleTubeData::SetDefaultSampleTubeType(std::uint16_t type)
{
    // Records already in memory keep their type; the new value acts on later resets and reads.
    g_defaultTubeType = type;
    return g_defaultTubeType;
}

std::uint16_t CSampleTubeData::GetDefaultSampleTubeType()
{
    return g_defaultTubeType;
}

bool CSampleTubeData::Flag(std::int32_t id) const
{
    return GetLinkedFlag(*this, id);
}

void CSampleTubeData::Reset()
{
    m_name = CStr(kDefaultNameId);
    m_tubeType = g_defaultTubeType;
    m_tubeOption = 0;
    m_omitCorrectionVolumes = 0;
    m_stemSize = 1;
    m_tubeVolume = DSampleTubeVolume().GetValue();
    m_hasVolumeTables = 0;
    m_systemData.Reset();
    m_blankAmbientFreeSpace = DFreespaceVolume().GetValue();
    m_blankAnalysisFreeSpace = DFreespaceVolume().GetValue();
    m_nonIdeality = DNonIdeality().GetValue();
    m_sealType = 0;
}

void CSampleTubeData::SetVolumeTables(const SSystemData& tables)
{
    m_systemData = tables;
    // Marks the tables as the tube's own, so a later read of a file without tables keeps them.
    m_hasVolumeTables = 1;
}

void CSampleTubeData::SetBlankFreeSpaces(double warm, double cold)
{
    m_blankAmbientFreeSpace = warm;
    m_blankAnalysisFreeSpace = cold;
}

double CSampleTubeData::GetAmbientVolume() const
{
    // The editors offer only the three stem sizes; a damaged index reads no entry.
    if (m_stemSize >= kStemSizes)
        return m_systemData.ambientBaseVolume;
    // Example: a table entry of 10, a base of 5 and a correction of 0.5 give 15.5, or 15 when
    // corrections are omitted; stem size 3 gives just the base, 5.
    double volume = m_systemData.ambientVolumes[m_stemSize] + m_systemData.ambientBaseVolume;
    if (m_omitCorrectionVolumes == 0)
        volume += m_systemData.ambientCorrectionVolumes[m_stemSize];
    return volume;
}

double CSampleTubeData::GetAnalysisVolume() const
{
    if (m_stemSize >= kStemSizes)
        return m_tubeVolume;
    double volume = m_systemData.analysisVolumes[m_stemSize] + m_tubeVolume;
    if (m_omitCorrectionVolumes == 0)
        volume += m_systemData.analysisCorrectionVolumes[m_stemSize];
    return volume;
}

std::size_t CSampleTubeData::GetStoredSize() const
{
    return static_cast<std::size_t>(m_name.GetStreamSize()) + CSampleTubeSystemData::kStoredSize + kFixedStoredSize;
}

bool CSampleTubeData::ReadSystemData(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return false;
    // A refused system-data record resets only the tables; it carries no length,
    // so the tube read goes on at the next byte.
    if (version == 0 || version > CSampleTubeSystemData::kVersion) {
        m_systemData.Reset();
        return true;
    }
    return m_systemData.ReadValues(in, version);
}

std::uint16_t CSampleTubeData::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Saved before reading, because ReadSystemData overwrites the tables even when the file says
    // it has none.
    const std::uint16_t hadVolumeTables = m_hasVolumeTables;
    const SSystemData hadTables = m_systemData;

    if (version >= 5)
        m_name.Read(in);
    else
        m_name.ReadAnsi(in, kLegacyNameBytes);
    if (in.fail() || !ReadLE(in, m_stemSize) || !ReadLE(in, m_tubeVolume) || !ReadLE(in, m_tubeOption) ||
        !ReadLE(in, m_omitCorrectionVolumes) || !ReadLE(in, m_hasVolumeTables) || !ReadSystemData(in))
        return 0;
    // A file without volume tables keeps the tables the tube already had.
    if (hadVolumeTables != 0 && m_hasVolumeTables == 0) {
        m_hasVolumeTables = hadVolumeTables;
        m_systemData = hadTables;
    }

    if (version < 2) {
        // Version 1 stores no tube type, so the flags decide: 7182 gives type 0, otherwise 1025
        // without 7180 gives type 1, and in the remaining cases the type from before the read
        // stays.
        if (Flag(kOptionPortVolumeStored))
            m_tubeType = TubeVolumes;
        else if (Flag(kFlagTubeTypeOne) && !Flag(kOptionBlankTubeTemplate))
            m_tubeType = BlankFreeSpaces;
        m_blankAmbientFreeSpace = DFreespaceVolume().GetValue();
        m_blankAnalysisFreeSpace = DFreespaceVolume().GetValue();
        m_nonIdeality = DNonIdeality().GetValue();
        m_sealType = 0;
    } else {
        if (!ReadLE(in, m_tubeType))
            return 0;
        // Stored type 0 is kept at this step only for files with flag 1041 or 7180; others become
        // type 1.
        if (m_tubeType == TubeVolumes && !Flag(kFlagKeepsTubeVolumes) && !Flag(kOptionBlankTubeTemplate))
            m_tubeType = BlankFreeSpaces;
        if (!ReadLE(in, m_blankAmbientFreeSpace) || !ReadLE(in, m_blankAnalysisFreeSpace))
            return 0;
        if (version == 3) {
            // Read whatever the flags say, so that the fields after it are taken from the right
            // offset.
            double portVolume = 0.0;
            if (!ReadLE(in, portVolume))
                return 0;
            if (Flag(kOptionPortVolumeStored)) {
                // Example: a stored port volume of 3.77 gives a correction of 1, so free spaces of
                // 30 and 90 become 29 and 89; zero or less changes nothing.
                const double correction = portVolume > 0 ? portVolume - kPortVolumeOffset : 0.0;
                m_blankAmbientFreeSpace -= correction;
                m_blankAnalysisFreeSpace -= correction;
            }
        }
        if (!ReadLE(in, m_nonIdeality) || !ReadLE(in, m_sealType))
            return 0;
    }
    // Applies to every version: while the default type is 2, a successful read never ends with
    // type 0.
    if (m_tubeType == TubeVolumes && g_defaultTubeType == OtherBlankFreeSpaces)
        m_tubeType = OtherBlankFreeSpaces;
    return StreamOk(in);
}

std::uint16_t CSampleTubeData::WriteBody(std::ostream& out) const
{
    // The order must match ReadBody's path for version 5, field by field.
    m_name.Write(out);
    WriteLE(out, m_stemSize);
    WriteLE(out, m_tubeVolume);
    WriteLE(out, m_tubeOption);
    WriteLE(out, m_omitCorrectionVolumes);
    WriteLE(out, m_hasVolumeTables);
    m_systemData.Write(out);
    WriteLE(out, m_tubeType);
    WriteLE(out, m_blankAmbientFreeSpace);
    WriteLE(out, m_blankAnalysisFreeSpace);
    WriteLE(out, m_nonIdeality);
    WriteLE(out, m_sealType);
    return StreamOk(out);
}
