#include "instrument/system/gui/SchedStartOrNotDlg.h"

#include <QApplication>
#include <QWidget>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "platform/gui/ProgramCaption.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "service/document/ScrSample.h"
#include "service/gui/SchedDiagWizard.h"
#include "service/gui/ServiceTestController.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr std::uint16_t kDescriptionAttribute = 4;
constexpr int kReadMode = 3;
constexpr int kWritingMode = 10;

CFileManager* FileManager()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

// One line per test: its name, " : " and its description.
CStr TestLines(const CScrScheduleDiagnosticData& schedule, int kind)
{
    CStr lines;
    const CScrScheduleDiagnosticData::SEntry* entry = schedule.GetEntry(kind);
    if (!entry)
        return lines;
    CFileManager* manager = FileManager();
    for (const CFileSpec& test : entry->tests) {
        lines += test.GetName() + CStr(u" : ");
        if (manager)
            lines += manager->GetFileAttribute(test, kDescriptionAttribute);
        lines += CStr(u"\r\n");
    }
    return lines;
}

}  // namespace

CSchedStartOrNotDlg::CSchedStartOrNotDlg(CInstrumentSystemBase& system, int kind)
    : CVXFormDialog(nullptr, kTemplateId), m_system(&system), m_kind(kind)
{
    system.AddStartPrompt(this);
    if (const CScrScheduleDiagnosticData* schedule = system.GetScheduleData())
        m_text = CStr(LoadFormat(kTextFormatId) % CStr(kFirstKindNameId + static_cast<unsigned>(kind)) %
                      TestLines(*schedule, kind) % m_minutes);
    SetTitle(FromQString(platform::ProgramCaption()));
    AddField(std::make_unique<CVXTextEditField>(kTextControl, &m_text, 0, 0u, 0, 0));
    m_timer.SetHandler(this);
}

CSchedStartOrNotDlg::~CSchedStartOrNotDlg()
{
    m_timer.Stop();
    if (m_system)
        m_system->RemoveStartPrompt(this);
}

bool CSchedStartOrNotDlg::OnInitDialog()
{
    m_timer.Start(static_cast<std::uint32_t>(m_minutes) * kMsPerMinute);
    // Shown whatever the template says: the run-or-skip question, which shares it, runs modal.
    m_visibleAfterInit = true;
    return CVXFormDialog::OnInitDialog();
}

void CSchedStartOrNotDlg::OnOK()
{
    if (QWidget* window = GetWnd())
        window->hide();
    StartDiagnostic();
    CVXFormDialog::OnOK();
}

void CSchedStartOrNotDlg::OnCancel()
{
    m_timer.Stop();
    // The frequency stays done: the check looks at it again once its window has ended.
    if (m_system)
        m_system->ScheduleNextDiagnostic();
    CVXFormDialog::OnCancel();
}

void CSchedStartOrNotDlg::OnTimer()
{
    StartDiagnostic();
    DestroyWindow();
}

void CSchedStartOrNotDlg::OnDestroyHook()
{
    m_timer.Stop();
    if (m_system)
        m_system->OnStartPromptClosed(m_kind);
}

void CSchedStartOrNotDlg::OnScheduleGone()
{
    m_timer.Stop();
    m_system = nullptr;
    // A modeless prompt deletes itself with its window.
    DestroyWindow();
}

void CSchedStartOrNotDlg::StartDiagnostic()
{
    m_timer.Stop();
    m_runFiles.clear();
    CScrScheduleDiagnosticData* schedule = m_system ? m_system->GetScheduleData() : nullptr;
    if (!schedule)
        return;
    MakeRunFiles(*schedule);
    auto* controller = dynamic_cast<CServiceTestController*>(m_system->GetSchedDiagController());
    auto* wizard = controller ? dynamic_cast<CSchedDiagWizard*>(controller->GetServiceTestWizard()) : nullptr;
    if (!wizard)
        return;
    wizard->SetTestFiles(m_runFiles);
    // The wizard lives as long as the unit: a frequency without a wait must not inherit
    // the last one's.
    const bool ask = schedule->IsWaitEnabled(m_kind);
    wizard->SetPromptAllowed(ask ? 1 : 0);
    if (ask)
        wizard->SetPromptMinutes(schedule->GetWaitMinutes(m_kind));
    controller->Show();
}

// Each test's copy: a new file of the template's set-up, named by the run rule with the
// unit's serial number, in the frequency's run folder.
void CSchedStartOrNotDlg::MakeRunFiles(CScrScheduleDiagnosticData& schedule)
{
    CFileManager* manager = FileManager();
    const auto config = m_system->GetConfig();
    const CScrScheduleDiagnosticData::SEntry* entry = schedule.GetEntry(m_kind);
    if (!manager || !config || !entry)
        return;
    const auto kind = config->IsDegasStation() ? CScrServiceTestKind::kDegasStation : CScrServiceTestKind::kAnalyser;
    const CStr directory = schedule.GetRunDirectory(m_kind).GetDirectory();
    std::uint16_t counter = 0;
    for (const CFileSpec& test : entry->tests) {
        CFileSpec runFile;
        {
            const CScrSample source(kind, manager, test, kReadMode, false);
            source.MakeFileName(runFile, &counter, config->GetSerial(), directory);
        }
        if (runFile.IsEmpty())
            continue;
        std::unique_ptr<CCoordSubset> made =
            CreateDocument(*manager, NScrBlocks::DocumentBlock(kind), runFile, kWritingMode, 1);
        auto* sample = dynamic_cast<CScrSample*>(made.get());
        if (!sample)
            continue;
        // A template that cannot be copied leaves an empty run file: the run reports it.
        sample->CopySetupFrom(test);
        sample->SetSampleInfoText2(CStr());
        sample->SetSampleInfoText3(CStr());
        if (sample->Save(CFileSpec()))
            m_runFiles.push_back(runFile);
    }
}
