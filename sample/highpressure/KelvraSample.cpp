/*
 * Turns the two data files of a high-pressure measurement into pressures, cumulative adsorbed
 * quantities and gas properties. Load finds and opens both files; LoadFrom reads the companion
 * first, takes the free spaces from its records, then reads the sample into the same header,
 * parameters and data list. Whatever is wanted from the companion must therefore be taken before
 * the second read. The gas model then converts the doses, and the mean temperature found on the
 * way decides whether a saturation pressure is asked for. A missing file, a failed read, a missing
 * model or a failed conversion sets the status and ends the load.
 */
#include "sample/highpressure/KelvraSample.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gas/NISTRefProp.h"
#include "isotherm/gas/NISTRefPropCompressibility.h"
#include "isotherm/models/GasLaw.h"

namespace {

constexpr unsigned int kFileUnreadableFormat = 6638;
constexpr unsigned int kRefPropMissingText = 6637;
// Paths in the status messages are shortened to this many characters.
constexpr int kMessagePathLength = 54;
// The companion's extension, and how the messages spell it.
constexpr const char16_t* kFreeSpaceExtension = u"HiHe";
constexpr const wchar_t* kFreeSpaceMessageExtension = L"HIHe";
// The instrument records its pressures in bar (unit choice 36).
constexpr std::uint16_t kRecordedPressureChoice = 36;
// The gas of the previous dose still held in the manifold, per mmHg of its pressure.
constexpr double kManifoldGasPerMmHg = 1.3332237e-5;
// Files written before this program version may lack a readable companion.
constexpr int kFirstVersionWithCompanion = 6;

bool IsPositive(double value)
{
    // Infinity would pass the comparison alone, hence the test for a finite value; a NaN fails as
    // well.
    return std::isfinite(value) && value > 0.0;
}

CKelvraSample::GasModelFactory RefPropModels(CNISTRefProp& refProp)
{
    // The factory holds the binding by reference, so the binding must outlive it. A null model
    // ends the load with eRefPropUnavailable.
    return [&refProp](const CStr& adsorptive) -> std::unique_ptr<CGasCompressibilityBase> {
        if (!refProp.IsAvailable())
            return nullptr;
        return std::make_unique<CNISTRefPropCompressibility>(adsorptive, refProp);
    };
}

CStr FileMessage(const CFileSpec& file)
{
    return CStr(LoadFormat(kFileUnreadableFormat) % file.GetCompactPath(kMessagePathLength));
}

}  // namespace

CStr KelvraFreeSpaceFilePath(const CFileSpec& sampleFile)
{
    CFileSpec companion(sampleFile);
    companion.SetExtension(CStr(kFreeSpaceExtension));
    // The exact spelling wins; the folder is searched only when it is absent.
    if (PathExists(companion.GetFullPath()))
        return companion.GetFullPath();
    // Files copied from the instrument's computer may carry the extension in any case.
    const CStr& location = sampleFile.GetLocation();
    // With the error code a folder that cannot be listed ends the loop instead of throwing.
    std::error_code error;
    std::filesystem::directory_iterator entry(location.IsEmpty() ? std::string(".") : location.ToUtf8(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const CFileSpec candidate(CStr::FromUtf8(entry->path().filename().string()));
        // The name must match exactly; only the extension may differ in case.
        if (candidate.GetName().Text() == sampleFile.GetName().Text() &&
            candidate.GetExtension().CompareNoCase(companion.GetExtension()) == 0)
            return location + candidate.GetFileName();
    }
    // Nothing was found: the path returned does not exist, which Load reports as a missing
    // companion.
    return companion.GetFullPath();
}

CKelvraSample::CKelvraSample() = default;
CKelvraSample::~CKelvraSample() = default;

CKelvraSample::CKelvraSample(const CFileSpec& sampleFile) : CKelvraSample(sampleFile, CNISTRefProp::Instance()) {}

CKelvraSample::CKelvraSample(const CFileSpec& sampleFile, CNISTRefProp& refProp)
{
    Load(sampleFile, RefPropModels(refProp));
}

CKelvraSample::CKelvraSample(const CFileSpec& sampleFile, const GasModelFactory& gasModels)
{
    Load(sampleFile, gasModels);
}

// Resets the results only. The header, entries, parameters and data list stay, so LoadFrom empties
// the list itself. The 760 and the 1 remain as the answers when no gas model supplies better ones.
void CKelvraSample::Clear()
{
    m_pressures.clear();
    m_quantities.clear();
    m_status = eOk;
    m_freeSpaceA = 0.0;
    m_freeSpaceB = 0.0;
    m_saturationPressure = 760.0;
    m_molecularWeight = 1.0;
    m_maxPressureIndex = 0;
    m_meanValue11 = 0.0;
    m_meanValue9 = 0.0;
    m_saturationAvailable = 0;
}

void CKelvraSample::Load(const CFileSpec& sampleFile, const GasModelFactory& gasModels)
{
    Clear();
    if (!sampleFile.Exists()) {
        m_status = eSampleFileMissing;
        return;
    }
    const CStr companionPath = KelvraFreeSpaceFilePath(sampleFile);
    if (!PathExists(companionPath)) {
        m_status = eFreeSpaceFileMissing;
        return;
    }
    // Opened for reading only: the instrument program may keep the files open.
    std::ifstream companion(companionPath.ToUtf8(), std::ios::binary);
    std::ifstream sample(sampleFile.GetFullPath().ToUtf8(), std::ios::binary);
    LoadFrom(companion, sample, gasModels);
}

void CKelvraSample::LoadFrom(std::istream& companion, std::istream& sample, const GasModelFactory& gasModels)
{
    Clear();
    m_data.clear();
    // ReadDataFile appends to the list, so it must be empty here. The free spaces are taken only
    // after a complete read.
    if (!ReadDataFile(companion) || !TakeFreeSpaces()) {
        // A blank version text gives digit 0 and so counts as older: a text starting with 5, or a
        // blank one, gives status 6, one starting with 7 gives status 2.
        m_status = GetVersionDigit() < kFirstVersionWithCompanion ? eOldFreeSpaceFileUnreadable
                                                                   : eFreeSpaceFileUnreadable;
        return;
    }
    // Without this the companion's helium records would be converted as the sample's first doses.
    m_data.clear();
    if (!ReadDataFile(sample)) {
        m_status = eSampleFileUnreadable;
        return;
    }
    // One unusable value replaces both, so the pair comes from a single source. The parameters are
    // the sample's by now, the second read having overwritten the companion's.
    if (!IsPositive(m_freeSpaceA) || !IsPositive(m_freeSpaceB)) {
        m_freeSpaceA = m_parameters.firstFreeSpace;
        m_freeSpaceB = m_parameters.secondFreeSpace;
    }
    const std::unique_ptr<CGasCompressibilityBase> gas =
        gasModels ? gasModels(m_parameters.adsorptiveName) : nullptr;
    if (!gas) {
        m_status = eRefPropUnavailable;
        return;
    }
    m_molecularWeight = gas->GetMolecularWeight();
    if (!ConvertDoses(*gas)) {
        m_status = eSampleFileUnreadable;
        return;
    }
    // At or above the critical temperature a gas has no saturation pressure; the 760 set by Clear
    // then stays and the flag remains 0. ConvertDoses must have run, as it sets the mean.
    if (m_meanValue11 < gas->GetCriticalTemperature()) {
        double po = 0.0;
        const bool answered = gas->SaturationPressure(po, m_meanValue11, false) && std::isfinite(po);
        m_saturationAvailable = answered ? 1 : 0;
        if (answered)
            m_saturationPressure = po;
    }
}

// Free spaces A and B from the helium expansions of the companion's first two
// records. A companion without two records cannot give them.
bool CKelvraSample::TakeFreeSpaces()
{
    if (m_data.size() < 2)
        return false;
    // This is the companion's own volume, so the method must run before the sample is read.
    const double volume = m_parameters.firstVolume;
    const auto fromExpansion = [volume](const SData& record) {
        const auto& d = record.values;
        return FreeSpaceFromExpansion(volume, d[1] - d[4], d[10] - d[4], d[9]);
    };
    m_freeSpaceA = fromExpansion(*m_data[0]);
    m_freeSpaceB = fromExpansion(*m_data[1]);
    return true;
}

// Pressures and cumulative adsorbed quantities of the doses; false when a record
// gives no finite value.
bool CKelvraSample::ConvertDoses(const CGasCompressibilityBase& gas)
{
    const CUnitsType& recorded = GasPressure_T::Instance();
    double previousQuantity = 0.0;
    double previousPressure = 0.0;
    double sum11 = 0.0;
    double sum9 = 0.0;
    for (const auto& record : m_data) {
        const auto& d = record->values;
        // Values 1 and 10 belong to the first volume. If either is zero, or that volume is, the
        // dose is worked out from values 6 and 8 with the second volume. Value 4 or value 2 is
        // subtracted accordingly.
        const bool firstVolume = d[1] != 0.0 && d[10] != 0.0 && m_parameters.firstVolume != 0.0;
        const double volume = firstVolume ? m_parameters.firstVolume : m_parameters.secondVolume;
        double p1 = firstVolume ? d[1] - d[4] : d[6] - d[2];
        double p2 = firstVolume ? d[10] - d[4] : d[8] - d[2];
        p1 = recorded.ConvertFromDisplay(p1, kRecordedPressureChoice);
        p2 = recorded.ConvertFromDisplay(p2, kRecordedPressureChoice);
        // The gas in the volume before the expansion less the gas left after it, both as volumes
        // at standard conditions, is what left the manifold.
        const double dose = StpVolumeFromPVT(p1, volume, d[7], gas) - StpVolumeFromPVT(p2, volume, d[9], gas);
        // Example: a previous quantity of 5, a dose of 2 and a previous pressure of 1000 mmHg give
        // 5 + 2 - 0.0133 = 6.9867. The first dose has no previous pressure, so nothing is taken
        // off.
        const double quantity = previousQuantity + dose - previousPressure * kManifoldGasPerMmHg;
        // Checked before either list grows, so both keep the same length. Doses converted before a
        // failure stay in the lists.
        if (!std::isfinite(p2) || !std::isfinite(quantity))
            return false;
        m_pressures.push_back(p2);
        m_quantities.push_back(quantity);
        sum11 += d[11];
        sum9 += d[9];
        previousQuantity = quantity;
        previousPressure = p2;
    }
    double highest = 0.0;
    m_maxPressureIndex = 0;
    for (std::size_t i = 0; i < m_pressures.size(); ++i) {
        // Of equal highest pressures the last is taken: 10, 30, 30, 20 gives index 2. If all are
        // negative the index stays 0.
        if (m_pressures[i] >= highest) {
            highest = m_pressures[i];
            m_maxPressureIndex = static_cast<std::uint32_t>(i);
        }
    }
    const double count = static_cast<double>(m_pressures.size());
    // An empty list gives means of 0 rather than 0/0, which would be NaN and fail the check below.
    m_meanValue11 = m_pressures.empty() ? 0.0 : sum11 / count;
    m_meanValue9 = m_pressures.empty() ? 0.0 : sum9 / count;
    // Value 11 plays no part in the quantities, so a NaN there is caught only here.
    return std::isfinite(m_meanValue11) && std::isfinite(m_meanValue9);
}

CStr CKelvraSample::GetStatusMessage(const CFileSpec& sampleFile) const
{
    switch (m_status) {
    case eSampleFileMissing:
    case eSampleFileUnreadable:
        return FileMessage(sampleFile);
    case eRefPropUnavailable:
        return CStr(kRefPropMissingText);
    case eFreeSpaceFileMissing:
    case eFreeSpaceFileUnreadable:
    case eOldFreeSpaceFileUnreadable: {
        // The message names the companion by replacing the extension of the sample's path, not by
        // the spelling found on disk. All three companion failures read the same.
        CFileSpec companion(sampleFile);
        companion.SetExtension(CStr(kFreeSpaceMessageExtension));
        return FileMessage(companion);
    }
    default:
        return CStr();
    }
}

int CKelvraSample::GetVersionDigit() const
{
    const CStr& text = m_header.versionText;
    if (text.IsBlank())
        return 0;
    const char16_t first = text.GetAt(0);
    // Only the first character counts: "6.02" gives 6, while "A6" gives 0.
    return first >= u'1' && first <= u'9' ? first - u'0' : 0;
}

double CKelvraSample::GetMaxPressure() const
{
    // The index is 0 for empty lists too, so the bound check is what keeps them from being read.
    return m_maxPressureIndex < m_pressures.size() ? m_pressures[m_maxPressureIndex] : 0.0;
}
