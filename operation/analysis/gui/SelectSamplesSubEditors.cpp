#include "operation/analysis/gui/SelectSamplesSubEditors.h"

#include <QWidget>
#include <array>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/pot/PoTempOptions.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "operation/analysis/PoFromBathTemperature.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "operation/analysis/gui/UsedValueField.h"
#include "reports/output/gui/dest/ReportDestDlg.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/events/Event.h"
#include "ui/fields/EnableWithReason.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/UnitText.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr int kMaxPorts = 6;
// The Po symbol's choices and their texts.
constexpr std::uint16_t kPoChoice = 38;
constexpr std::uint16_t kPChoice = 39;
constexpr std::uint16_t kPoText = 1177;
constexpr std::uint16_t kPText = 1181;

// The controls of one port's row, each id + the port.
constexpr std::array<int, 10> kSingleRowControls{750, 800, 550, 600, 650, 700, 290, 280, 260, 270};
// The same in the row's tab order, from left to right.
constexpr std::array<int, 10> kSingleRowTabOrder{750, 800, 550, 600, 650, 700, 260, 290, 270, 280};
constexpr std::array<int, 19> kMultiRowControls{750, 710, 800, 550, 600, 650, 700, 290, 360, 366,
                                                280, 340, 346, 260, 300, 306, 270, 320, 326};
// What moves up with the Po, bath-temperature and report fields when rows are hidden.
constexpr std::array<int, 8> kControlsBelowRows{380, 381, 382, 383, 384, 385, 1460, 2136};
constexpr int kFirstRowControl = 750;
// Why the bath temperature cannot be entered for the chosen samples.
constexpr unsigned kBathFromPoText = 36238;
constexpr unsigned kBathWithoutSampleText = 36263;
// Why the Po cannot be entered for the chosen samples.
constexpr unsigned kPoNotEnteredText = 38010;
constexpr unsigned kPoWithoutSampleText = 38011;
constexpr unsigned kPoOfEachAdsorptiveText = 38012;
// "Start refuses the chosen sample, so no run takes a p°: %1%" (Start's own words).
constexpr unsigned kNoPoStartRefusesText = 39990;
// "A standard analysis runs one port at a time, and port %1% has the sample %2%. ..."
constexpr unsigned kOnePortAtATime = 30471;

std::shared_ptr<CGasAdsSample> SelectedGasSample(const CGasAnalysisSamplesData& samples, int port)
{
    return std::dynamic_pointer_cast<CGasAdsSample>(samples.GetSample(port).lock());
}

// Whether the run of conditions takes the Po as entered: any other is measured or
// calculated during the run. A run of absolute pressures takes it too: the analyser runs
// the table without one, and the run's relative pressures are reduced with the entered one.
bool ConditionsTakeEnteredPo(const CGasAdsAnalysisCond& conditions)
{
    return conditions.PoAndT.PoType == static_cast<std::uint16_t>(PoEnum::Enter);
}

bool ConditionsTakeEnteredTemperature(const CGasAdsAnalysisCond& conditions)
{
    return conditions.PoAndT.temperatureType != static_cast<std::uint16_t>(TempEnum::CalculatedFromPo);
}

// A field greyed because the run takes nothing typed there shows what the run uses
// instead: a value it calculates, or nothing where it measures its own or each sample keeps
// its own (a value a sample once held would read as the one the run uses). Enabled again,
// it shows the page's value once more; while it stays enabled what is typed there stays.
void EnableAndShowWhatIsUsed(CVXBaseView* owner, CUsedValueField* field, int promptId, unsigned whyText,
                             const CStr& reason = CStr(), std::optional<CStr> used = std::nullopt)
{
    const bool wasEnabled = field->IsEnabled();
    EnableWithReason(owner, field, promptId, whyText == 0 ? CStr() : reason.IsEmpty() ? CStr(whyText) : reason);
    if (whyText != 0)
        field->ShowInstead(used ? *used : CStr());
    else if (!wasEnabled || field->ShowsInstead())
        field->ShowInstead(std::nullopt);
}

// The report destinations' dialog with the analysis wording on its first field, the
// report destination's output switch.
class CAnalysisReportsDlg : public CReportDestDlg {
public:
    static constexpr int kOutputSwitch = 1460;
    using CReportDestDlg::CReportDestDlg;

protected:
    bool OnInitDialog() override
    {
        const bool ok = CReportDestDlg::OnInitDialog();
        if (CVXField* output = FindField(kOutputSwitch))
            output->SetText(CStr(CGasSelectSamplesSubEditor::kReportsCaption));
        return ok;
    }
};

}  // namespace

// ---- CGasSelectSamplesSubEditor ---------------------------------------------------------------

CGasSelectSamplesSubEditor::CGasSelectSamplesSubEditor(CVXBaseView* owner, CSelectSample& selection)
    : CAnalysisSamplesSubEditor(owner, selection.GetPage().samples.get(), selection.GetPage().samples, true),
      m_keepSelection(selection.shared_from_this()),
      m_selection(selection)
{
    const SSelectPageData& page = selection.GetPage();
    if (ViewTemplateHasControl(owner, kPoField) && ViewTemplateHasControl(owner, kBathField)) {
        if (page.po) {
            auto* po = new CUsedValueField(kPoField, *page.po, 0, kPoUnitLabel);
            m_poField = AddField(po) ? po : (delete po, nullptr);
            const std::array<CUnitText::SChoiceText, 3> symbols{{{kPoChoice, kPoText}, {kPChoice, kPText}, {}}};
            auto* symbol = new CUnitText(kPoSymbol, GasPo_T::Instance(), symbols, CStr(), CStr(u":"));
            m_poSymbol = AddField(symbol) ? symbol : (delete symbol, nullptr);
        }
        if (page.bathTemperature) {
            auto* bath = new CUsedValueField(kBathField, *page.bathTemperature, kBathPrompt, kBathUnitLabel);
            m_bathField = AddField(bath) ? bath : (delete bath, nullptr);
            // The greyed p° and its reason follow the bath as it is typed, before Start.
            if (m_bathField)
                m_bathField->AddCommitHandler(this, &CGasSelectSamplesSubEditor::OnBathCommitted, kBathField);
        }
    }
    if (ViewTemplateHasControl(owner, kReportsButton)) {
        auto* reports = new CVXButtonField(kReportsButton);
        if (AddField(reports))
            reports->AddClickHandler(this, &CGasSelectSamplesSubEditor::OnReportsClicked, kReportsButton);
        else
            delete reports;
    }
}

CGasAnalysisSamplesData& CGasSelectSamplesSubEditor::GetSamples() const { return *m_selection.GetPage().samples; }

bool CGasSelectSamplesSubEditor::SameAdsorptive() const
{
    const CGasAnalysisSamplesData& samples = GetSamples();
    const CStr* first = nullptr;
    CStr name;
    CStr firstName;
    for (int port = 0; port < samples.GetPortCount(); ++port) {
        const auto sample = SelectedGasSample(samples, port);
        if (!sample || !sample->GetAnalysisAdsorptive())
            continue;
        name = sample->GetAnalysisAdsorptive()->GetAdsorptiveName();
        if (!first) {
            firstName = name;
            first = &firstName;
        } else if (name.CompareNoCase(*first) != 0) {
            return false;
        }
    }
    return true;
}

bool CGasSelectSamplesSubEditor::HasGasSample() const
{
    const CGasAnalysisSamplesData& samples = GetSamples();
    for (int port = 0; port < samples.GetPortCount(); ++port)
        if (const auto sample = SelectedGasSample(samples, port); sample && sample->GetAnalysisCond())
            return true;
    return false;
}

bool CGasSelectSamplesSubEditor::AnySampleConditions(bool (*holds)(const CGasAdsAnalysisCond&)) const
{
    const CGasAnalysisSamplesData& samples = GetSamples();
    for (int port = 0; port < samples.GetPortCount(); ++port) {
        const auto sample = SelectedGasSample(samples, port);
        if (sample && sample->GetAnalysisCond() && holds(*sample->GetAnalysisCond()))
            return true;
    }
    return false;
}

bool CGasSelectSamplesSubEditor::TakesEnteredTemperature() const
{
    return AnySampleConditions(ConditionsTakeEnteredTemperature);
}

bool CGasSelectSamplesSubEditor::TakesEnteredPo() const
{
    return AnySampleConditions(ConditionsTakeEnteredPo);
}

CGasSelectSamplesSubEditor::SUsedPo CGasSelectSamplesSubEditor::UsedPo() const
{
    SUsedPo used{kPoNotEnteredText, CStr(), std::nullopt};
    const CGasAnalysisSamplesData& samples = GetSamples();
    bool allCalculate = true;
    for (int port = 0; port < samples.GetPortCount(); ++port) {
        const auto sample = SelectedGasSample(samples, port);
        const CGasAdsAnalysisCond* conditions = sample ? sample->GetAnalysisCond() : nullptr;
        const CAnalysisCondAdsorptiveData* adsorptive = sample ? sample->GetAnalysisAdsorptive() : nullptr;
        if (!conditions || !adsorptive)
            continue;
        const PoAndTDC& po = conditions->PoAndT;
        const double bath = RunBathTemperature(*conditions);
        // Start refuses a bath the saturation table cannot turn into a p°: no run takes one.
        if (!conditions->AbsolutePressure)
            if (const std::optional<CStr> refusal = SaturationRangeRefusal(po, adsorptive->GetPsatVsT(), bath)) {
                used.reason = CStr(LoadFormat(kNoPoStartRefusesText) % refusal->ToWide());
                used.po.reset();
                return used;
            }
        const bool calculates = po.PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromTemperature) &&
                                po.temperatureType == static_cast<std::uint16_t>(TempEnum::Entered);
        const double atBath = calculates ? PoCalculatedAtBath(*adsorptive, bath) : 0.0;
        // Runs that measure their p°, or calculate different ones, have none the page could show.
        if (!(atBath > 0.0) || (used.po && *used.po != atBath))
            allCalculate = false;
        else
            used.po = atBath;
    }
    if (!allCalculate)
        used.po.reset();
    return used;
}

double CGasSelectSamplesSubEditor::RunBathTemperature(const CGasAdsAnalysisCond& conditions) const
{
    // Start stores the page's bath into the conditions that take an entered one (StorePorts).
    const SSelectPageData& page = m_selection.GetPage();
    if (m_bathField && page.bathTemperature && ConditionsTakeEnteredTemperature(conditions))
        return page.bathTemperature->GetValue();
    return conditions.PoAndT.enteredTemperature.GetValue();
}

int CGasSelectSamplesSubEditor::OnBathCommitted(zEvent*)
{
    EnablePoFields();
    return 1;
}

void CGasSelectSamplesSubEditor::OnUnitsChanged()
{
    // The greyed p° and the reasons are texts in the units they were made in.
    EnablePoFields();
}

void CGasSelectSamplesSubEditor::EnablePoFields()
{
    // Each field takes an entry exactly when a run takes it: a run that measures Po (or
    // calculates it) keeps its own, one that calculates the bath temperature from Po keeps
    // that, and a sample that comes to the port brings its own values (a value typed
    // before would be dropped). Samples of different adsorptives keep their own Po.
    const bool sample = HasGasSample();
    if (m_poField) {
        const unsigned why = !sample                ? kPoWithoutSampleText
                             : !SameAdsorptive()    ? kPoOfEachAdsorptiveText
                             : !TakesEnteredPo()    ? kPoNotEnteredText
                                                    : 0;
        // Greyed as the run calculates its p°: the one it calculates, or Start's refusal.
        SUsedPo used;
        std::optional<CStr> shown;
        if (why == kPoNotEnteredText) {
            used = UsedPo();
            if (used.po) {
                DPoPress value = *m_selection.GetPage().po;
                value.SetRawValue(*used.po);
                CStr text = value.GetText();
                shown = text.Trim();
            }
        }
        EnableAndShowWhatIsUsed(m_owner, m_poField, 0, why, used.reason, shown);
        if (m_poSymbol)
            m_poSymbol->Enable(why == 0);
    }
    if (m_bathField) {
        const unsigned why = TakesEnteredTemperature() ? 0 : sample ? kBathFromPoText : kBathWithoutSampleText;
        EnableAndShowWhatIsUsed(m_owner, m_bathField, kBathPrompt, why);
    }
}

void CGasSelectSamplesSubEditor::OnPortChanged(int port)
{
    CAnalysisSamplesSubEditor::OnPortChanged(port);
    TakeSampleValues(port);
    if (m_poField)
        m_poField->Load();
    if (m_bathField)
        m_bathField->Load();
    EnablePoFields();
}

void CGasSelectSamplesSubEditor::TakeSampleValues(int port)
{
    const SSelectPageData& page = m_selection.GetPage();
    if (const auto sample = SelectedGasSample(GetSamples(), port); sample && sample->GetAnalysisCond()) {
        const PoAndTDC& poAndT = sample->GetAnalysisCond()->PoAndT;
        if (page.po)
            page.po->SetRawValue(poAndT.GetPo().GetValue());
        if (page.bathTemperature)
            page.bathTemperature->SetRawValue(poAndT.enteredTemperature.GetValue());
    }
}

void CGasSelectSamplesSubEditor::LoadPort(int port)
{
    CAnalysisSamplesSubEditor::LoadPort(port);
    EnablePoFields();
}

void CGasSelectSamplesSubEditor::Reload()
{
    CAnalysisSamplesSubEditor::Reload();
    EnablePoFields();
}

void CGasSelectSamplesSubEditor::StorePorts()
{
    if (m_poField)
        m_poField->Commit();
    if (m_bathField)
        m_bathField->Commit();
    CAnalysisSamplesSubEditor::StorePorts();
    const SSelectPageData& page = m_selection.GetPage();
    const bool same = SameAdsorptive();
    CGasAnalysisSamplesData& samples = GetSamples();
    for (int port = 0; port < samples.GetPortCount(); ++port) {
        const auto sample = SelectedGasSample(samples, port);
        CGasAdsAnalysisCond* conditions = sample ? sample->GetAnalysisCond() : nullptr;
        if (!conditions)
            continue;
        // Only into conditions that use what was typed; samples of different adsorptives
        // keep their own Po.
        if (m_poField && same && page.po && ConditionsTakeEnteredPo(*conditions))
            conditions->PoAndT.SetPo(page.po->GetValue());
        if (m_bathField && page.bathTemperature && ConditionsTakeEnteredTemperature(*conditions))
            conditions->PoAndT.enteredTemperature.SetRawValue(page.bathTemperature->GetValue());
    }
}

void CGasSelectSamplesSubEditor::OnNewSample(const CFileSpec&, const std::shared_ptr<CSampleBase>& sample)
{
    if (sample)
        sample->ApplySampleId(CStr());
}

int CGasSelectSamplesSubEditor::OnReportsClicked(zEvent*)
{
    const SSelectPageData& page = m_selection.GetPage();
    if (!page.destinationA || !page.destinationB)
        return 1;
    CReportDest reports = *page.destinationA;
    CReportDest exports = *page.destinationB;
    CAnalysisReportsDlg dialog(m_owner ? m_owner->GetWnd() : nullptr, reports, exports);
    if (dialog.RunModal()) {
        *page.destinationA = reports;
        *page.destinationB = exports;
    }
    return 1;
}

void CGasSelectSamplesSubEditor::ShowControl(int controlId, bool show)
{
    if (CVXField* field = m_owner ? m_owner->FindField(controlId) : nullptr)
        field->Show(show);
    else if (QWidget* control = m_owner ? m_owner->GetDlgItem(controlId) : nullptr)
        control->setVisible(show);
}

// ---- CSinglePortSubEditor -----------------------------------------------------------------------

CSinglePortSubEditor::CInUseWatch::CInUseWatch(CInstConfig4810& config, CSinglePortSubEditor& editor)
    : CPortNotify(config), m_editor(editor)
{
    AttachAnalysisPorts();
}

CSinglePortSubEditor::CInUseWatch::~CInUseWatch() { DetachAnalysisPorts(); }

void CSinglePortSubEditor::CInUseWatch::OnPortChanged(int) { m_editor.Reload(); }

CSinglePortSubEditor::CSinglePortSubEditor(CVXBaseView* owner, CSelectSingleSample& selection)
    : CGasSelectSamplesSubEditor(owner, selection), m_single(selection)
{
    const int ports = GetSamples().GetPortCount();
    CInstConfig4810* config = Config();
    // A page that comes back to a sample keeps its port; otherwise the last free port.
    m_selectedPort = -1;
    for (int port = 0; port < ports && m_selectedPort < 0; ++port)
        if (GetSamples().GetSample(port).lock())
            m_selectedPort = port;
    for (int port = ports - 1; port >= 0 && m_selectedPort < 0; --port)
        if (!config || !config->IsAnalysisPortInUse(port))
            m_selectedPort = port;
    if (m_selectedPort < 0)
        m_selectedPort = 0;
    m_previousPort = m_selectedPort;
    // A page that comes back to its sample shows that sample's Po and bath temperature.
    TakeSampleValues(m_selectedPort);

    auto* buttons = new CVXRadioField(kFirstPortButton, kLastPortButton, &m_selectedPort);
    if (AddField(buttons)) {
        m_portButtons = buttons;
        buttons->AddClickHandler(this, &CSinglePortSubEditor::OnPortButton, kFirstPortButton);
        for (int port = ports; port < kMaxPorts; ++port)
            buttons->ShowButton(kFirstPortButton + port, false);
    } else {
        delete buttons;
    }
    if (config)
        m_watch = std::make_unique<CInUseWatch>(*config, *this);

    for (int port = ports; port < kMaxPorts; ++port)
        for (int control : kSingleRowControls)
            ShowControl(control + port, false);
    ShowControl(kFewPortsNote, ports < kMaxPorts);
}

CSinglePortSubEditor::~CSinglePortSubEditor() = default;

CInstConfig4810* CSinglePortSubEditor::Config() const { return m_single.GetConfig(); }

void CSinglePortSubEditor::Reload()
{
    if (m_portButtons) {
        CInstConfig4810* config = Config();
        for (int port = 0; port < GetSamples().GetPortCount(); ++port)
            if (port != m_selectedPort)
                m_portButtons->EnableButton(kFirstPortButton + port, !config || !config->IsAnalysisPortInUse(port));
    }
    CGasSelectSamplesSubEditor::Reload();
}

void CSinglePortSubEditor::RefreshPorts()
{
    CGasSelectSamplesSubEditor::RefreshPorts();
    CInstConfig4810* config = Config();
    for (int port = 0; port < GetSamples().GetPortCount(); ++port) {
        if (port == m_selectedPort)
            continue;
        EnablePort(port, false);
        // A row names its port: its new and choose buttons take the run there, unless
        // another analysis holds that port.
        if (config && config->IsAnalysisPortInUse(port))
            for (int control : {kNewBase, kChooseBase})
                if (CVXField* button = m_owner ? m_owner->FindField(control + port) : nullptr)
                    button->Disable();
    }
    EnablePort(m_selectedPort, true);
    LoadPort(m_selectedPort);
    TabFromPortToItsRow();
}

void CSinglePortSubEditor::TabFromPortToItsRow()
{
    QWidget* window = m_owner ? m_owner->GetWnd() : nullptr;
    auto* instance = window ? platform::DialogTemplateInstance::FromHost(window) : nullptr;
    if (!instance)
        return;
    // The rows after the port buttons: the selected port's first, then the others in order,
    // so that Tab from the chosen port reaches its own file name, New and Choose....
    std::vector<QWidget*> rows;
    const auto addRow = [&](int port) {
        for (int control : kSingleRowTabOrder)
            if (QWidget* widget = instance->GetDlgItem(control + port))
                rows.push_back(widget);
    };
    addRow(m_selectedPort);
    for (int port = 0; port < kMaxPorts; ++port)
        if (port != m_selectedPort)
            addRow(port);
    instance->PlaceAfter(instance->GetDlgItem(kLastPortButton), rows);
}

CStr CSinglePortSubEditor::SelectedPortSampleName() const
{
    if (const auto sample = GetSamples().GetSample(m_selectedPort).lock())
        return sample->GetFileSpec().GetFileName();
    if (!GetWaitingFile(m_selectedPort).IsEmpty())
        return GetWaitingFile(m_selectedPort).GetFileName();
    if (!GetSavedAsFile(m_selectedPort).IsEmpty())
        return GetSavedAsFile(m_selectedPort).GetFileName();
    return CStr();
}

bool CSinglePortSubEditor::SelectRowPort(zEvent* event, int base)
{
    const int port = event ? static_cast<int>(event->id) - base : m_selectedPort;
    if (port < 0 || port >= GetSamples().GetPortCount())
        return false;
    if (port == m_selectedPort)
        return true;
    CInstConfig4810* config = Config();
    if (config && config->IsAnalysisPortInUse(port))
        return false;
    // One port at a time: a sample the user put on another port is never dropped unasked.
    if (const CStr held = SelectedPortSampleName(); !held.IsEmpty()) {
        // Yes leaves the user's choice out: No, the default, keeps it.
        const CStr question(LoadFormat(kOnePortAtATime) % (m_selectedPort + 1) % held.ToWide() % (port + 1));
        if (AskYesNoDefaultNo(question) != CLogMessage::Yes)
            return false;
    }
    m_selectedPort = port;
    if (m_portButtons)
        m_portButtons->Load();
    return true;
}

void CSinglePortSubEditor::ReturnToPort(int port)
{
    if (port == m_selectedPort)
        return;
    m_selectedPort = port;
    if (m_portButtons)
        m_portButtons->Load();
}

int CSinglePortSubEditor::OnChooseClicked(zEvent* event)
{
    const int before = m_selectedPort;
    if (!SelectRowPort(event, kChooseBase))
        return 1;
    if (ChoosePortSamples(m_selectedPort, false))
        MoveSampleToPort();
    else
        ReturnToPort(before);
    return 1;
}

int CSinglePortSubEditor::OnRemoveClicked(zEvent* event)
{
    if (!SelectRowPort(event, kRemoveBase))
        return 1;
    RemovePortSample(m_selectedPort);
    MoveSampleToPort();
    return 1;
}

int CSinglePortSubEditor::OnNewClicked(zEvent* event)
{
    if (!SelectRowPort(event, kNewBase))
        return 1;
    NewSampleWindow(m_selectedPort);
    MoveSampleToPort();
    return 1;
}

int CSinglePortSubEditor::OnShowClicked(zEvent* event)
{
    if (!SelectRowPort(event, kShowBase))
        return 1;
    ShowPortSampleWindow(m_selectedPort);
    MoveSampleToPort();
    return 1;
}

int CSinglePortSubEditor::OnPortButton(zEvent*)
{
    MoveSampleToPort();
    return 1;
}

void CSinglePortSubEditor::MoveSampleToPort()
{
    CGasAnalysisSamplesData& samples = GetSamples();
    CInstConfig4810* config = Config();
    const int selected = m_selectedPort;
    const int previous = m_previousPort;
    // The sample just put on the selected port is the one kept; else the one the page had,
    // unless the selected port waits for a new sample, which the user chose instead.
    std::shared_ptr<CSampleBase> chosen = samples.GetSample(selected).lock();
    const bool awaitsNew = !GetWaitingFile(selected).IsEmpty() || !GetSavedAsFile(selected).IsEmpty();
    for (int port = 0; port < samples.GetPortCount() && !chosen && !awaitsNew; ++port)
        chosen = samples.GetSample(port).lock();
    // A new sample awaited on the port left goes where the run now goes.
    if (previous != selected)
        MovePendingNewSample(previous, selected);
    for (int port = 0; port < samples.GetPortCount(); ++port) {
        const auto held = samples.GetSample(port).lock();
        if (!held)
            continue;
        // The chosen sample only changes its port; any other is let go.
        if (held != chosen)
            samples.ReleaseSample(port);
        samples.SetSample(port, nullptr);
    }
    if (config && config->IsAnalysisPortInUse(previous))
        config->ClearAnalysisPortInUse(previous);
    if (chosen) {
        samples.SetSample(selected, chosen);
        if (config)
            config->SetAnalysisPortInUse(selected);
    }
    RefreshPorts();
    m_single.ShowPortSample(previous, nullptr);
    m_single.ShowPortSample(selected, chosen);
    m_previousPort = selected;
    OnPortChanged(selected);
    if (auto* view = dynamic_cast<CSelectSampleStateView*>(m_owner))
        view->UpdateForwardButton();
}

// ---- CMultiPortSubEditor --------------------------------------------------------------------------

CMultiPortSubEditor::CMultiPortSubEditor(CVXBaseView* owner, CSelectMultiSample& selection)
    : CGasSelectSamplesSubEditor(owner, selection),
      m_rows(GetSamples().GetPortCount() - (selection.IsKrypton() ? 1 : 0))
{
    if (m_rows < 0)
        m_rows = 0;
    LayOutRows();
    // The first sample's Po and bath temperature, as a port change would show them.
    for (int port = 0; port < GetSamples().GetPortCount(); ++port)
        if (SelectedGasSample(GetSamples(), port)) {
            TakeSampleValues(port);
            break;
        }
}

void CMultiPortSubEditor::LayOutRows()
{
    const int ports = GetSamples().GetPortCount();
    ShowControl(kFewPortsNote, ports < kMaxPorts);
    if (m_rows >= kMaxPorts || !m_owner)
        return;
    for (int port = m_rows; port < kMaxPorts; ++port)
        for (int control : kMultiRowControls)
            ShowControl(control + port, false);
    QWidget* lastShown = m_owner->GetDlgItem(kFirstRowControl - 1 + m_rows);
    QWidget* sixth = m_owner->GetDlgItem(kFirstRowControl + kMaxPorts - 1);
    const int shift = lastShown && sixth ? sixth->y() - lastShown->y() : 0;
    for (int control : kControlsBelowRows)
        if (QWidget* widget = m_owner->GetDlgItem(control))
            widget->move(widget->x(), widget->y() - shift);
}

void CMultiPortSubEditor::LoadPort(int port)
{
    CGasSelectSamplesSubEditor::LoadPort(port);
    if (port >= 0 && port < m_rows)
        m_selection.ShowPortSample(port, GetSamples().GetSample(port).lock());
}
