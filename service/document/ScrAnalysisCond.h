#pragma once
// CScrAnalysisCond: the test conditions of a service-test file (block 1052, or 1621 for
// the degassing station): a name and the instrument script the run sends. Also a file of
// its own ("*.SAC"), and readable from the same block of a "*.SVT" file. The script lives
// in a sequential segment (see CScrSegmentedSection); attribute 2 of a stand-alone file
// is "AnlCond".

#include <memory>

#include "service/document/ScrSegmentedSection.h"

class CScrAnlScript;
class CWnd;

class CScrAnalysisCond : public CScrSegmentedSection {
public:
    static constexpr const char16_t* kDefaultName = u"Script Test Conditions";

    // A section of the document; attaches and reads itself.
    CScrAnalysisCond(CScrServiceTestKind kind, CCoordSubset* document);
    // A stand-alone conditions file opened in the mode; attaches and reads itself.
    CScrAnalysisCond(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode);
    ~CScrAnalysisCond() override;

    void SetDefaults() override;
    CScrAnlScript& GetScript() { return *m_script; }
    const CScrAnlScript& GetScript() const { return *m_script; }

    // The conditions page (template 1122) in the window.
    int CreateEditors(CContainer* container) override;

    // Title 2071 with the name (2072), then the script's steps; the last item.
    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous) const;

protected:
    CDataContainer& GetHeld() override;
    const CDataContainer& GetHeld() const override;

private:
    std::unique_ptr<CScrAnlScript> m_script;
};
