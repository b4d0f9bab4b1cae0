/*
 * Opens the program's documents and registers, for each file type, the maker that turns a file
 * spec and an open mode into a document. Samples, methods and the default sample pass through
 * MakeDocument, which constructs the object, runs PostOpen and then reports the gathered errors;
 * tubes and degas conditions are constructed directly. Functions that take no manager use the file
 * subsystem's and return null when there is no subsystem.
 */
#include "sample/document/GasAdsDocumentTypes.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/files/FileSpec.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// Ranks rise from single sections through analysis conditions and samples to methods; they are
// handed over with each registration.
constexpr std::int32_t kSectionRank = 1;
constexpr std::int32_t kAnalysisCondRank = 2;
constexpr std::int32_t kSampleRank = 3;
constexpr std::int32_t kMethodRank = 4;

// What a file of each kind is, for a refusal that names it.
constexpr unsigned int kSampleFileName = 38552;
constexpr unsigned int kMethodFileName = 38553;
constexpr unsigned int kAnalysisCondFileName = 38554;
constexpr unsigned int kAdsorptiveFileName = 38555;
constexpr unsigned int kDegasCondFileName = 38556;
constexpr unsigned int kSampleTubeFileName = 38557;
constexpr unsigned int kReportOptionsFileName = 38558;

CFileManager* ProgramFileManager()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

// A damaged file fails many reads (each section, each part, each again when the fall-backs
// are counted): what went wrong is gathered and said once, after the document is open.
template <class Document>
std::unique_ptr<Document> MakeDocument(CFileManager& manager, const CFileSpec& spec, int openMode, bool read)
{
    // The gathering has to begin before the constructor so that it spans construction as well as
    // PostOpen. It is ended before the errors are told, which keeps the telling itself outside the
    // gathering.
    CFileErrorGathering errors;
    auto document = std::make_unique<Document>(manager, spec, openMode);
    document->PostOpen(read);
    errors.End();
    document->TellReadErrors(errors);
    return document;
}

}  // namespace

std::unique_ptr<CGasAdsSample> CreateGasAdsSample(CFileManager& manager, const CFileSpec& spec, int openMode)
{
    return MakeDocument<CGasAdsSample>(manager, spec, openMode, true);
}

std::unique_ptr<CGasAdsSample> OpenGasAdsSample(const CFileSpec& spec, int openMode)
{
    CFileManager* manager = ProgramFileManager();
    // Null means only that there is no file manager. A document that is returned may still have
    // failed to open, so check IsOpen before using its file.
    return manager ? CreateGasAdsSample(*manager, spec, openMode) : nullptr;
}

std::unique_ptr<CGasAdsMethod> CreateGasAdsMethod(CFileManager& manager, const CFileSpec& spec, int openMode)
{
    // Unlike for samples, PostOpen is told not to read; OpenGasAdsMethod with read set is the way
    // to a method with its contents loaded.
    return MakeDocument<CGasAdsMethod>(manager, spec, openMode, false);
}

std::unique_ptr<CGasAdsMethod> CreateGasAdsMethod(const CFileSpec& spec, int openMode)
{
    CFileManager* manager = ProgramFileManager();
    return manager ? CreateGasAdsMethod(*manager, spec, openMode) : nullptr;
}

std::unique_ptr<CGasAdsMethod> OpenGasAdsMethod(const CFileSpec& spec, int openMode, bool read)
{
    CFileManager* manager = ProgramFileManager();
    if (!manager)
        return nullptr;
    auto method = MakeDocument<CGasAdsMethod>(*manager, spec, openMode, read);
    // This read needs a gathering of its own because the one in MakeDocument has already ended.
    // Only the first error is shown, and the method is returned even when the read fails, so a
    // non-null result does not prove that its contents were loaded.
    if (read && method->IsOpen()) {
        CFileErrorGathering errors;
        method->ReadFromFile(method->GetFile());
        errors.End();
        errors.ShowFirst();
    }
    return method;
}

std::unique_ptr<CGasAdsDefaultSample> CreateGasAdsDefaultSample(CFileManager& manager, const CFileSpec& spec,
                                                                const CStr& modelText, int openMode)
{
    // The model's options must be selected first, because the document is constructed and read
    // under whatever options are in force.
    SelectSubsetOptions(modelText);
    return MakeDocument<CGasAdsDefaultSample>(manager, spec, openMode, true);
}

void RegisterGasAdsDocumentTypes(bool plainAdsorptive)
{
    RegisterDocumentType(
        CGasAdsSample::kTypeId,
        [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return CreateGasAdsSample(manager, spec, mode);
        },
        kSampleRank, kSampleFileName);
    RegisterDocumentType(
        CSampleTube::kBlockId,
        [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            // No MakeDocument here, so neither PostOpen nor the gathering of errors is run by this
            // maker.
            return std::make_unique<CSampleTube>(&manager, spec, mode);
        },
        kSectionRank, kSampleTubeFileName);
    RegisterDocumentType(
        CDegasCond::kBlockId,
        [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<CDegasCond>(&manager, spec, mode);
        },
        kSectionRank, kDegasCondFileName);
    // The gas records' library registers the plain section for adsorptive files; the
    // sample documents' choice takes its place.
    if (plainAdsorptive)
        ReplaceDocumentType(
            kAdsorptiveFileBlockId,
            [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
                return OpenAdsorptiveFile(&manager, spec, mode);
            },
            kSectionRank, kAdsorptiveFileName);
    else
        ReplaceDocumentType(
            kAdsorptiveFileBlockId,
            [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
                // Both branches replace the same block id with the same rank and file name; only
                // the class behind it differs. This one is also given the default adsorptive name.
                return std::make_unique<CGasAdsAdsorptiveData>(&manager, spec, mode, kAdsorptiveFileBlockId,
                                                               CStr(kDefaultAdsorptiveName));
            },
            kSectionRank, kAdsorptiveFileName);
    RegisterDocumentType(CGasAdsAnalysisCond::kTypeId, CreateAnalysisCondDocument, kAnalysisCondRank,
                         kAnalysisCondFileName);
    RegisterDocumentType(
        CReportOptionsSubset::kTypeId,
        // Stand-alone report-options files live on the program's file manager.
        [](CFileManager&, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return CreateGasAdsReportOptFile(spec, mode);
        },
        kSectionRank, kReportOptionsFileName);
    RegisterDocumentType(
        CGasAdsMethod::kTypeId,
        [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            // A method opened by its type id therefore comes from a PostOpen told not to read,
            // while a sample opened the same way has been read.
            return CreateGasAdsMethod(manager, spec, mode);
        },
        kMethodRank, kMethodFileName);
}
