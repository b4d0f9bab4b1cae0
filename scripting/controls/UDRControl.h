#pragma once
// The input controls a report script declares: one class per kind, filled from the
// control dictionaries the script leaves after a run. Their fields on a form come with
// the report forms that show them.

#include "calc/dft/DFTModelSpec.h"
#include "core/text/Str.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SUDRControlSet;
class CVXField;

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

    // Puts the control's fields on its set's form and answers the main one; the fields
    // come with the forms, so no control has one yet.
    virtual CVXField* CreateFields() { return nullptr; }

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
};

class CUDRStaticField : public CUDRStringField {
public:
    using CUDRStringField::CUDRStringField;
};

class CUDRFileSelect : public CUDRStringField {
public:
    using CUDRStringField::CUDRStringField;
    CStr label;
    CStr defaultDescription;
    std::int32_t staticId = 0;
};

class CUDRCheckBoxField : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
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
    CStr label;
    double value = 0.0;
    double minValue = -1000.0;
    double maxValue = 1000.0;
    std::int32_t promptId = 0;
};

class CUDRSample : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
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
    CStr label;
    CStr controls;  // the "set id" of the controls the button opens
    SUDRControlSet* linkedSet = nullptr;
    void* parentWindow = nullptr;
};

class CUDRDFTModel : public CUDRControl {
public:
    using CUDRControl::CUDRControl;
    CDFTModelSpec spec;
    std::array<std::int32_t, 4> ids{};  // 0, first model id, static id, second model id
    CStr sampleId;
    double rhoMin = 0.0;
    std::vector<double> pressures;
    std::vector<double> widths;
    std::vector<std::vector<double>> kernel;
};
