#pragma once
// CExportOptions: the six content switches of an export of files into reports (what a
// document's export page writes besides its data), kept with the export's destination in
// the program's settings file (section "private").

#include <array>
#include <cstdint>

class CReportDest;

class CExportOptions {
public:
    // The switches, in their stored bit order.
    enum ESwitch : std::size_t {
        kHeadings = 0,
        kSampleLog = 1,
        kSettingsSections = 2,
        kDataFirst = 3,
        kDataSecond = 4,
        kSectionDetail = 5,
    };

    virtual ~CExportOptions();

    // Reads the switches, then the destination, folder, file type and copies into the
    // record; values out of range leave the record's own.
    virtual void LoadDest(CReportDest& record);
    // Writes the switches and the record's values that may be stored, and makes the
    // record's destination the last export destination.
    virtual void SaveDest(const CReportDest& record);
    virtual void LoadFlags();
    virtual void SaveFlags();
    virtual void AfterLoad() {}
    // The extra word is never stored.
    virtual void BeforeSave() { extraWord = 0; }

    // Bits 0 to 5 the switches, 16 to 31 the extra word.
    std::uint32_t Pack() const;
    void Unpack(std::uint32_t packed);

    // What the main frame's export command starts from: headings, the settings sections
    // and their detail on.
    static CExportOptions CommandDefaults();

    std::array<std::uint8_t, 6> flags{};
    std::uint16_t extraWord = 0;
};
