#pragma once
// CNoviceRpt1DStatSubEditor: the column part of a 1-D statistic's editor: the recorded
// column (1570), its unit (1578), the window length of the largest change (1577) and, in
// novice mode, the statistic itself (2297). The unit and the window write straight into
// the choice record; the column position and the statistic are read back by the owner,
// which stores the column on OK.

#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "ui/views/SubEditor.h"

class CScr1DComboBoxData;
class CVXField;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;

class CNoviceRpt1DStatSubEditor : public CSubEditor {
public:
    static constexpr int kColumn = 1570;
    static constexpr int kUnit = 1578;
    static constexpr int kWindow = 1577;
    static constexpr int kStatistic = 2297;

    // columns: the recording's column list, or none for every column of the kind.
    CNoviceRpt1DStatSubEditor(std::int32_t kind, CVXBaseView* owner, const ScrColumnList* columns,
                              CScr1DComboBoxData& choice, std::uint16_t statistic, bool novice);
    ~CNoviceRpt1DStatSubEditor() override;

    // Every field enabled; in novice mode the window only for the largest change.
    void EnableAll() override;

    std::uint16_t GetColumnPosition() const { return m_position; }
    std::uint16_t GetStatistic() const { return m_statistic; }
    // The column id at the position: from the column list, or the position itself.
    std::uint16_t ColumnAt(std::uint16_t position) const;

    int OnColumnChanged(zEvent* event);
    int OnUnitChanged(zEvent* event);
    int OnStatisticChanged(zEvent* event);

    // Another table's columns: the combos are refilled and the selections cleared.
    void SetColumns(const ScrColumnList* columns);

private:
    void FillColumns(const ScrColumnList* columns);
    void FillUnits(std::uint16_t column);

    std::int32_t m_kind;
    std::uint16_t m_position = 0;
    std::uint16_t m_statistic;
    const ScrColumnList* m_columns;
    CVXComboBoxTypedField<std::uint16_t>* m_columnCombo = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_unitCombo = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_statisticCombo = nullptr;
    CVXField* m_window = nullptr;
    bool m_novice;
    CScr1DComboBoxData& m_choice;
};
