/*
 * Checks what the private profile functions do when the file system refuses them and when several
 * writers share a file. Refused writes must give false and leave the folder as it was, while reads
 * fall back to the caller's defaults. Permission tests go through RunWithoutPrivileges, because
 * root would pass checks that stop an ordinary user. The last test lets processes and threads
 * write at once and then looks for every key.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/PrivateProfile.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

// Runs body where folder permissions count: in a child process that gives up root,
// since root may write into any folder. Returns body's result.
bool RunWithoutPrivileges(const std::function<bool()>& body) {
    // An ordinary user is already bound by permissions, so body runs in this process. Under root
    // it runs in a child, where changes to variables are lost and only the result comes back.
    if (::geteuid() != 0) return body();
    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since setgid is no longer allowed once the user is not root. Exit
        // code 0 stands for true from body, 1 for false and 2 for privileges that could not be
        // dropped.
        bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(ok ? (body() ? 0 : 1) : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Code 2 is reported on its own; otherwise it would look like a refused write and satisfy the
    // tests that expect false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop privileges";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProfileFailure : public ::testing::Test {
protected:
    // The child without privileges is not the folder's owner, so others need leave to enter and
    // read it.
    void SetUp() override { ::chmod(folder.Path().c_str(), 0755); }
    TempFolder folder;
};

TEST_F(ProfileFailure, FolderInPlaceOfTheFileReadsDefaultsAndRefusesWrites) {
    const auto file = folder / "vestra.INI";
    std::filesystem::create_directory(file);
    EXPECT_EQ(GetPrivateProfileString(u"public", u"Key", u"dflt", 64, file), u"dflt");
    EXPECT_EQ(GetPrivateProfileInt(u"public", u"Key", 7, file), 7);
    EXPECT_TRUE(GetPrivateProfileSection(u"public", file).empty());
    EXPECT_FALSE(WritePrivateProfileString(u"public", u"Key", u"v", file));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(ProfileFailure, MissingFolderGivesFalseAndCreatesNothing) {
    const auto file = folder / "missing" / "vestra.INI";
    EXPECT_FALSE(WritePrivateProfileString(u"S", u"K", u"1", file));
    EXPECT_FALSE(WritePrivateProfileSection(u"S", {u"K=1"}, file));
    // A write creates the file but not the folders above it.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(ProfileFailure, ReadOnlyFolderGivesFalseAndLeavesNothingBehind) {
    const auto readOnly = folder / "installed";
    std::filesystem::create_directory(readOnly);
    const auto existing = readOnly / "existing.INI";
    WriteBytes(existing, "[S]\nK=1\n");
    ::chmod(existing.c_str(), 0666);  // the file itself may be written, the folder not
    ::chmod(readOnly.c_str(), 0555);

    // The file's own mode allows writing, yet false is expected: a write depends on the folder's
    // permission as well.
    EXPECT_FALSE(RunWithoutPrivileges([&] { return WritePrivateProfileString(u"S", u"K", u"2", existing); }));
    EXPECT_FALSE(RunWithoutPrivileges([&] { return WritePrivateProfileString(u"S", u"K", u"2", readOnly / "new.INI"); }));
    EXPECT_FALSE(RunWithoutPrivileges([&] { return DeletePrivateProfileSection(u"S", existing); }));
    // Reading needs no more than read access.
    EXPECT_TRUE(RunWithoutPrivileges([&] { return GetPrivateProfileInt(u"S", u"K", 0, existing) == 1; }));

    ::chmod(readOnly.c_str(), 0755);
    // No helper file may stay behind after a refused write, and the old content must be whole.
    EXPECT_EQ(FolderEntries(readOnly), std::vector<std::string>{"existing.INI"});
    EXPECT_EQ(ReadBytes(existing), "[S]\nK=1\n");
}

TEST_F(ProfileFailure, ReadOnlyFileIsNotReplaced) {
    const auto file = folder / "vestra.INI";
    WriteBytes(file, "[S]\nK=1\n");
    ::chmod(file.c_str(), 0444);
    // For an ordinary user who owns the folder, replacing the file by a rename would work. The
    // write must still respect the file's own mode 0444.
    EXPECT_FALSE(RunWithoutPrivileges([&] { return WritePrivateProfileString(u"S", u"K", u"2", file); }));
    EXPECT_EQ(ReadBytes(file), "[S]\nK=1\n");
    EXPECT_EQ(FolderEntries(folder.Path()).size(), 1u);
}

// Two processes and two threads write their own keys into one file at once; the lock
// must make every read-modify-write see the others' keys.
TEST_F(ProfileFailure, ConcurrentWritersLoseNoKey) {
    const auto file = folder / "shared.INI";
    constexpr int kWrites = 50;
    auto writeKeys = [&](const std::u16string& writer) {
        bool ok = true;
        for (int i = 0; i < kWrites; ++i) {
            std::u16string key = writer;
            // Splits i into two digits: writer P with i = 37 gives P37. This holds while kWrites
            // is at most 100.
            key += static_cast<char16_t>(u'0' + i / 10);
            key += static_cast<char16_t>(u'0' + i % 10);
            // The call stands to the left of &&, so it is made even after an earlier one has
            // failed.
            ok = WritePrivateProfileString(u"S", key, writer, file) && ok;
            // Every writer also rewrites one shared key; it must stay a whole line.
            ok = WritePrivateProfileString(u"Shared", u"Last", writer, file) && ok;
        }
        return ok;
    };

    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Both forks come before the threads start, because a fork copies only the calling thread
        // and could leave a lock held by another one locked for good.
        children[c] = ::fork();
        // The child must end here; going on would repeat the rest of the test and the clean-up of
        // the shared folder.
        if (children[c] == 0) ::_exit(writeKeys(c == 0 ? u"P" : u"Q") ? 0 : 1);
    }
    bool threadOk[2] = {false, false};
    std::thread first([&] { threadOk[0] = writeKeys(u"T"); });
    std::thread second([&] { threadOk[1] = writeKeys(u"U"); });
    first.join();
    second.join();
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(threadOk[0] && threadOk[1]);

    auto lines = GetPrivateProfileSection(u"S", file);
    // Four writers with 50 keys each make 200 lines.
    EXPECT_EQ(lines.size(), 4u * kWrites);
    for (const char16_t* writer : {u"P", u"Q", u"T", u"U"}) {
        for (int i = 0; i < kWrites; ++i) {
            std::u16string key = writer;
            key += static_cast<char16_t>(u'0' + i / 10);
            key += static_cast<char16_t>(u'0' + i % 10);
            EXPECT_EQ(GetPrivateProfileString(u"S", key, u"lost", 8, file), writer);
        }
    }
    // Which writer came last is open, but repeated writes must replace the one line and not add
    // more.
    EXPECT_EQ(GetPrivateProfileSection(u"Shared", file).size(), 1u);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"shared.INI"});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
