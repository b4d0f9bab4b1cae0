// The fit reports' editors in a sample window (offscreen), reached as the program reaches
// them: each report type's Edit opens its options page on its template, and the BET,
// Langmuir and t-plot interactive pages open from the sample's view list. On the
// interactive pages a drag in either BET plot moves the other plot's range and writes only
// the line-fit range; the t-plot page recomputes at every valid keystroke of the factor
// and the entered area, where the options page only stores them; a Langmuir drag past the
// pressure type's range is stored at its limits and a pressure-unit change moves the
// Langmuir range window to the same pressures; 11010 pressed twice brings the first
// equation window forward; a restricted user finds every t-plot field disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/BETCalculation.h"
#include "core/settings/IniFile.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "isotherm/range/PressureRange.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/TemkinReportType.h"
#include "reports/fits/gui/BETEditor.h"
#include "reports/fits/gui/BETInteractiveEditor.h"
#include "reports/fits/gui/FPlotEditor.h"
#include "reports/fits/gui/FitReportEditors.h"
#include "reports/fits/gui/FreundlichEditor.h"
#include "reports/fits/gui/LangmuirEditor.h"
#include "reports/fits/gui/LangmuirInteractiveEditor.h"
#include "reports/fits/gui/SummaryEditor.h"
#include "reports/fits/gui/TPlotEditor.h"
#include "reports/fits/gui/TPlotInteractiveEditor.h"
#include "reports/fits/gui/TemkinEditor.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "tests/reports/fits/gui/FitEditorWindowFixture.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"

namespace VESTRA_TEST_FILE {

using namespace fit_editor_test;
using namespace report_editor_test;

namespace {

// Opens the fit pages inside a real sample window and checks what reaches the report. MakeSample
// builds a new sample and window around the reports a lambda makes; the lambda keeps a plain
// pointer to its report, which the sample's report list owns. A test then opens an options page in
// the window, or an interactive page by changing the view, and lets pending events run before it
// looks for the page. From there it types, clicks or moves a range window and reads the report
// back. Editors have to be registered before the page is asked for, and settings and units that a
// test changes are put back.
constexpr int kFirstInteractiveView = 2;
// Numbers by which the base units choose the gas pressure unit; the Langmuir test switches to kPa
// and back to mmHg.
constexpr std::uint16_t kKPa = 32;
constexpr std::uint16_t kMmHg = 34;

// A BET isotherm with monolayer 50 cm3/g STP and C = 100 from P/Po 0.02 to 0.9.
Points BETIsotherm()
{
    Points points;
    // The tests count on this spacing, as the number of points inside a dragged range is checked.
    // At x = 0.1 the quantity is 500 / (0.9 * 10.9), about 50.97.
    for (double x : {0.02, 0.05, 0.08, 0.1, 0.12, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9})
        points.emplace_back(x, 50.0 * 100.0 * x / ((1.0 - x) * (1.0 + 99.0 * x)));
    return points;
}

// The helpers are public because the case tables call FindEditor through a FitReportEditorsTest
// reference, which a protected member would not allow from the derived test classes.
class FitReportEditorsTest : public FitEditorWindowTest {
public:
    // Units are shared by the whole program, so they are reset on both sides of a test: one test
    // changes the pressure unit.
    FitReportEditorsTest() { GetBaseUnits().RestoreDefaults(); }
    ~FitReportEditorsTest() override { GetBaseUnits().RestoreDefaults(); }

    // Looks through all the widgets below the window's sub-window, at any depth, and tests each by
    // its dynamic type. The result is null when there is none, and the last match when there are
    // several.
    template <class Editor>
    Editor* FindEditor() const
    {
        Editor* found = nullptr;
        for (QWidget* child : window->GetSubWindow()->findChildren<QWidget*>())
            if (auto* editor = dynamic_cast<Editor*>(child))
                found = editor;
        return found;
    }
    // Null when the pane's graph window is not a range window, so callers assert on the result
    // before using it.
    static CReportGraphRangeWin* RangeOf(CInteractive& editor, int pane)
    {
        return dynamic_cast<CReportGraphRangeWin*>(editor.GetGraphWindow(pane));
    }
    // Writes the setting to the private settings file and has the subsystem read it again. Call it
    // before making the page whose fields are to be checked.
    void SetRestricted(bool restricted)
    {
        CIniFile(settingsFile).WriteInt(CIniFile::Private, CStr(u"RestrictUser"), restricted ? 1 : 0);
        subsystem->LoadSettings();
    }
};

TEST_F(FitReportEditorsTest, EveryReportTypeOpensItsOptionsPageOnItsTemplate)
{
    // Ties the report types to their editors; it has to come before Edit is called below.
    RegisterFitReportEditors();
    // Each row pairs a way to make the report with a search for the editor class it should open
    // and the template number that page must carry.
    struct SCase {
        const char* name;
        std::function<CReportType*(CCoordSubset*)> make;
        unsigned int templateId;
        std::function<CVXIEditor*(FitReportEditorsTest&)> find;
    };
    const SCase cases[] = {
        {"summary", [](CCoordSubset* o) { return new CSummaryReportType(o, 0); }, 5260,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<CSummaryEditor>(); }},
        {"BET", [](CCoordSubset* o) { return new CBETReportType(o, 0); }, 5112,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<CBETEditor>(); }},
        {"Langmuir", [](CCoordSubset* o) { return new CLangmuirReportType(o, 0); }, 5113,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<CLangmuirEditor>(); }},
        {"t-plot", [](CCoordSubset* o) { return new CTPlotReportType(o, 0); }, 5149,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<TPlotEditor>(); }},
        {"Freundlich", [](CCoordSubset* o) { return new CFreundlichReportType(o, 0); }, 5270,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<CFreundlichEditor>(); }},
        {"F-plot", [](CCoordSubset* o) { return new CFPlotReportType(o, 0); }, 5277,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<CFPlotEditor>(); }},
        {"Temkin", [](CCoordSubset* o) { return new CTemkinReportType(o, 0); }, 5272,
         [](FitReportEditorsTest& t) -> CVXIEditor* { return t.FindEditor<CTemkinEditor>(); }},
    };
    for (const SCase& c : cases) {
        CReportType* report = nullptr;
        // The lambda runs inside MakeSample, which passes it the sample's report options as owner.
        // It stores the pointer outside, because the report is needed after it has been added to
        // the list.
        MakeSample([&](CCoordSubset* owner) {
            report = c.make(owner);
            return std::vector<CReportType*>{report};
        });
        report->Edit(window);
        // Lets pending window events run before the page is searched for.
        QApplication::processEvents();
        // Searches only the window MakeSample has just made, so a page left open by an earlier row
        // cannot be mistaken for this one.
        CVXIEditor* editor = c.find(*this);
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(editor->GetTemplateId(), static_cast<int>(c.templateId)) << c.name;
    }
}

TEST_F(FitReportEditorsTest, TheBETLangmuirAndTPlotViewsOpenTheirInteractivePages)
{
    RegisterFitReportEditors();
    struct SCase {
        const char* name;
        std::function<CReportType*(CCoordSubset*)> make;
        // Asked of the window's current editor, so the page must be the one in front and not
        // merely exist somewhere in the window.
        std::function<bool(Editor*)> isPage;
    };
    const SCase cases[] = {
        {"BET", [](CCoordSubset* o) { return new CBETReportType(o, 0); },
         [](Editor* e) { return dynamic_cast<CBETInteractiveEditor*>(e) != nullptr; }},
        {"Langmuir", [](CCoordSubset* o) { return new CLangmuirReportType(o, 0); },
         [](Editor* e) { return dynamic_cast<CLangmuirInteractiveEditor*>(e) != nullptr; }},
        {"t-plot", [](CCoordSubset* o) { return new CTPlotReportType(o, 0); },
         [](Editor* e) { return dynamic_cast<CTPlotInteractiveEditor*>(e) != nullptr; }},
    };
    for (const SCase& c : cases) {
        CReportType* report = nullptr;
        MakeSample([&](CCoordSubset* owner) {
            report = c.make(owner);
            return std::vector<CReportType*>{report};
        });
        // No editor of the test's own is registered here: the page comes from the program's
        // registration and works on the sample's own isotherm.
        window->SetView(kFirstInteractiveView);
        QApplication::processEvents();
        EXPECT_TRUE(c.isPage(window->GetCurrentEditor())) << c.name;
        EXPECT_TRUE(report->IsInteractive()) << c.name;
        // Leaving the view must also end the report's interactive state, or it would go on being
        // treated as interactive with no page open.
        window->SetView(0);
        EXPECT_FALSE(report->IsInteractive()) << c.name;
    }
}

TEST_F(FitReportEditorsTest, ABETDragInEitherPlotMovesBothAndWritesOnlyTheLineFitRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CBETReportType* bet = nullptr;
    MakeSample([&](CCoordSubset* owner) {
        bet = new CBETReportType(owner, 0);
        // Set before the page opens, so that both range windows can be checked against these
        // bounds at the start.
        bet->SetFitBounds(0.05, 0.3);
        return std::vector<CReportType*>{bet};
    });
    // Registers an editor of the test's own, which first replaces the sample's isotherm with the
    // BET points. This makes the fit results known in advance.
    OpenInteractive<CBETReportType>(kFirstInteractiveView, BETIsotherm(),
                                    [](CBETReportType& report, CReportType& isotherm,
                                       const std::shared_ptr<GADList>& isotherms, CContainer& page) {
                                        return new CBETInteractiveEditor(CBETReportType::kInteractiveTemplate, report,
                                                                         &isotherm, isotherms, &page);
                                    });
    auto* editor = dynamic_cast<CBETInteractiveEditor*>(window->GetCurrentEditor());
    ASSERT_NE(editor, nullptr);
    CReportGraphRangeWin* first = RangeOf(*editor, CBETInteractiveEditor::kBETPane);
    CReportGraphRangeWin* second = RangeOf(*editor, CBETInteractiveEditor::kRouquerolPane);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Exact comparisons, as the bounds should pass through unchanged; one window is checked at its
    // start and the other at its end.
    EXPECT_EQ(first->GetRangeStart(), 0.05);
    EXPECT_EQ(second->GetRangeEnd(), 0.3);
    // The exact BET points give the monolayer back.
    EXPECT_NEAR(bet->GetCalculation(0).monolayerQuantity, 50.0, 1e-6);
    // The report's pressure range is separate from its line-fit range. Its limits are kept here to
    // show that a drag leaves them alone.
    const double rangeMin = bet->GetPressureRange()->GetMin();
    const double rangeMax = bet->GetPressureRange()->GetMax();
    struct SCase {
        const char* name;
        int pane;
        double from, to;
        std::size_t fitted;
    };
    // The counts follow from the points of BETIsotherm. From 0.07 to 0.21 lie 0.08, 0.1, 0.12,
    // 0.15 and 0.2, so five; from 0.09 to 0.31 lie 0.1, 0.12, 0.15, 0.2, 0.25 and 0.3, so six.
    const SCase cases[] = {
        {"in the Rouquerol plot", CBETInteractiveEditor::kRouquerolPane, 0.07, 0.21, 5},
        {"in the BET plot", CBETInteractiveEditor::kBETPane, 0.09, 0.31, 6},
    };
    for (const SCase& c : cases) {
        // Cleared for each row, or the second drag would find the page already modified by the
        // first.
        editor->SetModified(false);
        CReportGraphRangeWin* moved = RangeOf(*editor, c.pane);
        CReportGraphRangeWin* other = moved == first ? second : first;
        // Stands in for the mouse: the first call places the range and the second tells the page
        // about it.
        moved->SetRangeValues(c.from, c.to);
        moved->NotifyRange(false);
        EXPECT_EQ(bet->GetFitLower(), c.from) << c.name;
        EXPECT_EQ(bet->GetFitUpper(), c.to) << c.name;
        EXPECT_EQ(other->GetRangeStart(), c.from) << c.name;
        EXPECT_EQ(other->GetRangeEnd(), c.to) << c.name;
        // The number of fitted points shows that the calculation ran again, since storing the new
        // bounds alone would not change it.
        EXPECT_EQ(bet->GetCalculation(0).fitPressures.GetCount(), c.fitted) << c.name << ": recomputed";
        EXPECT_TRUE(editor->IsModified()) << c.name;
        EXPECT_EQ(bet->GetPressureRange()->GetMin(), rangeMin) << c.name;
        EXPECT_EQ(bet->GetPressureRange()->GetMax(), rangeMax) << c.name;
    }
}

TEST_F(FitReportEditorsTest, TheTPlotPageRecomputesAtEveryKeystrokeWhereTheOptionsPageOnlyStores)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CTPlotReportType* tplot = nullptr;
    MakeSample([&](CCoordSubset* owner) {
        tplot = new CTPlotReportType(owner, 0);
        // The entered area has to be the chosen source before the page opens; the second row of
        // keystrokes below changes that area.
        tplot->SetAreaSource(CTPlotReportType::EnteredArea);
        tplot->SetEnteredArea(200.0);
        return std::vector<CReportType*>{tplot};
    });
    OpenInteractive<CTPlotReportType>(kFirstInteractiveView, BETIsotherm(),
                                      [](CTPlotReportType& report, CReportType& isotherm,
                                         const std::shared_ptr<GADList>& isotherms, CContainer& page) {
                                          return new CTPlotInteractiveEditor(report, &isotherm, isotherms, &page);
                                      });
    auto* page = dynamic_cast<CTPlotInteractiveEditor*>(window->GetCurrentEditor());
    ASSERT_NE(page, nullptr);
    // Read after the page has opened, so it is the result for the starting factor and an area of
    // 200.
    const double external = tplot->GetExternalSurfaceArea().GetValue();
    // The external area is divided by the factor: each valid keystroke recomputes it.
    struct SKeys {
        int control;
        const char* typed;
        double factor;
        double area;
    };
    // The rows build on each other: the second types only the area and expects the factor of 0.5
    // from the first to be still there.
    const SKeys keys[] = {
        {TPlotEditor::kCorrectionFactor, "0.5", 0.5, 200.0},
        {TPlotEditor::kEnteredArea, "400", 0.5, 400.0},
    };
    for (const SKeys& k : keys) {
        // Only types and does not leave the field, so the values checked next were stored during
        // typing.
        Type(*page, k.control, k.typed);
        EXPECT_EQ(tplot->GetCorrectionFactor(), k.factor) << k.typed;
        EXPECT_EQ(tplot->GetEnteredArea(), k.area) << k.typed;
    }
    EXPECT_NE(tplot->GetExternalSurfaceArea().GetValue(), external) << "recomputed while typing";
    // The range window of the plot sets the thickness range (display units, nm; stored in
    // Angstrom).
    CReportGraphRangeWin* range = RangeOf(*page, CTPlotInteractiveEditor::kPlotPane);
    ASSERT_NE(range, nullptr);
    // 0.4 and 0.65 nm are 4 and 6.5 Angstrom, the values expected in the report below.
    range->SetRangeValues(0.4, 0.65);
    range->NotifyRange(false);
    EXPECT_EQ(tplot->GetThicknessMin(), 4.0);
    EXPECT_EQ(tplot->GetThicknessMax(), 6.5);

    // The options page alone stores the keystrokes and computes nothing.
    window->SetView(0);
    // Taken after the interactive page has been left, so that nothing but the options page can
    // change it from here on.
    const double stored = tplot->GetExternalSurfaceArea().GetValue();
    auto* options = new TPlotEditor(CTPlotReportType::kEditorTemplate, *tplot, window);
    QApplication::processEvents();
    Type(*options, TPlotEditor::kCorrectionFactor, "0.25");
    EXPECT_EQ(tplot->GetCorrectionFactor(), 0.25);
    // The factor was halved from 0.5 to 0.25, which would change the area if it were computed
    // again; an unchanged value shows that it was only stored.
    EXPECT_EQ(tplot->GetExternalSurfaceArea().GetValue(), stored);
}

TEST_F(FitReportEditorsTest, TheEquationButtonBringsTheOpenEquationWindowForward)
{
    CTPlotReportType* tplot = nullptr;
    MakeSample([&](CCoordSubset* owner) {
        tplot = new CTPlotReportType(owner, 0);
        return std::vector<CReportType*>{tplot};
    });
    auto* options = new TPlotEditor(CTPlotReportType::kEditorTemplate, *tplot, window);
    QApplication::processEvents();
    // The count is the total of child windows after the row, not the number that the row adds.
    struct SCase {
        int button;
        int children;
    };
    // Halsey twice: one window; Harkins-Jura: a second one.
    const SCase cases[] = {{11140, 1}, {11140, 1}, {11141, 2}};
    // The page stays open across the rows, so the windows add up: the first press opens one, the
    // second finds it already open, and the other equation brings the total to two.
    for (const SCase& c : cases) {
        Click(*options, c.button);
        // The edit button works on the equation chosen by the click before it, so the order of the
        // two clicks matters.
        Click(*options, TPlotEditor::kEditThickness);
        QApplication::processEvents();
        EXPECT_EQ(window->GetChildCount(), c.children) << c.button;
    }
}

TEST_F(FitReportEditorsTest, ARestrictedUserFindsEveryTPlotFieldDisabled)
{
    const std::vector<int> fields{11140, 11145, 11010, 11257, 11259, 11020, 11244, 11243, 11242, 11016, 11014, 11046};
    // The unrestricted run comes first and shows that these same fields are enabled without the
    // restriction; otherwise the restricted run could pass for some other reason.
    for (bool restricted : {false, true}) {
        // The setting is loaded before the sample and the page are made, so each page is built
        // under it.
        SetRestricted(restricted);
        CTPlotReportType* tplot = nullptr;
        MakeSample([&](CCoordSubset* owner) {
            tplot = new CTPlotReportType(owner, 0);
            return std::vector<CReportType*>{tplot};
        });
        auto* options = new TPlotEditor(CTPlotReportType::kEditorTemplate, *tplot, window);
        QApplication::processEvents();
        EXPECT_EQ(EnabledOtherThan(*options, fields, !restricted), std::vector<int>{}) << restricted;
    }
    // Reached even when a field check above fails, because EXPECT does not end the test.
    SetRestricted(false);
}

TEST_F(FitReportEditorsTest, TheLangmuirRangeStaysInsideThePressureRangeAndFollowsTheUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CLangmuirReportType* langmuir = nullptr;
    MakeSample([&](CCoordSubset* owner) {
        langmuir = new CLangmuirReportType(owner, 0);
        // These bounds are in mmHg, the default unit, so the range window can be compared with
        // them directly when the page opens.
        langmuir->SetFitRange(76.0, 380.0);
        return std::vector<CReportType*>{langmuir};
    });
    OpenInteractive<CLangmuirReportType>(kFirstInteractiveView, BETIsotherm(),
                                         [](CLangmuirReportType& report, CReportType& isotherm,
                                            const std::shared_ptr<GADList>& isotherms, CContainer& page) {
                                             return new CLangmuirInteractiveEditor(
                                                 report, &isotherm, isotherms, &page,
                                                 CLangmuirReportType::kInteractiveTemplate);
                                         });
    auto* editor = dynamic_cast<CLangmuirInteractiveEditor*>(window->GetCurrentEditor());
    ASSERT_NE(editor, nullptr);
    CReportGraphRangeWin* range = RangeOf(*editor, CLangmuirInteractiveEditor::kPlotPane);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetRangeStart(), 76.0);
    struct SCase {
        const char* name;
        double from, to;
        double fitMinimum, fitMaximum;
    };
    // The first row lies within the limits and is stored as it is. In the second -20 becomes 0 and
    // 1500 becomes 1000, so each end is limited separately.
    const SCase cases[] = {
        {"inside", 100.0, 500.0, 100.0, 500.0},
        {"past both limits", -20.0, 1500.0, 0.0, 1000.0},
    };
    for (const SCase& c : cases) {
        range->SetRangeValues(c.from, c.to);
        // The report changes through this notice; the checks below read the report and not the
        // window, which was given the unlimited values.
        range->NotifyRange(true);
        EXPECT_EQ(langmuir->GetFitMinimum(), c.fitMinimum) << c.name;
        EXPECT_EQ(langmuir->GetFitMaximum(), c.fitMaximum) << c.name;
    }
    // In kPa the window shows the same pressures.
    langmuir->SetFitRange(75.0, 750.0);
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
    // The test itself tells the page that the units have changed, after the new choice has been
    // made, so that the window converts with the new unit.
    editor->OnUnitsChanged();
    // The report's 75 and 750 mmHg should appear as 9.99918 and 99.9918 kPa. The comparison allows
    // for rounding in the conversion.
    EXPECT_NEAR(range->GetRangeStart(), 75.0 * 0.1333224, 1e-12);
    EXPECT_NEAR(range->GetRangeEnd(), 750.0 * 0.1333224, 1e-12);
    // Puts the usual unit back while the page is still open; the fixture also restores the
    // defaults when the test ends.
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kMmHg);
}

}  // namespace

namespace {

// The F-plot's reference from sample files: every first-cycle point of a sample, as
// (relative pressure, quantity adsorbed), with the file recorded; a sample without points
// empties the list but is recorded; a file that is no sample is reported and the old
// reference stays.
TEST_F(FitReportEditorsTest, TheFPlotReferenceLoadsEveryFirstCyclePointOfASample)
{
    // Writes a sample whose quantity is twice the pressure in mmHg, with three steps up from 10 to
    // 30 and then back down; the expected points below follow from this.
    WriteIsothermSample(Manager(), Spec("three.SMP"), 2.0, 3);
    WriteIsothermSample(Manager(), Spec("empty.SMP"), 2.0, 0);
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the editor tries to load it.
    std::ofstream(program / "junk.SMP", std::ios::binary) << "no sample file";
    CFPlotReportType* fplot = nullptr;
    MakeSample([&](CCoordSubset* owner) {
        fplot = new CFPlotReportType(owner, 0);
        return std::vector<CReportType*>{fplot};
    });
    auto* editor = new CFPlotEditor(*fplot, window);
    QApplication::processEvents();
    // Five points from three steps: 10, 20 and 30 mmHg going up, then 20 and 10 coming back. The
    // first is 10 / 760 as relative pressure with a quantity of 2.0 * 10 = 20.
    const Points three{{10.0 / 760.0, 20.0}, {20.0 / 760.0, 40.0}, {30.0 / 760.0, 60.0},
                       {20.0 / 760.0, 40.0}, {10.0 / 760.0, 20.0}};
    // The recorded file and the points describe the reference after the row, which for a failed
    // load is the one an earlier row left behind.
    struct SCase {
        const char* file;
        bool loaded;
        const char* recorded;
        Points points;
    };
    // The order matters. The good file comes first so that the two failing rows have a reference
    // to keep, and the empty sample comes last because it clears the points.
    const SCase cases[] = {
        {"three.SMP", true, "three.SMP", three},
        {"junk.SMP", false, "three.SMP", three},
        {"missing.SMP", false, "three.SMP", three},
        {"empty.SMP", true, "empty.SMP", {}},
    };
    for (const SCase& c : cases) {
        // The record collects the messages shown, so it is emptied for each row and the count
        // below concerns this load alone.
        record->shown.clear();
        editor->SetModified(false);
        EXPECT_EQ(editor->LoadReference(Spec(c.file)), c.loaded) << c.file;
        EXPECT_EQ(fplot->GetReferenceFile().GetFullPath(), Spec(c.recorded).GetFullPath()) << c.file;
        const auto& points = fplot->GetReferencePoints();
        // Fatal, because the loop below uses the same index for both lists and would read past the
        // end of the shorter one.
        ASSERT_EQ(points.GetCount(), c.points.size()) << c.file;
        for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
            EXPECT_NEAR(points[i].X(), c.points[i].first, 1e-12) << c.file << " " << i;
            EXPECT_NEAR(points[i].Y(), c.points[i].second, 1e-9) << c.file << " " << i;
        }
        // A failed load must not mark the page as changed, since the reference is still the old
        // one.
        EXPECT_EQ(editor->IsModified(), c.loaded) << c.file;
        auto* shownPath = qobject_cast<QLabel*>(Control(*editor, CFPlotEditor::kReferencePath));
        ASSERT_NE(shownPath, nullptr);
        // The path on the form has to agree with the recorded file, so after a failed load it
        // still names the earlier one.
        EXPECT_EQ(shownPath->text().toStdString(), Spec(c.recorded).GetFullPath().ToUtf8()) << c.file;
        // Fatal as well: the next check reads the first message, which must exist. A successful
        // load shows none.
        ASSERT_EQ(record->shown.size(), c.loaded ? 0u : 1u) << c.file;
        if (!c.loaded) {
            // The message has to name the file that was refused, not the one that stays recorded.
            EXPECT_NE(record->shown[0].text.find(c.file), std::string::npos) << record->shown[0].text;
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
