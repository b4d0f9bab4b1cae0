#pragma once
// CSummaryPassFailEditor: the dialog in which the user sets up one of the summary's
// pass/fail tests: the item tested (one radio button per summary item), the lower and
// upper limits with their messages and, for the single-point volumes, the relative
// pressure named in the caption. Choosing another item gives both limits that item's
// quantity (units, range, format) at its default value.
//
// The fields edit the test in place and a radio click commits at once; Cancel puts
// back the test as it was when the dialog was made.

#include "reports/fits/SummaryPassFail.h"
#include "ui/dialogs/MessageFormDlg.h"

class CVXBaseView;
struct zEvent;
template <class T>
class CVXNumericEditField;

class CSummaryPassFailEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 5310;
    static constexpr int kFirstItemButton = 11501;
    static constexpr int kLastItemButton = 11531;
    static constexpr int kAdsorptionPressure = 11570;
    static constexpr int kDesorptionPressure = 11572;
    static constexpr int kUpperOn = 11556;
    static constexpr int kLowerOn = 11557;
    static constexpr int kUpperLimit = 11558;
    static constexpr int kLowerLimit = 11559;
    static constexpr int kUpperMessage = 11560;
    static constexpr int kLowerMessage = 11561;

    // parentView, when given, is told when the dialog closes with a change.
    CSummaryPassFailEditor(CVXBaseView* parentView, CSummaryPassFail& test, unsigned int templateId = kTemplate,
                           const CStr& captionArgument = CStr());
    ~CSummaryPassFailEditor() override;

    bool InitFields() override;
    void OnCancel() override;

protected:
    bool CanCloseOnOK() override;

private:
    int OnItemChosen(zEvent* event);
    // Both limits on the item's quantity, the fields' filters to match, both reloaded.
    void FollowItem();

    CVXBaseView* m_parentView;
    CSummaryPassFail& m_test;
    CSummaryPassFail m_original;
    CVXNumericEditField<double>* m_upperLimit = nullptr;
    CVXNumericEditField<double>* m_lowerLimit = nullptr;
};
