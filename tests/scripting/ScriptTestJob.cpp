/*
 * Runs one script as a job: RunScript posts it, blocks until its completion, then hands back the
 * success flag, the error text, the output and the job itself, whose controls a test can inspect.
 */
#include "tests/scripting/ScriptTestJob.h"

#include "scripting/python/PyManager.h"

#include <boost/python.hpp>

namespace {

class CResultJob : public CTestScriptJob {
public:
    using CTestScriptJob::CTestScriptJob;
    void OnSuccess() override {
        // Set before the base call, so that the flag is already there if that call wakes the
        // waiter.
        ok = true;
        CTestScriptJob::OnSuccess();
    }
    bool ok = false;
};

}  // namespace

bool CTestScriptJob::FillData(boost::python::dict& parameters) {
    // An entry of the expression replaces a parameter of the same key.
    parameters.update(boost::python::eval(boost::python::str(m_data)));
    return true;
}

SScriptRun RunScript(const char* utf8Script, const CStr& dataType, const std::string& data) {
    SScriptRun run;
    run.output = std::make_shared<CUDRSubReport>();
    auto job = std::make_shared<CResultJob>(run.output, CStr::FromUtf8(utf8Script), dataType, data);
    // A refused post leaves ok false and job null.
    if (!CPyManager::Instance().PostJob(job))
        return run;
    job->Completion().Wait();
    run.ok = job->ok;
    run.error = job->GetErrorText();
    run.job = job;
    return run;
}
