#pragma once
// The binding to NIST REFPROP, the public gas-property library that can serve
// an adsorptive's properties in place of its property-file table. The library is
// not part of the program: it is loaded at run time from the program folder
// ("librefprop.so", with its fluid files in the sub-folder "fluids/"); when it
// is not there, REFPROP is simply unavailable and callers keep their tables.
//
// The library's selected fluid is process-wide state, so every operation names
// its fluid and the binding switches the library to it first (only when it
// differs from the one set up last). Pressures are in mmHg on this side and kPa
// at the library; temperatures in K on both.

#include <filesystem>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CRefPropLibrary;

class CNISTRefProp {
public:
    // One fluid file found in the fluids folder.
    struct SFluid {
        CStr formula;   // from the line marked "!chemical formula"
        CStr name;      // the file name without extension
        CStr fileName;  // the file name as it is on disk
    };

    // The one object of the program, over the program folder; made on first use.
    static CNISTRefProp& Instance();

    // An object over the given program folder: loads the library and lists the
    // fluid files when both are there, then selects nitrogen. Instance() is the
    // program's; tests and tools make their own over a folder of their choosing.
    explicit CNISTRefProp(const std::filesystem::path& programFolder);
    virtual ~CNISTRefProp();
    CNISTRefProp(const CNISTRefProp&) = delete;
    CNISTRefProp& operator=(const CNISTRefProp&) = delete;

    // The library file and the fluids folder are in the program folder and the
    // library was loaded. Callers test it before they make REFPROP models.
    bool IsAvailable() const;

    // The file name (without extension) of the first fluid whose chemical formula
    // or file name equals name, ignoring case; empty when none does.
    CStr FindFluidFile(const CStr& name) const;
    // Sets the named fluid up in the library unless it is the one set up last.
    void SetFluid(const CStr& name);
    // Molecular weight (g/mol), triple-point temperature and critical temperature
    // (K) and critical pressure (mmHg); zeros when the library cannot be asked.
    void GetFluidInfo(const CStr& name, double& molecularWeight, double& triplePointTemperature,
                      double& criticalTemperature, double& criticalPressure);
    // The saturation temperature at pressure (mmHg); phase selects the
    // sublimation line. False, temperature untouched, when the library fails.
    bool SaturationAtPressure(const CStr& name, double& temperature, double pressure, bool phase);
    // The saturation pressure (mmHg) and liquid molar volume (cm3/mol) at
    // temperature. False, both untouched, when the library fails.
    bool SaturationAtTemperature(const CStr& name, double temperature, double& pressure, double& liquidMolarVolume,
                                 bool phase);
    // Z of the vapour at pressure (mmHg) and temperature; -1 when the library
    // gives no density above 1e-9 mol/L.
    double Compressibility(CStr name, double pressure, double temperature);

    const std::vector<SFluid>& GetFluids() const { return m_fluids; }
    const CStr& GetCurrentFluid() const { return m_currentFluid; }

    // File and folder names inside the program folder.
    static constexpr const char* LibraryFileName = "librefprop.so";
    static constexpr const char* FluidsFolderName = "fluids";
    static constexpr const char* MixtureFileName = "HMX.BNC";

private:
    bool FilesPresent() const;
    void ListFluids();
    std::filesystem::path FluidsFolder() const;

    std::filesystem::path m_programFolder;
    CStr m_currentFluid;
    // Whether the library was given the current fluid; a fluid whose paths do not
    // fit the library's buffers is never set up, and calls for it fail.
    bool m_fluidSetUp = false;
    std::vector<SFluid> m_fluids;
    std::unique_ptr<CRefPropLibrary> m_library;
};
