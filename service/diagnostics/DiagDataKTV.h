#pragma once
// The degassing station's diagnostic data: days to its pump service and its manifold
// outgas rate against the limit L2, block 1616 of the station's file. The station's
// operation channel reports the rate in reply 104 (an f32), which its sink passes on when
// it is not 0. The block is not loaded at start: the stored rate starts again at 0. Blocks
// of the station's file that its directory does not match are named by the start's one
// question (CDiagData::SaveAtStartReadingNothing).

#include <cstdint>
#include <memory>

#include "service/diagnostics/DiagData.h"

class CInstConfigBase;

class CDiagDataKTV;

// The sink of the station's operation channel.
class COperKTVSnk {
public:
    static constexpr int kOutgasReply = 104;

    explicit COperKTVSnk(CDiagDataKTV& data) : m_data(data) {}
    // A reply of the channel: 104 carries the rate in its first 4 bytes.
    void OnReply(int reply, const std::uint8_t* bytes, std::uint32_t size);

private:
    CDiagDataKTV& m_data;
};

class CDiagDataKTV : public CDiagData {
public:
    enum : int { kServiceItem = 0, kOutgasItem = 1 };
    // The start's question when blocks of the station's file do not match its directory
    // (the file, the lines naming them), and the line naming a record of the station other
    // than the diagnostics and the file's list entry.
    static constexpr unsigned kStationDamagedQuestionId = 39841;
    static constexpr unsigned kStationRecordPartId = 39842;

    CDiagDataKTV(Hub* hub, std::shared_ptr<CInstConfigBase> config);

    COperKTVSnk& GetSink() { return m_sink; }

private:
    COperKTVSnk m_sink;
};
