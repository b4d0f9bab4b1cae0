// Where a new method goes: the first folder of the method files' library under the next
// free name of the method type; with no folder for method files the user is told (3084)
// and no file is proposed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/FileSpec.h"
#include "platform/ShellLibrary.h"
#include "sample/method/NewMethodFileSpec.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;

constexpr std::uint16_t kMethodType = 338;
// The library has to be filed under this category for the new method's folder to be found.
constexpr std::int32_t kMethodCategory = 3;

// The program's default document, whose identifier settings name new files.
class CDefaultDocumentSource final : public IRegisteredDocumentSource {
public:
    explicit CDefaultDocumentSource(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                 int) override
    {
        auto document = std::make_unique<CTestSample>(manager, file, 4);
        NewSampleIDControl& settings = document->GetSampleIdSettings();
        // The running number fills the marked places with leading zeros: 12 gives 000-012. That
        // name is taken in the test's folder, so the search goes on to 13 and 000-013.
        settings.m_idTemplate = CStr(u"~~~-~~~");
        settings.m_fileNameTemplate = CStr(u"$");
        settings.m_runningNumber = 12;
        return document;
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        // The first document is the only one this source supplies.
        return nullptr;
    }

private:
    CFileSpec m_file;
};

}  // namespace

TEST(NewMethodFileSpecTest, NoMethodFolderWarnsAndProposesNothing)
{
    sample_base_test::CMessageCatcher messages;
    SetFileSubsystem(nullptr);
    // Filled beforehand, so the test can tell that a refusal leaves the caller's path as it was
    // and does not clear it.
    CFileSpec spec(CStr(u"/kept/as/it/was.MTH"));
    EXPECT_FALSE(MakeNewMethodFileSpec(300, spec));
    EXPECT_EQ(spec.GetFullPath(), CStr(u"/kept/as/it/was.MTH"));
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_EQ(messages.shown->front(), CStr(kNoMethodFolderWarning).ToUtf8());
}

TEST(NewMethodFileSpecTest, NewMethodGoesIntoTheLibrarysFirstFolderUnderTheNextFreeName)
{
    sample_base_test::CMessageCatcher messages;
    TempFolder folder;
    const std::filesystem::path methods = folder / "methods";
    std::filesystem::create_directories(methods);
    std::filesystem::create_directories(folder / "more");
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // any name is looked for. It takes the very name that running number 12 would give.
    std::ofstream(methods / "000-012.MTH") << "taken";
    platform::ShellLibrary shellLibrary;
    // The order of adding matters: the new method must go to the folder added first, and the
    // second is there to show that it is not chosen.
    ASSERT_TRUE(shellLibrary.AddFolder(methods));
    ASSERT_TRUE(shellLibrary.AddFolder(folder / "more"));
    const std::filesystem::path libraryFile = folder / "Methods.library-ms";
    ASSERT_EQ(shellLibrary.Save(libraryFile), platform::ShellLibraryStatus::Ok);

    CFileSelectorInfo library(CStr(u"LibraryDirectoryInfo"), CStr(), CStr(u"*.*"), 0, 1943);
    library.SetLibraryPath(SpecOf(libraryFile).GetFullPath());
    ASSERT_TRUE(library.IsLibrary());
    // The library records are shared by the whole program, so anything left by another test goes
    // before this one is added.
    NLibraries::ClearLibraries();
    ASSERT_TRUE(NLibraries::AddLibraryRecord(kMethodCategory, NLibraries::SLibraryEntry{library, 1}));
    const CFileSpec settings = SpecOf(folder / "vestra.INI");
    {
        CFileSubsystem subsystem(CStr(u"4850"), settings, settings);
        // Supplies the default document whose running number and templates name the new file.
        CDefaultDocumentSource source(SpecOf(folder / "vestra.SMP"));
        ASSERT_TRUE(subsystem.CreateRegisteredSubsets(source));
        // The program keeps only a pointer to this local subsystem, so it has to be set back to
        // null before the block ends.
        SetFileSubsystem(&subsystem);

        CFileSpec spec;
        EXPECT_TRUE(MakeNewMethodFileSpec(kMethodType, spec));
        // Both sides go through the same path conversion, so the comparison does not depend on how
        // the platform writes its separators.
        EXPECT_EQ(spec.GetFullPath(), SpecOf(methods / "000-013.MTH").GetFullPath())
            << "000-012 is taken; the extension is the method files'";
        EXPECT_TRUE(messages.shown->empty());
        SetFileSubsystem(nullptr);
    }
    // A record left here would point to a temporary folder that is gone, and would give the test
    // without a method folder a library after all.
    NLibraries::ClearLibraries();
}

}  // namespace VESTRA_TEST_FILE
