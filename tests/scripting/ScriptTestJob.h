#pragma once
// A script job of the tests: a fixed data type, no data beyond it, run and waited for.

#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRScript.h"

#include <memory>
#include <string>

class CTestScriptJob : public CUDRScript {
public:
    // data: a Python dict expression whose entries join the parameter dict.
    CTestScriptJob(std::shared_ptr<CUDRSubReport> output, const CStr& script,
                   const CStr& dataType = CStr(u"Physisorption"), std::string data = "{}")
        : CUDRScript(std::move(output), CStr(u"Pre: "), script), m_dataType(dataType), m_data(std::move(data)) {}
    CStr GetDataType() const override { return m_dataType; }
    bool FillData(boost::python::dict& parameters) override;

private:
    CStr m_dataType;
    std::string m_data;
};

struct SScriptRun {
    bool ok = false;
    CStr error;
    std::shared_ptr<CUDRSubReport> output;
    std::shared_ptr<CTestScriptJob> job;
};

// Posts the script, waits for it and answers what it left.
SScriptRun RunScript(const char* utf8Script, const CStr& dataType = CStr(u"Physisorption"),
                     const std::string& data = "{}");
