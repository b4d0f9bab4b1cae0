/*
 * Turns the wizard's samples data, report destination, file counter and, in state 2, its run state
 * into one block and back. Reading and writing take the parts in the same order, and GetStoredSize
 * has to match what is written. The destination and counter are pointers into the wizard, so a
 * read changes it directly and the wizard must outlive the record.
 */
#include "service/gui/ServiceTestWizardRecord.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/wizard/WizzardState.h"

CServiceTestWizardRecord::CServiceTestWizardRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId,
                                                   SParts parts, RunStateMaker maker)
    : CWizardStateRecord(hub, file, blockId), m_parts(std::move(parts)), m_maker(std::move(maker))
{
}

// Null parts are skipped here, whereas the size, read and write methods need samples, destination
// and counter to be set.
void CServiceTestWizardRecord::SetDefaults()
{
    if (m_parts.samples)
        m_parts.samples->Reset();
    if (m_parts.reportDest) {
        m_parts.reportDest->SetDefaults();
        CFileSubsystem* files = GetFileSubsystem();
        if (m_parts.diagnosticDestination && files) {
            // Only the directory is replaced; the rest of the default file specification stays.
            CFileSpec file = m_parts.reportDest->GetFileSpec();
            file.SetDirectory(files->GetSelectorInfo(kDiagnosticCategory).GetLocation());
            m_parts.reportDest->SetFileSpec(file);
        }
    }
    if (m_parts.fileCounter)
        *m_parts.fileCounter = 0;
    m_stateId = -1;
    m_readState = nullptr;
}

std::size_t CServiceTestWizardRecord::GetStoredSize() const
{
    std::size_t size = kFixedSize + m_parts.samples->GetStoredSize() + m_parts.reportDest->GetStoredSize();
    // The same condition as in WriteBody; the two must change together.
    if (m_stateId == kRunStateId && m_state)
        size += static_cast<std::size_t>(m_state->GetStoredSize());
    return size;
}

std::uint16_t CServiceTestWizardRecord::ReadBody(std::istream& in)
{
    m_readState = nullptr;
    // The two older layouts are not taken up: the wizard starts afresh.
    if (GetVersionMember() < kVersion)
        return 1;
    std::uint16_t counter = 0;
    std::uint16_t id = 0;
    // The order is the stored one. Counter and id go into locals first, so a short block leaves
    // the wizard's counter and the state id untouched, though samples and destination may already
    // have changed.
    if (m_parts.samples->Read(in) == 0 || m_parts.reportDest->Read(in) == 0 || !ReadLE(in, counter) ||
        !ReadLE(in, id))
        return 0;
    *m_parts.fileCounter = counter;
    // Stored unsigned, used signed: the default -1 is written as 65535 and becomes -1 again here.
    m_stateId = static_cast<std::int16_t>(id);
    // A run is taken up only while the instrument still runs one; its saved state is the
    // block's last part, so an idle instrument leaves it unread.
    if (m_stateId == kRunStateId && m_maker) {
        m_readState = m_maker();
        if (m_readState)
            m_readState->Load(in);
    }
    return StreamOk(in);
}

std::uint16_t CServiceTestWizardRecord::WriteBody(std::ostream& out) const
{
    m_parts.samples->Write(out);
    m_parts.reportDest->Write(out);
    WriteLE(out, *m_parts.fileCounter);
    WriteLE(out, static_cast<std::uint16_t>(m_stateId));
    if (m_stateId == kRunStateId && m_state)
        m_state->Save(out);
    return StreamOk(out);
}
