// A fresh installation as `make run` lays it out: the shipped adsorptive files in
// "param" and the adsorptive library over that folder. The adsorptives that new
// analysis conditions name ("N2", and "He" for the free space) are found there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "platform/ProgramFolder.h"
#include "storage/StorageLibrary.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/FileSubsystemServices.h"
#include "tests/support/DemoProgramFolder.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;

// Replaces process-wide state, namely the program folder, the file subsystem and the library
// table, for the length of one test. The destructor has to undo each of these.
class ShippedAdsorptivesTest : public ::testing::Test {
protected:
    // The old folder and module name are saved in the initialiser list, before the body overwrites
    // them.
    ShippedAdsorptivesTest()
        : m_savedFolder(platform::ProgramFolder()), m_savedModule(platform::ModulePath().filename().string())
    {
        RegisterStorageLibrary();
        platform::SetProgramFolder(m_program.Path(), "vestra");
        demo_folder::MakeDemoFolders(m_program.Path());
        demo_folder::WriteDemoLibrary(m_program / "Libraries" / "Adsorptive Properties.library-ms",
                                      "Adsorptive Properties", m_program / "param");
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the subsystem is given their path.
        std::ofstream(m_program / "vestra.INI") << "[private]\n";

        const CFileSpec settings(CStr::FromUtf8((m_program / "vestra.INI").string()));
        m_subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        m_subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(m_subsystem.get());
        // Libraries left from an earlier test are dropped before the check runs against the new
        // folders. The subsystem must already be set at this point.
        NLibraries::ClearLibraries();
        NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
    }
    ~ShippedAdsorptivesTest() override
    {
        NLibraries::ClearLibraries();
        // The global pointer is withdrawn here because m_subsystem is destroyed right after this
        // body; it would otherwise point to a dead object.
        SetFileSubsystem(nullptr);
        platform::SetProgramFolder(m_savedFolder, m_savedModule);
    }

private:
    // Declared first and so destroyed last: the folder is still there when the subsystem goes.
    TempFolder m_program;
    fs::path m_savedFolder;
    std::string m_savedModule;
    std::unique_ptr<CFileSubsystem> m_subsystem;
};

TEST_F(ShippedAdsorptivesTest, TheDefaultGasesAreAvailableAndSelectedWithoutAMessage)
{
    std::vector<std::string> names;
    for (const auto& entry : GetAvailableAdsorptives(GetLookupHub(nullptr), kAdsorptiveListMode))
        names.push_back(entry->GetAdsorptiveName().ToUtf8());
    EXPECT_NE(std::find(names.begin(), names.end(), "N2"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "He"), names.end());

    // The lower-case name must find the same gas as N2, so the result is compared without regard
    // to case.
    for (const char16_t* name : {u"N2", u"He", u"n2"}) {
        // A new section and a new message string for each name, so neither a selection nor a
        // message carries over.
        CAnalysisCondAdsorptiveData section(nullptr);
        CStr messages;
        section.SelectByName(messages, CStr(name));
        EXPECT_EQ(section.GetAdsorptiveName().CompareNoCase(CStr(name)), 0) << CStr(name).ToUtf8();
        EXPECT_TRUE(messages.IsEmpty()) << messages.ToUtf8();
        // The long name is not passed in, so it shows that a gas is described and not merely
        // named.
        EXPECT_FALSE(section.GetName().IsEmpty());
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
