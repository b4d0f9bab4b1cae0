#pragma once
// A script job of the tests: a fixed data type, no data beyond it, run and waited for.

#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRScript.h"

#include <memory>

class CTestScriptJob : public CUDRScript {
public:
    CTestScriptJob(std::shared_ptr<CUDRSubReport> output, const CStr& script,
                   const CStr& dataType = CStr(u"Physisorption"))
        : CUDRScript(std::move(output), CStr(u"Pre: "), script), m_dataType(dataType) {}
    CStr GetDataType() const override { return m_dataType; }
    bool FillData(boost::python::dict&) override { return true; }

private:
    CStr m_dataType;
};

struct SScriptRun {
    bool ok = false;
    CStr error;
    std::shared_ptr<CUDRSubReport> output;
};

// Posts the script, waits for it and answers what it left.
SScriptRun RunScript(const char* utf8Script, const CStr& dataType = CStr(u"Physisorption"));
