/*
 * Lets tests run the CSampleBase code on a document whose answers are set through plain public
 * fields. CTestSample opens itself and its two sections while it is constructed, so a test can
 * change settings or save at once; when the base calls its overrides, they answer from those
 * fields and count in an SCounters that the test owns. CFakeCollectedData puts just its serial
 * number in the file and keeps its other run fields in memory. CMessageCatcher swaps in a logger
 * for its own lifetime, and CCaughtMessages fills the lists that Saw and Logged search.
 */
#pragma once
// A small sample document over a real subset file for the tests of the sample base:
// sample information, a fake collected-data section and a sample log, with counters of
// what the base asked of it. Also a catcher of the messages shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "core/io/BinaryIO.h"
#include "sample/base/SampleRunFields.h"
#include "reports/model/items/ReportModel.h"
#include "sample/base/SampleBase.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"

namespace sample_base_test {

// Differs from 303 of the collected data here and from 302 of the plain sections in the tests, so
// the block identifiers stay distinct.
constexpr std::uint16_t kTestSampleType = 300;

// The collected data as far as the base sees it: a section with the run fields. Its
// record is the serial number.
class CFakeCollectedData : public CCoordSubset, public ISampleRunFields {
public:
    using CCoordSubset::CCoordSubset;
    std::uint16_t GetBlockId() const override { return 303; }
    // Clears just the stored field; number, kind and mark keep what was last set.
    void SetDefaults() override { serial = CStr(); }
    // Grows with the serial text. Number, kind and mark take no part, as WriteBody leaves them
    // out; a field added there must be counted here and read in ReadBody in the same order.
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(serial.GetStreamSize()); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        serial.Read(in);
        return StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        serial.Write(out);
        return StreamOk(out);
    }

    CStr GetRunStartText() const override { return CStr(u"start"); }
    CStr GetRunEndText() const override { return CStr(u"end"); }
    // The times given are dropped: GetRunStartText and GetRunEndText answer fixed words, so a test
    // can look for "start" and "end" whatever the clock says.
    void SetRunStart(std::int64_t) override {}
    void SetRunEnd(std::int64_t) override {}
    std::uint16_t GetRunInstrumentNumber() const override { return number; }
    void SetRunInstrumentNumber(std::uint16_t value) override { number = value; }
    std::uint8_t GetRunInstrumentKind() const override { return kind; }
    void SetRunInstrumentKind(std::uint8_t code) override { kind = code; }
    CStr GetRunSerialNumber() const override { return serial; }
    void SetRunSerialNumber(const CStr& text) override { serial = text; }
    std::uint16_t GetRunMark() const override { return mark; }
    void SetRunMark(std::uint16_t value) override { mark = value; }

    CStr serial;
    std::uint16_t number = 0;
    std::uint8_t kind = 0;
    std::uint16_t mark = 0;
};

// Kept outside the document so that a test can still read destroyed after the sample is gone. The
// test must therefore keep it alive longer than the sample.
struct SCounters {
    int destroyed = 0;
    int collectedSaves = 0;
    int sectionWrites = 0;
};

class CTestSample : public CSampleBase {
public:
    // Without counters nothing is counted, which suits tests that look at results alone.
    CTestSample(CFileManager& manager, const CFileSpec& spec, int mode, SCounters* counters = nullptr)
        : CSampleBase(&manager, spec, mode), m_counters(counters)
    {
        // Opened here and not in the base constructor, because by now info and data exist and
        // virtual calls reach the overrides of this class. The document comes first, then its
        // sections, and the log last.
        Open();
        info.Open();
        data.Open();
        CreateSampleLog();
    }
    ~CTestSample() override
    {
        if (m_counters)
            ++m_counters->destroyed;
    }

    std::uint16_t GetBlockId() const override { return kTestSampleType; }
    CSampleInformationBase* GetSampleInformation() override { return &info; }
    const CSampleInformationBase* GetSampleInformation() const override { return &info; }
    CCoordSubset* GetCollectedData() override { return &data; }
    const CCoordSubset* GetCollectedData() const override { return &data; }
    int SaveCollectedData(CSubsetFile* file) override
    {
        // Counted before the outcome is known, so a save made to fail through failCollected counts
        // too; it returns 0 and writes nothing.
        if (m_counters)
            ++m_counters->collectedSaves;
        return failCollected ? 0 : data.WriteToFile(file);
    }
    NewSampleIDControl MakeSampleIdSettings(const CFileSpec&, const CFileSpec&) override
    {
        // Both file specs are ignored and a copy of methodSettings is handed out. A test fills
        // that field before the call, and later changes to the copy do not come back to it.
        return NewSampleIDControl(methodSettings);
    }
    // Reads no file: sectionsTaken alone decides between success (1) and failure (0).
    int LoadSectionsFrom(const CFileSpec&, int) override { return sectionsTaken ? 1 : 0; }
    bool SelectReports() override { return selectAnswer; }
    int GetSelectedReportCount() override { return selectedReports; }
    void GenerateReports(CReportModel& model) override
    {
        // Names count from 0: with generatedReports at 2 the model gets "report 0" and "report 1",
        // with 0 it gets none.
        for (int i = 0; i < generatedReports; ++i)
            model.AddReportType(CStr::FromUtf8("report " + std::to_string(i)));
    }
    void ExportXml(std::ostream& out) override { out << xml; }

    // Both sections are constructed with this document after its CSampleBase part and destroyed
    // before that part, so code in the base destructor must not use them.
    CGasAdsSmpInfo info{this};
    CFakeCollectedData data{this};
    NewSampleIDControl methodSettings;
    // The defaults of these switches let each step succeed; a test changes the one whose failure
    // it wants to see.
    bool failCollected = false;
    bool sectionsTaken = true;
    bool selectAnswer = true;
    int selectedReports = 1;
    int generatedReports = 1;
    std::string xml = "<sample/>";

protected:
    bool WriteSections(CSubsetFile* file) override
    {
        if (m_counters)
            ++m_counters->sectionWrites;
        // The information goes first, and if it cannot be written the data is not tried.
        // failCollected has no effect here, as it acts in SaveCollectedData alone.
        return info.WriteToFile(file) != 0 && data.WriteToFile(file) != 0;
    }

private:
    // Not owned and may be null, so each use tests it first.
    SCounters* m_counters;
};

// Records every message shown while it is the logger's display side.
class CCaughtMessages : public CLogUIInterface {
public:
    // The lists are shared with CMessageCatcher, which gives this object away to the logger and
    // still has to read what it collects.
    CCaughtMessages(std::shared_ptr<std::vector<std::string>> shown, std::shared_ptr<std::vector<std::string>> logged)
        : m_shown(std::move(shown)), m_logged(std::move(logged))
    {
    }
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-sample-base-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr& line) override { m_logged->push_back(line.ToUtf8()); }
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        // Answers 0 at once and opens no window, so a test never waits for a user.
        m_shown->push_back(text.ToUtf8());
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_shown;
    std::shared_ptr<std::vector<std::string>> m_logged;
};

// A logger of its own for the test, showing into a list; the former one comes back after.
class CMessageCatcher {
public:
    // Replace hands back the former logger, which is held until the destructor. The two lists are
    // already made when the body runs, since members with initializers are set up before it.
    CMessageCatcher() : m_saved(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CCaughtMessages>(shown, logged));
        // Emptied after attaching, so lines written by the attaching itself are not taken for the
        // test's own.
        shown->clear();
        logged->clear();
    }
    // Each catcher puts back the logger it found, so nested catchers must end in the reverse order
    // of their making, as local variables do.
    ~CMessageCatcher() { CLogger::Replace(m_saved); }
    bool Saw(const std::string& part) const
    {
        // Finds the part anywhere in a message, with upper and lower case kept apart; an empty
        // part matches as soon as one message was shown.
        for (const std::string& text : *shown)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }

    bool Logged(const std::string& part) const
    {
        for (const std::string& line : *logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> logged = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<CLogger> m_saved;
};

inline CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

}  // namespace sample_base_test
