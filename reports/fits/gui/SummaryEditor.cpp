/*
 * Builds the summary's check boxes from tables that pair a control number with a flag of the
 * report, so one loop binds a whole group. The constructor takes a snapshot, adds and loads the
 * item fields, then adds the select and clear buttons and the test rows and loads again. The
 * select and clear buttons work the other way round from a check box: they write the report first
 * and then reload the fields from it. A test button is traced to its test by its distance from the
 * first button's number, and its dialog runs inside a snapshot of its own.
 */
#include "reports/fits/gui/SummaryEditor.h"

#include <memory>

#include "core/options/OptionFlags.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/fits/gui/SummaryPassFailEditor.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXStaticField.h"

using namespace report_editor;

namespace {

using Flag = std::uint16_t CSummaryReportType::*;

struct SItem {
    int control;
    // A pointer to member, not an address, so the constant tables serve every report; report.*flag
    // yields the actual flag once an editor has its report.
    Flag flag;
};

// The check boxes in the order they are made.
using S = CSummaryReportType;
const SItem kFirstItems[] = {
    {11501, &S::showSinglePointArea},     {11502, &S::showBETArea},
    {11503, &S::showLangmuirArea},        {11504, &S::showTPlotMicroporeArea},
    {11505, &S::showTPlotExternalArea},   {11506, &S::showBJHAdsorptionArea},
    {11507, &S::showBJHDesorptionArea},   {11526, &S::showDHAdsorptionArea},
    {11527, &S::showDHDesorptionArea},
};
const SItem kMiddleItems[] = {
    {11510, &S::showTPlotMicroporeVolume}, {11511, &S::showBJHAdsorptionVolume},
    {11512, &S::showBJHDesorptionVolume},  {11528, &S::showDHAdsorptionVolume},
    {11529, &S::showDHDesorptionVolume},   {11513, &S::showAveragePoreWidth},
    {11514, &S::showBJHAdsorptionPoreWidth},
};
const SItem kLastItems[] = {
    {11538, &S::showFreundlich}, {11539, &S::showTemkin},          {11540, &S::showAlphaS},
    {11541, &S::showDFTPoreSize}, {11649, &S::showDFTSurfaceEnergy}, {11516, &S::showNanoparticleSize},
};
const SItem kMicroporeItems[] = {
    {11519, &S::showDubininArea1}, {11520, &S::showDubininValue1}, {11517, &S::showDubininArea2},
    {11518, &S::showDubininVolume2}, {11521, &S::showMPArea},     {11522, &S::showMPVolume},
    {11523, &S::showMPLength},     {11524, &S::showHKPoreVolume}, {11525, &S::showHKPoreWidth},
};
// The controls that follow option flag 1, in the order they are switched.
constexpr int kMicroporeControls[] = {11524, 11525, 11542, 11519, 11520, 11517, 11518,
                                      11521, 11522, 11523, 11543, 11545, 11546};

// The lower bound keeps zero itself out. It also fits the 11 and 9 passed to the pressure fields:
// 0.000000001 is 11 characters long with nine digits after the point.
constexpr double kLowestPressure = 0.000000001;
constexpr double kHighestPressure = 0.9998;

}  // namespace

CSummaryEditor::CSummaryEditor(CSummaryReportType& report, CVXViewFrame* frame)
    : CVXIEditor(report.GetEditorTemplateId(), frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report)
{
    // Must come before the fields are bound, since from then on edits go straight into the report
    // and the snapshot has to hold the options as they were on opening.
    PushSnapshot();
    // The parameter is generic because the tables differ in length and so in type; taking them by
    // reference keeps the length that the range loop needs.
    const auto addItems = [&](const auto& items) {
        for (const SItem& item : items)
            AddCheck(*this, item.control, &(report.*item.flag));
    };
    const CUnitsTypeList relative(GasRelativePressure_T::Instance());
    addItems(kFirstItems);
    CVXCheckField* adsorption = AddCheck(*this, 11508, &report.showSinglePointAdsorptionVolume);
    // The pressure follows its box only when both were made; either pointer may be null, and then
    // the other field stands alone.
    if (NumberField* a = AddNumber(*this, {11570, &report.singlePointAdsorptionPressure, 11, 9, 0, 11571, relative,
                                           kLowestPressure, kHighestPressure});
        a != nullptr && adsorption != nullptr)
        adsorption->EnableWhenChecked(a);
    CVXCheckField* desorption = AddCheck(*this, 11509, &report.showSinglePointDesorptionVolume);
    if (NumberField* b = AddNumber(*this, {11572, &report.singlePointDesorptionPressure, 11, 9, 0, 11573, relative,
                                           kLowestPressure, kHighestPressure});
        b != nullptr && desorption != nullptr)
        desorption->EnableWhenChecked(b);
    addItems(kMiddleItems);
    AddIfPresent(*this, std::make_unique<CVXStaticField>(11536));
    AddCheck(*this, 11515, &report.showBJHDesorptionPoreWidth);
    AddIfPresent(*this, std::make_unique<CVXStaticField>(11537));
    AddCheck(*this, 11530, &report.showDHAdsorptionPoreWidth);
    AddIfPresent(*this, std::make_unique<CVXStaticField>(11550));
    AddCheck(*this, 11531, &report.showDHDesorptionPoreWidth);
    AddIfPresent(*this, std::make_unique<CVXStaticField>(11551));
    addItems(kLastItems);
    // Without the dual model the box is hidden and its flag keeps its value.
    if (IsOptionSet(kNoDualModelOption)) {
        if (QWidget* box = GetDlgItem(kDualModelItem))
            box->hide();
    } else {
        AddCheck(*this, kDualModelItem, &report.showDFTDualModel);
    }
    addItems(kMicroporeItems);
    InitFields();

    // Controls with a field are switched through it. 11542, 11543, 11545 and 11546 are in none of
    // the item tables, so they are reached as bare widgets.
    const bool micropore = IsOptionSet(kMicroporeOption);
    for (int control : kMicroporeControls) {
        if (CVXField* field = FindField(control))
            field->Enable(micropore);
        else if (QWidget* widget = GetDlgItem(control))
            widget->setEnabled(micropore);
    }

    // The buttons come as a pair: a template that holds only one of them gets neither handler.
    if (HasControl(*this, kSelectAll) && HasControl(*this, kClearAll)) {
        auto all = std::make_unique<CVXButtonField>(kSelectAll);
        all->AddClickHandler(this, &CSummaryEditor::OnSelectAll, kSelectAll, kSelectAll);
        AddField(std::move(all));
        auto none = std::make_unique<CVXButtonField>(kClearAll);
        none->AddClickHandler(this, &CSummaryEditor::OnClearAll, kClearAll, kClearAll);
        AddField(std::move(none));
    }
    // Test k has its box at 11566 + k and its button at 11552 + k, so test 2 uses 11568 and 11554.
    // The numbering has no room for a fifth test: its button would be 11556, the dual model box,
    // and its box 11570, the adsorption pressure.
    for (int test = 0; test < CSummaryReportType::kTestCount; ++test) {
        CVXCheckField* on = AddCheck(*this, kFirstTestSwitch + test, &report.passFail[test].testOn);
        if (on == nullptr)
            continue;
        auto button = std::make_unique<CVXButtonField>(kFirstTestButton + test);
        button->AddClickHandler(this, &CSummaryEditor::OnEditTest, kFirstTestButton + test, kFirstTestButton + test);
        if (CVXButtonField* edit = AddField(std::move(button)))
            on->EnableWhenChecked(edit);
    }
    // The earlier call ran before the buttons and test rows existed, so the fields are loaded once
    // more. The captions follow because they look up the boxes added in the loop above.
    InitFields();
    for (int test = 0; test < CSummaryReportType::kTestCount; ++test)
        ShowTestCaption(test);
    RequestLockMask();
}

CSummaryEditor::~CSummaryEditor() = default;

void CSummaryEditor::SelectAll(std::uint16_t value)
{
    // The flags change behind the fields' backs, so the boxes must be reloaded to match and the
    // page marked as modified by hand.
    m_report.SelectAll(value);
    LoadFields();
    SetModified(true);
}

int CSummaryEditor::OnSelectAll(zEvent*)
{
    SelectAll(1);
    return 1;
}

int CSummaryEditor::OnClearAll(zEvent*)
{
    SelectAll(0);
    return 1;
}

int CSummaryEditor::OnEditTest(zEvent* event)
{
    // A missing event becomes -1 and is turned away by the range check together with foreign
    // numbers; id 11554 gives test 2.
    const int test = event != nullptr ? static_cast<int>(event->id) - kFirstTestButton : -1;
    if (test < 0 || test >= CSummaryReportType::kTestCount)
        return 0;
    EditTest(test);
    return 1;
}

bool CSummaryEditor::EditTest(int test)
{
    // The pop runs on both paths so that pushes and pops stay paired, and a cancelled dialog
    // restores before it, while the snapshot is still there.
    m_report.PushSnapshot();
    const bool accepted = RunTestDialog(test);
    if (!accepted)
        m_report.RestoreSnapshot();
    m_report.PopSnapshot();
    ShowTestCaption(test);
    return accepted;
}

// Being virtual, this step can be replaced by a derived class while EditTest keeps the snapshot
// handling and the caption update.
bool CSummaryEditor::RunTestDialog(int test)
{
    CSummaryPassFailEditor dialog(this, m_report.passFail[test]);
    return dialog.RunModal();
}

void CSummaryEditor::ShowTestCaption(int test)
{
    if (CVXField* box = FindField(kFirstTestSwitch + test))
        box->SetText(m_report.passFail[test].GetItemLabel());
}
