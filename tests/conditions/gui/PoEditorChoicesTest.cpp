// The choices both pairs of Po and temperature editors share: the forms the document
// flags choose, and the combined and separate choices against the stored options.
#include "conditions/pot/PoEditorChoices.h"

#include <gtest/gtest.h>

#include "core/options/OptionFlags.h"
#include "tests/conditions/gui/ConditionPageSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace po_editor;
using condition_pages::Flags;

// Checks the choice functions against literal tables of ids and option numbers, without opening a
// page. The first test turns document flags into form ids. The next two map selections and options
// to stored types and back, so an entry changed in one direction alone fails the round trip, and
// they pin the fallback for inputs outside the tables. The last ties form ids to the ends of their
// button ranges.
TEST(PoEditorChoicesTest, TheDocumentFlagsChooseTheForm)
{
    const struct {
        CSubsetOptions flags;
        unsigned int collected, analysisConditions;
    } cases[] = {
        {Flags({}), 5216, 5217},
        {Flags({1044}), 5510, 5217},
        {Flags({1024, 1044}), 5222, 5222},
        {Flags({1032, 1024}), 5030, 5222},
        {Flags({1049, 1032}), 5217, 5217},
        {Flags({1049, 1054}), 5219, 5219},
        {Flags({1029}), 5216, 5030},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PoEditorTemplateId(c.flags), c.collected);
        EXPECT_EQ(AnalysisCondPoEditorTemplateId(c.flags), c.analysisConditions);
    }
    // The option acts here as flag 1054 does: 1049 alone now gives 5219, and empty flags give 5219
    // on the analysis side instead of 5217. It is set outside the flags objects, so it must be
    // cleared before the checks that follow.
    SetOption(kOptionNoMeasureEach);
    EXPECT_EQ(PoEditorTemplateId(Flags({1049})), 5219u);
    EXPECT_EQ(AnalysisCondPoEditorTemplateId(Flags({})), 5219u);
    ClearOption(kOptionNoMeasureEach);
    EXPECT_TRUE(UsesSeparatePoEditor(Flags({1044})));
    EXPECT_FALSE(UsesSeparatePoEditor(Flags({1049})));
}

TEST(PoEditorChoicesTest, CombinedSelectionsAgainstTheStoredOptions)
{
    // selection: Po option, temperature option (1 calculated from Po).
    const int expected[11][2] = {{2, 1}, {1, 1}, {0, 1}, {7, 0}, {1, 0}, {0, 0},
                                 {4, 0}, {3, 0}, {5, 0}, {6, 0}, {2, 0}};
    for (int selection = 0; selection < 11; ++selection) {
        const SPoAndTOptions options = EPoSelToPoType(selection);
        EXPECT_EQ(options.poType, expected[selection][0]) << selection;
        EXPECT_EQ(options.temperatureType, expected[selection][1]) << selection;
        // The arguments run temperature first, then Po, the reverse of the expected pairs.
        EXPECT_EQ(PoTypeToEPoSel(options.temperatureType, options.poType), selection);
    }
    EXPECT_EQ(EPoSelToPoType(11).poType, 0);
    // No selection stores Po 8 with temperature 0 or Po 7 with temperature 1, so both fall back to
    // 5, the selection for two zeros.
    EXPECT_EQ(PoTypeToEPoSel(0, 8), 5);
    EXPECT_EQ(PoTypeToEPoSel(1, 7), 5);
    for (int selection : {1, 4, 6, 7, 8, 9})
        EXPECT_TRUE(IsMeasuredSelection(selection)) << selection;
    for (int selection : {0, 2, 3, 5, 10})
        EXPECT_FALSE(IsMeasuredSelection(selection)) << selection;
}

TEST(PoEditorChoicesTest, SeparateOptionsAgainstThePoOption)
{
    const int poTypes[8] = {5, 4, 6, 8, 2, 7, 0, 1};
    for (int option = 0; option < 8; ++option) {
        EXPECT_EQ(EPoOptionToPoType(option), poTypes[option]) << option;
        EXPECT_EQ(PoTypeToEPoOption(poTypes[option]), option) << option;
    }
    EXPECT_EQ(EPoOptionToPoType(8), 0);
    // Po type 3 has no place in the table above and 9 lies beyond it; both read as eOptEnter.
    EXPECT_EQ(PoTypeToEPoOption(3), eOptEnter);
    EXPECT_EQ(PoTypeToEPoOption(9), eOptEnter);
}

TEST(PoEditorChoicesTest, ButtonRangesOfTheForms)
{
    EXPECT_EQ(CombinedButtonRange(5216, false).last, 11719);
    EXPECT_EQ(CombinedButtonRange(5217, true).last, 11715);
    EXPECT_EQ(CombinedButtonRange(5030, false).first, 11762);
    EXPECT_EQ(CombinedButtonRange(5030, false).last, 11770);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
