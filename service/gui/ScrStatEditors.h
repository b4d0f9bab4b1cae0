#pragma once
// The editors of the statistics items: CScrRpt1DStatEditor (template 1134) and
// CScrRpt2DStatEditor (template 1135), and the limits dialog (template 1226) both open for
// one statistic. Each editor snapshots the item when made, trims the decimals texts on OK,
// restores the item on Cancel and drops the snapshot when it goes. The limits dialog edits
// the flags and limits in place and the four messages on copies, which only its OK keeps.
// Each editor holds its item's column sub-editor; the 1-D one's window field is open only
// while the largest change is ticked.

#include <cstddef>
#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "ui/dialogs/MessageFormDlg.h"

class CDataContainer;
class CNoviceRpt1DStatSubEditor;
class CNoviceRpt2DStatSubEditor;
class CScrRpt1DStat;
class CScrRpt2DStat;
class CScrShowIfBase;
template <std::size_t N>
struct SScrStatSettings;
struct zEvent;

// What the two editors share: the title, show-if and per-statistic fields over the item's
// settings.
class CScrStatEditorBase : public CMessageFormDlg {
public:
    static constexpr int kFirstCheck = 1820;
    static constexpr int kFirstDecimals = 1840;
    static constexpr int kFirstLabel = 1860;
    static constexpr int kFirstLimits = 1880;

    // Runs the limits dialog of statistic id − 1880.
    int OnLimitsButton(zEvent* event);
    // The limits dialog of statistic i; true on OK.
    virtual bool EditLimits(std::size_t i) = 0;

protected:
    CScrStatEditorBase(QWidget* parent, unsigned int templateId, CDataContainer& item, const CStr& tableName);
    ~CScrStatEditorBase() override;

    bool InitFields() override;

    bool CanCancel() override;

    CDataContainer& m_item;
    CStr m_tableName;
};

class CScrRpt1DStatEditor : public CScrStatEditorBase {
public:
    static constexpr unsigned int kTemplate = 1134;

    // tableName: the recording table the data report reads (empty: none known); columns:
    // its column list, or none for every column of the kind.
    CScrRpt1DStatEditor(QWidget* parent, CScrRpt1DStat& item, const CStr& tableName = CStr(),
                        const ScrColumnList* columns = nullptr);
    bool EditLimits(std::size_t i) override;

    CNoviceRpt1DStatSubEditor& GetChoiceEditor() const { return *m_choiceEditor; }

protected:
    // Trims the decimals; on OK the chosen column is stored in the item.
    bool CanCloseOnOK() override;

private:
    CScrRpt1DStat& m_stat;
    CNoviceRpt1DStatSubEditor* m_choiceEditor;
};

class CScrRpt2DStatEditor : public CScrStatEditorBase {
public:
    static constexpr unsigned int kTemplate = 1135;

    // As the 1-D editor: the table's name and its column list, or none for every column.
    CScrRpt2DStatEditor(QWidget* parent, CScrRpt2DStat& item, const CStr& tableName = CStr(),
                        const ScrColumnList* columns = nullptr);
    bool EditLimits(std::size_t i) override;

    CNoviceRpt2DStatSubEditor& GetChoiceEditor() const { return *m_choiceEditor; }

protected:
    // Trims the decimals; on OK the chosen X and Y columns are stored in the item.
    bool CanCloseOnOK() override;

private:
    CScrRpt2DStat& m_stat;
    CNoviceRpt2DStatSubEditor* m_choiceEditor;
};
