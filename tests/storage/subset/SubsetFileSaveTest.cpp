// A save reaches the file whole or not at all: whichever write, flush or rename fails,
// the file on disk keeps every byte it had, no copy is left beside it, and the object
// can save again.
#include "storage/subset/SubsetFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/hub/Hub.h"
#include "storage/subset/StorageFaultSeam.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetSave.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;
using NStorageFaultSeam::EStep;

namespace {

namespace fs = std::filesystem;

// Directory iteration has no set order, so the names are sorted to compare with a fixed list.
// Every entry is listed, so a leftover copy shows up as an extra name.
std::vector<std::string> FolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The edits of one save: which items it writes, with what.
struct SSaveCase {
    const char* name;
    std::vector<std::pair<std::uint16_t, std::string>> items;
};

// Sizes are relative to what SetUp writes: item 300 holds 5 bytes there, so "ITEM0" fits exactly,
// 3000 bytes outgrow the block and "i" leaves room over. 399 is a new id and 311 becomes empty. No
// case touches 302, which the test relies on to show that other items survive.
const SSaveCase kSaveCases[] = {
    {"same sizes", {{300, "ITEM0"}, {305, "ITEM5"}, {310, "item10-again"}}},
    {"growing", {{300, std::string(3000, 'g')}, {301, "item1 and more"}, {399, "new"}}},
    {"shrinking", {{300, "i"}, {310, "x"}, {311, ""}}},
};

class SubsetFileSaveTest : public ::testing::TestWithParam<SSaveCase> {
protected:
    void SetUp() override
    {
        auto file = Open(CSubsetFile::kModeCreate);
        // Creates items 300 to 319, each holding "item" and its index; 310 holds "item10-again",
        // the same text the first case writes to it.
        for (std::uint16_t i = 0; i < 20; ++i) {
            CTestItem item(nullptr, 300 + i, "item" + std::to_string(i) + (i == 10 ? "-again" : ""));
            ASSERT_TRUE(file->WriteItem(item));
        }
        ASSERT_TRUE(file->Commit());
        // Comes after the commit, so steps taken while building the file don't count towards a
        // test's fault.
        NStorageFaultSeam::Reset();
    }
    // A failed assertion can leave a test with a fault still armed; this keeps it from reaching
    // the next one.
    void TearDown() override { NStorageFaultSeam::Reset(); }

    std::unique_ptr<CSubsetFile> Open(int mode = CSubsetFile::kModeReadWrite)
    {
        // Reads path at the time of the call, so a test that assigns path first opens that other
        // file.
        return std::make_unique<CSubsetFile>(nullptr, Spec(path), SHubCode(), mode);
    }
    // One save of the case's items with a commit, as a document saves.
    static bool SaveCase(CSubsetFile& file, const SSaveCase& save)
    {
        CSubsetSave scope(&file);
        bool ok = true;
        for (const auto& [id, payload] : save.items) {
            CTestItem item(nullptr, id, payload);
            // After the first failure the remaining writes and the commit are skipped, but End
            // still runs and is told 0, so the scope closes as a failed save.
            ok = ok && file.WriteItem(item);
        }
        ok = ok && file.Commit();
        return scope.End(ok ? 1 : 0) != 0;
    }
    std::string Payload(CSubsetFile& file, std::uint16_t id)
    {
        CTestItem item(nullptr, id);
        // The fallback text matches no expected payload, so an item that can't be loaded fails the
        // comparison instead of passing as an empty one.
        return file.LoadItem(item) ? item.payload : "(unreadable)";
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    // Must stay below folder: members are initialised in declaration order and this one is built
    // from it.
    fs::path path = folder / "run.smp";
};

// Each step of every kind fails once in turn; every failure leaves the file as it was
// and the same object then saves, with every edit in the file.
TEST_P(SubsetFileSaveTest, EveryFailingStepLeavesTheFileByteForByte)
{
    const std::string before = ReadFile(path);
    const struct {
        EStep step;
        int error;
    } kinds[] = {{EStep::Write, ENOSPC}, {EStep::Flush, EIO}, {EStep::Rename, EIO}, {EStep::Write, EFBIG}};
    for (const auto& kind : kinds) {
        auto file = Open();
        ASSERT_TRUE(file->IsDirectoryRead());
        // Copied before the first fault, to compare with the directory in memory after each failed
        // save.
        const CDirectoryData directory = file->GetDirectory()->Data();
        int failures = 0;
        // The number of steps in a save isn't known beforehand, so n rises until the fault lies
        // beyond the last one. If a save takes 3 writes, n = 1, 2 and 3 fail, and n = 4 succeeds
        // with a count of 3. The same file object is used throughout, so each try also proves that
        // the failure before it left the object usable.
        for (int n = 1;; ++n) {
            NStorageFaultSeam::Arm(kind.step, n, kind.error);
            messages.Clear();
            const bool saved = SaveCase(*file, GetParam());
            if (saved) {
                EXPECT_LT(NStorageFaultSeam::Count(kind.step), n) << "the armed step was taken, yet the save succeeded";
                EXPECT_FALSE(NStorageFaultSeam::Fired());
                break;
            }
            ++failures;
            SCOPED_TRACE("step " + std::to_string(static_cast<int>(kind.step)) + " number " + std::to_string(n));
            // Without this, a save failing for some unrelated reason would pass as the injected
            // fault.
            ASSERT_TRUE(NStorageFaultSeam::Fired()) << "the save failed without reaching the armed fault";
            ASSERT_EQ(ReadFile(path), before);
            ASSERT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"run.smp"});
            EXPECT_FALSE(messages.Shown().empty()) << "the failure was not shown";
            EXPECT_TRUE(file->GetDirectory()->Data().SameContent(directory));
            // Stops the loop if saves keep failing however far the fault is moved.
            ASSERT_LT(n, 500);
        }
        // If a save never took this kind of step, the first try would succeed and nothing would
        // have been tested.
        EXPECT_GT(failures, 0);
        NStorageFaultSeam::Reset();
        auto reopened = Open(CSubsetFile::kModeRead);
        for (const auto& [id, payload] : GetParam().items)
            EXPECT_EQ(Payload(*reopened, id), payload);
        EXPECT_EQ(Payload(*reopened, 302), "item2");
        // The next kind starts from the same file again.
        reopened.reset();
        // Both objects are gone before the old bytes are put back, so neither has the file open
        // while it changes underneath.
        file.reset();
        WriteFile(path, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, SubsetFileSaveTest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) {
                             // Test names can't contain spaces, so "same sizes" becomes
                             // "same_sizes".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Tests here run once and without a parameter, so they must not call GetParam; they take a case
// from kSaveCases by index or build their own.
class SubsetFileSaveRulesTest : public SubsetFileSaveTest {};

// Emptied and written again, as a save under another name does over an existing file.
TEST_F(SubsetFileSaveRulesTest, EmptyingAndRewritingAnExistingFileFailsWholeAndThenSucceeds)
{
    const std::string before = ReadFile(path);
    auto file = Open();
    for (int n = 1;; ++n) {
        NStorageFaultSeam::Arm(EStep::Write, n, ENOSPC);
        CSubsetSave scope(file.get());
        // Done inside the save scope, so a failed End must also bring back the emptied directory.
        // The check on id 300 below proves that it does, and the next round starts from the full
        // file again.
        file->RemoveAllItems();
        CTestItem item(nullptr, 500, std::string(2000, 'n'));
        const bool ok = file->WriteItem(item) && file->Commit();
        if (scope.End(ok ? 1 : 0)) {
            EXPECT_FALSE(NStorageFaultSeam::Fired()) << "write " << n;
            EXPECT_GT(n, 1) << "no write failed at all";
            break;
        }
        ASSERT_TRUE(NStorageFaultSeam::Fired()) << "write " << n << ": the save failed without reaching the armed fault";
        ASSERT_EQ(ReadFile(path), before) << "write " << n;
        ASSERT_EQ(file->GetBlockIds().count(300), 1u) << "the emptied directory stayed in memory";
        ASSERT_LT(n, 100);
    }
    NStorageFaultSeam::Reset();
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(Payload(*reopened, 500), std::string(2000, 'n'));
    EXPECT_EQ(reopened->GetBlockIds().count(300), 0u);
}

TEST_F(SubsetFileSaveRulesTest, NewFileAppearsOnlyWhenItsSaveSucceeds)
{
    // SetUp's run.smp stays in the folder, so after a failure it must be the only name there.
    path = folder / "new.smp";
    for (int n = 1;; ++n) {
        // Armed before the file is opened, so a write made while opening would count too. Each
        // round uses a new object, since here the file itself must not exist yet.
        NStorageFaultSeam::Arm(EStep::Write, n, ENOSPC);
        auto file = Open(CSubsetFile::kModeCreate);
        SSaveCase save{"new", {{300, "first"}, {301, "second"}}};
        if (SaveCase(*file, save)) {
            EXPECT_FALSE(NStorageFaultSeam::Fired()) << "write " << n;
            EXPECT_GT(n, 1) << "no write failed at all";
            break;
        }
        ASSERT_TRUE(NStorageFaultSeam::Fired()) << "write " << n << ": the save failed without reaching the armed fault";
        ASSERT_FALSE(fs::exists(path)) << "write " << n;
        ASSERT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"run.smp"});
        ASSERT_LT(n, 100);
    }
    NStorageFaultSeam::Reset();
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(Payload(*reopened, 301), "second");
}

TEST_F(SubsetFileSaveRulesTest, SaveKeepsThePermissionsAndGivesNewFilesTheUsualOnes)
{
    // A save puts a new file in place by renaming, so the old permissions survive only if they are
    // carried over. 0640 differs from the 0644 expected for a new file below, so the two can't be
    // confused.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    auto file = Open();
    ASSERT_TRUE(SaveCase(*file, kSaveCases[1]));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // The usual mode depends on the process's umask: 0666 without the bits of 022 gives 0644. It
    // is fixed for this one save and then put back, because it applies to the whole process.
    const mode_t mask = ::umask(022);
    path = folder / "new.smp";
    auto made = Open(CSubsetFile::kModeCreate);
    ASSERT_TRUE(SaveCase(*made, kSaveCases[0]));
    ::umask(mask);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                  fs::perms::others_read);
}

// The folder refuses new files: the copy cannot be made, so nothing is written at all.
TEST_F(SubsetFileSaveRulesTest, FolderWithoutRoomForTheCopyFailsBeforeTouchingTheFile)
{
    const std::string before = ReadFile(path);
    const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // The file itself is writable for everyone, so a refusal can only come from the folder, which
    // loses its write permission next.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder.Path(), readAndEnter, fs::perm_options::replace);
    // The child reports by text: empty means the save failed in the expected way, anything else
    // says what went wrong.
    const std::string failure = RunInChild(
        [&] {
            auto file = Open();
            messages.Clear();
            if (SaveCase(*file, kSaveCases[0]))
                return std::string("the save succeeded");
            if (file->GetLastError() != NSubsetFile::kErrorAccess || !messages.ShowedFileError(13))
                return "error " + std::to_string(file->GetLastError()) + " instead of a reported 13";
            return std::string();
        },
        true);
    // Write permission has to return before the fixture ends, or the folder's contents couldn't be
    // deleted.
    fs::permissions(folder.Path(), fs::perms::all);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(path), before);
}

// Another program saved the file (a new file now has its name) since this one read it:
// a writer with nothing unsaved follows the new file, one with unsaved changes is refused.
TEST_F(SubsetFileSaveRulesTest, WriterFollowsAFileThatAnotherProgramReplaced)
{
    auto other = Open();
    // Opened before the other save, so the directory this object has read is out of date by the
    // time it writes.
    auto mine = Open();
    ASSERT_TRUE(SaveCase(*other, kSaveCases[1]));
    other.reset();  // the other program closes: its lock is gone
    ASSERT_TRUE(SaveCase(*mine, SSaveCase{"mine", {{302, "mine"}}}));
    auto reopened = Open(CSubsetFile::kModeRead);
    EXPECT_EQ(Payload(*reopened, 302), "mine");
    // Both edits must be there: had the stale directory been written back, item 300 would have
    // lost its 3000 bytes.
    EXPECT_EQ(Payload(*reopened, 300), std::string(3000, 'g')) << "the other program's save was lost";
}

TEST_F(SubsetFileSaveRulesTest, WriterIsRefusedWhileTheReplacingProgramHoldsTheFile)
{
    // Stays open to the end, unlike in the test before, and that alone turns the same save into a
    // refusal.
    auto other = Open();
    auto mine = Open();
    ASSERT_TRUE(SaveCase(*other, kSaveCases[1]));
    const std::string saved = ReadFile(path);
    EXPECT_FALSE(SaveCase(*mine, SSaveCase{"mine", {{302, "mine"}}}));
    EXPECT_EQ(mine->GetLastError(), NSubsetFile::kErrorInUse);
    EXPECT_EQ(ReadFile(path), saved);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
