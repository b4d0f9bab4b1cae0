#pragma once
// The loaded REFPROP shared library and the six entry points the program calls.
// Each entry point is looked up by name at the moment of the call, so a library
// that lacks one fails that call only. The library's calling convention is the
// Fortran one: every argument by address, integers as 32-bit ints, texts as
// fixed-length narrow buffers whose lengths follow, by value, at the end.

#include <array>
#include <filesystem>
#include <memory>
#include <string>

// What INFOdll tells of component 1.
struct SRefPropInfo {
    double molecularWeight = 0;        // g/mol
    double triplePointTemperature = 0; // K
    double normalBoilingTemperature = 0;
    double criticalTemperature = 0;    // K
    double criticalPressure = 0;       // kPa
    double criticalDensity = 0;
    double criticalCompressibility = 0;
    double acentricFactor = 0;
    double dipoleMoment = 0;
    double gasConstant = 0;
};

// A two-phase state the saturation routines give back.
struct SRefPropSaturation {
    double temperature = 0;     // K
    double pressure = 0;        // kPa
    double liquidDensity = 0;   // mol/L
    double vapourDensity = 0;   // mol/L
    int error = 0;              // the library's error code; 0 is success
};

class CRefPropLibrary {
public:
    // Bytes of the texts handed to the library (the library's own limit).
    static constexpr std::size_t TextLength = 256;
    // Phase flags of the saturation routines.
    static constexpr int VapourPhase = 2;
    static constexpr int SublimationPhase = 3;

    // The library at that path, or null when it cannot be loaded.
    static std::unique_ptr<CRefPropLibrary> Load(const std::filesystem::path& file);
    ~CRefPropLibrary();
    CRefPropLibrary(const CRefPropLibrary&) = delete;
    CRefPropLibrary& operator=(const CRefPropLibrary&) = delete;

    // One component, equation-of-state model, the library's recommended models.
    // False when the entry point is missing.
    bool SetModel();
    // One component from the fluid file, mixing rules from the mixture file,
    // default reference state. False (nothing called) when the entry point is
    // missing or a path does not fit the library's text buffer.
    bool SetUp(const std::string& fluidPath, const std::string& mixturePath);
    // False when the entry point is missing.
    bool GetInfo(SRefPropInfo& info);
    // Saturation at a pressure (kPa) or a temperature (K) of the one-component
    // fluid. False when the entry point is missing; the library's own verdict is
    // state.error.
    bool SaturationAtPressure(double pressure, int phase, SRefPropSaturation& state);
    bool SaturationAtTemperature(double temperature, int phase, SRefPropSaturation& state);
    // The vapour density (mol/L) at temperature (K) and pressure (kPa), without an
    // initial guess. False when the entry point is missing.
    bool VapourDensity(double temperature, double pressure, double& density, int& error);

private:
    explicit CRefPropLibrary(void* handle) : m_handle(handle) {}
    void* Symbol(const char* name) const;

    void* m_handle;
};
