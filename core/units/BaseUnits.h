#pragma once
// CBaseUnits: the user's active choice for every unit type. Values are held in
// base units everywhere; this converts them for display and back, builds the
// labels of compound units, keeps dependent types in step with the type they
// follow, tells observers (CBaseUnitsNotify) of changes and keeps the choices
// in the settings file (section "private", one key per type, the first-form
// label of the choice as the value).

#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/DynamicTable.h"
#include "core/units/UnitsType.h"

class CIniFile;
class CStr;
class CUnitsTypeList;

// One element of the active table.
class CActiveUnit {
public:
    CActiveUnit() = default;  // the invalid type, no choice, no followers
    CActiveUnit(const CUnitsType& type, std::uint16_t choice, std::int16_t firstFollower,
                std::int16_t nextFollower);
    virtual ~CActiveUnit() = default;
    CActiveUnit(const CActiveUnit&) = default;
    CActiveUnit& operator=(const CActiveUnit&) = default;

    CUnitsType type;
    std::uint16_t choice = kNoUnitsChoice;
    std::int16_t firstFollower = -1;  // the most recently added follower; -1 none
    std::int16_t nextFollower = -1;   // next follower of the same leader; -1 ends the chain
};

// One entry per non-fixed unit type; its default element answers for any
// type without an entry.
class CActiveUnitsArray : public TDynamicTableBase<CActiveUnit> {};

// One row of the unit selection dialog: radio buttons firstControlId ..
// firstControlId + count - 1, each standing for the choice at its place.
struct SUnitsDialogRow {
    const CUnitsType* type = nullptr;
    std::uint16_t firstControlId = 0;
    std::uint16_t count = 0;          // 1 to 8
    std::uint16_t choices[8] = {kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice,
                                kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice};
};

class CBaseUnits {
public:
    // Opens the unit selection dialog over the main window; installed by the
    // user-interface layer.
    using UnitsDialogOpener = std::function<void(CBaseUnits& units)>;
    struct SUnitsDialogOpenerTag;

    // The menu command that opens the unit selection dialog; the main frame binds it to
    // ShowUnitsDialog of GetBaseUnits().
    static constexpr unsigned kUnitsMenuCommand = 1100;

    // The default choices, then the followers, of the unit-type catalogue.
    CBaseUnits();
    CBaseUnits(const CBaseUnits&) = delete;
    CBaseUnits& operator=(const CBaseUnits&) = delete;
    ~CBaseUnits();

    // Keeps the dialog id, appends the rows (rowCount of them; a row without a
    // type or with a count outside 1..8 is skipped) and registers the units
    // menu command through the registrar, at once when one is installed,
    // otherwise when it is installed.
    void Init(int dialogId, int rowCount, const SUnitsDialogRow* rows);
    int GetDialogId() const { return m_dialogId; }
    const std::vector<SUnitsDialogRow>& GetDialogRows() const { return m_dialogRows; }

    // The active choice; kNoUnitsChoice for a fixed type or one without an entry.
    std::uint16_t GetActiveChoice(const CUnitsType& type) const;
    // Sets the type's choice and its followers' (nothing for a fixed type),
    // then calls OnUnitChanged once on every observer. Returns 1.
    int SetActiveChoice(const CUnitsType& type, std::uint16_t choice);

    // Walk the compound unit from its front, each type by its active choice.
    double ToDisplay(double value, const CUnitsTypeList& units) const;
    double FromDisplay(double value, const CUnitsTypeList& units) const;
    // Product of each type's factor for its active choice; 1.0 for no units.
    double GetScaleFactor(const CUnitsTypeList& units) const;

    // Label of a compound unit in the active choices: a single type gives its
    // own label; otherwise the labels of the shown types, from the front, joined
    // by a middle dot (none before a label beginning with '/').
    CStr GetLabel(const CUnitsTypeList& units, bool secondForm) const;
    void BuildLabel(CStr& text, const CUnitsTypeList& units, bool secondForm) const;

    // Reads each keyed type's choice from the section "private"; a missing key
    // or a value that names no choice of the type keeps the current choice.
    // Followers take their leader's choice unless their own key names one.
    // Observers are told once (OnUnitsChanged) when any choice changed.
    void LoadSettings(const CIniFile& settings);
    // Writes each keyed type's choice; false when a value could not be written.
    bool SaveSettings(CIniFile& settings) const;

    // Back to the catalogue's defaults; observers are told once when any choice changed.
    void RestoreDefaults();

    // Opens the unit selection dialog through the installed opener (nothing without one).
    void ShowUnitsDialog();

    const CActiveUnitsArray& GetActiveUnits() const { return m_active; }

    // Upward hook: the unit selection dialog is a window of ui/units, above core.
    static void SetUnitsDialogOpener(UnitsDialogOpener opener);
    static bool IsUnitsDialogOpenerInstalled();

private:
    void FillDefaults();
    void AddDefault(const CUnitsType& type, std::uint16_t choice);
    void AddFollower(const CUnitsType& leader, const CUnitsType& follower);
    int FindEntry(const CUnitsType& type) const;
    void GiveFollowers(std::uint16_t index, std::uint16_t choice);
    std::vector<std::uint16_t> Choices() const;

    CActiveUnitsArray m_active;
    int m_dialogId = 0;
    std::vector<SUnitsDialogRow> m_dialogRows;
    bool m_menuPending = false;
};

// The single CBaseUnits, made on first use.
CBaseUnits& GetBaseUnits();
