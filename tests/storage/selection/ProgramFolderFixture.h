#pragma once
// A test with its own program folder (a fresh temporary folder, given back afterwards),
// a settings file in it, restricted accounts off and messages captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/FileSpec.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "platform/ProgramFolder.h"
#include "storage/accounts/SignedInAccount.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace selection_test {

inline CStr Text(const std::filesystem::path& path) { return CStr::FromUtf8(path.string()); }
// The folder as a directory text, ending with '/'.
inline CStr FolderText(const std::filesystem::path& path) { return CStr::FromUtf8(path.string() + "/"); }

class ProgramFolderTest : public ::testing::Test {
protected:
    ProgramFolderTest()
        : m_savedFolder(platform::ProgramFolder()), m_savedModule(platform::ModulePath().filename().string())
    {
        platform::SetProgramFolder(program.Path(), "vestra");
        ClearOption(kUserAccountsOption);
    }
    ~ProgramFolderTest() override
    {
        ClearOption(kUserAccountsOption);
        SetSignedInAccount({});
        platform::SetProgramFolder(m_savedFolder, m_savedModule);
    }

    // Makes the folder (and its parents) below the program folder.
    std::filesystem::path MakeFolder(const std::string& relative)
    {
        std::filesystem::create_directories(program / relative);
        return program / relative;
    }
    CStr Folder(const std::string& relative) const
    {
        return relative.empty() ? FolderText(program.Path()) : FolderText(program / relative);
    }

    TempFolder program;
    CFileSpec settingsFile{Text(program / "vestra.INI")};
    CIniFile settings{settingsFile};
    subset_test::MessageCapture messages;

private:
    std::filesystem::path m_savedFolder;
    std::string m_savedModule;
};

}  // namespace selection_test
