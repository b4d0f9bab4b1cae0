#pragma once
// The resource module: every user-visible text, menu and dialog template of the
// program, looked up by numeric id. The tables are generated at build time from
// the resource scripts (*.rc) in this folder and live for the whole process, so
// every view and pointer handed out here stays valid.

#include <cstdint>
#include <span>
#include <string_view>

namespace res {

// The text of a string id; empty when the id has no text.
std::u16string_view LoadString(unsigned int id);

// ---- Styles ---------------------------------------------------------------

// One term of a style expression as the script writes it: a symbolic name
// ("WS_TABSTOP"), a numeric literal (empty name), either of them after NOT.
struct StyleTerm {
    std::string_view name;
    std::uint32_t value = 0;  // the name's value; 0 when the name is unknown
    bool known = true;        // false for a name the resource compiler has no value for
    bool negated = false;     // written as NOT name: the bits are taken away
};

// A style as written plus its effective value: the kind's implied bits, then
// every known term from left to right (NOT clears its bits). Symbolic values
// are in resources/StyleFlags.h.
struct Style {
    std::span<const StyleTerm> terms;
    std::uint32_t value = 0;

    // Whether the script names this symbol without NOT.
    bool Has(std::string_view symbol) const {
        for (const StyleTerm& term : terms)
            if (!term.negated && term.name == symbol) return true;
        return false;
    }
};

// A rectangle in dialog units.
struct Rect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// ---- Menus ----------------------------------------------------------------

enum class MenuItemKind : std::uint8_t { Popup, Command, Separator };

// Options of a menu item or popup.
enum MenuItemFlag : std::uint32_t {
    kMenuGrayed = 1u << 0,
    kMenuInactive = 1u << 1,
    kMenuChecked = 1u << 2,
    kMenuBreak = 1u << 3,
    kMenuBarBreak = 1u << 4,
    kMenuHelp = 1u << 5,
};

inline constexpr std::uint16_t kNoParent = 0xFFFF;

// One entry of a menu, in a flat pre-order list: a popup is followed by all of
// its descendants. The children of item i start at i + 1, and each child's
// subtreeEnd is the index of its next sibling (the last one's equals i's).
struct MenuItem {
    MenuItemKind kind = MenuItemKind::Command;
    std::uint8_t depth = 0;             // 0 for the menu bar's own entries
    std::uint16_t parent = kNoParent;   // index of the enclosing popup
    std::uint16_t subtreeEnd = 0;       // one past this item's last descendant
    unsigned command = 0;               // command id; 0 for popups and separators
    std::u16string_view text;           // with '&' mnemonics and "\t" accelerator texts
    std::uint32_t flags = 0;            // MenuItemFlag bits
};

struct MenuResource {
    unsigned id = 0;
    std::span<const MenuItem> items;  // the bar's own entries: from 0, step to each subtreeEnd
};

// ---- Dialog templates -----------------------------------------------------

// The statement a control was written with. Control is the general form.
enum class ControlKind : std::uint8_t {
    LText, RText, CText, EditText, PushButton, DefPushButton, GroupBox,
    CheckBox, AutoCheckBox, State3, Auto3State, RadioButton, AutoRadioButton,
    ComboBox, ListBox, ScrollBar, Icon, Control,
};

struct DialogControl {
    ControlKind kind = ControlKind::Control;
    std::u16string_view text;     // caption; the icon's name for ICON
    int id = -1;                  // -1 for a static that nobody addresses
    std::string_view className;   // "Button", "Edit", "Static", "ComboBox", "ListBox", "ScrollBar" or as written
    Style style;                  // includes WS_CHILD | WS_VISIBLE and the kind's implied bits
    Style exStyle;
    Rect rect;
    unsigned helpId = 0;
};

struct DialogFont {
    std::u16string_view face;     // empty when the template names no font
    unsigned pointSize = 0;
    unsigned weight = 0;
    bool italic = false;
    unsigned charset = 0;
};

struct DialogTemplate {
    unsigned id = 0;
    Rect rect;
    Style style;                  // DS_SETFONT with a font, WS_CAPTION with a caption
    Style exStyle;
    std::u16string_view caption;
    DialogFont font;
    unsigned helpId = 0;
    std::span<const DialogControl> controls;

    // The control with this id; null when the template has none (the first of several).
    const DialogControl* FindControl(int controlId) const;
};

// ---- Icons ----------------------------------------------------------------

struct IconResource {
    unsigned id = 0;
    std::string_view file;        // as the script names it, relative to resources/
};

// Null when the id has no resource of that kind.
const MenuResource* FindMenu(unsigned int id);
const DialogTemplate* FindDialog(unsigned int id);
const IconResource* FindIcon(unsigned int id);

}  // namespace res
