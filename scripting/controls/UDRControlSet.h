#pragma once
// The controls of one script's control set, with the ids of their fields on the form
// that shows them, in the order the script first declared them.

#include "scripting/controls/UDRControl.h"

#include <deque>
#include <vector>

namespace boost::python {
class dict;
class list;
}  // namespace boost::python

class CVXBaseView;
class QWidget;

// The editor that shows a set: told when the user changed a control's value; its window
// is the parent of a sub-dialog.
class IUDRControlOwner {
public:
    virtual ~IUDRControlOwner() = default;
    virtual void OnControlChanged() = 0;
    virtual QWidget* GetOwnerWindow() const = 0;
};

struct SUDRControlSet {
    SUDRControlSet() = default;
    // A copy keeps the controls, the order and the set id; its counters start at 0 and it
    // is shown nowhere.
    SUDRControlSet(const SUDRControlSet& other);
    // Keeps this set's counters; it is shown nowhere afterwards.
    SUDRControlSet& operator=(const SUDRControlSet& other);

    // Reads the script's "control set" list under the set id; an element that is not a
    // dict is an interpreter error (thrown).
    void Parse(const boost::python::list& controls, const CStr& id);
    // Creates or updates one control; false for an unknown kind or a value of the wrong form.
    bool ParseControl(const boost::python::dict& control);
    CUDRControl* FindControl(const CStr& id);
    // Shows the set on the view (unless it is shown on another) and takes a new owner;
    // every control of the display order puts its fields on the view. Defined with the
    // form side (scripting/gui).
    void AttachView(CVXBaseView* view, IUDRControlOwner* owner);
    // Writes every shown control's texts into the view (after its fields were attached).
    void UpdateFields();
    // The form goes: the set is shown nowhere and forgets the model choosers the form held.
    void DetachView();

    // The report options a script may declare in its set.
    CStr GetReportTitle();
    bool GetShowTitle();
    bool GetShowBitmap();
    double GetBitmapWidth();
    double GetBitmapHeight();
    CStr GetBitmapFile();

    std::int32_t nextButtonId = 2570;
    std::int32_t nextEditId = 2550;
    std::int32_t nextPromptId = 2555;
    std::int32_t nextStaticId = 2575;
    std::int32_t nextModelId = 2586;
    std::int32_t nextCheckId = 2580;
    std::int32_t nextListId = 2585;
    std::vector<CStr> order;
    // Deques: a control keeps its address when a later parse adds others, as the fields
    // and handlers of a shown form refer to it.
    std::deque<CUDRSample> samples;
    std::deque<CUDRTextField> texts;
    std::deque<CUDRNumericField> numerics;
    std::deque<CUDRStaticField> statics;
    std::deque<CUDRFileSelect> fileSelects;
    std::deque<CUDRGraphBars> graphBars;
    std::deque<CUDRSubDialog> subDialogs;
    std::deque<CUDRCheckBoxField> checkBoxes;
    std::deque<CUDRListBox> listBoxes;
    std::deque<CUDRDFTModel> dftModels;
    CVXBaseView* view = nullptr;
    IUDRControlOwner* owner = nullptr;
    CStr setId;

private:
    void CopyControls(const SUDRControlSet& other);
};

// Links every sub-dialog button of the two sets of a script to the set whose set id is the
// button's "controls" text (none when neither is).
void LinkUDRSubDialogs(SUDRControlSet& first, SUDRControlSet& second);
