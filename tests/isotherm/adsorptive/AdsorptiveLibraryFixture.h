#pragma once
// A program folder of the test's own with an installed file subsystem, whose adsorptive
// library (category 0) is the folder "param"; adsorptive files are written there by the
// record itself, as the program writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ProgramFolder.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"

namespace adsorptive_library {

inline CStr PathText(const std::filesystem::path& path) { return CStr::FromUtf8(path.string()); }

class AdsorptiveLibraryTest : public ::testing::Test {
protected:
    AdsorptiveLibraryTest() : m_savedFolder(platform::ProgramFolder())
    {
        platform::SetProgramFolder(program.Path(), "vestra");
        std::filesystem::create_directories(library);
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        // Folder listings hold the files of this program, as adsorptive files name it.
        Manager().SetAttributeList({SFileAttr(0, Manager().GetAttributeText(CAdsorptiveDataSubset::kFileBlockId), 1)});
        SetFileSubsystem(subsystem.get());
    }
    ~AdsorptiveLibraryTest() override
    {
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    CFileManager& Manager() { return subsystem->GetFileManager(); }
    CFileSpec LibrarySpec(const std::string& name) const { return CFileSpec(PathText(library / name)); }

    // An adsorptive file in the library written through a root subset (attributes 4 and
    // 6 from the record); fill sets the record before it is saved.
    void WriteLibraryFile(const std::string& name, const std::function<void(CAdsorptiveDataSubset::SData&)>& fill)
    {
        const CAdsorptiveLibraryGuard noLookup;
        std::unique_ptr<CAdsorptiveDataSubset> file = OpenAdsorptiveFile(&Manager(), LibrarySpec(name), 4);
        ASSERT_TRUE(file->IsOpen()) << name;
        fill(file->GetData());
        ASSERT_TRUE(file->Save(CFileSpec())) << name;
    }

    TempFolder program;
    std::filesystem::path library = program / "param";
    CFileSpec settingsFile{PathText(program / "vestra.INI")};
    std::unique_ptr<CFileSubsystem> subsystem;

private:
    std::filesystem::path m_savedFolder;
};

}  // namespace adsorptive_library
