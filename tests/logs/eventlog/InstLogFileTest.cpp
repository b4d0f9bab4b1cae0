/*
 * Runs CInstLogFile against real files in a temporary folder and compares the bytes or parsed
 * texts left there with the expected ones. Events go in through Append or AppendEvent, and Prune
 * takes old ones out. AppendEvent also prunes when the unit's LogFileUpdate setting does not hold
 * today's date, and it puts the event's text in the message log when storing fails. The tests
 * steer by that setting and by the fixture's m_now: presetting Today() keeps the prune out, while
 * erasing the setting or moving m_now on a day lets it run again.
 */
#include "logs/eventlog/InstLogFile.h"

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "logs/eventlog/FileIterator.h"
#include "logs/eventlog/InstLogConfig.h"
#include "logs/eventlog/LogRecords.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/logs/eventlog/InstLogFileFixture.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

// The fixture spells out LogPath() and SidePath() by itself, so this test ties those paths to the
// names the class builds. The other tests plant and read files there on that ground.
TEST_F(InstLogFileTest, TheFileIsNamedAfterTheSerialNumber)
{
    EXPECT_EQ(m_file->GetLogFile().GetFullPath().ToUtf8(), LogPath().string());
    EXPECT_EQ(m_file->GetDamagedTailFile().GetFileName().ToUtf8(), "SN4850.BAD");
}

TEST_F(InstLogFileTest, TheFirstEventOfANewUnitCreatesTheFileAndPrunes)
{
    // Neither the file nor the LogFileUpdate setting exists yet. The bytes must equal one record
    // and nothing more, so the file carries no header, and the prune that sets the date leaves the
    // new record in place.
    m_file->AppendEvent(EventOf(1, m_now, L"first"));
    EXPECT_EQ(ReadAll(LogPath()), NInstLog::LogRecordBytes(1, StampAt(m_now), CStr(L"first")));
    EXPECT_EQ(m_unit->settings["LogFileUpdate"], Today());
}

TEST_F(InstLogFileTest, AppendAddsOneRecordAtTheEnd)
{
    // With today's date already stored no prune rewrites the file, so the bytes compared below
    // come from the two appends alone.
    m_unit->settings["LogFileUpdate"] = Today();
    m_file->AppendEvent(EventOf(0, m_now - 1, L"one"));
    m_file->AppendEvent(EventOf(4, m_now, L"two"));
    EXPECT_EQ(ReadAll(LogPath()), NInstLog::LogRecordBytes(0, StampAt(m_now - 1), CStr(L"one")) +
                                      NInstLog::LogRecordBytes(4, StampAt(m_now), CStr(L"two")));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "SN4850.BAD"));
}

TEST_F(InstLogFileTest, PrunesAtMostOncePerDay)
{
    // One category 5 record and 9,999 fresh ones make 10,000, so the event appended below is the
    // 10,001st.
    WriteOldRecordAndFresh(5, 1, CInstLogFile::KeepNewest - 1);
    m_unit->settings["LogFileUpdate"] = Today();
    m_file->AppendEvent(EventOf(0, m_now, L"same day"));  // 10,001 records, no prune today
    EXPECT_EQ(StoredTexts().size(), 10001u);
    EXPECT_EQ(m_file->Prune(), CInstLogFile::EPrune::AlreadyToday);

    // The prune now finds 10,001 records and keeps the last 10,000. The category 5 record stands
    // just outside them and has no days granted to its category, so it is the one that goes and
    // "fresh" becomes the front.
    m_now += kDay;  // the next day
    EXPECT_EQ(m_file->Prune(), CInstLogFile::EPrune::Done);
    EXPECT_EQ(StoredTexts().size(), 10000u);
    EXPECT_EQ(StoredTexts().front(), "fresh");
    EXPECT_EQ(m_unit->settings["LogFileUpdate"], Today());
    EXPECT_EQ(m_file->Prune(), CInstLogFile::EPrune::AlreadyToday);
}

TEST_F(InstLogFileTest, PruneKeepsTheNewestAndOlderRecordsWithinTheirDayLimit)
{
    struct Case {
        const char* name;
        int category;
        std::int64_t age;  // seconds before now
        int fresh;         // newer records
        bool kept;
    };
    // With 9,999 newer records the old one is the 10,000th and its age does not matter; with
    // 10,000 it is the 10,001st and its category's days decide. A limit is inclusive to the
    // second: 60 * kDay stays, one second more goes. "No limit" means that no days are granted, so
    // even a record one second old is dropped.
    const Case cases[] = {
        {"10,000 records stay whatever their age", 5, 400 * kDay, 9999, true},
        {"analysis at its 60-day limit", 0, 60 * kDay, 10000, true},
        {"analysis one second past it", 0, 60 * kDay + 1, 10000, false},
        {"analysis 61 days old", 0, 61 * kDay, 10000, false},
        {"calibration 90 days old", 1, 90 * kDay, 10000, true},
        {"calibration past 90 days", 1, 90 * kDay + 1, 10000, false},
        {"message 60 days old", 2, 60 * kDay, 10000, true},
        {"service past 60 days", 3, 60 * kDay + 1, 10000, false},
        {"conductivity 90 days old", 4, 90 * kDay, 10000, true},
        {"category 5 has no limit", 5, 1, 10000, false},
        {"a later category has no limit", 9, 1, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's prune stored today's date and m_now has not moved, so without this
        // erase Prune would answer AlreadyToday and leave the new file untouched.
        m_unit->settings.erase("LogFileUpdate");
        WriteOldRecordAndFresh(c.category, c.age, c.fresh);
        ASSERT_EQ(m_file->Prune(), CInstLogFile::EPrune::Done);
        const auto texts = StoredTexts();
        // For calibration at exactly 90 days this expects 10,000 + 1 records, one second later
        // 10,000 + 0. The old record was written first, so if it is kept it is also the front.
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(c.fresh + (c.kept ? 1 : 0)));
        EXPECT_EQ(!texts.empty() && texts.front() == "old", c.kept);
    }
}

TEST_F(InstLogFileTest, DayLimitsComeFromTheUnitSettings)
{
    struct Case {
        const char* setting;
        std::int64_t age;
        bool kept;
    };
    // The setting "Message" gives the days for category 2. "0" keeps a record made this very
    // second and drops one a second old, and text without a number acts the same. "365" shows that
    // a setting can also raise the limit above the usual 60 days.
    const Case cases[] = {
        {"0", 0, true},  {"0", 1, false},       {"abc", 0, true},     {"abc", 1, false},
        {"7", 7 * kDay, true}, {"7 days", 7 * kDay + 1, false}, {"365", 300 * kDay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + ", age " + std::to_string(c.age));
        // Clears the previous case's limit and, with it, the prune date that would stop this
        // case's prune.
        m_unit->settings.clear();
        m_unit->settings["Message"] = c.setting;
        WriteOldRecordAndFresh(2, c.age, CInstLogFile::KeepNewest);
        ASSERT_EQ(m_file->Prune(), CInstLogFile::EPrune::Done);
        EXPECT_EQ(StoredTexts().front() == "old", c.kept);
    }
}

TEST_F(InstLogFileTest, PruneRewritesOldRecordFormsAsTheCurrentOne)
{
    // A record with empty text has 11 bytes before its time stamp: 2 of tag, 3 of marker, 4 of
    // byte count and 2 of category. What follows them is the bare stamp.
    const std::string stamp = NInstLog::LogRecordBytes(0, StampAt(m_now), CStr()).substr(11);
    // The older form has tag 1, a two-byte length, one byte per character, then the category and
    // the same stamp. Nothing is due for removal here, yet the prune must still write the record
    // back in the tag 2 form.
    WriteAll(LogPath(), Bytes({1, 0, 3, 0, 'A', 'B', 'C', 9, 0}) + stamp);
    ASSERT_EQ(m_file->Prune(), CInstLogFile::EPrune::Done);
    // The stored category is kept, also one this program has no descriptor for.
    EXPECT_EQ(ReadAll(LogPath()), NInstLog::LogRecordBytes(9, StampAt(m_now), CStr(L"ABC")));
}

// One file of every rule at once, its tail damaged: what stays is worked out record by
// record below, and the tail goes to the side file before the file is rewritten.
TEST_F(InstLogFileTest, PruneKeepsExactlyTheRecordsItsRulesChoose)
{
    const auto record = [this](int category, std::int64_t age, const wchar_t* text) {
        return NInstLog::LogRecordBytes(category, StampAt(m_now - age), CStr(text));
    };
    // Only the stamp is taken, so the category 0 passed here does not reach the record built from
    // it below.
    const std::string ansiStamp = record(0, 59 * kDay, L"").substr(11);
    const std::string analysisOld = record(0, 60 * kDay + 1, L"analysis past 60 days");
    const std::string calibration = record(1, 90 * kDay, L"calibration at 90 days");
    const std::string ansi = Bytes({1, 0, 4, 0, 'a', 'n', 's', 'i', 2, 0}) + ansiStamp;  // message, 59 days
    const std::string other = record(5, 1, L"category 5");
    const std::string serviceOld = record(3, 61 * kDay, L"service past 60 days");
    const std::string conductivity = record(4, 89 * kDay, L"conductivity at 89 days");
    // "Newest" goes by place in the file, not by the stamp: this record is 400 days old, older
    // than those written before it, but with the 9,999 after it it falls within the last 10,000.
    const std::string tenThousandth = record(7, 400 * kDay, L"10,000th newest");
    const std::string fresh = record(0, 0, L"fresh");
    std::string freshRecords;
    for (int i = 0; i < CInstLogFile::KeepNewest - 1; ++i)
        freshRecords += fresh;
    // Nine bytes end right after the byte count, so the record announces a text that is not there.
    const std::string tail = fresh.substr(0, 9);  // a record cut short
    WriteAll(LogPath(), analysisOld + calibration + ansi + other + serviceOld + conductivity + tenThousandth +
                            freshRecords + tail);

    ASSERT_EQ(m_file->Prune(), CInstLogFile::EPrune::Done);
    // Of the six records ahead of the last 10,000, three are within their days: calibration at 90,
    // the message at 59 and conductivity at 89. They keep their file order, and the message comes
    // back in the current form. The cut tail does not count as a record, so 10,003 remain.
    const std::string kept = calibration + record(2, 59 * kDay, L"ansi") + conductivity + tenThousandth + freshRecords;
    EXPECT_EQ(ReadAll(LogPath()), kept);
    EXPECT_EQ(ReadAll(SidePath()), tail);

    // The next event follows the records kept.
    ASSERT_TRUE(m_file->Append(EventOf(2, m_now, L"next")));
    EXPECT_EQ(ReadAll(LogPath()), kept + record(2, 0, L"next"));
    EXPECT_EQ(ReadAll(SidePath()), tail);
}

TEST_F(InstLogFileTest, AnUnknownTagEndsTheReadableLogAndIsKeptAside)
{
    const std::string first = NInstLog::LogRecordBytes(0, StampAt(m_now - 2), CStr(L"before"));
    // The record behind the unknown tag is whole, but reading stops at the tag, so it goes to the
    // side file together with the bytes before it.
    const std::string unreadable = Bytes({3, 0, 1, 2, 3}) + NInstLog::LogRecordBytes(0, StampAt(m_now - 1), CStr(L"behind"));
    WriteAll(LogPath(), first + unreadable);
    {
        CFileIterator it(m_config, m_file->GetLogFile(), 0, NInstLog::DefaultEventFilter());
        EXPECT_TRUE(it.IsDamaged());
    }

    // Replace() puts a new logger in place and returns the old one. The record is shared with the
    // attached FakeLogUI, so its lines can still be read after the old logger is back.
    const auto saved = CLogger::Replace();
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, record)));
    m_file->AppendEvent(EventOf(2, m_now, L"after"));
    CLogger::Replace(saved);

    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(ReadAll(m_folder / "SN4850.BAD"), unreadable);
    ASSERT_FALSE(record->lines.empty());
    EXPECT_NE(record->lines.back().find("SN4850.BAD"), std::string::npos) << record->lines.back();

    // A second damage is added to the same side file.
    const std::string cut = NInstLog::LogRecordBytes(1, StampAt(m_now), CStr(L"cut")).substr(0, 7);
    WriteAll(LogPath(), ReadAll(LogPath()) + cut);
    m_file->AppendEvent(EventOf(2, m_now, L"again"));
    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"before", "after", "again"}));
    EXPECT_EQ(ReadAll(m_folder / "SN4850.BAD"), unreadable + cut);
}

TEST_F(InstLogFileTest, AnUnreadableLogIsNeverReplaced)
{
    // A directory under the log's name makes both reading and writing fail without depending on
    // file permissions.
    std::filesystem::create_directory(LogPath());  // something that is no file holds the name
    EXPECT_FALSE(m_file->Append(EventOf(0, m_now, L"lost")));
    EXPECT_EQ(m_file->Prune(), CInstLogFile::EPrune::Failed);

    // An event that cannot be stored leaves its text in the message log.
    const auto saved = CLogger::Replace();
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, record)));
    m_file->AppendEvent(EventOf(0, m_now, L"calibration done"));
    CLogger::Replace(saved);
    ASSERT_FALSE(record->lines.empty());
    EXPECT_NE(record->lines.front().find("calibration done"), std::string::npos) << record->lines.front();
    EXPECT_TRUE(std::filesystem::is_directory(LogPath()));
    EXPECT_EQ(m_unit->settings.count("LogFileUpdate"), 0u);  // the prune is tried again
}

TEST_F(InstLogFileTest, WithUserAccountsEachEventIsCopiedToTheMessageLog)
{
    // Keeps the prune out, so the line counted below can come only from the event itself.
    m_unit->settings["LogFileUpdate"] = Today();
    const auto saved = CLogger::Replace();
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, record)));
    m_file->AppendEvent(EventOf(0, m_now, L"without accounts"));
    const std::size_t before = record->lines.size();
    SetOption(kUserAccountsOption);
    m_file->AppendEvent(EventOf(0, m_now, L"sample run"));
    // The option is not part of the fixture's objects, so it has to be cleared by hand or it would
    // stay on after this test.
    ClearOption(kUserAccountsOption);
    CLogger::Replace(saved);

    ASSERT_EQ(record->lines.size(), before + 1);
    EXPECT_NE(record->lines.back().find("Unit 2 (SN4850): sample run"), std::string::npos) << record->lines.back();
}

TEST_F(InstLogFileTest, NothingIsWrittenOnceTheConfigurationIsGone)
{
    std::shared_ptr<CInstLogFile> orphan;
    {
        // This block holds the sole owner of the configuration. The file object must not keep it
        // alive: after the block Prune finds it gone and says NoConfig, although the unit still
        // exists.
        auto config = std::make_shared<CInstLogConfig>(m_unit);
        orphan = std::make_shared<CInstLogFile>(config);
    }
    EXPECT_EQ(orphan->Prune(), CInstLogFile::EPrune::NoConfig);
}

TEST_F(InstLogFileTest, AnOpenedLogFileIsWhatTheViewsReadWhileEventsStayInTheUnitsOwn)
{
    m_unit->settings["LogFileUpdate"] = Today();
    m_file->AppendEvent(EventOf(0, m_now - 1, L"current"));
    const std::filesystem::path older = m_folder / "SN4850-2025.log";
    WriteAll(older, NInstLog::LogRecordBytes(0, StampAt(m_now - 100), CStr(L"archived")));
    // Reads through CreateIterator, as a view does, rather than from a fixed path. The filter's
    // default order is newest first, the reverse of StoredTexts().
    const auto read = [this] {
        NInstLog::SEventFilter filter;
        filter.categories = {0};
        std::vector<std::string> texts;
        for (const auto it = m_file->CreateIterator(0, filter); !it->AtEnd(); it->Next())
            texts.push_back(it->Current().text.ToUtf8());
        return texts;
    };
    EXPECT_EQ(read(), std::vector<std::string>{"current"});

    m_file->SetFileSpec(CFileSpec(CStr::FromUtf8(older.string())));
    EXPECT_EQ(read(), std::vector<std::string>{"archived"});
    // The unit's next event is still appended to its own file, not to the one shown.
    m_file->AppendEvent(EventOf(0, m_now, L"next"));
    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"current", "next"}));
    EXPECT_EQ(ReadAll(older), NInstLog::LogRecordBytes(0, StampAt(m_now - 100), CStr(L"archived")));

    // An empty spec leads the reader back to the unit's own file, where the event stored while the
    // other file was shown now comes first.
    m_file->SetFileSpec(CFileSpec());
    EXPECT_EQ(read(), (std::vector<std::string>{"next", "current"}));
}

}  // namespace VESTRA_TEST_FILE
