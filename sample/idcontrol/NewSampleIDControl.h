#pragma once
// NewSampleIDControl: how new samples are named (block 250). A running number fills the
// "~" positions of the identifier template; the file-name template puts the identifier
// in place of each "$". The default document of each sample type keeps one and moves
// the number on as samples are made.
//
// Stored form (version 4, after the version byte): u32 running number, identifier
// template, file-name template (CStr each), u16 numbering flag, u16 directory flag,
// directory (CStr). Older versions keep the running number first:
//   3: the identifier template only;
//   2: the identifier template and three texts that are skipped;
//   1: the template as a 9-byte ANSI field, then fields of 51, 41 and 41 bytes skipped.
// Up to version 3 the file-name template is "$", both flags 0, the directory the
// sample data directory. A record that cannot be read whole changes nothing; a newer
// one is refused and the defaults stay.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "storage/sections/CoordSubset.h"

class NewSampleIDControl : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 250;
    static constexpr std::uint8_t kVersion = 4;
    // Message shown when the running number wraps to 0.
    static constexpr unsigned kWrapMessage = 1812;
    static constexpr unsigned kTooFewDigitsMessage = 1811;
    static constexpr unsigned kNoPlaceholderMessage = 1813;
    static constexpr int kMinIdDigits = 3;

    // Defaults: template "~~~-~~~", file name "$", the sample data directory.
    NewSampleIDControl();
    // A section of the document: every text empty, number 0, flags 0.
    explicit NewSampleIDControl(CCoordSubset* owner);
    // The stored values of another control (no owner, no remembered numbers).
    NewSampleIDControl(const NewSampleIDControl& other);
    NewSampleIDControl& operator=(const NewSampleIDControl&) = delete;
    ~NewSampleIDControl() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // A newer version gives the defaults; a short record leaves the values as they were.
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // Reading the section again keeps the running number held in memory.
    int Load(const CFileSpec& spec, int codeMode) override;

    // The identifier of the current running number.
    CStr NextId() const;
    // Number + 1; past the template's digit positions: message 1812 and 0.
    void Advance();
    // With advance, Advance first; then the file-name rule over text (the file-name
    // template when text is empty): " $" appended without a "$", each "$" the identifier.
    CStr MakeFileName(bool advance, const CStr& text);
    CStr MakeFileName(bool advance) { return MakeFileName(advance, CStr()); }
    // For the owner's own file the number is set; for another file the number remembered
    // for it (made from number when missing) becomes the running number.
    void SetNumberFor(const CFileSpec& file, std::uint32_t number);
    bool HasNumberFor(const CFileSpec& file) const;
    // A typed next identifier: every digit becomes "~" of the template, the digits read
    // as one number. False (and nothing changed) with fewer than kMinIdDigits digits or
    // a number beyond the running number's range (message 1811).
    static bool SplitNextIdentifier(const CStr& text, CStr& idTemplate, std::uint32_t& number);
    // Takes a typed next identifier as template and number for the owner's file.
    bool TakeNextIdentifier(const CStr& text);
    // A file-name template must hold "$" (message 1813 otherwise).
    static bool IsFileNameTemplate(const CStr& text) { return text.Find(u'$') >= 0; }
    // The stored values of other (texts, number, flags, directory).
    void CopyStoredValues(const NewSampleIDControl& other);

    std::uint32_t m_runningNumber = 0;
    CStr m_idTemplate;
    CStr m_fileNameTemplate;
    std::uint16_t m_numberingFlag = 0;
    std::uint16_t m_directoryFlag = 0;
    CStr m_directory;
    // Preview of the next identifier for the editor; not stored.
    CStr m_nextId;

private:
    std::vector<std::pair<CFileSpec, std::uint32_t>> m_remembered;
};

// The sample data directory (file category 1); empty without the file subsystem.
CStr SampleDataDirectory();
// Formats number into the "~" positions of templateText, last digit last.
CStr FormatSampleId(const CStr& templateText, std::uint32_t number);
