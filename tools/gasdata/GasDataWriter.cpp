#include "tools/gasdata/GasDataWriter.h"

#include <exception>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "platform/AtomicFile.h"
#include "storage/StorageLibrary.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subset/FileHeader.h"
#include "tools/gasdata/GasSources.h"
#include "tools/gasdata/GasTables.h"
#include "tools/gasdata/MassSpecSources.h"

namespace gasdata {
namespace {

const char* const MassSpecFileName = "MS-GAS.DEF";
// The program whose files these are: its options (file flags) and the identity the
// adsorptive files carry.
const char16_t* const ProgramName = u"4850";
// The creation and modification time written into the adsorptive files' headers, fixed
// so that a regeneration gives the same bytes (2026-01-01 00:00 UTC).
constexpr std::int64_t FileTime = 1767225600;
// The hub's code mode of a section that writes its file.
constexpr int WriteCodeMode = 4;

std::string PropertyFileName(const SGasSource& gas) { return std::string(gas.fileName) + ".FPI"; }
std::string AdsorptiveFileName(const SGasSource& gas) { return std::string(gas.fileName) + ".ADP"; }

std::string WritePropertyFile(const CGasCompressibilityTable& table, const std::filesystem::path& path)
{
    CGasCompressibilityTable copy = table;
    const int status = copy.Save(CStr::FromUtf8(path.string()));
    return status == NGasFileStatus::Ok ? std::string() : path.string() + ": status " + std::to_string(status);
}

// The record of a shipped adsorptive file: the source table's constants, the values
// computed from the equation of state, the property table, and otherwise what a new
// record holds.
void FillRecord(CAdsorptiveDataSubset::SData& data, const SGasSource& gas, const CGasCompressibilityTable& table)
{
    data.longName = CStr::FromUtf8(gas.longName);
    data.shortName = CStr::FromUtf8(gas.shortName);
    data.dosingMode = eDosingMode0;
    data.maxManifoldPressure = 925.0;
    data.nonCondensing = gas.nonCondensing ? 1 : 0;
    data.molecularWeight = gas.molecularWeight;
    data.mfcGasConstant = 1.0;
    data.crossSectionalArea = gas.crossSectionalArea;
    data.hardSphereDiameter = gas.hardSphereDiameter;
    if (!gas.keepResetValues) {
        const SAdsorptiveValues values = ComputeAdsorptiveValues(gas);
        data.nonidealityFactor = values.nonidealityFactor;
        data.densityConversionFactor = values.densityConversionFactor;
        data.psatVsT.Clear();
        for (const auto& [psat, temperature] : values.psatVsT)
            data.psatVsT.Add(psat, temperature);
    }
    data.propertyFileName = CStr::FromUtf8(PropertyFileName(gas));
    data.compressibilityCorrection = CAdsorptiveDataSubset::eCorrectionByNonidealityFactor;
    data.vaporPressureRelation = CAdsorptiveDataSubset::eVaporRelation0;
    data.vaporParamA = 0;
    data.vaporParamB = 0;
    data.vaporParamC = 0;
    data.vaporMinTemperature = 0;
    data.vaporMaxTemperature = 0;
    data.massSpecList.Clear();
    data.massSpecValues.SetSize(5);
    for (unsigned i = 0; i < 5; ++i)
        data.massSpecValues[i] = 0;
    data.compressibility.table = table;
    data.compressibility.useFSCorrection = 0;
    // The record keeps the krypton mark in its first dosing option.
    data.dosingOptionA = gas.kryptonAnalysis ? 1 : 0;
    data.dosingOptionB = data.vaporOption = 0;
    data.vaporTemperature = 43.0;
    data.thermalConductivity = gas.thermalConductivity;
    data.gasMixture = 0;
    data.activeGasPercent = 0;
    data.balanceGasFile = CStr();
    data.activeGasFile = CStr();
}

std::string WriteAdsorptiveFile(CFileManager& manager, const SGasSource& gas, const CGasCompressibilityTable& table,
                                const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    // The generator's files must not take any other adsorptive's values.
    const CAdsorptiveLibraryGuard guard;
    const std::unique_ptr<CAdsorptiveDataSubset> subset =
        OpenAdsorptiveFile(&manager, CFileSpec(CStr::FromUtf8(path.string())), WriteCodeMode);
    if (!subset || !subset->GetFile())
        return path.string() + ": cannot be created";
    FillRecord(subset->GetData(), gas, table);
    if (!subset->WriteToFile(subset->GetFile()))
        return path.string() + ": cannot be written";
    return {};
}

// The program's tables the writers consult, and the fixed clock; the clock is restored
// when the writing ends.
class CWritingSession {
public:
    CWritingSession()
    {
        RegisterStorageLibrary();
        SelectSubsetOptions(CStr(ProgramName));
        NSubsetFile::SetClock([] { return FileTime; });
    }
    ~CWritingSession() { NSubsetFile::SetClock({}); }
    CWritingSession(const CWritingSession&) = delete;
    CWritingSession& operator=(const CWritingSession&) = delete;
};

}  // namespace

std::vector<std::string> GetGasDataFileNames()
{
    std::vector<std::string> names;
    for (const SGasSource& gas : GetGasSources()) {
        names.push_back(PropertyFileName(gas));
        names.push_back(AdsorptiveFileName(gas));
    }
    names.push_back(MassSpecFileName);
    return names;
}

std::string WriteGasData(const std::filesystem::path& outputFolder)
{
    std::error_code error;
    // The file layer works with full paths.
    const std::filesystem::path folder = std::filesystem::absolute(outputFolder, error);
    const CWritingSession session;
    {
        CFileManager manager(CStr(ProgramName), true);
        try {
            for (const SGasSource& gas : GetGasSources()) {
                CGasCompressibilityTable table;
                table.SetData(BuildPropertyTable(gas));
                if (std::string failure = WritePropertyFile(table, folder / PropertyFileName(gas)); !failure.empty())
                    return failure;
                if (std::string failure = WriteAdsorptiveFile(manager, gas, table, folder / AdsorptiveFileName(gas));
                    !failure.empty())
                    return failure;
            }
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }
    // The folder's attribute cache, which committing the adsorptive files made, is no
    // part of the data: the program builds its own where the files are installed.
    for (const char* cache : {"ORXDIR.DB3", "ORXDIR.DB3-journal", "ORXDIR.DB3-wal", "ORXDIR.DB3-shm"})
        std::filesystem::remove(folder / cache, error);
    const std::filesystem::path definition = folder / MassSpecFileName;
    if (!platform::WriteFileAtomically(definition, FormatMassSpecDefinition()))
        return definition.string() + ": cannot be written";
    return {};
}

}  // namespace gasdata
