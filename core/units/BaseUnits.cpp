/*
 * Keeps a flat table of unit types with their active choices, in which a leader reaches its
 * followers through a chain of table indices. FillDefaults builds the table, and loading and
 * saving walk it in the same order, so a follower's own stored value is read after its leader's
 * choice has been handed down. Conversions and labels ask GetActiveChoice for each type and leave
 * the table alone. SetActiveChoice, LoadSettings and RestoreDefaults write the table first and
 * notify afterwards, so observers already see the new choices.
 */
#include "core/units/BaseUnits.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/settings/IniFile.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace {

// The private-profile read takes at most this many characters.
constexpr int kSettingsValueSize = 160;

constexpr char16_t kMiddleDot = u'\u00B7';

// Returns a reference, so that the setter replaces the very function that the check and
// ShowUnitsDialog read.
CBaseUnits::UnitsDialogOpener& DialogOpener()
{
    return HookSlot<CBaseUnits::UnitsDialogOpener, CBaseUnits::SUnitsDialogOpenerTag>();
}

}  // namespace

CActiveUnit::CActiveUnit(const CUnitsType& t, std::uint16_t c, std::int16_t first, std::int16_t next)
    : type(t), choice(c), firstFollower(first), nextFollower(next)
{
}

CBaseUnits::CBaseUnits()
{
    // Each type is built by its Instance() on first use, so the table can be filled even while
    // other statics are still being set up.
    FillDefaults();
}

CBaseUnits::~CBaseUnits() = default;

// Leaders first with their default choices, then each follower after its
// leader is in place; this order is also the order of loading and saving.
void CBaseUnits::FillDefaults()
{
    // Without the clear, RestoreDefaults would find the followers already present, and AddFollower
    // would leave their old choices in place.
    m_active.Clear();

    // The number is a choice id from the type's own list, not a position: id 0 is the second row
    // of the SmallLength_T list.
    AddDefault(SmallLength_T::Instance(), 0);
    AddDefault(CircleArea_T::Instance(), 2);
    AddDefault(RelationValue_T::Instance(), 4);
    AddDefault(Cumulative_T::Instance(), 7);
    AddDefault(Pressure_T::Instance(), 12);
    AddDefault(GaugePressure_T::Instance(), 12);
    AddDefault(PressureRate_T::Instance(), 12);
    AddDefault(Viscosity_T::Instance(), 19);
    AddDefault(GasAmountAdsorbed_T::Instance(), 27);
    AddDefault(BJHPoreDim_T::Instance(), 29);
    AddDefault(GasPressure_T::Instance(), 34);
    AddDefault(GasPressureSym_T::Instance(), 39);
    AddDefault(AbsTemp_T::Instance(), 54);
    AddDefault(AbsAnlTemp_T::Instance(), 57);
    AddDefault(LengthVolume_T::Instance(), 58);
    AddDefault(VolumeAbsolute_T::Instance(), 60);
    AddDefault(VolumeSpecific_T::Instance(), 62);
    AddDefault(Length_cm_T::Instance(), 47);
    AddDefault(Area_cm_T::Instance(), 49);
    AddDefault(Volume_cm_T::Instance(), 51);
    AddDefault(Force_T::Instance(), 46);
    AddDefault(Height_T::Instance(), 48);
    AddDefault(Intrusion_T::Instance(), 66);

    // The leaders above take indices 0 to 22, so these first two followers land at 23 and 24. The
    // chain of SmallLength_T then runs 24, 23, -1, until later followers are put in front.
    AddFollower(SmallLength_T::Instance(), SmallLength_Inv_T::Instance());
    AddFollower(SmallLength_T::Instance(), SmallLength_Sqr_T::Instance());
    AddFollower(CircleArea_T::Instance(), CircleArea_Inv_T::Instance());
    AddFollower(Cumulative_T::Instance(), Cumulative_Std_T::Instance());
    AddFollower(Cumulative_T::Instance(), Cumulative_Sieve_T::Instance());
    AddFollower(Pressure_T::Instance(), Pressure_Inv_T::Instance());
    AddFollower(Pressure_T::Instance(), Pressure_Inv_Sqr_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasVacLevel_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasPressureRate_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasPressureRateMin_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasOutgasRate_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasLogPressure_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasLnPressure_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasSqrtPressure_T::Instance());
    AddFollower(GasPressure_T::Instance(), GasPressureInv_T::Instance());
    AddFollower(AbsTemp_T::Instance(), AbsTempRate_T::Instance());
    AddFollower(AbsTemp_T::Instance(), AbsTempInternalC_T::Instance());
    AddFollower(GasAmountAdsorbed_T::Instance(), GasLogAmountAdsorbed_T::Instance());
    AddFollower(GasAmountAdsorbed_T::Instance(), GasAmountAdsorbedAbs_T::Instance());
    AddFollower(GasPressureSym_T::Instance(), GasRelativePressure_T::Instance());
    AddFollower(GasPressureSym_T::Instance(), GasInvRelativePressure_T::Instance());
    AddFollower(GasAmountAdsorbed_T::Instance(), GasAmountAdsorbedInv_T::Instance());
    AddFollower(BJHPoreDim_T::Instance(), BJHPoreDim_Inv_T::Instance());
    AddFollower(SmallLength_T::Instance(), DifferentialVolume_T::Instance());
    AddFollower(SmallLength_T::Instance(), DifferentialArea_T::Instance());
    AddFollower(GasPressureSym_T::Instance(), GasPo_T::Instance());
    AddFollower(GaugePressure_T::Instance(), GaugePressureRate_T::Instance());
    AddFollower(Height_T::Instance(), Height_Sqr_T::Instance());
    AddFollower(AbsTemp_T::Instance(), RelTemp_T::Instance());
    AddFollower(GasPressureSym_T::Instance(), GasPressureInvSym_T::Instance());
    AddFollower(Intrusion_T::Instance(), IntrusionSpecific_T::Instance());
    AddFollower(Intrusion_T::Instance(), IntrusionEquil_T::Instance());
    AddFollower(GasAmountAdsorbed_T::Instance(), GasAmountPerMin_T::Instance());
}

// A type that already has an entry gets only the new choice and keeps its follower links.
void CBaseUnits::AddDefault(const CUnitsType& type, std::uint16_t choice)
{
    const int index = FindEntry(type);
    if (index >= 0)
        m_active[static_cast<std::uint16_t>(index)].choice = choice;
    else
        m_active.Append(CActiveUnit(type, choice, -1, -1));
}

void CBaseUnits::AddFollower(const CUnitsType& leader, const CUnitsType& follower)
{
    const int leaderIndex = FindEntry(leader);
    // A follower needs a leader in the table and can have only one: a type that already has an
    // entry is left as it is.
    if (leaderIndex < 0 || FindEntry(follower) >= 0)
        return;
    CActiveUnit& lead = m_active[static_cast<std::uint16_t>(leaderIndex)];
    if (lead.choice == kNoUnitsChoice)
        return;
    const auto followerIndex = static_cast<std::int16_t>(m_active.GetCount());
    // Append may reallocate: copy what is needed from the leader first.
    const CActiveUnit entry(follower, lead.choice, -1, lead.firstFollower);
    // The leader is linked only after a successful append; otherwise its chain would start at an
    // index with no entry.
    if (m_active.Append(entry))
        m_active[static_cast<std::uint16_t>(leaderIndex)].firstFollower = followerIndex;
}

// Linear search by type equality. The result is an int so that -1 can mean "no entry" beside the
// unsigned indices.
int CBaseUnits::FindEntry(const CUnitsType& type) const
{
    for (std::uint16_t i = 0; i < m_active.GetCount(); ++i) {
        if (m_active[i].type == type)
            return i;
    }
    return -1;
}

// Overwrites the choice of each direct follower, newest first. It goes one level deep: a
// follower's own followers are not visited.
void CBaseUnits::GiveFollowers(std::uint16_t index, std::uint16_t choice)
{
    // The chains are built by AddFollower and cannot loop; the bound guards
    // against a table changed in any other way.
    std::int16_t next = m_active[index].firstFollower;
    for (std::size_t steps = 0; next >= 0 && steps < m_active.GetCount(); ++steps) {
        CActiveUnit& follower = m_active[static_cast<std::uint16_t>(next)];
        follower.choice = choice;
        next = follower.nextFollower;
    }
}

void CBaseUnits::Init(int dialogId, int rowCount, const SUnitsDialogRow* rows)
{
    m_dialogId = dialogId;
    for (int i = 0; rows && i < rowCount; ++i) {
        // The upper bound is the size of the row's choices array, and CUnitSelState dereferences
        // the type without a test. The row keeps only a pointer, so the type must outlive it.
        // Repeated calls add rows to the earlier ones.
        if (rows[i].type && rows[i].count >= 1 && rows[i].count <= 8)
            m_dialogRows.push_back(rows[i]);
    }
}

void CBaseUnits::SetUnitsDialogOpener(UnitsDialogOpener opener)
{
    DialogOpener() = std::move(opener);
}

bool CBaseUnits::IsUnitsDialogOpenerInstalled()
{
    return static_cast<bool>(DialogOpener());
}

void CBaseUnits::ShowUnitsDialog()
{
    // Calling an empty std::function would throw, hence the test.
    if (DialogOpener())
        DialogOpener()(*this);
}

std::uint16_t CBaseUnits::GetActiveChoice(const CUnitsType& type) const
{
    if (type.IsFixed())
        return kNoUnitsChoice;
    const int index = FindEntry(type);
    return index >= 0 ? m_active[static_cast<std::uint16_t>(index)].choice : kNoUnitsChoice;
}

// Setting a leader also overwrites a follower that had been set on its own; setting a follower
// leaves its leader alone. The id is stored as given.
int CBaseUnits::SetActiveChoice(const CUnitsType& type, std::uint16_t choice)
{
    if (!type.IsFixed()) {
        for (std::uint16_t i = 0; i < m_active.GetCount(); ++i) {
            if (m_active[i].type == type) {
                m_active[i].choice = choice;
                GiveFollowers(i, choice);
            }
        }
    }
    // Observers are called even for a fixed type, one without an entry, or an unchanged choice.
    CBaseUnitsNotify::NotifyUnitChanged(type, choice);
    return 1;
}

double CBaseUnits::ToDisplay(double value, const CUnitsTypeList& units) const
{
    // The result of one type is the input of the next, so with offsets the order of the list
    // matters.
    for (const CUnitsType& type : units)
        value = type.ConvertToDisplay(value, GetActiveChoice(type));
    return value;
}

double CBaseUnits::FromDisplay(double value, const CUnitsTypeList& units) const
{
    for (const CUnitsType& type : units)
        value = type.ConvertFromDisplay(value, GetActiveChoice(type));
    return value;
}

double CBaseUnits::GetScaleFactor(const CUnitsTypeList& units) const
{
    double factor = 1.0;
    // Only factors are multiplied: choice 0 of SmallLength_T and choice 13 of Pressure_T give 0.1
    // * 0.006894757 = 0.0006894757.
    for (const CUnitsType& type : units)
        factor *= type.GetFactor(GetActiveChoice(type));
    return factor;
}

CStr CBaseUnits::GetLabel(const CUnitsTypeList& units, bool secondForm) const
{
    CStr text;
    BuildLabel(text, units, secondForm);
    return text;
}

void CBaseUnits::BuildLabel(CStr& text, const CUnitsTypeList& units, bool secondForm) const
{
    text.Empty();
    // A lone type is labelled even when it is not shown; in a compound such a type is left out.
    if (units.GetCount() == 1) {
        const CUnitsType& type = *units.begin();
        type.GetLabel(text, GetActiveChoice(type), secondForm);
        return;
    }
    for (const CUnitsType& type : units) {
        if (!type.IsShown())
            continue;
        CStr label;
        type.GetLabel(label, GetActiveChoice(type), secondForm);
        // Skipping an empty label avoids a stray dot and keeps GetAt(0) below on a real character.
        // Labels "a", "b" and "/c" join as "a·b/c".
        if (label.IsEmpty())
            continue;
        if (!text.IsEmpty() && label.GetAt(0) != u'/')
            text += kMiddleDot;
        text += label;
    }
}

std::vector<std::uint16_t> CBaseUnits::Choices() const
{
    std::vector<std::uint16_t> choices;
    choices.reserve(m_active.GetCount());
    for (const CActiveUnit& entry : m_active)
        choices.push_back(entry.choice);
    return choices;
}

void CBaseUnits::LoadSettings(const CIniFile& settings)
{
    // A snapshot by table position. The loop below changes choices but never the number or order
    // of entries, so the two lists compare directly.
    const std::vector<std::uint16_t> before = Choices();
    for (std::uint16_t i = 0; i < m_active.GetCount(); ++i) {
        CActiveUnit& entry = m_active[i];
        const CStr& key = entry.type.GetKey();
        if (key.IsEmpty())
            continue;
        CStr current;
        entry.type.GetLabel(current, entry.choice, false);
        CStr stored;
        // The label of the current choice is the fallback, so a missing key leads the search below
        // back to that label.
        settings.GetString(CIniFile::Private, key, stored, kSettingsValueSize, current);
        for (const SUnitsChoice& choice : entry.type.GetChoices()) {
            CStr label;
            entry.type.GetLabel(label, choice.id, false);
            if (label == stored) {
                entry.choice = choice.id;
                break;
            }
        }
        // Runs even when nothing matched, so followers are brought in line with their leader.
        // Those with a key of their own come later in the table and can still replace the choice
        // they receive here.
        GiveFollowers(i, entry.choice);
    }
    if (Choices() != before)
        CBaseUnitsNotify::NotifyUnitsChanged();
}

bool CBaseUnits::SaveSettings(CIniFile& settings) const
{
    const CStr section = CIniFile::SectionName(CIniFile::Private);
    bool written = true;
    for (const CActiveUnit& entry : m_active) {
        const CStr& key = entry.type.GetKey();
        if (key.IsEmpty())
            continue;
        CStr label;
        entry.type.GetLabel(label, entry.choice, false);
        // The write stands before the && so that one failure does not stop the remaining keys from
        // being written.
        written = settings.WriteString(section, key, label) && written;
    }
    return written;
}

void CBaseUnits::RestoreDefaults()
{
    const std::vector<std::uint16_t> before = Choices();
    // Rebuilds the table in the same order as before, so the comparison by position still holds.
    FillDefaults();
    if (Choices() != before)
        CBaseUnitsNotify::NotifyUnitsChanged();
}

CBaseUnits& GetBaseUnits()
{
    // The first call constructs the object; since C++11 that happens once even with several
    // threads.
    static CBaseUnits units;
    return units;
}
