// A file that cannot be saved is named in one message: a new file by its folder, which
// cannot be written, an existing one as read-only. The attribute cache, which cannot be
// made in such a folder either, says nothing to the user about it (the log keeps it).
#include "storage/files/FileNotWritable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "storage/cache/CacheDatabase.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;

CFileSpec SpecOf(const fs::path& path) { return CFileSpec(CStr::FromUtf8(path.string())); }

TEST(FileNotWritableTest, ANewFileNamesItsFolderAndAnExistingOneIsReadOnly)
{
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);  // the other user may look in
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    std::ofstream(locked / "old.SMP") << "x";
    ::chmod((locked / "old.SMP").c_str(), 0444);
    ::chmod(locked.c_str(), 0555);
    const std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();
    // The child (another user) writes its log where it may.
    const fs::path logFolder = folder / "log";
    fs::create_directories(logFolder);
    ::chmod(logFolder.c_str(), 0777);
    const fs::path log = logFolder / "test.LOG";
    const std::string result = RunInChildProcess(
        [&]() -> std::string {
            const CFileSpec fresh = SpecOf(locked / "new.SMP");
            if (fresh.IsWritable(false))
                return "the folder can be written";
            const std::string expected = "The folder " + (locked.string() + "/") + " cannot be written, so new.SMP cannot be saved there.";
            if (FileNotWritableMessage(fresh).ToUtf8() != expected)
                return "new file: " + FileNotWritableMessage(fresh).ToUtf8();
            const CFileSpec old = SpecOf(locked / "old.SMP");
            if (FileNotWritableMessage(old).ToUtf8() != CStr(LoadFormat(2647) % old.GetFullPath()).ToUtf8())
                return "existing file: " + FileNotWritableMessage(old).ToUtf8();

            // The folder's attribute cache cannot be made: logged, not shown.
            auto logger = std::make_shared<CLogger>();
            if (!logger->AttachUI(std::make_unique<FakeLogUI>(log, kDefaultLogLimit, record)))
                return "no log";
            const std::shared_ptr<CLogger> saved = CLogger::Replace(logger);
            CCacheDatabase database(SpecOf(locked / "ORXDIR.DB3"));
            const bool opened = database.Open();
            CLogger::Replace(saved);
            if (opened)
                return "the cache opened";
            // Kind 0 goes to the log only; the others show a box.
            for (const ShownMessage& message : record->shown)
                if (message.kind != 0)
                    return "shown: " + message.text;
            return std::string();
        },
        true);
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(result, "");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
