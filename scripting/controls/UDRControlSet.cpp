#include "scripting/controls/UDRControlSet.h"

#include "core/files/FileSpec.h"
#include "platform/ProgramFolder.h"
#include "scripting/controls/ScriptValues.h"

#include <algorithm>
#include <string>

namespace bp = boost::python;

namespace {

constexpr const char* kKindNames[] = {"static", "numeric", "text", "file select", "xbar",
                                      "sample", "subdialog", "checkbox", "listbox", "dft model"};
constexpr int kKindCodes[] = {kUDRStatic, kUDRNumeric, kUDRText, kUDRFileSelect, kUDRGraphBars,
                              kUDRSample, kUDRSubDialog, kUDRCheckBox, kUDRListBox, kUDRDFTModel};

template <class T>
T* FindIn(std::deque<T>& controls, const CStr& id) {
    for (T& control : controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

template <class T>
T* Take(std::deque<T>& controls, SUDRControlSet* set, int kind, const CStr& id, std::int32_t fieldId) {
    controls.emplace_back(set, kind, id, fieldId);
    return &controls.back();
}

template <class T>
T* As(SUDRControlSet& set, const CStr& id) {
    return dynamic_cast<T*>(set.FindControl(id));
}

void ReadSampleData(CUDRSample& sample, const bp::dict& data) {
    const bp::list keys = data.keys();
    for (bp::ssize_t i = 0; i < bp::len(keys); ++i) {
        const std::string key = bp::extract<std::string>(keys[i]);
        const bp::object item = data[keys[i]];
        if (bp::extract<std::wstring> text(item); text.check()) {
            const CStr value(text().c_str());
            sample.texts[key] = value;
            if (key == "sample description" && !value.IsEmpty())
                sample.description = value;
        } else if (IsNumber(item)) {
            sample.numbers[key] = bp::extract<double>(item);
        } else {
            sample.arrays[key] = ListAsDoubles(item);
        }
    }
}

void ReadModelData(CUDRDFTModel& model, const bp::dict& data) {
    if (!data.has_key("rho min"))
        return;
    model.spec.SetIdentifier(GetDictText(data, "identifier"));
    model.spec.SetGas(GetDictText(data, "gas"));
    model.spec.SetTemperature(bp::extract<double>(data["bath temperature"]));
    model.spec.SetDFTType(GetDictText(data, "type") != CStr(u"dft") ? 1 : 0);
    model.spec.SetGeometry(GetDictText(data, "geometry") != CStr(u"slit") ? 1 : 0);
    model.rhoMin = bp::extract<double>(data["rho min"]);
    model.pressures = ListAsDoubles(data["pressures"]);
    model.widths = ListAsDoubles(data["widths"]);
    const bp::object kernel = data["kernel"];
    model.kernel.assign(static_cast<size_t>(bp::len(kernel)), {});
    for (size_t row = 0; row < model.kernel.size(); ++row)
        model.kernel[row] = ListAsDoubles(kernel[row]);
}

}  // namespace

int UDRControlKindFromName(const CStr& name) {
    const std::string text = name.ToUtf8();
    for (size_t i = 0; i < std::size(kKindNames); ++i)
        if (text == kKindNames[i])
            return kKindCodes[i];
    return kUDRNoControl;
}

SUDRControlSet::SUDRControlSet(const SUDRControlSet& other)
    : nextButtonId(0), nextEditId(0), nextPromptId(0), nextStaticId(0), nextModelId(0), nextCheckId(0),
      nextListId(0) {
    CopyControls(other);
}

SUDRControlSet& SUDRControlSet::operator=(const SUDRControlSet& other) {
    if (this != &other)
        CopyControls(other);
    return *this;
}

void SUDRControlSet::CopyControls(const SUDRControlSet& other) {
    order = other.order;
    samples = other.samples;
    texts = other.texts;
    numerics = other.numerics;
    statics = other.statics;
    fileSelects = other.fileSelects;
    graphBars = other.graphBars;
    subDialogs = other.subDialogs;
    checkBoxes = other.checkBoxes;
    listBoxes = other.listBoxes;
    dftModels = other.dftModels;
    setId = other.setId;
    view = nullptr;
    owner = nullptr;
}

CUDRControl* SUDRControlSet::FindControl(const CStr& id) {
    if (auto* c = FindIn(graphBars, id)) return c;
    if (auto* c = FindIn(statics, id)) return c;
    if (auto* c = FindIn(fileSelects, id)) return c;
    if (auto* c = FindIn(samples, id)) return c;
    if (auto* c = FindIn(numerics, id)) return c;
    if (auto* c = FindIn(subDialogs, id)) return c;
    if (auto* c = FindIn(checkBoxes, id)) return c;
    if (auto* c = FindIn(listBoxes, id)) return c;
    if (auto* c = FindIn(texts, id)) return c;
    return FindIn(dftModels, id);
}

void SUDRControlSet::Parse(const bp::list& controls, const CStr& id) {
    setId = id;
    for (bp::ssize_t i = 0; i < bp::len(controls); ++i) {
        const bp::object element = controls[i];
        if (PyObject_IsTrue(element.ptr()) != 1)
            continue;
        ParseControl(bp::extract<bp::dict>(element)());
    }
}

bool SUDRControlSet::ParseControl(const bp::dict& control) {
    const int kind = UDRControlKindFromName(GetDictText(control, "type"));
    if (kind == kUDRNoControl)
        return false;
    const CStr id = GetDictText(control, "id");
    const bool existing = FindControl(id) != nullptr;
    const bp::object value = control.get("value");
    switch (kind) {
    case kUDRText:
        if (!existing)
            Take(texts, this, kind, id, nextEditId++);
        if (auto* text = As<CUDRTextField>(*this, id))
            text->value = GetDictText(control, "value");
        break;
    case kUDRSample: {
        const CStr subtype = GetDictText(control, "subtype");
        if (!existing) {
            const std::int32_t button = nextButtonId++;
            CUDRSample* sample = Take(samples, this, kind, id, button);
            sample->subtype = subtype;
            sample->staticId = nextStaticId++;
        }
        if (!PyDict_Check(value.ptr()))
            return false;
        if (auto* sample = As<CUDRSample>(*this, id)) {
            sample->samplePath = CStr();
            sample->label = GetDictText(control, "label");
            sample->description = GetDictText(control, "default description");
            ReadSampleData(*sample, bp::extract<bp::dict>(value)());
        }
        break;
    }
    case kUDRFileSelect:
        if (!existing) {
            const std::int32_t button = nextButtonId++;
            Take(fileSelects, this, kind, id, button)->staticId = nextStaticId++;
        }
        if (auto* file = As<CUDRFileSelect>(*this, id)) {
            file->value = GetDictText(control, "value");
            file->label = GetDictText(control, "label");
            file->defaultDescription = GetDictText(control, "default description");
        }
        break;
    case kUDRGraphBars:
        if (!existing)
            Take(graphBars, this, kind, id, 0);
        if (auto* bars = As<CUDRGraphBars>(*this, id)) {
            const bp::object first = value[0];
            const bp::object second = value[1];
            if (IsNumber(first)) {
                const double a = bp::extract<double>(first);
                if (IsNumber(second)) {
                    const double b = bp::extract<double>(second);
                    bars->low = std::min(a, b);
                    bars->high = std::max(a, b);
                    bars->barCount = 1;
                } else {
                    bars->low = a;
                    bars->barCount = 2;
                }
            }
        }
        break;
    case kUDRNumeric:
        if (!existing) {
            const std::int32_t edit = nextEditId++;
            Take(numerics, this, kind, id, edit)->promptId = nextPromptId++;
        }
        if (!IsNumber(value))
            return false;
        if (auto* numeric = As<CUDRNumericField>(*this, id)) {
            const bp::object low = control.get("min");
            const bp::object high = control.get("max");
            const bool range = IsNumber(low) && IsNumber(high);
            numeric->label = GetDictText(control, "label");
            numeric->minValue = range ? bp::extract<double>(low)() : -1000.0;
            numeric->maxValue = range ? bp::extract<double>(high)() : 1000.0;
            numeric->value = bp::extract<double>(value);
        }
        break;
    case kUDRStatic:
        if (!existing)
            Take(statics, this, kind, id, nextStaticId++);
        if (auto* text = As<CUDRStaticField>(*this, id))
            text->value = GetDictText(control, "value");
        break;
    case kUDRSubDialog:
        if (!existing)
            Take(subDialogs, this, kind, id, nextButtonId++);
        if (auto* dialog = As<CUDRSubDialog>(*this, id)) {
            dialog->label = GetDictText(control, "label");
            dialog->controls = GetDictText(control, "controls");
        }
        break;
    case kUDRCheckBox:
        if (!existing)
            Take(checkBoxes, this, kind, id, nextCheckId++);
        if (auto* check = As<CUDRCheckBoxField>(*this, id))
            check->value = PyObject_IsTrue(value.ptr()) == 1 ? 1 : 0;
        break;
    case kUDRListBox:
        if (!existing) {
            const std::int32_t list = nextListId++;
            Take(listBoxes, this, kind, id, list)->staticId = nextStaticId++;
        }
        if (!PyList_Check(value.ptr()))
            return false;
        if (auto* list = As<CUDRListBox>(*this, id)) {
            list->label = GetDictText(control, "label");
            list->items.clear();
            for (bp::ssize_t i = 0; i < bp::len(value); ++i) {
                const bp::object item = value[i];
                if (!PyTuple_Check(item.ptr()))
                    continue;
                list->items.push_back({CStr(bp::extract<std::wstring>(item[0])().c_str()),
                                       PyObject_IsTrue(bp::object(item[1]).ptr()) == 1 ? 1 : 0});
            }
        }
        break;
    case kUDRDFTModel:
        if (!existing) {
            const std::int32_t first = nextModelId++;
            const std::int32_t text = nextStaticId++;
            const std::int32_t second = nextModelId++;
            Take(dftModels, this, kind, id, second)->ids = {0, first, text, second};
        }
        if (!PyDict_Check(value.ptr()))
            return false;
        if (auto* model = As<CUDRDFTModel>(*this, id)) {
            ReadModelData(*model, bp::extract<bp::dict>(value)());
            model->sampleId = GetDictText(control, "sample id");
        }
        break;
    default:
        return false;
    }
    if (!existing)
        order.push_back(id);
    return true;
}

CStr SUDRControlSet::GetReportTitle() {
    const auto* text = As<CUDRTextField>(*this, CStr(u"report title"));
    return text ? text->value : CStr();
}

bool SUDRControlSet::GetShowTitle() {
    const auto* check = As<CUDRCheckBoxField>(*this, CStr(u"show title"));
    return check && check->value;
}

bool SUDRControlSet::GetShowBitmap() {
    const auto* check = As<CUDRCheckBoxField>(*this, CStr(u"show bitmap"));
    return check && check->value;
}

double SUDRControlSet::GetBitmapWidth() {
    const auto* numeric = As<CUDRNumericField>(*this, CStr(u"bitmap width"));
    return numeric ? numeric->value : 2.0;
}

double SUDRControlSet::GetBitmapHeight() {
    const auto* numeric = As<CUDRNumericField>(*this, CStr(u"bitmap height"));
    return numeric ? numeric->value : 0.25;
}

CStr SUDRControlSet::GetBitmapFile() {
    const auto* file = As<CUDRFileSelect>(*this, CStr(u"bitmap button"));
    if (!file)
        return CStr();
    if (CFileSpec(file->value).Exists())
        return file->value;
    // A picture named without its folder is looked up beside the program.
    return CStr::FromUtf8((platform::ProgramFolder() / "").string()) + file->value;
}

void LinkUDRSubDialogs(SUDRControlSet& first, SUDRControlSet& second) {
    for (SUDRControlSet* set : {&first, &second})
        for (CUDRSubDialog& button : set->subDialogs)
            button.linkedSet = button.controls.IsEmpty()           ? nullptr
                               : button.controls == first.setId  ? &first
                               : button.controls == second.setId ? &second
                                                                 : nullptr;
}
