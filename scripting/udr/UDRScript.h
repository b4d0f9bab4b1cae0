#pragma once
// The job that runs one user script on the interpreter's thread: it fills the script's
// input data, builds the module "orx" afresh, runs the script inside it and harvests the
// graphs, tables and summaries the script declared into an output list. An interpreter
// error ends the run with its traceback as the error text.

#include "core/text/Str.h"
#include "scripting/controls/UDRControlSet.h"
#include "scripting/python/PyScriptBase.h"
#include "scripting/thread/PySemaphore.h"

#include <memory>
#include <vector>

namespace boost::python {
class dict;
}

class CUDRSubReport;
class IUDRMetalListHolder;
struct SUDRMetal;

class CUDRScript : public CPyScriptBase {
public:
    CUDRScript(std::shared_ptr<CUDRSubReport> output, const CStr& titlePrefix, const CStr& script);

    bool Run() override;
    void OnSuccess() override;
    void OnFailure() override;

    // The sample-type text that the module checks.
    virtual CStr GetDataType() const = 0;
    // Puts the run's data into the parameter dict; false ends the run without outputs.
    virtual bool FillData(boost::python::dict& parameters) = 0;

    // Puts one dict per metal into the given dict under the metal's name.
    virtual void AddMetals(boost::python::dict& metals, const IUDRMetalListHolder& holder);
    virtual void AddMetals(boost::python::dict& metals, const std::vector<SUDRMetal>& list);

    // The name the traceback gives the user's script ('File "Surface.py", line 4'); set before
    // the job is posted.
    void SetScriptName(const CStr& name) { m_scriptName = name; }
    // Read by the caller after the wait.
    CStr GetErrorText() const { return m_errorText; }
    const std::shared_ptr<CUDRSubReport>& GetOutput() const { return m_output; }
    CPySemaphore& Completion() { return m_completion; }
    // The script's first declared control set, and every further one: those of its
    // output list, so that they outlive the run.
    SUDRControlSet& FirstControls() { return *m_firstControls; }
    SUDRControlSet& SecondControls() { return *m_secondControls; }

private:
    bool RunScript();

    std::shared_ptr<CUDRSubReport> m_output;
    CStr m_titlePrefix;
    CStr m_script;
    CStr m_scriptName;
    CStr m_errorText;
    CPySemaphore m_completion{0, 1};
    std::shared_ptr<SUDRControlSet> m_firstControls;
    std::shared_ptr<SUDRControlSet> m_secondControls;
};
