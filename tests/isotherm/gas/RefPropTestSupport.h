#pragma once
// A temporary program folder for the REFPROP binding: the stand-in library
// copied in as the program's library, a fluids folder with made-up fluid files,
// and access to what the loaded copy of the stand-in recorded.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "isotherm/gas/NISTRefProp.h"
#include "tests/isotherm/gas/fakerefprop/FakeRefPropLog.h"
#include "tests/support/EnvironmentPath.h"
#include "tests/support/TempFolder.h"

namespace refprop_test {

namespace fs = std::filesystem;

// The stand-in's constants of nitrogen: molecular weight, triple-point and
// critical temperature, critical pressure (kPa), vapour Z.
inline constexpr double NitrogenWeight = 28.0134;
inline constexpr double NitrogenTriplePoint = 63.151;
inline constexpr double NitrogenCriticalT = 126.192;
inline constexpr double NitrogenCriticalKPa = 3395.8;
inline constexpr double NitrogenZ = 0.99;
// kPa per mmHg, as the gas-pressure units convert.
inline constexpr double KPaPerMmHg = 0.1333224;

// The text of a fluid file: a few header lines, the formula line (omitted when
// formula is null) and the stand-in's data line.
inline std::string FluidText(const char* formula, const std::string& data = "FAKE 28.0134 63.151 126.192 3395.8 0.99 -1")
{
    std::string text = "nitrogen           !short name\r\n7727-37-9          !CAS number\r\n";
    if (formula)
        text += std::string(formula) + "                 !chemical formula\r\n";
    text += "Nitrogen           !full name\r\n" + data + "\n";
    return text;
}

class ProgramFolder {
public:
    // subFolder (below the temporary folder) lets a test make the paths long.
    explicit ProgramFolder(bool withLibrary = true, bool withFluids = true, const std::string& subFolder = {})
        : m_root(m_temp.Path() / subFolder)
    {
        fs::create_directories(m_root);
        if (withLibrary)
            fs::copy_file(PathFromEnvironment("VESTRA_FAKE_REFPROP_LIBRARY"), LibraryPath());
        if (withFluids)
            fs::create_directory(Fluids());
    }

    const fs::path& Path() const { return m_root; }
    fs::path LibraryPath() const { return m_root / CNISTRefProp::LibraryFileName; }
    fs::path Fluids() const { return m_root / CNISTRefProp::FluidsFolderName; }

    void Write(const fs::path& path, const std::string& text) const
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    void AddFluid(const std::string& fileName, const std::string& text) const { Write(Fluids() / fileName, text); }

    // What the loaded copy of the stand-in recorded; null while it is not loaded.
    SFakeRefPropLog* Log() const
    {
        void* handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return nullptr;
        auto log = reinterpret_cast<FakeRefPropLogFn>(dlsym(handle, "FakeRefPropLog"));
        SFakeRefPropLog* result = log ? log() : nullptr;
        dlclose(handle);  // the binding keeps the library loaded
        return result;
    }

private:
    TempFolder m_temp;
    fs::path m_root;
};

}  // namespace refprop_test
