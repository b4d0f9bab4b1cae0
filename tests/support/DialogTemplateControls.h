#pragma once
// What the tests of dialog templates ask of a template's control.
#include <string_view>

#include "resources/ResourceModule.h"
#include "resources/StyleFlags.h"

namespace test_support {

// A button the dialog checks itself, unchecking the others of its group. Class names are
// matched as the templates may spell them ("Button" or "button").
inline bool IsAutoRadioButton(const res::DialogControl& control)
{
    const std::string_view name = control.className;
    return name.size() == 6 && (name[0] == 'B' || name[0] == 'b') && name.substr(1) == "utton" &&
           (control.style.value & res::style::BS_TYPEMASK) == res::style::BS_AUTORADIOBUTTON;
}

}  // namespace test_support
