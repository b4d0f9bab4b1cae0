// The interactive page of a user-defined report configuration in a sample window
// (offscreen): the configuration runs alone while the page is open, the script's graph and
// table fill the panes or their placeholders show 3058 and 3059, a moved range is stored in
// the configuration (absolute in base units while the graph shows absolute pressure) and
// filters the next run, a changed control runs the script again, and closing the page lets
// every enabled configuration run again.
#include "scripting/gui/UDRInteractiveEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumVector.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "scripting/gui/ScriptingReportEditors.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRApprovals.h"
#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRState.h"
#include "storage/gui/container/Container.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace VESTRA_TEST_FILE {

namespace {

using NGasAds::CUDRInteractiveEdit;
using NGasAds::CUDRType;

// Key of the editor factory in the editor registry: OpenPage registers under it and the destructor
// clears the same entry.
constexpr std::uint16_t kUDR = CUDRType::kReportNumber;
// Relative pressures of the test isotherm. A point's absolute pressure is 760 times its value, so
// 0.2 stands for 152. The expected results below depend on these numbers; 0.1 and 0.3 also serve
// as range limits.
const std::vector<double> kPressures{0.05, 0.1, 0.2, 0.3, 0.6, 0.95};

// One graph of the kept points; no table.
const char16_t* const kGraphScript = u"p, q = isotherm()[:2]\r\ngraph('Kept', 'P/Po', 'Q').add('points', p, q)\r\n";
// The same with a table, a number control and a run counter kept in the interpreter.
const char16_t* const kFullScript =
    u"import builtins\r\n"
    u"builtins.udr_runs = getattr(builtins, 'udr_runs', 0) + 1\r\n"
    u"p, q = isotherm()[:2]\r\n"
    u"graph('Kept', 'P/Po', 'Q').add('points', p, q)\r\n"
    u"graph('Second', 'P/Po', 'Q').add('points', p, q)\r\n"
    u"table('T').addtable('Counts').addcolumn('Points', [len(p)]).addcolumn('Runs', [builtins.udr_runs])\r\n"
    u"_control.append({'set id': 'main', 'control set': [{'type': 'numeric', 'id': 'n', 'label': 'Width',"
    u" 'value': 1.0}]})\r\n";

// Holds one sample, its report list, its window and the isotherm list of the open page. The order
// matters: MakeSample builds the configurations, OpenPage then registers the editor factory, and
// switching the view calls that factory, which puts in the known isotherm and creates the page.
// The tests afterwards read the configurations and outputs directly from the report.
class UDRInteractiveEditTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    // Settings written during a test go to a file in the temporary folder instead of the one in
    // the program folder.
    UDRInteractiveEditTest()
    {
        platform::SetRegistryFile(m_registry / "registry.ini");
        InstallInteractiveReportEditors();
    }
    ~UDRInteractiveEditTest() override
    {
        // The factory registered in OpenPage captures this fixture, so it must be gone before the
        // fixture is; a later call would use a destroyed object.
        RegisterInteractiveEditor(kUDR, nullptr);
        // The registry leaves the temporary file while m_registry still exists, since members are
        // destroyed after this body.
        platform::SetRegistryFile(platform::ProgramFolder() / "registry.ini");
    }

    // The sample with the isotherm report and the user-defined report; configurations 0 and
    // 1 run the script.
    void MakeSample(const char16_t* script)
    {
        documents.push_back(CreateGasAdsSample(Manager(), Spec("u.SMP"), 4));
        sample = documents.back().get();
        CReportListBase& list = sample->GetReportOptions()->GetReportList();
        list.Clear();
        // An owning list takes over the two reports created below, so the fixture keeps udr as a
        // plain pointer and does not delete it.
        list.SetOwning(true);
        udr = new CUDRType(sample->GetReportOptions(), 0);
        list.Add(new CIsothermReportStub(sample->GetReportOptions()));
        list.Add(udr);
        tableReports = std::make_unique<CTableReportList>(std::vector<const CPointReportType*>{udr});
        CUDRScripts& scripts = *udr->GetGasAdsState().scripts;
        const std::int32_t id = scripts.AddScript(CStr(u"s"), CStr(script));
        // Approval is given for the text as the script list holds it, read back through its id,
        // not for the literal passed in.
        ASSERT_TRUE(ApproveUDRScript(scripts.GetScriptText(id)));
        // Both configurations are enabled with the same script, so a difference between their
        // outputs comes from which of them ran.
        for (int i : {0, 1}) {
            NGasAds::SUDRConfig& config = Config(i);
            config.enabled = 1;
            config.scriptId = id;
        }
        window = new CContainer(sample, false);
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
    }
    // Neither this nor Output checks its index; the tests use 0 and 1, the two configurations set
    // up by MakeSample.
    NGasAds::SUDRConfig& Config(int i) { return *udr->GetGasAdsState().configs[static_cast<std::size_t>(i)]; }
    CUDRSubReport& Output(int i) { return *udr->GetGasAdsState().outputs[static_cast<std::size_t>(i)]; }

    // Page `page` (configuration `page`) over the sample's isotherm.
    CUDRInteractiveEdit* OpenPage(int page, const char16_t* script = kGraphScript,
                                  const std::function<void()>& prepare = {})
    {
        MakeSample(script);
        // At this point the configurations exist but no page is open, so a range set here is
        // already in force when the page is created.
        if (prepare)
            prepare();
        // The program's editors are registered first, so the test's own factory is the last one
        // registered for this report number.
        RegisterScriptingReportEditors();
        const InteractiveEditorFactory registered = [this](CReportType& report, CReportType& isotherm,
                                                           const std::shared_ptr<GADList>& isotherms,
                                                           CContainer& pageWindow, int number) {
            // The list is shared with the page, so a test can start further runs over the same
            // isotherms with DoInitReport.
            list = isotherms;
            // The exchange must come before the editor is created, otherwise the page would start
            // from the sample's own isotherm and not from the known points.
            ReplaceSampleIsotherm(*isotherms);
            auto* edited = dynamic_cast<CUDRType*>(&report);
            // A report of another type yields false without creating an editor. The new page is
            // not returned here; OpenPage finds it through the window.
            return edited != nullptr && new CUDRInteractiveEdit(*edited, &isotherm, isotherms, number, &pageWindow);
        };
        RegisterInteractiveEditor(kUDR, registered);
        // Views 0 and 1 come before the configuration pages, so configuration 1 is view 3.
        window->SetView(2 + page);
        QApplication::processEvents();
        // The cast gives null when the view shows some other editor or none, which is why each
        // test checks the result first.
        return dynamic_cast<CUDRInteractiveEdit*>(window->GetCurrentEditor());
    }
    void ReplaceSampleIsotherm(GADList& isotherms)
    {
        auto data = std::make_unique<GAD>(sample, *tableReports);
        // A relative pressure of 0.2 gives the row 152, 0.2 and 20. Inserting at the current count
        // appends, so the rows keep the rising order of kPressures.
        for (double x : kPressures)
            data->Points.InsertRow(CPressureData(760.0 * x, x, 100.0 * x), data->Points.GetCount());
        // Every point counts as adsorption, which leaves no desorption branch.
        data->AdsorptionCount = static_cast<std::uint16_t>(kPressures.size());
        data->AdsorptiveName = CStr(u"N2");
        data->AnalysisTemperature = 77.35;
        data->PressureRange.Set(0.0, 1.0, 1);
        // The first entry is replaced and others stay; an empty list simply receives the new
        // isotherm.
        if (isotherms.GetCount() > 0)
            isotherms.EraseAt(0);
        isotherms.Insert(0, std::move(data));
    }
    // The x values of the first graph of output i.
    std::vector<double> KeptPressures(int i)
    {
        // Items without a graph, or whose graph has no curves, are skipped. If none is left the
        // result is empty, which reads the same as a run that kept no points.
        for (const SUDROutputItem& item : Output(i).Items())
            if (item.graph && !item.graph->curves.empty()) {
                std::vector<double> x;
                for (const auto& point : item.graph->curves.front().points)
                    x.push_back(point.first);
                return x;
            }
        return {};
    }
    // The value text of the placeholder's one row.
    static CStr PlaceholderText(CUDRInteractiveEdit& editor, int placeholder)
    {
        // A missing table, a missing value column or a column without rows gives an empty text
        // instead of an invalid access.
        CReportParamTable* table = editor.GetPlaceholderTable(placeholder);
        return table != nullptr && table->GetValueColumn() != nullptr && !table->GetValueColumn()->GetStrings().empty()
                   ? table->GetValueColumn()->GetStrings().front()
                   : CStr();
    }

    // Owned by the inherited documents list.
    CGasAdsSample* sample = nullptr;
    CUDRType* udr = nullptr;
    std::unique_ptr<CTableReportList> tableReports;
    // Empty until the factory has been called for the page.
    std::shared_ptr<GADList> list;
    CContainer* window = nullptr;

private:
    TempFolder m_registry;
};

}  // namespace

// Page 1 is opened rather than page 0, so the empty output 0 shows that an enabled configuration
// ahead of the open one was passed over.
TEST_F(UDRInteractiveEditTest, OpeningRunsTheConfigurationAloneAndClosingRunsThemAll)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CUDRInteractiveEdit* editor = OpenPage(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetIndex(), 1);
    // Both configurations stay enabled throughout; selected is what marks the one whose page is
    // open.
    EXPECT_EQ(Config(1).selected, 1);
    EXPECT_EQ(Config(0).selected, 0);
    EXPECT_TRUE(udr->IsInteractive());
    EXPECT_TRUE(Output(0).Items().empty()) << "configuration 0 did not run";
    // The script makes one graph and no table, hence a single item.
    ASSERT_EQ(Output(1).Items().size(), 1u);

    // One graph report: the first pane shows it, the second and the table their placeholders.
    EXPECT_NE(editor->GetGraphWindow(CUDRInteractiveEdit::kFirstGraphPane), nullptr);
    EXPECT_EQ(editor->GetGraphWindow(CUDRInteractiveEdit::kSecondGraphPane), nullptr);
    EXPECT_EQ(PlaceholderText(*editor, 1), CStr(3058u));
    EXPECT_EQ(PlaceholderText(*editor, 2), CStr(3059u));
    EXPECT_EQ(editor->GetPlaceholderWindow(0), nullptr);
    EXPECT_EQ(editor->GetControlBand(), 0) << "no controls, no band";

    // This run is started on the report and not through the page, which shows that the restriction
    // lies in the report's own state.
    ASSERT_TRUE(udr->DoInitReport(*list, 1));
    EXPECT_TRUE(Output(0).Items().empty()) << "a run while the page is open runs its configuration only";

    // Going to another view closes the page. Events are processed before the state is read, in
    // case part of the closing is deferred.
    window->SetView(0);
    QApplication::processEvents();
    EXPECT_EQ(Config(1).selected, 0);
    EXPECT_FALSE(udr->IsInteractive());
    ASSERT_TRUE(udr->DoInitReport(*list, 1));
    EXPECT_EQ(Output(0).Items().size(), 1u) << "every enabled configuration runs again";
    EXPECT_EQ(Output(1).Items().size(), 1u);
}

TEST_F(UDRInteractiveEditTest, RangeIsKeptInTheConfigurationAndFiltersTheNextRun)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CUDRInteractiveEdit* editor = OpenPage(0);
    ASSERT_NE(editor, nullptr);
    // The starting range lets all six points through, so the shorter result further down is due to
    // the moved range.
    EXPECT_EQ(KeptPressures(0).size(), kPressures.size());
    // Clearing the flag first means that a set flag at the end comes from ApplyRange.
    editor->SetModified(false);
    // The page works in relative pressure here. The limits are themselves points and stay in,
    // while 0.05 falls below and 0.6 and 0.95 above. ApplyRange starts the new run itself; the
    // test calls nothing else before reading the output.
    editor->ApplyRange(0.1, 0.3, CNumVector<short>());
    EXPECT_TRUE(Config(0).range.IsRelative());
    EXPECT_EQ(Config(0).range.GetMin(), 0.1);
    EXPECT_EQ(Config(0).range.GetMax(), 0.3);
    EXPECT_EQ(KeptPressures(0), (std::vector<double>{0.1, 0.2, 0.3})) << "the run after the move";
    EXPECT_TRUE(editor->IsModified());
}

// A configuration with an absolute range shows absolute pressure; a moved range stays absolute,
// in base units, and the next run compares it with the absolute pressures.
TEST_F(UDRInteractiveEditTest, AbsoluteRangeIsStoredInBaseUnits)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The third argument 0 makes the range absolute. It is set before the page opens, because the
    // page takes its kind of pressure from the configuration.
    CUDRInteractiveEdit* editor = OpenPage(0, kGraphScript, [this] { Config(0).range.Set(100.0, 500.0, 0); });
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsAbsolutePressure());
    editor->ApplyRange(200.0, 400.0, CNumVector<short>());
    DPressureAbs low;
    DPressureAbs high;
    // The expected limits pass through the pressure quantity instead of being written as numbers,
    // so the check does not assume that the entered unit is the base unit.
    const double lowBase = low.SetClamped(200.0);
    const double highBase = high.SetClamped(400.0);
    EXPECT_TRUE(Config(0).range.IsAbsolute());
    EXPECT_EQ(Config(0).range.GetMin(), lowBase);
    EXPECT_EQ(Config(0).range.GetMax(), highBase);
    std::vector<double> expected;
    // The points lie at 38, 76, 152, 228, 456 and 722. With limits of 200 and 400 in that unit,
    // 228 alone is kept, which is x = 0.3.
    for (double x : kPressures)
        if (760.0 * x >= lowBase && 760.0 * x <= highBase)
            expected.push_back(x);
    EXPECT_EQ(KeptPressures(0), expected);
}

TEST_F(UDRInteractiveEditTest, TableControlsAndAChangedControlRunTheScriptAgain)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CUDRInteractiveEdit* editor = OpenPage(0, kFullScript);
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->GetGraphWindow(CUDRInteractiveEdit::kSecondGraphPane), nullptr);
    ASSERT_NE(editor->GetOptionsTable(), nullptr);
    EXPECT_EQ(editor->GetPlaceholderTable(2), nullptr) << "the table pane shows the script's table";
    // The script's single numeric control appears as field 2550. The next field, 2551, exists as
    // well but has to stay hidden.
    auto* edit = qobject_cast<QLineEdit*>(editor->GetDlgItem(2550));
    ASSERT_NE(edit, nullptr);
    // isVisibleTo asks about visibility relative to the page, so the answer does not depend on the
    // window itself being on screen.
    EXPECT_TRUE(edit->isVisibleTo(editor->GetWnd()));
    EXPECT_FALSE(editor->GetDlgItem(2551)->isVisibleTo(editor->GetWnd())) << "no control of the script";
    EXPECT_GT(editor->GetControlBand(), 0);

    // Holding the old table keeps it alive, so the table of the next run cannot reuse its address
    // and pass for the same one.
    const std::shared_ptr<SUDRTable> before = Output(0).Items().back().table;
    editor->SetModified(false);
    auto* field = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(2550));
    ASSERT_NE(field, nullptr);
    // The control starts at 1.0, so 2.0 is a real change. The script must run within this call, as
    // no events are processed before the output is read.
    field->SetValue(2.0);
    ASSERT_FALSE(Output(0).Items().empty());
    EXPECT_NE(Output(0).Items().back().table, before) << "the script ran again";
    EXPECT_TRUE(editor->IsModified());
}

}  // namespace VESTRA_TEST_FILE
