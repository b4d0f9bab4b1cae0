#pragma once
// CSampleInformationBase: what the user types about a sample -- four labelled user
// lines (the first is the sample identifier, where "$" stands for the generated
// identifier), a comment, the method name, the collected-data type and the mass.
//
// Stored form (version 19, after the version byte): u16 collected-data type,
// descriptions 1..4, u16 line modes 2..4, prompts 1..4, comment, the mass record
// (CSampleMass), u16 flag word, code text, method name. Every older version down to 1
// is read (see ReadBody). A record that cannot be read whole leaves the section as it
// was; a newer record is refused and gives the defaults.

#include <cstdint>
#include <span>

#include "core/text/Str.h"
#include "sample/info/SampleMass.h"
#include "storage/sections/CoordSubset.h"

class CKelvraSample;
class IEnteredPointsGuard;
class CReportDataItemBase;
class CReportParamTable;
struct SReportTablePlace;

class CSampleInformationBase : public CCoordSubset {
public:
    // What an older program's sample record says about the sample, decoded by the reader
    // that knows the record's layout.
    struct SLegacyRecord {
        CStr first;   // description 1
        CStr second;  // description 2
        CStr third;   // description 3, a path with backslashes
        float mass = 0.0f;
    };
    // The fixed record of an older default document: its text block (the ANSI fields of
    // descriptions 1, 3 and 2 at offsets 0, 41 and 82), its kind and its mass.
    struct SDefaultRecord {
        std::span<const std::uint8_t> textBlock;
        std::uint16_t recordKind = 0;
        float mass = 0.0f;
        bool resetFirst = false;    // the variant that starts from the defaults
        bool absoluteMass = false;  // the variants that keep the mass's magnitude only
    };

    static constexpr std::uint8_t kVersion = 19;
    static constexpr int kLineCount = 4;

    explicit CSampleInformationBase(CCoordSubset* parent);
    explicit CSampleInformationBase(Hub* hub);
    ~CSampleInformationBase() override;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    virtual CStr GetSampleID() const { return m_description[0]; }
    virtual void SetSampleID(const CStr& id) { m_description[0] = id; }

    // Lines 1..4; any other n gives an empty text.
    CStr GetDescription(int n) const;
    CStr GetPrompt(int n) const;
    // 0 (in use) for line 1, the stored mode for lines 2..4, 1 (off) otherwise.
    std::uint16_t GetLineMode(int n) const;
    // Lines 1..3 only; other n change nothing.
    void SetDescription(int n, const CStr& text);
    // Replaces every "$" of description n (1..3) with the identifier.
    void ReplaceIdPlaceholder(int n, const CStr& id);

    // ---- Report ------------------------------------------------------------------------
    // The section's rows of the sample report: method, the user lines in use, the mass
    // rows, the data type, the file identities and the comment.
    virtual void AddReportRows(CReportParamTable& table) const;
    // A parameter table at the place holding the rows; returns the table item.
    CReportDataItemBase* WriteReportSection(const SReportTablePlace& place) const;
    // What report headers describe the file by: attribute 8, else attribute 0.
    CStr GetFileDescriptionText() const;

    // ---- Imports of older and foreign sample records ---------------------------------
    // Each sets the mass type to "entered" and leaves the fields it does not name.
    void ImportLegacyRecord(const SLegacyRecord& record);
    // Description 1 and the comment from entry 0, description 2 from the header, the mass
    // from entry 0; measured data.
    void ImportHIsh(const CKelvraSample& source);
    // Measured data when the record kind is 4.
    void ImportDefaultRecord(const SDefaultRecord& record);

    // Only the stored fields; links of derived sections stay.
    void CopyFieldsFrom(const CSampleInformationBase& other);

    // The collected data that reduces its points with this sample's mass and density (null
    // where none does): an edit of them that would recompute points the user imported or
    // typed asks it first.
    void SetEnteredPointsGuard(IEnteredPointsGuard* guard) { m_enteredPointsGuard = guard; }
    IEnteredPointsGuard* GetEnteredPointsGuard() const { return m_enteredPointsGuard; }

    static void RegisterType();

    std::uint16_t m_flagWord = 0;
    std::uint16_t m_collectedDataType = 0;
    std::uint16_t m_lineMode[kLineCount - 1] = {0, 0, 1};  // lines 2..4; nonzero = off
    CStr m_description[kLineCount];
    CStr m_prompt[kLineCount];
    CStr m_comment;
    CStr m_codeText;
    CStr m_methodName;
    CSampleMass m_mass;

protected:
    IEnteredPointsGuard* m_enteredPointsGuard = nullptr;  // not owned, not stored
    // The fixed-width layouts before version 15.
    void ReadLegacyTexts(std::istream& in, std::uint8_t version);
    void ReadCurrentTexts(std::istream& in, std::uint8_t version);
};
