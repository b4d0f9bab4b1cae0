// The resource-script reader: strings, menus, dialogs, icons, and the faults it must refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "resources/StyleFlags.h"
#include "resources/rcgen/RcError.h"
#include "resources/rcgen/RcParser.h"

namespace VESTRA_TEST_FILE {

using namespace res::style;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// ParseScript adds to the set it is given, so each call starts with an empty one. The default name
// is the one the expected messages and warnings below begin with.
rc::ResourceSet Parse(std::string_view source, const std::string& file = "test.rc") {
    rc::ResourceSet set;
    rc::ParseScript(source, file, set);
    return set;
}

// The message of the error the script raises; empty when it reads cleanly.
std::string ErrorOf(std::string_view source) {
    // Only RcError is turned into text. An exception of another type leaves the helper and fails
    // the calling test.
    try {
        Parse(source);
    } catch (const rc::RcError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST(RcParser, StringTableDecodesEscapesQuotesAndUnicode) {
    // Two layers of escapes meet here: \\n in this source is \n in the script, which the parser
    // turns into a line feed. The third string is split before its "e" because C++ would read that
    // letter as one more hex digit of \x9F.
    const auto set = Parse(
        "STRINGTABLE\n"
        "BEGIN\n"
        "    1, \"say \"\"hi\"\"\"\n"
        "    2 \"a\\nb\\tc\\\\d\\\"e\\rf\"\n"  // the comma is optional
        "    3, \"Gr\xC3\xB6\xC3\x9F" "e \xC2\xB5m\xC2\xB3 \xE2\x86\x92 \xF0\x9F\x98\x80\"\n"
        "    4, \"\"\n"
        "    5, \"one \" L\"two\"\n"  // adjacent literals join; L is allowed
        "END\n");
    ASSERT_EQ(set.strings.size(), 5u);
    EXPECT_EQ(set.strings[0].text, u"say \"hi\"");
    EXPECT_EQ(set.strings[1].text, u"a\nb\tc\\d\"e\rf");
    EXPECT_EQ(set.strings[2].text, u"Gr\u00F6\u00DFe \u00B5m\u00B3 \u2192 \U0001F600");
    // Five units for the first word, three for the unit, one for the arrow, three spaces and two
    // for the emoji make 14.
    EXPECT_EQ(set.strings[2].text.size(), 14u);  // the emoji is a surrogate pair
    EXPECT_EQ(set.strings[3].text, u"");
    EXPECT_EQ(set.strings[4].text, u"one two");
    // The joined literals count as one text, so the entry keeps the id written before the first of
    // them.
    EXPECT_EQ(set.strings[4].id, 5u);
}

TEST(RcParser, CommentsAndPreprocessorLinesAreSkippedAndLinesCounted) {
    const auto set = Parse(
        "\xEF\xBB\xBF// resource script\n"  // a UTF-8 byte-order mark first
        "#include \"whatever.h\"\n"
        "  #pragma code_page(65001)\n"
        "/* a comment\n"
        "   over lines */ STRINGTABLE {\n"
        "    10, \"x // not a comment\" /* trailing */\n"
        "    11, \"#not skipped\"\n"
        "}\n",
        "core.rc");
    ASSERT_EQ(set.strings.size(), 2u);
    EXPECT_EQ(set.strings[0].text, u"x // not a comment");
    EXPECT_EQ(set.strings[0].where.file, "core.rc");
    EXPECT_EQ(set.strings[0].where.line, 6);
    EXPECT_EQ(set.strings[1].text, u"#not skipped");
    EXPECT_EQ(set.strings[1].where.line, 7);
}

TEST(RcParser, NestedMenusFormAFlatPreOrderList) {
    // Menu options may be separated by spaces or by commas; both forms appear here and must give
    // the same kind of flag set.
    const auto set = Parse(
        "128 MENU\n"
        "BEGIN\n"
        "    POPUP \"&File\"\n"
        "    BEGIN\n"
        "        MENUITEM \"&Open...\\tCtrl+O\", 1000\n"
        "        POPUP \"Recent\", GRAYED\n"
        "        BEGIN\n"
        "            MENUITEM \"One\", 1100, CHECKED GRAYED\n"
        "        END\n"
        "        MENUITEM SEPARATOR\n"
        "        MENUITEM \"E&xit\", 57665, INACTIVE, MENUBREAK\n"
        "    END\n"
        "    popup \"&Help\" { menuitem \"&About\", 57664, HELP }\n"  // keywords in any case, braces
        "END\n");
    ASSERT_EQ(set.menus.size(), 1u);
    const auto& items = set.menus[0].items;
    // The loop below indexes the expected rows by the parsed item's position, so a different count
    // has to stop the test here.
    ASSERT_EQ(items.size(), 8u);

    struct Expected {
        res::MenuItemKind kind;
        int depth, parent, subtreeEnd;
        unsigned command;
        std::u16string text;
        std::uint32_t flags;
    };
    using K = res::MenuItemKind;
    // Parent and subtreeEnd are indices into the flat list, and subtreeEnd is one past the last
    // descendant. "&File" at 0 holds items 1 to 5 and ends at 6; "Recent" at 2 holds only item 3
    // and ends at 4. An item without children ends at its own index plus one, so jumping to
    // subtreeEnd skips a whole submenu.
    const Expected expected[] = {
        {K::Popup, 0, res::kNoParent, 6, 0, u"&File", 0},
        {K::Command, 1, 0, 2, 1000, u"&Open...\tCtrl+O", 0},
        {K::Popup, 1, 0, 4, 0, u"Recent", res::kMenuGrayed},
        {K::Command, 2, 2, 4, 1100, u"One", res::kMenuChecked | res::kMenuGrayed},
        {K::Separator, 1, 0, 5, 0, u"", 0},
        {K::Command, 1, 0, 6, 57665, u"E&xit", res::kMenuInactive | res::kMenuBreak},
        {K::Popup, 0, res::kNoParent, 8, 0, u"&Help", 0},
        {K::Command, 1, 6, 8, 57664, u"&About", res::kMenuHelp},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].kind, expected[i].kind);
        EXPECT_EQ(items[i].depth, expected[i].depth);
        EXPECT_EQ(items[i].parent, expected[i].parent);
        EXPECT_EQ(items[i].subtreeEnd, expected[i].subtreeEnd);
        EXPECT_EQ(items[i].command, expected[i].command);
        EXPECT_EQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].flags, expected[i].flags);
    }
}

TEST(RcParser, DialogWithShortFormsControlLinesAndStyles) {
    // The script keeps one statement on each line, since the control lines and the warning's line
    // are checked by number further down. Adding or moving a line here shifts those numbers.
    const auto set = Parse(
        "1200 DIALOGEX 10, 20, 200, 120\n"
        "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | NOT WS_SYSMENU\n"
        "EXSTYLE WS_EX_TOOLWINDOW\n"
        "CAPTION \"Options \xC2\xB0\"\n"
        "FONT 8, \"MS Shell Dlg 2\", 400, 0, 0x1\n"
        "BEGIN\n"
        "    LTEXT \"&Name:\", -1, 7, 9, 40, 8\n"
        "    EDITTEXT 1001, 50, 7, 80, 12, ES_NUMBER | ES_AUTOHSCROLL\n"
        "    AUTOCHECKBOX \"&Hold\", 1002, 7, 30, 60, 10, WS_GROUP | NOT WS_TABSTOP\n"
        "    COMBOBOX 1003, 50, 30, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL, WS_EX_CLIENTEDGE\n"
        "    CONTROL \"Slow\", 1004, \"Button\", BS_AUTORADIOBUTTON | WS_TABSTOP | 0x100, 7, 50, 50, 10\n"
        "    CONTROL \"\", 1005, \"msctls_trackbar32\", TBS_AUTOTICKS | WS_TABSTOP, 7, 70, 100, 15, WS_EX_STATICEDGE\n"
        "    CONTROL 128, 1006, static, SS_ICON, 150, 7, 20, 20\n"
        "    ICON \"app\", -1, 170, 7\n"
        "    DEFPUSHBUTTON \"OK\", 1, 90, 100, 50, 14\n"
        "    PUSHBUTTON \"Cancel\", 2, 145, 100, 50, 14, NOT WS_VISIBLE\n"
        "END\n");
    ASSERT_EQ(set.dialogs.size(), 1u);
    const rc::DialogDef& dialog = set.dialogs[0];
    EXPECT_EQ(dialog.id, 1200u);
    EXPECT_EQ(dialog.rect.x, 10);
    EXPECT_EQ(dialog.rect.cy, 120);
    // The FONT statement brings DS_SETFONT into the value although the STYLE line does not name
    // it. It adds no term: the four terms are the ones written in the script, the negated one
    // included.
    EXPECT_EQ(dialog.style.value, DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT);
    ASSERT_EQ(dialog.style.terms.size(), 4u);
    EXPECT_TRUE(dialog.style.terms[3].negated);
    EXPECT_EQ(dialog.style.terms[3].name, "WS_SYSMENU");
    EXPECT_EQ(dialog.exStyle.value, WS_EX_TOOLWINDOW);
    EXPECT_EQ(dialog.caption, u"Options \u00B0");
    EXPECT_EQ(dialog.font.face, u"MS Shell Dlg 2");
    EXPECT_EQ(dialog.font.pointSize, 8u);
    EXPECT_EQ(dialog.font.weight, 400u);
    EXPECT_FALSE(dialog.font.italic);
    // The charset is written as 0x1, so this also checks that hexadecimal numbers are read.
    EXPECT_EQ(dialog.font.charset, 1u);

    struct Expected {
        res::ControlKind kind;
        std::u16string text;
        int id;
        std::string className;
        std::uint32_t style;
        std::uint32_t exStyle;
    };
    using K = res::ControlKind;
    // The bits a control has before its own styles are applied. NOT can take them away again, as
    // the hidden Cancel button shows: it keeps WS_CHILD and WS_TABSTOP but loses WS_VISIBLE.
    const std::uint32_t child = WS_CHILD | WS_VISIBLE;
    // The short forms bring styles the script does not write: LTEXT starts a group, and the edit
    // field and push buttons are tab stops. CONTROL gets just the child and visible bits, so
    // "Slow" has to ask for its tab stop. A numeric CONTROL text is kept as the text "128", and
    // the class name static comes back in its standard spelling, "Static".
    const Expected expected[] = {
        {K::LText, u"&Name:", -1, "Static", child | SS_LEFT | WS_GROUP, 0},
        {K::EditText, u"", 1001, "Edit", child | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 0},
        {K::AutoCheckBox, u"&Hold", 1002, "Button", child | BS_AUTOCHECKBOX | WS_GROUP, 0},
        {K::ComboBox, u"", 1003, "ComboBox", child | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, WS_EX_CLIENTEDGE},
        {K::Control, u"Slow", 1004, "Button", child | BS_AUTORADIOBUTTON | WS_TABSTOP | 0x100, 0},
        {K::Control, u"", 1005, "msctls_trackbar32", child | WS_TABSTOP, WS_EX_STATICEDGE},
        {K::Control, u"128", 1006, "Static", child | SS_ICON, 0},
        {K::Icon, u"app", -1, "Static", child | SS_ICON, 0},
        {K::DefPushButton, u"OK", 1, "Button", child | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {K::PushButton, u"Cancel", 2, "Button", WS_CHILD | WS_TABSTOP, 0},
    };
    // Equal counts are required first, because the loop reads both lists with the same index.
    ASSERT_EQ(dialog.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        SCOPED_TRACE(i);
        const rc::ControlDef& control = dialog.controls[i];
        EXPECT_EQ(control.kind, expected[i].kind);
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_EQ(control.id, expected[i].id);
        EXPECT_EQ(control.className, expected[i].className);
        EXPECT_EQ(control.style.value, expected[i].style);
        EXPECT_EQ(control.exStyle.value, expected[i].exStyle);
        EXPECT_EQ(control.where.line, static_cast<int>(7 + i));
    }
    EXPECT_EQ(dialog.controls[1].rect.x, 50);
    EXPECT_EQ(dialog.controls[1].rect.cx, 80);
    EXPECT_EQ(dialog.controls[7].rect.cx, 0);  // an icon without a size

    // An unknown name is kept by name, adds no bits and is reported once as a warning.
    const rc::StyleDef& trackbar = dialog.controls[5].style;
    // The unknown name and WS_TABSTOP are both terms, but just the second shows in the value
    // checked above.
    ASSERT_EQ(trackbar.terms.size(), 2u);
    EXPECT_EQ(trackbar.terms[0].name, "TBS_AUTOTICKS");
    EXPECT_FALSE(trackbar.terms[0].known);
    ASSERT_EQ(set.warnings.size(), 1u);
    // The trackbar is control 5, so its line is 7 + 5 = 12.
    EXPECT_THAT(set.warnings[0], StartsWith("test.rc:12: warning:"));
    EXPECT_THAT(set.warnings[0], HasSubstr("TBS_AUTOTICKS"));
    // A numeric literal is a term without a name.
    const rc::StyleDef& radio = dialog.controls[4].style;
    // The terms keep the order of the script: the radio button type, the tab stop, then the
    // number.
    ASSERT_EQ(radio.terms.size(), 3u);
    EXPECT_EQ(radio.terms[2].name, "");
    EXPECT_EQ(radio.terms[2].value, 0x100u);
}

TEST(RcParser, DialogWithoutStyleGetsThePopupDefaults) {
    // Without a STYLE line the defaults go into the value alone. The term list stays empty, which
    // lets a reader of the definition tell implied bits from written ones.
    const auto plain = Parse("5 DIALOGEX 0, 0, 10, 10 BEGIN END");
    ASSERT_EQ(plain.dialogs.size(), 1u);
    EXPECT_EQ(plain.dialogs[0].style.value, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_TRUE(plain.dialogs[0].style.terms.empty());
    EXPECT_TRUE(plain.dialogs[0].controls.empty());
    EXPECT_TRUE(plain.dialogs[0].font.face.empty());

    // CAPTION and FONT each add their own bit to the defaults. The fifth number after the
    // rectangle is the help id, and a FONT line with just a size and a face leaves the weight at
    // 0.
    const auto captioned = Parse("6 DIALOG 0, 0, 10, 10, 77\nCAPTION \"T\"\nFONT 9, \"Tahoma\"\n{\n}\n");
    ASSERT_EQ(captioned.dialogs.size(), 1u);
    EXPECT_EQ(captioned.dialogs[0].style.value, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(captioned.dialogs[0].helpId, 77u);
    EXPECT_EQ(captioned.dialogs[0].font.pointSize, 9u);
    EXPECT_EQ(captioned.dialogs[0].font.weight, 0u);
}

TEST(RcParser, IconKeepsItsFileName) {
    const auto set = Parse("1 ICON \"icons/vestra.ico\"\n2 ICON \"caf\xC3\xA9.ico\"\n");
    ASSERT_EQ(set.icons.size(), 2u);
    EXPECT_EQ(set.icons[0].id, 1u);
    EXPECT_EQ(set.icons[0].file, "icons/vestra.ico");
    // The file name stays in the bytes of the script, UTF-8, unlike captions and strings, which
    // become UTF-16.
    EXPECT_EQ(set.icons[1].file, "caf\xC3\xA9.ico");
}

TEST(RcParser, FaultsNameFileAndLine) {
    struct Case {
        const char* source;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"STRINGTABLE BEGIN\n1, \"open\nEND", 2, "not closed on its line"},
        {"STRINGTABLE BEGIN\n\n1, \"a\\qb\"\nEND", 3, "unknown escape"},
        {"STRINGTABLE BEGIN\n1, \"a\"\n", 3, "block opened at line 1"},
        {"STRINGTABLE BEGIN\n1, \"a\"\n2\nEND", 4, "expected the text of string 2"},
        {"STRINGTABLE BEGIN\n70000, \"a\"\nEND", 2, "out of range"},
        {"STRINGTABLE BEGIN\n-1, \"a\"\nEND", 2, "out of range"},
        {"STRINGTABLE BEGIN\n1, \"\xC3\x28\"\nEND", 2, "invalid UTF-8"},
        {"STRINGTABLE BEGIN\n1, \"\xED\xA0\x80\"\nEND", 2, "invalid UTF-8"},  // an encoded surrogate
        {"STRINGTABLE BEGIN\n1, \"\xC0\xAF\"\nEND", 2, "invalid UTF-8"},      // an overlong form
        {"\n\nIDR_MAIN MENU BEGIN END", 3, "resource ids are decimal numbers"},
        {"12ab MENU BEGIN END", 1, "malformed number"},
        {"1 MENU\nBEGIN\n  MENUITEM \"Open\" 100\nEND", 3, "expected ',' after the menu item's text"},
        {"1 MENU\nBEGIN\n  MENUITEM \"Open\", 100, DIMMED\nEND", 3, "expected a menu option"},
        {"1 MENU\nBEGIN\n  ITEM \"Open\", 100\nEND", 3, "expected MENUITEM, POPUP or END"},
        {"1 ACCELERATORS BEGIN END", 1, "expected MENU, DIALOGEX or ICON"},
        {"1 DIALOGEX 0, 0, 10\nBEGIN END", 2, "expected ','"},
        {"1 DIALOGEX 0, 0, 10, 10\nMENU 5\nBEGIN END", 2, "expected STYLE, EXSTYLE, CAPTION, FONT or BEGIN"},
        {"1 DIALOGEX 0, 0, 10, 10\nSTYLE WS_POPUP\nSTYLE WS_CHILD\nBEGIN END", 3, "STYLE is given twice"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  SLIDER 5, 0, 0, 1, 1\nEND", 3, "unknown control statement"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 0, 0, 1, 1, | WS_GROUP\nEND", 3, "expected a style name"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"a\", 5, Slider, 0, 0, 0, 1, 1\nEND", 3, "unknown window class"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 0, 0, -1, 1\nEND", 3, "out of range"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\", 5, 0, 0, 1, 1\n  EDITTEXT 5, 0, 0, 1, 1\nEND", 4,
         "control id 5 is used twice in dialog 1; first at test.rc:3"},
        {"/* open\n\n", 1, "comment is not closed"},
        {"STRINGTABLE BEGIN\n1, \"a\" @\nEND", 2, "unexpected character '@'"},
        {"1 ICON \"\"", 1, "empty icon file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A script that reads cleanly gives an empty error, which fails the prefix check below, so
        // a fault that goes unnoticed is caught too.
        const std::string error = ErrorOf(c.source);
        EXPECT_THAT(error, StartsWith("test.rc:" + std::to_string(c.line) + ": error: "));
        EXPECT_THAT(error, HasSubstr(c.message));
    }
}

TEST(RcParser, StaticControlsMayShareTheirId) {
    // The ids -1 and 65535 are the same value in 16 bits and mark controls that are not looked up
    // by id. Both may repeat, while a second control 5 in one dialog is refused in the fault cases
    // above.
    const auto set = Parse(
        "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n"
        "  LTEXT \"a\", -1, 0, 0, 1, 1\n  LTEXT \"b\", -1, 0, 0, 1, 1\n"
        "  LTEXT \"c\", 65535, 0, 0, 1, 1\n  LTEXT \"d\", 65535, 0, 0, 1, 1\nEND");
    EXPECT_EQ(set.dialogs.at(0).controls.size(), 4u);
}

TEST(RcParser, MenusNestAtMostSixteenLevels) {
    // Builds the given number of popups, one inside the other, then closes them; the last END
    // closes the menu itself.
    const auto nested = [](int levels) {
        std::string source = "1 MENU BEGIN\n";
        for (int i = 0; i < levels; ++i) source += "POPUP \"p\" BEGIN\n";
        for (int i = 0; i < levels; ++i) source += "END\n";
        return source + "END\n";
    };
    // The menu's own block counts as the first level: 15 popups inside it make 16 levels, and one
    // more is refused.
    EXPECT_EQ(ErrorOf(nested(15)), "");
    EXPECT_THAT(ErrorOf(nested(16)), HasSubstr("nest deeper than 16"));
}

TEST(RcParser, DuplicateIdsAreRefusedWithBothPlaces) {
    rc::ResourceSet set;
    // Both scripts go into one set. Reading does not compare ids between scripts; CheckUniqueIds
    // does that once they have been added.
    rc::ParseScript("STRINGTABLE BEGIN\n  1, \"a\"\n  1000, \"b\"\nEND\n100 DIALOGEX 0,0,1,1 BEGIN END\n", "core.rc", set);
    // The same number in another kind is a different resource.
    rc::ParseScript("100 MENU BEGIN END\n100 ICON \"x.ico\"\nSTRINGTABLE BEGIN 100, \"c\" END\n", "app.rc", set);
    EXPECT_NO_THROW(rc::CheckUniqueIds(set));

    rc::ParseScript("\n\nSTRINGTABLE BEGIN\n  1000, \"again\"\nEND\n", "storage.rc", set);
    try {
        rc::CheckUniqueIds(set);
        // Without this line a check that throws nothing would pass the test unnoticed. FAIL
        // returns from the test, so the dialog part below is then not reached.
        FAIL() << "a duplicate string id was accepted";
    } catch (const rc::RcError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "storage.rc:4: error: string id 1000 is defined twice; first definition at core.rc:3");
        EXPECT_EQ(error.Where().file, "storage.rc");
        EXPECT_EQ(error.Where().line, 4);
    }

    // A new set is needed, because the first still holds the duplicate string and would raise that
    // fault again.
    rc::ResourceSet dialogs;
    rc::ParseScript("7 DIALOGEX 0,0,1,1 BEGIN END\n", "a.rc", dialogs);
    rc::ParseScript("\n7 DIALOGEX 0,0,1,1 BEGIN END\n", "b.rc", dialogs);
    try {
        rc::CheckUniqueIds(dialogs);
        FAIL() << "a duplicate dialog id was accepted";
    } catch (const rc::RcError& error) {
        EXPECT_THAT(std::string(error.what()), StartsWith("b.rc:2: error: dialog id 7 is defined twice"));
        EXPECT_THAT(std::string(error.what()), HasSubstr("a.rc:1"));
    }
}

// The combo box type is a number in the two lowest style bits, not a set of flags: simple is 1,
// drop-down 2, drop-down list 3. Were a written CBS_DROPDOWN merely added to the implied
// CBS_SIMPLE, 1 | 2 would give 3, a drop-down list. Hence a written type has to replace the
// implied one, while a style such as WS_VSCROLL leaves it in place.
TEST(RcParser, AGivenComboTypeReplacesTheImpliedOne) {
    struct Case {
        const char* styles;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"", CBS_SIMPLE},
        {", CBS_DROPDOWN | CBS_SORT", CBS_DROPDOWN},
        {", CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {", WS_VSCROLL", CBS_SIMPLE},
    };
    for (const Case& c : cases) {
        // The style part carries its own leading comma, so the empty case leaves a statement that
        // ends after its size.
        const auto set = Parse(std::string("1 DIALOGEX 0, 0, 100, 50\nBEGIN\n    COMBOBOX 1003, 5, 5, 80, 60") + c.styles +
                               "\nEND\n");
        ASSERT_EQ(set.dialogs.size(), 1u);
        ASSERT_EQ(set.dialogs[0].controls.size(), 1u);
        // The mask keeps the type bits and drops others, such as CBS_SORT.
        EXPECT_EQ(set.dialogs[0].controls[0].style.value & 3u, c.type) << c.styles;
        // Replacing the type must not cost the control its implied tab stop.
        EXPECT_NE(set.dialogs[0].controls[0].style.value & WS_TABSTOP, 0u) << c.styles;
    }
}

}  // namespace VESTRA_TEST_FILE
