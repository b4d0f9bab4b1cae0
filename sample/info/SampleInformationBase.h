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

#include "core/text/Str.h"
#include "sample/info/SampleMass.h"
#include "storage/sections/CoordSubset.h"

class CSampleInformationBase : public CCoordSubset {
public:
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

    // Only the stored fields; links of derived sections stay.
    void CopyFieldsFrom(const CSampleInformationBase& other);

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
    // The fixed-width layouts before version 15.
    void ReadLegacyTexts(std::istream& in, std::uint8_t version);
    void ReadCurrentTexts(std::istream& in, std::uint8_t version);
};
