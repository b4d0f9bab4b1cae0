#include "sample/ports/OperationSamplesData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "sample/base/SampleBase.h"
#include "sample/ports/PortMessageFormat.h"
#include "sample/ports/PortSampleShell.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::uint8_t kClosingByte = 1;
}  // namespace

std::size_t CGasAnalysisSamplesData::GetStoredSize() const { return CAnalysisSamplesData::GetStoredSize() + 1; }

std::uint16_t CGasAnalysisSamplesData::ReadBody(std::istream& in)
{
    if (CAnalysisSamplesData::ReadBody(in) == 0)
        return 0;
    std::uint8_t closing = 0;
    if (!ReadLE(in, closing))
        return 0;
    if (closing != kClosingByte) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CGasAnalysisSamplesData::WriteBody(std::ostream& out) const
{
    CAnalysisSamplesData::WriteBody(out);
    WriteLE<std::uint8_t>(out, kClosingByte);
    return StreamOk(out);
}

// ---- The service tests' list ------------------------------------------------------------------

void CServiceTestSamplesData::Reset()
{
    CAnalysisSamplesData::Reset();
    m_stopRequested = 0;
}

bool CServiceTestSamplesData::AssignFileToPort(int port, const CFileSpec& spec, int openMode, bool checkExists)
{
    if (!IsValidPort(port))
        return false;
    if (GetSample(port).lock() || spec.IsEmpty())
        return GetSample(port).lock() != nullptr;
    std::shared_ptr<CSampleBase> sample;
    if (checkExists && !spec.Exists()) {
        CLogMessage().Warning(FormatPortMessage(kMissingFileWarning, spec.GetFileName()));
    } else if (CFileManager* manager = GetFileManager()) {
        const std::uint16_t type = GetInstrumentFileNames(m_instrumentKind).GetServiceTestTypeId();
        if (RefusesOtherKindOfFile(spec, type)) {
            SetSample(port, nullptr);
            return false;
        }
        std::unique_ptr<CCoordSubset> document = CreateDocument(*manager, type, spec, openMode, 1);
        if (auto* asSample = dynamic_cast<CSampleBase*>(document.get())) {
            document.release();
            sample.reset(asSample);
        }
        // A document that was made but did not open has said why (a damaged file, one held
        // elsewhere): only a document that could not be made at all is told here.
        if (!sample)
            CLogMessage().Message(FormatPortMessage(kOpenFailedMessage, spec.GetName()));
        else if (!sample->IsOpen())
            sample.reset();
    }
    SetSample(port, sample);
    return sample != nullptr;
}

bool CServiceTestSamplesData::BrowsePortSamples(int port, bool)
{
    IPortSampleShell* shell = GetPortSampleShell();
    if (!IsValidPort(port) || !shell)
        return false;
    const CStr wildcard(GetInstrumentFileNames(m_instrumentKind).GetSvtWildcard());
    SPortBrowseRequest request;
    request.titleId = kServiceBrowseTitle;
    if (CFileSubsystem* files = GetFileSubsystem())
        request.suggested.SetDirectory(files->GetSelectorInfo(kServiceTestCategory).GetLocation());
    request.suggested.SetFileName(wildcard);
    request.secondFilter = wildcard;
    std::vector<CFileSpec> chosen;
    if (!shell->BrowseFiles(request, chosen) || chosen.empty())
        return false;
    const CFileSpec& file = chosen.front();
    if (!CheckUniqueFile(port, file))
        return false;
    const bool existed = file.Exists();
    ReleaseSample(port);
    SetSample(port, nullptr);
    if (AssignFileToPort(port, file, kWritingOpenMode, false))
        MarkNewlyAssigned(port);
    if (!existed)
        if (const std::shared_ptr<CSampleBase> made = GetSample(port).lock())
            made->Save(CFileSpec());
    return true;
}
