/*
 * Drives an attribute cache over real temporary folders and checks three things: the listings it
 * returns, the rows it leaves in the SQLite database inside the folder, and how often it had to
 * read a data file. A typical test writes files with fixed times, lists them through one cache,
 * changes something, then lists again or through a second cache, which starts from the stored
 * rows. A read count that stays put shows that the stored time was accepted for the file. The
 * later fixture adds a fake display that answers the question asked during long walks.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <thread>

#include "core/log/Logger.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/CacheHooks.h"
#include "storage/cache/CachedListing.h"
#include "storage/cache/CacheJournals.h"
#include "storage/cache/UnsavedAttributes.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/storage/cache/CacheTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace cachetest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Lies well in the past, so a file stamped with it is settled when it is read and need not be read
// again; files stamped with the current second follow another rule, tested near the end.
constexpr std::int64_t kTime = 1600000000;  // a fixed, whole second for every data file

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test its own folder and an owner that counts reads by file name. The tests make their
// caches as locals, so a cache ends before the folder and the owner whose address it was given.
class AttributeCacheTest : public ::testing::Test {
protected:
    fs::path Data(const std::string& name) const { return m_folder / fs::u8path(name); }
    fs::path Database() const { return m_folder / "ORXDIR.DB3"; }

    // The time is set after writing, since the write itself would move it. Calling this again with
    // a name in use rewrites that file; with the same time, a comparison of stamps cannot show the
    // change.
    void AddFile(const std::string& name, const FileAttrList& attributes, std::int64_t time = kTime)
    {
        WriteDataFile(Data(name), attributes);
        SetTime(Data(name), time);
    }

    // Each call opens the same folder and database anew, so a second cache stands for the next
    // start of the program and knows what the first one stored, not what it held in memory.
    std::unique_ptr<CAttributeCache> MakeCache(const FileAttrList& descriptors = {})
    {
        return std::make_unique<CAttributeCache>(&m_owner, FolderSpec(m_folder.Path()), descriptors);
    }

    // Every file that has an identity.
    FileListing ListAll(CAttributeCache& cache)
    {
        FileListing records;
        // An empty text asks merely that the attribute exists, so files without attribute 0 are
        // left out.
        EXPECT_EQ(cache.List(records, {SFileAttr(0, L"")}, {}), CAttributeCache::ListDone);
        return records;
    }

    static std::vector<std::string> Names(const FileListing& records)
    {
        std::vector<std::string> names;
        for (const SFileListingRecord& record : records)
            names.push_back(record.fileName.ToUtf8());
        return names;
    }

    // Goes to the database by its path and not through a cache, so it shows what was really
    // written.
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const { return Query(Database(), sql); }

    TempFolder m_folder;
    FakeOwner m_owner;
};

FileAttrList Sample(const wchar_t* identity, const wchar_t* description, const wchar_t* status = L"0")
{
    return {SFileAttr(0, identity), SFileAttr(1, L"V01.00"), SFileAttr(4, description), SFileAttr(3, status)};
}

}  // namespace

TEST_F(AttributeCacheTest, FirstListingBuildsTheDatabaseAndLaterOnesReadNothing)
{
    AddFile("a.smp", Sample(L"4850", L"first"));
    AddFile("b.SMP", Sample(L"4850", L"second", L"16"));
    AddFile("c.mth", {SFileAttr(0, L"4850"), SFileAttr(9, L"tube 3")});
    // Neither a name without an extension nor a folder named like a data file may be listed or
    // read.
    std::ofstream(Data("noext")) << "x";
    fs::create_directory(Data("sub.smp"));

    auto cache = MakeCache();
    ASSERT_TRUE(cache->IsValid());
    EXPECT_TRUE(fs::exists(Database()));
    EXPECT_THAT(Rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
                ElementsAre(ElementsAre("Attributes"), ElementsAre("LastModified")));

    const FileListing records = ListAll(*cache);
    EXPECT_THAT(Names(records), ElementsAre("a.smp", "b.SMP", "c.mth"));
    // The map must match exactly, so a read of noext, of sub.smp or of the database itself would
    // fail here too.
    EXPECT_THAT(m_owner.peeks, UnorderedElementsAre(std::pair<const std::string, int>("a.smp", 1),
                                                    std::pair<const std::string, int>("b.SMP", 1),
                                                    std::pair<const std::string, int>("c.mth", 1)));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].description, CStr(u"second"));
    EXPECT_EQ(records[1].identity, CStr(u"4850"));
    EXPECT_EQ(records[1].status, 16);
    EXPECT_EQ(records[1].lastWriteTime, kTime);
    EXPECT_TRUE(records[1].folder.IsEmpty());
    // Attribute 9 fills furtherText, and a file without attribute 3 gets status 0.
    EXPECT_EQ(records[2].furtherText, CStr(u"tube 3"));
    EXPECT_EQ(records[2].status, 0);

    EXPECT_THAT(Rows("SELECT FileName, TimeStamp FROM LastModified ORDER BY FileName"),
                ElementsAre(ElementsAre("a.smp", std::to_string(kTime)), ElementsAre("b.SMP", std::to_string(kTime)),
                            ElementsAre("c.mth", std::to_string(kTime))));
    EXPECT_THAT(Rows("SELECT AttributeID, Value FROM Attributes WHERE FileName = 'c.mth' ORDER BY AttributeID"),
                ElementsAre(ElementsAre("0", "4850"), ElementsAre("9", "tube 3")));

    // The stored times still equal the files' times, so this listing adds no read.
    ListAll(*cache);
    EXPECT_EQ(m_owner.TotalPeeks(), 3);

    // A new cache (the next start of the program) lists from the database alone.
    auto next = MakeCache();
    // The rows are loaded on construction, before the first listing.
    EXPECT_EQ(next->GetEntryCount(), 3u);
    EXPECT_THAT(Names(ListAll(*next)), ElementsAre("a.smp", "b.SMP", "c.mth"));
    EXPECT_EQ(m_owner.TotalPeeks(), 3);
    EXPECT_EQ(next->GetStatusWord(), 0u);
}

TEST_F(AttributeCacheTest, AChangedFileIsReadAgainAndNothingElse)
{
    AddFile("a.smp", Sample(L"4850", L"old"));
    AddFile("b.smp", Sample(L"4850", L"other"));
    auto cache = MakeCache();
    ListAll(*cache);

    // Same name with a time 100 seconds later: the stamp no longer equals the stored one, which is
    // what causes the second read.
    AddFile("a.smp", Sample(L"4850", L"new"), kTime + 100);
    const FileListing records = ListAll(*cache);
    EXPECT_EQ(m_owner.peeks["a.smp"], 2);
    EXPECT_EQ(m_owner.peeks["b.smp"], 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].description, CStr(u"new"));
    EXPECT_EQ(records[0].lastWriteTime, kTime + 100);

    auto next = MakeCache();
    EXPECT_EQ(ListAll(*next)[0].description, CStr(u"new"));
    EXPECT_EQ(m_owner.TotalPeeks(), 3);
}

TEST_F(AttributeCacheTest, ARemovedFileDisappearsAndLosesItsRows)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    AddFile("b.smp", Sample(L"4850", L"b"));
    auto cache = MakeCache();
    ListAll(*cache);

    // Removed within the same second: the folder's time need not change.
    fs::remove(Data("b.smp"));
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp"));
    // A file that is gone answers 0, the same as one the cache has not read.
    EXPECT_EQ(cache->GetLastWriteTime(Spec(Data("b.smp"))), 0);

    // A later load (the folder's time moved on) drops the rows of the file.
    SetTime(m_folder.Path(), kTime + 5000);
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp"));
    // The status word tells that rows were dropped for files no longer there; the two queries
    // check that both tables lost them.
    EXPECT_EQ(cache->GetStatusWord(), CAttributeCache::StatusVanishedRows);
    EXPECT_THAT(Rows("SELECT DISTINCT FileName FROM Attributes"), ElementsAre(ElementsAre("a.smp")));
    EXPECT_THAT(Rows("SELECT FileName FROM LastModified"), ElementsAre(ElementsAre("a.smp")));
}

TEST_F(AttributeCacheTest, AttributeFiveIsNeverLoaded)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    {
        // The block ends this cache before the next one opens the database, so the second must
        // take its entry from the rows.
        auto cache = MakeCache();
        cache->SetEntry(Spec(Data("a.smp")),
                        Group({SFileAttr(0, L"4850"), SFileAttr(5, L"kept out"), SFileAttr(4, L"d")}), kTime);
        EXPECT_EQ(cache->GetAttribute(Spec(Data("a.smp")), 5), CStr(u"kept out"));
    }
    // The row is written like the others; attribute 5 is left out on loading.
    EXPECT_EQ(Rows("SELECT Value FROM Attributes WHERE AttributeID = 5").size(), 1u);
    auto cache = MakeCache();
    FileAttrList attributes;
    cache->GetAttributes(Spec(Data("a.smp")), attributes);
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].id, 0);
    EXPECT_EQ(attributes[1].id, 4);
    EXPECT_TRUE(cache->GetAttribute(Spec(Data("a.smp")), 5).IsEmpty());
    ListAll(*cache);
    // Leaving out attribute 5 does not make the entry incomplete: its stored time equals the
    // file's, so nothing is read.
    EXPECT_EQ(m_owner.TotalPeeks(), 0);
}

TEST_F(AttributeCacheTest, ReadOnlyFilesAreListedOnlyWhenAlreadyHeld)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    AddFile("b.smp", Sample(L"4850", L"b"));
    AddFile("c.smp", Sample(L"4850", L"c"));
    MakeReadOnly(Data("b.smp"));
    auto cache = MakeCache();
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp", "c.smp"));
    // b.smp is read once and still left out, because it was not held when the listing met it.
    EXPECT_EQ(m_owner.peeks["b.smp"], 1);

    // Held with its current time (written before it became read-only): listed.
    AddFile("d.smp", Sample(L"4850", L"d"));
    cache->SetEntry(Spec(Data("d.smp")), Group(Sample(L"4850", L"d")), kTime);
    MakeReadOnly(Data("d.smp"));
    // d.smp is as read-only as b.smp by now, but its entry carries the file's current time, so it
    // is listed without a read.
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp", "c.smp", "d.smp"));
    EXPECT_EQ(m_owner.peeks["d.smp"], 0);
}

TEST_F(AttributeCacheTest, NamesAndTextsReachTheDatabaseAsWritten)
{
    // These names would break or alter a statement put together from text: an apostrophe ends the
    // literal, and percent signs would be taken as fields by a formatting call.
    const std::string hostile = "a'; DROP TABLE Attributes;--.smp";
    const std::string quoted = "say \"hi\" %s %i 'x'.smp";
    // The literal is split before the d because a hex escape takes in as many hex digits as
    // follow; unsplit, B8d would be one value too large for a char.
    const std::string unicode = "\xC3\x9cn\xC3\xAF c\xC3\xB8" "d\xC3\xA9 \xE5\x90\x8D\xE5\x89\x8D.smp";
    const CStr text = CStr::FromUtf8("it's \"quoted\" ' OR 1=1; -- \xE5\x90\x8D");
    for (const std::string& name : {hostile, quoted, unicode})
        AddFile(name, {SFileAttr(0, L"4850"), SFileAttr(4, text)});
    AddFile("x'y.smp", {SFileAttr(0, L"4850"), SFileAttr(4, L"apostrophe")});

    {
        auto cache = MakeCache();
        const FileListing records = ListAll(*cache);
        ASSERT_EQ(records.size(), 4u);
        for (const SFileListingRecord& record : records)
            EXPECT_TRUE(record.description == text || record.description == CStr(u"apostrophe"));
    }
    // Both tables still exist, so the DROP TABLE in the file name was stored as data and not run.
    EXPECT_THAT(Rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
                ElementsAre(ElementsAre("Attributes"), ElementsAre("LastModified")));
    EXPECT_THAT(Rows("SELECT FileName FROM LastModified ORDER BY FileName"),
                UnorderedElementsAre(ElementsAre(hostile), ElementsAre(quoted), ElementsAre(unicode),
                                     ElementsAre("x'y.smp")));
    // The doubled apostrophes belong to this query's own literal and stand for one each. Three of
    // the four files carry this text; the fourth has another one.
    EXPECT_EQ(Rows("SELECT Value FROM Attributes WHERE AttributeID = 4 AND Value = '" +
                   std::string("it''s \"quoted\" '' OR 1=1; -- \xE5\x90\x8D") + "'")
                  .size(),
              3u);

    // Loaded back under the same names, without reading a file again.
    auto next = MakeCache();
    const FileListing records = ListAll(*next);
    EXPECT_THAT(Names(records), UnorderedElementsAre(hostile, quoted, unicode, "x'y.smp"));
    // The four reads come from the first cache; the second found the files under the names they
    // were stored with.
    EXPECT_EQ(m_owner.TotalPeeks(), 4);
    EXPECT_EQ(next->GetAttribute(Spec(Data("x'y.smp")), 4), CStr(u"apostrophe"));
    EXPECT_EQ(next->GetAttribute(Spec(Data(hostile)), 4), text);
}

TEST_F(AttributeCacheTest, IncludeExcludeAndDescriptorLists)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    AddFile("b.smp", Sample(L"9100", L"b", L"16"));
    AddFile("c.smp", Sample(L"Other", L"c", L"16"));
    // Without attribute 0 this file is missed by the conditions on identity, and it appears below
    // where attribute 4 is asked for instead.
    AddFile("d.smp", {SFileAttr(4, L"no identity")});

    auto plain = MakeCache();
    FileListing records;
    EXPECT_EQ(plain->List(records, {}, {}), CAttributeCache::ListDone);
    EXPECT_THAT(records, IsEmpty());  // neither list: nothing is listed
    // List replaces the contents of records instead of adding to them, which lets the calls below
    // share one list.
    plain->List(records, {SFileAttr(0, L"4850")}, {});
    EXPECT_THAT(Names(records), ElementsAre("a.smp"));
    plain->List(records, {SFileAttr(3, L"16")}, {});  // status conditions do not include
    EXPECT_THAT(records, IsEmpty());

    // The descriptors given to a cache include files on top of the conditions of the call: b.smp
    // comes through 9100, a.smp through 4850. With an empty include list they still select b.smp.
    auto described = MakeCache({SFileAttr(0, L"9100", 1)});
    described->List(records, {SFileAttr(0, L"4850")}, {});
    EXPECT_THAT(Names(records), ElementsAre("a.smp", "b.smp"));
    described->List(records, {}, {});
    EXPECT_THAT(Names(records), ElementsAre("b.smp"));

    // Excluding status 256: the file of an identity beginning with 9 holds "16", which means 256.
    plain->List(records, {SFileAttr(0, L"")}, {SFileAttr(3, L"256")});
    // c.smp also stores 16, but its identity does not begin with 9, so its status stays 16 and it
    // is kept.
    EXPECT_THAT(Names(records), ElementsAre("a.smp", "c.smp"));
    // One matching condition is enough to exclude: c.smp falls to its identity, a.smp to its
    // description.
    plain->List(records, {SFileAttr(0, L"")}, {SFileAttr(0, L"Other"), SFileAttr(4, L"a")});
    EXPECT_THAT(Names(records), ElementsAre("b.smp"));
    plain->List(records, {SFileAttr(4, L"")}, {});
    EXPECT_THAT(Names(records), ElementsAre("a.smp", "b.smp", "c.smp", "d.smp"));
}

TEST_F(AttributeCacheTest, NamesDifferingInCaseAreTwoFiles)
{
    // Needs a file system that tells case apart. The order of the listing does so too, with A
    // before a as in byte order.
    AddFile("A.SMP", Sample(L"4850", L"upper"));
    AddFile("a.smp", Sample(L"4850", L"lower"));
    auto cache = MakeCache();
    const FileListing records = ListAll(*cache);
    EXPECT_THAT(Names(records), ElementsAre("A.SMP", "a.smp"));
    EXPECT_EQ(cache->GetAttribute(Spec(Data("a.smp")), 4), CStr(u"lower"));
    EXPECT_EQ(cache->GetAttribute(Spec(Data("A.SMP")), 4), CStr(u"upper"));
}

TEST_F(AttributeCacheTest, ADatabaseFileThatIsNoDatabaseIsSetAsideAndRebuilt)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    const std::string before = ReadAll(Data("a.smp"));
    // 5000 bytes without SQLite's header, so SQLite refuses the file as no database.
    const std::string garbage(5000, 'G');
    std::ofstream(Database(), std::ios::binary) << garbage;

    auto cache = MakeCache();
    ASSERT_TRUE(cache->IsValid());
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp"));
    // The unusable file is kept under a new name with its bytes unchanged, while a fresh database
    // takes the old name.
    EXPECT_EQ(ReadAll(m_folder / "ORXDIR.DB3.bad"), garbage);
    EXPECT_EQ(Rows("SELECT FileName FROM LastModified").size(), 1u);
    EXPECT_EQ(ReadAll(Data("a.smp")), before);
    // The file set aside has an extension, so a walk that did not know it could take it for a data
    // file.
    EXPECT_EQ(m_owner.peeks.count("ORXDIR.DB3.bad"), 0u);
}

TEST_F(AttributeCacheTest, TablesOfAnotherLayoutAreSetAside)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    // The table names are the right ones but the columns are not, so looking for the names alone
    // would not notice the difference.
    ASSERT_TRUE(Execute(Database(), "CREATE TABLE Attributes (x, y); CREATE TABLE LastModified (z);"
                                    "INSERT INTO Attributes VALUES (1, 2);"));
    auto cache = MakeCache();
    ASSERT_TRUE(cache->IsValid());
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp"));
    EXPECT_EQ(Query(m_folder / "ORXDIR.DB3.bad", "SELECT x, y FROM Attributes").size(), 1u);
    EXPECT_EQ(Rows("SELECT FileName FROM Attributes WHERE AttributeID = 0").size(), 1u);
}

TEST_F(AttributeCacheTest, ADatabaseWithOtherTablesGainsOursAndKeepsItsOwn)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    // A table the cache does not know is no reason to set the database aside, in contrast to its
    // own table names with other columns.
    ASSERT_TRUE(Execute(Database(), "CREATE TABLE Notes (v); INSERT INTO Notes VALUES ('kept');"));
    auto cache = MakeCache();
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp"));
    EXPECT_THAT(Rows("SELECT v FROM Notes"), ElementsAre(ElementsAre("kept")));
    EXPECT_FALSE(fs::exists(m_folder / "ORXDIR.DB3.bad"));
}

TEST_F(AttributeCacheTest, DamageFoundWhileLoadingRebuildsFromTheFiles)
{
    // 60 descriptions of 400 characters make at least 24000 bytes, more than the four pages of
    // 4096 bytes checked below, so the rows reach well past the first page.
    const std::wstring longText(400, L'd');
    for (int i = 0; i < 60; ++i)
        AddFile("f" + std::to_string(100 + i) + ".smp", Sample(L"4850", longText.c_str()));
    // With empty lists nothing is listed, yet the folder is walked and each file read, as the
    // count of 60 shows. The cache is a temporary and is gone at the end of the statement, before
    // the file is spoiled.
    MakeCache()->List(*std::make_unique<FileListing>(), {}, {});
    ASSERT_EQ(m_owner.TotalPeeks(), 60);
    const auto size = fs::file_size(Database());
    ASSERT_GT(size, 4u * 4096u);
    {
        // Spoil every page after the first (which holds the schema).
        std::fstream file(Database(), std::ios::binary | std::ios::in | std::ios::out);
        // The first page and the file's length stay as they were, so the file still looks like a
        // database with the right tables, and the damage shows only when rows are read.
        file.seekp(4096);
        const std::string junk(size - 4096, '\xA5');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    auto cache = MakeCache();
    ASSERT_TRUE(cache->IsValid());
    EXPECT_EQ(ListAll(*cache).size(), 60u);
    // Once for the first build and once for the rebuild: what the damaged file held is not used
    // for any of the files.
    for (const auto& [name, count] : m_owner.peeks)
        EXPECT_EQ(count, 2) << name;
    EXPECT_TRUE(fs::exists(m_folder / "ORXDIR.DB3.bad"));
    EXPECT_EQ(Rows("SELECT FileName FROM LastModified").size(), 60u);
}

TEST_F(AttributeCacheTest, AMissingFolderGivesNoCache)
{
    // The cache stays invalid, and the folder is not created as a side effect of looking for a
    // database in it.
    CAttributeCache missing(&m_owner, FolderSpec(m_folder / "absent"), {});
    EXPECT_FALSE(missing.IsValid());
    FileListing records;
    EXPECT_EQ(missing.List(records, {SFileAttr(0, L"")}, {}), CAttributeCache::ListNoFolder);
    EXPECT_FALSE(fs::exists(m_folder / "absent"));

    fs::create_directory(m_folder / "gone");
    // This cache starts valid and loses its folder afterwards. List looks at the folder again and
    // reports ListNoFolder instead of answering from what it holds.
    CAttributeCache gone(&m_owner, FolderSpec(m_folder / "gone"), {});
    EXPECT_TRUE(gone.IsValid());
    EXPECT_TRUE(gone.IsForDirectory(Spec(m_folder / "gone" / "x.smp")));
    // The path asked about is that of a file, and its folder is compared with case.
    EXPECT_FALSE(gone.IsForDirectory(Spec(m_folder / "GONE" / "x.smp")));
    fs::remove_all(m_folder / "gone");
    EXPECT_EQ(gone.List(records, {SFileAttr(0, L"")}, {}), CAttributeCache::ListNoFolder);
}

TEST_F(AttributeCacheTest, EntriesWrittenByTheProgramItself)
{
    AddFile("x.smp", Sample(L"4850", L"on disk"));
    AddFile("y.smp", Sample(L"4850", L"y on disk"));
    auto cache = MakeCache();

    // After a commit: the entry as the file now holds it.
    cache->SetEntry(Spec(Data("x.smp")), Group(Sample(L"4850", L"committed")), kTime);
    EXPECT_EQ(cache->GetAttribute(Spec(Data("x.smp")), 4), CStr(u"committed"));
    EXPECT_EQ(cache->GetLastWriteTime(Spec(Data("x.smp"))), kTime);
    // Adds to the entry without making its time invalid, so x.smp is still not read and the new
    // attribute reaches the database.
    cache->SetAttribute(Spec(Data("x.smp")), SFileAttr(7, L"Dirty"));

    // Attributes set for a file the cache has not read: they do not pass for the whole file.
    cache->SetAttributes(Spec(Data("y.smp")), {SFileAttr(9, L"partial")});
    // 0 differs from the file's time, so the listing reads y.smp and takes its description from
    // the file.
    EXPECT_EQ(cache->GetLastWriteTime(Spec(Data("y.smp"))), 0);

    const FileListing records = ListAll(*cache);
    EXPECT_EQ(m_owner.peeks["x.smp"], 0);
    EXPECT_EQ(m_owner.peeks["y.smp"], 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].description, CStr(u"committed"));
    EXPECT_EQ(records[1].description, CStr(u"y on disk"));

    auto next = MakeCache();
    EXPECT_EQ(next->GetAttribute(Spec(Data("x.smp")), 7), CStr(u"Dirty"));
    EXPECT_EQ(next->GetAttribute(Spec(Data("y.smp")), 4), CStr(u"y on disk"));
}

TEST_F(AttributeCacheTest, RepeatedIdsOfAnEntryAreWrittenOnce)
{
    AddFile("x.smp", Sample(L"4850", L"x"));
    // Built with Append, since SetAttribute would replace the first id 0 instead of adding a
    // second.
    CFAttrTable table;
    table.Append(CFAttrDesc(0, CStr(u"first")));
    table.Append(CFAttrDesc(4, CStr(u"d")));
    table.Append(CFAttrDesc(0, CStr(u"second")));
    MakeCache()->SetEntry(Spec(Data("x.smp")), table, kTime);
    auto cache = MakeCache();
    // The first of the repeated entries is the one stored, the same one a lookup in the table
    // gives.
    EXPECT_EQ(cache->GetAttribute(Spec(Data("x.smp")), 0), CStr(u"first"));
    ListAll(*cache);
    EXPECT_EQ(m_owner.TotalPeeks(), 0);
}

TEST_F(AttributeCacheTest, DocumentsWithoutAFileAnswerWithTheAttributesKeptForThem)
{
    auto cache = MakeCache();
    // No file is written at this path, so the cache has nothing of its own to answer from.
    const CFileSpec unsaved = Spec(Data("new.smp"));
    EXPECT_TRUE(cache->GetAttribute(unsaved, 4).IsEmpty());
    CFAttrGroup attributes;
    attributes.SetAttribute(4, CStr(u"not written yet"));
    // Kept by full path and not handed to the cache object, which looks them up when asked; an id
    // that was not kept still answers empty.
    KeepUnsavedAttributes(unsaved.GetFullPath(), attributes);
    EXPECT_EQ(cache->GetAttribute(unsaved, 4), CStr(u"not written yet"));
    EXPECT_TRUE(cache->GetAttribute(unsaved, 5).IsEmpty());
    ForgetUnsavedAttributes(unsaved.GetFullPath());
    EXPECT_TRUE(cache->GetAttribute(unsaved, 4).IsEmpty());
}

TEST_F(AttributeCacheTest, ABusyDatabaseIsWaitedFor)
{
    AddFile("x.smp", Sample(L"4850", L"x"));
    auto cache = MakeCache();
    // Another program holds the database until the test lets it go.
    std::promise<void> locked;
    // One promise tells that the lock is held, this one lets the holder end its transaction, so
    // the order of the threads does not depend on timing.
    std::promise<void> release;
    std::thread holder([&] {
        sqlite3* db = nullptr;
        sqlite3_open(Database().string().c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        locked.set_value();
        release.get_future().wait();
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    // Makes sure that the lock is taken before the write begins; otherwise the write could finish
    // first and prove nothing.
    locked.get_future().wait();
    std::promise<void> started;
    // launch::async gives the write a thread of its own. A deferred task would not run until
    // waited for, and wait_for would answer deferred instead of timeout.
    std::future<void> write = std::async(std::launch::async, [&] {
        started.set_value();
        cache->SetEntry(Spec(Data("x.smp")), Group(Sample(L"4850", L"waited")), kTime);
    });
    started.get_future().wait();
    // Nothing shows the writer meeting the lock, so a short wait: a write that did not wait
    // for the database would end within it.
    const std::future_status whileLocked = write.wait_for(std::chrono::milliseconds(300));
    release.set_value();
    // The holder is joined before the ASSERT below, because leaving the test with a joinable
    // thread would terminate the program.
    holder.join();
    EXPECT_EQ(whileLocked, std::future_status::timeout) << "the write ended while the database was busy";
    ASSERT_EQ(write.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_THAT(Rows("SELECT Value FROM Attributes WHERE AttributeID = 4"), ElementsAre(ElementsAre("waited")));
}

TEST_F(AttributeCacheTest, TimesPast2038AreRecognised)
{
    // Does not fit in 32 bits: cut down it would be 5000000000 - 4294967296 = 705032704, which
    // does not equal the file's time, so the file would be read at each listing.
    const std::int64_t late = 5000000000;
    AddFile("x.smp", Sample(L"4850", L"x"), late);
    auto cache = MakeCache();
    EXPECT_EQ(ListAll(*cache).at(0).lastWriteTime, late);
    ListAll(*cache);
    auto next = MakeCache();
    ListAll(*next);
    // Three listings by two caches and a single read. The time lies ahead of the clock, yet the
    // file counts as settled.
    EXPECT_EQ(m_owner.TotalPeeks(), 1);
}

TEST_F(AttributeCacheTest, RowsNamingSomethingOutsideTheFolderAreDropped)
{
    // The cache's folder is one level down, so that ../outside.smp names a file that really exists
    // and would pass a mere test for existence.
    fs::create_directory(m_folder / "data");
    WriteDataFile(m_folder / "outside.smp", Sample(L"4850", L"outside"));
    WriteDataFile(m_folder / "data" / "in.smp", Sample(L"4850", L"in"));
    SetTime(m_folder / "data" / "in.smp", kTime);
    const fs::path database = m_folder / "data" / "ORXDIR.DB3";
    CAttributeCache(&m_owner, FolderSpec(m_folder / "data"), {});  // makes the tables
    // 70000 is above 65535, the largest 16-bit id; cut down it would turn into 4464 and pass for a
    // real attribute. The rows for in.smp carry the file's own time, so it needs no read.
    ASSERT_TRUE(Execute(database, "INSERT INTO Attributes VALUES ('../outside.smp', 0, '4850');"
                                  "INSERT INTO LastModified VALUES ('../outside.smp', 1);"
                                  "INSERT INTO Attributes VALUES ('in.smp', 70000, 'odd id');"
                                  "INSERT INTO Attributes VALUES ('in.smp', 0, '4850');"
                                  "INSERT INTO LastModified VALUES ('in.smp', " + std::to_string(kTime) + ");"));
    CAttributeCache cache(&m_owner, FolderSpec(m_folder / "data"), {});
    FileListing records;
    cache.List(records, {SFileAttr(0, L"")}, {});
    EXPECT_THAT(Names(records), ElementsAre("in.smp"));
    EXPECT_EQ(m_owner.TotalPeeks(), 0);
    FileAttrList attributes;
    cache.GetAttributes(Spec(m_folder / "data" / "in.smp"), attributes);
    EXPECT_EQ(attributes.size(), 1u);
    // The row is deleted from the database as well, not merely passed over in the listing.
    EXPECT_THAT(Query(database, "SELECT FileName FROM LastModified"), ElementsAre(ElementsAre("in.smp")));
}

namespace {

// The display side answers questions; the logger is put back afterwards.
class AttributeCacheQuestionTest : public AttributeCacheTest {
protected:
    // m_record is shared with the fake display, so a test can set the answer beforehand and count
    // the messages afterwards.
    void SetUp() override
    {
        m_saved = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(m_logFolder / "vestra.LOG", kDefaultLogLimit, m_record)));
        // The hook captures this fixture, which is why TearDown has to clear it before the fixture
        // goes.
        SetWaitCursorHook([this](int step) { m_cursor.push_back(step); });
    }
    void TearDown() override
    {
        SetWaitCursorHook(nullptr);
        CLogger::Replace(m_saved);
    }

    // Messages of kind 4 count as questions; others that were shown are passed over.
    int Questions() const
    {
        int count = 0;
        for (const ShownMessage& message : m_record->shown)
            count += message.kind == 4 ? 1 : 0;
        return count;
    }

    TempFolder m_logFolder;
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    std::vector<int> m_cursor;
};

}  // namespace

TEST_F(AttributeCacheQuestionTest, ALongFirstBuildCanBeStoppedEvery101Files)
{
    // Numbers from 1000 on keep four digits, so the order of the names is the order of the
    // numbers.
    for (int i = 0; i < 150; ++i)
        AddFile("f" + std::to_string(1000 + i) + ".smp", Sample(L"4850", L"x"));
    m_record->answer = 1;  // No: stop here
    auto cache = MakeCache();
    // The question comes before the 102nd read, so a No leaves the 101 files read so far, which
    // are listed and stay cached.
    EXPECT_EQ(ListAll(*cache).size(), 101u);
    EXPECT_EQ(m_owner.TotalPeeks(), 101);
    EXPECT_EQ(Questions(), 1);
    // The wait cursor goes up once and down once, also when the walk is stopped.
    EXPECT_THAT(m_cursor, ElementsAre(1, -1));

    EXPECT_EQ(ListAll(*cache).size(), 150u);  // the rest, below the next question
    // 101 + 49: files already cached are not read again, and the count towards a question starts
    // afresh with each listing.
    EXPECT_EQ(m_owner.TotalPeeks(), 150);
    EXPECT_EQ(Questions(), 1);

    m_cursor.clear();
    ListAll(*cache);
    EXPECT_THAT(m_cursor, IsEmpty());
}

// The question's message loop may deliver work that lists the folder again: that listing
// gives what is cached so far and neither walks nor asks, and the walk asking goes on.
TEST_F(AttributeCacheQuestionTest, AListingFromInsideTheWalksQuestionWalksNothing)
{
    for (int i = 0; i < 250; ++i)
        AddFile("f" + std::to_string(1000 + i) + ".smp", Sample(L"4850", L"x"));
    auto cache = MakeCache();
    std::vector<std::size_t> listedInside;
    std::vector<int> peeksInside;
    // Runs while the question is on display, so the outer List is still on the stack when the
    // inner one uses the same cache.
    m_record->whileShown = [&] {
        listedInside.push_back(ListAll(*cache).size());
        peeksInside.push_back(m_owner.TotalPeeks());
    };
    EXPECT_EQ(ListAll(*cache).size(), 250u);
    // Asked before the 102nd and the 203rd file read: the first 101, then 202, cached.
    EXPECT_THAT(listedInside, ElementsAre(101u, 202u));
    EXPECT_THAT(peeksInside, ElementsAre(101, 202));
    EXPECT_EQ(Questions(), 2);
    EXPECT_EQ(m_owner.TotalPeeks(), 250);
    // The files read after the two interruptions were stored too.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LastModified").at(0).at(0), "250");
}

// A listing made from a callback takes what the cache holds: within a CCachedListingScope
// nothing is read and nothing asked; the next listing outside it reads the rest.
TEST_F(AttributeCacheQuestionTest, AListingWithinACachedListingScopeReadsAndAsksNothing)
{
    for (int i = 0; i < 150; ++i)
        AddFile("f" + std::to_string(1000 + i) + ".smp", Sample(L"4850", L"x"));
    auto cache = MakeCache();
    EXPECT_EQ(ListAll(*cache).size(), 150u);
    EXPECT_EQ(Questions(), 1);  // before the 102nd file read
    for (int i = 150; i < 300; ++i)
        AddFile("f" + std::to_string(1000 + i) + ".smp", Sample(L"4850", L"x"));
    {
        // Scopes may nest; the listing here is within both.
        const CCachedListingScope outer;
        const CCachedListingScope inner;
        EXPECT_EQ(ListAll(*cache).size(), 150u);
    }
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(m_owner.TotalPeeks(), 150);
    // Of the 150 new files the 102nd read brings one more question, two in all.
    EXPECT_EQ(ListAll(*cache).size(), 300u);
    EXPECT_EQ(Questions(), 2);
    EXPECT_EQ(m_owner.TotalPeeks(), 300);
}

// A list the user chooses from offers every file of the folder: while the cache's walk was
// stopped by a No, the files it does not hold come by their names alone (read from the
// folder's directory, not from themselves), in the one order of names. After a whole walk
// the cache's own listing is all, also from a callback.
TEST_F(AttributeCacheQuestionTest, EveryFileIsListedWhileTheCacheDoesNotHoldTheWholeFolder)
{
    // In the No case 150 - 101 = 49 files are known by name, and the 20 added later make 69. In
    // the Yes case a whole walk came before, so from a callback the 20 do not appear at all, hence
    // 0.
    struct SCase {
        const char* what;
        int answer;          // to the walk's question: 0 yes, 1 no
        std::size_t heldFirst;    // held after the first listing
        std::size_t heldInScope;  // listed with their attributes from a callback, after 20 more files
        std::size_t byNameInScope;
    };
    const SCase cases[] = {
        {"No: 101 read, the other 49 by name; the new 20 by name too", 1, 101, 101, 69},
        {"Yes: all 150 read; a callback's listing is the cache's", 0, 150, 150, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the database along with the data files, so that the second case starts with a
        // first build again.
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path()))
            fs::remove_all(entry.path());
        for (int i = 0; i < 150; ++i)
            AddFile("f" + std::to_string(1000 + i) + ".smp", Sample(L"4850", L"x"));
        m_record->answer = c.answer;
        // The same file names come back in the next case, so counts left over would add up.
        m_owner.peeks.clear();
        auto cache = MakeCache({SFileAttr(0, L"")});
        FileListing records;
        ASSERT_EQ(cache->ListEveryFile(records), CAttributeCache::ListDone);
        ASSERT_EQ(records.size(), 150u);
        std::size_t held = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].fileName.ToUtf8(), "f" + std::to_string(1000 + i) + ".smp");
            // A record known by name alone still has its write time; its description stays empty.
            EXPECT_EQ(records[i].lastWriteTime, kTime);
            held += records[i].held;
            EXPECT_EQ(records[i].description.ToUtf8(), records[i].held ? "x" : "");
        }
        EXPECT_EQ(held, c.heldFirst);
        // As many reads as held entries: listing by name costs none.
        EXPECT_EQ(static_cast<std::size_t>(m_owner.TotalPeeks()), c.heldFirst);

        for (int i = 150; i < 170; ++i)
            AddFile("f" + std::to_string(1000 + i) + ".smp", Sample(L"4850", L"x"));
        {
            const CCachedListingScope callback;
            ASSERT_EQ(cache->ListEveryFile(records), CAttributeCache::ListDone);
        }
        held = 0;
        for (const SFileListingRecord& record : records)
            held += record.held;
        EXPECT_EQ(held, c.heldInScope);
        EXPECT_EQ(records.size() - held, c.byNameInScope);
        EXPECT_EQ(static_cast<std::size_t>(m_owner.TotalPeeks()), c.heldFirst);
        EXPECT_EQ(Questions(), 1);
        // Questions() counts what has been shown, so the list is emptied for the next case.
        m_record->shown.clear();
    }
}

TEST_F(AttributeCacheTest, ADatabasePathThatIsAFolderLeavesTheCacheUnusable)
{
    AddFile("a.smp", Sample(L"4850", L"a"));
    // A folder cannot be opened as a database. The file put into it shows that, unlike a spoiled
    // database file, it is left where it is.
    fs::create_directory(Database());
    std::ofstream(Database() / "inside.txt") << "kept";
    auto cache = MakeCache();
    EXPECT_FALSE(cache->IsValid());
    FileListing records;
    EXPECT_EQ(cache->List(records, {SFileAttr(0, L"")}, {}), CAttributeCache::ListUnusable);
    // An invalid cache accepts the call and keeps nothing.
    cache->SetEntry(Spec(Data("a.smp")), Group(Sample(L"4850", L"a")), kTime);
    EXPECT_EQ(cache->GetEntryCount(), 0u);
    EXPECT_EQ(ReadAll(Database() / "inside.txt"), "kept");
    EXPECT_EQ(m_owner.TotalPeeks(), 0);
}

namespace {

// Cuts to whole seconds, the same unit as the stamps the cache compares.
std::int64_t NowSeconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace

// Stamps are whole seconds: a file written again within the second it was read
// in keeps its stamp, and a folder that gains a file within the second of the
// last listing keeps its time.
TEST_F(AttributeCacheTest, FilesWrittenWithinTheSecondOfAListingAreSeenByTheNext)
{
    // Taken once, so that the stamps set below agree even if the clock moves on during the test.
    const std::int64_t now = NowSeconds();
    AddFile("a.smp", Sample(L"4850", L"first"), now);
    AddFile("old.smp", Sample(L"4850", L"old"));
    // Five seconds back is enough to count as settled: this file is read once, like old.smp.
    AddFile("recent.smp", Sample(L"4850", L"recent"), now - 5);
    // Adding files moves the folder's time. Setting it to the same second here and after b.smp
    // arrives means that the new file has to be found without its help.
    SetTime(m_folder.Path(), now);
    auto cache = MakeCache();
    EXPECT_THAT(Names(ListAll(*cache)), ElementsAre("a.smp", "old.smp", "recent.smp"));

    // Name and stamp are the same as before and the contents alone differ, so comparing times
    // cannot reveal this change.
    AddFile("a.smp", Sample(L"4850", L"second"), now);
    AddFile("b.smp", Sample(L"4850", L"new"), now);
    SetTime(m_folder.Path(), now);
    FileListing records = ListAll(*cache);
    EXPECT_THAT(Names(records), ElementsAre("a.smp", "b.smp", "old.smp", "recent.smp"));
    EXPECT_EQ(records.at(0).description, CStr(u"second"));
    EXPECT_EQ(m_owner.peeks["old.smp"], 1) << "a file whose second was over is not read again";
    EXPECT_EQ(m_owner.peeks["recent.smp"], 1);
    // The stored time stays the file's own.
    EXPECT_THAT(Rows("SELECT TimeStamp FROM LastModified WHERE FileName = 'a.smp'"),
                ElementsAre(ElementsAre(std::to_string(now))));

    // A reload after the folder changed brings back the rows of that second;
    // the file is still not taken as settled.
    AddFile("a.smp", Sample(L"4850", L"third"), now);
    // Differs from the time the folder had at the last listing, which brings on the reload.
    SetTime(m_folder.Path(), kTime);
    records = ListAll(*cache);
    EXPECT_EQ(records.at(0).description, CStr(u"third"));
    EXPECT_EQ(m_owner.peeks["old.smp"], 1);
}

TEST_F(AttributeCacheTest, AFileRewrittenWithinTheSecondOfItsCommitIsReadAgain)
{
    const std::int64_t now = NowSeconds();
    AddFile("x.smp", Sample(L"4850", L"committed"), now);
    auto cache = MakeCache();
    // The entry matches the file at this moment, but its second is not over, so an equal time does
    // not yet prove equal contents. The rule for files the cache read holds for entries handed to
    // it as well.
    cache->SetEntry(Spec(Data("x.smp")), Group(Sample(L"4850", L"committed")), now);

    AddFile("x.smp", Sample(L"4850", L"rewritten"), now);
    EXPECT_EQ(ListAll(*cache).at(0).description, CStr(u"rewritten"));
}

// The journal is left while the program runs (removing it would change the folder's
// time) and removed at a clean exit when empty, unless another connection is writing.
TEST_F(AttributeCacheTest, EmptyJournalsAreRemovedAtExitAndOnlyThen)
{
    AddFile("a.smp", Sample(L"4850", L"first"));
    fs::path journal = Database();
    // Adds to the file name itself, giving ORXDIR.DB3-journal, the name SQLite uses for its
    // rollback journal; the slash operator would make a path below the database.
    journal += "-journal";
    auto cache = MakeCache();
    ListAll(*cache);
    cache->SetEntry(Spec(Data("a.smp")), Group(Sample(L"4850", L"changed")), kTime);
    ASSERT_TRUE(fs::exists(journal));
    EXPECT_EQ(fs::file_size(journal), 0u);

    // The cache is still open at this point; the write further down shows that it can go on and
    // gets its journal back.
    RemoveEmptyCacheJournals();
    EXPECT_FALSE(fs::exists(journal));
    // The file itself says "first" and its time equals the stored one, so "changed" can only have
    // come from the database.
    EXPECT_EQ(ListAll(*MakeCache()).at(0).description, CStr(u"changed")) << "the database is whole";

    // While another connection holds the write lock its journal is its own.
    cache->SetEntry(Spec(Data("a.smp")), Group(Sample(L"4850", L"again")), kTime);
    ASSERT_TRUE(fs::exists(journal));
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &writer), SQLITE_OK);
    // Takes the write lock without changing the database yet, so it is the lock, not the journal's
    // size, that has to keep the journal from being removed.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    RemoveEmptyCacheJournals();
    EXPECT_TRUE(fs::exists(journal)) << "a writer's journal is kept";
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

// A folder view (the file dialog's) lists the whole folder again whenever a file of it
// changes its attributes; the cache writes one transaction per file it reads, so while a
// folder's cache is built nothing of the cache's may tell the folder that. (SQLite gives
// the journal its database's owner at every transaction when the program runs as root.)
TEST_F(AttributeCacheTest, WritingTheCacheChangesNoFilesAttributes)
{
    AddFile("a.smp", Sample(L"4850", L"first"));
    auto cache = MakeCache();
    ListAll(*cache);
    // Makes the journal exist before the watch starts, so that its creation is not among the
    // events observed.
    cache->SetEntry(Spec(Data("a.smp")), Group(Sample(L"4850", L"second")), kTime);
    fs::path journal = Database();
    journal += "-journal";
    ASSERT_TRUE(fs::exists(journal));

    // Non-blocking, so that reading ends with an error once the queue is empty instead of waiting
    // for an event that should not come.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // A watch on the folder reports changed attributes of the files in it by name, and of the
    // folder itself without one.
    ASSERT_GE(inotify_add_watch(watch, m_folder.Path().c_str(), IN_ATTRIB), 0);
    for (const wchar_t* description : {L"third", L"fourth", L"fifth"})
        cache->SetEntry(Spec(Data("a.smp")), Group(Sample(L"4850", description)), kTime);
    std::vector<std::string> changed;
    // Aligned because the bytes are read in place as inotify_event.
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
        // One read can return several events, each followed by len bytes of name, so the step to
        // the next is the size of the header plus len.
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            changed.emplace_back(event->len > 0 ? event->name : "");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_THAT(changed, IsEmpty());
    // Shows that the writes really took place, without which the empty list of events would mean
    // nothing; the file itself still says "first".
    EXPECT_EQ(ListAll(*MakeCache()).at(0).description, CStr(u"fifth"));
}

}  // namespace VESTRA_TEST_FILE
