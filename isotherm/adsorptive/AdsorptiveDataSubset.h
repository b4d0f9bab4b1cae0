#pragma once
// CAdsorptiveDataSubset: a document section that owns one adsorptive-property record
// and stores it as the block of the section type given at construction. It lives as a
// child block of a sample document or as the root of a stand-alone adsorptive file.
// The section adds nothing to the record's stored form.
//
// A read that fails (a truncated or newer block) leaves the section as it was: the
// record is read into a fresh copy and taken over only when it was read whole.

#include <cstdint>
#include <memory>

#include "conditions/adsorptive/AdsorptiveProperties.h"
#include "storage/gasservices/AdsorptiveDataBase.h"
#include "storage/sections/CoordSubset.h"

class CWnd;

class CAdsorptiveDataSubset : public CCoordSubset, public CAdsorptiveDataBase {
public:
    // The dialog template of the plain adsorptive-property editor.
    static constexpr unsigned int kEditorTemplateId = 1380;
    static constexpr std::uint16_t kEditorUpdateMask = 7;

    // A child section: a fresh record, the default adsorptive set by name, then the
    // section read from the parent's file.
    CAdsorptiveDataSubset(CCoordSubset* parent, std::uint16_t sectionType, const CStr& defaultName);
    // A root section bound to the file through the hub (the file manager) in the mode.
    CAdsorptiveDataSubset(Hub* hub, const CFileSpec& spec, int openMode, std::uint16_t sectionType,
                          const CStr& defaultName);
    ~CAdsorptiveDataSubset() override;

    std::uint16_t GetBlockId() const override { return m_sectionType; }
    std::uint16_t GetSectionType() const { return m_sectionType; }

    // A failed read returns 0 and keeps what the section held.
    int ReadFromFile(CSubsetFile* file) override;

    // The description is the record's first text.
    CStr GetName() const override;
    void SetName(const CStr& name) override;

    // Editor entry points, in the order the owners' editors ask them.
    virtual unsigned int GetEditorTemplateId() const;
    // The plain section has no editor of its own here; the family supplies one.
    virtual CWnd* CreateEditor(CWnd* parent);
    virtual std::uint16_t GetEditorUpdateMask() const;

    // ---- The record -----------------------------------------------------------------
    // Null only while the gas-property subsystem has installed no record maker.
    CAdsorptiveProperties* GetProperties() { return m_record.get(); }
    const CAdsorptiveProperties* GetProperties() const { return m_record.get(); }
    // The record back to its own defaults (no default adsorptive looked up).
    void ResetRecord();
    // A copy of the other section's record (nothing when either has none).
    void CopyData(const CAdsorptiveDataSubset& other);
    // Sets the adsorptive name; while the record still holds its reset description,
    // the first available adsorptive file of that name (case ignored) is copied in.
    void SetAdsorptiveByName(const CStr& name);
    // Whether a stored record was ever read into the section (a section whose file
    // held no readable block has only defaults, which must not pass for the file's).
    bool HasReadRecord() const { return m_recordRead; }

    // ---- CAdsorptiveDataBase ----------------------------------------------------------
    CStr GetAdsorptiveName() const override;
    void SetAdsorptiveName(const CStr& name) override;
    CDataContainer& GetDataContainer() override { return *this; }
    void CopyData(CAdsorptiveDataBase& other) override;
    void ClearCompressibility() override;

    // ---- Stored form: the record's own ------------------------------------------------
    // Resets the record and sets the default adsorptive by name.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t Write(std::ostream& out) const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;

private:
    std::uint16_t m_sectionType;
    CStr m_defaultName;
    std::unique_ptr<CAdsorptiveProperties> m_record;
    bool m_recordRead = false;
};
