// CGasAdsReportOpt as a stand-alone report-options file.
#include <new>

#include "reports/model/options/ReportPrototypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

const char16_t* const kReportOptFormatVersion = u"V01.00";
const char16_t* const kReportOptContentTag = u"ROpts";

}  // namespace

CGasAdsReportOpt::CGasAdsReportOpt(Hub* hub, const CFileSpec& spec, int openMode,
                                   const std::vector<ReportTypeMaker>& catalogue)
    : CReportOptionsSubset(hub, spec, openMode, catalogue)
{
    OpenNoRead();
    // The section's block and its report types' blocks; a file without them keeps the
    // defaults.
    if (IsOpen())
        ReadFromFile(GetFile());
}

int CGasAdsReportOpt::WriteToFile(CSubsetFile* file)
{
    const int written = CReportOptionsSubset::WriteToFile(file);
    // A stand-alone file describes its options in its header; a failed write commits nothing.
    if (written && GetParent() == nullptr && file) {
        CFileManager* manager = GetFileManager();
        file->SetAttribute(FileAttrId::Identity, manager ? manager->GetAttributeText(GetBlockId()) : CStr());
        file->SetAttribute(FileAttrId::FormatVersion, CStr(kReportOptFormatVersion));
        file->SetAttribute(FileAttrId::ContentTag, CStr(kReportOptContentTag));
        file->SetAttribute(FileAttrId::Description, GetHeaderText());
        file->Commit();
    }
    return written;
}

std::unique_ptr<CGasAdsReportOpt> CreateGasAdsReportOptFile(const CFileSpec& spec, int openMode)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem || !subsystem->GetPrototype(kSampleDocumentType))
        return nullptr;
    try {
        return std::make_unique<CGasAdsReportOpt>(&subsystem->GetFileManager(), spec, openMode,
                                                  ReportPrototypeMakers(kSampleDocumentType));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
