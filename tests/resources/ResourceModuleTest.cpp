// Look-ups in the program's own resource tables, generated from resources/*.rc.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "resources/ResourceModule.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"

namespace VESTRA_TEST_FILE {

TEST(ResourceModule, TheProgramsStringsArePresent) {
    // Ids the start-up, the message log and the file layer report with.
    const unsigned ids[] = {1000, 1001, 1392, 1558, 1559, 1563, 1565, 2560, 2719, 3034, 3151, 3613,
                            1408, 1409, 1410, 1411, 1412, 1413, 1414, 1415, 1416, 1417};
    // LoadString gives an empty text for an id it does not know, so a text that is not empty shows
    // the entry exists.
    for (unsigned id : ids) EXPECT_FALSE(res::LoadString(id).empty()) << "string " << id;
}

TEST(ResourceModule, FormatStringsCarryTheirPlaceholders) {
    const struct {
        unsigned id;
        int arguments;
    } cases[] = {{1392, 3}, {1563, 1}, {1565, 2}, {2719, 1}, {3151, 2}};
    for (const auto& c : cases) {
        const std::u16string_view text = res::LoadString(c.id);
        // The check works both ways: a text must hold the placeholders up to its argument count
        // and none of the later ones up to %3%. For string 1565, with two arguments, %1% and %2%
        // must be there and %3% must not.
        for (int n = 1; n <= 3; ++n) {
            const std::u16string placeholder = u"%" + std::u16string(1, static_cast<char16_t>(u'0' + n)) + u"%";
            EXPECT_EQ(text.find(placeholder) != std::u16string_view::npos, n <= c.arguments)
                << "string " << c.id << " placeholder %" << n << "%";
        }
    }
    EXPECT_EQ(res::LoadString(2560), u"Error Log");
    EXPECT_EQ(res::LoadString(3613), u"File");
}

TEST(ResourceModule, UnknownIdsGiveNothing) {
    EXPECT_TRUE(res::LoadString(0).empty());
    EXPECT_TRUE(res::LoadString(65534).empty());
    EXPECT_TRUE(res::LoadString(65535).empty());
    // This id needs more than 16 bits, so it lies outside the range a script may define.
    EXPECT_TRUE(res::LoadString(1u << 20).empty());
    EXPECT_EQ(res::FindMenu(1), nullptr);
    EXPECT_EQ(res::FindDialog(1), nullptr);
    EXPECT_EQ(res::FindIcon(1), nullptr);
}

// The strict comparison demands ascending order and also rules out an id that occurs twice. Each
// look-up is then compared by address: it must return the table's own entry, so an equal copy or a
// neighbouring entry would fail.
TEST(ResourceModule, EveryTableIsSortedAndEveryEntryIsFound) {
    const auto strings = res::detail::StringTable();
    for (std::size_t i = 0; i < strings.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(strings[i - 1].id, strings[i].id);
        }
        EXPECT_EQ(res::LoadString(strings[i].id).data(), strings[i].text.data());
    }
    const auto dialogs = res::detail::DialogTable();
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(dialogs[i - 1].id, dialogs[i].id);
        }
        EXPECT_EQ(res::FindDialog(dialogs[i].id), &dialogs[i]);
    }
    const auto menus = res::detail::MenuTable();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(menus[i - 1].id, menus[i].id);
        }
        EXPECT_EQ(res::FindMenu(menus[i].id), &menus[i]);
    }
    const auto icons = res::detail::IconTable();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(icons[i - 1].id, icons[i].id);
        }
        EXPECT_EQ(res::FindIcon(icons[i].id), &icons[i]);
    }
}

// Two items of one menu marked with one letter make Alt+letter step between them instead of
// choosing: the main menu, the report windows' menus and both analyser units' menus (whose
// service, degas and calibration commands sit in submenus) give each item a letter of its own.
TEST(ResourceModule, NoTwoItemsOfOneMenuShareTheirMnemonic) {
    // A doubled "&&" shows one ampersand and marks no letter, so both are skipped: "A && &b" gives
    // B. Small letters are raised to capitals, since Alt+letter ignores case. The result is 0
    // where nothing is marked, and a lone "&" at the end counts as nothing.
    const auto mnemonicOf = [](std::u16string_view text) -> char16_t {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&') continue;
            if (text[i + 1] != u'&') return text[i + 1] >= u'a' && text[i + 1] <= u'z' ? text[i + 1] - 32 : text[i + 1];
            ++i;
        }
        return 0;
    };
    for (unsigned id : {128u, 201u, 202u, 207u, 1020u, 1021u}) {
        const res::MenuResource* menu = res::FindMenu(id);
        ASSERT_NE(menu, nullptr) << "menu " << id;
        // Siblings share a parent; the bar's own entries have none.
        std::map<std::pair<std::uint16_t, char16_t>, std::u16string_view> seen;
        for (const res::MenuItem& item : menu->items) {
            const char16_t letter = mnemonicOf(item.text);
            // An analyser unit's menu is inserted under a title of its own ("Unit &1"); every
            // command and submenu inside it has a letter.
            const bool unitMenu = id == 1020u || id == 1021u;
            // The entry at depth 0 is left out because the unit's own title takes its place, and a
            // separator has no text to mark.
            if (unitMenu && item.depth > 0 && item.kind != res::MenuItemKind::Separator) {
                EXPECT_NE(letter, 0) << "menu " << id << ": \"" << std::string(item.text.begin(), item.text.end())
                                     << "\" has no letter";
            }
            // Items without a letter must not enter the map, or two of them under one parent would
            // clash on 0.
            if (!letter) continue;
            // On a clash emplace keeps the earlier entry and returns it, so the message can name
            // both items. The key includes the parent, so the same letter may be used again in
            // another submenu.
            const auto [at, inserted] = seen.emplace(std::pair{item.parent, letter}, item.text);
            EXPECT_TRUE(inserted) << "menu " << id << ": \"" << std::string(item.text.begin(), item.text.end())
                                  << "\" and \"" << std::string(at->second.begin(), at->second.end()) << "\"";
        }
    }
}

TEST(ResourceModule, MessageWindowTemplatesHoldTheirTextControl) {
    // The two templates share the same text control id and must meet the same conditions. A failed
    // ASSERT ends the whole test, and the trace tells which template it was.
    for (unsigned id : {1071u, 1072u}) {
        SCOPED_TRACE(id);
        const res::DialogTemplate* dialog = res::FindDialog(id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_GT(dialog->rect.cx, 0);
        EXPECT_EQ(dialog->font.face, u"MS Shell Dlg 2");
        EXPECT_TRUE(dialog->style.value & res::style::DS_SETFONT);
        const res::DialogControl* text = dialog->FindControl(1007);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->className, "Static");
        // With SS_NOPREFIX a static control shows "&" as it is; otherwise an ampersand in a
        // message would vanish and underline the next letter.
        EXPECT_TRUE(text->style.Has("SS_NOPREFIX"));
        EXPECT_FALSE(text->style.Has("WS_TABSTOP"));
        // An id the template does not contain must give null, not some other control.
        EXPECT_EQ(dialog->FindControl(4242), nullptr);
    }
    const res::DialogTemplate* log = res::FindDialog(1070);
    ASSERT_NE(log, nullptr);
    const res::DialogControl* list = log->FindControl(100);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->kind, res::ControlKind::ListBox);
    // The list needs its scroll bar style so that entries beyond its height can be reached.
    EXPECT_TRUE(list->style.value & res::style::WS_VSCROLL);
}

}  // namespace VESTRA_TEST_FILE
