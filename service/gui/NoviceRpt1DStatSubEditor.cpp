/*
 * Lets the user pick a column, its unit and a window length, editing the caller's choice record in
 * place. The column combo works on a position, which ColumnAt turns into a column id; the units
 * depend on that column, so a column change refills them. OnColumnChanged leaves choice.column
 * alone, as the owner reads the position back. The record and the column list are held by
 * reference and pointer, so both must outlive the editor's use of them.
 */
#include "service/gui/NoviceRpt1DStatSubEditor.h"

#include "core/text/Format.h"
#include "service/gui/ScrColumnChoices.h"
#include "service/stats/Scr1DStat.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace {

constexpr unsigned int kLargestChangeFormat = 2700;
constexpr std::uint16_t kMinWindow = 1;
constexpr std::uint16_t kMaxWindow = 999;

}  // namespace

CNoviceRpt1DStatSubEditor::CNoviceRpt1DStatSubEditor(std::int32_t kind, CVXBaseView* owner,
                                                     const ScrColumnList* columns, CScr1DComboBoxData& choice,
                                                     std::uint16_t statistic, bool novice)
    : CSubEditor(owner), m_kind(kind), m_statistic(statistic), m_columns(columns), m_novice(novice), m_choice(choice)
{
    m_columnCombo = new CVXComboBoxTypedField<std::uint16_t>(kColumn, &m_position);
    AddField(m_columnCombo);
    m_columnCombo->AddSelChangeHandler(this, &CNoviceRpt1DStatSubEditor::OnColumnChanged, kColumn, kColumn);
    m_unitCombo = new CVXComboBoxTypedField<std::uint16_t>(kUnit, &m_choice.unit);
    AddField(m_unitCombo);
    m_unitCombo->AddSelChangeHandler(this, &CNoviceRpt1DStatSubEditor::OnUnitChanged, kUnit, kUnit);
    auto* window = new CVXNumericEditField<std::uint16_t>(kWindow, &m_choice.window, 3, 0);
    window->SetRange(kMinWindow, kMaxWindow);
    AddField(window);
    m_window = window;
    if (m_novice) {
        m_statisticCombo = new CVXComboBoxTypedField<std::uint16_t>(kStatistic, &m_statistic);
        AddField(m_statisticCombo);
        for (std::uint16_t i = 0; i < kScr1DLargestChange; ++i)
            m_statisticCombo->AddItemData(CStr(kScr1DStatFirstName + i), i);
        m_statisticCombo->AddItemData(CStr(LoadFormat(kLargestChangeFormat) % m_choice.window),
                                      kScr1DLargestChange);
        m_statisticCombo->AddSelChangeHandler(this, &CNoviceRpt1DStatSubEditor::OnStatisticChanged, kStatistic,
                                              kStatistic);
    }
    // Comes last because it fills combos that must exist by now.
    FillColumns(columns);
}

CNoviceRpt1DStatSubEditor::~CNoviceRpt1DStatSubEditor() = default;

std::uint16_t CNoviceRpt1DStatSubEditor::ColumnAt(std::uint16_t position) const
{
    return ScrColumnAt(m_columns, position);
}

void CNoviceRpt1DStatSubEditor::SetColumns(const ScrColumnList* columns)
{
    m_columns = columns;
    FillColumns(columns);
    // Load brings the fields in line with the values FillColumns has just set.
    for (CVXField* field : m_fields)
        field->Load();
}

void CNoviceRpt1DStatSubEditor::FillColumns(const ScrColumnList* columns)
{
    m_position = 0;
    m_columnCombo->ResetContent();
    bool matched = false;
    for (const SScrColumnChoice& entry : ScrColumnChoices(columns, m_kind)) {
        m_columnCombo->AddItemData(entry.name, entry.position);
        // The first match wins if a column is listed twice.
        if (entry.column == m_choice.column && !matched) {
            m_position = entry.position;
            matched = true;
        }
    }
    // The stored column is not in this list, so the first one takes its place, in step with
    // position 0. With no list, or an empty one, the stored column is kept.
    if (!matched && columns && !columns->empty())
        m_choice.column = columns->front();
    FillUnits(m_choice.column);
}

void CNoviceRpt1DStatSubEditor::FillUnits(std::uint16_t column)
{
    m_unitCombo->ResetContent();
    AddScrUnitChoices(*m_unitCombo, column, m_kind);
}

int CNoviceRpt1DStatSubEditor::OnColumnChanged(zEvent*)
{
    // Commit must come first: it writes m_position, from which the units are chosen.
    m_columnCombo->Commit();
    FillUnits(ColumnAt(m_position));
    // The old unit index may not exist for the new column, so the choice starts again at the first
    // unit.
    m_choice.unit = 0;
    m_unitCombo->SetCurSel(0);
    m_unitCombo->Load();
    return 0;
}

int CNoviceRpt1DStatSubEditor::OnUnitChanged(zEvent*)
{
    // The index is negative when nothing is selected; the stored unit then stays as it is.
    if (m_unitCombo->GetSelectedIndex() >= 0)
        m_unitCombo->Commit();
    return 0;
}

int CNoviceRpt1DStatSubEditor::OnStatisticChanged(zEvent*)
{
    if (!m_statisticCombo || m_statisticCombo->GetSelectedIndex() < 0)
        return 0;
    m_statisticCombo->Commit();
    m_window->Enable(m_statistic == kScr1DLargestChange);
    return 0;
}

void CNoviceRpt1DStatSubEditor::EnableAll()
{
    CSubEditor::EnableAll();
    // Must follow the base call, which would otherwise leave the window enabled for the other
    // statistics too.
    if (m_novice)
        m_window->Enable(m_statistic == kScr1DLargestChange);
}
