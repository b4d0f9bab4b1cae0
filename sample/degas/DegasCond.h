#pragma once
// CDegasCond: how a sample is degassed before analysis (block 725): a description, the
// kind of degassing device, the heating steps and the single values of evacuation,
// heating, holding and backfill. It is a section of a sample, method or default-sample
// document and the whole of a stand-alone degas-conditions file ("*.DEG", tag "DgCond").
//
// Stored form (version 7, little-endian after the version byte): the description as a
// stored string, the degas table record, u16 kind, f64 ramp rate, target temperature,
// evacuation rate, unrestricted-evacuation pressure, vacuum level, evacuation time,
// heating ramp rate and heating temperature, u16 soak time, f64 hold pressure, u16
// backfill, u16 backfill type. Older versions: 1 empty; 2 a 51-byte ANSI description and
// the table only; 3 adds the single values with the vacuum level stored a thousandfold;
// 4 adds the backfill type; 5 the stored-string description; 6 the vacuum level as is
// and two unused words at the end.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "sample/degas/DegasTable.h"
#include "storage/sections/CoordSubset.h"

class CReportDataItemBase;
class CVXBaseView;
struct SReportTablePlace;

namespace NDegasCond {
enum EBackfillType : std::uint16_t { eBackfillType0 = 0, eBackfillType1 = 1 };
// The backfill type's name for value trees; the placeholder text for other values.
CStr EnumDisplayText(EBackfillType type);
}  // namespace NDegasCond

class CDegasCond : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 725;
    static constexpr std::uint8_t kVersion = 7;

    // The section of a document: read from the parent's file, or the defaults.
    CDegasCond(CCoordSubset* parent, std::uint16_t blockId = kBlockId);
    // A stand-alone conditions file bound through the hub in the open mode.
    CDegasCond(Hub* hub, const CFileSpec& spec, int openMode, std::uint16_t blockId = kBlockId);
    ~CDegasCond() override;
    CDegasCond(const CDegasCond&) = delete;
    CDegasCond& operator=(const CDegasCond&) = delete;

    std::uint16_t GetBlockId() const override { return m_blockId; }
    CStr GetName() const override { return m_description; }
    void SetName(const CStr& name) override { m_description = name; }
    CStr GetDescription() const { return m_description; }
    void SetDescription(const CStr& text) { m_description = text; }

    // The layout (0 to 3) that chooses the editor template and the report tables, from
    // the per-file flags and the creating program's identity; and its template.
    int GetLayout() const;
    int GetEditorTemplateId() const;
    // The base write; a stand-alone file then gets its header attributes 0, 1, 2 and 4
    // and is committed.
    int WriteToFile(CSubsetFile* file) override;

    // ---- Editors (made by the makers the window side installs) ----------------------
    int OpenEditor(CWnd* parent) override;
    int CreateEditors(CContainer* container) override;
    // The short form on the owner's file combo; false without makers.
    bool CreateNoviceEditor(CVXBaseView* owner, int comboId, int labelId = 0);

    // ---- Members -------------------------------------------------------------------
    // Description, kind, table and every single value of the other conditions.
    void CopyFrom(const CDegasCond& other);
    // The ramp rate of step n that the kind uses: the vacuum-station rate for kinds
    // other than 0, else the prep-station rate. Callers pass 0 to count - 1.
    TFormattedNumeric<double> GetRampRate(std::uint16_t n) const;
    DSoakTemp GetSoakTemp(std::uint16_t n) const;
    UISoakTime GetSoakTime(std::uint16_t n) const;

    EDegasType GetDegasType() const { return static_cast<EDegasType>(m_degasType); }
    void SetDegasType(EDegasType type) { m_degasType = type; }
    CDegasTable& GetDegasTable() { return m_degasTable; }
    const CDegasTable& GetDegasTable() const { return m_degasTable; }

    DKTRampRate rampRate;
    DKTTempTarget tempTarget;
    DKTEvacRate evacRate;
    DKTUnresEvac unrestrictedEvac;
    DVacLevelStd vacuumLevel;
    DKTEvacTime evacTime;
    DPrepRampRate heatRampRate;
    DKTTempTarget heatTemp;
    UISoakTime soakTime;
    DKTHoldPress holdPressure;
    std::uint16_t backfill = 0;
    std::uint16_t backfillType = NDegasCond::eBackfillType0;

    // ---- Stored form ---------------------------------------------------------------
    // Description 8323, one default step, every value its default, backfill on; the
    // kind and the backfill type stay.
    void Reset();
    void SetDefaults() override { Reset(); }
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The conditions' tables of a report, by layout; returns the last item added.
    CReportDataItemBase* WriteReportTables(const SReportTablePlace& place) const;

    static void RegisterType();

private:
    void Construct();
    // Every single value its default, backfill on; the backfill type stays.
    void ResetSingleValues();
    bool ReadSingleValues(std::istream& in, std::uint8_t version);
    void AddStepFromSingleValues();

    std::uint16_t m_blockId;
    CStr m_description;
    std::uint16_t m_degasType = eDegasPrepStation;
    CDegasTable m_degasTable;
};

// The file-type factory of stand-alone degas-conditions files: the section (block 725)
// over the program's file manager; null without a file subsystem.
std::unique_ptr<CDegasCond> CreateDegasCondFile(const CFileSpec& spec, int openMode);
