#pragma once
// CScrSchedDiagDlg: the schedule editor of a unit (template 1320). The frequency radios pick
// the entry shown; its weekday or day of the month, its window (two time pickers), its
// ordered tests (a list with an empty last row to add at the end) and its wait before the
// tests start. It works on the schedule directly, except for the shown entry's times and
// wait settings, which it keeps in copies until the frequency changes or OK; OK clears every
// done flag, so a window that is open may start again today.

#include <QPointer>
#include <cstdint>

#include "core/text/Str.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "ui/dialogs/VXFormDialog.h"

class CFileSelectComboField;
class CVXCheckField;
class CVXRadioField;
class QTreeWidget;
struct zEvent;
namespace platform {
class TimePicker;
}

class CScrSchedDiagDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1320;
    static constexpr int kMonthlyRadio = 2334;
    static constexpr int kWeeklyRadio = 2335;
    static constexpr int kDailyRadio = 2336;
    static constexpr int kOnceRadio = 2337;
    static constexpr int kWeekdayCombo = 2338;
    static constexpr int kDayCombo = 2339;
    static constexpr int kStartPicker = 2340;
    static constexpr int kEndPicker = 2341;
    static constexpr int kTemplateCombo = 2342;
    static constexpr int kAddTest = 2343;
    static constexpr int kRemoveTest = 2344;
    static constexpr int kRemoveAllTests = 2345;
    static constexpr int kMinutesCombo = 2347;
    static constexpr int kWaitCheck = 2348;
    static constexpr int kTestList = 2349;
    static constexpr unsigned kFirstWeekdayId = 2784;
    static constexpr unsigned kTestColumnId = 1674;
    static constexpr unsigned kNumberColumnId = 2791;
    static constexpr unsigned kAskColumnId = 2792;
    static constexpr unsigned kRemoveAllQuestionId = 2389;
    static constexpr std::int32_t kTemplateCategory = 5;

    CScrSchedDiagDlg(QWidget* parent, CScrScheduleDiagnosticData& data);
    ~CScrSchedDiagDlg() override;

    // The list: a row per test of the shown entry (its description, number and scheduled
    // mark), then one empty row.
    void FillTestList();
    void UpdateButtons();
    int OnAddTest(zEvent* event = nullptr);
    int OnRemoveTest(zEvent* event = nullptr);
    int OnRemoveAllTests(zEvent* event = nullptr);
    int OnTemplateChanged(zEvent* event = nullptr);
    int OnWaitChanged(zEvent* event = nullptr);
    int OnMinutesChanged(zEvent* event = nullptr);
    int OnFrequencyChanged(zEvent* event = nullptr);

    // The first selected row, else row 0.
    int SelectedRow() const;
    void SelectRow(int row);
    QTreeWidget* GetList() const;
    platform::TimePicker* GetStartPicker() const { return m_startPicker.data(); }
    platform::TimePicker* GetEndPicker() const { return m_endPicker.data(); }
    CFileSelectComboField* GetTemplateCombo() const { return m_templateCombo; }
    int GetShownFreq() const { return m_shownFreq; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    // The pickers' valid times and the wait copies into the frequency's entry.
    void StoreShown(int freq);
    // The copies and the pickers take the frequency's values.
    void ShowEntry(int freq);
    void SetUpList();

    CScrScheduleDiagnosticData& m_data;
    int m_shownFreq;
    std::uint16_t m_waitEnabled = 0;
    std::uint16_t m_waitMinutes = CScrScheduleDiagnosticData::kDefaultWaitMinutes;
    CStr m_templateText;
    CVXRadioField* m_freqRadio = nullptr;
    CVXCheckField* m_waitCheck = nullptr;
    CVXField* m_minutesCombo = nullptr;
    CFileSelectComboField* m_templateCombo = nullptr;
    QPointer<platform::TimePicker> m_startPicker;
    QPointer<platform::TimePicker> m_endPicker;
};
