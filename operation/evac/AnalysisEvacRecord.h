#pragma once
// CAnalysisEvacRecord: what a port evacuation wizard keeps in the unit's data file, so that
// an evacuation still running on the analyser when the program stops is taken up again.
// Block 1368 + the wizard's slot (0-5), version 1, little-endian after the version byte:
// u16 state (0 idle, 1 set-up page shown, 2 running), u16 unrestricted-evacuation flag,
// f64 evacuation rate, f64 evacuation pressure, f64 vacuum set point, the inlet gas name
// (CStr stored form), u8 the evacuated port (255: none).
//
// It is a section of its own rather than a base of the wizard: a section's operations
// share names with the wizard state's (stored size, save).

#include <array>
#include <cstdint>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "storage/sections/CoordSubset.h"

// The settings a fresh evacuation starts from (the default sample's evacuation settings).
struct SEvacSettings {
    std::uint16_t optionFlag = 0;
    double evacRate = 5.0;
    double evacPress = 5.0;
    double vacSet = 10.0;
    CStr inletName;
};

class CAnalysisEvacRecord : public CCoordSubset {
public:
    enum : std::uint16_t { kIdle = 0, kSetup = 1, kRunning = 2 };
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::uint16_t kFirstBlockId = 1368;
    // One record for each of the unit's evacuation windows, blocks 1368 to 1373.
    static constexpr std::uint8_t kSlotCount = 6;
    static constexpr std::uint8_t kNoPort = 255;
    // The version byte and the fixed fields; the inlet name's stored form comes on top.
    static constexpr std::size_t kFixedStoredSize = 30;
    // The unit's data file is held writable and saved in place; unlike the exclusive
    // writing mode this lets the six slots (and the unit's other blocks) share the file.
    static constexpr int kCodeMode = 10;

    // Over the data file in the hub (none: a record in memory only). The defaults are the
    // given settings, the state idle and the port the slot.
    CAnalysisEvacRecord(Hub* hub, const CFileSpec& file, std::uint8_t slot, SEvacSettings defaults);

    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(kFirstBlockId + m_slot); }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // All fields or none (a record cut short reads as the defaults).
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::uint8_t GetSlot() const { return m_slot; }

    std::uint16_t evacState = kIdle;
    std::uint16_t optionFlag = 0;
    DEvacRate evacRate;
    DEvacPress evacPress;
    DVacSet vacSet;
    CStr inletName;
    std::uint8_t evacPort = 0;

private:
    std::uint8_t m_slot;
    SEvacSettings m_defaults;
};

// The 16-byte start block of operation message 7: f32 rate, f32 pressure, f32 vacuum set
// point, u8 port, u8 inlet index, u8 (flag != 0), one byte of padding.
std::array<std::uint8_t, 16> MakeEvacStartBlock(const CAnalysisEvacRecord& record, std::uint8_t inletIndex);
