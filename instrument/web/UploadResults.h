#pragma once
// The upload of one finished sample to the web service, driven by the instrument timers
// on the user-interface thread and never blocking it: the sample's XML export goes up,
// the identifier and date that the service gives it are fetched and stored in the
// sample's collected data, and the results page the service names is opened. Each job
// belongs to itself and is deleted when it has finished, after its time limit at the
// latest.

#include <cstdint>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/web/ExecuteAndWait.h"

class CSampleBase;

namespace instrument::web {
class CWebCallFiles;
struct ServiceDate;
}  // namespace instrument::web

class CUploadResults : public CTimeOneShotEvH, public CExecuteAndWait::CObs {
public:
    enum EState : std::int32_t {
        kUploadToSend = 0,
        kUploadRunning = 1,
        kQueryToSend = 2,
        kQueryRunning = 3,
        kFinished = 4,
    };

    // Writes the sample's XML export beside its file and starts the job; false (the
    // export's failure shown, nothing sent) when the export cannot be written, since an
    // older export beside the file would go up in its place.
    static bool Start(std::shared_ptr<CSampleBase> sample, const CStr& token, std::int32_t userId);
    // The jobs that have not finished yet.
    static int CountRunning();

    void OnTimer() override;
    void OnFinished() override;
    void OnTimeout() override;

private:
    CUploadResults(std::shared_ptr<CSampleBase> sample, const CStr& token, std::int32_t userId,
                   const CFileSpec& sampleXml);
    ~CUploadResults() override;
    CUploadResults(const CUploadResults&) = delete;
    CUploadResults& operator=(const CUploadResults&) = delete;

    void SendUpload();
    void SendQuery();
    // Starts curl with the arguments made for the call's own files. A call that cannot be
    // prepared (no files, a token with a line break) ends the job with nothing sent; a
    // curl that cannot start reports nothing, so the job ends by its limit.
    template <class MakeArguments>
    void Send(const MakeArguments& makeArguments);
    void ReadUploadReply(const std::string& reply);
    void ReadQueryReply(const std::string& reply);
    void StoreWebIdentity(const instrument::web::ServiceDate* modified);
    static void ShowRefusal(const std::string& message);

    std::shared_ptr<CSampleBase> m_sample;
    CStr m_token;
    std::int64_t m_sampleId = 0;
    std::int32_t m_state = kUploadToSend;
    std::int32_t m_userId;
    CFileSpec m_sampleXml;
    std::string m_resultsPage;
    std::unique_ptr<instrument::web::CWebCallFiles> m_files;
    std::unique_ptr<CExecuteAndWait> m_runner;
    CTimeOneShot m_timer;
    CTickStopwatch m_started;
};
