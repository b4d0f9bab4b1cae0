#include "isotherm/gas/NISTRefProp.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "core/units/UnitTypes.h"
#include "isotherm/gas/RefPropLibrary.h"
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"

namespace {

namespace fs = std::filesystem;

// The gas-pressure choice the library's kPa correspond to.
constexpr std::uint16_t KiloPascalChoice = 32;
// The gas constant the compressibility is computed with, J/(mol K).
constexpr double GasConstant = 8.31441;
// Vapour densities at or below this (mol/L) give no compressibility.
constexpr double SmallestDensity = 1e-9;
// Fluid files are read in pieces of this many characters, as lines.
constexpr std::size_t LinePieceLength = 1000;

double ToKiloPascal(double pressure)
{
    return GasPressure_T::Instance().ConvertToDisplay(pressure, KiloPascalChoice);
}

double FromKiloPascal(double pressure)
{
    return GasPressure_T::Instance().ConvertFromDisplay(pressure, KiloPascalChoice);
}

CStr FileNameOf(const fs::path& path)
{
    return CStr::FromUtf8(path.filename().string());
}

bool IsFluidFile(const fs::path& path)
{
    return CStr::FromUtf8(path.extension().string()).CompareNoCase(L".FLD") == 0;
}

// The chemical formula a fluid file declares: the text before the first
// "!chemical formula" that does not open its line; nothing when there is none.
std::optional<CStr> ReadFormula(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const CStr marker(L"!chemical formula");
    std::istreambuf_iterator<char> next(in);
    const std::istreambuf_iterator<char> end;
    std::string piece;
    // Read up to the formula line only: the rest of a fluid file is the library's.
    while (next != end) {
        piece.clear();
        while (next != end && piece.size() < LinePieceLength) {
            const char c = *next++;
            piece.push_back(c);
            if (c == '\n')
                break;
        }
        const CStr line(platform::DecodeWindows1252(piece));
        const int at = line.Find(marker);
        if (at > 0) {
            CStr formula = line.Left(at);
            formula.Trim();
            return formula;
        }
    }
    return std::nullopt;
}

// The entry of folder whose name equals name ignoring case, the exact one first;
// name itself when there is none (the library then reports the missing file).
fs::path FindNoCase(const fs::path& folder, const CStr& name)
{
    const fs::path exact = folder / name.ToUtf8();
    std::error_code error;
    if (fs::exists(exact, error))
        return exact;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (FileNameOf(it->path()).CompareNoCase(name) == 0)
            return it->path();
    }
    return exact;
}

}  // namespace

CNISTRefProp& CNISTRefProp::Instance()
{
    static CNISTRefProp instance(platform::ProgramFolder());
    return instance;
}

CNISTRefProp::CNISTRefProp(const std::filesystem::path& programFolder) : m_programFolder(programFolder)
{
    if (!FilesPresent())
        return;
    m_library = CRefPropLibrary::Load(m_programFolder / LibraryFileName);
    if (!m_library)
        return;
    ListFluids();
    m_library->SetModel();
    SetFluid(CStr(L"N2"));
}

CNISTRefProp::~CNISTRefProp() = default;

fs::path CNISTRefProp::FluidsFolder() const
{
    // A copy from Windows may call it "FLUIDS".
    return FindNoCase(m_programFolder, CStr::FromUtf8(FluidsFolderName));
}

bool CNISTRefProp::FilesPresent() const
{
    std::error_code error;
    return fs::is_regular_file(m_programFolder / LibraryFileName, error) && fs::is_directory(FluidsFolder(), error);
}

bool CNISTRefProp::IsAvailable() const
{
    return m_library && FilesPresent();
}

void CNISTRefProp::ListFluids()
{
    std::error_code error;
    for (fs::directory_iterator it(FluidsFolder(), error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (!IsFluidFile(path) || !it->is_regular_file(error))
            continue;
        if (std::optional<CStr> formula = ReadFormula(path))
            m_fluids.push_back({std::move(*formula), CStr::FromUtf8(path.stem().string()), FileNameOf(path)});
    }
}

CStr CNISTRefProp::FindFluidFile(const CStr& name) const
{
    for (const SFluid& fluid : m_fluids) {
        if (fluid.formula.CompareNoCase(name) == 0 || fluid.name.CompareNoCase(name) == 0)
            return fluid.name;
    }
    return CStr();
}

void CNISTRefProp::SetFluid(const CStr& name)
{
    if (name.CompareNoCase(m_currentFluid) == 0)
        return;
    // Taken before the library is called, so a set-up that fails is not repeated
    // for the same name.
    m_currentFluid = name;
    m_fluidSetUp = false;
    if (!m_library)
        return;
    // The fluid's own file where the list knows it: on this system names are
    // case-sensitive, and fluid files are often named in capitals.
    fs::path fluidFile = FluidsFolder() / (name.ToUtf8() + ".fld");
    for (const SFluid& fluid : m_fluids) {
        if (fluid.name.CompareNoCase(name) == 0) {
            fluidFile = FluidsFolder() / fluid.fileName.ToUtf8();
            break;
        }
    }
    const fs::path mixtureFile = FindNoCase(FluidsFolder(), CStr::FromUtf8(MixtureFileName));
    m_fluidSetUp = m_library->SetUp(fluidFile.string(), mixtureFile.string());
}

void CNISTRefProp::GetFluidInfo(const CStr& name, double& molecularWeight, double& triplePointTemperature,
                                double& criticalTemperature, double& criticalPressure)
{
    SetFluid(name);
    SRefPropInfo info;
    if (m_fluidSetUp)
        m_library->GetInfo(info);
    molecularWeight = info.molecularWeight;
    triplePointTemperature = info.triplePointTemperature;
    criticalTemperature = info.criticalTemperature;
    criticalPressure = FromKiloPascal(info.criticalPressure);
}

bool CNISTRefProp::SaturationAtPressure(const CStr& name, double& temperature, double pressure, bool phase)
{
    SetFluid(name);
    if (!m_fluidSetUp)
        return false;
    SRefPropSaturation state;
    const int kind = phase ? CRefPropLibrary::SublimationPhase : CRefPropLibrary::VapourPhase;
    if (!m_library->SaturationAtPressure(ToKiloPascal(pressure), kind, state) || state.error != 0)
        return false;
    temperature = state.temperature;
    return true;
}

bool CNISTRefProp::SaturationAtTemperature(const CStr& name, double temperature, double& pressure,
                                           double& liquidMolarVolume, bool phase)
{
    SetFluid(name);
    if (!m_fluidSetUp)
        return false;
    SRefPropSaturation state;
    const int kind = phase ? CRefPropLibrary::SublimationPhase : CRefPropLibrary::VapourPhase;
    if (!m_library->SaturationAtTemperature(temperature, kind, state) || state.error != 0)
        return false;
    pressure = FromKiloPascal(state.pressure);
    // cm3/mol from mol/L; a liquid without density has no volume to give.
    liquidMolarVolume = state.liquidDensity > 0 ? 1000.0 / state.liquidDensity : 0.0;
    return true;
}

double CNISTRefProp::Compressibility(CStr name, double pressure, double temperature)
{
    SetFluid(name);
    if (!m_fluidSetUp)
        return -1.0;
    const double kiloPascal = ToKiloPascal(pressure);
    double density = 0;
    int error = 0;
    if (!m_library->VapourDensity(temperature, kiloPascal, density, error) || error != 0 ||
        !(density > SmallestDensity))
        return -1.0;
    return kiloPascal / (temperature * GasConstant) / density;
}
