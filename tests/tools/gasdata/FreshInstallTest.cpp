// The gas data as the build installs it beside the program, and a fresh start on a copy
// of that program folder: the adsorptive library (category 0) lists the shipped gases,
// new adsorptives take the library's nitrogen, the spectrometer library is made from
// the shipped definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/files/FileSpec.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/massspec/MassSpecTable.h"
#include "platform/ProgramFolder.h"
#include "storage/StorageLibrary.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/gasservices/LibraryFileLookup.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/gasdata/GasDataTestSupport.h"
#include "tools/gasdata/GasDataWriter.h"

namespace VESTRA_TEST_FILE {

using namespace gasdata_test;
namespace fs = std::filesystem;

namespace {

// The category number that the subsystem resolves to a folder; on the copy made below it must come
// out as param.
constexpr std::int32_t AdsorptiveLibrary = 0;
constexpr std::uint16_t ShortNameAttribute = 6;
// OpenAdsorptiveFile takes its mode as a plain number. The tests use 4 for data/new.ADP, which
// does not exist yet, and 3 for the shipped N2.ADP, which must already hold a record.
constexpr int WriteCodeMode = 4;
constexpr int ReadCodeMode = 3;

CStr Text(const fs::path& path) { return CStr::FromUtf8(path.string()); }

// Writes the record's body to memory, so that two subsets can be compared byte for byte without
// naming their fields; whatever WriteBody puts out takes part in the comparison.
std::string RecordBytes(const CAdsorptiveDataSubset& subset)
{
    std::ostringstream out;
    subset.WriteBody(out);
    return out.str();
}

// Where each installed file lies in the program folder.
fs::path InstalledPlace(const std::string& name)
{
    // The result is relative, so the same rule serves the built program folder and the temporary
    // copy: N2.ADP gives param/N2.ADP, while MS-GAS.DEF stays at the top.
    return name == "MS-GAS.DEF" ? fs::path(name) : fs::path("param") / name;
}

}  // namespace

TEST(GasDataInstallTest, TheBuildCopiesTheFilesBesideTheProgram)
{
    for (const std::string& name : gasdata::GetGasDataFileNames()) {
        const fs::path installed = BuiltProgramFolder() / InstalledPlace(name);
        // This has to stop the test, because ReadBytes gives an empty string for a file it cannot
        // open and the comparison below would then mislead.
        ASSERT_TRUE(fs::exists(installed)) << installed;
        EXPECT_TRUE(ReadBytes(installed) == ReadBytes(CommittedFolder() / name)) << installed;
    }
}

class FreshInstallTest : public ::testing::Test {
protected:
    // The program folder and module name are settings of the whole process, so both are saved
    // before the body changes them and put back by the destructor.
    FreshInstallTest() : m_savedFolder(platform::ProgramFolder()), m_savedModule(platform::ModulePath().filename().string())
    {
        RegisterStorageLibrary();
        // A copy of the installed program folder's gas data, as a first start finds it.
        fs::create_directories(program / "param");
        // copy_file creates no directories, which is why param is made first.
        for (const std::string& name : gasdata::GetGasDataFileNames())
            fs::copy_file(BuiltProgramFolder() / InstalledPlace(name), program / InstalledPlace(name));
        // The folder is switched before the subsystem is built and its directory table filled, so
        // that the categories resolve inside the copy.
        platform::SetProgramFolder(program.Path(), "vestra");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        // The identities of the model family, which the application registers at start:
        // its files are always listed, the shipped ones among them.
        subsystem->GetFileManager().SetAttributeList(
            {SFileAttr(0, CStr(u"4815"), 2), SFileAttr(0, CStr(u"4810"), 2), SFileAttr(0, CStr(u"4850"), 2)});
    }
    ~FreshInstallTest() override
    {
        // The global pointer is cleared before the object behind it is destroyed, so nothing can
        // reach a dead subsystem through it.
        SetFileSubsystem(nullptr);
        subsystem.reset();
        platform::SetProgramFolder(m_savedFolder, m_savedModule);
    }

    // Declared ahead of settings, whose path is built from it; members are initialised in this
    // order and destroyed in reverse.
    TempFolder program;
    CFileSpec settings{Text(program / "vestra.INI")};
    std::unique_ptr<CFileSubsystem> subsystem;

private:
    fs::path m_savedFolder;
    std::string m_savedModule;
};

TEST_F(FreshInstallTest, TheAdsorptiveLibraryListsTheShippedGases)
{
    const CFileSpec folder(subsystem->GetCategoryDirectory(AdsorptiveLibrary));
    // Both sides are made canonical, so a temporary folder reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(fs::weakly_canonical(folder.GetDirectory().ToUtf8()), fs::weakly_canonical(program / "param"));
    FileListing records;
    ASSERT_EQ(subsystem->GetFileManager().ListFolderAttributes(folder, records, {}, {}), 0);
    std::vector<std::string> descriptions;
    for (const SFileListingRecord& record : records)
        if (CFileSpec(record.fileName).HasExtensionOf(CStr(u"*.ADP")))
            descriptions.push_back(record.description.ToUtf8());
    // Sorting makes the comparison independent of the order in which the folder is listed.
    std::sort(descriptions.begin(), descriptions.end());
    EXPECT_EQ(descriptions,
              (std::vector<std::string>{"Argon", "Carbon dioxide", "Helium", "Krypton", "Nitrogen", "Oxygen"}));

    // The search goes by the stored short name, not by the file name; that the answer is N2.ADP is
    // the result under test.
    const CFileSpec nitrogen = FindLibraryFile(AdsorptiveLibrary, ShortNameAttribute, CStr(u"N2"));
    EXPECT_EQ(nitrogen.GetFileName().ToUtf8(), "N2.ADP");
}

TEST_F(FreshInstallTest, ANewAdsorptiveTakesTheLibraryNitrogen)
{
    CFileManager& manager = subsystem->GetFileManager();
    std::string shipped;
    {
        // The guard is held only while the shipped file is open. The bytes are copied out to a
        // string because guard and library object both end with this block.
        const CAdsorptiveLibraryGuard guard;
        const auto library = OpenAdsorptiveFile(&manager, CFileSpec(Text(program / "param" / "N2.ADP")), ReadCodeMode);
        ASSERT_TRUE(library->HasReadRecord());
        shipped = RecordBytes(*library);
    }
    fs::create_directories(program / "data");
    const auto fresh = OpenAdsorptiveFile(&manager, CFileSpec(Text(program / "data" / "new.ADP")), WriteCodeMode);
    EXPECT_EQ(fresh->GetData().longName, CStr(u"Nitrogen"));
    EXPECT_FALSE(fresh->GetGasTable().IsEmpty());
    EXPECT_TRUE(RecordBytes(*fresh) == shipped);
}

TEST_F(FreshInstallTest, TheSpectrometerLibraryIsMadeFromTheShippedDefinition)
{
    const auto table = CMassSpecTable::OpenIn(&subsystem->GetFileManager(), CFileSpec(Text(program / "MS-GAS.DAT")));
    EXPECT_EQ(table->GetCount(), 10);
    // Index 9 is the last of the ten entries, counting from 0.
    EXPECT_EQ(table->IndexOf(CStr(u"N2")), 9);
    // The intensity at mass 40 is its share of the sum of all argon peaks: 100 / 114.9982, about
    // 0.8696.
    EXPECT_NEAR(table->Find(CStr(u"Ar")).RelativeIntensity(40), 100 / (100 + 14.6 + 0.335 + 0.0632), 1e-12);
    EXPECT_TRUE(fs::exists(program / "MS-GAS.DAT"));
}

}  // namespace VESTRA_TEST_FILE
