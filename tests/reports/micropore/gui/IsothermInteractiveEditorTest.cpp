// The isotherm report's interactive page in a sample window (offscreen), opened from the
// sample's view list through the isotherm report type: the import buttons only for
// imported data, the single-point marker taking the nearest measured point or its default
// place (2/pi of the first point), no marker with the absolute-pressure plot, the refill
// while an analysis adds points, and the clipboard import (Unicode text read as the text
// import's bytes; no text changes nothing); a refused text file leaves the points as stored.
// Over imported points, the settings they were completed with (the sample's pages, the p°
// and temperature page, the Adsorptive page with its Psat table window, property file and
// adsorptive file, another analysis-conditions file, the simple editor's adsorptive file,
// a report-options file that smooths the isotherm, the p° page's own Psat table window) ask
// before they recompute them, a refusal leaving the forms as modified as they were and the
// Psat table windows' Cancel able to put their table back; a method is refused while the points are entered by hand, its greyed
// combos saying why.
#include "reports/micropore/gui/IsothermInteractiveEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/pot/PoEditorChoices.h"
#include "conditions/gui/CollPoAndTEditorOpener.h"
#include "conditions/gui/GasAdsAdsorptiveDataEditor.h"
#include "conditions/gui/GasAdsAnalysisCondEditor.h"
#include "conditions/gui/PTAnalysisCondEditor.h"
#include "conditions/gui/GasCollPoAndTEditor.h"
#include "conditions/gui/PoEditorControls.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/EnteredQuantities.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "isotherm/gui/PSatVTTable.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/gui/MicroporeReportEditors.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/interactive/ReportGraphPointWin.h"
#include "sample/base/SampleBase.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/info/gui/MassFieldsSubEditor.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/gui/GasAdsReportOptEditor.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/container/Container.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/isotherm/gui/PsatGridSupport.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "tests/reports/micropore/gui/OptionsEditorWindow.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "tests/sample/tube/SectionFileFixture.h"
#include "ui/fields/choice/VXButtonField.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

// Counts the collected data's notices.
class CCountingListener : public ICollectedDataListener {
public:
    int OnCollectedDataChanged(CGasAdsCollectedData&) override
    {
        ++count;
        return 1;
    }
    int count = 0;
};

// The page whose file selection the test answers.
class CAnsweredIsothermEditor : public CIsothermInteractiveEditor {
public:
    using CIsothermInteractiveEditor::CIsothermInteractiveEditor;
    CStr answer;

protected:
    bool ChooseTextFile(CStr& path) override
    {
        path = answer;
        return !answer.IsEmpty();
    }
};

// The Adsorptive page whose property-file selection the test answers.
class CAnsweredAdsorptivePage : public CGasAdsAdsorptiveDataEditor {
public:
    using CGasAdsAdsorptiveDataEditor::CGasAdsAdsorptiveDataEditor;
    CStr propertyFile;

protected:
    bool ChoosePropertyFile(bool, CStr& path) override
    {
        path = propertyFile;
        return !path.IsEmpty();
    }
};

const std::vector<double> kPressures{0.05, 0.1, 0.2, 0.3};
const std::vector<double> kQuantities{50.0, 60.0, 70.0, 80.0};

class IsothermInteractiveEditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    IsothermInteractiveEditorTest()
    {
        InstallInteractiveReportEditors();
        InstallReportOptionsEditors();
        RegisterMicroporeReportEditors();
    }
    ~IsothermInteractiveEditorTest() override
    {
        RegisterInteractiveEditor(CIsothermReportType::kReportNumber, nullptr);
        for (std::uint16_t number : {CIsothermReportType::kReportNumber, std::uint16_t{111}, std::uint16_t{122}})
            RegisterOptionsEditor(number, nullptr);
    }

    // A sample of the collected-data type (the sample's state: 1 complete, 2 an analysis
    // under way, 4 entered by hand, 8 no data) with the isotherm (relative pressures) in its
    // collected data, the sample information's collected-data choice, its isotherm and
    // summary reports, and the isotherm's interactive page open. Without points the data
    // hold no isotherm yet (no run started, nothing imported).
    CIsothermInteractiveEditor* Open(std::uint16_t dataType, std::uint16_t plotType = 0, std::uint16_t choice = 0,
                                     bool points = true)
    {
        const std::string name = "i" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name.c_str()), 4));
        sample = documents.back().get();
        data = dynamic_cast<CGasAdsCollectedData*>(sample->GetCollectedData());
        if (data == nullptr)
            return nullptr;
        if (!programFlags.empty())
            sample->SetOptionsFor(section_files::ProgramWithFlags(programFlags));
        if (points)
            data->StoreImportedPoints(true, kPressures, kQuantities);
        sample->SetState(dataType);
        sample->GetSampleInformation()->m_collectedDataType = choice;
        CReportListBase& list = EmptyReportList(*sample);
        isotherm = new CIsothermReportType(sample->GetReportOptions(), 0);
        isotherm->SetInterPlotType(plotType);
        summary = new CSummaryReportType(sample->GetReportOptions(), 0);
        list.Add(isotherm);
        list.Add(summary);
        window = new CContainer(sample, false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1200, 900);
        window->SetView(2);
        QApplication::processEvents();
        return dynamic_cast<CIsothermInteractiveEditor*>(window->GetCurrentEditor());
    }

    // The page over points imported while the free space was a measured type that no run
    // measured (as the program stored a manually entered sample before): the data use the
    // stored pair, 1 and 1 cm3; the entered pair is 15 and 45 cm3. 0.9 -> 88.9398 cm3/g.
    CAnsweredIsothermEditor* OpenImportedOverAMeasuredType()
    {
        if (Open(4, 0, 1, false) == nullptr)
            return nullptr;
        CGasCollFreespace& block = data->GetFreeSpaceBlock();
        block.FreeSpaceType = EnumFreeSpaceType::Measured;
        block.WarmMeasuredState = 0;
        block.ColdMeasuredState = 0;
        block.MeasuredWarmFreeSpace.SetRawValue(1.0);
        block.MeasuredColdFreeSpace.SetRawValue(1.0);
        block.EnteredWarmFreeSpace.SetRawValue(15.0);
        block.EnteredColdFreeSpace.SetRawValue(45.0);
        data->StoreImportedPoints(true, {0.1, 0.5, 0.9}, {40.0, 70.0, 88.9398});
        auto isotherms = std::make_shared<CGasAdsReportGen>(*sample);
        return new CAnsweredIsothermEditor(*isotherm, summary, *data, isotherms, window,
                                           sample->GetSampleInformation(), CIsothermInteractiveEditor::kTemplate);
    }

    // The page over points imported with entered p°, temperature and free space (760 mmHg,
    // 77.35 K, 15 and 45 cm3), reduced as the user sees them; relative pressures down to
    // 1e-5, where the pressures' correction for thermal transpiration tells.
    CAnsweredIsothermEditor* OpenImportedWithEnteredPo()
    {
        CAnsweredIsothermEditor* editor = OpenImportedOverAMeasuredType();
        if (editor == nullptr)
            return nullptr;
        // The entered free space, 15 and 45 cm3: its cold zone depends on the temperature.
        data->GetFreeSpaceBlock().FreeSpaceType = EnumFreeSpaceType::Entered;
        data->GetFreeSpaceBlock().NonidealitySwitch = 1;
        CGasCollPoAndT& po = data->GetPoAndT();
        po.PoType = 0;
        po.temperatureType = 0;
        po.enteredPo.SetRawValue(760.0);
        po.enteredTemperature.SetRawValue(77.35);
        data->StoreImportedPoints(true, {0.00001, 0.0001, 0.1, 0.5, 0.9}, {5.0, 20.0, 40.0, 70.0, 88.9398});
        data->UpdateThermTransCorrection();
        return editor;
    }

    // The p° and temperature page over the sample's block, as the Isotherm page's button
    // opens it. It is made here without the sample's hub: the sample window greys the page
    // while the sample holds data entered by hand (its state locks the block editors), and
    // what is tested is what the page does with a change once it takes one (as it does once
    // the sample information's choice is Automatic again, the points still imported).
    CVXBaseView* OpenPoPage()
    {
        CGasCollPoAndT& block = data->GetPoAndT();
        const unsigned int templateId = CGasCollPoAndTEditor::GetEditorTemplateId(block);
        if (!OpenCollPoAndTEditor(block, templateId, *window, nullptr, sample->GetFileSpec(), false))
            return nullptr;
        QApplication::processEvents();
        CContainer* page = window->GetChild(window->FindChild(static_cast<int>(templateId)));
        if (page == nullptr)
            return nullptr;
        for (Editor* opened : page->GetEditors())
            if (auto* view = dynamic_cast<CVXBaseView*>(opened))
                return view;
        return nullptr;
    }

    // The points imported again with the settings as they now stand, so that the points
    // hold what the user typed under them: 0.9 -> 88.9398 cm3/g among them.
    void ImportAgain()
    {
        data->StoreImportedPoints(true, {0.00001, 0.0001, 0.1, 0.5, 0.9}, {5.0, 20.0, 40.0, 70.0, 88.9398});
        data->UpdateThermTransCorrection();
    }

    // The quantity adsorbed at the last point (0.9), as last reduced.
    double LastQuantity() const
    {
        const SPointQuantities points = ReadPointQuantities(*data);
        return points.adsorbed.empty() ? -1.0 : points.adsorbed.back();
    }

    // The Adsorptive page of the sample's analysis conditions, in the form that shows the
    // hard-sphere diameter and the density conversion factor.
    CAnsweredAdsorptivePage* OpenAdsorptivePage()
    {
        CAnalysisCondAdsorptiveData* gas = sample->GetAnalysisAdsorptive();
        if (gas == nullptr)
            return nullptr;
        auto* page = new CAnsweredAdsorptivePage(5177, *gas, window, false);
        QApplication::processEvents();
        return page;
    }

    // The Psat table window the page's button opens in the sample window.
    PSatTableEditor* OpenPsatWindow(const CVXBaseView& page)
    {
        Click(page, CAdsorptiveDataEditor::kPsatTableButton);
        QApplication::processEvents();
        CContainer* child = PsatWindow();
        if (child == nullptr)
            return nullptr;
        for (Editor* opened : child->GetEditors())
            if (auto* editor = dynamic_cast<PSatTableEditor*>(opened))
                return editor;
        return nullptr;
    }
    CContainer* PsatWindow() const
    {
        return window->GetChild(window->FindChild(static_cast<int>(PSatTableEditor::kTemplateId)));
    }
    // A page window of the sample window (the Psat table's, the p° page's) closed by its
    // Cancel, with the events its closing posts.
    static void CancelWindow(CContainer* child)
    {
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->GetCloseButton(), nullptr);
        auto* cancel = qobject_cast<QAbstractButton*>(child->GetCloseButton()->GetWindow());
        ASSERT_NE(cancel, nullptr);
        cancel->click();
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The adsorptive's record as the sample file stores it.
    std::string StoredAdsorptive() const
    {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(sample->GetAnalysisAdsorptive()->WriteBody(out));
        return out.str();
    }

    // The analysis conditions' record as the sample file stores it.
    std::string StoredConditions() const
    {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(sample->GetAnalysisCond()->WriteBody(out));
        return out.str();
    }

    // The relative pressure of the last point (0.9 as imported), as last reduced.
    double LastRelative() const
    {
        const SPointQuantities points = ReadPointQuantities(*data);
        return points.relative.empty() ? -1.0 : points.relative.back();
    }

    // Whether a question about recomputing the user's points was shown.
    bool Asked() const
    {
        for (const auto& shown : record->shown)
            if (shown.text.rfind("This change recomputes ", 0) == 0)
                return true;
        return false;
    }

    // The points as the sample file stores them.
    std::string StoredPoints() const
    {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(data->GetPressTable().Write(out));
        return out.str();
    }

    // The points' relative pressures and quantities adsorbed as last reduced, which the
    // file does not store, as bytes.
    std::string ReducedPoints() const
    {
        const SPointQuantities points = ReadPointQuantities(*data);
        std::string bytes;
        for (const std::vector<double>* column : {&points.relative, &points.adsorbed})
            bytes.append(reinterpret_cast<const char*>(column->data()), column->size() * sizeof(double));
        return bytes;
    }

    // Saves the analysis adsorptive as `file` under the name `name`, with what `set(true)`
    // changes in it, then puts back its name and what `set(false)` gives: the other file that
    // an adsorptive combo's Browse... then gives.
    void SaveOtherAdsorptive(const CFileSpec& file, const CStr& name, const std::function<void(bool other)>& set)
    {
        CAnalysisCondAdsorptiveData& gas = *sample->GetAnalysisAdsorptive();
        const CStr held = gas.GetAdsorptiveName();
        set(true);
        gas.SetAdsorptiveName(name);
        ASSERT_TRUE(gas.SaveAs(file, 1));
        set(false);
        gas.SetAdsorptiveName(held);
    }

    // A file combo (of an adsorptive or of conditions) about to have its Browse... (its last
    // entry) chosen, and what stands before: the points as stored and as reduced, the
    // adsorptive stored, the combo's text.
    struct SBrowse {
        QComboBox* combo = nullptr;
        int browse = -1;
        std::string points;
        std::string reduced;
        std::string adsorptive;
        QString shown;
    };

    // Makes the Browse... of `control`, a file combo that must be free, give `file`.
    void ArmBrowse(QWidget* control, const CFileSpec& file, SBrowse& before)
    {
        before.combo = qobject_cast<QComboBox*>(control);
        ASSERT_NE(before.combo, nullptr);
        ASSERT_TRUE(before.combo->isEnabled());
        before.browse = before.combo->count() - 1;
        ASSERT_GT(before.browse, 0);
        SetComboBrowseFunction(
            [path = file.GetFullPath()](const SComboBrowseRequest&) { return SComboBrowseResult{true, path}; });
        before.points = StoredPoints();
        before.reduced = ReducedPoints();
        before.adsorptive = StoredAdsorptive();
        before.shown = before.combo->currentText();
    }

    // Chooses the combo's Browse..., a question it asks answered `answer`.
    void ChooseBrowse(const SBrowse& before, CLogMessage::Answer answer)
    {
        record->shown.clear();
        record->answer = answer;
        before.combo->setCurrentIndex(before.browse);
        QApplication::processEvents();
    }

    // After a No to the one question, No the default, beginning `start`: the adsorptive, the
    // combo's text and the points stand as before, also once the points are reduced again.
    void ExpectNoKeptAll(const SBrowse& before, const std::string& start)
    {
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind(start, 0), 0u) << record->shown[0].text;
        EXPECT_EQ(StoredAdsorptive(), before.adsorptive);
        EXPECT_EQ(before.combo->currentText(), before.shown);
        EXPECT_EQ(StoredPoints(), before.points);
        EXPECT_EQ(ReducedPoints(), before.reduced);
        data->ReduceWithSample();
        EXPECT_EQ(StoredPoints(), before.points);
    }

    int FirstCount(CIsothermInteractiveEditor& editor) const
    {
        const GAD* first = editor.GetIsotherms()->GetAt(0);
        return first != nullptr ? first->AdsorptionCount : -1;
    }

    CGasAdsSample* sample = nullptr;
    CGasAdsCollectedData* data = nullptr;
    CIsothermReportType* isotherm = nullptr;
    CSummaryReportType* summary = nullptr;
    CContainer* window = nullptr;
    // The creating program's flags of the samples opened, when not the default ones.
    std::vector<std::int32_t> programFlags;
};

}  // namespace

// The buttons go with the sample's kind of data, which the sample information's "Manually
// entered" asks for, not with that choice itself.
TEST_F(IsothermInteractiveEditorTest, TheImportButtonsGoWithImportedData)
{
    struct SCase {
        std::uint16_t type;
        std::uint16_t choice;  // the sample information's collected-data choice
        bool shown;
    };
    for (const SCase& c : {SCase{4, 1, true}, SCase{4, 0, true}, SCase{8, 1, false}, SCase{1, 0, false},
                           SCase{2, 0, false}}) {
        CIsothermInteractiveEditor* editor = Open(c.type, 0, c.choice);
        ASSERT_NE(editor, nullptr) << c.type;
        EXPECT_EQ(editor->GetTemplateId(), static_cast<int>(CIsothermInteractiveEditor::kTemplate));
        EXPECT_EQ(editor->GetFillResult(), 0);
        EXPECT_EQ(FirstCount(*editor), 4);
        for (int id : {122, 124})
            EXPECT_EQ(Control(*editor, id)->isVisibleTo(editor->GetWnd()), c.shown) << c.type << " " << id;
    }
}

// The import completes its points with the free space and the nonideality the page shows, and
// the reduction uses them: data entered by hand take them from the user before and after an
// import, on every display of the page. Before a run of the analyser they are the conditions'
// and greyed with the reason, on every display too.
TEST_F(IsothermInteractiveEditorTest, TheNonidealityControlsAreTheSameOnEveryDisplay)
{
    const QString reason = QStringLiteral("Set by the analysis conditions until a run starts: the run takes its p°, "
                                          "temperature and free space from them.");
    // This program's files offer both the gas property table and the nonideality factor.
    programFlags = {7172, 7181};
    struct SCase {
        const char* what;
        std::uint16_t type;
        bool points;
        bool usersOwn;
    };
    for (const SCase& c : {SCase{"entered, nothing imported yet", 4, false, true},
                           SCase{"entered, imported", 4, true, true}, SCase{"no data, before a run", 8, false, false},
                           SCase{"measured", 1, true, true}}) {
        SCOPED_TRACE(c.what);
        CIsothermInteractiveEditor* editor = Open(c.type, 0, c.type == 4 ? 1 : 0, c.points);
        ASSERT_NE(editor, nullptr);
        for (const char* display : {"first display", "after a view switch"}) {
            SCOPED_TRACE(display);
            // The factor is typed while it is chosen (and with an entered free space), the
            // property file while the table is.
            const bool factor = data->GetFreeSpaceBlock().NonidealitySwitch == 1;
            const bool entered = data->GetFreeSpaceBlock().FreeSpaceType == EnumFreeSpaceType::Entered;
            const struct {
                int id;
                bool enabled;
            } controls[] = {{CGasCollFreespaceEditor::kTableButton, c.usersOwn},
                            {CGasCollFreespaceEditor::kFactorButton, c.usersOwn},
                            {CGasCollFreespaceEditor::kFactorEdit, c.usersOwn && (factor || entered)},
                            {CGasCollFreespaceEditor::kLoadButton, c.usersOwn && !factor}};
            for (const auto& control : controls) {
                QWidget* widget = Control(*editor, control.id);
                ASSERT_NE(widget, nullptr) << control.id;
                EXPECT_TRUE(widget->isVisibleTo(editor->GetWnd())) << control.id;
                EXPECT_EQ(widget->isEnabled(), control.enabled) << control.id;
                EXPECT_EQ(widget->toolTip(), c.usersOwn ? QString() : reason) << control.id;
            }
            window->SetView(0);
            window->SetView(2);
            QApplication::processEvents();
            editor = dynamic_cast<CIsothermInteractiveEditor*>(window->GetCurrentEditor());
            ASSERT_NE(editor, nullptr);
        }
    }
}

TEST_F(IsothermInteractiveEditorTest, TheMarkerTakesTheNearestPointOrItsDefaultPlace)
{
    using Filter = CIsothermInteractiveEditor::ESummaryFilter;
    struct SCase {
        Filter filter;
        double moveTo;
        double taken;
        std::uint16_t itemShown;
        double marker;  // the summary's working pressure after the run
    };
    const double fallback = 0.05 * 0.6366197730950255;
    const SCase cases[] = {
        {CIsothermInteractiveEditor::SurfaceArea, 0.04, fallback, 0, fallback},
        {CIsothermInteractiveEditor::SurfaceArea, 0.19, 0.2, 1, 0.2},
        {CIsothermInteractiveEditor::AdsorptionVolume, 0.19, 0.2, 1, 0.2},
        // The pore volume is read at the measured point nearest the pressure.
        {CIsothermInteractiveEditor::AdsorptionVolume, 0.02, fallback, 0, 0.05},
    };
    for (const SCase& c : cases) {
        CIsothermInteractiveEditor* editor = Open(4);
        ASSERT_NE(editor, nullptr);
        EXPECT_DOUBLE_EQ(editor->GetDefaultMarker(), 0.03183098865475128);
        editor->SetFilter(c.filter);
        editor->SetModified(false);
        editor->OnPointMoved(0, false, c.moveTo);
        EXPECT_DOUBLE_EQ(summary->GetSinglePointOption(c.filter), c.taken) << c.moveTo;
        const std::uint16_t shown = c.filter == CIsothermInteractiveEditor::SurfaceArea
                                        ? summary->showSinglePointArea
                                        : summary->showSinglePointAdsorptionVolume;
        EXPECT_EQ(shown, c.itemShown) << c.moveTo;
        EXPECT_TRUE(editor->IsModified()) << c.moveTo;
        for (std::int32_t pane : {CIsothermInteractiveEditor::kLinearPane, CIsothermInteractiveEditor::kLogPane}) {
            CReportGraphPointWin* points = editor->GetPointWindow(pane);
            ASSERT_NE(points, nullptr);
            ASSERT_EQ(points->GetPointCount(), 1);
            EXPECT_DOUBLE_EQ(points->GetPoint(0), c.marker) << c.moveTo;
        }
    }
}

TEST_F(IsothermInteractiveEditorTest, AMoveOntoThePressureInUseRecordsNothing)
{
    CIsothermInteractiveEditor* editor = Open(4);
    ASSERT_NE(editor, nullptr);
    editor->SetFilter(CIsothermInteractiveEditor::AdsorptionVolume);
    const double option = summary->GetSinglePointOption(CIsothermInteractiveEditor::AdsorptionVolume);
    const double used = summary->GetSinglePointPressure(CIsothermInteractiveEditor::AdsorptionVolume);
    ASSERT_DOUBLE_EQ(used, 0.3);
    editor->SetModified(false);
    editor->OnPointMoved(0, true, 0.31);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(summary->GetSinglePointOption(CIsothermInteractiveEditor::AdsorptionVolume), option);
}

TEST_F(IsothermInteractiveEditorTest, TheAbsolutePlotShowsNoMarkerAndNoTable)
{
    struct SCase {
        std::uint16_t plotType;
        int markers;
        bool rows;
    };
    for (const SCase& c : {SCase{0, 1, true}, SCase{1, 0, false}}) {
        CIsothermInteractiveEditor* editor = Open(4, c.plotType);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetPointWindow(CIsothermInteractiveEditor::kLinearPane)->GetPointCount(), c.markers);
        EXPECT_EQ(editor->GetPointWindow(CIsothermInteractiveEditor::kLogPane)->GetPointCount(), c.markers);
        const CReportParamTable* table = editor->GetOptionsTable();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetNameColumn()->GetCount() > 0, c.rows) << c.plotType;
        EXPECT_EQ(table->GetTable()->IsTitleShown(), c.rows) << c.plotType;
        // The marker choice follows the relative plot.
        EXPECT_EQ(IsEnabled(*editor, 12202), c.plotType == 0);
    }
}

TEST_F(IsothermInteractiveEditorTest, WhileAnAnalysisRunsTheIsothermIsRefilledOnlyWhenItLags)
{
    struct SCase {
        std::uint16_t type;
        int countAfter;
    };
    for (const SCase& c : {SCase{2, 4}, SCase{4, 3}}) {
        CIsothermInteractiveEditor* editor = Open(c.type);
        ASSERT_NE(editor, nullptr);
        GAD* first = editor->GetIsotherms()->GetAt(0);
        first->Points.SetSize(3);
        first->AllPoints.SetSize(3);
        first->AdsorptionCount = 3;
        ASSERT_TRUE(first->IsTrimmed());
        editor->OnResultsChanged();
        EXPECT_EQ(FirstCount(*editor), c.countAfter) << c.type;
    }
}

TEST_F(IsothermInteractiveEditorTest, TheClipboardImportReadsUnicodeTextAsTheTextImportDoes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        std::u16string text;
        bool result;
        int points;
        bool modified;
        int notices;
    };
    const SCase cases[] = {
        {"no text", u"", true, 4, false, 0},
        {"not an isotherm", u"some words\n1 2\n", false, 4, false, 0},
        {"superscript three", u"Relative Pressure\tQuantity (cm\u00B3/g)\n0.1\t61\n0.2\t71\n0.4\t91\n", true, 3, true,
         1},
    };
    for (const SCase& c : cases) {
        CIsothermInteractiveEditor* editor = Open(4);
        ASSERT_NE(editor, nullptr);
        CCountingListener listener;
        data->AddListener(&listener);
        editor->SetModified(false);
        QGuiApplication::clipboard()->setText(ToQString(CStr(c.text)));
        EXPECT_EQ(editor->PasteFromClipboard(), c.result) << c.name;
        EXPECT_EQ(FirstCount(*editor), c.points) << c.name;
        EXPECT_EQ(editor->IsModified(), c.modified) << c.name;
        EXPECT_EQ(listener.count, c.notices) << c.name;
        data->RemoveListener(&listener);
    }
}

TEST_F(IsothermInteractiveEditorTest, ATextFileImportTakesTheFilesPoints)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path good = folder / "vestra-h66b-isotherm.TXT";
    const std::filesystem::path bad = folder / "vestra-h66b-words.TXT";
    std::ofstream(good, std::ios::binary) << "Relative Pressure  Quantity (cm\xB3/g)\r\n0.1 61\r\n0.2 71\r\n";
    std::ofstream(bad, std::ios::binary) << "no isotherm here\r\n";
    // As a Windows editor saves UTF-8: the mark is read as one, "cm³/g" as the unit.
    const std::filesystem::path marked = folder / "vestra-h166-marked.TXT";
    std::ofstream(marked, std::ios::binary) << "\xEF\xBB\xBF" "Relative Pressure  Quantity (cm\xC2\xB3/g)\r\n0.1 61\r\n"
                                               "0.2 71\r\n0.3 75\r\n";
    struct SCase {
        const char* name;
        std::string path;
        bool result;
        int points;
        bool modified;
    };
    const SCase cases[] = {
        {"cancelled", "", false, 4, false},
        {"missing", (folder / "vestra-h66b-none.TXT").string(), false, 4, false},
        {"not an isotherm", bad.string(), false, 4, false},
        {"isotherm", good.string(), true, 2, true},
        {"UTF-8 with a byte-order mark", marked.string(), true, 3, true},
    };
    for (const SCase& c : cases) {
        ASSERT_NE(Open(4), nullptr);
        auto isotherms = std::make_shared<CGasAdsReportGen>(*sample);
        auto* editor = new CAnsweredIsothermEditor(*isotherm, summary, *data, isotherms, window,
                                                   sample->GetSampleInformation(), CIsothermInteractiveEditor::kTemplate);
        CCountingListener listener;
        data->AddListener(&listener);
        editor->SetModified(false);
        editor->answer = CStr::FromUtf8(c.path);
        EXPECT_EQ(editor->ImportTextFile(), c.result) << c.name;
        EXPECT_EQ(isotherms->GetAt(0)->AdsorptionCount, c.points) << c.name;
        EXPECT_EQ(editor->IsModified(), c.modified) << c.name;
        EXPECT_EQ(listener.count, c.result ? 1 : 0) << c.name;
        data->RemoveListener(&listener);
    }
    std::filesystem::remove(good);
    std::filesystem::remove(bad);
    std::filesystem::remove(marked);
}

// A file the dialog offered that cannot be read (a folder, a file that fails as it is read)
// is told with its path, as the other table loads tell it, and nothing changes.
TEST_F(IsothermInteractiveEditorTest, AFileThatCannotBeReadIsToldAndImportsNothing)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vestra-h166-folder.TXT";
    std::filesystem::create_directories(folder);
    ASSERT_NE(Open(4), nullptr);
    auto isotherms = std::make_shared<CGasAdsReportGen>(*sample);
    auto* editor = new CAnsweredIsothermEditor(*isotherm, summary, *data, isotherms, window,
                                               sample->GetSampleInformation(), CIsothermInteractiveEditor::kTemplate);
    CCountingListener listener;
    data->AddListener(&listener);
    editor->SetModified(false);
    record->shown.clear();
    editor->answer = CStr::FromUtf8(folder.string());
    EXPECT_FALSE(editor->ImportTextFile());
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(listener.count, 0);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].text, "The file " + folder.string() + " could not be read or written.");
    data->RemoveListener(&listener);
    std::filesystem::remove(folder);
}

// A file with a line that is no point is refused as a whole: the sample's points stay as
// the file stores them, byte for byte, the page is not modified and the message names the
// file, the line and its fault. A good file's points are the file's numbers.
TEST_F(IsothermInteractiveEditorTest, ARefusedFileStoresNothingAndAGoodOneItsNumbers)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path refused = folder / "vestra-h160-refused.TXT";
    const std::filesystem::path good = folder / "vestra-h160-good.TXT";
    const std::string header = "Relative Pressure  Quantity Adsorbed (cm3/g STP)\r\n";
    std::ofstream(refused, std::ios::binary) << header << "0.0500 20.5\r\n0.1l0 24.8381\r\n0.2 30\r\n";
    std::ofstream(good, std::ios::binary) << header << "0.0500 20.5\r\n0.1 24.8381\r\n0.2 30\r\n";
    const auto storedPoints = [this] {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(data->GetPressTable().Write(out));
        return out.str();
    };

    ASSERT_NE(Open(4), nullptr);
    auto isotherms = std::make_shared<CGasAdsReportGen>(*sample);
    auto* editor = new CAnsweredIsothermEditor(*isotherm, summary, *data, isotherms, window,
                                               sample->GetSampleInformation(), CIsothermInteractiveEditor::kTemplate);
    CCountingListener listener;
    data->AddListener(&listener);
    editor->SetModified(false);
    const std::string before = storedPoints();
    record->shown.clear();
    editor->answer = CStr::FromUtf8(refused.string());
    EXPECT_FALSE(editor->ImportTextFile());
    EXPECT_EQ(storedPoints(), before);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(listener.count, 0);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].text,
              "The isotherm could not be imported from vestra-h160-refused.TXT.\n\nLine 3: '0.1l0' is not a "
              "number.\n\nNothing was imported: the sample keeps its points.");

    record->shown.clear();
    editor->answer = CStr::FromUtf8(good.string());
    EXPECT_TRUE(editor->ImportTextFile());
    EXPECT_TRUE(record->shown.empty());
    EXPECT_EQ(listener.count, 1);
    const double relative[] = {0.05, 0.1, 0.2};
    const double adsorbed[] = {20.5, 24.8381, 30.0};
    ASSERT_EQ(data->GetPointCount(), 3);
    for (std::uint16_t row = 0; row < 3; ++row) {
        const CPressureData& point = data->GetPressTable().GetPoints().GetRow(row);
        EXPECT_EQ(*point.GetColumn(NPressureData::relativePressure), relative[row]) << row;
        EXPECT_EQ(*point.GetColumn(NPressureData::volumeAdsorbed), adsorbed[row]) << row;
    }
    data->RemoveListener(&listener);
    std::filesystem::remove(refused);
    std::filesystem::remove(good);
}

TEST_F(IsothermInteractiveEditorTest, AnEnteredSampleMassGoesToTheSample)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CIsothermInteractiveEditor* editor = Open(4);
    ASSERT_NE(editor, nullptr);
    Enter(*editor, CIsothermInteractiveEditor::kSampleMass, "2", 12200);
    EXPECT_DOUBLE_EQ(sample->GetSampleInformation()->m_mass.m_sampleMass.GetValue(), 2.0);
    EXPECT_EQ(editor->GetIsotherms()->GetAt(0)->AdsorptionCount, 4);
}

// Choosing the pressure already shown changes nothing, so the sample stays unmodified;
// the other pressure is a change of the sample's isotherm report.
TEST_F(IsothermInteractiveEditorTest, ChoosingThePressureShownLeavesTheSampleUnmodified)
{
    CIsothermInteractiveEditor* editor = Open(4);
    ASSERT_NE(editor, nullptr);
    editor->SetModified(false);
    ASSERT_TRUE(IsChecked(*editor, 12200));
    Click(*editor, 12200);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(isotherm->GetInterPlotType(), CIsothermReportType::RelativePressure);
    Click(*editor, 12201);
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(isotherm->GetInterPlotType(), CIsothermReportType::AbsolutePressure);
}

// A sample that becomes manually entered reduces with the entered pair, as a measured run
// that measured nothing does, and the page names it: the import completes its points with
// that pair, so choosing Entered then asks nothing and changes no quantity.
TEST_F(IsothermInteractiveEditorTest, ManuallyEnteredDataUseTheEnteredPairThePageNames)
{
    ASSERT_NE(Open(4, 0, 1, false), nullptr);
    const CGasCollFreespace& block = data->GetFreeSpaceBlock();
    ASSERT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Measured);
    EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), block.EnteredWarmFreeSpace.GetValue());
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), block.EnteredColdFreeSpace.GetValue());
    data->StoreImportedPoints(true, {0.1, 0.5, 0.9}, {40.0, 70.0, 88.9398});
    auto isotherms = std::make_shared<CGasAdsReportGen>(*sample);
    auto* editor = new CAnsweredIsothermEditor(*isotherm, summary, *data, isotherms, window,
                                               sample->GetSampleInformation(), CIsothermInteractiveEditor::kTemplate);
    const QWidget* warm = Control(*editor, CGasCollFreespaceEditor::kMeasuredWarmText);
    ASSERT_NE(warm, nullptr);
    EXPECT_EQ(warm->property("text").toString().toStdString(),
              "Measured warm: --- (the data use " + block.EnteredWarmFreeSpace.FormatWithUnits().ToUtf8() + ")");

    record->shown.clear();
    record->answer = CLogMessage::No;
    Click(*editor, 102);
    EXPECT_TRUE(record->shown.empty());
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_NEAR(*data->GetPressTable().GetPoints().GetRow(2).GetColumn(NPressureData::volumeAdsorbed), 88.9398, 1e-9);
}

// A measured type that no run measured says which pair the data use in its place.
TEST_F(IsothermInteractiveEditorTest, TheMeasuredTextsShowThePairTheDataUse)
{
    CAnsweredIsothermEditor* editor = OpenImportedOverAMeasuredType();
    ASSERT_NE(editor, nullptr);
    DFreespaceVolume one;
    one.SetRawValue(1.0);
    const std::string used = " (the data use " + one.FormatWithUnits().ToUtf8() + ")";
    const auto caption = [&](int id) { return Control(*editor, id)->property("text").toString().toStdString(); };
    EXPECT_EQ(caption(CGasCollFreespaceEditor::kMeasuredWarmText), "Measured warm: ---" + used);
    EXPECT_EQ(caption(CGasCollFreespaceEditor::kMeasuredColdText), "Measured cold: ---" + used);
}

// Choosing Entered would reduce the imported points with 15 and 45 cm3 in place of 1 and 1:
// the user is asked first, No the default; No keeps the quantities byte for byte, the type
// and the page unmodified; Yes recomputes them.
TEST_F(IsothermInteractiveEditorTest, ChoosingEnteredAsksBeforeRecomputingTheImportedQuantities)
{
    CAnsweredIsothermEditor* editor = OpenImportedOverAMeasuredType();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(IsChecked(*editor, 100));
    ASSERT_TRUE(IsEnabled(*editor, 102));
    const std::string before = StoredPoints();
    EXPECT_NEAR(*data->GetPressTable().GetPoints().GetRow(2).GetColumn(NPressureData::volumeAdsorbed), 88.9398, 1e-9);
    editor->SetModified(false);
    record->shown.clear();
    record->answer = CLogMessage::No;
    Click(*editor, 102);
    ASSERT_EQ(record->shown.size(), 1u);
    const ShownMessage& question = record->shown[0];
    EXPECT_EQ(question.style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(question.text.rfind("This change recomputes 3 of the quantities adsorbed that were imported or typed", 0),
              0u)
        << question.text;
    EXPECT_NE(question.text.find(", 88.9398 "), std::string::npos) << question.text;
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(data->GetFreeSpaceBlock().FreeSpaceType, EnumFreeSpaceType::Measured);
    EXPECT_TRUE(IsChecked(*editor, 100));
    EXPECT_FALSE(IsChecked(*editor, 102));
    EXPECT_FALSE(editor->IsModified());
    EXPECT_NEAR(*editor->GetIsotherms()->GetAt(0)->Points.GetRow(2).GetColumn(NPressureData::volumeAdsorbed), 88.9398,
                1e-9);

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    Click(*editor, 102);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(data->GetFreeSpaceBlock().FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_TRUE(editor->IsModified());
    const double recomputed = *data->GetPressTable().GetPoints().GetRow(2).GetColumn(NPressureData::volumeAdsorbed);
    EXPECT_LT(recomputed, 88.9398 - 1.0);
    EXPECT_NE(record->shown[0].text.find(" becomes "), std::string::npos);
}

// The page's sample mass turns the doses into quantities per gram: asked first too.
TEST_F(IsothermInteractiveEditorTest, ASampleMassThatRecomputesImportedQuantitiesIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CAnsweredIsothermEditor* editor = OpenImportedOverAMeasuredType();
    ASSERT_NE(editor, nullptr);
    const double mass = sample->GetSampleInformation()->m_mass.m_sampleMass.GetValue();
    const std::string before = StoredPoints();
    const std::string shown = Text(*editor, CIsothermInteractiveEditor::kSampleMass);
    editor->SetModified(false);
    record->shown.clear();
    record->answer = CLogMessage::No;
    Enter(*editor, CIsothermInteractiveEditor::kSampleMass, "2", 12200);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(sample->GetSampleInformation()->m_mass.m_sampleMass.GetValue(), mass);
    EXPECT_EQ(StoredPoints(), before);
    // Nothing new to save: the page is as unmarked as it was, the kept mass shown.
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(Text(*editor, CIsothermInteractiveEditor::kSampleMass), shown);

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    Enter(*editor, CIsothermInteractiveEditor::kSampleMass, "2", 12200);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(sample->GetSampleInformation()->m_mass.m_sampleMass.GetValue(), 2.0);
    EXPECT_TRUE(editor->IsModified());
}

// The cold free space typed on the page splits the doses again: the quantities typed under
// the entered 15 and 45 cm3 would change, which is asked first. No keeps 45 cm3, shown and
// held, the points byte for byte and the page as unmarked as it was; Yes takes 50 cm3.
TEST_F(IsothermInteractiveEditorTest, ATypedFreeSpaceThatRecomputesImportedQuantitiesIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CAnsweredIsothermEditor* editor = OpenImportedOverAMeasuredType();
    ASSERT_NE(editor, nullptr);
    record->answer = CLogMessage::Yes;
    Click(*editor, 102);
    ASSERT_EQ(data->GetFreeSpaceBlock().FreeSpaceType, EnumFreeSpaceType::Entered);
    // The points typed again under the entered free space, reduced as they stand.
    data->StoreImportedPoints(true, {0.1, 0.5, 0.9}, {40.0, 70.0, 88.9398});
    data->UpdateThermTransCorrection();
    editor->SetModified(false);
    const int cold = CGasCollFreespaceEditor::kColdEdit;
    ASSERT_TRUE(IsEnabled(*editor, cold));
    const std::string before = StoredPoints();
    const std::string reduced = ReducedPoints();
    const std::string shown = Text(*editor, cold);

    record->shown.clear();
    record->answer = CLogMessage::No;
    Enter(*editor, cold, "50", CIsothermInteractiveEditor::kSampleMass);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(record->shown[0].text.rfind("This change recomputes 3 of the quantities adsorbed", 0), 0u)
        << record->shown[0].text;
    EXPECT_EQ(data->GetFreeSpaceBlock().EnteredColdFreeSpace.GetValue(), 45.0);
    EXPECT_EQ(Text(*editor, cold), shown);
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(ReducedPoints(), reduced);
    EXPECT_FALSE(editor->IsModified());

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    Enter(*editor, cold, "50", CIsothermInteractiveEditor::kSampleMass);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(data->GetFreeSpaceBlock().EnteredColdFreeSpace.GetValue(), 50.0);
    EXPECT_NE(ReducedPoints(), reduced);
    EXPECT_TRUE(editor->IsModified());
}

// The p° and the temperature on the p° and temperature page reduce the imported points
// again: the relative pressures (p°) or the quantities (the temperature splits the free
// space). Each is asked first, No the default; No keeps the points byte for byte and the
// value shown and held as it was; Yes recomputes them.
TEST_F(IsothermInteractiveEditorTest, APoOrTemperatureThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using po_editor_gui::kEnteredPoEdit;
    using po_editor_gui::kTemperatureEdit;
    struct SCase {
        int control;
        int leaveTo;
        const char* typed;
        const char* question;
    };
    const SCase cases[] = {
        {kEnteredPoEdit, kTemperatureEdit, "700", "This change recomputes 5 of the relative pressures"},
        {kTemperatureEdit, kEnteredPoEdit, "87.3", "This change recomputes 5 of the quantities adsorbed"},
    };
    // The nonideality factor's path, whose cold zone the temperature sets.
    programFlags = {CGasCollFreespace::kOptionNonidealityFactor};
    for (const SCase& c : cases) {
        CAnsweredIsothermEditor* editor = OpenImportedWithEnteredPo();
        ASSERT_NE(editor, nullptr);
        CVXBaseView* page = OpenPoPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(IsEnabled(*page, c.control)) << c.typed;
        const CGasCollPoAndT& block = data->GetPoAndT();
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();
        const std::string shown = Text(*page, c.control);
        ASSERT_FALSE(page->IsModified()) << c.typed;

        record->shown.clear();
        record->answer = CLogMessage::No;
        Enter(*page, c.control, c.typed, c.leaveTo);
        ASSERT_EQ(record->shown.size(), 1u) << c.typed;
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind(c.question, 0), 0u) << record->shown[0].text;
        EXPECT_EQ(StoredPoints(), before) << c.typed;
        EXPECT_EQ(ReducedPoints(), reduced) << c.typed;
        EXPECT_EQ(block.enteredPo.GetValue(), 760.0);
        EXPECT_EQ(block.enteredTemperature.GetValue(), 77.35);
        EXPECT_EQ(Text(*page, c.control), shown);
        EXPECT_FALSE(page->IsModified()) << c.typed;

        record->shown.clear();
        record->answer = CLogMessage::Yes;
        Enter(*page, c.control, c.typed, c.leaveTo);
        ASSERT_EQ(record->shown.size(), 1u) << c.typed;
        EXPECT_NE(ReducedPoints(), reduced) << c.typed;
        EXPECT_NE(Text(*page, c.control), shown);
        EXPECT_TRUE(page->IsModified()) << c.typed;
    }
}

// A choice on the p° page that recomputes the imported points (entered p° with the
// temperature from p°, or p° from the entered temperature, both over 760 mmHg and 77.35 K)
// is asked first: No keeps the entered pair checked, the block, the points byte for byte and
// the page as unmarked as it was; Yes takes the choice and marks the page.
TEST_F(IsothermInteractiveEditorTest, APoChoiceRefusedLeavesThePageAsItWas)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using namespace po_editor;
    constexpr int kFirstChoice = 11710;  // the combined choices' first button
    programFlags = {CGasCollFreespace::kOptionNonidealityFactor};
    for (const int choice : {eSelEnteredCalculatedT, eSelFromTemperature}) {
        SCOPED_TRACE(choice);
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        CVXBaseView* page = OpenPoPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(IsChecked(*page, kFirstChoice + eSelEntered));
        ASSERT_TRUE(IsEnabled(*page, kFirstChoice + choice));
        ASSERT_FALSE(page->IsModified());
        const CGasCollPoAndT& block = data->GetPoAndT();
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();

        record->shown.clear();
        record->answer = CLogMessage::No;
        Click(*page, kFirstChoice + choice);
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(block.PoType, 0);
        EXPECT_EQ(block.temperatureType, 0);
        EXPECT_TRUE(IsChecked(*page, kFirstChoice + eSelEntered));
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
        EXPECT_FALSE(page->IsModified());

        record->shown.clear();
        record->answer = CLogMessage::Yes;
        Click(*page, kFirstChoice + choice);
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_TRUE(IsChecked(*page, kFirstChoice + choice));
        EXPECT_NE(ReducedPoints(), reduced);
        EXPECT_TRUE(page->IsModified());
    }
}

// The p° page's Cancel puts back the block as the page found it, 760 mmHg, and the points
// with it byte for byte, also after a p° refused (No over 650 mmHg, which puts the block
// back as last accepted) that followed one taken (Yes to 700 mmHg).
TEST_F(IsothermInteractiveEditorTest, ThePoPagesCancelPutsItsBlockBackAfterARefusedValue)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using po_editor_gui::kEnteredPoEdit;
    using po_editor_gui::kTemperatureEdit;
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    CVXBaseView* page = OpenPoPage();
    ASSERT_NE(page, nullptr);
    const CGasCollPoAndT& block = data->GetPoAndT();
    const std::string before = StoredPoints();
    const std::string reduced = ReducedPoints();

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    Enter(*page, kEnteredPoEdit, "700", kTemperatureEdit);
    ASSERT_EQ(record->shown.size(), 1u);
    ASSERT_EQ(block.enteredPo.GetValue(), 700.0);
    // p/p° 0.9 at 760 mmHg becomes 0.9 x 760 / 700.
    ASSERT_NEAR(LastRelative(), 0.9 * 760.0 / 700.0, 1e-9);
    record->shown.clear();
    record->answer = CLogMessage::No;
    Enter(*page, kEnteredPoEdit, "650", kTemperatureEdit);
    ASSERT_EQ(record->shown.size(), 1u);
    ASSERT_EQ(block.enteredPo.GetValue(), 700.0);

    record->shown.clear();
    CContainer* child = window->GetChild(window->FindChild(static_cast<int>(page->GetTemplateId())));
    ASSERT_NO_FATAL_FAILURE(CancelWindow(child));
    EXPECT_EQ(block.enteredPo.GetValue(), 760.0);
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(ReducedPoints(), reduced);
    EXPECT_NEAR(LastRelative(), 0.9, 1e-12);
}

// The sample mass typed under Sample Information turns the doses into quantities per gram:
// asked first, No keeping the mass and the points byte for byte.
TEST_F(IsothermInteractiveEditorTest, ASampleInformationMassThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    CSampleInformationBase& info = *sample->GetSampleInformation();
    auto* editor = new CGasAdsSmpInfoEditor(window, info, sample->GetHub(), sample->GetFileSpec());
    const SMassControlIds ids;
    ASSERT_TRUE(IsEnabled(*editor, ids.sampleMass));
    const double mass = info.m_mass.m_sampleMass.GetValue();
    const double gross = info.m_mass.m_grossMass.GetValue();
    const std::string before = StoredPoints();
    const std::string reduced = ReducedPoints();
    const std::string shown = Text(*editor, ids.sampleMass);
    ASSERT_FALSE(editor->IsModified());

    record->shown.clear();
    record->answer = CLogMessage::No;
    Enter(*editor, ids.sampleMass, "2", ids.density);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(record->shown[0].text.rfind("This change recomputes 5 of the quantities adsorbed", 0), 0u)
        << record->shown[0].text;
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), mass);
    EXPECT_EQ(info.m_mass.m_grossMass.GetValue(), gross);
    EXPECT_EQ(Text(*editor, ids.sampleMass), shown);
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(ReducedPoints(), reduced);
    // Nothing new to save: the form is as unmarked as it was.
    EXPECT_FALSE(editor->IsModified());

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    Enter(*editor, ids.sampleMass, "2", ids.density);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 2.0);
    EXPECT_NE(ReducedPoints(), reduced);
    EXPECT_TRUE(editor->IsModified());

    // A second mass refused keeps the mark of the 2 g that stands, and shows 2 g again.
    const std::string taken = Text(*editor, ids.sampleMass);
    record->shown.clear();
    record->answer = CLogMessage::No;
    Enter(*editor, ids.sampleMass, "3", ids.density);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 2.0);
    EXPECT_EQ(Text(*editor, ids.sampleMass), taken);
    EXPECT_TRUE(editor->IsModified());
}

// The report options' thermal-transpiration correction moves the pressures at the sample,
// and so the imported relative pressures below 1 mmHg: asked first, No keeping the switch
// off and the points byte for byte.
TEST_F(IsothermInteractiveEditorTest, AThermalTranspirationSwitchThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    programFlags = {CGasAdsReportOpt::kThermTransOption};
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    CGasAdsReportOpt& options = *sample->GetReportOptions();
    auto* editor = new CGasAdsReportOptEditor(CGasAdsReportOptEditor::kTemplateId, options, window);
    ASSERT_TRUE(IsEnabled(*editor, CGasAdsReportOptEditor::kThermTransCheck));
    ASSERT_FALSE(IsChecked(*editor, CGasAdsReportOptEditor::kThermTransCheck));
    ASSERT_FALSE(editor->IsModified());
    const std::string before = StoredPoints();
    const std::string reduced = ReducedPoints();

    record->shown.clear();
    record->answer = CLogMessage::No;
    Click(*editor, CGasAdsReportOptEditor::kThermTransCheck);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(record->shown[0].text.rfind("This change recomputes ", 0), 0u) << record->shown[0].text;
    EXPECT_NE(record->shown[0].text.find(" of the relative pressures "), std::string::npos) << record->shown[0].text;
    EXPECT_EQ(options.GetUseThermTransCorrection(), 0);
    EXPECT_FALSE(IsChecked(*editor, CGasAdsReportOptEditor::kThermTransCheck));
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(ReducedPoints(), reduced);
    EXPECT_FALSE(editor->IsModified());

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    Click(*editor, CGasAdsReportOptEditor::kThermTransCheck);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(options.GetUseThermTransCorrection(), 1);
    EXPECT_NE(ReducedPoints(), reduced);
    EXPECT_TRUE(editor->IsModified());
}

// A report-options file whose smoothing of the isotherm is on, chosen in the report options'
// form or in the simple sample editor, would read the low pressures of the imported points
// off a smoothed curve: their relative pressures and quantities stay, the pressures at the
// sample (which the absolute-pressure reports show) move, so the question names those. The
// points lie on a line through the origin below p/p° 0.1 (1.52 mmHg per cm3/g): the
// smoothing then gives each pressure times the sum of its kernel, 0.9999996, for the seven
// points up to 0.9 of the last quantity below 0.1 (36 of 40 cm3/g), 53.2 mmHg at 0.07
// becoming 53.19997872 mmHg; 0.08 and above stay. No keeps the switch off and every
// pressure as entered; Yes smooths them. Either way the points' stored bytes (measured
// pressures, relative pressures, doses) stay: the file keeps what was entered. The same file
// again moves nothing and asks nothing.
TEST_F(IsothermInteractiveEditorTest, AReportOptionsFileThatSmoothsImportedPressuresIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SForm {
        const char* name;
        bool simple;
        int combo;
    };
    const SForm forms[] = {
        {"the report options' form", false, CROBaseEditor::kReportFileId},
        {"the simple sample editor", true, CGasAdsSimpleSampleEditor::kReportsCombo},
    };
    const std::vector<double> relative{0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.2, 0.5, 0.9};
    const std::vector<double> quantities{5, 10, 15, 20, 25, 30, 35, 40, 60, 80, 90};
    constexpr double kKernelSum = 0.9999996;
    constexpr std::size_t kSmoothed = 7;
    for (const SForm& f : forms) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        data->StoreImportedPoints(true, relative, quantities);
        data->UpdateThermTransCorrection();
        const SPointQuantities entered = ReadPointQuantities(*data);
        ASSERT_EQ(entered.pressure.size(), relative.size());
        for (std::size_t i = 0; i < relative.size(); ++i)
            ASSERT_NEAR(entered.pressure[i], 760.0 * relative[i], 1e-9);
        // The other file: the options as they stand with the smoothing on.
        CGasAdsReportOpt& options = *sample->GetReportOptions();
        ASSERT_FALSE(options.GetSmoothIsotherm());
        options.SetSmoothIsotherm(true);
        const CFileSpec smoothing = Spec(("smooth" + std::to_string(documents.size()) + ".RPO").c_str());
        ASSERT_TRUE(options.SaveAs(smoothing, 1));
        options.SetSmoothIsotherm(false);
        // The simple editor's combo gives the file through its Browse...; the form's combo
        // offers the library's files, so the form is handed the file as its combo hands it.
        CVXBaseView* form = nullptr;
        CGasAdsReportOptEditor* optionsForm = nullptr;
        if (f.simple)
            form = new CGasAdsSimpleSampleEditor(CGasAdsSimpleSampleEditor::kSampleTemplate, *sample, window);
        else
            form = optionsForm = new CGasAdsReportOptEditor(CGasAdsReportOptEditor::kTemplateId, options, window);
        QApplication::processEvents();
        SBrowse before;
        if (f.simple) {
            ASSERT_NO_FATAL_FAILURE(ArmBrowse(Control(*form, f.combo), smoothing, before));
        } else {
            before.points = StoredPoints();
            before.reduced = ReducedPoints();
        }
        const auto choose = [&](CLogMessage::Answer answer) {
            record->shown.clear();
            record->answer = answer;
            if (optionsForm != nullptr)
                optionsForm->OnReportFileChosen(smoothing);
            else
                before.combo->setCurrentIndex(before.combo->count() - 1);
            QApplication::processEvents();
        };

        choose(CLogMessage::No);
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        const std::string& question = record->shown[0].text;
        EXPECT_EQ(question.rfind("This change recomputes 7 of the pressures that were imported or typed: ", 0), 0u)
            << question;
        EXPECT_NE(question.find("At p/p° 0.07000, 53.20000 mmHg becomes 53.19998 mmHg."), std::string::npos)
            << question;
        EXPECT_FALSE(options.GetSmoothIsotherm());
        EXPECT_EQ(ReadPointQuantities(*data).pressure, entered.pressure);
        EXPECT_EQ(ReducedPoints(), before.reduced);
        EXPECT_EQ(StoredPoints(), before.points);

        choose(CLogMessage::Yes);
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_TRUE(options.GetSmoothIsotherm());
        const SPointQuantities smoothed = ReadPointQuantities(*data);
        ASSERT_EQ(smoothed.pressure.size(), relative.size());
        for (std::size_t i = 0; i < relative.size(); ++i) {
            SCOPED_TRACE(i);
            const double factor = i < kSmoothed ? kKernelSum : 1.0;
            EXPECT_NEAR(smoothed.pressure[i], factor * 760.0 * relative[i], 1e-9);
        }
        EXPECT_EQ(ReducedPoints(), before.reduced);
        EXPECT_EQ(StoredPoints(), before.points);
        data->ReduceWithSample();
        EXPECT_EQ(StoredPoints(), before.points);
        EXPECT_TRUE(form->IsModified());

        choose(CLogMessage::No);
        SetComboBrowseFunction({});
        EXPECT_FALSE(Asked());
        EXPECT_TRUE(options.GetSmoothIsotherm());
    }
}

// The Adsorptive page's values that the reduction of the imported points takes ask first,
// with the same question, No the default: the hard-sphere diameter moves the pressures
// corrected for thermal transpiration, the density conversion factor the adsorbed phase's
// volume. No puts the value and the points back byte for byte, the typed 88.9398 cm3/g at
// 0.9 kept; Yes recomputes them. A value the reduction does not take (the cross-sectional
// area, the molecular weight) asks nothing and leaves the points as they were.
TEST_F(IsothermInteractiveEditorTest, AnAdsorptiveValueThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Form = CGasAdsAdsorptiveDataEditor;
    struct SCase {
        const char* name;
        int control;
        const char* typed;
        double CAdsorptiveDataSubset::SData::*member;
        double held;  // the value typed as the record holds it
        const char* question;
    };
    // The diameter is shown in nm and held in angstrom.
    const SCase cases[] = {
        {"diameter", Form::kHardSphereDiameter, "0.5", &CAdsorptiveDataSubset::SData::hardSphereDiameter, 5.0,
         "This change recomputes "},
        {"density", Form::kDensityConversionFactor, "0.01", &CAdsorptiveDataSubset::SData::densityConversionFactor,
         0.01, "This change recomputes 5 of the quantities adsorbed"},
    };
    // The thermal-transpiration option and the entered nonideality factor's controls.
    programFlags = {CGasAdsReportOpt::kThermTransOption, NAdsorptiveFlags::kFlagEnteredNonideality};
    for (const SCase& c : cases) {
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr) << c.name;
        CAnalysisCondAdsorptiveData& gas = *sample->GetAnalysisAdsorptive();
        // The factors are typed while the correction is by them (the form enables them so);
        // the points are reduced through the gas data, which take the adsorbed phase's
        // volume out, and with the pressures corrected for thermal transpiration.
        gas.GetData().compressibilityCorrection = CAdsorptiveDataSubset::eCorrectionByNonidealityFactor;
        data->GetFreeSpaceBlock().NonidealitySwitch = 0;
        data->GetCompressibilityContainer().useFSCorrection = 1;
        sample->GetReportOptions()->SetUseThermTransCorrection(1);
        ImportAgain();
        ASSERT_NEAR(LastQuantity(), 88.9398, 1e-9) << c.name;
        Form* page = OpenAdsorptivePage();
        ASSERT_NE(page, nullptr) << c.name;
        ASSERT_TRUE(IsEnabled(*page, c.control)) << c.name;
        const double kept = gas.GetData().*c.member;
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();
        const std::string shown = Text(*page, c.control);
        ASSERT_FALSE(page->IsModified()) << c.name;

        record->shown.clear();
        record->answer = CLogMessage::No;
        Enter(*page, c.control, c.typed, Form::kCrossSectionalArea);
        ASSERT_EQ(record->shown.size(), 1u) << c.name;
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind(c.question, 0), 0u) << record->shown[0].text;
        EXPECT_EQ(gas.GetData().*c.member, kept) << c.name;
        EXPECT_EQ(Text(*page, c.control), shown) << c.name;
        EXPECT_EQ(StoredPoints(), before) << c.name;
        EXPECT_EQ(ReducedPoints(), reduced) << c.name;
        EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9) << c.name;
        EXPECT_FALSE(page->IsModified()) << c.name;

        record->shown.clear();
        record->answer = CLogMessage::Yes;
        Enter(*page, c.control, c.typed, Form::kCrossSectionalArea);
        ASSERT_EQ(record->shown.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(gas.GetData().*c.member, c.held) << c.name;
        EXPECT_NE(ReducedPoints(), reduced) << c.name;
        EXPECT_TRUE(page->IsModified()) << c.name;

        // Not taken by the reduction: nothing asked, nothing recomputed.
        const std::string now = ReducedPoints();
        record->shown.clear();
        ASSERT_TRUE(IsEnabled(*page, Form::kMolecularWeight)) << c.name;
        Enter(*page, Form::kCrossSectionalArea, "0.2", c.control);
        Enter(*page, Form::kMolecularWeight, "30", c.control);
        EXPECT_TRUE(record->shown.empty()) << c.name;
        EXPECT_DOUBLE_EQ(gas.GetCrossSectionalArea(), 0.2) << c.name;
        EXPECT_DOUBLE_EQ(gas.GetMolecularWeight().GetValue(), 30.0) << c.name;
        EXPECT_EQ(ReducedPoints(), now) << c.name;
    }
}

// The Psat table window the Adsorptive page opens: where the p° the points are reduced with
// comes from the table (p° calculated from the bath temperature, 77.35 K), a change of the
// table recomputes the imported relative pressures and is asked first, No the default. Each
// table holds 760 mmHg at 77.35 K, so p° is 760 mmHg and the last point's p/p° 0.9:
// - 800 typed over that 760 makes p° 800, and p/p° 0.9 becomes 0.9 x 760 / 800 = 0.855;
// - with 700 mmHg at 77 K and 900 at 79 K beside it, deleting the 760 leaves the two-term
//   fit ln p = ln 700 + ln(900/700) (1/T - 1/77) / (1/79 - 1/77), p° 732.1596 mmHg at 77.35 K,
//   and p/p° 0.9 becomes 0.9 x 760 / 732.1596 = 0.934223.
// The quantities, which the pressures and not p° give, stay (88.9398 cm3/g at the last
// point). No puts the table, the grid and the points back byte for byte, also through the
// reduction before a save; Cancel of the window after Yes puts the table and the points
// back as they were. With an entered p°, or a row inserted between two that the fit passes
// through already (p° at 77.35 K stays 760), no point moves: nothing is asked.
TEST_F(IsothermInteractiveEditorTest, APsatTableChangeThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Pairs = std::vector<std::pair<double, double>>;
    const auto pairsOf = [](const CPsatVsT& table) {
        Pairs pairs;
        for (int i = 0; i < table.GetCount(); ++i)
            pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
        return pairs;
    };
    const Pairs two{{760.0, 77.35}, {900.0, 79.0}};
    const Pairs three{{700.0, 77.0}, {760.0, 77.35}, {900.0, 79.0}};
    enum class EChange { Typed, Inserted, Deleted };
    struct SCase {
        const char* name;
        PoEnum poType;
        Pairs opening;
        EChange change;  // 800 typed over the first Psat, a row inserted or deleted at row 1
        bool asked;
        Pairs changed;  // after Yes
        double lastRelative;  // after Yes
        const char* question;
    };
    const SCase cases[] = {
        {"p° from the bath temperature, a Psat typed", PoEnum::CalculateFromTemperature, two, EChange::Typed, true,
         {{800.0, 77.35}, {900.0, 79.0}}, 0.855, " p/p° 0.9000 becomes 0.8550."},
        {"p° from the bath temperature, the 77.35 K row deleted", PoEnum::CalculateFromTemperature, three,
         EChange::Deleted, true, {{700.0, 77.0}, {900.0, 79.0}}, 0.934223, " p/p° 0.9000 becomes 0.9342."},
        {"entered p°, a Psat typed", PoEnum::Enter, two, EChange::Typed, false, {}, 0.9, nullptr},
        {"p° from the bath temperature, a row inserted", PoEnum::CalculateFromTemperature, two, EChange::Inserted,
         false, {}, 0.9, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pairs& opening = c.opening;
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        CPsatVsTDC& table = sample->GetAnalysisAdsorptive()->GetPsatVsT();
        table.Clear();
        for (const auto& [psat, temperature] : opening)
            table.Add(psat, temperature);
        data->GetPoAndT().PoType = static_cast<std::uint16_t>(c.poType);
        ImportAgain();
        ASSERT_NEAR(LastRelative(), 0.9, 1e-12);
        ASSERT_NEAR(LastQuantity(), 88.9398, 1e-9);
        CAnsweredAdsorptivePage* page = OpenAdsorptivePage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(IsEnabled(*page, CAdsorptiveDataEditor::kPsatTableButton));
        PSatTableEditor* psat = OpenPsatWindow(*page);
        ASSERT_NE(psat, nullptr);
        platform::GridCtrl* grid = psat->GetTable()->GetGrid();
        ASSERT_NE(grid, nullptr);
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();
        const std::string adsorptive = StoredAdsorptive();
        const QString cell = gridtest::Text(grid, 1, 0);
        const auto change = [&] {
            if (c.change == EChange::Typed) {
                gridtest::Enter(grid, 0, 0, "800");
            } else {
                gridtest::Select(grid, 1, 0);
                Click(*psat, c.change == EChange::Inserted ? PSatTableEditor::kInsertButtonId
                                                           : PSatTableEditor::kDeleteButtonId);
            }
            QApplication::processEvents();
        };

        record->shown.clear();
        record->answer = CLogMessage::No;
        change();
        if (!c.asked) {
            EXPECT_TRUE(record->shown.empty()) << (record->shown.empty() ? "" : record->shown[0].text);
            EXPECT_NE(pairsOf(table), opening);
            EXPECT_NEAR(LastRelative(), 0.9, 1e-12);
            EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
            EXPECT_TRUE(psat->IsModified());
            continue;
        }
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind("This change recomputes 5 of the relative pressures", 0), 0u)
            << record->shown[0].text;
        EXPECT_NE(record->shown[0].text.find(c.question), std::string::npos) << record->shown[0].text;
        EXPECT_EQ(pairsOf(table), opening);
        EXPECT_EQ(grid->GetRowCount(), static_cast<int>(opening.size()) + 1);
        EXPECT_EQ(gridtest::Text(grid, 1, 0), cell);
        EXPECT_EQ(StoredAdsorptive(), adsorptive);
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
        EXPECT_FALSE(psat->IsModified());
        // As a save reduces them before it writes.
        data->ReduceWithSample();
        EXPECT_EQ(StoredPoints(), before);

        record->shown.clear();
        record->answer = CLogMessage::Yes;
        change();
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(pairsOf(table), c.changed);
        EXPECT_NEAR(LastRelative(), c.lastRelative, 1e-6);
        EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
        EXPECT_TRUE(psat->IsModified());

        // Cancel of the window: the table as it opened, the points as they were.
        record->shown.clear();
        CContainer* child = PsatWindow();
        ASSERT_NO_FATAL_FAILURE(CancelWindow(child));
        EXPECT_TRUE(record->shown.empty());
        EXPECT_EQ(pairsOf(table), opening);
        EXPECT_EQ(StoredAdsorptive(), adsorptive);
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
    }
}

// "Load..." of a gas property file brings the file's hard-sphere diameter (nm, held in
// angstrom), with which the pressures are corrected for thermal transpiration: a diameter
// that moves the imported points is asked first, No the default, and No puts the whole load
// back (table, file name, diameter and the other values) with the points byte for byte, the
// 0.9 point at 88.9398 cm3/g. Yes takes the file: 0.386 nm is 3.86 angstrom where 5 were
// held. A file whose diameter is the one held (0.5 nm) moves no point: it is loaded without
// a question.
TEST_F(IsothermInteractiveEditorTest, AGasPropertyFileThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        const char* diameter;  // nm, as the file gives it
        bool asked;
        double held;  // angstrom, after the load stands
    };
    const SCase cases[] = {
        {"a diameter of its own", "0.386", true, 3.86},
        {"the diameter held", "0.5", false, 5.0},
    };
    programFlags = {CGasAdsReportOpt::kThermTransOption, NAdsorptiveFlags::kFlagCompressibilityChoices};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        CAnalysisCondAdsorptiveData& gas = *sample->GetAnalysisAdsorptive();
        gas.GetData().hardSphereDiameter = 5.0;
        sample->GetReportOptions()->SetUseThermTransCorrection(1);
        ImportAgain();
        ASSERT_NEAR(LastQuantity(), 88.9398, 1e-9);
        CAnsweredAdsorptivePage* page = OpenAdsorptivePage();
        ASSERT_NE(page, nullptr);
        // The page offers the button once reloaded, as the sample window reloads its pages
        // (after a method or sample information is applied).
        window->RefreshAll();
        ASSERT_TRUE(IsEnabled(*page, CAdsorptiveDataEditor::kLoadPropertyFile));
        const std::filesystem::path file = program / "Gas.FPI";
        {
            std::ofstream out(file, std::ios::binary);
            out << "FPIv7\nnumber_of_atoms 2\nMW 28.0134\nMFC 0.98\nKalrez 0\nHSD " << c.diameter
                << "\nTC 1.4\nspecific_heat_capacity 1.04\nTcrit 126.19\nPcrit 25450\nTtrip 63.15\nPtrip 94\n"
                   "temperature 77.35 300\npsat 760 0\npsub 0 0\ngamma 1.4 1.4\nvliquid 34.7 0\n"
                   "100 0.99 0.9999\n200 0.98 0.9998\n";
        }
        page->propertyFile = CStr::FromUtf8(file.string());
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();
        const std::string adsorptive = StoredAdsorptive();
        const std::string shown = Text(*page, CAdsorptiveDataEditor::kHardSphereDiameter);
        page->SetModified(false);
        const bool windowModified = window->IsModified();

        record->shown.clear();
        record->answer = CLogMessage::No;
        Click(*page, CAdsorptiveDataEditor::kLoadPropertyFile);
        if (!c.asked) {
            EXPECT_FALSE(Asked());
            EXPECT_EQ(gas.GetFpiFileName().ToUtf8(), file.string());
            EXPECT_DOUBLE_EQ(gas.GetHardSphereDiameter(), c.held);
            EXPECT_EQ(StoredPoints(), before);
            EXPECT_EQ(ReducedPoints(), reduced);
            continue;
        }
        ASSERT_FALSE(record->shown.empty());
        EXPECT_EQ(record->shown.size(), 1u) << record->shown.back().text;
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind("This change recomputes ", 0), 0u) << record->shown[0].text;
        EXPECT_EQ(StoredAdsorptive(), adsorptive);
        EXPECT_EQ(Text(*page, CAdsorptiveDataEditor::kHardSphereDiameter), shown);
        EXPECT_FALSE(page->IsModified());
        EXPECT_EQ(window->IsModified(), windowModified);
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
        data->ReduceWithSample();
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);

        record->shown.clear();
        record->answer = CLogMessage::Yes;
        Click(*page, CAdsorptiveDataEditor::kLoadPropertyFile);
        EXPECT_TRUE(Asked());
        EXPECT_DOUBLE_EQ(gas.GetHardSphereDiameter(), c.held);
        EXPECT_EQ(gas.GetFpiFileName().ToUtf8(), file.string());
        EXPECT_NE(ReducedPoints(), reduced);
    }
}

// The adsorptive file combo loads another adsorptive into the record: while the sample's
// points are entered by hand it is greyed, keys reach nothing through it, and its tooltip
// and its prompt's say why; a reload of the page keeps it so. Once the sample holds no data
// the combo is free again, without the reason.
TEST_F(IsothermInteractiveEditorTest, TheAdsorptiveFileComboIsGreyedWithItsReasonOverEnteredPoints)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const QString reason = QStringLiteral(
        "Not while the sample's points are entered by hand: another adsorptive file would replace every value "
        "they were completed with. Type the values here instead; a change that recomputes the points is asked "
        "first.");
    constexpr int kPrompt = 131;
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    CAnsweredAdsorptivePage* page = OpenAdsorptivePage();
    ASSERT_NE(page, nullptr);
    auto* combo = qobject_cast<QComboBox*>(Control(*page, CAdsorptiveDataEditor::kFileCombo));
    ASSERT_NE(combo, nullptr);
    window->RefreshAll();
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->toolTip(), reason);
    EXPECT_EQ(Control(*page, kPrompt)->toolTip(), reason);
    const std::string adsorptive = StoredAdsorptive();
    const std::string reduced = ReducedPoints();
    record->shown.clear();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_B})
        QTest::keyClick(combo, key);
    QApplication::processEvents();
    EXPECT_TRUE(record->shown.empty());
    EXPECT_EQ(StoredAdsorptive(), adsorptive);
    EXPECT_EQ(ReducedPoints(), reduced);

    sample->SetState(CSampleBase::kNoDataState);
    QApplication::processEvents();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(combo->toolTip().isEmpty());
    EXPECT_TRUE(Control(*page, kPrompt)->toolTip().isEmpty());
    sample->SetState(CSampleBase::kEnteredDataState);
    QApplication::processEvents();
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->toolTip(), reason);
}

// Once the sample information's choice is Automatic again (the sample then holds no run's
// data) the file combo is free while the points are still the imported ones: another
// adsorptive file chosen there (through Browse...) replaces the whole record, its
// hard-sphere diameter among the values. Where that moves the points (thermal transpiration
// with 3.86 angstrom where 5 were held) it is asked first, No the default: No puts the
// record back byte for byte, the combo showing the adsorptive held, and the points, the 0.9
// point at 88.9398 cm3/g. A file with the diameter held moves no point: it is taken without
// a question.
TEST_F(IsothermInteractiveEditorTest, AnotherAdsorptiveFileThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        double diameter;  // angstrom, of the file chosen
        bool asked;
    };
    const SCase cases[] = {
        {"another diameter", 3.86, true},
        {"the diameter held", 5.0, false},
    };
    programFlags = {CGasAdsReportOpt::kThermTransOption};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        CAnalysisCondAdsorptiveData& gas = *sample->GetAnalysisAdsorptive();
        // The other file: the record as it stands, another name and the case's diameter.
        const CFileSpec other = Spec("Other.ADP");
        ASSERT_NO_FATAL_FAILURE(SaveOtherAdsorptive(
            other, CStr(u"Ar"), [&](bool o) { gas.GetData().hardSphereDiameter = o ? c.diameter : 5.0; }));
        sample->GetReportOptions()->SetUseThermTransCorrection(1);
        ImportAgain();
        ASSERT_NEAR(LastQuantity(), 88.9398, 1e-9);
        sample->SetState(CSampleBase::kNoDataState);
        CAnsweredAdsorptivePage* page = OpenAdsorptivePage();
        ASSERT_NE(page, nullptr);
        SBrowse before;
        ASSERT_NO_FATAL_FAILURE(ArmBrowse(Control(*page, CAdsorptiveDataEditor::kFileCombo), other, before));
        page->SetModified(false);
        const bool windowModified = window->IsModified();

        ChooseBrowse(before, CLogMessage::No);
        if (!c.asked) {
            SetComboBrowseFunction({});
            EXPECT_FALSE(Asked());
            EXPECT_TRUE(page->IsModified());
            EXPECT_EQ(gas.GetAdsorptiveName().ToUtf8(), "Ar");
            EXPECT_EQ(gas.GetHardSphereDiameter(), 5.0);
            EXPECT_EQ(ReducedPoints(), before.reduced);
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectNoKeptAll(before, "This change recomputes "));
        EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
        EXPECT_FALSE(page->IsModified());
        EXPECT_EQ(window->IsModified(), windowModified);

        ChooseBrowse(before, CLogMessage::Yes);
        SetComboBrowseFunction({});
        EXPECT_TRUE(Asked());
        EXPECT_TRUE(page->IsModified());
        EXPECT_EQ(gas.GetAdsorptiveName().ToUtf8(), "Ar");
        EXPECT_DOUBLE_EQ(gas.GetHardSphereDiameter(), 3.86);
        EXPECT_NE(ReducedPoints(), before.reduced);
    }
}


// Another analysis-conditions file chosen for the sample's conditions (the form of the
// program's own models, the form of the other models, the simple sample editor's combo)
// brings its own analysis adsorptive, whose Psat table gives the p° the imported points
// are reduced with (p° from the bath temperature, 77.35 K). Held: 760 mmHg at 77.35 K and
// 900 at 79 K, so p° is 760 mmHg and the last point's p/p° 0.9. A file with 800 mmHg at
// 77.35 K makes p° 800: p/p° 0.9 becomes 0.9 x 760 / 800 = 0.855, the quantities (which
// the pressures give) staying, 88.9398 cm3/g at the last point. It is asked first, No the
// default: No puts the conditions, the adsorptive and the points back byte for byte, also
// through the reduction before a save, the combo showing the conditions held; Yes takes
// the file, the form modified. A file with the table held moves no point: it is taken
// without a question.
TEST_F(IsothermInteractiveEditorTest, AnotherConditionsFileThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Pairs = std::vector<std::pair<double, double>>;
    const Pairs held{{760.0, 77.35}, {900.0, 79.0}};
    enum class EForm { OwnModels, OtherModels, SimpleEditor };
    struct SForm {
        const char* name;
        EForm form;
        int combo;
    };
    const SForm forms[] = {
        {"the form of the program's own models", EForm::OwnModels, CGasAdsAnalysisCondEditor::kFileCombo},
        {"the form of the other models", EForm::OtherModels, CPTAnalysisCondEditor::kFileCombo},
        {"the simple sample editor", EForm::SimpleEditor, CGasAdsSimpleSampleEditor::kAnalysisCombo},
    };
    struct SCase {
        const char* name;
        Pairs file;  // the Psat table of the file's analysis adsorptive
        bool asked;
        double lastRelative;  // once the file is taken
        const char* question;
    };
    const SCase cases[] = {
        {"another Psat at 77.35 K", {{800.0, 77.35}, {900.0, 79.0}}, true, 0.855, " p/p° 0.9000 becomes 0.8550."},
        {"the Psat table held", held, false, 0.9, nullptr},
    };
    for (const SForm& f : forms) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(f.name) + ", " + c.name);
            ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
            CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
            CPsatVsTDC& table = sample->GetAnalysisAdsorptive()->GetPsatVsT();
            const auto fill = [&table](const Pairs& pairs) {
                table.Clear();
                for (const auto& [psat, temperature] : pairs)
                    table.Add(psat, temperature);
            };
            // The other file: the conditions as they stand, another name and the case's table.
            const CStr description = conditions.Description;
            fill(c.file);
            conditions.Description = CStr(u"Other conditions");
            const CFileSpec other = Spec(("other" + std::to_string(documents.size()) + ".ANC").c_str());
            ASSERT_TRUE(conditions.SaveAs(other, 1));
            fill(held);
            conditions.Description = description;
            data->GetPoAndT().PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
            ImportAgain();
            ASSERT_NEAR(LastRelative(), 0.9, 1e-12);
            ASSERT_NEAR(LastQuantity(), 88.9398, 1e-9);
            CVXBaseView* form = nullptr;
            if (f.form == EForm::OwnModels)
                form = new CGasAdsAnalysisCondEditor(CGasAdsAnalysisCondEditor::kDefaultTemplate, conditions, window);
            else if (f.form == EForm::OtherModels)
                form = new CPTAnalysisCondEditor(conditions.GetEditorTemplateId(), conditions, window);
            else
                form = new CGasAdsSimpleSampleEditor(CGasAdsSimpleSampleEditor::kSampleTemplate, *sample, window);
            QApplication::processEvents();
            SBrowse before;
            ASSERT_NO_FATAL_FAILURE(ArmBrowse(Control(*form, f.combo), other, before));
            form->SetModified(false);
            const bool windowModified = window->IsModified();
            const std::string stored = StoredConditions();

            ChooseBrowse(before, CLogMessage::No);
            if (!c.asked) {
                SetComboBrowseFunction({});
                EXPECT_FALSE(Asked());
                EXPECT_EQ(conditions.Description.ToUtf8(), "Other conditions");
                EXPECT_EQ(StoredPoints(), before.points);
                EXPECT_EQ(ReducedPoints(), before.reduced);
                EXPECT_TRUE(form->IsModified());
                continue;
            }
            // The conditions stand as held (checked before the points are reduced again), the
            // form and its window as modified as they were.
            EXPECT_EQ(StoredConditions(), stored);
            EXPECT_FALSE(form->IsModified());
            EXPECT_EQ(window->IsModified(), windowModified);
            ASSERT_NO_FATAL_FAILURE(
                ExpectNoKeptAll(before, "This change recomputes 5 of the relative pressures"));
            EXPECT_NE(record->shown[0].text.find(c.question), std::string::npos) << record->shown[0].text;
            EXPECT_NEAR(LastRelative(), 0.9, 1e-12);

            ChooseBrowse(before, CLogMessage::Yes);
            SetComboBrowseFunction({});
            ASSERT_EQ(record->shown.size(), 1u);
            EXPECT_EQ(conditions.Description.ToUtf8(), "Other conditions");
            EXPECT_NEAR(LastRelative(), c.lastRelative, 1e-9);
            EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
            EXPECT_TRUE(form->IsModified());
        }
    }
}


// The page's free-space types follow the arrow keys as radio buttons do: from the checked
// Entered type (15 and 45 cm3), Down (or Up) moves onto Calculated and chooses it, which
// would recompute the imported quantities, so it is asked first, No the default. No keeps the
// Entered type checked and the points byte for byte, 88.9398 cm3/g at 0.9 as typed, also
// through a switch of views and the reduction before a save; only Yes recomputes them: the
// calculated free space is smaller than the entered one, so the quantity rises (to about
// 131.72 cm3/g here, the kind of change once seen after "Sur&face area" and a Down arrow;
// Alt+F itself reaches only the marker's Surface area and asks nothing).
TEST_F(IsothermInteractiveEditorTest, AnArrowKeyOntoAnotherFreeSpaceTypeIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Page = CIsothermInteractiveEditor;
    // The page's Entered and Calculated free-space types.
    constexpr int kEnteredType = 102;
    constexpr int kCalculatedType = 104;
    struct SCase {
        const char* name;
        Qt::Key arrow;
        CLogMessage::Answer answer;
        EnumFreeSpaceType type;  // after the key
        bool recomputed;         // the quantity at 0.9 after the key, else 88.9398 cm3/g
    };
    const SCase cases[] = {
        {"Down, No", Qt::Key_Down, CLogMessage::No, EnumFreeSpaceType::Entered, false},
        {"Up, No", Qt::Key_Up, CLogMessage::No, EnumFreeSpaceType::Entered, false},
        {"Down, Yes", Qt::Key_Down, CLogMessage::Yes, EnumFreeSpaceType::Calculated, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(4, 0, 1, false), nullptr);
        CGasCollFreespace& block = data->GetFreeSpaceBlock();
        block.FreeSpaceType = EnumFreeSpaceType::Entered;
        block.EnteredWarmFreeSpace.SetRawValue(15.0);
        block.EnteredColdFreeSpace.SetRawValue(45.0);
        data->StoreImportedPoints(true, {0.1, 0.5, 0.9}, {40.0, 70.0, 88.9398});
        window->SetView(0);
        window->SetView(2);
        QApplication::processEvents();
        auto* page = dynamic_cast<Page*>(window->GetCurrentEditor());
        ASSERT_NE(page, nullptr);
        page->GetWnd()->window()->activateWindow();
        QApplication::processEvents();
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();
        record->shown.clear();
        record->answer = c.answer;
        // The marker's Surface area reached by its letter: nothing asked, nothing recomputed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QTest::qWait(200);
        EXPECT_TRUE(record->shown.empty());
        EXPECT_EQ(ReducedPoints(), reduced);
        // The Entered type, then the arrow.
        Control(*page, kEnteredType)->setFocus();
        ASSERT_TRUE(IsChecked(*page, kEnteredType));
        QTest::keyClick(QApplication::focusWidget(), c.arrow);
        QApplication::processEvents();
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind("This change recomputes 3 of the quantities adsorbed", 0), 0u)
            << record->shown[0].text;
        EXPECT_EQ(block.FreeSpaceType, c.type);
        if (c.recomputed)
            EXPECT_GT(LastQuantity(), 88.9398 + 1.0);
        else
            EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
        const bool kept = c.answer == CLogMessage::No;
        EXPECT_EQ(IsChecked(*page, kEnteredType), kept);
        EXPECT_EQ(IsChecked(*page, kCalculatedType), !kept);
        if (!kept)
            continue;
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
        window->SetView(0);
        window->SetView(2);
        QApplication::processEvents();
        data->ReduceWithSample();
        EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::Entered);
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
    }
}

// The simple sample editor's adsorptive combo loads another adsorptive file into the analysis
// adsorptive, whose Psat table gives the p° the imported points are reduced with (p° from
// the bath temperature, 77.35 K): held 760 mmHg at 77.35 K and 900 at 79 K, p° 760 mmHg and
// p/p° 0.9 at the last point. A file with 800 mmHg at 77.35 K makes p° 800, and p/p° 0.9
// becomes 0.9 x 760 / 800 = 0.855: asked first, No the default; No puts the adsorptive (its
// name among its values) and the points back byte for byte; Yes takes the file. A file with
// the table held moves no point: it is taken without a question.
TEST_F(IsothermInteractiveEditorTest, AnotherAdsorptiveFileInTheSimpleEditorIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Pairs = std::vector<std::pair<double, double>>;
    const Pairs held{{760.0, 77.35}, {900.0, 79.0}};
    struct SCase {
        const char* name;
        Pairs file;  // the file's Psat table
        bool asked;
        double lastRelative;  // once the file is taken
    };
    const SCase cases[] = {
        {"another Psat at 77.35 K", {{800.0, 77.35}, {900.0, 79.0}}, true, 0.855},
        {"the Psat table held", held, false, 0.9},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        CAnalysisCondAdsorptiveData& gas = *sample->GetAnalysisAdsorptive();
        CPsatVsTDC& table = gas.GetPsatVsT();
        const auto fill = [&table](const Pairs& pairs) {
            table.Clear();
            for (const auto& [psat, temperature] : pairs)
                table.Add(psat, temperature);
        };
        // The other file: the adsorptive as it stands, another name and the case's table.
        const CFileSpec other = Spec(("other" + std::to_string(documents.size()) + ".ADP").c_str());
        ASSERT_NO_FATAL_FAILURE(
            SaveOtherAdsorptive(other, CStr(u"Other gas"), [&](bool o) { fill(o ? c.file : held); }));
        data->GetPoAndT().PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
        ImportAgain();
        ASSERT_NEAR(LastRelative(), 0.9, 1e-12);
        auto* form = new CGasAdsSimpleSampleEditor(CGasAdsSimpleSampleEditor::kSampleTemplate, *sample, window);
        QApplication::processEvents();
        SBrowse before;
        ASSERT_NO_FATAL_FAILURE(ArmBrowse(Control(*form, CGasAdsSimpleSampleEditor::kAdsorptiveCombo), other, before));
        form->SetModified(false);
        const bool windowModified = window->IsModified();

        ChooseBrowse(before, CLogMessage::No);
        if (!c.asked) {
            SetComboBrowseFunction({});
            EXPECT_FALSE(Asked());
            EXPECT_EQ(gas.GetAdsorptiveName().ToUtf8(), "Other gas");
            EXPECT_EQ(StoredPoints(), before.points);
            EXPECT_EQ(ReducedPoints(), before.reduced);
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectNoKeptAll(before, "This change recomputes 5 of the relative pressures"));
        EXPECT_NE(record->shown[0].text.find(" p/p° 0.9000 becomes 0.8550."), std::string::npos)
            << record->shown[0].text;
        EXPECT_FALSE(form->IsModified());
        EXPECT_EQ(window->IsModified(), windowModified);

        ChooseBrowse(before, CLogMessage::Yes);
        SetComboBrowseFunction({});
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_TRUE(form->IsModified());
        EXPECT_EQ(gas.GetAdsorptiveName().ToUtf8(), "Other gas");
        EXPECT_NEAR(LastRelative(), c.lastRelative, 1e-9);
        EXPECT_NEAR(LastQuantity(), 88.9398, 1e-9);
    }
}

// A method, or another sample's conditions, replaces the conditions, the analysis adsorptive
// and the report options the imported points were completed with. While the sample's points
// are entered by hand the sample refuses it, the points, the adsorptive and the conditions
// byte for byte (here the other file's Psat table, 800 mmHg at 77.35 K, would have made p/p°
// 0.9 at the last point 0.855), and the ways to it are greyed: the method combo of the
// Sample Information form and of the simple sample editor, and the editor's Load from
// sample. Once the sample holds no data they are offered again.
TEST_F(IsothermInteractiveEditorTest, AMethodIsRefusedWhileThePointsAreEnteredByHand)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    constexpr int kMethodCombo = SmpInfoEditorBase::kMethodCombo;
    const CFileSpec method = Spec("method.SMP");
    {
        auto other = CreateGasAdsSample(Manager(), method, 4);
        ASSERT_NE(other, nullptr);
        CPsatVsTDC& table = other->GetAnalysisAdsorptive()->GetPsatVsT();
        table.Clear();
        table.Add(800.0, 77.35);
        table.Add(900.0, 79.0);
        ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
    }
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    CPsatVsTDC& table = sample->GetAnalysisAdsorptive()->GetPsatVsT();
    table.Clear();
    table.Add(760.0, 77.35);
    table.Add(900.0, 79.0);
    data->GetPoAndT().PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
    ImportAgain();
    ASSERT_NEAR(LastRelative(), 0.9, 1e-12);
    const std::string before = StoredPoints();
    const std::string reduced = ReducedPoints();
    const std::string adsorptive = StoredAdsorptive();
    const std::string conditions = StoredConditions();

    record->shown.clear();
    EXPECT_FALSE(sample->InitFromTemplate(method, false));
    EXPECT_EQ(sample->LoadConditionsFrom(method, false), 0);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(StoredAdsorptive(), adsorptive);
    EXPECT_EQ(StoredConditions(), conditions);
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(ReducedPoints(), reduced);
    data->ReduceWithSample();
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_NEAR(LastRelative(), 0.9, 1e-12);

    auto* info = new CGasAdsSmpInfoEditor(window, *sample->GetSampleInformation(), sample->GetHub(),
                                          sample->GetFileSpec());
    auto* simple = new CGasAdsSimpleSampleEditor(CGasAdsSimpleSampleEditor::kSampleTemplate, *sample, window);
    QApplication::processEvents();
    struct SControl {
        const CVXBaseView* form;
        int id;
        const char* name;
    };
    const SControl controls[] = {{info, kMethodCombo, "Sample Information's method"},
                                 {simple, CGasAdsSimpleSampleEditor::kMethodCombo, "the simple editor's method"},
                                 {simple, CGasAdsSimpleSampleEditor::kLoadFromSampleButton, "Load from sample"}};
    for (const SControl& control : controls) {
        ASSERT_NE(Control(*control.form, control.id), nullptr) << control.name;
        EXPECT_FALSE(IsEnabled(*control.form, control.id)) << control.name;
    }
    sample->SetState(CSampleBase::kNoDataState);
    QApplication::processEvents();
    for (const SControl& control : controls)
        EXPECT_TRUE(IsEnabled(*control.form, control.id)) << control.name;
}

// The method combos (the Sample Information form's and the simple sample editor's), greyed
// while the sample's points are entered by hand, say why in their tooltips; once the sample
// holds no data they are free without the reason, and greyed with it again once the points
// are entered by hand again.
TEST_F(IsothermInteractiveEditorTest, TheMethodCombosAreGreyedWithTheirReasonOverEnteredPoints)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const QString reason = QStringLiteral(
        "Not while the sample's points are entered by hand: a method would replace the analysis conditions, the "
        "adsorptive and the report options they were completed with. Change those values on their own pages "
        "instead; a change that recomputes the points is asked first.");
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    auto* info = new CGasAdsSmpInfoEditor(window, *sample->GetSampleInformation(), sample->GetHub(),
                                          sample->GetFileSpec());
    auto* simple = new CGasAdsSimpleSampleEditor(CGasAdsSimpleSampleEditor::kSampleTemplate, *sample, window);
    QApplication::processEvents();
    struct SControl {
        const CVXBaseView* form;
        const char* name;
    };
    const SControl combos[] = {{info, "Sample Information's method"}, {simple, "the simple editor's method"}};
    const auto expectCombos = [&](bool greyed) {
        for (const SControl& combo : combos) {
            QWidget* control = Control(*combo.form, SmpInfoEditorBase::kMethodCombo);
            ASSERT_NE(control, nullptr) << combo.name;
            EXPECT_EQ(control->isEnabled(), !greyed) << combo.name;
            EXPECT_EQ(control->toolTip(), greyed ? reason : QString()) << combo.name;
        }
    };
    expectCombos(true);
    sample->SetState(CSampleBase::kNoDataState);
    QApplication::processEvents();
    expectCombos(false);
    sample->SetState(CSampleBase::kEnteredDataState);
    QApplication::processEvents();
    expectCombos(true);
}

// The Psat table window open over the analysis adsorptive (p° from the bath temperature,
// 77.35 K; held 760 mmHg at 77.35 K and 900 at 79 K, p/p° 0.9 at the last point): 800 typed
// over the first Psat is asked and taken (Yes), p/p° 0.9 x 760 / 800 = 0.855. Another
// adsorptive file (700 mmHg at 77.35 K: p/p° 0.9 x 760 / 700 = 0.977) chosen on the page is
// then refused (No), which puts the record back with 800 mmHg. The window's Cancel still
// puts back the table it found, 760 mmHg, and the points with it, p/p° 0.9, byte for byte.
TEST_F(IsothermInteractiveEditorTest, ThePsatWindowsCancelPutsItsTableBackAfterARefusedFile)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Pairs = std::vector<std::pair<double, double>>;
    const auto pairsOf = [](const CPsatVsT& table) {
        Pairs pairs;
        for (int i = 0; i < table.GetCount(); ++i)
            pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
        return pairs;
    };
    const Pairs held{{760.0, 77.35}, {900.0, 79.0}};
    ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
    CAnalysisCondAdsorptiveData& gas = *sample->GetAnalysisAdsorptive();
    CPsatVsTDC& table = gas.GetPsatVsT();
    const auto fill = [&table](const Pairs& pairs) {
        table.Clear();
        for (const auto& [psat, temperature] : pairs)
            table.Add(psat, temperature);
    };
    const CFileSpec other = Spec("Other.ADP");
    ASSERT_NO_FATAL_FAILURE(SaveOtherAdsorptive(
        other, CStr(u"Other gas"), [&](bool o) { fill(o ? Pairs{{700.0, 77.35}, {900.0, 79.0}} : held); }));
    data->GetPoAndT().PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature);
    ImportAgain();
    ASSERT_NEAR(LastRelative(), 0.9, 1e-12);
    const std::string points = StoredPoints();
    const std::string reduced = ReducedPoints();
    const std::string adsorptive = StoredAdsorptive();
    // The file combo is free once the sample holds no data, the points still imported.
    sample->SetState(CSampleBase::kNoDataState);
    CAnsweredAdsorptivePage* page = OpenAdsorptivePage();
    ASSERT_NE(page, nullptr);
    PSatTableEditor* psat = OpenPsatWindow(*page);
    ASSERT_NE(psat, nullptr);
    platform::GridCtrl* grid = psat->GetTable()->GetGrid();
    ASSERT_NE(grid, nullptr);

    record->shown.clear();
    record->answer = CLogMessage::Yes;
    gridtest::Enter(grid, 0, 0, "800");
    QApplication::processEvents();
    ASSERT_EQ(record->shown.size(), 1u);
    ASSERT_EQ(pairsOf(table), (Pairs{{800.0, 77.35}, {900.0, 79.0}}));
    ASSERT_NEAR(LastRelative(), 0.855, 1e-9);
    const std::string edited = StoredAdsorptive();

    SBrowse before;
    ASSERT_NO_FATAL_FAILURE(ArmBrowse(Control(*page, CAdsorptiveDataEditor::kFileCombo), other, before));
    ChooseBrowse(before, CLogMessage::No);
    SetComboBrowseFunction({});
    ASSERT_NO_FATAL_FAILURE(ExpectNoKeptAll(before, "This change recomputes 5 of the relative pressures"));
    EXPECT_NE(record->shown[0].text.find(" p/p° 0.8550 becomes 0.9771."), std::string::npos)
        << record->shown[0].text;
    EXPECT_EQ(StoredAdsorptive(), edited);
    EXPECT_NEAR(LastRelative(), 0.855, 1e-9);

    record->shown.clear();
    CContainer* child = PsatWindow();
    ASSERT_NO_FATAL_FAILURE(CancelWindow(child));
    EXPECT_TRUE(record->shown.empty());
    EXPECT_EQ(pairsOf(table), held);
    EXPECT_EQ(StoredAdsorptive(), adsorptive);
    EXPECT_EQ(StoredPoints(), points);
    EXPECT_EQ(ReducedPoints(), reduced);
    EXPECT_NEAR(LastRelative(), 0.9, 1e-12);
}


// The p° page's own Psat table window over p° from the Psat gas's readings: the gas reads 50
// mmHg, below its table {100 mmHg 77.35 K, 200 mmHg 79 K, 300 mmHg 80 K}, so the bath is at the
// first entry's 77.35 K, where the adsorptive's {760 mmHg 77.35 K, 900 mmHg 79 K} gives p° 760
// mmHg. 79 K typed over the first temperature, or the first row deleted, puts the bath at 79 K
// and p° at 900 mmHg: p/p° 0.9 becomes 0.9 x 760 / 900 = 0.76, asked first, No the default,
// No putting the pairs, the grid and the points back byte for byte. 60 mmHg typed over the
// first Psat leaves the reading below the table: nothing moves, nothing is asked. The
// window's Cancel after a Yes puts the table and the points back.
TEST_F(IsothermInteractiveEditorTest, ThePoPagesPsatTableChangeThatRecomputesImportedPointsIsAskedFirst)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    using Pairs = std::vector<std::pair<double, double>>;
    const auto pairsOf = [](const CPsatVsT& table) {
        Pairs pairs;
        for (int i = 0; i < table.GetCount(); ++i)
            pairs.emplace_back(table.GetPsat(i), table.GetTemperature(i));
        return pairs;
    };
    const auto fill = [](CPsatVsT& table, const Pairs& pairs) {
        table.Clear();
        for (const auto& [psat, temperature] : pairs)
            table.Add(psat, temperature);
    };
    const Pairs opening{{100.0, 77.35}, {200.0, 79.0}, {300.0, 80.0}};
    enum class EChange { TypedTemperature, Deleted, TypedPsat };
    struct SCase {
        const char* name;
        EChange change;
        bool asked;
        Pairs changed;  // after Yes (or without a question)
    };
    const SCase cases[] = {
        {"79 K typed over the first temperature", EChange::TypedTemperature, true,
         {{100.0, 79.0}, {200.0, 79.0}, {300.0, 80.0}}},
        {"the first row deleted", EChange::Deleted, true, {{200.0, 79.0}, {300.0, 80.0}}},
        {"60 mmHg typed over the first Psat", EChange::TypedPsat, false,
         {{60.0, 77.35}, {200.0, 79.0}, {300.0, 80.0}}},
    };
    programFlags = {CGasCollFreespace::kOptionNonidealityFactor};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenImportedWithEnteredPo(), nullptr);
        fill(sample->GetAnalysisAdsorptive()->GetPsatVsT(), {{760.0, 77.35}, {900.0, 79.0}});
        CGasCollPoAndT& block = data->GetPoAndT();
        CPsatVsTDC& table = block.psatGasPsatVsT;
        fill(table, opening);
        block.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromPsat);
        block.temperatureType = 0;
        block.SetPsatPoint(0, 50.0, 0);
        ImportAgain();
        ASSERT_NEAR(LastRelative(), 0.9, 1e-9);
        CVXBaseView* page = OpenPoPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(IsEnabled(*page, po_editor_gui::kPsatTableButton));
        Click(*page, po_editor_gui::kPsatTableButton);
        QApplication::processEvents();
        CContainer* holder = window->GetChild(window->FindChild(static_cast<int>(page->GetTemplateId())));
        ASSERT_NE(holder, nullptr);
        CContainer* child = holder->GetChild(holder->FindChild(static_cast<int>(PSatTableEditor::kTemplateId)));
        ASSERT_NE(child, nullptr);
        PSatTableEditor* psat = nullptr;
        for (Editor* opened : child->GetEditors())
            if (auto* editor = dynamic_cast<PSatTableEditor*>(opened))
                psat = editor;
        ASSERT_NE(psat, nullptr);
        platform::GridCtrl* grid = psat->GetTable()->GetGrid();
        ASSERT_NE(grid, nullptr);
        const std::string before = StoredPoints();
        const std::string reduced = ReducedPoints();
        const QString cells[] = {gridtest::Text(grid, 0, 0), gridtest::Text(grid, 0, 1)};
        const auto change = [&] {
            if (c.change == EChange::Deleted) {
                gridtest::Select(grid, 0, 0);
                Click(*psat, PSatTableEditor::kDeleteButtonId);
            } else {
                gridtest::Enter(grid, 0, c.change == EChange::TypedPsat ? 0 : 1,
                                c.change == EChange::TypedPsat ? "60" : "79");
            }
            QApplication::processEvents();
        };

        record->shown.clear();
        record->answer = CLogMessage::No;
        change();
        if (!c.asked) {
            EXPECT_TRUE(record->shown.empty()) << (record->shown.empty() ? "" : record->shown[0].text);
            EXPECT_EQ(pairsOf(table), c.changed);
            EXPECT_EQ(ReducedPoints(), reduced);
            EXPECT_TRUE(psat->IsModified());
            continue;
        }
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(record->shown[0].style, CLogUIInterface::kNoDefault);
        EXPECT_EQ(record->shown[0].text.rfind("This change recomputes 5 of the relative pressures", 0), 0u)
            << record->shown[0].text;
        EXPECT_NE(record->shown[0].text.find(" p/p° 0.9000 becomes 0.7600."), std::string::npos)
            << record->shown[0].text;
        EXPECT_EQ(pairsOf(table), opening);
        EXPECT_EQ(grid->GetRowCount(), static_cast<int>(opening.size()) + 1);
        EXPECT_EQ(gridtest::Text(grid, 0, 0), cells[0]);
        EXPECT_EQ(gridtest::Text(grid, 0, 1), cells[1]);
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
        EXPECT_FALSE(psat->IsModified());
        // As a save reduces them before it writes.
        data->ReduceWithSample();
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);

        record->shown.clear();
        record->answer = CLogMessage::Yes;
        change();
        ASSERT_EQ(record->shown.size(), 1u);
        EXPECT_EQ(pairsOf(table), c.changed);
        EXPECT_NEAR(LastRelative(), 0.76, 1e-6);
        EXPECT_TRUE(psat->IsModified());

        record->shown.clear();
        ASSERT_NO_FATAL_FAILURE(CancelWindow(child));
        EXPECT_TRUE(record->shown.empty());
        EXPECT_EQ(pairsOf(table), opening);
        EXPECT_EQ(StoredPoints(), before);
        EXPECT_EQ(ReducedPoints(), reduced);
        EXPECT_NEAR(LastRelative(), 0.9, 1e-9);
    }
}

}  // namespace VESTRA_TEST_FILE
