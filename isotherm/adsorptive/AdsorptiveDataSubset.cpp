// The adsorptive section: construction, the section operations, the library lookup and
// the gas-property operations. The stored form is in AdsorptiveStoredForm.cpp, the report
// and XML export in AdsorptiveExport.cpp.
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/text/Format.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "isotherm/adsorptive/AdsorptiveLibraryFiles.h"
#include "isotherm/gas/CompressibilityData.h"
#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/models/GasLaw.h"
#include "resources/ResourceModule.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gasservices/LibraryFileLookup.h"
#include "storage/hub/BaseRequest.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

using namespace NAdsorptiveFlags;

// The long name of a record that holds no adsorptive yet: SData starts with it, and
// LoadFromLibrary fills only a record that still has it.
constexpr unsigned int kPlaceholderName = 3202;
constexpr unsigned int kDosingModeCaptionWithValue = 3215;
constexpr unsigned int kDosingModeCaption = 3216;
constexpr std::int32_t kShortNameRequest = 9;
constexpr double kManifoldShareOfPsat = 0.975;
const char16_t* const kDefaultAdsorptive = u"N2";
const char16_t* const kFormatVersion = u"V01.00";
const char16_t* const kContentTag = u"AdsProp";

// One counter for all guards of the program. It is a plain int without a lock, so guards and
// library look-ups have to stay on one thread.
int& LibraryGuardDepth()
{
    static int depth = 0;
    return depth;
}

CStr NumberText(int value)
{
    return CStr(std::to_wstring(value).c_str());
}

}  // namespace

// ---- The record ------------------------------------------------------------------------

CAdsorptiveDataSubset::SData::SData() : longName(kPlaceholderName)
{
    // Five values, the same number that SetDefaults restores.
    massSpecValues.SetSize(5);
    std::fill(massSpecValues.begin(), massSpecValues.end(), 0.0);
}

// ---- Construction ------------------------------------------------------------------------

CAdsorptiveDataSubset::CAdsorptiveDataSubset(CCoordSubset* parent, std::uint16_t blockId, const CStr& defaultName)
    : CCoordSubset(parent), m_blockId(blockId), m_data(std::make_unique<SData>())
{
    Construct(defaultName);
}

CAdsorptiveDataSubset::CAdsorptiveDataSubset(Hub* hub, const CFileSpec& spec, int openMode, std::uint16_t blockId,
                                             const CStr& defaultName)
    : CCoordSubset(hub, spec, openMode, 0), m_blockId(blockId), m_data(std::make_unique<SData>())
{
    Construct(defaultName);
}

CAdsorptiveDataSubset::~CAdsorptiveDataSubset() = default;

// Shared by both constructors. A block of the current version is read once and is then complete.
// Otherwise the record is built in layers: defaults, then the library adsorptive, then whatever
// the file holds on top, so that fields missing from an older block keep the library's values.
void CAdsorptiveDataSubset::Construct(const CStr& defaultName)
{
    SetDefaults();
    OpenNoRead();
    CSubsetFile* file = GetFile();
    // Tells a file that already has this section from a new one; the two cases differ below in
    // what a failed read leaves.
    const bool holdsBlock = IsOpen() && file && file->GetBlockIds().count(GetBlockId()) != 0;
    // A record of the current version holds every field: the library adsorptive that
    // older versions keep for the fields they lack is not needed, nor its look-up.
    if (holdsBlock && ReadFromFile(file) && GetVersionMember() == CurrentVersion)
        return;
    // The read above may have filled part of the record, including the long name. Without this
    // second reset old values would remain, and LoadFromLibrary would do nothing because the name
    // is no longer the placeholder.
    SetDefaults();
    LoadFromLibrary(defaultName);
    // Without an open file the library adsorptive, or the defaults if none was found, is the final
    // content.
    if (!IsOpen() || !file)
        return;
    // A file that does not hold the section yet (a new document) keeps the library's
    // adsorptive; a block that cannot be read leaves the defaults.
    std::unique_ptr<SData> before = holdsBlock ? nullptr : std::make_unique<SData>(*m_data);
    // The copy exists only when the file lacks the block. It undoes whatever the failed read
    // changed and so brings the library's adsorptive back.
    if (!ReadFromFile(file) && before)
        *m_data = *before;
}

std::unique_ptr<CAdsorptiveDataSubset> OpenAdsorptiveFile(Hub* hub, const CFileSpec& spec, int openMode)
{
    return std::make_unique<CAdsorptiveDataSubset>(hub, spec, openMode, CAdsorptiveDataSubset::kFileBlockId,
                                                   CStr(kDefaultAdsorptive));
}

// Gives null when there is no file subsystem. A returned record need not be open, so callers have
// to test IsOpen, as ReadAdsorptiveFile does.
std::unique_ptr<CAdsorptiveDataSubset> NewAdsorptiveFileSubset(const CFileSpec& spec, int openMode)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return nullptr;
    return OpenAdsorptiveFile(&subsystem->GetFileManager(), spec, openMode);
}

std::unique_ptr<CAdsorptiveDataSubset> ReadAdsorptiveFile(const CFileSpec& spec)
{
    if (spec.IsEmpty())
        return nullptr;
    constexpr int kReadMode = 3;
    // Must stand before the record is made, because the look-up happens inside its constructor.
    // With the guard active LoadFromLibrary returns at once, and the record shows what the file
    // holds, not values from the library.
    const CAdsorptiveLibraryGuard noLookup;
    std::unique_ptr<CAdsorptiveDataSubset> record = NewAdsorptiveFileSubset(spec, kReadMode);
    if (!record || !record->IsOpen())
        return nullptr;
    return record;
}

CAdsorptiveLibraryGuard::CAdsorptiveLibraryGuard()
{
    // A count and not a flag, so guards can be nested: when the inner of two ends, the depth falls
    // from 2 to 1 and look-ups stay blocked.
    ++LibraryGuardDepth();
}

CAdsorptiveLibraryGuard::~CAdsorptiveLibraryGuard()
{
    --LibraryGuardDepth();
}

bool CAdsorptiveLibraryGuard::IsActive()
{
    return LibraryGuardDepth() > 0;
}

// ---- Section operations ------------------------------------------------------------------

int CAdsorptiveDataSubset::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    // Answers only a request for this section's own code. The null test keeps a section without a
    // code from answering a request that has none either.
    if (!GetCode().IsNull() && code == GetCode() && request.GetKind() == kShortNameRequest &&
        request.GetFlags() == 1) {
        // A request with the right kind but of another class falls through to the base class.
        if (auto* data = dynamic_cast<CDataRequest*>(&request)) {
            m_data->shortName.Write(data->GetStream());
            return kAgree;
        }
    }
    return CCoordSubset::AnswerRequest(code, request);
}

// Returns 0 on failure. After the base class has read the block, its version decides about the
// compressibility data: below 5 there is none and defaults are set, 5 to 8 have it in a separate
// section, and from 9 on nothing more is to be read.
int CAdsorptiveDataSubset::ReadFromFile(CSubsetFile* file)
{
    if (!CCoordSubset::ReadFromFile(file))
        return 0;
    const std::uint8_t version = GetVersionMember();
    if (version < 5) {
        m_data->compressibility.SetDefaults();
        return 1;
    }
    if (version <= 8) {
        // Those versions kept the compressibility data in a section of its own.
        CCompressibilityData legacy(this, m_data->compressibility, kLegacyCompressibilityBlockId);
        // The result of the old section becomes the result of the whole read, so a failure there
        // counts as a failure even though the main block was read.
        return legacy.ReadFromFile(file);
    }
    return 1;
}

int CAdsorptiveDataSubset::WriteToFile(CSubsetFile* file)
{
    // The section is written first. The header attributes follow only if that succeeded and the
    // section has no parent, so a section inside another document leaves that document's header
    // alone.
    const int written = CCoordSubset::WriteToFile(file);
    // A stand-alone file names its adsorptive in its header; a failed write commits nothing.
    if (written && GetParent() == nullptr && file) {
        CFileManager* manager = GetFileManager();
        file->SetAttribute(FileAttrId::Identity, manager ? manager->GetAttributeText(m_blockId) : CStr());
        file->SetAttribute(FileAttrId::FormatVersion, CStr(kFormatVersion));
        file->SetAttribute(FileAttrId::ContentTag, CStr(kContentTag));
        file->SetAttribute(FileAttrId::Description, m_data->longName);
        file->SetAttribute(FileAttrId::Mnemonic, m_data->shortName);
        // The header's adsorptive number is the record's gasMixture value.
        file->SetAttribute(FileAttrId::AdsorptiveNumber, NumberText(m_data->gasMixture));
        file->SetAttribute(kDosingModeAttribute, NumberText(m_data->dosingMode));
        // Comes last, so that the section and all header attributes are committed together.
        file->Commit();
    }
    return written;
}

// Changes the attributes of the open file, not the record, which is why it can be const. The
// identity is set only where it is empty, while format version and content tag are set each time.
// There is no commit here, unlike in WriteToFile. SetDefaults calls it, also before the file is
// opened, and then it does nothing.
void CAdsorptiveDataSubset::CompleteHeaderAttributes() const
{
    CSubsetFile* file = GetFile();
    if (GetParent() != nullptr || !IsOpen() || !file)
        return;
    if (file->GetAttribute(FileAttrId::Identity).IsEmpty()) {
        CFileManager* manager = GetFileManager();
        file->SetAttribute(FileAttrId::Identity, manager ? manager->GetAttributeText(m_blockId) : CStr());
    }
    file->SetAttribute(FileAttrId::FormatVersion, CStr(kFormatVersion));
    file->SetAttribute(FileAttrId::ContentTag, CStr(kContentTag));
}

int CAdsorptiveDataSubset::OpenEditor(CWnd* parent)
{
    return CreateEditor(parent) != nullptr ? 1 : 0;
}

CWnd* CAdsorptiveDataSubset::CreateEditor(CWnd* parent)
{
    // A form that is not in the resource module cannot be made into an editor.
    const SAdsorptiveEditorMakers& makers = GetAdsorptiveEditorMakers();
    // The makers come from a hook. While none is set there is no editor, and OpenEditor returns 0.
    if (!makers.inWindow || !res::FindDialog(GetFormId()))
        return nullptr;
    return makers.inWindow(GetFormId(), *this, parent);
}

int CAdsorptiveDataSubset::CreateEditors(CContainer* container)
{
    const SAdsorptiveEditorMakers& makers = GetAdsorptiveEditorMakers();
    // Without a container, a maker or the form, the answer is 0 and nothing is created.
    if (!container || !makers.inDocumentWindow || !res::FindDialog(GetFormId()))
        return 0;
    return makers.inDocumentWindow(GetFormId(), *this, *container) ? 1 : 0;
}

// ---- The record ---------------------------------------------------------------------------

void CAdsorptiveDataSubset::CopyData(const CAdsorptiveDataSubset& other)
{
    // Copies the whole record, names included; CopyGasProperties is the choice when the target is
    // to keep its own names.
    if (&other != this)
        *m_data = *other.m_data;
}

// Copies field by field and leaves the long name, the short name and gasMixture of the target as
// they are. A gas property added to SData must be added here too, or it is silently not copied.
void CAdsorptiveDataSubset::CopyGasProperties(SData& target, const SData& source)
{
    if (&target == &source)
        return;
    target.dosingMode = source.dosingMode;
    target.maxManifoldPressure = source.maxManifoldPressure;
    target.nonCondensing = source.nonCondensing;
    target.nonidealityFactor = source.nonidealityFactor;
    target.densityConversionFactor = source.densityConversionFactor;
    target.hardSphereDiameter = source.hardSphereDiameter;
    target.crossSectionalArea = source.crossSectionalArea;
    target.molecularWeight = source.molecularWeight;
    target.psatVsT = source.psatVsT;
    target.propertyFileName = source.propertyFileName;
    target.compressibilityCorrection = source.compressibilityCorrection;
    target.vaporPressureRelation = source.vaporPressureRelation;
    target.vaporParamA = source.vaporParamA;
    target.vaporParamB = source.vaporParamB;
    target.vaporParamC = source.vaporParamC;
    target.vaporMinTemperature = source.vaporMinTemperature;
    target.vaporMaxTemperature = source.vaporMaxTemperature;
    target.massSpecList = source.massSpecList;
    target.massSpecValues = source.massSpecValues;
    target.compressibility = source.compressibility;
    target.dosingOptionA = source.dosingOptionA;
    target.dosingOptionB = source.dosingOptionB;
    target.vaporOption = source.vaporOption;
    target.vaporTemperature = source.vaporTemperature;
}

void CAdsorptiveDataSubset::ClearGasTable()
{
    // Empties only the table; the other compressibility data stay. GetMaxManifoldPressure then
    // returns the stored limit, as it does for any empty table.
    m_data->compressibility.table = CGasCompressibilityTable();
}

// ---- Operations ---------------------------------------------------------------------------

void CAdsorptiveDataSubset::LoadFromLibrary(const CStr& name)
{
    // Two reasons to leave the record alone: a guard is active, or the record already names a real
    // adsorptive, which the library must not overwrite.
    if (CAdsorptiveLibraryGuard::IsActive() || m_data->longName != CStr(kPlaceholderName))
        return;
    // The name is compared with the mnemonic in the file headers, which is the short name that
    // WriteToFile puts there.
    const CFileSpec file = FindLibraryFile(kAdsorptiveLibraryCategory, FileAttrId::Mnemonic, name);
    if (file.IsEmpty())
        return;
    // The library is the file subsystem's (FindLibraryFile found none without one).
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return;
    // The library file may itself name a placeholder adsorptive: reading it must not
    // look the library up again.
    const CAdsorptiveLibraryGuard guard;
    const std::unique_ptr<CAdsorptiveDataSubset> library =
        OpenAdsorptiveFile(&subsystem->GetFileManager(), file, kOpenReadOnly);
    // Takes over everything, the long name included, so a second call does nothing unless the
    // library record itself has the placeholder name.
    CopyData(*library);
}

DManifoldPress CAdsorptiveDataSubset::GetMaxManifoldPressure(double temperature) const
{
    DManifoldPress result = m_data->maxManifoldPressure;
    const CGasCompressibilityTable& table = m_data->compressibility.table;
    // The stored limit is lowered only when the correction uses the compressibility data, the
    // table has content and a temperature is given; 0 stands for no temperature.
    if (m_data->compressibilityCorrection != eCorrectionFromCompressibility || table.IsEmpty() || temperature == 0)
        return result;
    double psat = 0;
    // The second form of the look-up is tried only when the first fails; if both fail, the stored
    // limit stands. With a saturation pressure of 760 the cap is 0.975 * 760 = 741, so a stored
    // limit of 925 becomes 741. With 1000 the cap is 975 and 925 stays.
    if (table.SaturationPressure(psat, temperature, false) || table.SaturationPressure(psat, temperature, true))
        result.SetRawValue(std::min(kManifoldShareOfPsat * psat, m_data->maxManifoldPressure.GetValue()));
    return result;
}

double CAdsorptiveDataSubset::GetDensityConversionFactor(double temperature, const CGasCompressibilityBase& model) const
{
    // The stored factor applies unless the option flag is set or UpdateFromProperties has run
    // since the last SetDefaults.
    if (!GetFlags().GetFlag(kFlagFluidModelProperties) && !m_propertiesFromModel)
        return m_data->densityConversionFactor;
    // The volume of a mole as liquid divided by its volume as gas at standard conditions: 34.7 cm³
    // against about 22414 cm³ gives about 0.00155. A negative result from the model is returned as
    // 0.
    const double factor = model.LiquidMolarVolume(temperature) / gas_law::kMolarVolumeStp;
    return factor < 0 ? 0.0 : factor;
}

void CAdsorptiveDataSubset::UpdateFromProperties(const CGasCompressibilityBase& model, double temperature)
{
    // Set before the early return, so that the density factor comes from the model for a
    // non-condensing gas as well.
    m_propertiesFromModel = true;
    // The mark is only ever set here, not taken back: a gas once marked as non-condensing stays so
    // at a lower temperature, until the record is reset or replaced.
    if (m_data->nonCondensing != 0)
        return;
    double psat = 0;
    const bool condenses =
        temperature < model.GetCriticalTemperature() && model.SaturationPressure(psat, temperature, false);
    m_data->nonCondensing = condenses ? 0 : 1;
}

CStr CAdsorptiveDataSubset::GetDosingModeCaption() const
{
    const CSubsetOptions& flags = GetFlags();
    // The dosing mode shown is the value among the option flags, not the dosingMode field of the
    // record.
    if (flags.GetFlag(kFlagDosingOptionRows))
        return CStr(LoadFormat(kDosingModeCaptionWithValue) % flags.GetValue(kValueDosingMode));
    return CStr(kDosingModeCaption);
}

// ---- Reset ----------------------------------------------------------------------------------

void CAdsorptiveDataSubset::SetDefaults()
{
    // From here on the density factor is the stored one again, unless the option flag asks for the
    // model.
    m_propertiesFromModel = false;
    SData& data = *m_data;
    // The mass-spectrometer list and the compressibility data keep their content.
    CMassSpecList massSpecList = std::move(data.massSpecList);
    // Moved out because the assignment of a fresh SData below would discard it, and moved back
    // afterwards.
    CCompressibilityDataContainer compressibility = std::move(data.compressibility);
    CNumVector<double> massSpecValues = std::move(data.massSpecValues);
    // Resets every other field, the long name to the placeholder too, which lets LoadFromLibrary
    // fill the record again.
    data = SData();
    data.massSpecList = std::move(massSpecList);
    data.compressibility = std::move(compressibility);
    // Five zeros, the storage reallocated only when it is too small.
    massSpecValues.SetSize(5);
    std::fill(massSpecValues.begin(), massSpecValues.end(), 0.0);
    data.massSpecValues = std::move(massSpecValues);

    const CSubsetOptions& flags = GetFlags();
    // Values that depend on the flags have to come after the reset, which would overwrite them.
    // Without this flag the limit stays as SData sets it.
    if (flags.GetFlag(kFlagHighManifoldPressure))
        data.maxManifoldPressure = 1050.0;
    CompleteHeaderAttributes();
    // The choice also reaches GetMaxManifoldPressure: with the entered nonideality factor the
    // limit is not lowered by the saturation pressure.
    data.compressibilityCorrection =
        flags.GetFlag(kFlagEnteredNonideality) ? eCorrectionByNonidealityFactor : eCorrectionFromCompressibility;
}
