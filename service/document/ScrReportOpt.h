#pragma once
// CScrReportOpt: the report options of a service-test file (block 1053, or 1622 for the
// degassing station): a name and the list of the run's reports. Also a file of its own
// ("*.SRO"), and readable from the same block of a "*.SVT" file. The list lives in a
// sequential segment (see CScrSegmentedSection); attribute 2 of a stand-alone file is
// "ROpts". The document hands it the recording registry of its conditions' script, which
// the reports look their tables up in.

#include <memory>

#include "service/document/ScrSegmentedSection.h"

class CRecordingRegistry;
class CScrRptList;

class CScrReportOpt : public CScrSegmentedSection {
public:
    static constexpr const char16_t* kDefaultName = u"Script Test Report Options";

    // A section of the document; attaches and reads itself.
    CScrReportOpt(CScrServiceTestKind kind, CCoordSubset* document);
    // A stand-alone section on a file of its own (another file's list is read so).
    CScrReportOpt(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode);
    ~CScrReportOpt() override;

    void SetDefaults() override;
    CScrRptList& GetList() { return *m_list; }
    const CScrRptList& GetList() const { return *m_list; }
    void SetDirectory(const CRecordingRegistry* directory) { m_directory = directory; }
    const CRecordingRegistry* GetDirectory() const { return m_directory; }

    // The report-options page (template 1124) in the window.
    int CreateEditors(CContainer* container) override;

    // Title 2073 with the name (2074), then the list's tables; the last item.
    CReportDataItemBase* AddToReport(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous) const;

protected:
    CDataContainer& GetHeld() override;
    const CDataContainer& GetHeld() const override;

private:
    std::unique_ptr<CScrRptList> m_list;
    const CRecordingRegistry* m_directory = nullptr;
};
