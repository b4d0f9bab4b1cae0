/*
 * Loads the REFPROP shared library at run time and wraps its Fortran-style routines, which take
 * every argument by pointer and the lengths of the text arguments by value at the end. Each
 * wrapper looks its routine up by name, gives false when it is absent, and otherwise lends it
 * local buffers for the call. The library keeps the chosen model and fluid between calls, so
 * SetModel and then SetUp come before the property calls. For saturation and density, true means
 * only that the routine was called; its own error number goes back to the caller.
 */
#include "isotherm/gas/RefPropLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace {

using Length = std::size_t;

using SetModFn = void (*)(int*, char*, char*, char*, int*, char*, Length, Length, Length, Length);
using SetUpFn = void (*)(int*, char*, char*, char*, int*, char*, Length, Length, Length, Length);
using InfoFn = void (*)(int*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                        double*);
using SaturationFn = void (*)(double*, double*, int*, double*, double*, double*, double*, double*, int*, char*,
                              Length);
using DensityFn = void (*)(double*, double*, double*, int*, int*, double*, int*, char*, Length);

// The library writes its liquid and vapour compositions for as many components
// as it can hold, so every composition array has room for all of them.
constexpr std::size_t MaxComponents = 20;
using Composition = std::array<double, MaxComponents>;

// Mole fractions of a single component: 1 in the first place, 0 in the other nineteen.
Composition PureFluid()
{
    Composition x{};
    x[0] = 1.0;
    return x;
}

// A fixed-length text buffer holding text, zero-padded.
template <std::size_t N>
std::array<char, N> Buffer(const std::string& text)
{
    // Zeroed first, so text shorter than N ends in zeros: "EOS" in four characters leaves one.
    // Text of N characters or more is cut and has no terminator.
    std::array<char, N> buffer{};
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), N));
    return buffer;
}

using ShortText = std::array<char, 4>;
using LongText = std::array<char, CRefPropLibrary::TextLength>;

}  // namespace

std::unique_ptr<CRefPropLibrary> CRefPropLibrary::Load(const std::filesystem::path& file)
{
    // RTLD_NOW resolves the library's function references here, so an unmet one fails the load and
    // not a later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    // The new object takes over the handle and closes it in its destructor.
    return std::unique_ptr<CRefPropLibrary>(new CRefPropLibrary(handle));
}

CRefPropLibrary::~CRefPropLibrary()
{
    // Routine addresses from Symbol are invalid after this, which is why they are looked up per
    // call and not handed out.
    dlclose(m_handle);
}

void* CRefPropLibrary::Symbol(const char* name) const
{
    return dlsym(m_handle, name);
}

bool CRefPropLibrary::SetModel()
{
    auto setMod = reinterpret_cast<SetModFn>(Symbol("SETMODdll"));
    if (!setMod)
        return false;
    int components = 1;
    ShortText model = Buffer<4>("EOS");
    ShortText mixture = Buffer<4>("NBS");
    ShortText component = Buffer<4>("NBS");
    int error = 0;
    LongText message = Buffer<TextLength>("Ok");
    // The trailing lengths follow the order of the text arguments: three of four characters, then
    // the message.
    setMod(&components, model.data(), mixture.data(), component.data(), &error, message.data(), 4, 4, 4,
           TextLength);
    return true;
}

bool CRefPropLibrary::SetUp(const std::string& fluidPath, const std::string& mixturePath)
{
    // A cut path would name another file; the terminating zero must fit as well.
    if (fluidPath.size() >= TextLength || mixturePath.size() >= TextLength)
        return false;
    auto setUp = reinterpret_cast<SetUpFn>(Symbol("SETUPdll"));
    if (!setUp)
        return false;
    int components = 1;
    LongText fluid = Buffer<TextLength>(fluidPath);
    LongText mixture = Buffer<TextLength>(mixturePath);
    ShortText reference = Buffer<4>("DEF");
    int error = 0;
    LongText message = Buffer<TextLength>("Ok");
    // Here the two paths and the message are long and only the reference state is short; a length
    // that disagrees with its buffer would let the routine run past the end.
    setUp(&components, fluid.data(), mixture.data(), reference.data(), &error, message.data(), TextLength,
          TextLength, 4, TextLength);
    return true;
}

bool CRefPropLibrary::GetInfo(SRefPropInfo& info)
{
    auto getInfo = reinterpret_cast<InfoFn>(Symbol("INFOdll"));
    if (!getInfo)
        return false;
    int component = 1;
    // Cleared first, so no value from an earlier fluid survives in the result.
    info = SRefPropInfo();
    getInfo(&component, &info.molecularWeight, &info.triplePointTemperature, &info.normalBoilingTemperature,
            &info.criticalTemperature, &info.criticalPressure, &info.criticalDensity, &info.criticalCompressibility,
            &info.acentricFactor, &info.dipoleMoment, &info.gasConstant);
    return true;
}

bool CRefPropLibrary::SaturationAtPressure(double pressure, int phase, SRefPropSaturation& state)
{
    auto saturation = reinterpret_cast<SaturationFn>(Symbol("SATPdll"));
    if (!saturation)
        return false;
    Composition x = PureFluid();
    Composition liquid{};
    Composition vapour{};
    LongText message{};
    state = SRefPropSaturation();
    // Set after the reset, which would otherwise wipe it. The routine reads the pressure from
    // state and fills in the temperature and densities beside it.
    state.pressure = pressure;
    saturation(&state.pressure, x.data(), &phase, &state.temperature, &state.liquidDensity, &state.vapourDensity,
               liquid.data(), vapour.data(), &state.error, message.data(), TextLength);
    return true;
}

bool CRefPropLibrary::SaturationAtTemperature(double temperature, int phase, SRefPropSaturation& state)
{
    auto saturation = reinterpret_cast<SaturationFn>(Symbol("SATTdll"));
    if (!saturation)
        return false;
    Composition x = PureFluid();
    Composition liquid{};
    Composition vapour{};
    LongText message{};
    state = SRefPropSaturation();
    state.temperature = temperature;
    // Mirrors the pressure call with the roles swapped: temperature goes in and pressure comes
    // out.
    saturation(&state.temperature, x.data(), &phase, &state.pressure, &state.liquidDensity, &state.vapourDensity,
               liquid.data(), vapour.data(), &state.error, message.data(), TextLength);
    return true;
}

bool CRefPropLibrary::VapourDensity(double temperature, double pressure, double& density, int& error)
{
    auto tpRho = reinterpret_cast<DensityFn>(Symbol("TPRHOdll"));
    if (!tpRho)
        return false;
    Composition x = PureFluid();
    // The phase is fixed to vapour, so where liquid and vapour densities both solve the equation
    // of state, the vapour one is sought.
    int phase = VapourPhase;
    int guess = 0;
    LongText message{};
    // Both outputs are reset before the call, so a previous result cannot be taken for this one.
    density = 0;
    error = 0;
    tpRho(&temperature, &pressure, x.data(), &phase, &guess, &density, &error, message.data(), TextLength);
    return true;
}
