/*
 * Creates the widget for a dialog template control by looking its class name up in two tables.
 * Factories registered at run time are asked first, then the fixed table of built-in makers. Both
 * tables are keyed by lower-case names, so every lookup folds the name beforehand.
 */
#include "platform/gui/ControlFactory.h"

#include <QWidget>
#include <map>
#include <string>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/StandardControls.h"

namespace platform {
namespace {

// Folds ASCII letters only, independent of the locale: "SysListView32" becomes "syslistview32",
// and digits and other bytes stay as they are.
std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::map<std::string, ControlFactory>& Registered() {
    // Built on first use, so a registration made during static initialisation in another source
    // file still finds a constructed map.
    static std::map<std::string, ControlFactory> factories;
    return factories;
}

using StandardMaker = QWidget* (*)(const res::DialogControl&, QWidget*);

StandardMaker FindStandard(std::string_view className) {
    // The keys must be written in lower case, or the folded name will never match them.
    static const std::map<std::string, StandardMaker> makers{
        {"static", &CreateStaticControl},
        {"button", &CreateButtonControl},
        {"edit", &CreateEditControl},
        {"combobox", &CreateComboBoxControl},
        {"listbox", &CreateListBoxControl},
        {"scrollbar", &CreateScrollBarControl},
        {"syslistview32", &CreateListViewControl},
        {"msctls_updown32", &CreateUpDownControl},
        {"systabcontrol32", &CreateTabControl},
    };
    const auto it = makers.find(FoldCase(className));
    return it != makers.end() ? it->second : nullptr;
}

}  // namespace

void RegisterControlClass(std::string_view className, ControlFactory factory) {
    if (factory)
        Registered()[FoldCase(className)] = std::move(factory);
    else
        Registered().erase(FoldCase(className));
}

QWidget* CreateControl(const res::DialogControl& control, QWidget* parent) {
    const auto& registered = Registered();
    if (const auto it = registered.find(FoldCase(control.className)); it != registered.end()) {
        QWidget* widget = it->second(control, parent);
        // A factory that builds on a standard control keeps the class already recorded there; only
        // an unmarked widget becomes Custom. A null result is returned as it is, without trying
        // the built-in class.
        if (widget && ControlClassOf(widget) == ControlClass::None)
            SetControlInfo(widget, control.id, ControlClass::Custom, control.style.value);
        return widget;
    }
    return CreateStandardControl(control, parent);
}

// Bypasses the registered factories, so a factory replacing "Edit" can call this for the original
// control without calling itself.
QWidget* CreateStandardControl(const res::DialogControl& control, QWidget* parent) {
    const StandardMaker maker = FindStandard(control.className);
    return maker ? maker(control, parent) : nullptr;
}

bool HasStyle(const res::Style& style, std::string_view symbol, std::uint32_t bits) {
    // All the given bits must be set: 0x0003 does not match a style of 0x0001. With bits 0 only
    // the symbol counts.
    return style.Has(symbol) || (bits != 0 && (style.value & bits) == bits);
}

}  // namespace platform
