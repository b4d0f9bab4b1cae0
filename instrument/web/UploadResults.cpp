#include "instrument/web/UploadResults.h"

#include <ctime>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/web/ResultsPage.h"
#include "instrument/web/WebCallFiles.h"
#include "instrument/web/WebCommand.h"
#include "instrument/web/WebLogin.h"
#include "instrument/web/WebReplies.h"
#include "isotherm/collected/CollectedDataBase.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SampleReports.h"

using namespace instrument::web;

namespace {

constexpr unsigned kRefusedWarning = 3155;
// The job timer comes back at once (on the next shared tick) until the job has finished.
constexpr std::uint32_t kJobTickMs = 1;

int& RunningJobs() {
    static int count = 0;
    return count;
}

// The service's date as that local calendar time; a cleared stamp when there is none.
CTimeStamp LocalStamp(const ServiceDate* date) {
    CTimeStamp stamp;
    stamp.Clear();
    if (!date) return stamp;
    std::tm tm{};
    tm.tm_year = date->year - 1900;
    tm.tm_mon = date->month - 1;
    tm.tm_mday = date->day;
    tm.tm_hour = date->hour;
    tm.tm_min = date->minute;
    tm.tm_sec = date->second;
    tm.tm_isdst = -1;  // as the local rules have it on that day
    std::mktime(&tm);  // fills the weekday, the day of the year and the daylight flag
    stamp.SetFromTm(tm);
    return stamp;
}

// A text of the reply as it is shown: each byte one character.
std::wstring ShownText(const std::string& bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool CUploadResults::Start(std::shared_ptr<CSampleBase> sample, const CStr& token, std::int32_t userId) {
    if (!sample) return false;
    const CFileSpec sampleFile = sample->GetFileSpec();
    if (!ExportSampleFileAsXml(sampleFile)) return false;
    CFileSpec sampleXml = sampleFile;
    sampleXml.SetExtension(CStr(u"xml"));
    new CUploadResults(std::move(sample), token, userId, sampleXml);  // deletes itself when done
    return true;
}

int CUploadResults::CountRunning() { return RunningJobs(); }

CUploadResults::CUploadResults(std::shared_ptr<CSampleBase> sample, const CStr& token, std::int32_t userId,
                               const CFileSpec& sampleXml)
    : m_sample(std::move(sample)), m_token(token), m_userId(userId), m_sampleXml(sampleXml) {
    ++RunningJobs();
    m_timer.SetHandler(this);
    m_timer.Start(kJobTickMs);
}

CUploadResults::~CUploadResults() {
    m_timer.Stop();
    m_runner.reset();
    m_files.reset();
    --RunningJobs();
}

void CUploadResults::OnTimer() {
    if (m_started.Elapsed() >= static_cast<std::uint32_t>(kWebJobLimitMs)) m_state = kFinished;
    switch (m_state) {
    case kUploadToSend:
        SendUpload();
        break;
    case kQueryToSend:
        SendQuery();
        break;
    case kFinished:
        delete this;
        return;
    default:
        break;
    }
    m_timer.Start(kJobTickMs);
}

template <class MakeArguments>
void CUploadResults::Send(const MakeArguments& makeArguments) {
    m_runner.reset();
    m_files = std::make_unique<CWebCallFiles>();
    if (!m_files->WriteHeader(TokenHeaderLine(m_token.ToUtf8()))) {
        m_state = kFinished;
        return;
    }
    const std::string base = ConfiguredServiceAddress();
    m_runner = std::make_unique<CExecuteAndWait>(makeArguments(base, m_files->Paths()), kWebJobLimitMs, this);
}

void CUploadResults::SendUpload() {
    m_state = kUploadRunning;
    const std::string xmlPath = m_sampleXml.GetFullPath().ToUtf8();
    Send([&](const std::string& base, const WebCallFiles& files) {
        return UploadArguments(base, m_userId, xmlPath, files);
    });
}

void CUploadResults::SendQuery() {
    m_state = kQueryRunning;
    Send([&](const std::string& base, const WebCallFiles& files) { return QueryArguments(base, m_sampleId, files); });
}

void CUploadResults::OnFinished() {
    m_timer.Stop();
    const std::string reply = m_files ? m_files->TakeReply() : std::string();
    if (m_state == kUploadRunning)
        ReadUploadReply(reply);
    else if (m_state == kQueryRunning)
        ReadQueryReply(reply);
    else
        m_state = kFinished;
    m_timer.Start(kJobTickMs);
}

void CUploadResults::OnTimeout() {
    m_state = kFinished;
    m_timer.Start(kJobTickMs);
}

void CUploadResults::ReadUploadReply(const std::string& reply) {
    const UploadReply upload = instrument::web::ReadUploadReply(reply);
    if (!upload.success) {
        ShowRefusal(upload.message);
        m_state = kFinished;
        return;
    }
    m_sampleId = upload.sampleId;
    if (upload.resultsPage) m_resultsPage = *upload.resultsPage;
    m_state = kQueryToSend;
}

void CUploadResults::ReadQueryReply(const std::string& reply) {
    const QueryReply query = instrument::web::ReadQueryReply(reply);
    if (query.success)
        StoreWebIdentity(query.modified ? &*query.modified : nullptr);
    else
        ShowRefusal(query.message);
    if (!m_resultsPage.empty()) OpenResultsPage(m_resultsPage);
    m_state = kFinished;
}

void CUploadResults::StoreWebIdentity(const ServiceDate* modified) {
    if (auto* data = dynamic_cast<CollectedDataBase*>(m_sample->GetCollectedData()))
        data->SetWebIdentity(m_sampleId, LocalStamp(modified));
    m_sample->Save(CFileSpec::Empty());
}

void CUploadResults::ShowRefusal(const std::string& message) {
    CLogMessage().Warning(CStr(LoadFormat(kRefusedWarning) % ShownText(message)));
}
