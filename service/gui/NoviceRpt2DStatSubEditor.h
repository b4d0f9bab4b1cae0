#pragma once
// CNoviceRpt2DStatSubEditor: the choice part of a 2-D statistic's editor: X (1571: the
// recorded time, the time since the first row, or a column) with its unit (1579), Y
// (1580) with its unit (1581), the X range (1572 with 1574 and 1575, minimum at most the
// maximum) and, in novice mode, the statistic (2306). The X mode, both columns, both
// units and the range write straight into the choice record; the positions and the
// statistic are read back by the owner.

#include <cstdint>
#include <type_traits>

#include "scripts/editing/ScrRptItem.h"
#include "ui/views/SubEditor.h"

class CScr2DComboBoxData;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;

class CNoviceRpt2DStatSubEditor : public CSubEditor {
public:
    static constexpr int kX = 1571;
    static constexpr int kY = 1580;
    static constexpr int kXUnit = 1579;
    static constexpr int kYUnit = 1581;
    static constexpr int kRange = 1572;
    static constexpr int kRangeMin = 1574;
    static constexpr int kRangeMax = 1575;
    static constexpr int kStatistic = 2306;
    // X entries before the columns: the recorded time and the time since the first row.
    static constexpr std::uint16_t kFixedX = 2;

    CNoviceRpt2DStatSubEditor(std::int32_t kind, CVXBaseView* owner, const ScrColumnList* columns,
                              CScr2DComboBoxData& choice, std::uint16_t statistic, bool novice);
    ~CNoviceRpt2DStatSubEditor() override;

    std::uint16_t GetXPosition() const { return m_xPosition; }
    std::uint16_t GetYPosition() const { return m_yPosition; }
    std::uint16_t GetStatistic() const { return m_statistic; }
    // The owner's OK: the positions become the choice's columns once more. A column X
    // position becomes the column id at position − 2; the Y position the id at it, unless
    // it lies beyond the column list.
    void StoreColumns();

    int OnXChanged(zEvent* event);
    int OnYChanged(zEvent* event);
    int OnXUnitChanged(zEvent* event);
    int OnYUnitChanged(zEvent* event);
    int OnStatisticChanged(zEvent* event);

    // Another table's columns: the combos are refilled and the selections cleared.
    void SetColumns(const ScrColumnList* columns);

private:
    void FillColumns(const ScrColumnList* columns);
    // The X unit combo: the column's units at a column position, else the one time unit.
    void FillXUnits();

    std::int32_t m_kind;
    std::uint16_t m_xPosition = 0;
    std::uint16_t m_yPosition = 0;
    std::uint16_t m_fixedX = 0;
    const ScrColumnList* m_columns;
    CVXComboBoxTypedField<std::uint16_t>* m_xCombo = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_xUnitCombo = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_yCombo = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_yUnitCombo = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_statisticCombo = nullptr;
    std::uint16_t m_statistic;
    CScr2DComboBoxData& m_choice;
};
