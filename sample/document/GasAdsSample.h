#pragma once
// CGasAdsSample: the gas-adsorption sample document (file type "*.SMP", block 300). It
// owns its sections - sample information (301), sample tube (1021), degas conditions
// (725), analysis conditions (302), report options (304) and collected data (303) - and
// shares the sample log (705) and the new-sample-id control (250) of CSampleBase.
//
// Blocks are written in the order 250 (methods and default samples only), 300 or 338,
// 301, 1021, 725, 302, 304, 303, 705. Opening wires the sections to each other, reads
// the collected data once over them, upgrades older collected data of files whose flag
// 1031 is set, moves files of the older family programs to their newer identities,
// replaces an adsorptive never chosen by the library's "N2" and then reduces the
// collected points, as reading the whole document does. A section whose record (or the
// sample log, whose block) could not be read opens with its defaults; when the file is
// held for writing the user is told which. A save into the file keeps such a block as
// it is until the section's contents change (the user replaces them); only then is it
// written over.
//
// CGasAdsMethod (block 338) and CGasAdsDefaultSample differ only in their type id and
// in what they read and write.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "reports/model/options/ReportTablesDocument.h"
#include "sample/base/SampleBase.h"
#include "sample/reportopt/GasAdsReportOpt.h"

class CAnalysisCondAdsorptiveData;
class CDegasCond;
class CExportOptions;
class CFileErrorGathering;
class CFileManager;
class CGasAdsAnalysisCond;
class CGasAdsCollectedData;
class CGasAdsSmpInfo;
class CReportDataItemBase;
class GAD;
class IReferenceExportHost;
class ISampleScriptDictionary;
class CSampleTube;
class CWnd;
class ISampleTubeFreeSpace;
namespace NLegacySample {
enum class EReader;
}

class CGasAdsSample : public CSampleBase, public IReportTablesDocument {
public:
    static constexpr std::uint16_t kTypeId = 300;
    // Flags of ResetCollectedData.
    static constexpr int kResetDataAndPoints = 4;
    static constexpr int kResetDataOnly = 8;

    // Binds the document to the file in the open mode and builds its sections; the
    // factories then run the post-open step (PostOpen).
    CGasAdsSample(CFileManager& manager, const CFileSpec& spec, int openMode);
    ~CGasAdsSample() override;
    CGasAdsSample(const CGasAdsSample&) = delete;
    CGasAdsSample& operator=(const CGasAdsSample&) = delete;

    std::uint16_t GetBlockId() const override { return kTypeId; }

    // ---- Sections (null when construction stopped before them) ---------------------------
    CGasAdsSmpInfo* GetSmpInfo() const { return m_sampleInfo.get(); }
    CSampleTube* GetSampleTube() const { return m_sampleTube.get(); }
    CDegasCond* GetDegasCond() const { return m_degasCond.get(); }
    CGasAdsAnalysisCond* GetAnalysisCond() const { return m_analysisCond.get(); }
    CAnalysisCondAdsorptiveData* GetAnalysisAdsorptive() const { return m_adsorptive; }
    CGasAdsReportOpt* GetReportOptions() const override { return m_reportOptions.get(); }
    CGasAdsCollectedData* GetGasAdsCollectedData() const { return m_collectedData.get(); }
    CSampleInformationBase* GetSampleInformation() override;
    const CSampleInformationBase* GetSampleInformation() const override;
    CCoordSubset* GetCollectedData() override;
    const CCoordSubset* GetCollectedData() const override;
    // The second 16-bit setting of the sample information; 0 without one.
    std::uint16_t GetSampleInfoSetting() const;

    // ---- Opening -------------------------------------------------------------------------
    // Attaches the document (reading its own record when read is set), then the family
    // migration, the "N2" replacement of an unchosen adsorptive, the collected data's
    // property file and REFPROP model, and the notice of sections that fell back.
    void PostOpen(bool read);
    // Block ids of the sections (and of the sample log, 705) that opened with their
    // defaults although the file held a document, or (the log) with only the entries read
    // before one that could not be; in write order.
    const std::vector<std::uint16_t>& GetFallenBackSections() const { return m_fallenBack; }
    // What went wrong while the document was read (gathered, not shown), said once: the
    // parts that fell back to their defaults (already told when the file is open for
    // writing), else the first error of the file.
    void TellReadErrors(const CFileErrorGathering& errors) const;

    // ---- Reading and writing ---------------------------------------------------------------
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;
    int Save(const CFileSpec& spec) override;
    int SaveCollectedData(CSubsetFile* file) override;

    // ---- Record, state and resets ------------------------------------------------------------
    // The base reset, then the sample information, analysis conditions, adsorptive, report
    // options and collected data; tube, degas conditions and log stay.
    void SetDefaults() override;
    // The base's state change; on state 2 (an analysis starts) the report options take
    // the analysis adsorptive's name.
    void SetState(std::uint16_t state) override;
    // Flags 4: the collected data and its points to defaults; 8: the collected data
    // only; others nothing. The window is hidden meanwhile.
    void ResetCollectedData(CWnd* window, int flags);
    // The state passes the main window's filter and the collected data holds points.
    bool HasReportableData() const;

    // ---- Hub -------------------------------------------------------------------------------
    // Its own file keeps CSampleBase's arbitration; a request of kind 0 about any other
    // code is answered with a supply.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;

    // ---- Naming ------------------------------------------------------------------------------
    // The new-sample-id control of a new sample made from the template file, and the new
    // sample's file specification (empty when none can be had).
    NewSampleIDControl MakeNewSampleIdControl(CFileSpec& newSample, const CFileSpec& templateFile);
    NewSampleIDControl MakeSampleIdSettings(const CFileSpec& target, const CFileSpec& source) override;

    // ---- Editors and interactive pages (GasAdsSampleEditors.cpp) ------------------------------
    // The document window's layouts: the basic view is the simple editor, the section view
    // one tab per section, and the report pages are the interactive pages (offered only
    // with the isotherm report, without which none opens). The editors themselves are
    // windows: the window side installs their makers at start-up
    // (SectionEditorMakers<CGasAdsSample> and the sections' own); none open without them.
    int CreateBasicEditor(CContainer* container) override;
    int CreateEditors(CContainer* container) override;
    int GetPageCount() override;
    CStr GetPageCaption(int index) override;
    int CreatePageEditors(CContainer* container, int page) override;
    // The view of the window's basic layout: the simple editor of the document's class
    // (sample 5431, method 5541, default sample 5366); false, with message 1771, when its
    // template cannot be made, and without a window.
    bool OpenSimpleEditor(CContainer* window);
    // The section layout: the sample-information editor (with the tube), the degas-conditions
    // editor (only with the degas switch on), the analysis-conditions editor and the
    // report-options editor; stops at the first that cannot be made.
    bool OpenEditor(CContainer* window);
    using CSampleBase::OpenEditor;
    // The interactive pages the report types in the report options' list offer now,
    // numbered in list order.
    int GetInteractivePageCount();
    void GetInteractivePageTitle(CStr& title, int page);
    // 0 without the isotherm report type (102) or when no report type owns the page.
    int OpenInteractivePage(CContainer* window, int page);

    // ---- Imports (GasAdsSampleImport*.cpp, SampleConditionsLoad.cpp) --------------------------
    // Resets the document and fills it from an older or foreign file, the reader chosen by
    // the extension (".MGD", ".HIsh") or the name's first two letters ("SI", "SM", "SK").
    // 1 on success, 0 on failure; texts for the user are appended to errorText.
    int ImportForeignFile(CStr& errorText, const CFileSpec& file);
    int ImportMgdFile(CStr& errorText, const CFileSpec& file);
    int ImportHIshFile(CStr& errorText, const CFileSpec& file);
    int ImportLegacySampleFile(CStr& errorText, const CFileSpec& file);
    int ImportLegacyKrSampleFile(CStr& errorText, const CFileSpec& file);
    int ImportLegacyMethodFile(CStr& errorText, const CFileSpec& file);
    // The legacy and ".MGD" readers once their record is read (the fuzz targets drive them
    // without the file); file: where the record came from (its parent folder holds the
    // legacy gas-data files) and what error texts name.
    int ImportLegacyRecord(CStr& errorText, const CFileSpec& file, NLegacySample::EReader reader,
                           std::vector<std::uint8_t> record);
    int ImportMgdRecord(CStr& errorText, const CFileSpec& file, const std::vector<std::uint8_t>& record);
    // Takes the conditions of another sample file (only in state 8 or 64 unless forced);
    // all or nothing: whether every section could be loaded.
    int LoadConditionsFrom(const CFileSpec& other, bool force);
    // A method or template file chosen for the sample: its conditions (a non-zero flag
    // forces the load whatever the state).
    int LoadSectionsFrom(const CFileSpec& spec, int flag) override { return LoadConditionsFrom(spec, flag != 0); }

    // ---- Reports ---------------------------------------------------------------------------
    int GetSelectedReportCount() override;
    // The user ticks the report types in the selection dialog; true when confirmed.
    bool SelectReports() override;
    // Runs a report generator over the sample into the model (GasAdsReportGen.cpp).
    void GenerateReports(CReportModel& model) override;

    // ---- Exports and report outputs (GasAdsSampleExports.cpp, GasAdsSampleReportTables.cpp,
    //      GasAdsSampleReference.cpp) ---------------------------------------------------------
    // The sample as XML ("root" of type "GasAdsSample", version 1.0): sample information,
    // collected data with its adsorption and desorption points, report options.
    void ExportXml(std::ostream& out) override;
    // The same with the given isotherm (null: none, so no point data and no density
    // conversion factor).
    void ExportXml(std::ostream& out, const GAD* isotherm);
    // The seven scalars of the sample, then, with an isotherm, the adsorption branch's
    // relative pressures, absolute pressures and quantities adsorbed.
    void ExportToScript(ISampleScriptDictionary& dictionary);
    // The sample's report tables after the cursor, as the export options select; returns
    // the new cursor. Headings only with the headings switch.
    CReportDataItemBase* WriteReportTables(CReportModel& model, CReportTypeData& page, const CExportOptions& options,
                                           CReportDataItemBase* cursor);
    // The export page of the export run.
    void WriteReportTables(CReportTypeData& page, CReportModel& model, const CExportOptions& options) override;
    // The report tables with headings and the collected data, without sections or log.
    CReportDataItemBase* WriteDescription(CReportModel& model, CReportTypeData& page, CReportDataItemBase* cursor);
    // The sample's part of the options report: every section with its heading, then the
    // report options with every selected report type's options.
    CReportDataItemBase* WriteOptionsReport(CReportModel& model, CReportTypeData& page, CReportDataItemBase* cursor);
    // The reference kinds 9 ("*.ALS") and 10 ("*.THK"); run on every opening.
    void RegisterReferenceTypes();
    // The file types of the reference kinds: the save-as offers them.
    std::set<std::int32_t> GetExportTypes() const override;
    // A reference file chosen in the save-as: the host's active sample writes it, "*.THK"
    // through the host's thickness-curve dialog. False when the file is of no reference
    // kind, the active window shows no sample, or the export did not happen.
    bool ExportReferenceFile(const CFileSpec& file, IReferenceExportHost& host);
    // One line per adsorption point: relative pressure and the quantity adsorbed over the
    // one interpolated at 0.4. False, with a warning and no file, when there is nothing to
    // divide by or the file cannot be written.
    bool ExportAlphaSTable(const CFileSpec& file);
    // The isotherm data item filled from the collected data; false without collected data,
    // when the fill reports a fault or when it holds no point.
    bool FillIsotherm(GAD& isotherm);
    // The collected data takes the analysis conditions' Po, temperature and free-space
    // set-up and the adsorptive's gas data (after a read, and when an analysis starts).
    void GiveAnalysisConditions();

protected:
    // The reads and writes of each class; the sample's own form here.
    virtual int ReadSections(CSubsetFile* file);
    virtual int WriteDocument(CSubsetFile* file);
    // The sample's reads and writes, for the method's and the default sample's second half.
    int ReadSampleSections(CSubsetFile* file);
    int WriteSampleSections(CSubsetFile* target);
    // The sections, each only when the one before opened.
    void BuildSections();

    void OnOpened() override;

private:
    void WireSections();
    void NoteFallenBackSections(bool collectedDataLoaded);
    void NoteFallenBack(const CCoordSubset& section);
    void SettleFallenBackForms();
    // Writes the section into target, except into the document's own file while the
    // section still holds the defaults it fell back to: its stored block then stays.
    bool WrittenOrKept(CCoordSubset* section, CSubsetFile* target);
    void TellFallenBackSections() const;
    // The captions of the sections that fell back, separated by commas.
    CStr FallenBackNames() const;
    void MigrateFamilyFile();
    void ReplaceUnchosenAdsorptive();
    void CompleteCollectedDataGas();
    // Reduces the collected points over the sections as read.
    void ReduceCollectedData();
    bool AllSectionsOpen() const;
    int CommitAndNotify(CSubsetFile* target);

    std::unique_ptr<CGasAdsSmpInfo> m_sampleInfo;
    std::unique_ptr<CSampleTube> m_sampleTube;
    std::unique_ptr<CDegasCond> m_degasCond;
    std::unique_ptr<CGasAdsAnalysisCond> m_analysisCond;
    CAnalysisCondAdsorptiveData* m_adsorptive = nullptr;  // inside the analysis conditions
    std::unique_ptr<CGasAdsReportOpt> m_reportOptions;
    std::unique_ptr<CGasAdsCollectedData> m_collectedData;
    std::unique_ptr<ISampleTubeFreeSpace> m_tubeFreeSpace;
    std::vector<std::uint16_t> m_fallenBack;
    // The sample log (in m_fallenBack) holds the entries read before one that could not be.
    bool m_logPartlyRead = false;
    // What each fallen-back section (with its parts) would have written when it fell back.
    std::map<std::uint16_t, std::string> m_fallenBackForms;
};
