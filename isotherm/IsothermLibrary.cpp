#include "isotherm/IsothermLibrary.h"

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveDescription.h"
#include "isotherm/adsorptive/GasTableDescription.h"
#include "isotherm/massspec/MassSpecEntryDescription.h"
#include "isotherm/psat/PsatVsTDescription.h"
#include "isotherm/range/PressureRange.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"

namespace {

// An adsorptive file is chosen only when no other document's block is in the file.
constexpr std::int32_t kAdsorptiveDocumentRank = 1;
constexpr unsigned int kAdsorptiveFileName = 38555;  // what a file of the kind is, for a refusal

}  // namespace

void RegisterIsothermLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterPressureRangeDescription();
    RegisterPsatVsTDescriptions();
    RegisterGasTableDescriptions();
    RegisterMassSpecEntryDescription();
    RegisterAdsorptiveRecordDescription();
    RegisterAdsorptiveSubsetDescription();
    // So does the first registration of a document type.
    RegisterDocumentType(
        CAdsorptiveDataSubset::kFileBlockId,
        [](CFileManager& manager, const CFileSpec& spec, int openMode) -> std::unique_ptr<CCoordSubset> {
            return OpenAdsorptiveFile(&manager, spec, openMode);
        },
        kAdsorptiveDocumentRank, kAdsorptiveFileName);
}

NHooks::HookList IsothermLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<SAdsorptiveEditorMakers, SAdsorptiveEditorMakersTag>(
            "SetAdsorptiveEditorMakers", "the adsorptive record opens its editors, windows of isotherm/gui and conditions/gui"),
    };
    return hooks;
}
