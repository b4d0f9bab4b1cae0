#pragma once
// CGasAdsSample: the gas-adsorption sample document (file type "*.SMP", block 300). It
// owns its sections - sample information (301), sample tube (1021), degas conditions
// (725), analysis conditions (302), report options (304) and collected data (303) - and
// shares the sample log (705) and the new-sample-id control (250) of CSampleBase.
//
// Blocks are written in the order 250 (methods and default samples only), 300 or 338,
// 301, 1021, 725, 302, 304, 303, 705. Opening wires the sections to each other, reads
// the collected data once over them, upgrades older collected data of files whose flag
// 1031 is set, moves files of the older family programs to their newer identities and
// replaces an adsorptive never chosen by the library's "N2". A section whose record
// could not be read opens with its defaults; when the file is held for writing the
// user is told which before a save can write those defaults over the stored block.
//
// CGasAdsMethod (block 338) and CGasAdsDefaultSample differ only in their type id and
// in what they read and write.

#include <cstdint>
#include <memory>
#include <vector>

#include "sample/base/SampleBase.h"

class CAnalysisCondAdsorptiveData;
class CDegasCond;
class CFileManager;
class CGasAdsAnalysisCond;
class CGasAdsCollectedData;
class CGasAdsReportOpt;
class CGasAdsSmpInfo;
class CSampleTube;
class CWnd;
class ISampleTubeFreeSpace;

class CGasAdsSample : public CSampleBase {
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
    CGasAdsReportOpt* GetReportOptions() const { return m_reportOptions.get(); }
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
    // Block ids of the sections that opened with their defaults although the file held
    // a document; in write order.
    const std::vector<std::uint16_t>& GetFallenBackSections() const { return m_fallenBack; }

    // ---- Reading and writing ---------------------------------------------------------------
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;
    int Save(const CFileSpec& spec) override;
    int SaveCollectedData(CSubsetFile* file) override;
    // The document window's view: the simple editor, through the makers the window side
    // installs (SectionEditorMakers<CGasAdsSample>); none without them.
    int CreateEditors(CContainer* container) override;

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

    // ---- Reports ---------------------------------------------------------------------------
    int GetSelectedReportCount() override;

protected:
    // The reads and writes of each class; the sample's own form here.
    virtual int ReadSections(CSubsetFile* file);
    virtual int WriteDocument(CSubsetFile* file);
    // The sample's reads and writes, for the method's and the default sample's second half.
    int ReadSampleSections(CSubsetFile* file);
    int WriteSampleSections(CSubsetFile* target);
    // The sections, each only when the one before opened.
    void BuildSections();

private:
    void WireSections();
    void GiveAnalysisConditions();
    void NoteFallenBackSections(bool collectedDataLoaded);
    void TellFallenBackSections() const;
    void MigrateFamilyFile();
    void ReplaceUnchosenAdsorptive();
    void CompleteCollectedDataGas();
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
};
