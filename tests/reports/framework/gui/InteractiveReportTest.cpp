// The interactive report part on real widgets (offscreen): a fake report type's page opened
// in a sample window through the installed maker shows a test editor; opening sets and
// closing clears both interactive flags, applies the stored range once and marks the
// editor modified; the branch in use, the pressure kind and the x axis follow the report
// number; moves of the range are applied (while dragging only when live); a Ctrl+click
// excludes the point of the branch it hits; the context menu holds the report's items and
// its commands act as their table says, rebuilding the page only after they returned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "core/files/FileSpec.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/InteractiveReport.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/overlay/OverlayList.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/VXIEditor.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// The isotherm report stands beside the edited one in each sample here, and its number decides
// that it has no interactive page.
constexpr std::uint16_t kIsothermReport = 102;

// A report type of the sample's list with one interactive page (the isotherm report none).
class CFakeReport : public CReportType {
public:
    // One class plays both roles: the number passed here sets the name, the block id and the count
    // of interactive pages.
    CFakeReport(CCoordSubset* owner, std::uint16_t number) : CReportType(owner, 0), m_number(number) {}
    unsigned int GetEditorTemplateId() const override { return 0; }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetName() const override { return CStr::FromUtf8("Report " + std::to_string(m_number)); }
    CReportType* CreateInstance(CCoordSubset* owner) const override { return new CFakeReport(owner, m_number); }
    bool ValidationFailed(GADList&) override { return false; }
    // Counts the calls and keeps the count passed last, so a test can tell how often the report
    // was recomputed and over how many isotherms.
    bool DoInitReport(GADList&, unsigned int count) override
    {
        ++inits;
        initCount = count;
        return true;
    }
    bool HasPointExclusions() const override { return true; }
    int GetInteractivePageCount() override { return m_number == kIsothermReport ? 0 : 1; }
    // Derived from the number, so the two reports of a sample get different ids: 307 for report
    // 102 and 310 for report 105.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(205 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CFakeReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Fake"); }
    bool CanEdit() const override { return true; }

    int inits = 0;
    unsigned int initCount = 0;

private:
    std::uint16_t m_number;
};

// Built at the first call and kept until the program ends, so the dialog template outlives the
// editors made from it.
const testgui::TestTemplate& EditorTemplate()
{
    static const testgui::TestTemplate dialog{300, 200};
    return dialog;
}

// The editor and the interactive part are two bases of one object. Both have a ShowMessage, and
// the using declarations join the two into one overload set, since an unqualified call would
// otherwise be ambiguous.
class CTestReportEditor : public CVXIEditor, public CInteractiveReport {
public:
    using CInteractiveReport::OnUnitsChanged;
    using CInteractive::ShowMessage;
    using CVXIEditor::ShowMessage;

    // The editor base is listed first and so constructed first; the interactive part is then
    // handed an object whose editor part already exists.
    CTestReportEditor(CReportType& edited, CReportType& isothermReport, const std::shared_ptr<GADList>& isotherms,
                      CContainer& window, bool live)
        : CVXIEditor(EditorTemplate().dialog, &window, nullptr, nullptr, CFileSpec()),
          CInteractiveReport(&edited, &isothermReport, isotherms, this)
    {
        // Called in the body, when both bases are complete. The flag decides whether moves of the
        // range are applied while they are still going on.
        Regenerate(live);
    }
};

// Rows of (relative pressure, quantity); the absolute pressure is 760 times the relative.
using SPoints = std::vector<std::pair<double, double>>;

// Builds a sample with two fake reports and opens the page of one. Tests set the points, the range
// and the answers of the fake dialogs as members before they call Open, which reads them.
class InteractiveReportTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    InteractiveReportTest()
    {
        InstallInteractiveReportEditors();
        // The three runners take the place of dialogs. Answering false stands for a cancelled or
        // unchanged dialog, and the members that decide it are read at each call, so a test can
        // alter them between commands.
        SetOverlaySelectorRunner([this](SOverlaySelection& selection) {
            ++selectorRuns;
            if (chosenOverlay.empty())
                return false;
            // Puts the one chosen file in place of the files the selection came with.
            selection.files.assign(1, CStr::FromUtf8(chosenOverlay));
            return true;
        });
        SetImportedDataClipboardRunner([this](CImportedPoreDataSetList& list, CWnd*) {
            if (!pasteSucceeds)
                return false;
            list.Append(CImportedPoreDataSet());
            return true;
        });
        SetImportedDataEditRunner([this](CImportedPoreDataSetList& list, CWnd*) {
            if (!editChanges)
                return false;
            list.Clear();
            return true;
        });
    }
    ~InteractiveReportTest() override
    {
        // A number opened more than once is listed more than once; setting its maker to null again
        // changes nothing.
        for (std::uint16_t number : registered)
            RegisterInteractiveEditor(number, nullptr);
        // The runners hold a pointer to this fixture, so they have to be taken out before it is
        // destroyed.
        SetOverlaySelectorRunner(nullptr);
        SetImportedDataClipboardRunner(nullptr);
        SetImportedDataEditRunner(nullptr);
    }

    // A sample with the isotherm report and the edited report, the edited one's page open.
    CTestReportEditor* Open(std::uint16_t number, bool live = true)
    {
        // The name follows the number of documents so far, s0.SMP, s1.SMP and so on, so a test can
        // open several samples in one folder.
        const std::string name = "s" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name.c_str()), 4));
        sample = documents.back().get();
        options = sample->GetReportOptions();
        CReportListBase& list = options->GetReportList();
        // The sample's own reports go first, so that the list holds just the two fakes. With
        // owning switched on, the list is responsible for the reports made with new below, and the
        // test does not delete them.
        list.Clear();
        list.SetOwning(true);
        isothermReport = new CFakeReport(options, kIsothermReport);
        edited = new CFakeReport(options, number);
        list.Add(isothermReport);
        list.Add(edited);
        // Report 104 gets an absolute range and the others a relative one. This has to happen
        // before the window opens, because opening the page applies the stored range.
        edited->GetPressureRange()->Set(rangeMinimum, rangeMaximum, number == 104 ? 0 : 1);
        // Names the edited report as the one that leaves points out. The isotherm built in
        // ReplaceSampleIsotherm needs this list to keep exclusion flags under the report's number.
        tableReports = std::make_unique<CTableReportList>(std::vector<const CPointReportType*>{edited});
        // The maker runs later, when the view is switched, so it takes the live flag by value; a
        // reference to the parameter would dangle if the page were made again after Open has
        // returned.
        RegisterInteractiveEditor(number, [this, live](CReportType& report, CReportType& isotherm,
                                                       const std::shared_ptr<GADList>& isotherms, CContainer& window,
                                                       int) {
            // The isotherm is swapped before the editor is made, since the editor's constructor
            // already draws from the list.
            ReplaceSampleIsotherm(*isotherms);
            return new CTestReportEditor(report, isotherm, isotherms, window, live) != nullptr;
        });
        // Noted so that the destructor can withdraw the maker, which refers to this fixture.
        registered.push_back(number);

        window = new CContainer(sample, false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
        window->SetView(2);
        // Lets events posted while the window was shown and resized run before a test looks at the
        // page.
        QApplication::processEvents();
        return Editor();
    }
    // Null when the current editor is of another kind or there is none, which is how a test
    // notices that the page did not open.
    CTestReportEditor* Editor() const { return dynamic_cast<CTestReportEditor*>(window->GetCurrentEditor()); }

    // The sample's isotherm as the test gives it, with the edited report's exclusion bit.
    void ReplaceSampleIsotherm(GADList& isotherms)
    {
        auto data = std::make_unique<GAD>(sample, *tableReports);
        // The absolute pressure is derived from the relative one: 0.3 gives 228. Rows are appended
        // in the given order, adsorption points before desorption points.
        for (const auto& [relative, quantity] : points)
            data->Points.InsertRow(CPressureData(760.0 * relative, relative, quantity), data->Points.GetCount());
        // The two counts split the rows into branches. With 3 and 3, rows 0 to 2 are adsorption
        // and rows 3 to 5 desorption.
        data->AdsorptionCount = adsorptionCount;
        data->DesorptionCount = desorptionCount;
        // The first argument is true for the adsorption branch, hence the negation. An empty list
        // leaves the new isotherm without exclusions.
        if (!excluded.empty())
            data->SetPointExclusions(!excludedDesorption, edited->GetReportNumber(), excluded);
        // The old first isotherm is taken out and the new one put at the same position, so
        // isotherms behind it keep their places.
        if (isotherms.GetCount() > 0)
            isotherms.EraseAt(0);
        isotherms.Insert(0, std::move(data));
    }
    // Reads the flags from the editor's own isotherm list, which shows what a selection really
    // wrote and not just what the window displays. There is one flag per point of the asked
    // branch.
    std::vector<std::uint16_t> Exclusions(CTestReportEditor& editor, bool adsorption) const
    {
        std::vector<std::uint16_t> flags;
        editor.GetIsotherms()->GetAt(0)->GetPointExclusions(adsorption, edited->GetReportNumber(), flags);
        return flags;
    }

    // Three adsorption points, then three desorption points.
    SPoints points{{0.1, 1.0}, {0.3, 2.0}, {0.5, 3.0}, {0.45, 2.9}, {0.35, 2.5}, {0.2, 1.5}};
    // Together the two counts have to match the number of points, so a test that changes the
    // points must change these as well.
    std::uint16_t adsorptionCount = 3;
    std::uint16_t desorptionCount = 3;
    // One flag per point of one branch, 1 for a point left out; excludedDesorption chooses the
    // branch.
    std::vector<std::uint16_t> excluded;
    bool excludedDesorption = false;
    // The default range takes in 0.1 and 0.3 of the adsorption points, the latter exactly on its
    // upper end, and leaves out 0.5.
    double rangeMinimum = 0.05;
    double rangeMaximum = 0.3;

    std::string chosenOverlay;
    int selectorRuns = 0;
    bool pasteSucceeds = false;
    bool editChanges = false;

    // These pointers belong to the latest Open; a further call overwrites them, while the earlier
    // document stays in the documents list.
    CGasAdsSample* sample = nullptr;
    CGasAdsReportOpt* options = nullptr;
    CFakeReport* isothermReport = nullptr;
    CFakeReport* edited = nullptr;
    std::unique_ptr<CTableReportList> tableReports;
    CContainer* window = nullptr;
    std::vector<std::uint16_t> registered;
};

// ---- Opening and closing ----------------------------------------------------------------------

TEST_F(InteractiveReportTest, OpeningSetsTheInteractiveFlagsAndAppliesTheStoredRangeOnce)
{
    CTestReportEditor* editor = Open(105);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(edited->IsInteractive());
    EXPECT_TRUE(isothermReport->IsInteractive());
    // The isotherm report is recomputed over the sample alone.
    EXPECT_EQ(isothermReport->inits, 1);
    // One initialisation shows that the stored range is not applied a second time while the page
    // is being built.
    EXPECT_EQ(isothermReport->initCount, 1u);
    // A sample without overlay files shows none; a t-plot shows no imported data.
    EXPECT_FALSE(edited->GetShowOverlays());
    EXPECT_FALSE(edited->GetShowImportedData());
    // Opening alone marks the editor modified, although the range keeps its values. Tests that
    // watch for a later change therefore clear the mark first.
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(edited->GetPressureRange()->GetMin(), 0.05);
    EXPECT_EQ(edited->GetPressureRange()->GetMax(), 0.3);
    EXPECT_EQ(editor->GetRangeWin()->GetRangeStart(), 0.05);
    EXPECT_EQ(editor->GetRangeWin()->GetRangeEnd(), 0.3);
    // The points of the adsorption branch inside the range are marked on the first curve.
    const CRSGraphCurveData* first = editor->GetIsothermGraph().GetCurves().begin()->GetObject();
    ASSERT_NE(first->GetColumn(kSlotSelection), nullptr);
    // Both ends count as inside: for 0.05 to 0.3 the points 0.1 and 0.3 are marked and 0.5 is not.
    // Three entries, so the curve holds the adsorption branch without the desorption points.
    EXPECT_EQ(first->GetColumn(kSlotSelection)->GetNumbers(), (std::vector<double>{1, 1, 0}));

    // Switching to another view closes the page, and that has to clear the flag of the isotherm
    // report as well as that of the edited one.
    window->SetView(0);
    EXPECT_FALSE(edited->IsInteractive());
    EXPECT_FALSE(isothermReport->IsInteractive());
}

TEST_F(InteractiveReportTest, BranchPressureKindAndAxisFollowTheReportNumber)
{
    struct SCase {
        std::uint16_t number;
        bool desorption;
        bool absolute;
        bool logarithmic;
    };
    // Each row gives the report number, then whether it uses the desorption branch, an absolute
    // pressure and a logarithmic x axis. Report 104 is the one with an absolute pressure, and 106
    // has none of the three.
    const SCase cases[] = {
        {105, false, false, false}, {104, false, true, false}, {107, true, false, false}, {121, true, false, false},
        {108, false, false, true},  {118, false, false, true}, {125, false, false, true},  {106, false, false, false},
    };
    for (const SCase& c : cases) {
        CTestReportEditor* editor = Open(c.number);
        ASSERT_NE(editor, nullptr) << c.number;
        EXPECT_EQ(editor->IsDesorptionBranch(), c.desorption) << c.number;
        EXPECT_EQ(editor->IsAbsolutePressure(), c.absolute) << c.number;
        const CRSGraphAxisData* x = editor->GetIsothermGraph().FindAxis(1);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->linear == 0, c.logarithmic) << c.number;
        // A logarithmic axis cannot start at zero, so its lower end is a small positive number; up
        // to 1 it spans ten decades.
        if (c.logarithmic) {
            EXPECT_EQ(x->minimum, 1e-10) << c.number;
            EXPECT_EQ(x->maximum, 1.0) << c.number;
        }
        // Closes the page before the next pass opens another sample.
        window->SetView(0);
    }
}

TEST_F(InteractiveReportTest, DesorptionReportsReadAndWriteTheDesorptionBranch)
{
    for (std::uint16_t number : {107, 121}) {
        // Stored for the desorption branch before opening, so the editor can show these flags only
        // if it reads that branch.
        excluded = {0, 1, 0};
        excludedDesorption = true;
        CTestReportEditor* editor = Open(number);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetExclusions(), (std::vector<short>{0, 1, 0})) << number;
        // Just the first flag is set, while the isotherm has the second. The result 1, 0, 0 proves
        // that the new flags replace the old ones and are not merged with them.
        CNumVector<short> flags(3);
        flags[0] = 1;
        editor->OnRangeSelectionChanged(0, true, 0.1, 0.5, flags);
        EXPECT_EQ(Exclusions(*editor, false), (std::vector<std::uint16_t>{1, 0, 0})) << number;
        // The adsorption flags of the same report have to stay untouched, as the two branches are
        // kept apart.
        EXPECT_EQ(Exclusions(*editor, true), (std::vector<std::uint16_t>{0, 0, 0})) << number;
        window->SetView(0);
    }
}

TEST_F(InteractiveReportTest, WithLiveOffNothingIsAppliedUntilTheMoveEnds)
{
    CTestReportEditor* editor = Open(118, false);
    ASSERT_NE(editor, nullptr);
    // Opening has already marked the editor modified; cleared here so the checks below see just
    // the effect of the move.
    editor->SetModified(false);
    CReportGraphRangeWin* range = editor->GetRangeWin();
    range->SetRangeValues(0.2, 0.4);
    // False reports a move still in progress, which must change neither the stored range nor the
    // modified mark while live is off. The call with true ends the move and applies both ends.
    range->NotifyRange(false);
    EXPECT_EQ(edited->GetPressureRange()->GetMin(), 0.05);
    EXPECT_FALSE(editor->IsModified());
    range->NotifyRange(true);
    EXPECT_EQ(edited->GetPressureRange()->GetMin(), 0.2);
    EXPECT_EQ(edited->GetPressureRange()->GetMax(), 0.4);
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(InteractiveReportTest, OnlyTheLangmuirRangeGoesThroughTheUserPressureUnit)
{
    struct SCase {
        std::uint16_t number;
        double from, to;
    };
    // The odd digits are deliberate inputs: a conversion or rounding on the way would change a
    // value such as 0.300000001, and the comparison below is exact.
    const SCase cases[] = {{104, 150.0, 380.123456789}, {105, 0.1, 0.300000001}, {103, 0.05, 0.35}};
    for (const SCase& c : cases) {
        // The starting range has to fit the kind of pressure: 100 to 500 absolute for report 104,
        // and a fraction for the relative ones.
        rangeMinimum = c.number == 104 ? 100.0 : 0.05;
        rangeMaximum = c.number == 104 ? 500.0 : 0.3;
        CTestReportEditor* editor = Open(c.number);
        ASSERT_NE(editor, nullptr);
        editor->GetRangeWin()->SetRangeValues(c.from, c.to);
        editor->GetRangeWin()->NotifyRange(true);
        double low = c.from;
        double high = c.to;
        // For report 104 the expected ends are what SetClamped answers for the two values, not the
        // raw numbers. For the other reports low and high stay as they were set.
        if (c.number == 104) {
            DPressureAbs a;
            DPressureAbs b;
            low = a.SetClamped(c.from);
            high = b.SetClamped(c.to);
        }
        EXPECT_EQ(edited->GetPressureRange()->GetMin(), low) << c.number;
        EXPECT_EQ(edited->GetPressureRange()->GetMax(), high) << c.number;
        EXPECT_EQ(edited->GetPressureRange()->IsRelative() == 0, c.number == 104) << c.number;
        window->SetView(0);
    }
}

TEST_F(InteractiveReportTest, CtrlClickExcludesTheBranchPointItHitsCountingNegativeOnes)
{
    // The first quantity is below zero on purpose. Four points are adsorption and the last is
    // desorption, in line with the two counts that follow.
    points = {{0.1, -0.1}, {0.3, 0.2}, {0.5, 0.4}, {0.7, 0.6}, {0.6, 0.5}};
    adsorptionCount = 4;
    desorptionCount = 1;
    rangeMinimum = 0.0;
    rangeMaximum = 1.0;
    CTestReportEditor* editor = Open(105);
    ASSERT_NE(editor, nullptr);
    CReportGraphRangeWin* range = editor->GetRangeWin();
    range->resize(400, 300);
    range->show();
    // Grabbing renders the widget, so the window has been laid out and painted at its new size
    // before its axes are asked for pixels. The picture itself is not needed.
    static_cast<void>(range->grab());
    // The third point's pixel, as the window's own axes place it.
    const std::shared_ptr<CRSGraphAxisView> xAxis = range->GetAxisView(1);
    const std::shared_ptr<CRSGraphAxisView> yAxis = range->GetAxisView(2);
    ASSERT_TRUE(xAxis && yAxis);
    std::int32_t x = 0;
    std::int32_t y = 0;
    ASSERT_TRUE(xAxis->ValueToPixelInRange(0.5, x));
    // The y axis works in the displayed unit, so the stored quantity is converted first. The
    // relative pressure on the x axis goes in as it is.
    ASSERT_TRUE(yAxis->ValueToPixelInRange(DVolumeAds::StaticFormatter().ToDisplay(0.4), y));
    // A click is a press and a release at the same pixel. On release the set of held buttons is
    // empty, because Qt reports the state after the event.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPoint(x, y), range->mapToGlobal(QPoint(x, y)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ControlModifier);
        QApplication::sendEvent(range, &event);
    }
    // One flag per point of the branch: the first point, below zero, counts too.
    EXPECT_EQ(Exclusions(*editor, true), (std::vector<std::uint16_t>{0, 0, 1, 0}));
}

// ---- Context menu ----------------------------------------------------------------------------

struct SMenuItem {
    unsigned command;  // 0 for a separator
    int check;         // -1 without a check mark
    // Needed by the comparison of whole item lists, which checks command, check state and order in
    // one go.
    bool operator==(const SMenuItem&) const = default;
};

// Lists the menu in its displayed order. A separator gets command 0, and an item that cannot be
// checked gets -1, which keeps it apart from an unchecked one.
std::vector<SMenuItem> Items(const QMenu& menu)
{
    std::vector<SMenuItem> items;
    for (const QAction* action : menu.actions())
        items.push_back({action->isSeparator() ? 0u : platform::CommandIdOf(action),
                         action->isCheckable() ? (action->isChecked() ? 1 : 0) : -1});
    return items;
}

TEST_F(InteractiveReportTest, ContextMenuHoldsTheReportsItems)
{
    CTestReportEditor* editor = Open(105);
    ASSERT_NE(editor, nullptr);
    QMenu menu;
    // An item already in the menu shows that the new ones are inserted at position 0, ahead of it,
    // and not appended.
    menu.addAction(QStringLiteral("after"));
    // The result counts the added entries with their separator: three commands and one separator.
    // The fifth entry in the list below is the item that was there before.
    EXPECT_EQ(editor->AddMenuItems(&menu, 0), 4);
    const std::vector<SMenuItem> tplot{{34026, 0}, {34025, 0}, {34027, -1}, {0, -1}, {0, -1}};
    std::vector<SMenuItem> items = Items(menu);
    // That item is no command of the editor, so its id is set to 0 for the comparison; the check
    // state -1 is its own.
    items.back().command = 0;  // the item that was there stays after them
    EXPECT_EQ(items, tplot);
    window->SetView(0);

    CTestReportEditor* bjh = Open(106);
    ASSERT_NE(bjh, nullptr);
    // Selecting the report beforehand is what turns the check mark of 34026 on; in the first menu
    // it is 0.
    options->AddSelectedReport(106);
    QMenu second;
    // Report 106 adds a second group for imported data to the common four entries: three commands
    // and a separator, so 8.
    EXPECT_EQ(bjh->AddMenuItems(&second, 0), 8);
    const std::vector<SMenuItem> pore{{34026, 1}, {34025, 0}, {34027, -1}, {0, -1},
                                      {34028, -1}, {34030, -1}, {34029, 0}, {0, -1}};
    EXPECT_EQ(Items(second), pore);
}

TEST_F(InteractiveReportTest, CommandsActAsTheirTableSays)
{
    CTestReportEditor* editor = Open(106);
    ASSERT_NE(editor, nullptr);
    editor->SetModified(false);
    // Not one of the editor's: refused; a high word: taken without action.
    EXPECT_FALSE(editor->HandleCommand(34019, 0));
    // The low word is a known command, but the high word is 1. The call answers true, yet the
    // selection and the modified mark stay as they are.
    EXPECT_TRUE(editor->HandleCommand(0x10000u | 34026u, 0));
    EXPECT_FALSE(options->IsSelected(106));
    EXPECT_FALSE(editor->IsModified());

    EXPECT_TRUE(editor->HandleCommand(34026, 0));
    EXPECT_TRUE(options->IsSelected(106));
    EXPECT_TRUE(editor->IsModified());
    // The same command a second time takes the report out of the selection again, so it is a
    // switch.
    EXPECT_TRUE(editor->HandleCommand(34026, 0));
    EXPECT_FALSE(options->IsSelected(106));

    // Without overlay files or imported data the switches only toggle.
    EXPECT_TRUE(editor->HandleCommand(34025, 0));
    EXPECT_TRUE(edited->GetShowOverlays());
    EXPECT_TRUE(editor->HandleCommand(34029, 0));
    EXPECT_TRUE(edited->GetShowImportedData());
    QApplication::processEvents();
    // The same editor after the pending events have run means that no rebuild was waiting: with no
    // overlay or imported data there is nothing to redraw.
    EXPECT_EQ(Editor(), editor);

    // Cancelled or unchanged: nothing changes.
    editor->SetModified(false);
    EXPECT_TRUE(editor->HandleCommand(34027, 0));
    EXPECT_TRUE(editor->HandleCommand(34028, 0));
    EXPECT_TRUE(editor->HandleCommand(34030, 0));
    // Shows that the selector was really asked, so the unchanged state below comes from its answer
    // and not from a command that did nothing.
    EXPECT_EQ(selectorRuns, 1);
    EXPECT_TRUE(options->GetOverlays().IsEmpty());
    EXPECT_TRUE(options->GetImportedPoreDataSets().IsEmpty());
    EXPECT_TRUE(edited->GetShowOverlays());
    EXPECT_TRUE(edited->GetShowImportedData());
    EXPECT_FALSE(editor->IsModified());
    QApplication::processEvents();
    EXPECT_EQ(Editor(), editor);
}

TEST_F(InteractiveReportTest, CommandsThatChangeThePageRebuildItAfterReturning)
{
    struct SCase {
        unsigned command;
        bool overlaysAfter;
        bool importedAfter;
    };
    // Both switches are off after opening. Each command turns on the one for the data it brought
    // and must leave the other off.
    const SCase cases[] = {
        {34027, true, false},  // overlay files chosen: shown
        {34028, false, true},  // pore data pasted: shown
    };
    for (const SCase& c : cases) {
        // The file does not exist; choosing a name is enough here to have overlays switched on and
        // the page made again.
        chosenOverlay = "/nowhere/o.SMP";
        pasteSucceeds = true;
        CTestReportEditor* editor = Open(106);
        ASSERT_NE(editor, nullptr);
        editor->SetModified(false);
        // A QPointer turns null by itself when the widget is destroyed, so it can tell the old
        // page's end without keeping it alive.
        const QPointer<QWidget> old(editor->GetWnd());
        EXPECT_TRUE(editor->HandleCommand(c.command, 0));
        // The editor survives its own command; the page is made again afterwards.
        ASSERT_FALSE(old.isNull());
        // Still the same editor right after the command. If the page were replaced inside the
        // call, HandleCommand would return into a destroyed object.
        EXPECT_EQ(Editor(), editor);
        EXPECT_EQ(edited->GetShowOverlays(), c.overlaysAfter) << c.command;
        EXPECT_EQ(edited->GetShowImportedData(), c.importedAfter) << c.command;
        // Asked of the window, not of the editor, since the change has to outlast the editor that
        // made it.
        EXPECT_TRUE(window->IsModified()) << c.command;
        QApplication::processEvents();
        // Processing events runs the waiting rebuild, but it need not carry out deferred deletions
        // made at this loop level. They are sent explicitly, so that the old widget is really gone
        // before the check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << c.command;
        // The old page has to be followed by a new one; a page that was merely closed would
        // satisfy the check before this.
        ASSERT_NE(Editor(), nullptr) << c.command;
        window->SetView(0);
    }
    // Editing the imported data that changes it rebuilds the page too.
    editChanges = true;
    CTestReportEditor* editor = Open(106);
    ASSERT_NE(editor, nullptr);
    const QPointer<QWidget> old(editor->GetWnd());
    // The runner empties the list and answers true, and that answer alone has to lead to the
    // rebuild. The order is as above: the old page survives the command and goes when the events
    // run.
    EXPECT_TRUE(editor->HandleCommand(34030, 0));
    EXPECT_FALSE(old.isNull());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
