#pragma once
// A program folder laid out as tools/run-demo lays out an installation: the data folders,
// the shipped adsorptive files in "param", and the libraries of the parameter files over
// "param" and of the sample information over "data".
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/EnvironmentPath.h"

namespace demo_folder {

// The library file run-demo writes for a category over one folder.
inline void WriteDemoLibrary(const std::filesystem::path& file, const std::string& name,
                             const std::filesystem::path& folder)
{
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<libraryDescription xmlns=\"http://schemas.microsoft.com/windows/2009/library\">\n"
           "  <name>" << name << "</name>\n"
           "  <searchConnectorDescriptionList>\n"
           "    <searchConnectorDescription>\n"
           "      <isDefaultSaveLocation>true</isDefaultSaveLocation>\n"
           "      <simpleLocation><url>" << std::filesystem::canonical(folder).string() << "</url></simpleLocation>\n"
           "    </searchConnectorDescription>\n"
           "  </searchConnectorDescriptionList>\n"
           "</libraryDescription>\n";
}

// The data folders and what the build installs into "param".
inline void MakeDemoFolders(const std::filesystem::path& program)
{
    namespace fs = std::filesystem;
    for (const char* folder : {"data", "param", "service/userdiag", "service/template", "Libraries", "referenc",
                               "scripts"})
        fs::create_directories(program / folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(GasDataFolder())) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".ADP" || extension == ".FPI")
            fs::copy_file(entry.path(), program / "param" / entry.path().filename());
    }
}

// The folders and every library run-demo writes.
inline void MakeDemoProgramFolder(const std::filesystem::path& program)
{
    MakeDemoFolders(program);
    for (const char* name : {"Adsorptive Properties", "Analysis Conditions", "Degas Conditions", "Methods",
                             "Report Options", "Sample Tube"})
        WriteDemoLibrary(program / "Libraries" / (std::string(name) + ".library-ms"), name, program / "param");
    WriteDemoLibrary(program / "Libraries" / "Sample Information.library-ms", "Sample Information", program / "data");
}

}  // namespace demo_folder
