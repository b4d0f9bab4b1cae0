/*
 * Two combo boxes and two sets of numeric fields edit one adsorbent and one adsorptive of the
 * parameter table. The fields are bound to members of the two working copies, so a selection
 * change stores the old copy, overwrites it with the chosen entry and reloads the fields. The
 * table is thus written while the dialog is still open, which is why the constructor pushes a
 * snapshot. CanCloseOnOK makes the last writes and sets the accepted flag, and the destructor
 * reads that flag to decide whether to restore.
 */
#include "reports/micropore/gui/HKAdsOptionsEditor.h"

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "reports/fits/HKPhysicalParams.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "reports/micropore/gui/MicroporeEditorConstants.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

using micropore_editor::kScientific;
using report_editor::NumberField;

// Per copy: diameter and its units label, zero-energy diameter and its units label, then
// polarizability, susceptibility and density, each with its prompt and units labels.
constexpr int kAdsorbentIds[11] = {11233, 11234, 11236, 11237, 11254, 11255, 11256, 11240, 11241, 11250, 11251};
// The id arrays stop at the density field itself, their eleventh element; its prompt and units
// labels stand here, in that order.
constexpr int kAdsorbentDensityLabels[2] = {11252, 11253};
constexpr int kAdsorptiveIds[11] = {11262, 11261, 11265, 11264, 11267, 11270, 11271, 11330, 11331, 11332, 11333};
constexpr int kAdsorptiveDensityLabels[2] = {11334, 11335};

}  // namespace

HKAdsOptionsEditor::HKAdsOptionsEditor(QWidget* parent, CHKPhysicalParams& table, std::uint16_t computed)
    : CMessageFormDlg(parent, kTemplate),
      m_table(table),
      m_adsorbent(table.GetAtOrCurrent(-1)),
      m_adsorptive(table.FindByName(table.adsorptiveName)),
      m_editedAdsorbent(table.GetCurrent())
{
    // Taken before the selection handlers exist, since those write into the table. The result is
    // kept so that the destructor restores and pops only a snapshot that was really pushed here.
    m_snapshotTaken = m_table.PushSnapshot() != 0;
    m_adsorbentField = AddField(std::make_unique<CVXComboBoxTypedField<int>>(kAdsorbent, &m_adsorbentChoice));
    AddParameterFields(m_adsorbent, kAdsorbentIds, computed != 0);
    m_adsorptiveField = AddField(std::make_unique<CGasMnemonicComboBox>(kAdsorptive, m_adsorptive.name));
    AddParameterFields(m_adsorptive, kAdsorptiveIds, computed != 0);
    if (m_adsorbentField != nullptr) {
        m_adsorbentField->AddSelChangeHandler(this, &HKAdsOptionsEditor::OnAdsorbentSelected, kAdsorbent, kAdsorbent);
        const CPhysParameterTable& adsorbents = m_table.GetAdsorbents();
        for (std::uint16_t i = 0; i < adsorbents.GetCount(); ++i)
            if (!adsorbents[i].name.IsEmpty())
                m_adsorbentField->AddItemData(adsorbents[i].name, i);
    }
    if (m_adsorptiveField != nullptr) {
        m_adsorptiveField->AddSelChangeHandler(this, &HKAdsOptionsEditor::OnAdsorptiveSelected, kAdsorptive,
                                               kAdsorptive);
        const CPhysParameterTable& adsorptives = m_table.GetAdsorptives();
        for (std::uint16_t i = 0; i < adsorptives.GetCount(); ++i)
            if (!adsorptives[i].name.IsEmpty())
                m_adsorptiveField->AddItemData(adsorptives[i].name, i);
    }
}

HKAdsOptionsEditor::~HKAdsOptionsEditor()
{
    if (!m_snapshotTaken)
        return;
    // The selection switches wrote into the table already: Cancel takes them back. Either
    // way the snapshot goes: one left behind would be what a later undo of the table reads.
    if (!m_accepted)
        m_table.RestoreSnapshot();
    m_table.PopSnapshot();
}

void HKAdsOptionsEditor::AddParameterFields(CPhysParameter& copy, const int (&ids)[11], bool computed)
{
    const CUnitsTypeList length(SmallLength_T::Instance());
    auto diameter = std::make_unique<NumberField>(ids[0], &copy.diameter, 7, 3, 0, ids[1], length);
    diameter->SetRange(2.0, 100.0);
    AddField(std::move(diameter));
    auto zeroEnergy = std::make_unique<NumberField>(ids[2], &copy.diameterAtZeroEnergy, 6, 3, 0, ids[3], length);
    zeroEnergy->SetRange(1.0, 10.0);
    AddField(std::move(zeroEnergy));
    // The first id tells which copy is being served: 11233 means the adsorbent, 11262 the
    // adsorptive. Changing the first element of either array must keep the two different, or the
    // wrong density labels are used.
    const bool adsorbent = ids[0] == kAdsorbentIds[0];
    const int* densityLabels = adsorbent ? kAdsorbentDensityLabels : kAdsorptiveDensityLabels;
    struct SScientific {
        int id;
        int prompt;
        int units;
        double* member;
        const TFormatter<double>& format;
    };
    const SScientific scientific[] = {
        {ids[4], ids[5], ids[6], &copy.polarizability, DHKParamPolar::StaticFormatter()},
        {ids[7], ids[8], ids[9], &copy.magneticSusceptibility, DHKParamMagSuscept::StaticFormatter()},
        {ids[10], densityLabels[0], densityLabels[1], &copy.density, DHKParamDensity::StaticFormatter()},
    };
    for (const SScientific& s : scientific) {
        // Range and enabling are set while the pointer is still held here; after the move into
        // AddField it is empty.
        auto field = std::make_unique<NumberField>(s.id, s.member, std::uint16_t{10}, std::uint16_t{3}, kScientific,
                                                   s.prompt, s.units, CUnitsTypeList());
        field->SetRange(s.format.GetMinimum(), s.format.GetMaximum());
        // An entered parameter does not use them.
        if (!computed)
            field->Disable();
        AddField(std::move(field));
    }
}

bool HKAdsOptionsEditor::InitFields()
{
    const bool result = CMessageFormDlg::InitFields();
    // The entry is looked for by item data, not by position. With entries 0 and 2 named and entry
    // 1 unnamed, current entry 2 is item 1 of the list. If the current entry has no name, no item
    // matches and the selection is left alone.
    if (m_adsorbentField != nullptr)
        for (int i = 0; i < m_adsorbentField->GetCount(); ++i)
            if (static_cast<int>(m_adsorbentField->GetItemData(i)) == m_table.GetCurrent())
                m_adsorbentField->SetCurSel(i);
    if (m_adsorptiveField != nullptr)
        m_adsorptiveField->SelectString(m_table.adsorptiveName);
    return result;
}

int HKAdsOptionsEditor::OnAdsorbentSelected(zEvent*)
{
    const int selected = m_adsorbentField->GetSelectedIndex();
    if (selected < 0)
        return 0;
    CPhysParameterTable& adsorbents = m_table.GetAdsorbents();
    // The old copy must go back before m_editedAdsorbent changes. Going from entry 0 to entry 3
    // writes the copy into entry 0, then sets the index to 3 and copies entry 3. An index beyond
    // the table is not written.
    if (m_editedAdsorbent < adsorbents.GetCount())
        adsorbents[m_editedAdsorbent] = m_adsorbent;
    // The item carries the entry's index: unnamed entries between named ones have no item.
    m_editedAdsorbent = static_cast<std::uint16_t>(m_adsorbentField->GetItemData(selected));
    m_adsorbent = m_table.GetAtOrCurrent(m_editedAdsorbent);
    LoadFields();
    return 1;
}

int HKAdsOptionsEditor::OnAdsorptiveSelected(zEvent*)
{
    const int selected = m_adsorptiveField->GetSelectedIndex();
    if (selected < 0)
        return 0;
    // Stored before the lookup, so that picking the same name again finds the values just edited
    // and not the older ones.
    m_table.SetEntry(m_adsorptive);
    // The text is the key here, not the item data, because a listed gas may have no entry in the
    // table yet.
    const CStr name = m_adsorptiveField->GetItemText(selected);
    if (const int index = m_table.FindIndex(name); index >= 0) {
        m_adsorptive = m_table.GetAt(index);
    } else {
        // The name is set after the defaults so that they cannot replace it. The new gas reaches
        // the table only with the next SetEntry, on another switch or on OK.
        m_adsorptive.SetDefaults();
        m_adsorptive.name = name;
    }
    LoadFields();
    return 1;
}

bool HKAdsOptionsEditor::CanCloseOnOK()
{
    m_table.SetCurrent(m_editedAdsorbent);
    CPhysParameterTable& adsorbents = m_table.GetAdsorbents();
    if (m_editedAdsorbent < adsorbents.GetCount())
        adsorbents[m_editedAdsorbent] = m_adsorbent;
    m_table.SetEntry(m_adsorptive);
    m_table.adsorptiveName = m_adsorptive.name;
    // Set only here, so closing the dialog in any other way leaves it false and the destructor
    // restores the table.
    m_accepted = true;
    return true;
}
