/*
 * Turns a script's tokens into definitions appended to a ResourceSet, by recursive descent with
 * one token of lookahead. ParseAll recognises the kind of each top-level resource and passes it to
 * the matching method, which builds the definition locally and appends it once complete. The first
 * fault ends the parse with an RcError, while unknown style names just add a warning. ParseScript
 * may be called for several scripts with the same set; CheckUniqueIds belongs after the last of
 * them, because ids can clash across scripts.
 */
#include "resources/rcgen/RcParser.h"

#include <map>

#include "platform/TextCodec.h"
#include "resources/StyleFlags.h"
#include "resources/rcgen/RcError.h"
#include "resources/rcgen/RcLexer.h"
#include "resources/rcgen/StyleNames.h"

namespace rc {
namespace {

// Items may have depths 0 to 15. A popup at depth 14 can still hold items, one at depth 15 is
// refused. This also bounds the recursion of ParseMenuItems.
constexpr int kMaxMenuDepth = 16;

// Folds ASCII letters only, which is enough because the lexer builds names from ASCII letters,
// digits and underscores.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

struct ControlKeyword {
    std::string_view keyword;
    res::ControlKind kind;
};

// ParseControl searches this table for the statement's first word and also uses the spelling here
// in its messages. A kind missing from it cannot be written in a script.
constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", res::ControlKind::LText},
    {"RTEXT", res::ControlKind::RText},
    {"CTEXT", res::ControlKind::CText},
    {"EDITTEXT", res::ControlKind::EditText},
    {"PUSHBUTTON", res::ControlKind::PushButton},
    {"DEFPUSHBUTTON", res::ControlKind::DefPushButton},
    {"GROUPBOX", res::ControlKind::GroupBox},
    {"CHECKBOX", res::ControlKind::CheckBox},
    {"AUTOCHECKBOX", res::ControlKind::AutoCheckBox},
    {"STATE3", res::ControlKind::State3},
    {"AUTO3STATE", res::ControlKind::Auto3State},
    {"RADIOBUTTON", res::ControlKind::RadioButton},
    {"AUTORADIOBUTTON", res::ControlKind::AutoRadioButton},
    {"COMBOBOX", res::ControlKind::ComboBox},
    {"LISTBOX", res::ControlKind::ListBox},
    {"SCROLLBAR", res::ControlKind::ScrollBar},
    {"ICON", res::ControlKind::Icon},
    {"CONTROL", res::ControlKind::Control},
};

// Window classes that CONTROL may name without quotes.
constexpr std::string_view kPredefinedClasses[] = {"Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar"};

struct MenuOption {
    std::string_view keyword;
    std::uint32_t flag;
};

constexpr MenuOption kMenuOptions[] = {
    {"GRAYED", res::kMenuGrayed},     {"INACTIVE", res::kMenuInactive},
    {"CHECKED", res::kMenuChecked},   {"MENUBREAK", res::kMenuBreak},
    {"MENUBARBREAK", res::kMenuBarBreak}, {"HELP", res::kMenuHelp},
};

// The four kinds excluded here begin with the control id instead of a text. CONTROL and ICON have
// their own branches in ParseControl and do not get as far as this test.
bool TakesText(res::ControlKind kind) {
    using K = res::ControlKind;
    return kind != K::EditText && kind != K::ComboBox && kind != K::ListBox && kind != K::ScrollBar;
}

// Holds the state of one pass over one script. Methods are entered with m_token at the first token
// they have to look at and leave it at the first one they did not use.
class Parser {
public:
    // Fetching the first token here gives every method a valid lookahead from the start. It also
    // means that construction can throw RcError.
    Parser(std::string_view source, const std::string& fileName, ResourceSet& into)
        : m_lexer(source, fileName), m_file(fileName), m_set(into) {
        m_token = m_lexer.Next();
    }

    void ParseAll() {
        while (m_token.kind != TokenKind::End) {
            if (IsKeyword("STRINGTABLE")) {
                Take();
                ParseStringTable();
            } else if (m_token.kind == TokenKind::Number || m_token.kind == TokenKind::Minus) {
                // Taken before the id is parsed, since afterwards the lookahead may already be on
                // another line.
                const Location where = Here();
                // A minus sign is let in on purpose: -5 MENU then gets the message about the range
                // instead of a general one about an unexpected token.
                const unsigned id = static_cast<unsigned>(ParseInteger("a resource id", 1, 65535));
                if (TakeKeyword("MENU")) ParseMenu(id, where);
                else if (TakeKeyword("DIALOGEX") || TakeKeyword("DIALOG")) ParseDialog(id, where);
                else if (TakeKeyword("ICON")) ParseIcon(id, where);
                else Fail("expected MENU, DIALOGEX or ICON after resource id " + std::to_string(id) + ", found " + DescribeToken(m_token));
            } else if (m_token.kind == TokenKind::Name) {
                Fail("expected a resource id or STRINGTABLE, found " + DescribeToken(m_token) +
                     " (resource ids are decimal numbers)");
            } else {
                Fail("expected a resource id or STRINGTABLE, found " + DescribeToken(m_token));
            }
        }
    }

private:
    // ---- tokens ----

    Token Take() {
        // The current token is moved out and then replaced by the next one, so m_token is not left
        // in its moved-from state unless the lexer throws, which ends the parse.
        Token taken = std::move(m_token);
        m_token = m_lexer.Next();
        return taken;
    }

    // The kind is tested too, so a string literal "MENU" is not taken for the keyword.
    bool IsKeyword(std::string_view keyword) const {
        return m_token.kind == TokenKind::Name && EqualsIgnoringCase(m_token.spelling, keyword);
    }

    bool TakeKeyword(std::string_view keyword) {
        if (!IsKeyword(keyword)) return false;
        Take();
        return true;
    }

    bool TakeComma() {
        if (m_token.kind != TokenKind::Comma) return false;
        Take();
        return true;
    }

    void ExpectComma(const std::string& after) {
        if (!TakeComma()) Fail("expected ',' after " + after + ", found " + DescribeToken(m_token));
    }

    // Both notations are accepted at either end and need not match: a block opened with '{' may be
    // closed with END.
    bool IsBlockOpen() const { return m_token.kind == TokenKind::OpenBrace || IsKeyword("BEGIN"); }
    bool IsBlockClose() const { return m_token.kind == TokenKind::CloseBrace || IsKeyword("END"); }

    // Takes BEGIN or '{' and answers its line, for the message about a block never closed.
    int ExpectBlockOpen(const std::string& of) {
        if (!IsBlockOpen()) Fail("expected BEGIN or '{' to open " + of + ", found " + DescribeToken(m_token));
        return Take().line;
    }

    // Takes END or '}' when it is next; fails at the end of the script.
    bool TakeBlockClose(int openLine) {
        if (m_token.kind == TokenKind::End)
            Fail("end of file inside the block opened at line " + std::to_string(openLine) + " (END missing)");
        if (!IsBlockClose()) return false;
        Take();
        return true;
    }

    Location Here() const { return {m_file, m_token.line}; }

    // Reports the line of the lookahead token. For a fault in something already taken, save its
    // line first and throw RcError directly, as ParseInteger does.
    [[noreturn]] void Fail(const std::string& message) const { throw RcError(Here(), message); }

    void Warn(const std::string& message) {
        m_set.warnings.push_back(Describe(Here()) + ": warning: " + message);
    }

    // An integer written as digits, optionally negative, within [min, max].
    long long ParseInteger(const std::string& what, long long min, long long max) {
        // The sign and the digits are separate tokens, possibly on different lines, so the line
        // where the integer starts is remembered for the range error.
        const int line = m_token.line;
        bool negative = false;
        if (m_token.kind == TokenKind::Minus) {
            Take();
            negative = true;
        }
        if (m_token.kind != TokenKind::Number) Fail("expected " + what + ", found " + DescribeToken(m_token));
        // A token's number has up to 32 bits, so long long holds it with either sign and the
        // negation cannot overflow. With limits -1 and 65535, the input -5 becomes -5 and is
        // refused, while -1 passes.
        long long value = m_token.number;
        if (negative) value = -value;
        if (value < min || value > max)
            throw RcError({m_file, line}, what + " " + std::to_string(value) + " is out of range (" +
                                              std::to_string(min) + " to " + std::to_string(max) + ")");
        Take();
        return value;
    }

    // One string literal, or several adjacent ones joined.
    std::u16string ParseText(const std::string& what) {
        if (m_token.kind != TokenKind::String) Fail("expected " + what + " as a string, found " + DescribeToken(m_token));
        std::u16string text = Take().text;
        while (m_token.kind == TokenKind::String) text += Take().text;
        return text;
    }

    // A string, or a number standing for a resource (ICON and CONTROL texts).
    std::u16string ParseTextOrNumber(const std::string& what) {
        if (m_token.kind == TokenKind::Number) {
            // Uses the spelling, not the value, so 0x10 stays the text "0x10". The characters are
            // ASCII, which makes the widening to UTF-16 exact.
            const std::string digits = Take().spelling;
            return std::u16string(digits.begin(), digits.end());
        }
        return ParseText(what);
    }

    // name | NOT name | number, joined by '|'; evaluated left to right on top of `implied`.
    StyleDef ParseStyle(std::uint32_t implied) {
        // Order counts, as each term acts on the result so far. With WS_VISIBLE | WS_TABSTOP
        // implied (0x10010000), NOT WS_TABSTOP | WS_BORDER gives 0x10000000 and then 0x10800000.
        // NOT covers just the one term behind it.
        StyleDef style;
        style.value = implied;
        for (;;) {
            StyleTermDef term;
            term.negated = TakeKeyword("NOT");
            if (m_token.kind == TokenKind::Number) {
                term.value = Take().number;
            } else if (m_token.kind == TokenKind::Name) {
                term.name = m_token.spelling;
                if (const auto value = StyleValue(term.name)) {
                    term.value = *value;
                } else {
                    // An unknown name leaves the value untouched but stays in the list of terms.
                    // The warning is issued before the name is taken, so that it carries the
                    // name's line.
                    term.known = false;
                    Warn("unknown style name '" + term.name + "' is kept by name only");
                }
                Take();
            } else {
                Fail("expected a style name or number, found " + DescribeToken(m_token));
            }
            if (term.known) {
                if (term.negated) style.value &= ~term.value;
                else style.value |= term.value;
            }
            style.terms.push_back(std::move(term));
            // Anything but a bar ends the style without an error; whether that token fits is for
            // the caller to decide.
            if (m_token.kind != TokenKind::Bar) return style;
            Take();
        }
    }

    // ---- STRINGTABLE ----

    void ParseStringTable() {
        const int openLine = ExpectBlockOpen("STRINGTABLE");
        while (!TakeBlockClose(openLine)) {
            if (m_token.kind != TokenKind::Number && m_token.kind != TokenKind::Minus)
                Fail("expected a string id or END in STRINGTABLE, found " + DescribeToken(m_token));
            StringDef entry;
            // Kept per string rather than per table, so that a duplicate id can be reported at its
            // own line.
            entry.where = Here();
            // Zero is allowed here, unlike for the ids of menus, dialogs and icons.
            entry.id = static_cast<unsigned>(ParseInteger("a string id", 0, 65535));
            // The comma between id and text is optional, so its absence is ignored.
            TakeComma();
            entry.text = ParseText("the text of string " + std::to_string(entry.id));
            // Duplicates are accepted at this point. A script may have several string tables, and
            // CheckUniqueIds compares their entries together.
            m_set.strings.push_back(std::move(entry));
        }
    }

    // ---- MENU ----

    void ParseMenu(unsigned id, const Location& where) {
        MenuDef menu;
        menu.id = id;
        menu.where = where;
        const int openLine = ExpectBlockOpen("menu " + std::to_string(id));
        ParseMenuItems(menu, 0, res::kNoParent, openLine);
        m_set.menus.push_back(std::move(menu));
    }

    // Stores the tree as a flat list in which a popup comes directly before its contents. For a
    // popup with two commands followed by one more command, the indices are 0 to 3 and the
    // subtreeEnd values 3, 2, 3 and 4. Skipping from an item to its subtreeEnd thus reaches the
    // next item outside it.
    void ParseMenuItems(MenuDef& menu, int depth, int parent, int openLine) {
        while (!TakeBlockClose(openLine)) {
            // Keeps item indices below kNoParent, so that a real parent's index cannot be mistaken
            // for "no parent".
            if (menu.items.size() >= res::kNoParent) Fail("menu " + std::to_string(menu.id) + " has too many items");
            MenuItemDef item;
            item.depth = depth;
            item.parent = parent;
            if (TakeKeyword("MENUITEM")) {
                if (TakeKeyword("SEPARATOR")) {
                    item.kind = res::MenuItemKind::Separator;
                } else {
                    item.kind = res::MenuItemKind::Command;
                    item.text = ParseText("the menu item's text");
                    ExpectComma("the menu item's text");
                    item.command = static_cast<unsigned>(ParseInteger("a command id", 0, 65535));
                    item.flags = ParseMenuOptions();
                }
                // An item without children ends its subtree right behind itself, at its own index
                // plus one.
                item.subtreeEnd = static_cast<int>(menu.items.size()) + 1;
                menu.items.push_back(std::move(item));
            } else if (TakeKeyword("POPUP")) {
                if (depth + 1 >= kMaxMenuDepth) Fail("popups nest deeper than " + std::to_string(kMaxMenuDepth) + " levels");
                item.kind = res::MenuItemKind::Popup;
                item.text = ParseText("the popup's text");
                item.flags = ParseMenuOptions();
                // The popup is remembered by index, because adding its children can reallocate the
                // vector and would invalidate a reference to it.
                const int index = static_cast<int>(menu.items.size());
                menu.items.push_back(std::move(item));
                const int innerOpen = ExpectBlockOpen("the popup");
                ParseMenuItems(menu, depth + 1, index, innerOpen);
                // Can be set only now that the children have been appended. An empty popup gets
                // its own index plus one, like a leaf.
                menu.items[index].subtreeEnd = static_cast<int>(menu.items.size());
            } else {
                Fail("expected MENUITEM, POPUP or END in menu " + std::to_string(menu.id) + ", found " +
                     DescribeToken(m_token));
            }
        }
    }

    // Options after an item, each introduced by ',' or just a blank.
    std::uint32_t ParseMenuOptions() {
        std::uint32_t flags = 0;
        for (;;) {
            // Remembered because it decides what a missing option means: after a comma it is an
            // error, without one the list is simply over and the word, perhaps the next MENUITEM,
            // is left for the caller.
            const bool comma = TakeComma();
            const MenuOption* option = nullptr;
            if (m_token.kind == TokenKind::Name)
                for (const MenuOption& candidate : kMenuOptions)
                    if (EqualsIgnoringCase(m_token.spelling, candidate.keyword)) option = &candidate;
            if (!option) {
                if (comma)
                    Fail("expected a menu option (GRAYED, INACTIVE, CHECKED, MENUBREAK, MENUBARBREAK, HELP), found " +
                         DescribeToken(m_token));
                return flags;
            }
            flags |= option->flag;
            Take();
        }
    }

    // ---- DIALOGEX ----

    res::Rect ParseRect(const std::string& of) {
        // Positions may be negative, sizes may not; the limits keep the numbers within a signed
        // 16-bit range. No comma is taken after the height, since what may follow differs between
        // callers.
        res::Rect rect;
        rect.x = static_cast<int>(ParseInteger("the x of " + of, -32768, 32767));
        ExpectComma("the x of " + of);
        rect.y = static_cast<int>(ParseInteger("the y of " + of, -32768, 32767));
        ExpectComma("the y of " + of);
        rect.cx = static_cast<int>(ParseInteger("the width of " + of, 0, 32767));
        ExpectComma("the width of " + of);
        rect.cy = static_cast<int>(ParseInteger("the height of " + of, 0, 32767));
        return rect;
    }

    void ParseDialog(unsigned id, const Location& where) {
        const std::string name = "dialog " + std::to_string(id);
        DialogDef dialog;
        dialog.id = id;
        dialog.where = where;
        dialog.rect = ParseRect(name);
        if (TakeComma()) dialog.helpId = static_cast<unsigned>(ParseInteger("a help id", 0, 0xFFFFFFFFLL));

        bool hasStyle = false, hasExStyle = false, hasCaption = false, hasFont = false;
        // Called after the keyword has been taken, so a repeated statement is reported at the line
        // of the token behind it.
        const auto once = [&](bool& seen, const char* statement) {
            if (seen) Fail(std::string(statement) + " is given twice in " + name);
            seen = true;
        };
        // The statements may come in any order before the block. The end of the script is caught
        // as well, by the final branch.
        while (!IsBlockOpen()) {
            if (TakeKeyword("STYLE")) {
                once(hasStyle, "STYLE");
                dialog.style = ParseStyle(0);
            } else if (TakeKeyword("EXSTYLE")) {
                once(hasExStyle, "EXSTYLE");
                dialog.exStyle = ParseStyle(0);
            } else if (TakeKeyword("CAPTION")) {
                once(hasCaption, "CAPTION");
                dialog.caption = ParseText("the caption");
            } else if (TakeKeyword("FONT")) {
                once(hasFont, "FONT");
                ParseFont(dialog.font);
            } else {
                Fail("expected STYLE, EXSTYLE, CAPTION, FONT or BEGIN in " + name + ", found " + DescribeToken(m_token));
            }
        }
        // The implied bits are added after the loop, because a STYLE statement replaces the whole
        // StyleDef and would wipe out bits set by an earlier FONT or CAPTION. A dialog with just a
        // caption gets 0x80880000 and then 0x80C80000. These bits go into the value alone, not
        // into the list of terms.
        if (!hasStyle) dialog.style.value = res::style::WS_POPUP | res::style::WS_BORDER | res::style::WS_SYSMENU;
        if (hasFont) dialog.style.value |= res::style::DS_SETFONT;
        if (hasCaption) dialog.style.value |= res::style::WS_CAPTION;

        const int openLine = ExpectBlockOpen(name);
        std::map<int, Location> controlIds;
        while (!TakeBlockClose(openLine)) {
            ControlDef control = ParseControl();
            // Both spellings of "no particular id" may repeat within a dialog: -1 and 65535 are
            // the same in 16 bits.
            if (control.id != -1 && control.id != 65535) {
                // emplace leaves an existing entry alone, so on a clash the iterator points at the
                // first use of the id, which the message quotes.
                const auto [it, added] = controlIds.emplace(control.id, control.where);
                if (!added)
                    throw RcError(control.where, "control id " + std::to_string(control.id) + " is used twice in " +
                                                     name + "; first at " + Describe(it->second));
            }
            dialog.controls.push_back(std::move(control));
        }
        m_set.dialogs.push_back(std::move(dialog));
    }

    void ParseFont(FontDef& font) {
        font.pointSize = static_cast<unsigned>(ParseInteger("the font size", 1, 255));
        ExpectComma("the font size");
        font.face = ParseText("the font face");
        // Weight, italic flag and character set can be left out from the end only. The first
        // missing comma stops the reading, and the remaining fields keep the zeros of FontDef.
        if (!TakeComma()) return;
        font.weight = static_cast<unsigned>(ParseInteger("the font weight", 0, 1000));
        if (!TakeComma()) return;
        font.italic = ParseInteger("the italic flag", 0, 1) != 0;
        if (!TakeComma()) return;
        font.charset = static_cast<unsigned>(ParseInteger("the character set", 0, 255));
    }

    // Reads one control statement in one of three shapes: CONTROL, ICON, or the common one of
    // optional text, id, rectangle and styles. The keyword has to be found in the table first,
    // since the shape and the implied class and style depend on its kind.
    ControlDef ParseControl() {
        if (m_token.kind != TokenKind::Name)
            Fail("expected a control statement or END, found " + DescribeToken(m_token));
        const ControlKeyword* keyword = nullptr;
        for (const ControlKeyword& candidate : kControlKeywords)
            if (EqualsIgnoringCase(m_token.spelling, candidate.keyword)) keyword = &candidate;
        if (!keyword) Fail("unknown control statement " + DescribeToken(m_token));

        ControlDef control;
        control.kind = keyword->kind;
        control.where = Here();
        // Provisional for CONTROL, whose class is written in the statement and replaces this one
        // below.
        control.className = ImpliedControlClass(control.kind);
        const std::string what(keyword->keyword);
        Take();

        const std::uint32_t implied = ImpliedControlStyle(control.kind);
        // Stands when the statement gives no style. A given style starts from the same implied
        // bits, so it adds to them or removes them with NOT.
        control.style.value = implied;
        const auto parseId = [&] {
            control.id = static_cast<int>(ParseInteger("the control id", -1, 65535));
            ExpectComma("the control id");
        };

        // The generic statement has its own order: class and style come before the rectangle and
        // are required. An extended style and a help id may follow, each after its comma.
        if (control.kind == res::ControlKind::Control) {
            control.text = ParseTextOrNumber("the control's text");
            ExpectComma("the control's text");
            parseId();
            control.className = ParseClassName();
            ExpectComma("the class name");
            control.style = ParseStyle(implied);
            ExpectComma("the style");
            control.rect = ParseRect("the control");
            if (TakeComma()) control.exStyle = ParseStyle(0);
            if (TakeComma()) control.helpId = static_cast<unsigned>(ParseInteger("a help id", 0, 0xFFFFFFFFLL));
            return control;
        }

        if (control.kind == res::ControlKind::Icon) {
            control.text = ParseTextOrNumber("the icon");
            ExpectComma("the icon");
            parseId();
            control.rect.x = static_cast<int>(ParseInteger("the x of the icon", -32768, 32767));
            ExpectComma("the x of the icon");
            control.rect.y = static_cast<int>(ParseInteger("the y of the icon", -32768, 32767));
            // Without a size, cx and cy keep their initial values. Once this comma is there, both
            // width and height are required.
            if (TakeComma()) {
                control.rect.cx = static_cast<int>(ParseInteger("the width of the icon", 0, 32767));
                ExpectComma("the width of the icon");
                control.rect.cy = static_cast<int>(ParseInteger("the height of the icon", 0, 32767));
                // An icon takes no help id here. A further comma is left in place and then refused
                // as the start of the next control.
                ParseOptionalStyles(control, implied, false);
            }
            return control;
        }

        if (TakesText(control.kind)) {
            control.text = ParseText("the text of " + what);
            ExpectComma("the text of " + what);
        }
        parseId();
        control.rect = ParseRect(what);
        ParseOptionalStyles(control, implied, true);
        return control;
    }

    // The parts can be left out from the end only: an extended style needs a style before it, and
    // a help id needs both. Returning at the first missing comma keeps the values already set in
    // the control.
    void ParseOptionalStyles(ControlDef& control, std::uint32_t implied, bool withHelpId) {
        if (!TakeComma()) return;
        control.style = ParseStyle(implied);
        if (control.kind == res::ControlKind::ComboBox) KeepGivenComboType(control.style);
        if (!TakeComma()) return;
        control.exStyle = ParseStyle(0);
        if (!withHelpId || !TakeComma()) return;
        control.helpId = static_cast<unsigned>(ParseInteger("a help id", 0, 0xFFFFFFFFLL));
    }

    // A combo box's type is a two-bit value, not a flag: a given CBS_DROPDOWN replaces the
    // implied CBS_SIMPLE instead of adding up with it to CBS_DROPDOWNLIST.
    static void KeepGivenComboType(StyleDef& style) {
        // With CBS_SIMPLE implied and CBS_DROPDOWN written, ParseStyle has produced type 3. The
        // terms give 2, so the two bits are cleared and set to 2. If no term names a type, the
        // value stays as evaluated.
        constexpr std::uint32_t kTypeMask = 0x0003;
        std::uint32_t given = 0;
        for (const StyleTermDef& term : style.terms)
            if (term.known && !term.negated) given |= term.value & kTypeMask;
        if (given != 0) style.value = (style.value & ~kTypeMask) | given;
    }

    std::string ParseClassName() {
        if (m_token.kind == TokenKind::Name) {
            for (std::string_view known : kPredefinedClasses)
                if (EqualsIgnoringCase(m_token.spelling, known)) {
                    // The table's spelling is returned, not the script's, so BUTTON and button
                    // both become "Button".
                    Take();
                    return std::string(known);
                }
            Fail("unknown window class " + DescribeToken(m_token) + " (write other classes as strings)");
        }
        const int line = m_token.line;
        const std::u16string name = ParseText("the class name");
        // Being limited to printable ASCII is what makes the narrowing to std::string below
        // lossless. The saved line is used because ParseText has already moved past the name.
        for (char16_t c : name)
            if (c < 0x20 || c >= 0x7F) throw RcError({m_file, line}, "class names are plain ASCII");
        if (name.empty()) throw RcError({m_file, line}, "empty class name");
        return std::string(name.begin(), name.end());
    }

    // ---- ICON ----

    void ParseIcon(unsigned id, const Location& where) {
        IconDef icon;
        icon.id = id;
        icon.where = where;
        icon.file = platform::EncodeUtf8(ParseText("the icon's file name"));
        if (icon.file.empty()) Fail("empty icon file name");
        m_set.icons.push_back(std::move(icon));
    }

    Lexer m_lexer;
    std::string m_file;
    // Belongs to the caller. Definitions completed before an error stay in it, so after an RcError
    // the set holds part of the script.
    ResourceSet& m_set;
    // The lookahead: read from the lexer but not yet used by the grammar.
    Token m_token;
};

// The map points at locations inside the vector, which stays unchanged during the check. It stops
// at the first repeated id in the order written and names both places.
template <typename Def>
void CheckKind(const std::vector<Def>& defs, const char* kind) {
    std::map<unsigned, const Location*> seen;
    for (const Def& def : defs) {
        const auto [it, added] = seen.emplace(def.id, &def.where);
        if (!added)
            throw RcError(def.where, std::string(kind) + " id " + std::to_string(def.id) +
                                         " is defined twice; first definition at " + Describe(*it->second));
    }
}

}  // namespace

// Appends to what the set already holds. The parser lives only for this call, so the source need
// not be kept afterwards.
void ParseScript(std::string_view source, const std::string& fileName, ResourceSet& into) {
    Parser(source, fileName, into).ParseAll();
}

// Each kind has its own range of ids: menu 100 and dialog 100 may exist side by side, two menus
// numbered 100 may not.
void CheckUniqueIds(const ResourceSet& set) {
    CheckKind(set.strings, "string");
    CheckKind(set.menus, "menu");
    CheckKind(set.dialogs, "dialog");
    CheckKind(set.icons, "icon");
}

}  // namespace rc
