/*
 * Edits the X and Y columns, their units and the X range of a statistic straight in the caller's
 * choice record. X positions share one number line: those below kFixedX are the time modes, the
 * rest are column positions moved up by kFixedX. FillColumns goes from the record to the
 * positions; the change handlers and StoreColumns go from the positions back to the record. The
 * unit lists follow the chosen column and are refilled when it changes. The editor keeps only a
 * reference to the record and a pointer to the column list, so both must outlive its use of them.
 */
#include "service/gui/NoviceRpt2DStatSubEditor.h"

#include "service/gui/ScrColumnChoices.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/stats/Scr2DStat.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace {

constexpr double kXRangeLimit = 999999.999999999;
// Room for the longest value, -999999.999999999: a sign, 6 digits, the point and 9 decimals make
// 17.
constexpr int kRangeWidth = 17;
constexpr int kRangeDecimals = 9;

using Combo = CVXComboBoxTypedField<std::uint16_t>;

}  // namespace

CNoviceRpt2DStatSubEditor::CNoviceRpt2DStatSubEditor(std::int32_t kind, CVXBaseView* owner,
                                                     const ScrColumnList* columns, CScr2DComboBoxData& choice,
                                                     std::uint16_t statistic, bool novice)
    : CSubEditor(owner), m_kind(kind), m_columns(columns), m_statistic(statistic), m_choice(choice)
{
    // Binds each combo to the member its Commit writes and to the handler told of a new selection.
    const auto combo = [this](int id, std::uint16_t* member, int (CNoviceRpt2DStatSubEditor::*handler)(zEvent*)) {
        auto* field = new Combo(id, member);
        AddField(field);
        field->AddSelChangeHandler(this, handler, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id));
        return field;
    };
    m_xCombo = combo(kX, &m_xPosition, &CNoviceRpt2DStatSubEditor::OnXChanged);
    m_yCombo = combo(kY, &m_yPosition, &CNoviceRpt2DStatSubEditor::OnYChanged);
    m_xUnitCombo = combo(kXUnit, &m_choice.xUnit, &CNoviceRpt2DStatSubEditor::OnXUnitChanged);
    m_yUnitCombo = combo(kYUnit, &m_choice.yUnit, &CNoviceRpt2DStatSubEditor::OnYUnitChanged);
    auto* range = new CVXCheckField(kRange, &m_choice.rangeFlag);
    AddField(range);
    auto* minimum = new CVXNumericEditField<double>(kRangeMin, &m_choice.rangeMin, kRangeWidth, kRangeDecimals);
    auto* maximum = new CVXNumericEditField<double>(kRangeMax, &m_choice.rangeMax, kRangeWidth, kRangeDecimals);
    for (auto* field : {minimum, maximum})
        field->SetRange(-kXRangeLimit, kXRangeLimit);
    // The tie hands both fields to the owner.
    new CVXMinMaxSubEditor<double>(owner, minimum, maximum);
    range->EnableWhenChecked(minimum);
    range->EnableWhenChecked(maximum);
    if (novice) {
        m_statisticCombo = combo(kStatistic, &m_statistic, &CNoviceRpt2DStatSubEditor::OnStatisticChanged);
        for (std::uint16_t i = 0; i < kScr2DStatCount; ++i)
            m_statisticCombo->AddItemData(CStr(kScr2DStatFirstName + i), i);
    }
    // Needs the column and unit combos, so it runs after they are made.
    FillColumns(columns);
}

CNoviceRpt2DStatSubEditor::~CNoviceRpt2DStatSubEditor() = default;

void CNoviceRpt2DStatSubEditor::SetColumns(const ScrColumnList* columns)
{
    m_columns = columns;
    FillColumns(columns);
    for (CVXField* field : m_fields)
        field->Load();
}

void CNoviceRpt2DStatSubEditor::FillColumns(const ScrColumnList* columns)
{
    m_xPosition = 0;
    m_yPosition = 0;
    for (Combo* field : {m_xCombo, m_yCombo, m_xUnitCombo, m_yUnitCombo})
        field->ResetContent();
    m_xCombo->AddItemData(CStr(NScrRptTextIds::kRecordedTime), kScr2DRecordedTime);
    m_xCombo->AddItemData(CStr(NScrRptTextIds::kElapsedTime), kScr2DElapsedTime);
    m_fixedX = kFixedX;
    bool xMatched = false;
    for (const SScrColumnChoice& entry : ScrColumnChoices(columns, m_kind)) {
        // Column positions move up by 2 to clear the time entries: position 3 becomes X entry 5,
        // while Y keeps 3.
        m_xCombo->AddItemData(entry.name, kFixedX + entry.position);
        m_yCombo->AddItemData(entry.name, entry.position);
        // The match counts only in column mode, since xColumn keeps its old id while a time mode
        // is in use.
        if (entry.column == m_choice.xColumn && m_choice.xMode == kScr2DColumn) {
            m_xPosition = static_cast<std::uint16_t>(kFixedX + entry.position);
            xMatched = true;
        }
        if (entry.column == m_choice.yColumn)
            m_yPosition = entry.position;
    }
    if (m_choice.xMode == kScr2DRecordedTime || m_choice.xMode == kScr2DElapsedTime) {
        // A time mode serves as its own position, so both modes must stay below kFixedX.
        m_xPosition = m_choice.xMode;
    } else if (!xMatched) {
        // A column missing from the list falls back to the elapsed time, since there is no
        // position to show for it.
        m_choice.xMode = kScr2DElapsedTime;
        m_xPosition = kScr2DElapsedTime;
    }
    // Without a match m_yPosition is still 0, so the first column is taken over; a missing or
    // empty list leaves yColumn as it was.
    if (columns && m_yPosition < columns->size())
        m_choice.yColumn = (*columns)[m_yPosition];
    FillXUnits();
    AddScrUnitChoices(*m_yUnitCombo, m_choice.yColumn, m_kind);
}

void CNoviceRpt2DStatSubEditor::FillXUnits()
{
    // Reads xColumn rather than the position, so callers set the column first. It only adds
    // entries, so they must also have emptied the combo.
    if (m_xPosition >= kFixedX)
        AddScrUnitChoices(*m_xUnitCombo, m_choice.xColumn, m_kind);
    else
        m_xUnitCombo->AddItemData(CStr(NScrRptTextIds::kMinutes), 0);
}

void CNoviceRpt2DStatSubEditor::StoreColumns()
{
    // X entry 5 gives list position 3; a time entry leaves xColumn untouched.
    if (m_xPosition >= kFixedX)
        m_choice.xColumn = ScrColumnAt(m_columns, static_cast<std::uint16_t>(m_xPosition - kFixedX));
    if (!m_columns || m_yPosition < m_columns->size())
        m_choice.yColumn = ScrColumnAt(m_columns, m_yPosition);
}

int CNoviceRpt2DStatSubEditor::OnXChanged(zEvent*)
{
    // Commit writes m_xPosition, so it must come before the test that tells a column from a time
    // mode.
    m_xCombo->Commit();
    m_xUnitCombo->ResetContent();
    if (m_xPosition >= kFixedX) {
        m_choice.xColumn = ScrColumnAt(m_columns, static_cast<std::uint16_t>(m_xPosition - kFixedX));
        m_choice.xMode = kScr2DColumn;
    } else {
        m_choice.xMode = m_xPosition;
    }
    FillXUnits();
    // The old unit index belongs to the previous list; 0 also fits the single time unit, which is
    // added with the value 0.
    m_choice.xUnit = 0;
    m_xUnitCombo->SetCurSel(0);
    m_xUnitCombo->Load();
    return 0;
}

int CNoviceRpt2DStatSubEditor::OnYChanged(zEvent*)
{
    m_yCombo->Commit();
    // Stored before the units are added, because they are looked up by this column.
    m_choice.yColumn = ScrColumnAt(m_columns, m_yPosition);
    m_yUnitCombo->ResetContent();
    AddScrUnitChoices(*m_yUnitCombo, m_choice.yColumn, m_kind);
    m_choice.yUnit = 0;
    m_yUnitCombo->SetCurSel(0);
    m_yUnitCombo->Load();
    return 0;
}

int CNoviceRpt2DStatSubEditor::OnXUnitChanged(zEvent*)
{
    // With nothing selected the stored unit is kept.
    if (m_xUnitCombo->GetSelectedIndex() >= 0)
        m_xUnitCombo->Commit();
    return 0;
}

int CNoviceRpt2DStatSubEditor::OnYUnitChanged(zEvent*)
{
    if (m_yUnitCombo->GetSelectedIndex() >= 0)
        m_yUnitCombo->Commit();
    return 0;
}

int CNoviceRpt2DStatSubEditor::OnStatisticChanged(zEvent*)
{
    // The combo exists only in novice mode.
    if (m_statisticCombo && m_statisticCombo->GetSelectedIndex() >= 0)
        m_statisticCombo->Commit();
    return 0;
}
