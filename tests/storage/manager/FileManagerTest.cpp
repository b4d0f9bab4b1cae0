/*
 * Drives CFileManager with real files in a temporary folder and checks who may share, write, read
 * and close them. Sections are passed to OpenFile as holders, and when another section wants the
 * same file the holders are asked through AnswerRequest, where a test steers agreement, refusal or
 * unsaved data. A file counts its users and closes when the last one lets go. Other tests set
 * keyed files, which can serve as fallback for blocks a file lacks, and read attributes through
 * the manager. Cases that depend on permission bits run in a child process.
 */
#include "storage/manager/FileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "storage/attributes/FAttrGroup.h"
#include "storage/hub/BaseRequest.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/subset/SubsetTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

namespace fs = std::filesystem;

// A section as documents have them: it holds its file's code with the mode it was
// opened with, refuses a second writer while it writes, and supplies its unsaved
// record when asked.
class CSection : public CTestItem {
public:
    CSection(Hub* hub, std::uint16_t id, std::string payload = {}) : CTestItem(hub, id, std::move(payload)) {}

    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override
    {
        // Number 0 is the code of the file itself, as opposed to that of a block. Mode 3 is agreed
        // to, mode 4 depends on what this section holds, and other modes get no opinion.
        if (request.GetKind() == CBaseRequest::kTakeCode && code.number == 0) {
            if (request.GetMode() == 3)
                return kAgree;
            // The hub is asked for this section's mode at the moment of the request. A holder in
            // mode 1 therefore agrees to a newcomer in mode 4, while a holder in mode 4 refuses
            // it.
            if (request.GetMode() == 4)
                return GetHub()->GetMode(this, code) == 4 ? kRefuse : kAgree;
            return kNoOpinion;
        }
        // The cast gives null for other kinds of request, so data must be tested before it is
        // used. A section with id 300 answers for code 300 and has no opinion on the data of other
        // blocks.
        if (auto* data = dynamic_cast<CDataRequest*>(&request); data && code.number == GetBlockId()) {
            if (refuseData)
                return kRefuse;
            // The asker's stream receives the payload as it is in memory now, not the stored
            // record. A failed write counts as a refusal.
            return Write(data->GetStream()) ? kAgree : kRefuse;
        }
        return kNoOpinion;
    }

    // Set by a test to make the section turn down requests for its unsaved record.
    bool refuseData = false;
};

class FileManagerTest : public ::testing::Test {
protected:
    FileManagerTest() { MakeFile(path, 300, "stored"); }

    // There is no explicit Commit here: tests open the file right after this returns, so its
    // content must be on disk once the local CSubsetFile is destroyed.
    void MakeFile(const fs::path& where, std::uint16_t id, const std::string& payload)
    {
        CSubsetFile file(nullptr, Spec(where), SHubCode(), CSubsetFile::kModeCreate);
        CTestItem item(nullptr, id, payload);
        ASSERT_TRUE(file.WriteItem(item));
    }

    FixedClock clock;
    MessageCapture messages;
    TempFolder folder;
    fs::path path = folder / "run.smp";
    // Declared last and so destroyed first, while the folder with its files still exists.
    CFileManager manager{CStr(u"Vestra"), true};
};

TEST_F(FileManagerTest, SectionsShareOneFileAndTheLastOneClosesIt)
{
    CSection a(&manager, 300), b(&manager, 300);
    CSubsetFile* first = manager.OpenFile(&a, Spec(path), 1, 0, 0);
    CSubsetFile* second = manager.OpenFile(&b, Spec(path), 1, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetUserCount(), 2);
    EXPECT_EQ(manager.OpenFile(&a, Spec(path), 1, 0, 0), first);  // the same section counts once
    EXPECT_EQ(first->GetUserCount(), 2);

    // One release is enough although a opened the file twice, because a section counts as one
    // user: the count goes from 2 to 1.
    manager.ReleaseFile(&a, first);
    EXPECT_EQ(manager.GetOpenFileCount(), 1u);
    EXPECT_EQ(first->GetUserCount(), 1);
    manager.ReleaseFile(&a, first);  // a holds it no more: nothing happens
    EXPECT_EQ(manager.GetOpenFileCount(), 1u);
    // As b is the last user, the file closes here. The pointer first must not be used after this
    // line.
    manager.ReleaseFilesOf(&b);
    EXPECT_EQ(manager.GetOpenFileCount(), 0u);
    EXPECT_FALSE(manager.IsHeld(&b, SHubCode(0, Spec(path).GetFullPath())));
}

TEST_F(FileManagerTest, NamesDifferingInCaseAreDifferentFiles)
{
    // This needs a file system that tells case apart; elsewhere it would overwrite run.smp and
    // both names would mean one file.
    MakeFile(folder / "RUN.smp", 300, "upper");
    CSection a(&manager, 300), b(&manager, 300);
    CSubsetFile* lower = manager.OpenFile(&a, Spec(path), 4, 0, 0);
    // Both sections ask for mode 4. If the manager took the two names for one file, the second
    // opening would be refused as in use.
    CSubsetFile* upper = manager.OpenFile(&b, Spec(folder / "RUN.smp"), 4, 0, 0);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(lower, upper);
    CTestItem item(nullptr, 300);
    ASSERT_TRUE(upper->LoadItem(item));
    EXPECT_EQ(item.payload, "upper");
}

TEST_F(FileManagerTest, SecondWriterIsRefusedAsInUse)
{
    CSection writer(&manager, 300), other(&manager, 300), reader(&manager, 300);
    ASSERT_NE(manager.OpenFile(&writer, Spec(path), 4, 0, 0), nullptr);
    // The manager asks writer, which holds the file's code in mode 4 and refuses, so the opening
    // gives null and leaves the reason in GetLastError.
    EXPECT_EQ(manager.OpenFile(&other, Spec(path), 4, 0, 0), nullptr);
    EXPECT_EQ(manager.GetLastError(), NSubsetFile::kErrorInUse);
    // Mode 3 is agreed to even by a section holding mode 4, so a reader gets in beside the writer.
    EXPECT_NE(manager.OpenFile(&reader, Spec(path), 3, 0, 0), nullptr);
}

// A window asked to close for another opener lets go of the file while the
// manager is still opening it.
class CClosingHolder : public CSection {
public:
    CClosingHolder(CFileManager* manager) : CSection(manager, 300), m_manager(manager) {}
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override
    {
        // While the holder's own opening runs, file is still null, so such a request goes on to
        // the base class instead of releasing anything.
        if (request.GetKind() == CBaseRequest::kTakeCode && request.GetMode() == 5 && file) {
            CSubsetFile* closing = file;
            // Cleared before the release, so that a further request arriving meanwhile finds
            // nothing left to release.
            file = nullptr;
            m_manager->ReleaseFile(this, closing);
            return kAgree;
        }
        return CSection::AnswerRequest(code, request);
    }
    CSubsetFile* file = nullptr;

private:
    CFileManager* m_manager;
};

TEST_F(FileManagerTest, HolderLettingGoWhileAskedLeavesTheOpeningSound)
{
    CClosingHolder holder(&manager);
    holder.file = manager.OpenFile(&holder, Spec(path), 4, 0, 0);
    ASSERT_NE(holder.file, nullptr);
    CSection opener(&manager, 300);
    // Mode 5 makes the holder release the file in the middle of this call. The holder was its only
    // user, so the manager must not go on with a file object that the release has closed.
    CSubsetFile* file = manager.OpenFile(&opener, Spec(path), 5, 0, 0);
    ASSERT_NE(file, nullptr);
    // Only the opener may be counted: the holder's use is gone and must not linger in the count.
    EXPECT_EQ(file->GetUserCount(), 1);
    EXPECT_EQ(manager.GetOpenFileCount(), 1u);
    CTestItem item(nullptr, 300);
    EXPECT_TRUE(file->LoadItem(item));
}

TEST_F(FileManagerTest, FilesInMissingFoldersAreRefusedAsNotWritable)
{
    CSection section(&manager, 300);
    const CFileSpec missing = Spec(folder / "gone" / "run.smp");
    // The last argument is the file mode. With 1 a missing folder is reported as an access error,
    // while with 3 the same path is reported as no such file.
    EXPECT_EQ(manager.OpenFile(&section, missing, 1, 0, 1), nullptr);
    EXPECT_EQ(manager.GetLastError(), NSubsetFile::kErrorAccess);
    // A refused opening must also give back the code it took, or the section would seem to hold a
    // file that was never opened.
    EXPECT_FALSE(manager.IsHeld(&section, SHubCode(0, missing.GetFullPath())));
    EXPECT_EQ(manager.OpenFile(&section, missing, 1, 0, 3), nullptr);
    EXPECT_EQ(manager.GetLastError(), NSubsetFile::kErrorNoSuchFile);
}

TEST_F(FileManagerTest, ReadOnlyFilesOpenOnlyWhereReadingIsAsked)
{
    // The child may run as another user, who must still be able to reach the file inside the
    // folder.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The checks in the child answer with a text that says what failed, and an empty text means
    // that all of them passed.
    const std::string failure = RunInChild(
        [&] {
            CFileManager local(CStr(u"Vestra"), true);
            CSection a(&local, 300), b(&local, 300), c(&local, 300);
            if (local.OpenFile(&a, Spec(path), 1, 0, 1) || local.GetLastError() != 13)
                return std::string("file mode 1 was not refused with 13");
            // The same section tries again after its refusal, now with file mode 3, which opens
            // the file for reading although it cannot be written.
            CSubsetFile* file = local.OpenFile(&a, Spec(path), 1, 0, 3);
            if (!file || !file->IsReadOnly())
                return std::string("file mode 3 did not open it read-only");
            // These code modes must all join the file object already open; a second object for the
            // same path would fail the comparison.
            for (int mode : {3, 9, 512}) {
                CSection s(&local, 300);
                if (local.OpenFile(&s, Spec(path), mode, 0, 3) != file)
                    return "code mode " + std::to_string(mode) + " was not shared";
            }
            // File mode 3 alone would open the file, but code mode 4 asks to write, so the
            // read-only file is refused.
            if (local.OpenFile(&b, Spec(path), 4, 0, 3) || local.GetLastError() != 13)
                return std::string("code mode 4 on a read-only file was not refused with 13");
            if (local.IsHeld(&b, SHubCode(0, Spec(path).GetFullPath())))
                return std::string("the refused section kept its code");
            return std::string();
        },
        true);
    EXPECT_EQ(failure, "");
}

TEST_F(FileManagerTest, NewFilesInAFolderThatCannotBeWrittenAreRefusedAtOnce)
{
    // Group and others get write permission too, so that the file stays writable for the user the
    // child runs as.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // Write permission is taken from the folder but the execute bits stay, without which the files
    // inside could not be reached at all.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // As "nobody" when the tests run as root, for whom permission bits stop nothing.
    const std::string failure = RunInChild(
        [&] {
            const CFileSpec fresh = Spec(folder / "new.smp");
            // A file that does not exist yet can only be created if its folder is writable, so the
            // answer depends on the folder here, whichever flag is passed.
            if (fresh.IsWritable(false) || fresh.IsWritable(true))
                return std::string("a new file in a read-only folder counted as writable");
            // An existing file is writable where the file itself is.
            if (!Spec(path).IsWritable(false) || !Spec(path).IsWritable(true))
                return std::string("a writable file in a read-only folder counted as read-only");
            CFileManager local(CStr(u"Vestra"), true);
            CSection section(&local, 300);
            if (local.OpenFileForWriting(&section, fresh, 4, 0) || local.GetLastError() != NSubsetFile::kErrorAccess)
                return std::string("opening a new file there was not refused with 13");
            if (local.IsHeld(&section, SHubCode(0, fresh.GetFullPath())))
                return std::string("the refused section kept its code");
            return std::string();
        },
        true);
    // Write permission comes back before the checks, since entries of a folder cannot be removed
    // without it.
    fs::permissions(folder.Path(), fs::perms::all);
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(fs::exists(folder / "new.smp"));
}

TEST_F(FileManagerTest, ProgramNames)
{
    EXPECT_EQ(manager.GetAttributeText(300), CStr(u"Vestra"));
    // The own name is registered between two calls for another name, so neither the order nor the
    // repetition may decide which name is returned.
    manager.RegisterProgramName(300, CStr(u"Other"));
    manager.RegisterProgramName(300, CStr(u"Vestra"));
    manager.RegisterProgramName(300, CStr(u"Other"));
    EXPECT_EQ(manager.GetAttributeText(300), CStr(u"Vestra"));  // the own name goes first
    EXPECT_TRUE(manager.IsKnownProgram(CStr(u"Other")));
    EXPECT_FALSE(manager.IsKnownProgram(CStr(u"Stranger")));
    EXPECT_FALSE(manager.IsFamilyProgramFile(0));
    // A manager that carries one of the family names treats file 0 as a family file and knows even
    // a name nobody registered. The fixture's manager, named Vestra, does neither.
    CFileManager family(CFileManager::GetFamilyProgramNames().front(), true);
    EXPECT_TRUE(family.IsFamilyProgramFile(0));
    EXPECT_TRUE(family.IsKnownProgram(CStr(u"Stranger")));
}

TEST_F(FileManagerTest, MissingSectionsComeFromTheFallbackFile)
{
    const fs::path defaults = folder / "default.smp";
    MakeFile(defaults, 350, "from the default file");
    // Setting a keyed file opens it and, with key 300, makes it the fallback, although no section
    // has asked for it.
    manager.SetKeyedFile(Spec(defaults), 300);
    ASSERT_NE(manager.GetFallbackFile(), nullptr);
    EXPECT_TRUE(manager.IsOpen(Spec(defaults)));

    CSection section(&manager, 300);
    CSubsetFile* file = manager.OpenFile(&section, Spec(path), 1, 0, 0);
    ASSERT_NE(file, nullptr);
    // run.smp holds only block 300, so block 350 has to come from the default file. The caller
    // reads through the file it opened and need not know of the fallback.
    CTestItem missing(nullptr, 350);
    ASSERT_TRUE(file->LoadItem(missing));
    EXPECT_EQ(missing.payload, "from the default file");
    // Block 351 is in neither file: the read fails and the item keeps the payload it had.
    CTestItem absentEverywhere(nullptr, 351, "kept");
    EXPECT_FALSE(file->LoadItem(absentEverywhere));
    EXPECT_EQ(absentEverywhere.payload, "kept");
}

// Only a block the file lacks comes from the fallback file: one the file holds but
// cannot read fails the read, so the default sample's record never stands in for it.
TEST_F(FileManagerTest, ADamagedSectionIsNotReplacedByTheFallbackFile)
{
    const fs::path defaults = folder / "default.smp";
    MakeFile(defaults, 350, "from the default file");
    manager.SetKeyedFile(Spec(defaults), 300);
    const fs::path damaged = folder / "damaged.smp";
    MakeFile(damaged, 350, "stored");
    std::uint32_t offset = 0;
    {
        // The inner scope closes the file before its bytes are read and rewritten below.
        CSubsetFile file(nullptr, Spec(damaged), SHubCode(), CSubsetFile::kModeReadOnly);
        offset = file.GetDirectory()->FindEntry(350).offset;
        ASSERT_GT(offset, 32u);
    }
    // The record's payload length (after the block header and the version byte) now
    // claims more bytes than the block holds.
    std::string bytes = ReadFile(damaged);
    // With the block at offset 100, bytes 119 and 120 are replaced. The length then claims 65535
    // bytes where "stored" has six, while the directory entry stays intact, so the block is still
    // found and fails only when read.
    bytes.replace(offset + 18 + 1, 2, U16(0xFFFF));
    WriteFile(damaged, bytes);

    CSection section(&manager, 300);
    CSubsetFile* file = manager.OpenFile(&section, Spec(damaged), 1, 0, 0);
    ASSERT_NE(file, nullptr);
    CTestItem item(nullptr, 350, "kept");
    EXPECT_FALSE(file->LoadItem(item));
    // The payload after a failed read is left open; what matters is that it is not the default
    // file's.
    EXPECT_NE(item.payload, "from the default file");
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorBlockMismatch);
    EXPECT_FALSE(file->ReadItem(item, true));
    EXPECT_NE(item.payload, "from the default file");
}

// An item whose reading asks for a fallback read again must not recurse.
class CRecursiveItem : public CTestItem {
public:
    CRecursiveItem(CFileManager* manager) : CTestItem(nullptr, 350), m_manager(manager) {}
    std::uint16_t ReadBody(std::istream& in) override
    {
        CTestItem other(nullptr, 350);
        // This runs while the outer fallback read is still in progress, so it must be turned down
        // at once; otherwise each read would start another.
        nestedResult = m_manager->ReadFromFallbackFile(other, 350);
        return CTestItem::ReadBody(in);
    }
    // Starts as true, so that false afterwards proves that ReadBody ran and that the nested read
    // was refused.
    bool nestedResult = true;

private:
    CFileManager* m_manager;
};

TEST_F(FileManagerTest, FallbackReadsDoNotNest)
{
    const fs::path defaults = folder / "default.smp";
    MakeFile(defaults, 350, "default");
    manager.SetKeyedFile(Spec(defaults), 300);
    CRecursiveItem item(&manager);
    // Refusing the inner read must not disturb the outer one, which still delivers its payload.
    EXPECT_TRUE(manager.ReadFromFallbackFile(item, 350));
    EXPECT_FALSE(item.nestedResult);
    EXPECT_EQ(item.payload, "default");
}

TEST_F(FileManagerTest, KeyedFilesAndTheFallbackFile)
{
    const fs::path first = folder / "first.smp", second = folder / "second.smp";
    MakeFile(first, 350, "first");
    MakeFile(second, 350, "second");
    manager.SetKeyedFile(Spec(first), 300);
    CSubsetFile* held = manager.GetFallbackFile();
    ASSERT_NE(held, nullptr);
    // The same key 300 is used again, so the second file takes the place of the first instead of
    // joining it.
    manager.SetKeyedFile(Spec(second), 300);  // the first goes: nobody else used it
    EXPECT_EQ(manager.GetOpenFileCount(), 1u);
    EXPECT_FALSE(manager.IsOpen(Spec(first)));
    EXPECT_TRUE(manager.IsOpen(Spec(second)));

    // An unrelated refusal with 13 does not keep a keyed file from being the fallback.
    CSection section(&manager, 300);
    // This failure is provoked to leave 13 in GetLastError, so that the next SetKeyedFile starts
    // with an old error in place and has to judge by its own opening.
    EXPECT_EQ(manager.OpenFile(&section, Spec(folder / "gone" / "x.smp"), 1, 0, 1), nullptr);
    ASSERT_EQ(manager.GetLastError(), 13);
    manager.SetKeyedFile(Spec(first), 338);
    ASSERT_NE(manager.GetFallbackFile(), nullptr);
    EXPECT_EQ(manager.GetFallbackFile()->GetFileSpec(), Spec(first));

    // A keyed file refused with 13 itself leaves the fallback as it was.
    manager.SetKeyedFile(Spec(folder / "gone" / "y.smp"), 1021);
    ASSERT_NE(manager.GetFallbackFile(), nullptr);
    EXPECT_EQ(manager.GetFallbackFile()->GetFileSpec(), Spec(first));
}

TEST_F(FileManagerTest, UnsavedDataOfAnotherHolderIsReadFirst)
{
    CSection holder(&manager, 300, "unsaved"), reader(&manager, 300);
    CSubsetFile* file = manager.OpenFile(&holder, Spec(path), 4, 0, 0);
    ASSERT_EQ(manager.OpenFile(&reader, Spec(path), 1, 0, 0), file);
    // Both sections also take the code of block 300 in this file, beyond the file's code from
    // OpenFile. It is under this number that the holder is asked for its unsaved record.
    ASSERT_FALSE(manager.AcquireCode(&holder, 300, Spec(path).GetFullPath(), 1).IsNull());
    ASSERT_FALSE(manager.AcquireCode(&reader, 300, Spec(path).GetFullPath(), 1).IsNull());

    // With true the other holder is asked first and its payload in memory is read; with false the
    // record comes from the disk.
    ASSERT_TRUE(file->ReadItem(reader, true));
    EXPECT_EQ(reader.payload, "unsaved");
    ASSERT_TRUE(file->ReadItem(reader, false));
    EXPECT_EQ(reader.payload, "stored");

    holder.refuseData = true;
    // A refusal does not fall back to the stored record: the read fails, the file keeps the error,
    // and a message is shown.
    EXPECT_FALSE(file->ReadItem(reader, true));
    EXPECT_EQ(file->GetLastError(), NSubsetFile::kErrorRefused);
    EXPECT_TRUE(messages.ShowedFileError(NSubsetFile::kErrorRefused));
}

TEST_F(FileManagerTest, CommitRecordsTheAttributesInTheFoldersCache)
{
    CFileManager cached(CStr(u"Vestra"), false);
    CSection section(&cached, 300, "saved");
    CSubsetFile* file = cached.OpenFileForWriting(&section, Spec(folder / "new.smp"), 4, 1);
    ASSERT_NE(file, nullptr);
    // The cache file is there as soon as the file is opened for writing, before anything is
    // committed.
    EXPECT_TRUE(fs::exists(folder / "ORXDIR.DB3"));
    ASSERT_TRUE(file->WriteItem(section));
    file->SetAttribute(4, CStr(u"a description"));
    ASSERT_TRUE(file->Commit());
    EXPECT_EQ(cached.GetFileAttribute(Spec(folder / "new.smp"), 4), CStr(u"a description"));

    FileListing listing;
    cached.SetAttributeList({SFileAttr(4, CStr())});
    // x.smp does not exist: the path only tells which folder to list, and the records carry that
    // folder.
    EXPECT_EQ(cached.ListFolderAttributes(Spec(folder / "x.smp"), listing, {SFileAttr(4, CStr())}, {}), 0);
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(listing.front().folder, Spec(folder / "x.smp").GetLocation());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
