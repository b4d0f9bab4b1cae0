#pragma once
// The input controls a report script declares: one class per kind, filled from the
// control dictionaries the script leaves after a run. Their fields on a form, the texts
// they write into it and their handlers are defined with the form side (scripting/gui),
// so the controls stay free of the window side.

#include "calc/dft/DFTModelSpec.h"
#include "core/text/Str.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SUDRControlSet;
class CDFTModelSpecEdit;
class CVXBaseView;
class CVXField;
class QWidget;
struct zEvent;

// The kind codes of the script's "type" texts.
enum EUDRControlKind : std::int32_t {
    kUDRNoControl = 0,
    kUDRText = 1,
    kUDRSample = 2,
    kUDRFileSelect = 3,
    kUDRGraphBars = 4,
    kUDRNumeric = 5,
    kUDRStatic = 6,
    kUDRSubDialog = 7,
    kUDRCheckBox = 8,
    kUDRListBox = 9,
    kUDRDFTModel = 10,
};

// 0 for a text that names no control.
int UDRControlKindFromName(const CStr& name);

class CUDRControl {
public:
    CUDRControl(SUDRControlSet* set, std::int32_t kind, const CStr& id, std::int32_t fieldId)
        : fieldId(fieldId), set(set), kind(kind), id(id) {}
    virtual ~CUDRControl() = default;
    CUDRControl(const CUDRControl&) = default;
    CUDRControl& operator=(const CUDRControl&) = default;

    // Puts the control's fields on its set's form (the set's view) and answers the main
    // one; none without a view or for a control without fields. By the kind's class.
    CVXField* CreateFields();
    // Writes the control's current texts into its fields of the view; nothing for a null
    // view or absent fields. By the kind's class.
    void UpdateFields(CVXBaseView* view);

    std::int32_t fieldId;
    SUDRControlSet* set;
    std::int32_t kind;
    CStr id;
};

class CUDRStringField : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CStr value;
};

class CUDRTextField : public CUDRStringField {
public:
    using CUDRStringField::CUDRStringField;
    CVXField* CreateFields();
};

class CUDRStaticField : public CUDRStringField {
public:
    using CUDRStringField::CUDRStringField;
    CVXField* CreateFields();
    // The static shows its value.
    void UpdateFields(CVXBaseView* view);
};

class CUDRFileSelect : public CUDRStringField {
public:
    using CUDRStringField::CUDRStringField;
    CVXField* CreateFields();
    void UpdateFields(CVXBaseView* view);
    // The default description while no picture is chosen, else the path shortened to
    // at most 54 characters.
    CStr GetPathText() const;
    // The picture-choice button: whether a file was chosen.
    int OnChoosePicture(zEvent* event);
    CStr label;
    CStr defaultDescription;
    std::int32_t staticId = 0;
};

class CUDRCheckBoxField : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CVXField* CreateFields();
    std::uint8_t value = 0;
};

class CUDRGraphBars : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    double low = 0.0;
    double high = 0.0;
    std::int32_t barCount = 0;  // 0 none, 1 two bars at low and high, 2 one bar at low
};

class CUDRListBox : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CVXField* CreateFields();
    // A check mark changed: the item at the box's current index takes it.
    int OnCheck(zEvent* event);
    struct SItem {
        CStr text;
        std::int32_t checked = 0;
        bool operator==(const SItem&) const = default;
    };
    std::int32_t staticId = 0;
    CStr label;
    std::vector<SItem> items;
};

class CUDRNumericField : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CVXField* CreateFields();
    void UpdateFields(CVXBaseView* view);
    int OnValueCommitted(zEvent* event);
    CStr label;
    double value = 0.0;
    double minValue = -1000.0;
    double maxValue = 1000.0;
    std::int32_t promptId = 0;
};

class CUDRSample : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CVXField* CreateFields();
    void UpdateFields(CVXBaseView* view);
    int OnChooseSample(zEvent* event);
    // The library categories the sample choice offers: sample libraries (1 and 5), and the
    // mercury (2) or physisorption (4) ones for a script of that kind of sample.
    std::vector<std::int32_t> LibraryKinds() const;
    CStr description;
    CStr label;
    CStr subtype;
    CStr samplePath;
    std::int32_t staticId = 0;
    std::map<std::string, double> numbers;
    std::map<std::string, CStr> texts;
    std::map<std::string, std::vector<double>> arrays;
};

class CUDRSubDialog : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CVXField* CreateFields();
    void UpdateFields(CVXBaseView* view);
    // Shows the linked set in dialog 1354; Cancel restores the set as it was.
    int OnOpenSubDialog(zEvent* event);
    CStr label;
    CStr controls;  // the "set id" of the controls the button opens
    SUDRControlSet* linkedSet = nullptr;
    QWidget* parentWindow = nullptr;
};

// The model chooser tells the control of a new choice through a small observer that the
// form owns (the chooser's observer interface belongs to the window side).
class CUDRDFTModel : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CVXField* CreateFields();
    // The DFT model filter: the temperature and gas of the sample control named by
    // sampleId; the view is only a condition.
    void UpdateFields(CVXBaseView* view);
    // The chooser's new choice: the model's data, or none when it is not in the model list
    // or does not load.
    void OnModelChosen();
    CDFTModelSpec spec;
    std::array<std::int32_t, 4> ids{};  // 0, first model id, static id, second model id
    CDFTModelSpecEdit* chooser = nullptr;  // made on the form, owned by it
    CStr sampleId;
    double rhoMin = 0.0;
    std::vector<double> pressures;
    std::vector<double> widths;
    std::vector<std::vector<double>> kernel;
};
