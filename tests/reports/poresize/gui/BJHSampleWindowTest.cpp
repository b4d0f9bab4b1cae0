// The BJH and Dollimore-Heal editors in a sample's window: the report types open their
// options and interactive pages through the editors registered at start-up, the item
// editors open once and are brought forward afterwards, and the interactive page's two
// range windows choose the pore-size range together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/gui/BJHAdsEditor.h"
#include "reports/poresize/gui/BJHEditor.h"
#include "reports/poresize/gui/BJHInteractiveEditor.h"
#include "reports/poresize/gui/BJHPlotEditor.h"
#include "reports/poresize/gui/BJHTabularEditor.h"
#include "reports/poresize/gui/PoresizeReportEditors.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/reports/poresize/BJHSampleFixture.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {




// Each test starts with MakeSample, called directly or through OpenPage, because it fills the four
// fields that the other helpers and the tests read. EditOptions then reaches the options editor
// through the report's own Edit, while OpenPage reaches the interactive page by switching the
// container's view.
class BJHSampleWindowTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    BJHSampleWindowTest()
    {
        // The editor registrations are reached through free functions and outlive a single test,
        // so every test sets them up again here and the destructor takes its report numbers out.
        InstallInteractiveReportEditors();
        InstallReportOptionsEditors();
        RegisterPoresizeReportEditors();
        GetBaseUnits().RestoreDefaults();
    }
    ~BJHSampleWindowTest() override
    {
        // These are the four numbers MakeSample is used with. OpenPage registers a lambda that
        // captures this fixture for 106, so the entry has to be replaced before the fixture is
        // gone, or a later lookup would call into a destroyed object.
        for (std::uint16_t number : {106, 107, 120, 121}) {
            RegisterInteractiveEditor(number, nullptr);
            RegisterOptionsEditor(number, nullptr);
        }
        GetBaseUnits().RestoreDefaults();
    }

    // A sample whose report list holds the isotherm report and the report of the number;
    // its window made and shown.
    void MakeSample(std::uint16_t number)
    {
        // The documents container owns the sample, and the field set next is only a plain pointer
        // to it, valid until documents is cleared.
        documents.push_back(CreateGasAdsSample(Manager(), Spec("b.SMP"), 4));
        sample = documents.back().get();
        CReportListBase& list = sample->GetReportOptions()->GetReportList();
        list.Clear();
        // The list is made owning before the reports created with new are added. No test deletes
        // them.
        list.SetOwning(true);
        CCoordSubset* options = sample->GetReportOptions();
        switch (number) {
        case 106: bjh = new CBJHAdReportType(options, 0); break;
        case 107: bjh = new CBJHDesReportType(options, 0); break;
        case 120: bjh = new CDHAdReportType(options, 0); break;
        // Stands for 121, but any other number lands here too, so a new report type needs its own
        // case above.
        default: bjh = new CDHDesReportType(options, 0); break;
        }
        list.Add(new CIsothermReportStub(options));
        list.Add(bjh);
        // This list holds a plain pointer to bjh, so it is built anew with each sample and must
        // not be used after that sample's reports are gone.
        tableReports = std::make_unique<CTableReportList>(std::vector<const CPointReportType*>{bjh});
        window = new CContainer(sample, false);
        // The ASSERT macros return from the function without a value, which is why this helper is
        // void and hands its results over through the fields.
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
    }
    // The options editor the report type's Edit made in the window.
    CBJHEditor* EditOptions()
    {
        bjh->Edit(window);
        QApplication::processEvents();
        // The editor is looked up among all nested widgets of the sub-window, since Edit is not
        // used for a result here. An interactive editor that also casts to CBJHEditor is passed
        // over, so only the options form counts; nullptr means none was made.
        for (QWidget* child : window->GetSubWindow()->findChildren<QWidget*>())
            if (auto* editor = dynamic_cast<CBJHEditor*>(child); editor && !dynamic_cast<CBJHInteractiveEditor*>(child))
                return editor;
        return nullptr;
    }
    // The interactive page over the engine's nitrogen set as the adsorption branch.
    CBJHInteractiveEditor* OpenPage()
    {
        MakeSample(106);
        // Takes the place of the editor the constructor registered for 106, and must come before
        // SetView, which has the page made. MakeSample has to run even earlier, because the lambda
        // reads sample and tableReports through this.
        RegisterInteractiveEditor(106, [this](CReportType& report, CReportType& isotherm,
                                              const std::shared_ptr<GADList>& isotherms, CContainer& page, int) {
            // The isotherm is swapped before the editor is constructed, so the editor starts from
            // the known data set.
            ReplaceSampleIsotherm(*isotherms);
            auto* edited = dynamic_cast<CBJHBaseReportType*>(&report);
            // A report of another class gives false and creates nothing. Otherwise the non-null
            // pointer from new turns into true, and the editor itself is fetched later through
            // GetCurrentEditor.
            return edited != nullptr && new CBJHInteractiveEditor(edited->GetInteractiveTemplateId(), *edited,
                                                                  &isotherm, isotherms, &page);
        });
        window->SetView(2);
        QApplication::processEvents();
        return dynamic_cast<CBJHInteractiveEditor*>(window->GetCurrentEditor());
    }
    void ReplaceSampleIsotherm(GADList& isotherms)
    {
        auto data = std::make_unique<GAD>(sample, *tableReports);
        std::vector<double> p = bjh_test::Pressures();
        std::vector<double> q = bjh_test::kQuantities;
        // Both vectors are reversed alike, so each quantity stays paired with its pressure.
        std::reverse(p.begin(), p.end());
        std::reverse(q.begin(), q.end());
        // Inserting at the current count appends, which keeps the order of the vectors. A p of 0.5
        // gives a row of 380.0, 0.5 and its quantity. The loop runs over p, so q must hold at
        // least as many values.
        for (std::size_t i = 0; i < p.size(); ++i)
            data->Points.InsertRow(CPressureData(760.0 * p[i], p[i], q[i]), data->Points.GetCount());
        // Counting every point puts the whole set on the adsorption branch and leaves none for
        // desorption. The count is 16 bits wide, so the set must stay below 65536 points.
        data->AdsorptionCount = static_cast<std::uint16_t>(p.size());
        data->DensityFactor = 0.0015468;
        data->AdsorptiveName = CStr(u"N2");
        // Only the entry at index 0 is exchanged and later ones keep their places. An empty list
        // simply gains the new entry.
        if (isotherms.GetCount() > 0)
            isotherms.EraseAt(0);
        isotherms.Insert(0, std::move(data));
    }
    // The window's children holding an editor of the class.
    template <class E>
    int ChildrenWith() const
    {
        int count = 0;
        for (int i = 0; i < window->GetChildCount(); ++i) {
            CContainer* child = window->GetChild(i);
            if (child == nullptr)
                continue;
            // Editors are counted, not windows, so a child holding two matching editors adds two.
            // Classes derived from E match as well.
            for (const Editor* editor : child->GetEditors())
                if (dynamic_cast<const E*>(editor) != nullptr)
                    ++count;
        }
        return count;
    }
    static void DoubleClickItem(CBJHEditor& editor, int row)
    {
        auto* list = qobject_cast<QListWidget*>(editor.GetDlgItem(11007));
        ASSERT_NE(list, nullptr);
        // The row is made current first, so a handler that reads the current row sees the same
        // item as the signal carries. Emitting the signal directly avoids depending on mouse
        // positions; the row must exist, as item() gives null otherwise.
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    }

    CGasAdsSample* sample = nullptr;
    CBJHBaseReportType* bjh = nullptr;
    std::unique_ptr<CTableReportList> tableReports;
    CContainer* window = nullptr;
};

TEST_F(BJHSampleWindowTest, EachReportTypeOpensItsOptionsEditorThroughItsEdit)
{
    struct SCase {
        std::uint16_t number;
        unsigned int form;
    };
    // The two BJH reports share one form and the two Dollimore-Heal reports share another.
    for (const SCase c : {SCase{106, 5114}, SCase{107, 5114}, SCase{120, 5220}, SCase{121, 5220}}) {
        SCOPED_TRACE(c.number);
        MakeSample(c.number);
        CBJHEditor* editor = EditOptions();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetTemplateId(), c.form);
        // Comparing addresses proves that the editor works on the sample's own report and not on a
        // copy.
        EXPECT_EQ(&editor->GetReport(), bjh);
        // The window goes before the sample it was built on, and the events are processed in
        // between. Clearing documents then leaves the next pass to start with a fresh sample.
        delete window->GetSubWindow();
        QApplication::processEvents();
        documents.clear();
    }
}

TEST_F(BJHSampleWindowTest, ItemEditorsOpenOnceAndAreBroughtForwardAfterwards)
{
    MakeSample(106);
    CBJHEditor* editor = EditOptions();
    ASSERT_NE(editor, nullptr);
    DoubleClickItem(*editor, 0);
    DoubleClickItem(*editor, 0);
    EXPECT_EQ(ChildrenWith<BJHTabularEditor>(), 1);
    // Each plot has a window of its own, found again by its number.
    DoubleClickItem(*editor, 2);
    // Rows 2, 5 and 2 again are three double clicks but two different plots, so two editors are
    // expected. A single shared window would give one, and a missing lookup three.
    DoubleClickItem(*editor, 5);
    DoubleClickItem(*editor, 2);
    EXPECT_EQ(ChildrenWith<CBJHPlotEditor>(), 2);
    editor->OpenAdsorbateEditor();
    editor->OpenAdsorbateEditor();
    EXPECT_EQ(ChildrenWith<BJHAdsEditor>(), 1);
    // The tabular editor's pore sizes: one window too.
    BJHTabularEditor* tabular = nullptr;
    for (int i = 0; i < window->GetChildCount() && tabular == nullptr; ++i)
        if (CContainer* child = window->GetChild(i))
            for (Editor* e : child->GetEditors())
                if (auto* t = dynamic_cast<BJHTabularEditor*>(e))
                    tabular = t;
    ASSERT_NE(tabular, nullptr);
    tabular->OnEditPoreTable(nullptr);
    tabular->OnEditPoreTable(nullptr);
    EXPECT_EQ(ChildrenWith<BJHPoreTableEditor>(), 1);
    // The selected thickness curve's equation editor, once.
    editor->OpenThicknessEditor();
    // The child count is taken after the first opening, so the second call must leave it
    // unchanged, whichever class the equation editor has.
    const int children = window->GetChildCount();
    editor->OpenThicknessEditor();
    EXPECT_EQ(window->GetChildCount(), children);
}

TEST_F(BJHSampleWindowTest, TheInteractivePageOpensOnThePoreRangeWithBothGraphs)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CBJHInteractiveEditor* editor = OpenPage();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(bjh->IsInteractive());
    for (std::int32_t pane : {CBJHInteractiveEditor::kVolumePane, CBJHInteractiveEditor::kAreaPane}) {
        auto* range = dynamic_cast<CReportGraphRangeWin*>(editor->GetGraphWindow(pane));
        ASSERT_NE(range, nullptr) << pane;
        // The range windows work in display units, so the report's limits are compared by display
        // value and not by stored value.
        EXPECT_DOUBLE_EQ(range->GetRangeStart(), bjh->GetPoreDiameterMin().GetDisplayValue()) << pane;
        EXPECT_DOUBLE_EQ(range->GetRangeEnd(), bjh->GetPoreDiameterMax().GetDisplayValue()) << pane;
        ASSERT_NE(editor->GetGraphItem(pane), nullptr);
        EXPECT_FALSE(editor->GetGraphItem(pane)->GetCurves().IsEmpty()) << pane;
    }
    EXPECT_FALSE(bjh->IsDataItemFailed(0));
}

TEST_F(BJHSampleWindowTest, DraggingTheAreaRangeMovesTheVolumeRangeAndRecomputes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CBJHInteractiveEditor* editor = OpenPage();
    ASSERT_NE(editor, nullptr);
    auto* volume = dynamic_cast<CReportGraphRangeWin*>(editor->GetGraphWindow(CBJHInteractiveEditor::kVolumePane));
    auto* area = dynamic_cast<CReportGraphRangeWin*>(editor->GetGraphWindow(CBJHInteractiveEditor::kAreaPane));
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(area, nullptr);
    struct SCase {
        double from;
        double to;
        CThicknessFunction::EType curve;
    };
    // Each pass changes both the range and the curve. The first, 4.0 to 40.0, must be stored as 40
    // to 400, and the second, 2.5 to 100.0, as 25 to 1000.
    const SCase cases[] = {{4.0, 40.0, CThicknessFunction::Halsey}, {2.5, 100.0, CThicknessFunction::CarbonBlack}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.from);
        // A curve changed behind the page shows in the results only once they are computed again.
        const double before = bjh->GetTotalPoreVolume().GetValue();
        bjh->SetThicknessEquation(c.curve);
        // Clears the flag left by opening the page or by the previous pass, so that the check
        // below can only be met by this range change.
        editor->SetModified(false);
        // Stands in for the drag: the values are set on the area window alone and then announced.
        // The volume window is never touched directly, so its new limits must have come through
        // the editor.
        area->SetRangeValues(c.from, c.to);
        area->NotifyRange(true);
        EXPECT_DOUBLE_EQ(volume->GetRangeStart(), c.from);
        EXPECT_DOUBLE_EQ(volume->GetRangeEnd(), c.to);
        // Shown in nm, stored in Å.
        EXPECT_DOUBLE_EQ(bjh->GetPoreDiameterMin().GetValue(), 10.0 * c.from);
        EXPECT_DOUBLE_EQ(bjh->GetPoreDiameterMax().GetValue(), 10.0 * c.to);
        EXPECT_TRUE(editor->IsModified());
        EXPECT_NE(bjh->GetTotalPoreVolume().GetValue(), before) << "the distribution was computed again";
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
