// One letter, one control: two controls that show one mnemonic make Alt+letter step between
// them instead of choosing, and a page's control that takes the letter of its window's own
// button (Save As..., Close, Reports of a sample window) hides that button from the keyboard,
// since the page sees the key first. Checked over every dialog template, with the texts the
// windows put on their controls at run time, and over each page together with the buttons
// of the window that shows it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "resources/ResourceModule.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"

namespace VESTRA_TEST_FILE {

namespace {

char16_t MnemonicOf(std::u16string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        const char16_t next = text[i + 1];
        if (next != u'&') return next >= u'a' && next <= u'z' ? static_cast<char16_t>(next - 32) : next;
        ++i;
    }
    return 0;
}

std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

bool IsClass(const res::DialogControl& control, std::string_view name) {
    if (control.className.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(control.className[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// The caption a window puts on a template's control once it is built, where it replaces
// the template's: the Po and Temperature buttons name the pressure unit.
struct SShownCaption {
    unsigned templateId;
    int controlId;
    unsigned stringId;
};
constexpr SShownCaption kShownCaptions[] = {
    {33550, 121, 6803}, {5180, 11512, 6803}, {5459, 11512, 6803}, {5032, 11512, 6803}, {5466, 11512, 6803},
};

std::u16string_view ShownText(const res::DialogTemplate& dialog, const res::DialogControl& control) {
    for (const SShownCaption& shown : kShownCaptions)
        if (shown.templateId == dialog.id && shown.controlId == control.id) return res::LoadString(shown.stringId);
    return control.text;
}

// Buttons and group boxes take their letter; a static does unless it shows the '&' itself.
bool TakesMnemonic(const res::DialogControl& control) {
    if (IsClass(control, "Button")) return true;
    return IsClass(control, "Static") && !(control.style.value & res::style::SS_NOPREFIX);
}

// Adds the letters of the template's controls to seen; reports each letter taken twice.
void CheckLetters(const res::DialogTemplate& dialog, std::map<char16_t, std::string>& seen, const std::string& where) {
    for (const res::DialogControl& control : dialog.controls) {
        if (!TakesMnemonic(control)) continue;
        const std::u16string_view text = ShownText(dialog, control);
        const char16_t letter = MnemonicOf(text);
        if (!letter) continue;
        const auto [at, inserted] = seen.emplace(letter, "\"" + Narrow(text) + "\"");
        EXPECT_TRUE(inserted) << where << ": \"" << Narrow(text) << "\" and " << at->second << " share '"
                              << static_cast<char>(letter) << "'";
    }
}

// The buttons of the document windows, by the string ids of their captions.
constexpr unsigned kSampleWindowButtons[] = {1717, 1718, 1720, 1734};  // Save, Save As..., Close, Reports
constexpr unsigned kDocumentWindowButtons[] = {1717, 1718, 1720};      // a document window without reports
constexpr unsigned kPageWindowButtons[] = {1716, 1719};                 // Select, Cancel

struct SShownTogether {
    const char* window;
    std::span<const unsigned> buttons;
    std::vector<unsigned> pages;
};

const std::vector<SShownTogether>& ShownTogether() {
    static const std::vector<SShownTogether> groups = {
        // Sample, method and default-sample windows: the basic editors, the All Sections
        // tabs (information, degas, analysis conditions, report options), the reports'
        // interactive pages (the isotherm's in both forms); and the service-test samples.
        {"sample window", kSampleWindowButtons,
         {5431, 5541, 5366, 5364, 5363, 5540, 5050, 5051, 5052, 5053, 5180, 5459, 5032, 5466, 5110, 33550, 5462,
          5452, 5450, 5453, 5463, 5456, 5454, 5451, 5460, 5457, 5468, 1352, 1120, 1121, 1122, 1124}},
        // The analysis conditions' adsorptive in a window of its own, and an adsorptive file.
        {"adsorptive window", kDocumentWindowButtons, {5176, 5177, 5181, 5369, 5390, 1379, 1380}},
        // The pages of the analysis conditions and of the collected data, each in a window
        // of its own over its sample.
        {"page window", kPageWindowButtons,
         {5182, 5210, 5200, 5031, 5215, 5580, 5214, 5280, 5212, 5034, 5482, 5279, 5491, 5294, 5216,
          5510, 5030, 5222, 5217, 5219, 5186, 5520, 1478, 5455, 5461, 5462}},
    };
    return groups;
}

}  // namespace

TEST(DialogMnemonics, NoTwoControlsOfOneTemplateShareTheirLetter) {
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        std::map<char16_t, std::string> seen;
        CheckLetters(dialog, seen, "template " + std::to_string(dialog.id));
    }
}

TEST(DialogMnemonics, APageLeavesItsWindowsButtonsTheirLetters) {
    for (const SShownTogether& group : ShownTogether()) {
        for (unsigned page : group.pages) {
            const res::DialogTemplate* dialog = res::FindDialog(page);
            ASSERT_NE(dialog, nullptr) << group.window << ": template " << page;
            std::map<char16_t, std::string> seen;
            for (unsigned caption : group.buttons) {
                const std::u16string_view text = res::LoadString(caption);
                ASSERT_FALSE(text.empty()) << caption;
                if (const char16_t letter = MnemonicOf(text)) seen.emplace(letter, "the window's \"" + Narrow(text) + "\"");
            }
            CheckLetters(*dialog, seen, std::string(group.window) + ", template " + std::to_string(page));
        }
    }
}

// The letters the checks above count on: the sample window's buttons keep theirs, and the
// isotherm page's Po and Temperature button takes P from the text it is given.
TEST(DialogMnemonics, TheWindowsButtonsAndThePoButtonHaveTheirLetters) {
    const struct {
        unsigned id;
        char16_t letter;
    } cases[] = {{1717, u'S'}, {1718, u'A'}, {1720, u'C'}, {1734, u'R'}, {1719, u'C'}, {6803, u'P'}};
    for (const auto& c : cases) EXPECT_EQ(MnemonicOf(res::LoadString(c.id)), c.letter) << c.id;
    const res::DialogTemplate* isotherm = res::FindDialog(33550);
    ASSERT_NE(isotherm, nullptr);
    const res::DialogControl* po = isotherm->FindControl(121);
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(MnemonicOf(ShownText(*isotherm, *po)), u'P');
}

}  // namespace VESTRA_TEST_FILE
