#include "service/diagnostics/DiagDataKTV.h"

#include <bit>

#include "core/text/Str.h"
#include "instrument/config/InstConfigBase.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/diagnostics/DiagItems.h"

void COperKTVSnk::OnReply(int reply, const std::uint8_t* bytes, std::uint32_t size)
{
    if (reply != kOutgasReply || !bytes || size < 4) return;
    const std::uint32_t raw = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    const float rate = std::bit_cast<float>(raw);
    if (rate != 0.0f) m_data.UpdateItem(CDiagDataKTV::kOutgasItem, {static_cast<double>(rate)});
}

CDiagDataKTV::CDiagDataKTV(Hub* hub, std::shared_ptr<CInstConfigBase> config)
    : CDiagData(hub, config ? config->GetScheduleFile() : CFileSpec(), config ? config->GetTitle() : CStr()),
      m_sink(*this)
{
    AddItem(std::make_unique<CServiceDueDiag>(*this, config, CDiagData4810::kServiceCycleDays,
                                              CStr(CDiagData4810::kServiceCaptionId),
                                              CStr(CDiagData4810::kServiceOverdueId),
                                              CStr(u"RoughingPumpServiceCycle"), CStr(u"PumpServiceResetTime")));
    AddItem(std::make_unique<CManifoldOutgasRateDiag>(*this, CStr(CDiagData4810::kOutgasLabelId),
                                                      StationOutgasLimit()));
    // Nothing is read: the items start from their defaults (the service item from the
    // settings). A station's file with blocks its directory does not match is asked about
    // in the station's words.
    SetDamagedBlocksWords(kStationDamagedQuestionId, kStationRecordPartId);
    SaveAtStartReadingNothing();
}
