// The SPC options editor and its advanced page, offscreen: the list OK builds, the
// editor order of the free spaces, switched-off user value rows, Cancel, and the average
// pore-width captions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <vector>

#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/UserParameter.h"
#include "spc/gui/GLSPCOptionsEditor.h"
#include "spc/gui/SPCEditorOrder.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCFormatters.h"
#include "spc/variables/SPCVarList.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/spc/gui/SPCDialogSteps.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_document_test::SampleDocumentTest;
using spc_gui_test::ClickIn;
using spc_gui_test::ControlOf;



// A control that is missing or is not a button gives an empty text, so a comparison fails in the
// test instead of reaching through a null pointer.
CStr TextOf(QWidget* window, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(window, id));
    return button ? FromQString(button->text()) : CStr();
}

// Each test fills a list, lets Run drive the editor over it, and then reads the list back through
// Ids. The list is edited in place, so the checks after Run see exactly what OK stored or Cancel
// left.
class SPCOptionsEditorTest : public SampleDocumentTest {
protected:
    SPCOptionsEditorTest()
    {
        BuildSPCFormatters();
        RegisterDefaultSample();
    }

    // The reference leads into the registered default sample itself, so a test sets the rows
    // before Run makes the editor that shows them.
    CUserParameterList& DefaultRows()
    {
        auto* sample = dynamic_cast<CGasAdsSample*>(subsystem->FindRegisteredSubset(0));
        return sample->GetSmpInfo()->GetUserParameters();
    }

    // Runs the editor with the steps, then OK (1) or Cancel (2).
    bool Run(CGasLibSPCVarList& list, const std::function<void(QWidget*)>& steps, int close)
    {
        CGLSPCOptionsEditor editor(nullptr, list);
        // Edit blocks until the window closes, so the steps run while it is open and their last
        // click has to close it.
        return testgui::RunWhileModal([&] { return editor.Edit(); }, [&](QWidget* window) {
            steps(window);
            ClickIn(window, close);
        });
    }

    // An entry without a variable is given as -1, which keeps the positions of the others and
    // cannot be mistaken for the empty variable's id 0.
    static std::vector<int> Ids(const CGasLibSPCVarList& list)
    {
        std::vector<int> ids;
        for (std::uint16_t i = 0; i < list.GetCount(); ++i)
            ids.push_back(list.GetAt(i) ? list.GetAt(i)->GetId() : -1);
        return ids;
    }

    // Only the id is set; both parameters keep the values a new variable has.
    void Add(CGasLibSPCVarList& list, std::int16_t id)
    {
        CGasLibSPCVariable variable;
        variable.SetId(id);
        list.Append(variable);
    }
};

TEST_F(SPCOptionsEditorTest, TheEditorOrderPutsTheWarmFreeSpaceFirst)
{
    // An index normally gives the id 100 + index, as 56 gives 156, but 34 and 35 are exchanged.
    // The box number is not exchanged: 1800 + 34 is 1834, and that box stands for id 135.
    EXPECT_EQ(SPCEditorId(34), 135);
    EXPECT_EQ(SPCEditorId(35), 134);
    EXPECT_EQ(SPCEditorId(0), 100);
    EXPECT_EQ(SPCEditorId(56), 156);
    EXPECT_EQ(SPCEditorBox(34), 1834);
}

TEST_F(SPCOptionsEditorTest, ChoosingBothFreeSpacesStoresTheWarmOneFirstWithTheDefaultPressure)
{
    CGasLibSPCVarList list(&Manager());
    EXPECT_TRUE(Run(list, [](QWidget* window) {
        // The boxes are clicked in reverse, so the expected order 135, 134 can only come from the
        // editor's own order and not from the order of the clicks.
        ClickIn(window, 1835);
        ClickIn(window, 1834);
    }, 1));
    ASSERT_EQ(Ids(list), (std::vector<int>{0, 135, 134}));
    const double pressure = DPressureAbs().GetValue();
    // The test enters no pressure, so the first parameter of both variables has to come from the
    // default absolute pressure.
    EXPECT_DOUBLE_EQ(list.GetAt(1)->GetFirstParam(), pressure);
    EXPECT_DOUBLE_EQ(list.GetAt(2)->GetFirstParam(), pressure);
    EXPECT_DOUBLE_EQ(list.GetAt(2)->GetSecondParam(), 0.0);
}

TEST_F(SPCOptionsEditorTest, Box1834IsTheWarmFreeSpace)
{
    CGasLibSPCVarList list(&Manager());
    Run(list, [](QWidget* window) { ClickIn(window, 1834); }, 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 135}));
}

TEST_F(SPCOptionsEditorTest, ASwitchedOffRowHidesItsBoxAndLeavesTheList)
{
    DefaultRows().GetAt(0).hidden = 0;
    DefaultRows().GetAt(0).name = CStr(u"Moisture");
    DefaultRows().GetAt(1).hidden = 1;
    CGasLibSPCVarList list(&Manager());
    // Ids 143 and 144 belong to boxes 1843 and 1844, which stand for user rows 0 and 1. Row 1 is
    // switched off, so OK keeps 143 and drops 144 although the list held it beforehand.
    Add(list, 143);
    Add(list, 144);
    EXPECT_TRUE(Run(list, [](QWidget* window) {
        EXPECT_FALSE(ControlOf(window, 1844)->isVisible());
        EXPECT_TRUE(ControlOf(window, 1843)->isVisible());
        EXPECT_EQ(TextOf(window, 1843), CStr(u"Moisture"));
    }, 1));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 143}));
}

TEST_F(SPCOptionsEditorTest, CancelAfterChangesOnTheAdvancedPageLeavesTheList)
{
    CGasLibSPCVarList list(&Manager());
    Add(list, 108);
    EXPECT_FALSE(Run(list, [](QWidget* window) {
        // The page's steps have to exist before the click that opens it, because that click does
        // not return until the page is closed.
        testgui::ModalSteps advanced([](QWidget* page) {
            ClickIn(page, 1827);
            ClickIn(page, 1);
        });
        // Id 108 is already in the list, so this click changes its box too. Cancel has to undo
        // both this and the page's confirmed choice of 1827, leaving 108 and adding no 127.
        ClickIn(window, 1808);
        ClickIn(window, CGLSPCOptionsEditor::kAdvancedButton);
    }, 2));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 108}));
}

TEST_F(SPCOptionsEditorTest, TheAdvancedPageCountsWhenTheEditorEndsWithOK)
{
    CGasLibSPCVarList list(&Manager());
    EXPECT_TRUE(Run(list, [](QWidget* window) {
        // The page's own OK only hands its choice to the editor; the list receives 127, from box
        // 1827, once the editor is confirmed as well.
        testgui::ModalSteps advanced([](QWidget* page) {
            ClickIn(page, 1827);
            ClickIn(page, 1);
        });
        ClickIn(window, CGLSPCOptionsEditor::kAdvancedButton);
    }, 1));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 127}));
}

TEST_F(SPCOptionsEditorTest, TheAveragePoreWidthBoxesShowThePoreDimensionInLowerCase)
{
    CStr dimension = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false);
    dimension.MakeLower();
    // An empty text is found at position 0 of every string, so without this check the searches
    // below would succeed without proving anything.
    ASSERT_FALSE(dimension.IsEmpty());
    const std::string lower = dimension.ToUtf8();
    CGasLibSPCVarList list(&Manager());
    Run(list, [&](QWidget* window) {
        for (int id : {1825, 1826})
            EXPECT_NE(TextOf(window, id).ToUtf8().find(lower), std::string::npos) << id;
        testgui::ModalSteps advanced([&](QWidget* page) {
            for (int id : {1851, 1852})
                EXPECT_NE(TextOf(page, id).ToUtf8().find(lower), std::string::npos) << id;
            // The page is only looked at, and closing it lets the click that opened it return so
            // that the editor can be cancelled in turn.
            ClickIn(page, 2);
        });
        ClickIn(window, CGLSPCOptionsEditor::kAdvancedButton);
    }, 2);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
