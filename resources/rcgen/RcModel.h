#pragma once
// What the resource compiler reads out of the resource scripts, before it is
// written out as the program's constant tables.

#include <cstdint>
#include <string>
#include <vector>

#include "resources/ResourceModule.h"

namespace rc {

// Where a definition was written, for error messages.
struct Location {
    std::string file;
    int line = 0;
};

struct StyleTermDef {
    std::string name;  // empty for a numeric literal
    std::uint32_t value = 0;
    bool known = true;
    bool negated = false;
};

struct StyleDef {
    std::vector<StyleTermDef> terms;
    std::uint32_t value = 0;  // effective value, implied bits included
};

struct StringDef {
    unsigned id = 0;
    std::u16string text;
    Location where;
};

struct MenuItemDef {
    res::MenuItemKind kind = res::MenuItemKind::Command;
    int depth = 0;
    int parent = res::kNoParent;
    int subtreeEnd = 0;
    unsigned command = 0;
    std::u16string text;
    std::uint32_t flags = 0;
};

struct MenuDef {
    unsigned id = 0;
    std::vector<MenuItemDef> items;
    Location where;
};

struct ControlDef {
    res::ControlKind kind = res::ControlKind::Control;
    std::u16string text;
    int id = -1;
    std::string className;
    StyleDef style;
    StyleDef exStyle;
    res::Rect rect;
    unsigned helpId = 0;
    Location where;
};

struct FontDef {
    std::u16string face;
    unsigned pointSize = 0;
    unsigned weight = 0;
    bool italic = false;
    unsigned charset = 0;
};

struct DialogDef {
    unsigned id = 0;
    res::Rect rect;
    StyleDef style;
    StyleDef exStyle;
    std::u16string caption;
    FontDef font;
    unsigned helpId = 0;
    std::vector<ControlDef> controls;
    Location where;
};

struct IconDef {
    unsigned id = 0;
    std::string file;
    Location where;
};

// Everything read from all scripts, in the order written.
struct ResourceSet {
    std::vector<StringDef> strings;
    std::vector<MenuDef> menus;
    std::vector<DialogDef> dialogs;
    std::vector<IconDef> icons;
    std::vector<std::string> warnings;  // "file:line: warning: ..." lines
};

}  // namespace rc
