/*
 * Loads, holds, copies and writes the conditions for degassing a sample, either as a section of a
 * document or as a file of its own. Both constructors take the device kind from the file's flags
 * and then open the section; a stored record of version 3 or later overrides that kind. Reading
 * brings older record layouts to the current members and gives a table without steps one step
 * built from the single values. Writing uses the newest layout only, so the write order, the read
 * order and the stored size must change together.
 */
#include "sample/degas/DegasCond.h"

#include <cmath>
#include <istream>
#include <new>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "sample/degas/DegasCondLabels.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// Per-file flags of the creating model that choose the kind and the layout.
constexpr std::int32_t kFlagDegasLayouts = 3072;
constexpr std::int32_t kFlagVacuumStation = 3073;
constexpr std::int32_t kFlagHeatingStepsOnly = 3076;
// The program identity whose files show only the heating steps.
const char16_t* const kHeatingStepsProgram = u"V740";

// Fixed width of the description in records of versions 2 to 4.
constexpr int kLegacyDescriptionBytes = 51;
// Nine f64 values (72 bytes) and four u16 values (8 bytes) make 80; a value added to WriteBody
// must be counted here too.
constexpr std::size_t kSingleValuesStoredSize = 80;
// Records before version 6 store the vacuum level a thousandfold.
constexpr double kVacSetToVacuumLevel = 0.001;
// Indexed by GetLayout, so the order matters: layout 0 gives 5051, layout 2 gives 5050.
const int kTemplates[] = {5051, 5052, 5050, 5053};

const char16_t* const kDegasFormatVersion = u"V01.00";
const char16_t* const kDegasContentTag = u"DgCond";

// The kind a section has before anything is read. Flag 3073 decides between prep station and
// vacuum station; 3072 only picks the second vacuum-station kind and has no effect here while 3073
// is off.
std::uint16_t InitialDegasType(const CSubsetOptions& flags)
{
    if (!flags.GetFlag(kFlagVacuumStation))
        return eDegasPrepStation;
    return flags.GetFlag(kFlagDegasLayouts) ? eDegasVacuumStationII : eDegasVacuumStation;
}

// Reads a value of the quantity's own storage type and sets it raw. On a short read the quantity
// keeps its former value.
template <class Q>
bool ReadQuantity(std::istream& in, Q& quantity)
{
    typename Q::value_type value{};
    if (!ReadLE(in, value))
        return false;
    quantity.SetRawValue(value);
    return true;
}

}  // namespace

CStr NDegasCond::EnumDisplayText(EBackfillType type)
{
    using namespace NDegasCondLabels;
    // The type may come straight from a stored u16, so values above 1 are possible and get the
    // placeholder instead of a neighbouring string id.
    return CStr(type <= eBackfillType1 ? kFirstBackfillType + type : kUnknownValue);
}

// The base is built first, so its flags can already be asked for the kind; the table is then built
// from that kind, which relies on m_degasType being declared before m_degasTable.
CDegasCond::CDegasCond(CCoordSubset* parent, std::uint16_t blockId)
    : CCoordSubset(parent), m_blockId(blockId), m_degasType(InitialDegasType(GetFlags())),
      m_degasTable(static_cast<EDegasType>(m_degasType))
{
    Construct();
}

CDegasCond::CDegasCond(Hub* hub, const CFileSpec& spec, int openMode, std::uint16_t blockId)
    : CCoordSubset(hub, spec, openMode, 0), m_blockId(blockId), m_degasType(InitialDegasType(GetFlags())),
      m_degasTable(static_cast<EDegasType>(m_degasType))
{
    Construct();
}

CDegasCond::~CDegasCond() = default;

// Called from the constructor bodies, when the members exist and virtual calls reach this class's
// overrides; neither holds yet in the base constructor.
void CDegasCond::Construct()
{
    Open();
}

// The tests run in order of precedence: without flag 3072 the answer is 0 whatever else is set,
// and 3073 wins over 3076. With 3072 and 3076 on and 3073 off, the result is 3 and the template
// 5053. The creating program's identity is consulted only when the flags leave the choice open.
int CDegasCond::GetLayout() const
{
    const CSubsetOptions& flags = GetFlags();
    if (!flags.GetFlag(kFlagDegasLayouts))
        return 0;
    if (flags.GetFlag(kFlagVacuumStation))
        return 1;
    if (flags.GetFlag(kFlagHeatingStepsOnly))
        return 3;
    const CSubsetFile* file = GetFile();
    const bool heatingStepsProgram =
        file != nullptr && file->GetAttribute(FileAttrId::OriginalIdentity) == CStr(kHeatingStepsProgram);
    return heatingStepsProgram ? 3 : 2;
}

int CDegasCond::GetEditorTemplateId() const
{
    return kTemplates[GetLayout()];
}

int CDegasCond::WriteToFile(CSubsetFile* file)
{
    const int written = CCoordSubset::WriteToFile(file);
    // A stand-alone file names its conditions in its header; a failed write commits nothing.
    if (written && GetParent() == nullptr && file) {
        CFileManager* manager = GetFileManager();
        file->SetAttribute(FileAttrId::Identity, manager ? manager->GetAttributeText(m_blockId) : CStr());
        file->SetAttribute(FileAttrId::FormatVersion, CStr(kDegasFormatVersion));
        file->SetAttribute(FileAttrId::ContentTag, CStr(kDegasContentTag));
        file->SetAttribute(FileAttrId::Description, m_description);
        // The commit comes after the attributes so that it includes them.
        file->Commit();
    }
    return written;
}

// Copies the content only: the block id stays this object's own. A new stored member must be added
// here as well.
void CDegasCond::CopyFrom(const CDegasCond& other)
{
    if (&other == this)
        return;
    m_description = other.m_description;
    m_degasType = other.m_degasType;
    m_degasTable.CopyFrom(other.m_degasTable);
    rampRate = other.rampRate;
    tempTarget = other.tempTarget;
    evacRate = other.evacRate;
    unrestrictedEvac = other.unrestrictedEvac;
    vacuumLevel = other.vacuumLevel;
    evacTime = other.evacTime;
    heatRampRate = other.heatRampRate;
    heatTemp = other.heatTemp;
    soakTime = other.soakTime;
    holdPressure = other.holdPressure;
    backfill = other.backfill;
    backfillType = other.backfillType;
}

// Each step carries a rate for either device family, and the current kind picks one. A step number
// without an entry gives a default rate.
TFormattedNumeric<double> CDegasCond::GetRampRate(std::uint16_t n) const
{
    const CDegasTableEntry* entry = m_degasTable.GetEntry(n);
    if (m_degasType != eDegasPrepStation)
        return entry ? entry->GetKTRampRate() : DKTRampRate();
    return entry ? entry->GetOBRampRate() : DOBRampRate();
}

DSoakTemp CDegasCond::GetSoakTemp(std::uint16_t n) const
{
    const CDegasTableEntry* entry = m_degasTable.GetEntry(n);
    return entry ? entry->GetSoakTemp() : DSoakTemp();
}

UISoakTime CDegasCond::GetSoakTime(std::uint16_t n) const
{
    const CDegasTableEntry* entry = m_degasTable.GetEntry(n);
    return entry ? entry->GetSoakTime() : UISoakTime();
}

// ---- Stored form ------------------------------------------------------------------------

void CDegasCond::Reset()
{
    m_description = CStr(NDegasCondLabels::kResetDescription);
    m_degasTable.Reset();
    ResetSingleValues();
}

void CDegasCond::ResetSingleValues()
{
    rampRate = DKTRampRate();
    tempTarget = DKTTempTarget();
    evacRate = DKTEvacRate();
    unrestrictedEvac = DKTUnresEvac();
    vacuumLevel = DVacLevelStd();
    evacTime = DKTEvacTime();
    heatRampRate = DPrepRampRate();
    heatTemp = DKTTempTarget();
    soakTime = UISoakTime();
    holdPressure = DKTHoldPress();
    backfill = 1;
}

std::size_t CDegasCond::GetStoredSize() const
{
    return 1 + static_cast<std::size_t>(m_description.GetStreamSize()) + m_degasTable.GetStoredSize() +
           kSingleValuesStoredSize;
}

// Reads in the order WriteBody writes. A short read returns false, with the values read up to that
// point already replaced.
bool CDegasCond::ReadSingleValues(std::istream& in, std::uint8_t version)
{
    if (!ReadLE(in, m_degasType) || !ReadQuantity(in, rampRate) || !ReadQuantity(in, tempTarget) ||
        !ReadQuantity(in, evacRate) || !ReadQuantity(in, unrestrictedEvac))
        return false;
    if (version < 6) {
        double vacuumSet = 0.0;
        if (!ReadLE(in, vacuumSet))
            return false;
        // A stored 5000 becomes a vacuum level of 5.
        vacuumLevel.SetRawValue(vacuumSet * kVacSetToVacuumLevel);
    } else if (!ReadQuantity(in, vacuumLevel)) {
        return false;
    }
    if (!ReadQuantity(in, evacTime) || !ReadQuantity(in, heatRampRate) || !ReadQuantity(in, heatTemp) ||
        !ReadQuantity(in, soakTime) || !ReadQuantity(in, holdPressure) || !ReadLE(in, backfill))
        return false;
    backfillType = NDegasCond::eBackfillType0;
    if (version >= 4 && !ReadLE(in, backfillType))
        return false;
    // Only version 6 ends with these two words; they are consumed so that the stream stands at the
    // end of the record.
    if (version == 6) {
        std::uint16_t unused = 0;
        if (!ReadLE(in, unused) || !ReadLE(in, unused))
            return false;
    }
    return true;
}

// Turns the single heating values into the table's first step. The one heating rate goes into both
// rate fields, so GetRampRate finds it for whichever kind is set.
void CDegasCond::AddStepFromSingleValues()
{
    CDegasTableEntry step;
    // The whole degrees as stored, handed to the clamped store in the display unit so
    // that the step keeps the temperature whatever unit is shown.
    DSoakTemp soakTemp;
    // Fractions are cut off, not rounded: 350.9 gives 350.
    const auto whole = static_cast<std::uint16_t>(std::trunc(heatTemp.GetValue()));
    soakTemp.SetClamped(soakTemp.GetFormatter().ToDisplay(static_cast<double>(whole)));
    step.SetSoakTemp(soakTemp.GetValue());
    step.SetOBRampRate(heatRampRate.GetValue());
    step.SetKTRampRate(heatRampRate.GetValue());
    step.SetSoakTime(soakTime.GetValue());
    m_degasTable.Insert(step, 0);
}

// Returns nonzero on success. The version decides the layout, and the description and table must
// be read before the single values because they precede them in the record.
std::uint16_t CDegasCond::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version < 2) {
        Reset();
        m_degasType = eDegasPrepStation;
        return StreamOk(in);
    }
    if (version >= 5)
        m_description.Read(in);
    else
        m_description.ReadAnsi(in, kLegacyDescriptionBytes);
    if (in.fail())
        return 0;

    if (!m_degasTable.Read(in)) {
        // A table refused for its count stops the read at the count and leaves its one
        // default step; the conditions keep their values. Any other failure (a short
        // record, a step of an unknown layout) fails the whole record.
        if (!m_degasTable.WasRefusedForCount())
            return 0;
        // A fail state left on the stream would make StreamOk report failure for a record that is
        // accepted here.
        in.clear();
        if (version >= 3 && version <= 5)
            vacuumLevel.SetRawValue(DKTVacSet().GetValue() * kVacSetToVacuumLevel);
        return StreamOk(in);
    }

    if (version < 3) {
        m_degasType = eDegasPrepStation;
        ResetSingleValues();
    } else if (!ReadSingleValues(in, version)) {
        return 0;
    }
    // Needed for version 2, where ResetSingleValues leaves the backfill type untouched.
    if (version < 4)
        backfillType = NDegasCond::eBackfillType0;
    // Runs after the single values are settled, since the step is made from them; for version 2
    // these are the defaults.
    if (m_degasTable.GetCount() == 0)
        AddStepFromSingleValues();
    return StreamOk(in);
}

// Writes the version 7 layout without the version byte, which GetStoredSize counts separately.
// Changing the order or a width needs a new version and a matching branch in ReadBody.
std::uint16_t CDegasCond::WriteBody(std::ostream& out) const
{
    m_description.Write(out);
    m_degasTable.Write(out);
    WriteLE(out, m_degasType);
    WriteLE(out, rampRate.GetValue());
    WriteLE(out, tempTarget.GetValue());
    WriteLE(out, evacRate.GetValue());
    WriteLE(out, unrestrictedEvac.GetValue());
    WriteLE(out, vacuumLevel.GetValue());
    WriteLE(out, evacTime.GetValue());
    WriteLE(out, heatRampRate.GetValue());
    WriteLE(out, heatTemp.GetValue());
    WriteLE(out, soakTime.GetValue());
    WriteLE(out, holdPressure.GetValue());
    WriteLE(out, backfill);
    WriteLE(out, backfillType);
    return StreamOk(out);
}

// Gives null without a file subsystem or when memory runs out; other exceptions pass to the
// caller, who owns the returned object.
std::unique_ptr<CDegasCond> CreateDegasCondFile(const CFileSpec& spec, int openMode)
{
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (!subsystem)
        return nullptr;
    try {
        return std::make_unique<CDegasCond>(&subsystem->GetFileManager(), spec, openMode, CDegasCond::kBlockId);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
