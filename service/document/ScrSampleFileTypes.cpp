// CScrSample: the document factories of the service-test files.
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The ranks of the document registry: a whole document wins over its sections.
constexpr std::int32_t kDocumentRank = 3;
// A "*.SVT" file carries block 1050 and also 1052 and 1053, so several types can match it; rank 3
// against 1 selects the whole document.
constexpr std::int32_t kSectionRank = 1;
// What a file of each kind is, for a refusal that names it.
constexpr unsigned int kServiceTestFileName = 38559;
constexpr unsigned int kConditionsFileName = 38560;
constexpr unsigned int kReportOptionsFileName = 38561;

// Registers three factories for the kind, one for the document and one for each section that can
// be a file of its own. The lambdas capture kind by value because they are called after this
// function has returned.
void RegisterKind(CScrServiceTestKind kind)
{
    RegisterDocumentType(
        NScrBlocks::DocumentBlock(kind),
        [kind](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            // The final true makes the document report its own open failure; the section
            // constructors take no such argument.
            return std::make_unique<CScrSample>(kind, &manager, spec, mode, true);
        },
        kDocumentRank, kServiceTestFileName);
    RegisterDocumentType(
        NScrBlocks::ConditionsBlock(kind),
        [kind](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CScrAnalysisCond>(kind, &manager, spec, mode);
        },
        kSectionRank, kConditionsFileName);
    RegisterDocumentType(
        NScrBlocks::ReportOptionsBlock(kind),
        [kind](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CScrReportOpt>(kind, &manager, spec, mode);
        },
        kSectionRank, kReportOptionsFileName);
}

}  // namespace

// Each kind needs a call of its own: 0 registers only the analyser's types and 1 only the
// degassing station's.
void CScrSample::RegisterFileTypes(std::int32_t kind)
{
    if (kind == 0)
        RegisterKind(CScrServiceTestKind::kAnalyser);
    else if (kind == 1)
        RegisterKind(CScrServiceTestKind::kDegasStation);
}

// A failed open still returns an object, with the failure already reported by the constructor.
// Callers must therefore test IsOpen() as well as null, which only means that there is no file
// subsystem.
std::unique_ptr<CScrSample> CScrSample::OpenFile(CScrServiceTestKind kind, const CFileSpec& spec, int openMode)
{
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return nullptr;
    return std::make_unique<CScrSample>(kind, &files->GetFileManager(), spec, openMode, true);
}
