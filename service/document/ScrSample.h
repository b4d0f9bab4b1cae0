#pragma once
// CScrSample: the service-test document ("*.SVT", or "*.SVT-Q38" for the degassing
// station). Its sections: the script sample information (1051), the test conditions
// with the script (1052/1621), the report options with the report list (1053/1622), the
// collected data of the run (1054) and the sample log (705). The document's own block is
// 1050 or 1620. The sequential segments of the conditions and report options lie from
// 3100 on, so the file's header-id limit is 3100.
//
// Open modes: 3 read for use (the run, the schedulers, reports), 4 shown in a window,
// 5 being written by a running test (only the collected data and the log are saved),
// 8 and 10 the whole document is saved.

#include <cstdint>
#include <memory>
#include <vector>

#include "sample/base/SampleBase.h"
#include "service/document/ScrServiceTestKind.h"

class CFileManager;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CScrAnalysisCond;
class CScrCollectedData;
class CScrReportOpt;
class CScrSampleInfo;
class CScrSegmentedSection;

class CScrSample : public CSampleBase {
public:
    // Run files wrap after this many numbers.
    static constexpr std::uint16_t kNameCounterLimit = 60000;
    static constexpr std::uint16_t kHeaderIdLimit = NScrBlocks::kFirstSegmentId;

    // Builds the sections (each only when the one before is open), links the log and the
    // script's recording registry, attaches; reports a failure when asked.
    CScrSample(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode, bool reportErrors);
    ~CScrSample() override;
    CScrSample(const CScrSample&) = delete;
    CScrSample& operator=(const CScrSample&) = delete;

    std::uint16_t GetBlockId() const override { return NScrBlocks::DocumentBlock(m_kind); }
    CScrServiceTestKind GetKind() const { return m_kind; }

    // ---- Sections (null when construction stopped before them) ---------------------------
    CScrSampleInfo* GetSampleInfo() const { return m_info.get(); }
    CScrAnalysisCond* GetAnalysisCond() const { return m_conditions.get(); }
    CScrReportOpt* GetScrReportOpt() const { return m_reportOptions.get(); }
    CScrCollectedData* GetScrCollectedData() const { return m_collectedData.get(); }
    CSampleInformationBase* GetSampleInformation() override;
    const CSampleInformationBase* GetSampleInformation() const override;
    CCoordSubset* GetCollectedData() override;
    const CCoordSubset* GetCollectedData() const override;
    // Every section and the log exist.
    bool IsComplete() const;
    // The blocks of the sections (conditions, report options) whose stored records could
    // not be read: they opened with their defaults and keep their stored records through
    // saves until their contents change. Opened for writing, the user is told of them.
    std::vector<std::uint16_t> GetUnreadableSections() const;

    // ---- Open failures ----------------------------------------------------------------------
    // Not open with open-status kind 4 or 5: a file that is no data file is called damaged
    // in words, any other by warning 2061 with the path and the file error; with detail 2
    // (refused by a run) warning 2060, with detail 3 (held for writing elsewhere) 2064. Said
    // once: the document's maker and whoever opened it through that maker both ask.
    void ReportOpenFailure() override;

    // ---- Reading, writing, saving -------------------------------------------------------------
    // The own record, then every section and the log; any failure resets the document.
    int ReadFromFile(CSubsetFile* file) override;
    // Header-id limit 3100, the held segments dropped (the own file), attribute 0 of a
    // root, then the sample base's write over every section and the log.
    int WriteToFile(CSubsetFile* file) override;
    // Mode 5: the collected data (told to the other holders) and the log.
    int SaveCollectedData(CSubsetFile* file) override;
    // The sample base's reset (state 8), then every section and the log.
    void SetDefaults() override;

    // ---- File types (ScrSampleFileTypes.cpp) -------------------------------------------------
    // Kind 0: the documents of 1050 ("*.SVT") and the stand-alone sections of 1052
    // ("*.SAC") and 1053 ("*.SRO"); kind 1 the same with 1620, 1621 and 1622; any other
    // kind nothing. The documents live on the program's file manager.
    static void RegisterFileTypes(std::int32_t kind);
    // A document of the kind on the program's file manager, errors reported; null without one.
    static std::unique_ptr<CScrSample> OpenFile(CScrServiceTestKind kind, const CFileSpec& spec, int openMode);
    // Lets the user pick files of the kind (0 "*.SVT", 1 "*.SVT-Q38") and opens each in its
    // window (mode 4). Defined on the window side (service/gui/ScrSampleOpenFiles.cpp).
    static void OpenFiles(std::int32_t kind);

    // ---- Set-up ---------------------------------------------------------------------------------
    // Only in state 8: the information, the conditions and the report options load from
    // the file (read-only), in this order; whether all three did.
    bool CopySetupFrom(const CFileSpec& spec);
    // The run file's name for the counter, see ScrSampleNaming.cpp; empty when none is free.
    CFileSpec MakeFileName(CFileSpec& spec, std::uint16_t* counter, const CStr& prefix, const CStr& directory) const;
    NewSampleIDControl MakeSampleIdSettings(const CFileSpec& target, const CFileSpec& source) override;

    // ---- Editors (ScrDocumentEditors.cpp; the windows are service/gui's) ----------------------
    // The sample editor (template 1120) as the window's view.
    int CreateBasicEditor(CContainer* container) override;
    // The set-up pages: information (1121), conditions (1122), report options (1124).
    int CreateEditors(CContainer* container) override;
    bool CreatePages(CContainer* container);

    // ---- Reports (ScrSampleReports.cpp) ------------------------------------------------------------
    // The check report, then one report per selected report that has output.
    void GenerateReports(CReportModel& model) override;
    void AddCheckReport(CReportModel& model);
    void AddReportHeader(CReportTypeData& report, bool full);
    // The set-up summary as a new report type named after the file.
    void AddSummaryReport(CReportModel& model);
    // The set-up tables behind the item, into the given report type; the last item.
    CReportDataItemBase* AddSetupTables(CReportTypeData& report, CReportModel& model, CReportDataItemBase* previous);
    // The report list's choice (an installed dialog); false when cancelled or without one.
    bool SelectReports() override;
    int GetSelectedReportCount() override;

protected:
    bool WriteSections(CSubsetFile* file) override;
    // The service-test file keeps no identifier block.
    void OnOpened() override;

private:
    void BuildSections();
    void SetHeaderIdLimit();
    std::vector<const CScrSegmentedSection*> UnreadableSections() const;
    void TellUnreadableSections() const;
    CReportDataItemBase* AddSectionTables(CReportTypeData& report, CReportModel& model,
                                          CReportDataItemBase* previous);

    CScrServiceTestKind m_kind;
    bool m_openFailureReported = false;
    std::unique_ptr<CScrSampleInfo> m_info;
    std::unique_ptr<CScrAnalysisCond> m_conditions;
    std::unique_ptr<CScrReportOpt> m_reportOptions;
    std::unique_ptr<CScrCollectedData> m_collectedData;
};
