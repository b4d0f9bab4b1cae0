#pragma once
// CGasAdsAnalysisCond: a sample's analysis conditions -- everything the analyser needs to
// run an analysis apart from the sample itself. It is a section of every sample and
// method document and the root of a stand-alone analysis-condition file ("*.ANC"), so a
// set of conditions can be kept in the library and loaded into any sample.
//
// It owns four adsorptive child sections (stored in their own blocks 320, 334, 336 and
// 335 of the same file) and eight option blocks, stored in one versioned body (version
// 11): CStr description, u16 collection type, the blocks Preparation, FreeSpace,
// Equilibration, Backfill, PressureTable, PressureOptions, DoseOptions, PoAndT (each with
// its own version byte), u16 absolute-pressure flag, u16 model option flag. Versions 1
// to 10 are read as well (AnalysisCondStoredForm.cpp).
//
// The members keep the names the analysis set-up and the editors read; they live in one
// allocation so this header needs none of the blocks' headers.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>

#include "core/text/Str.h"
#include "storage/sections/CoordSubset.h"

class CAnalysisCondAdsorptiveData;
class CContainer;
class CFileManager;
class CGasAdsAnalysisBackf;
class CGasAdsAnalysisEquil;
class CGasAdsAnalysisPrep;
class CGasAdsDoseOpt;
class CGasAdsFreespace;
class CGasAdsPressureOpt;
class CKelvraSample;
class CPrepBackfillAdsorptiveData;
class CPressureTable;
class CPsatAdsorptiveData;
class CReportDataItemBase;
class CSubsetOptions;
class CTermBackfillAdsorptiveData;
class CWnd;
class PoAndTDC;
class CExportOptions;
struct SReportTablePlace;

class CGasAdsAnalysisCond : public CCoordSubset {
public:
    static constexpr std::uint16_t kTypeId = 302;
    static constexpr std::uint8_t kVersion = 11;

    enum class EIsoCollectType : std::uint16_t { PressureTable = 0, Dosing = 1 };

    // A section of a document: joins the parent, resets and reads itself from the file.
    explicit CGasAdsAnalysisCond(CCoordSubset* parent);
    // The root of a stand-alone file opened through the hub in the mode.
    CGasAdsAnalysisCond(Hub* hub, const CFileSpec& spec, int mode);
    ~CGasAdsAnalysisCond() override;
    CGasAdsAnalysisCond(const CGasAdsAnalysisCond&) = delete;
    CGasAdsAnalysisCond& operator=(const CGasAdsAnalysisCond&) = delete;

    // ---- The section -------------------------------------------------------------------
    std::uint16_t GetBlockId() const override { return kTypeId; }
    // The record's own block, then (from version 10 on) the adsorptive child blocks,
    // stopping at the first that fails.
    int ReadFromFile(CSubsetFile* file) override;
    // The record's block and the four child blocks; a stand-alone file also gets its
    // header attributes and is committed.
    int WriteToFile(CSubsetFile* file) override;
    CStr GetDescription() const { return Description; }
    void SetDescription(const CStr& text) { Description = text; }
    CStr GetName() const override { return GetDescription(); }
    void SetName(const CStr& name) override { SetDescription(name); }

    // ---- The record --------------------------------------------------------------------
    // Description and collection type, every block reset, both flags 0 and the pressure
    // table's mode relative; a stand-alone file's header attributes completed. The
    // adsorptives keep their data.
    void Reset();
    void SetDefaults() override { Reset(); }
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Reports and questions of report headers --------------------------------------------
    // Appends the conditions below the place's last item; full lists the top rows,
    // otherwise one placeholder row. Returns the last item appended.
    CReportDataItemBase* WriteReport(const SReportTablePlace& place, const CExportOptions& options,
                                     bool full) const;
    // The same under the given document flags instead of the document's.
    CReportDataItemBase* WriteReport(const SReportTablePlace& place, const CExportOptions& options, bool full,
                                     const CSubsetOptions& flags) const;
    // The editor's dialog template by the document's capability flags.
    unsigned int GetEditorTemplateId() const;
    // The form of the conditions inside the parent window, or as the editor of a
    // stand-alone file's document window (AnalysisCondEditorMaker.h); false, or 0, when
    // none was made.
    bool CreateEditor(CWnd* parent);
    int OpenEditor(CWnd* parent) override;
    int CreateEditors(CContainer* container) override;
    // The low-pressure dose amount report headers show.
    double GetReportDoseAmount() const;
    // The smallest and largest equilibration interval report headers show.
    void GetEquilibrationIntervalRange(std::uint16_t& low, std::uint16_t& high) const;
    // Whether the Po-and-temperature page must not open for this document (warns when so).
    bool IsPoAndTEditorRefused() const;

    // Imports of older programs' sample files: each sets the members its source names.
    bool ImportMgd(const CStr& message, std::span<const std::uint8_t> image);
    bool ImportHIsh(const CStr& message, const CKelvraSample& source);
    bool ImportSk(const CStr& message, std::uint16_t mode, std::span<const std::uint8_t> image, double measuredPo);
    bool ImportSm(const CStr& message, std::uint16_t mode, std::span<const std::uint8_t> image, double measuredPo);
    bool ImportSi(CStr& message, std::uint16_t mode, std::span<const std::uint8_t> image, double measuredPo,
                  std::uint16_t sourceKind, std::uint16_t evacuationFlag);

private:
    struct SMembers;
    // Builds the members in their order; the blocks bound to an adsorptive get it.
    std::unique_ptr<SMembers> m_members;

public:
    // ---- Members, in order of construction ------------------------------------------------
    CAnalysisCondAdsorptiveData& AnalysisAdsorptive;
    CPrepBackfillAdsorptiveData& PrepBackfillAdsorptive;
    CPsatAdsorptiveData& PsatAdsorptive;
    CTermBackfillAdsorptiveData& TermBackfillAdsorptive;
    CStr Description;
    EIsoCollectType IsoCollectType = EIsoCollectType::PressureTable;
    CGasAdsPressureOpt& PressureOptions;
    CGasAdsDoseOpt& DoseOptions;
    CGasAdsAnalysisPrep& Preparation;
    CGasAdsFreespace& FreeSpace;
    CGasAdsAnalysisEquil& Equilibration;
    CGasAdsAnalysisBackf& Backfill;
    CPressureTable& PressureTable;
    PoAndTDC& PoAndT;
    std::uint16_t AbsolutePressure = 0;
    std::uint16_t ModelOptionFlag = 0;

private:
    void FinishConstruction();
    // Header attributes 0 (only when empty unless always), 1 and 2 of a stand-alone file.
    void SetStandAloneAttributes(CSubsetFile& file, bool alwaysTypeName) const;
};

// The factory of document type 302: a stand-alone record on the file manager's hub.
std::unique_ptr<CCoordSubset> CreateAnalysisCondDocument(CFileManager& manager, const CFileSpec& spec, int openMode);

// Member descriptions of the record (and of the analysis adsorptive under its own name).
void RegisterAnalysisCondDescriptions();
