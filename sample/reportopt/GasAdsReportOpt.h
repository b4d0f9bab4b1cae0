#pragma once
// The report-options section of a gas-adsorption sample, method or default-sample
// file: the stored section of CReportOptionsSubset with what this kind of document
// adds - its rows of the options report, its part of the sample XML, and the
// conversion of the report selection of older sample formats.
//
// A stand-alone report-options file ("*.RPO", tag "ROpts") holds this one section. The
// catalogue of report types is in GasAdsReportTypes.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "reports/model/options/ReportOptionsSubset.h"

class COldReportConverter;
class IEnteredPointsGuard;
class CXmlElementWriter;
class CVXBaseView;
struct SForeignImportRecord;

class CGasAdsReportOpt : public CReportOptionsSubset {
public:
    // The per-file option whose files list the thermal-transpiration settings.
    static constexpr std::int32_t kThermTransOption = 7183;

    CGasAdsReportOpt(CCoordSubset* parent, const std::vector<ReportTypeMaker>& catalogue);
    CGasAdsReportOpt(Hub* hub, const std::vector<ReportTypeMaker>& catalogue);
    // A stand-alone file bound through the hub in the open mode, read when it holds the
    // section; else the defaults.
    CGasAdsReportOpt(Hub* hub, const CFileSpec& spec, int openMode, const std::vector<ReportTypeMaker>& catalogue);
    ~CGasAdsReportOpt() override;

    // The base write; a stand-alone file then gets its header attributes 0, 1, 2 and 4
    // (the header text) and is committed.
    int WriteToFile(CSubsetFile* file) override;

    // ---- Editors (made by the makers the window side installs) ----------------------
    int OpenEditor(CWnd* parent) override;
    int CreateEditors(CContainer* container) override;
    // The short form on the owner's file combo; false without makers.
    bool CreateNoviceEditor(CVXBaseView* owner, int comboId, int labelId = 0);

    // The collected data that reduces its points with the thermal-transpiration settings
    // (null where none does): an edit of them that would recompute points the user
    // imported or typed asks it first.
    void SetEnteredPointsGuard(IEnteredPointsGuard* guard) { m_enteredPointsGuard = guard; }
    IEnteredPointsGuard* GetEnteredPointsGuard() const { return m_enteredPointsGuard; }

    // Only for files of option 7183: the thermal-transpiration yes/no row and, while it
    // is on, the tube diameter with two decimals.
    void AddOptionRows(CReportParamTable& table) const override;

    // Under the export's "sampleInformation": the switch as "paramBool"
    // "useThermTransCorrection" and the diameter as the typed number
    // "insideDiameterOfTube". Under its "reportOptions": the options of the report types
    // 103, 105, 106, 107, 108, 118 and 125, in this order, where the list holds them.
    // Nothing goes into an element the export has not made.
    void WriteXml(CXmlElementWriter& writer) const;

    // The report selection of older sample formats, from the block their importers hand
    // over (byte n at offset n). Each empties the selection first and selects only
    // offered numbers, once. A block too short for the bytes a format names changes
    // nothing and gives false.
    // Formats 1 to 3 then let every report type of the list, in list order, take its own
    // old settings from the same block through its converter (format 3's converters
    // may add notes to the importer's messages); a type without one is passed over.
    bool SelectFromOldFormat1(std::span<const std::uint8_t> sampleBlock);
    // The importer names the file's analysis adsorptive, under which the types store the
    // settings they keep per gas (the Dubinin affinity coefficient).
    bool SelectFromOldFormat2(std::span<const std::uint8_t> reportBlock, const CStr& headerTitle,
                              const CStr& adsorptive = CStr());
    bool SelectFromOldFormat3(std::span<const std::uint8_t> reportBlock, const CStr& headerTitle, CStr& messages,
                              const CStr& adsorptive = CStr());
    // A high-pressure data set: the Langmuir report (104) takes its ranges from the
    // imported values.
    bool SelectFromOldFormat4(std::span<const std::uint8_t> analysisBlock, const SForeignImportRecord& imported);

private:
    IEnteredPointsGuard* m_enteredPointsGuard = nullptr;  // not owned, not stored
    // Formats 2 and 3: the block's leading zero-terminated text names the options.
    void TakeOldTexts(std::span<const std::uint8_t> reportBlock, const CStr& headerTitle);
    // Hands every report type's converter, in list order, to convert; deletes it after.
    void ConvertOldSettings(const CStr& adsorptive, const std::function<void(COldReportConverter&)>& convert);
};

// The file-type factory of stand-alone report-options files: the section over the
// program's file manager with the report types of the sample documents; null without a
// file subsystem or before the sample documents' report types are registered.
std::unique_ptr<CGasAdsReportOpt> CreateGasAdsReportOptFile(const CFileSpec& spec, int openMode);

// Registers the member description of CGasAdsReportOpt (label 3437: the section as its
// CReportOptionsSubset part). Called once at start-up.
void RegisterGasAdsReportOptDescription();
