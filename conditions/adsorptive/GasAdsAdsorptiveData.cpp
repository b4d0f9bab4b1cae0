/*
 * Builds the adsorptive sections, which differ mainly in the block id and default name they pass
 * to the shared base. The family class picks the editor form and copies records. The Psat-gas
 * sections add a temporary mode: a read or write first looks at the file's extension, and while
 * the transfer runs GetBlockId answers with the id of adsorptive files. An adsorptive file can
 * also be opened by itself, through the hub of the file subsystem.
 */
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"

#include <utility>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "core/options/OptionFlags.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subset/SubsetFile.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned int kTypeNameAnalysisGas = 3468;

// The editor template by program option and document flags, first match wins.
constexpr int kNovelEditorOption = 12;
struct SFlagTemplate {
    std::int32_t flag;
    unsigned int templateId;
};
// Order decides when several flags are set: a document with both 7172 and 1053 gets template 5176,
// because that row comes first.
constexpr SFlagTemplate kFlagTemplates[] = {
    {1029, 5369}, {7169, 5177}, {7172, 5176}, {7175, 5177}, {1053, 5181},
};
constexpr unsigned int kOptionTemplate = 5390;
constexpr unsigned int kDefaultTemplate = 5178;

}  // namespace

// ---- The family ---------------------------------------------------------------------

CGasAdsAdsorptiveData::CGasAdsAdsorptiveData(CCoordSubset* parent, std::uint16_t sectionType,
                                             const CStr& defaultName)
    : CAdsorptiveDataSubset(parent, sectionType, defaultName)
{
}

CGasAdsAdsorptiveData::CGasAdsAdsorptiveData(Hub* hub, const CFileSpec& spec, int openMode,
                                             std::uint16_t sectionType, const CStr& defaultName)
    : CAdsorptiveDataSubset(hub, spec, openMode, sectionType, defaultName)
{
}

CGasAdsAdsorptiveData::~CGasAdsAdsorptiveData() = default;

// Only the record moves over. The entered-points guard is left alone, so the target keeps its own
// guard, which a defaulted assignment would overwrite.
CGasAdsAdsorptiveData& CGasAdsAdsorptiveData::operator=(const CGasAdsAdsorptiveData& other)
{
    CopyData(other);
    return *this;
}

// Program option 12 outranks the document flags, which are not looked at when it is set.
unsigned int CGasAdsAdsorptiveData::GetFormId() const
{
    if (IsOptionSet(kNovelEditorOption))
        return kOptionTemplate;
    const CSubsetOptions& flags = GetFlags();
    for (const SFlagTemplate& entry : kFlagTemplates)
        if (flags.GetFlag(entry.flag))
            return entry.templateId;
    return kDefaultTemplate;
}

// ---- The variants -------------------------------------------------------------------

CAnalysisCondAdsorptiveData::CAnalysisCondAdsorptiveData(CCoordSubset* parent)
    : CGasAdsAdsorptiveData(parent, kAdsorptiveFileBlockId, CStr(kDefaultAdsorptiveName))
{
}

// This variant uses block 320 inside a sample as well as in a file of its own, so it needs no file
// mode.
CAnalysisCondAdsorptiveData::CAnalysisCondAdsorptiveData(Hub* hub, const CFileSpec& spec, int openMode)
    : CGasAdsAdsorptiveData(hub, spec, openMode, kAdsorptiveFileBlockId, CStr(kDefaultAdsorptiveName))
{
}

CPrepBackfillAdsorptiveData::CPrepBackfillAdsorptiveData(CCoordSubset* parent, const CStr& defaultName)
    : CGasAdsAdsorptiveData(parent, kPrepBackfillBlockId, defaultName)
{
}

CTermBackfillAdsorptiveData::CTermBackfillAdsorptiveData(CCoordSubset* parent, const CStr& defaultName)
    : CGasAdsAdsorptiveData(parent, kTermBackfillBlockId, defaultName)
{
}

CPsatGasAdsorptiveData::CPsatGasAdsorptiveData(CCoordSubset* parent, std::uint16_t sectionType)
    : CGasAdsAdsorptiveData(parent, sectionType, CStr(kDefaultAdsorptiveName))
{
    m_adsorptiveFileMode = 0;
}

// The answer changes during a transfer: the Psat section gives 336 for a sample document but 320
// for an "*.ADP" file.
std::uint16_t CPsatGasAdsorptiveData::GetBlockId() const
{
    return m_adsorptiveFileMode ? kAdsorptiveFileBlockId : m_blockId;
}

// The mode must be set before the transfer and cleared after it, so that the section has its own
// block id again. A null file leaves the mode off, yet the transfer still runs. Any nonzero result
// is returned as 1.
int CPsatGasAdsorptiveData::InFileMode(CSubsetFile* file, const std::function<int()>& transfer)
{
    m_adsorptiveFileMode = file && HasAdsorptiveExtension(file->GetFileSpec()) ? 1 : 0;
    const int result = transfer();
    m_adsorptiveFileMode = 0;
    return result != 0 ? 1 : 0;
}

int CPsatGasAdsorptiveData::ReadFromFile(CSubsetFile* file)
{
    // The base class is named explicitly: a plain virtual call would come back to this override
    // and never end.
    return InFileMode(file, [this, file] { return CGasAdsAdsorptiveData::ReadFromFile(file); });
}

int CPsatGasAdsorptiveData::WriteToFile(CSubsetFile* file)
{
    // Writing takes the same path as reading, so the block id is chosen by the same extension test
    // both ways.
    return InFileMode(file, [this, file] { return CGasAdsAdsorptiveData::WriteToFile(file); });
}

CPsatAdsorptiveData::CPsatAdsorptiveData(CCoordSubset* analysisConditions)
    : CPsatGasAdsorptiveData(analysisConditions, kPsatBlockId)
{
}

CCollPsatAdsorptiveData::CCollPsatAdsorptiveData(CCoordSubset* collectedData)
    : CPsatGasAdsorptiveData(collectedData, kCollPsatBlockId)
{
}

// ---- Adsorptive files as documents --------------------------------------------------

std::unique_ptr<CCoordSubset> CreateAdsorptiveFileSection(const CFileSpec& spec, int openMode)
{
    // The section needs the subsystem's file manager as its hub, so without a subsystem none is
    // made.
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return nullptr;
    return std::make_unique<CGasAdsAdsorptiveData>(&subsystem->GetFileManager(), spec, openMode,
                                                   kAdsorptiveFileBlockId, CStr(kDefaultAdsorptiveName));
}
