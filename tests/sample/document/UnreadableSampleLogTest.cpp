// A sample log that cannot be read at all: its block's stored length (the 4 bytes at 14 of
// the block header) overwritten with ff ff ff 7f, so that the block no longer matches the
// file's directory, though the three entries are still in the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

class UnreadableSampleLogTest : public SampleDocumentTest {
protected:
    // A sample of three log entries, saved; its log block's body as stored.
    std::string WriteSampleOfThreeEntries()
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        sample->AddLogEntry(CTimeStamp(), CStr(u"Comment: dried overnight"));
        sample->AddLogEntry(CTimeStamp(), CStr(u"Comment: weighed twice"));
        sample->AddLogEntry(CTimeStamp(), CStr(u"Comment: sealed in the tube"));
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return BlockBytes("a.SMP", CSampleLog::kBlockId);
    }

    // The log block header's length bytes set to ff ff ff 7f.
    void DamageLogBlockLength()
    {
        std::uint32_t offset = 0;
        {
            CSubsetFile file(nullptr, Spec("a.SMP"), SHubCode(), CSubsetFile::kModeReadOnly);
            offset = file.GetDirectory()->FindEntry(CSampleLog::kBlockId).offset;
        }
        const std::filesystem::path path = program / "a.SMP";
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_GT(bytes.size(), offset + 18u);
        bytes.replace(offset + 14, 4, std::string("\xFF\xFF\xFF\x7F", 4));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string LogUnreadableText() const
    {
        return CStr(LoadFormat(38401) % Spec("a.SMP").GetFullPath().ToWide()).ToUtf8();
    }

    // The stored log's bytes are in the kept block, and the file opens again with every
    // section and nothing to tell.
    std::unique_ptr<CGasAdsSample> ExpectStoredBytesKeptAndFileWhole(const std::string& stored)
    {
        EXPECT_EQ(BlockBytes("a.SMP", 707),
                  CBytes().U8(1).U16(1).U32(static_cast<std::uint32_t>(stored.size())).Str() + stored);
        CMessageCatcher messages;
        auto reopened = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        EXPECT_TRUE(reopened->GetFallenBackSections().empty());
        EXPECT_TRUE(messages.shown->empty());
        return reopened;
    }
};

// Opened for writing: one message, in the log's own words; the log holds the one entry
// that says its stored entries could not be read (the words of a log that breaks off, at
// its start, with no time). The reports open the file again while the window holds it: no
// second message. Once every opening has closed, the next one tells it again, once.
TEST_F(UnreadableSampleLogTest, TheLogSaysSoAndTheFileIsToldOnceWhileItIsOpen)
{
    WriteSampleOfThreeEntries();
    DamageLogBlockLength();
    CMessageCatcher messages;
    {
        auto window = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        ASSERT_TRUE(window->IsOpen());
        EXPECT_EQ(window->GetFallenBackSections(), std::vector<std::uint16_t>{CSampleLog::kBlockId});
        ASSERT_EQ(messages.shown->size(), 1u);
        EXPECT_EQ(messages.shown->front(), LogUnreadableText());
        const CSampleLog& log = *window->GetSampleLog();
        ASSERT_EQ(log.GetCount(), 1u);
        EXPECT_EQ(log.GetEntries()[0].GetText(), CStr(3314u));
        EXPECT_TRUE(log.GetEntries()[0].GetTime().IsClear());

        auto reports = CreateGasAdsSample(Manager(), Spec("a.SMP"), 3);
        ASSERT_TRUE(reports->IsOpen());
        ASSERT_EQ(reports->GetSampleLog()->GetCount(), 1u);
        EXPECT_EQ(reports->GetSampleLog()->GetEntries()[0].GetText(), CStr(3314u));
        EXPECT_EQ(messages.shown->size(), 1u);
    }
    // Read alone, for its reports: told again, once, in the same words.
    auto reports = CreateGasAdsSample(Manager(), Spec("a.SMP"), 3);
    ASSERT_EQ(messages.shown->size(), 2u);
    EXPECT_EQ(messages.shown->back(), LogUnreadableText());
}

// An entry added (a comment, a run's line) writes the log anew, after the entry that says
// the stored ones could not be read; the stored log block's body goes first, byte for byte
// as the directory lists it, into the kept block (707: version 1, u16 count, u32 length and
// the bytes), so that the three entries are still in the file.
TEST_F(UnreadableSampleLogTest, ALogWrittenAnewKeepsTheStoredBytesBesideIt)
{
    const std::string stored = WriteSampleOfThreeEntries();
    DamageLogBlockLength();
    {
        CMessageCatcher messages;
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        sample->AddLogEntry(CTimeStamp(), CStr(u"Comment: checked"));
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        EXPECT_EQ(messages.shown->size(), 1u);
    }
    auto reopened = ExpectStoredBytesKeptAndFileWhole(stored);
    const CSampleLog& log = *reopened->GetSampleLog();
    ASSERT_EQ(log.GetCount(), 2u);
    EXPECT_EQ(log.GetEntries()[0].GetText(), CStr(3314u));
    EXPECT_EQ(log.GetEntries()[1].GetText(), CStr(u"Comment: checked"));
}

// A save that adds no entry (another field changed, or a save as the analysis window makes
// at Choose) writes the log anew all the same: the stored block, whose header no longer
// matches the directory, cannot stay, or no save of the file would be whole (error 1003 and
// nothing written). The stored bytes go into the kept block; the file is told about once.
TEST_F(UnreadableSampleLogTest, ASaveWithoutANewEntryWritesTheLogAnewAndIsWhole)
{
    const std::string stored = WriteSampleOfThreeEntries();
    DamageLogBlockLength();
    {
        CMessageCatcher messages;
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        sample->GetSampleInformation()->m_mass.m_sampleMass.SetValue(0.5);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        ASSERT_EQ(messages.shown->size(), 1u) << "only the log's own message";
        EXPECT_EQ(messages.shown->front(), LogUnreadableText());
    }
    auto reopened = ExpectStoredBytesKeptAndFileWhole(stored);
    EXPECT_EQ(reopened->GetSampleInformation()->m_mass.m_sampleMass.GetValue(), 0.5);
    const CSampleLog& log = *reopened->GetSampleLog();
    ASSERT_EQ(log.GetCount(), 1u);
    EXPECT_EQ(log.GetEntries()[0].GetText(), CStr(3314u));
}

}  // namespace VESTRA_TEST_FILE
