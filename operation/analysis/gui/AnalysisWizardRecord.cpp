#include "operation/analysis/gui/AnalysisWizardRecord.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/wizard/WizzardState.h"

namespace {

constexpr std::uint16_t kFirstStandardBlock = 1359;
constexpr std::uint16_t kHighBlock = 1365;
constexpr std::uint16_t kKryptonBlock = 1366;
constexpr std::uint16_t kMicroporeBlock = 1374;

}  // namespace

CAnalysisWizardRecord::CAnalysisWizardRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId, SParts parts,
                                             StateMaker maker)
    : CWizardStateRecord(hub, file, blockId), m_parts(std::move(parts)), m_maker(std::move(maker))
{
}

std::uint16_t CAnalysisWizardRecord::BlockIdOf(EAnalysisKind kind, int port)
{
    switch (kind) {
    case EAnalysisKind::High: return kHighBlock;
    case EAnalysisKind::Krypton: return kKryptonBlock;
    case EAnalysisKind::Micropore: return kMicroporeBlock;
    default: return static_cast<std::uint16_t>(kFirstStandardBlock + port);
    }
}

void CAnalysisWizardRecord::SetDefaults()
{
    if (m_parts.samples)
        m_parts.samples->SetDefaults();
    if (m_parts.destinationA)
        m_parts.destinationA->SetDefaults();
    if (m_parts.destinationB)
        m_parts.destinationB->SetDefaults();
    if (m_parts.po)
        *m_parts.po = DPoPress();
    if (m_parts.bathTemperature)
        *m_parts.bathTemperature = DBathTemp();
    m_stateId = kNoState;
    m_readState = nullptr;
}

std::size_t CAnalysisWizardRecord::GetStoredSize() const
{
    std::size_t size = kFixedSize + m_parts.samples->GetStoredSize() + m_parts.destinationA->GetStoredSize() +
                       m_parts.destinationB->GetStoredSize();
    if (m_stateId == kAnalysisStateId && m_state)
        size += static_cast<std::size_t>(m_state->GetStoredSize());
    return size;
}

std::uint16_t CAnalysisWizardRecord::ReadBody(std::istream& in)
{
    m_readState = nullptr;
    m_wasRead = false;
    double po = 0;
    double bath = 0;
    std::int16_t id = kNoState;
    if (m_parts.samples->Read(in) == 0 || m_parts.destinationB->Read(in) == 0 ||
        m_parts.destinationA->Read(in) == 0 || !ReadLE(in, po) || !ReadLE(in, bath) || !ReadLE(in, id))
        return 0;
    m_parts.po->SetRawValue(po);
    m_parts.bathTemperature->SetRawValue(bath);
    m_stateId = id;
    if (id == kAnalysisStateId) {
        m_readState = m_maker ? m_maker(id) : nullptr;
        if (!m_readState)
            return 0;
        m_readState->Load(in);
    }
    m_wasRead = StreamOk(in) != 0;
    return m_wasRead ? 1 : 0;
}

std::uint16_t CAnalysisWizardRecord::WriteBody(std::ostream& out) const
{
    m_parts.samples->Write(out);
    m_parts.destinationB->Write(out);
    m_parts.destinationA->Write(out);
    WriteLE(out, static_cast<double>(m_parts.po->GetValue()));
    WriteLE(out, static_cast<double>(m_parts.bathTemperature->GetValue()));
    WriteLE(out, m_stateId);
    if (m_stateId == kAnalysisStateId && m_state)
        m_state->Save(out);
    return StreamOk(out);
}
