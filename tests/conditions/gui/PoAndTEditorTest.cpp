// The Po and temperature editors of the analysis conditions on their real forms: the option
// they open on and write back, the fields each option shows or enables, the restriction
// to entered values, and the measure-each choice that a document does not offer.
#include <gtest/gtest.h>

#include <QLabel>

#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/SeparatePoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "core/gui/QtText.h"
#include "tests/conditions/gui/ConditionPageSupport.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;

class PoAndTEditorTest : public CPageTest {
protected:
    ~PoAndTEditorTest() override
    {
        delete frame;
        frame = nullptr;
    }
    CCombinedPoAndTEditor* OpenCombined(std::uint16_t poType, std::uint16_t temperatureType, bool restricted = false,
                                        const CSubsetOptions& flags = CSubsetOptions())
    {
        block.PoType = poType;
        block.temperatureType = temperatureType;
        NewFrame();
        combined = new CCombinedPoAndTEditor(po_editor::kCombinedForm, nullptr, block, frame, CFileSpec(), flags,
                                             restricted);
        EXPECT_TRUE(testgui::ShowActive(frame));
        page = combined;
        return combined;
    }
    CSeparatePoAndTEditor* OpenSeparate(std::uint16_t poType, bool restricted = false,
                                        const CSubsetOptions& flags = CSubsetOptions())
    {
        block.PoType = poType;
        block.temperatureType = 0;
        NewFrame();
        separate = new CSeparatePoAndTEditor(po_editor::kSeparateForm, nullptr, block, frame, CFileSpec(), flags,
                                             restricted);
        EXPECT_TRUE(testgui::ShowActive(frame));
        page = separate;
        return separate;
    }
    bool Visible(int id) const { return Control(*page, id) && Control(*page, id)->isVisible(); }
    QString Caption(int id) const
    {
        auto* label = qobject_cast<QLabel*>(Control(*page, id));
        return label ? label->text() : QString();
    }

    PoAndTDC block{nullptr, nullptr};
    CCombinedPoAndTEditor* combined = nullptr;
    CSeparatePoAndTEditor* separate = nullptr;
    CVXBaseView* page = nullptr;
};

TEST_F(PoAndTEditorTest, TheCombinedEditorOpensOnTheBlocksOptionAndWritesItBack)
{
    const struct {
        std::uint16_t poType, temperatureType, option, poAfter, temperatureAfter;
    } cases[] = {
        {8, 0, 5, 0, 0},   // measured over the source has no option: entered values
        {8, 1, 5, 0, 0},
        {0, 1, 2, 0, 1},
        {7, 0, 3, 7, 0},
        {2, 0, 10, 2, 0},  // Psat with an entered temperature: no button, nothing written
    };
    for (const auto& c : cases) {
        OpenCombined(c.poType, c.temperatureType);
        EXPECT_EQ(combined->GetOption(), c.option) << c.poType << "/" << c.temperatureType;
        EXPECT_EQ(block.PoType, c.poAfter) << c.poType << "/" << c.temperatureType;
        EXPECT_EQ(block.temperatureType, c.temperatureAfter) << c.poType << "/" << c.temperatureType;
    }
    // Option 10 checks no button and shows none of the options' fields.
    for (int id = 11710; id <= 11719; ++id)
        EXPECT_FALSE(Checked(*page, id)) << id;
    for (int id : {11741, 11745, 11748, 11751, 12618})
        EXPECT_FALSE(Visible(id)) << id;
}

// Options with a temperature from Po show the Po for the temperature only where the block
// uses it: with a measured Po, not with an entered one.
TEST_F(PoAndTEditorTest, EachCombinedOptionShowsItsOwnFields)
{
    OpenCombined(0, 0);
    EXPECT_TRUE(Visible(11741));
    EXPECT_TRUE(Visible(11745));
    Click(*page, 11712);
    EXPECT_EQ(block.PoType, 0);
    EXPECT_EQ(block.temperatureType, 1);
    EXPECT_TRUE(Visible(11741));
    EXPECT_FALSE(Visible(11745));
    EXPECT_FALSE(Visible(12618));
    Click(*page, 11711);
    EXPECT_EQ(block.PoType, 1);
    EXPECT_TRUE(Visible(12618));
    EXPECT_TRUE(Visible(11748));
    EXPECT_FALSE(Visible(11741));
    EXPECT_TRUE(page->IsModified());
}

TEST_F(PoAndTEditorTest, RestrictedEditorsOfferOnlyEnteredValues)
{
    OpenCombined(1, 1, true);
    EXPECT_EQ(combined->GetOption(), 5);
    EXPECT_EQ(block.PoType, 0);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_FALSE(Enabled(*page, 11710));
    EXPECT_EQ(Caption(11725), ToQString(CStr(6270u)));
    EXPECT_FALSE(Visible(11741));
    combined->SetRestricted(false);
    EXPECT_TRUE(Enabled(*page, 11710));
    EXPECT_NE(Caption(11725), ToQString(CStr(6270u)));

    OpenSeparate(4, true);
    EXPECT_EQ(block.PoType, 0);
    for (int id = 12600; id <= 12606; ++id)
        EXPECT_EQ(Enabled(*page, id), id == 12605 || id == 12606) << id;
}

TEST_F(PoAndTEditorTest, TheSeparateEditorEnablesTheFieldsOfItsOptions)
{
    OpenSeparate(0);
    EXPECT_TRUE(Checked(*page, 12606));
    EXPECT_TRUE(Enabled(*page, 11741));
    EXPECT_FALSE(Enabled(*page, 12613));
    Click(*page, 12601);
    EXPECT_EQ(block.PoType, 4);
    EXPECT_TRUE(Enabled(*page, 12613));
    EXPECT_FALSE(Enabled(*page, 11741));
    // Po from the temperature: the temperature is entered, and cannot be calculated.
    Click(*page, 12611);
    EXPECT_EQ(block.temperatureType, 1);
    Click(*page, 12605);
    EXPECT_EQ(block.PoType, 7);
    EXPECT_EQ(block.temperatureType, 0);
    EXPECT_FALSE(Enabled(*page, 12611));
    EXPECT_TRUE(Enabled(*page, 11745));

    // Without flag 1049 there is no interval button: Po type 1 checks none and stays.
    OpenSeparate(1);
    for (int id = 12600; id <= 12606; ++id)
        EXPECT_FALSE(Checked(*page, id)) << id;
    EXPECT_EQ(block.PoType, 1);
}

TEST_F(PoAndTEditorTest, WithoutMeasureEachTheSeparateEditorMeasuresAtIntervals)
{
    OpenSeparate(5, false, Flags({1054}));
    EXPECT_EQ(block.PoType, 1);
    EXPECT_TRUE(page->IsModified());
    EXPECT_FALSE(Control(*page, 12600)->isVisible());

    OpenSeparate(5);
    EXPECT_EQ(block.PoType, 5);
    EXPECT_FALSE(page->IsModified());
}

// An owner that refuses the page its block: the window stays empty (no fields, no visible
// control) and the block keeps its types, also when the host restricts the page.
class CRefusingDocument : public CBaseVXI {
public:
    explicit CRefusingDocument(Hub* hub) : CBaseVXI(hub) {}
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kRefuse; }
};

TEST_F(PoAndTEditorTest, AHubRefusalLeavesTheCombinedEditorEmpty)
{
    CRefusingDocument owner(&hub);
    ASSERT_FALSE(hub.AcquireCode(&owner, 0, file.GetFullPath(), 1).IsNull());
    block.PoType = 8;
    block.temperatureType = 1;
    NewFrame();
    combined = new CCombinedPoAndTEditor(po_editor::kCombinedForm, &hub, block, frame, file, CSubsetOptions(), false);
    page = combined;
    ASSERT_TRUE(testgui::ShowActive(frame));
    EXPECT_TRUE(combined->IsRefused());
    EXPECT_EQ(combined->GetOptionGroup(), nullptr);
    for (int id : {11710, 11715, 11741, 11745, 11751}) {
        EXPECT_EQ(combined->FindField(id), nullptr) << id;
        EXPECT_FALSE(Visible(id)) << id;
    }
    combined->SetRestricted(true);
    EXPECT_EQ(block.PoType, 8);
    EXPECT_EQ(block.temperatureType, 1);
    delete frame;
    frame = nullptr;
}

// The gas of Po from Psat comes from the library combo here: there is no local adsorptive
// for the edit button to open, so the button is not offered.
TEST_F(PoAndTEditorTest, TheSeparateEditorWithTheLibraryComboOffersNoLocalGasButton)
{
    OpenSeparate(2);
    ASSERT_TRUE(Visible(CPoAndTEditor::kAdsorptiveCombo));
    EXPECT_FALSE(Visible(CSeparatePoAndTEditor::kEditLocalGasButton));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
