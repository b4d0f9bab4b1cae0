#pragma once
// The stored report destination: where a report or an export goes (the screen, the
// printer with a number of copies, or a file of a chosen type), with the output and
// export switches the editors show as check boxes and an export choice whose meaning
// the caller defines. Sections keep it in their own records; the file layer keeps and
// edits it through IReportDestEditing (MakeReportDest makes one).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/data/DataContainer.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "storage/reportservices/ReportDestEditing.h"

enum EExportFileType : std::uint16_t {
    kFileTypeReport = 0,       // *.rep
    kFileTypeSpreadsheet = 1,  // *.xls
    kFileTypeXml = 2,
    kFileTypePdf = 3,
    kFileTypeText = 4,
    kFileTypeOwnExtension = 5,  // never offered: the output keeps the name's own extension
    kFileTypeEcd = 6,           // tab-separated tables
};

// The extension pattern the editors give a file of this type ("*.rep" ... "*.txt");
// empty for the types that keep whatever extension the name has.
CStr FileTypeExtension(std::uint16_t fileType);

class CReportDest : public CDataContainer, public IReportDestEditing {
public:
    static constexpr std::uint8_t kCurrentVersion = 6;

    // The record defaults (Reset).
    CReportDest();
    // A file without name and extension becomes "*.rep"; the export
    // choice starts at 0.
    CReportDest(std::uint16_t destination, const CFileSpec& file, std::uint16_t outputSwitch, std::uint16_t copies,
                std::uint16_t fileType, std::uint16_t exportSwitch);
    CReportDest(const CReportDest& other) = default;
    CReportDest& operator=(const CReportDest& other);
    ~CReportDest() override;

    // Takes the seven values only: the record's own undo snapshots stay.
    void TakeValues(const CReportDest& other);

    // Both switches off, the screen, one copy, the report file type, choice 0 and the
    // file "*.RPT".
    void Reset();

    // ---- What the file layer edits ---------------------------------------------------
    std::unique_ptr<IReportDestEditing> Clone() const override;
    // Another record is copied whole; any other destination gives what it shows.
    void Assign(const IReportDestEditing& other) override;
    void SetFilePath(const CStr& path) override;
    std::uint16_t GetDestination() const override { return m_destination; }
    const CFileSpec& GetFileSpec() const override { return m_file; }
    std::uint16_t GetCopies() const override { return m_copies; }

    // ---- Members ----------------------------------------------------------------------
    void SetFileSpec(const CFileSpec& file) { m_file = file; }
    void SetDestination(std::uint16_t destination) { m_destination = destination; }
    void SetCopies(std::uint16_t copies) { m_copies = copies; }
    std::uint16_t GetOutputSwitch() const { return m_outputSwitch; }
    void SetOutputSwitch(std::uint16_t on) { m_outputSwitch = on; }
    std::uint16_t GetExportSwitch() const { return m_exportSwitch; }
    void SetExportSwitch(std::uint16_t on) { m_exportSwitch = on; }
    std::uint16_t GetFileType() const { return m_fileType; }
    void SetFileType(std::uint16_t fileType) { m_fileType = fileType; }
    std::uint16_t GetExportChoice() const { return m_exportChoice; }
    void SetExportChoice(std::uint16_t choice) { m_exportChoice = choice; }

    // The editors bind their fields to the members themselves.
    std::uint16_t* DestinationMember() { return &m_destination; }
    std::uint16_t* CopiesMember() { return &m_copies; }
    std::uint16_t* OutputSwitchMember() { return &m_outputSwitch; }
    std::uint16_t* ExportSwitchMember() { return &m_exportSwitch; }
    std::uint16_t* FileTypeMember() { return &m_fileType; }
    std::uint16_t* ExportChoiceMember() { return &m_exportChoice; }

    bool operator==(const CReportDest& other) const;

    // ---- Stored form --------------------------------------------------------------------
    // Version 0 is a layout of its own (a skipped byte before the destination), so it is
    // read rather than refused; a newer version or a body cut short gives the defaults
    // and fails the stream.
    std::uint16_t Read(std::istream& in) override;
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    void SetDefaults() override { Reset(); }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::uint16_t m_outputSwitch = 0;
    std::uint16_t m_exportSwitch = 0;
    std::uint16_t m_destination = kDestinationScreen;
    CFileSpec m_file;
    std::uint16_t m_copies = 1;
    std::uint16_t m_fileType = kFileTypeReport;
    std::uint16_t m_exportChoice = 0;
};
