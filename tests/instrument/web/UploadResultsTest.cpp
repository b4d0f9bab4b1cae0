// The sample upload job against a small service on 127.0.0.1: the upload and the query as
// the service sees them, the identity stored in the sample file, the results page and
// its address check, the refusals, and the job's time limit on a virtual clock.
#include "instrument/web/UploadResults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "LoopbackResponder.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/web/ResultsPage.h"
#include "instrument/web/WebLogin.h"
#include "isotherm/collected/CollectedDataBase.h"
#include "sample/base/SampleBase.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace instrument::web;
using sample_base_test::CMessageCatcher;
using sample_base_test::SpecOf;

namespace {

// The block id of the test's sample document, under which the fixture registers the factory that
// builds it.
constexpr std::uint16_t kUploadSampleType = 300;

// The collected data as far as the upload sees it: the run identity with the web sample.
class CUploadCollected : public CollectedDataBase {
public:
    using CollectedDataBase::CollectedDataBase;
    std::uint16_t GetBlockId() const override { return 303; }
    // Writes the subset as it stands, with nothing merged in from the file.
    int MergeAndWrite(CSubsetFile* file) override { return CCoordSubset::WriteToFile(file); }
};

class CUploadSample : public CSampleBase {
public:
    CUploadSample(CFileManager& manager, const CFileSpec& spec, int mode) : CSampleBase(&manager, spec, mode)
    {
        // The document is opened before its two sections. StoredIdentity reads the data straight
        // after construction, so whatever the file holds has to be loaded by the end of this
        // constructor.
        Open();
        info.Open();
        data.Open();
        CreateSampleLog();
    }
    std::uint16_t GetBlockId() const override { return kUploadSampleType; }
    CSampleInformationBase* GetSampleInformation() override { return &info; }
    const CSampleInformationBase* GetSampleInformation() const override { return &info; }
    CCoordSubset* GetCollectedData() override { return &data; }
    const CCoordSubset* GetCollectedData() const override { return &data; }
    int SaveCollectedData(CSubsetFile* file) override { return data.WriteToFile(file); }
    NewSampleIDControl MakeSampleIdSettings(const CFileSpec&, const CFileSpec&) override
    {
        return NewSampleIDControl();
    }
    // A fixed text, so that a test can compare the uploaded XML field exactly.
    void ExportXml(std::ostream& out) override { out << "<sample>upload</sample>"; }

    CGasAdsSmpInfo info{this};
    CUploadCollected data{this};

protected:
    bool WriteSections(CSubsetFile* file) override
    {
        // The information is written first, and if that fails the collected data is not written
        // and the save counts as failed.
        return info.WriteToFile(file) != 0 && data.WriteToFile(file) != 0;
    }
};

// Shared by the tests in this file and never set back, so tests should rely on time differences
// and not on its value.
std::uint32_t g_now = 1000;
std::uint32_t VirtualNow() { return g_now; }

std::string Body(const std::string& request)
{
    const std::size_t at = request.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : request.substr(at + 4);
}

// The text of one multipart field of a request.
std::string FormField(const std::string& request, const std::string& name)
{
    // Looks for the quoted name, skips to the blank line that ends the part's headers and takes
    // the text up to the next boundary. A part with name="UserId", a blank line and -1 gives "-1".
    // An absent field gives "<absent>", which keeps it apart from an empty one.
    const std::string head = "name=\"" + name + "\"";
    std::size_t at = request.find(head);
    if (at == std::string::npos) return "<absent>";
    at = request.find("\r\n\r\n", at);
    const std::size_t end = request.find("\r\n--", at + 4);
    return request.substr(at + 4, end - at - 4);
}

// Sets up what an upload job needs: a virtual clock, a temporary folder, a file subsystem, caught
// messages and a page opener that only records addresses. A test points the settings at a
// responder, starts a job on a saved sample, lets RunJobs drive it to its end and then looks at
// the requests, the messages and the file.
class UploadResultsTest : public ::testing::Test {
protected:
    UploadResultsTest()
    {
        // The registration outlasts the fixture, which is built anew for each test, so only the
        // first one registers the type.
        if (!IsDocumentTypeRegistered(kUploadSampleType))
            RegisterDocumentType(
                kUploadSampleType,
                [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
                    return std::make_unique<CUploadSample>(manager, spec, mode);
                },
                4);
        SetFileSubsystem(&m_subsystem);
        // The opener captures this fixture, so it must be replaced before the fixture is gone, as
        // the destructor does. Its return value comes from openerResult, which lets a test
        // simulate a failed opening.
        SetResultsPageOpener([this](const std::string& address) {
            opened.push_back(address);
            return openerResult;
        });
    }
    ~UploadResultsTest() override
    {
        SetResultsPageOpener({});
        // The subsystem is a member of this fixture, so the global pointer to it is cleared before
        // the members are destroyed.
        SetFileSubsystem(nullptr);
        GetProgramSettings().WriteString(u"private", u"QuenloURL", u"");
    }

    // A sample file saved with its sections, held for writing as an analysis leaves it.
    std::shared_ptr<CUploadSample> SavedSample(const std::string& name)
    {
        auto sample = std::make_shared<CUploadSample>(Manager(), SpecOf(m_folder / name), 4);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return sample;
    }

    CFileManager& Manager() { return m_subsystem.GetFileManager(); }

    void UseService(const LoopbackResponder& service)
    {
        // The address is stored with a space on both sides, so requests reach the responder only
        // if the job copes with them.
        GetProgramSettings().WriteString(u"private", u"QuenloURL", CStr::FromUtf8(" " + service.BaseAddress() + " "));
    }

    // Runs the shared tick on virtual time (with real time for curl) until every job has
    // finished; the virtual milliseconds that took.
    std::uint32_t RunJobs(std::uint32_t realMsPerTick = 10)
    {
        const std::uint32_t start = g_now;
        // The limit of 2000 ticks keeps a job that never finishes from hanging the test; the check
        // after the loop then reports it.
        for (int i = 0; i < 2000 && CUploadResults::CountRunning() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(realMsPerTick));
            g_now += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
        EXPECT_EQ(CUploadResults::CountRunning(), 0);
        // Unsigned subtraction gives the right span even if the clock wraps round in between.
        return g_now - start;
    }

    // The web identity as the sample file holds it now.
    std::pair<std::int64_t, CTimeStamp> StoredIdentity(const std::string& name)
    {
        // Builds a second sample from the file, so the result is what was written to disk and not
        // what the uploaded object holds in memory.
        CUploadSample reread(Manager(), SpecOf(m_folder / name), 3);
        return {reread.data.GetWebSampleId(), reread.data.GetWebModificationTime()};
    }

    // Declared first and so destroyed last: the virtual clock stays installed while the other
    // members are taken down.
    CScopedTickClock m_clock{&VirtualNow};
    TempFolder m_folder;
    CFileSubsystem m_subsystem{CStr(u"Vestra")};
    CMessageCatcher messages;
    std::vector<std::string> opened;
    int openerResult = 42;
};

// The id is 2^31 + 5, just above the largest signed 32-bit number. Cut to 32 bits it would read as
// -2147483643, so the id checks also prove that it stays 64 bits wide from the reply to the query
// and the file.
const char* const kAccepted = R"({"Success": true, "SampleId": 2147483653, "ResultsPage": "https://results.example/s/7"})";
const char* const kQueried = R"({"Success": true, "Payload": {"ModifiedDate": "2021-03-04T05:06:07"}})";

TEST_F(UploadResultsTest, UploadThenQueryStoresTheIdentityAndOpensThePage)
{
    LoopbackResponder service(std::vector<std::string>{kAccepted, kQueried});
    UseService(service);
    {
        // The test's own pointer ends with this block, so the job itself has to keep the sample
        // alive. The quote in the token shows that the header carries it unescaped.
        auto sample = SavedSample("u.SMP");
        ASSERT_TRUE(CUploadResults::Start(sample, CStr(u"tok\"en"), -1));
    }
    // Start only sets the job up; the requests go out once RunJobs fires the timers.
    EXPECT_TRUE(service.Requests().empty()) << "nothing is sent before the job timer's first tick";
    RunJobs();

    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string& upload = requests[0];
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // request begins with the line.
    EXPECT_EQ(upload.rfind("POST /api/v1/Instrument/SampleUpload HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(upload.find("\r\nX-API-Token: tok\"en\r\n"), std::string::npos);
    EXPECT_NE(upload.find("\r\nContent-Type: multipart/form-data; boundary="), std::string::npos);
    EXPECT_EQ(FormField(upload, "UserId"), "-1");
    EXPECT_EQ(FormField(upload, "FileComment"), "Results");
    EXPECT_NE(upload.find("name=\"SampleXml\"; filename=\"u.xml\""), std::string::npos);
    EXPECT_EQ(FormField(upload, "SampleXml"), "<sample>upload</sample>");

    const std::string& query = requests[1];
    EXPECT_EQ(query.rfind("GET /api/v1/Instrument/getsample/2147483653 HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(query.find("\r\nX-API-Token: tok\"en\r\n"), std::string::npos);
    EXPECT_EQ(Body(query), "");

    EXPECT_EQ(opened, std::vector<std::string>{"https://results.example/s/7"});
    EXPECT_TRUE(messages.shown->empty());
    const auto [id, modified] = StoredIdentity("u.SMP");
    EXPECT_EQ(id, 2147483653LL);
    // Years count from 1900 and months from 0, so 2021-03 is stored as 121 and 2. Weekdays count
    // from Sunday as 0.
    EXPECT_EQ(modified.GetYear(), 121);
    EXPECT_EQ(modified.GetMonth(), 2);
    EXPECT_EQ(modified.GetDay(), 4);
    EXPECT_EQ(modified.GetHour(), 5);
    EXPECT_EQ(modified.GetMinute(), 6);
    EXPECT_EQ(modified.GetSecond(), 7);
    EXPECT_EQ(modified.GetWeekday(), 4);  // a Thursday
}

TEST_F(UploadResultsTest, TheLoginsUserIdGoesWithTheUpload)
{
    LoopbackResponder service(std::vector<std::string>{kAccepted, kQueried});
    UseService(service);
    // A null sample is refused. The request count of two below shows that it sent nothing, since
    // the accepted upload accounts for both.
    EXPECT_FALSE(CWebLogin::Get().UploadSample(nullptr, CStr(u"t")));
    ASSERT_TRUE(CWebLogin::Get().UploadSample(SavedSample("v.SMP"), CStr(u"t")));
    RunJobs();
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(FormField(requests[0], "UserId"), std::to_string(CWebLogin::Get().GetUserId()));
}

TEST_F(UploadResultsTest, ASampleNameCannotAddFormOptions)
{
    LoopbackResponder service(std::vector<std::string>{kAccepted, kQueried});
    UseService(service);
    // In curl's form syntax a semicolon starts an option such as type= and a comma separates
    // files. The name has to reach the service as plain text: were it parsed, the part would get
    // the content type text or another file name.
    ASSERT_TRUE(CUploadResults::Start(SavedSample("a;type=text,filename=x.SMP"), CStr(u"t"), 3));
    RunJobs();
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(FormField(requests[0], "SampleXml"), "<sample>upload</sample>");
    EXPECT_EQ(requests[0].find("Content-Type: text\r\n"), std::string::npos);
    EXPECT_NE(requests[0].find("filename=\"a;type=text,filename=x.xml\""), std::string::npos);
    EXPECT_EQ(StoredIdentity("a;type=text,filename=x.SMP").first, 2147483653LL);
}

TEST_F(UploadResultsTest, OnlyAWebPageIsOpened)
{
    // A reply without a page, or with null, is no error: nothing opens and nothing is shown. An
    // address that is no web page warns without calling the opener. In the last row the opener is
    // called, but its result 31 counts as a failure, so the page both opens and warns; 42 counts
    // as success.
    const struct {
        const char* upload;
        int openerResult;
        bool opens;
        bool warns;
    } cases[] = {
        {R"({"Success": true, "SampleId": 5})", 42, false, false},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": null})", 42, false, false},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": "file:///etc/passwd"})", 42, false, true},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": "/usr/bin/xterm"})", 42, false, true},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": 17})", 42, false, true},  // read as "<None>"
        {R"({"Success": true, "SampleId": 5, "ResultsPage": "HTTP://results.example/a b"})", 42, false, true},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": "HTTP://results.example/a"})", 42, true, false},
        {R"({"Success": true, "SampleId": 5, "ResultsPage": "https://results.example/"})", 31, true, true},
    };
    for (const auto& c : cases) {
        LoopbackResponder service(std::vector<std::string>{c.upload, kQueried});
        UseService(service);
        // The fixture lives through the whole table, so the records of the previous row are
        // cleared here.
        opened.clear();
        messages.shown->clear();
        openerResult = c.openerResult;
        ASSERT_TRUE(CUploadResults::Start(SavedSample("p.SMP"), CStr(u"t"), 3));
        RunJobs();
        EXPECT_EQ(service.Requests().size(), 2u) << c.upload;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.upload;
        EXPECT_EQ(messages.Saw("The results page could not be opened."), c.warns) << c.upload;
        EXPECT_EQ(messages.shown->size(), c.warns ? 1u : 0u) << c.upload;
        // The id is stored whatever becomes of the results page.
        EXPECT_EQ(StoredIdentity("p.SMP").first, 5);
    }
}

TEST_F(UploadResultsTest, ARefusedUploadShowsTheServicesMessageAndSendsNoQuery)
{
    // Success must be read as true for the upload to count, so an empty reply and one that is not
    // JSON are refusals too, with "<None>" in place of the missing message. In the last row the
    // bytes C3 A9 become two characters, which take four bytes in UTF-8.
    const struct {
        const char* upload;
        const char* shown;
    } cases[] = {
        {R"({"Success": false, "ResponseMessage": "Quota exceeded", "SampleId": 9})",
         "The web service did not accept the sample: Quota exceeded"},
        {R"({"Success": false})", "The web service did not accept the sample: <None>"},
        {"", "The web service did not accept the sample: <None>"},
        {"<html>Bad gateway</html>", "The web service did not accept the sample: <None>"},
        // Each byte of the reply's text is shown as one character.
        {"{\"Success\": false, \"ResponseMessage\": \"caf\xc3\xa9\"}",
         "The web service did not accept the sample: caf\xc3\x83\xc2\xa9"},
    };
    for (const auto& c : cases) {
        LoopbackResponder service(std::vector<std::string>{c.upload, kQueried});
        UseService(service);
        messages.shown->clear();
        ASSERT_TRUE(CUploadResults::Start(SavedSample("r.SMP"), CStr(u"t"), 3));
        RunJobs();
        // The responder has a second reply ready, so a query sent by mistake would be answered and
        // counted here.
        EXPECT_EQ(service.Requests().size(), 1u) << c.upload;
        ASSERT_EQ(messages.shown->size(), 1u) << c.upload;
        EXPECT_EQ(messages.shown->front(), c.shown);
        // Stays 0 even in the first row, where the refused reply carries the id 9.
        EXPECT_EQ(StoredIdentity("r.SMP").first, 0) << c.upload;
    }
}

TEST_F(UploadResultsTest, ARefusedQueryStoresNothingButThePageStillOpens)
{
    // The upload succeeds and only the query is refused. The page comes from the upload's reply,
    // so it opens all the same, while the id is not stored without an accepted query.
    LoopbackResponder service(std::vector<std::string>{kAccepted, R"({"Success": false, "ResponseMessage": "Not found"})"});
    UseService(service);
    ASSERT_TRUE(CUploadResults::Start(SavedSample("q.SMP"), CStr(u"t"), 3));
    RunJobs();
    EXPECT_EQ(service.Requests().size(), 2u);
    EXPECT_TRUE(messages.Saw("The web service did not accept the sample: Not found"));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(StoredIdentity("q.SMP").first, 0);
}

TEST_F(UploadResultsTest, AQueryWithoutADateStoresTheIdWithoutATime)
{
    // The date cannot be read, but the query itself succeeded, so the id is kept and the time
    // stays clear.
    LoopbackResponder service(std::vector<std::string>{kAccepted, R"({"Success": true, "Payload": {"ModifiedDate": "yesterday"}})"});
    UseService(service);
    ASSERT_TRUE(CUploadResults::Start(SavedSample("d.SMP"), CStr(u"t"), 3));
    RunJobs();
    const auto [id, modified] = StoredIdentity("d.SMP");
    EXPECT_EQ(id, 2147483653LL);
    EXPECT_TRUE(modified.IsClear());
}

TEST_F(UploadResultsTest, ASilentServiceEndsTheJobAtItsLimit)
{
    LoopbackResponder service("", /*silent=*/true);
    UseService(service);
    ASSERT_TRUE(CUploadResults::Start(SavedSample("s.SMP"), CStr(u"t"), 3));
    // Sleeps only 2 ms per tick, as there is no reply to wait for. The limit of 60000 ms has to
    // fit into the 2000 ticks of RunJobs, which takes a tick of at least 30 ms.
    const std::uint32_t took = RunJobs(2);
    // The limit is noticed on a tick and not at the exact millisecond, so up to two ticks more are
    // allowed.
    EXPECT_GE(took, 60000u);
    EXPECT_LE(took, 60000u + 2 * CTimeOneShot::kTickMs);
    EXPECT_EQ(service.Requests().size(), 1u);
    // Running out of time shows no message and leaves the file without an id.
    EXPECT_TRUE(messages.shown->empty());
    EXPECT_EQ(StoredIdentity("s.SMP").first, 0);
}

TEST_F(UploadResultsTest, ATokenWithALineBreakSendsNothing)
{
    LoopbackResponder service(std::vector<std::string>{kAccepted, kQueried});
    UseService(service);
    // A line break would end the token's header and begin another one. Start still accepts the
    // job, which then finishes without sending.
    ASSERT_TRUE(CUploadResults::Start(SavedSample("t.SMP"), CStr(u"t\r\nX-Evil: 1"), 3));
    // Well below the 60000 ms limit, so the job ended by itself and did not time out.
    EXPECT_LT(RunJobs(), 1000u);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(UploadResultsTest, AFileThatIsNoSampleIsNotUploaded)
{
    LoopbackResponder service(std::vector<std::string>{kAccepted, kQueried});
    UseService(service);
    // Built but not saved, so there is no sample file behind it. Start refuses at once: it returns
    // false, shows a message and leaves no job running.
    auto sample = std::make_shared<CUploadSample>(Manager(), SpecOf(m_folder / "never-saved.SMP"), 4);
    EXPECT_FALSE(CUploadResults::Start(sample, CStr(u"t"), 3));
    EXPECT_EQ(CUploadResults::CountRunning(), 0);
    EXPECT_FALSE(messages.shown->empty());
    EXPECT_TRUE(service.Requests().empty());
}

TEST(ResultsPage, OnlyAbsoluteHttpAndHttpsAddressesAreWebPages)
{
    const struct {
        const char* address;
        bool page;
    } cases[] = {
        {"https://results.example/s/7", true},
        {"http://results.example", true},
        {"HTTPS://results.example?x=1", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://results.example/", false},
        {"https://results.example/a b", false},
        {"https://results.example/\n", false},
        {"<None>", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebPageAddress(c.address), c.page) << c.address;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
