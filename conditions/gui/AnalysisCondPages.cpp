/*
 * Opens the option pages of an analysis-conditions form as child windows of the form's container,
 * and keeps plain pointers to those that must follow the absolute-pressure switch or close
 * together. The page methods hand a maker to Open, which shows a page already standing or creates,
 * titles and lays out a new one. A tracked page also gets a closing handler, and OnPageClosing
 * clears its pointer, so a pointer that is not null stands for an open page. The analysis gas's
 * window goes a way of its own, because the record makes its editor and the form's combo is
 * disabled meanwhile.
 */
#include "conditions/gui/AnalysisCondPages.h"

#include <QPointer>
#include <QTimer>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/GasAdsAnalysisBackfEditor.h"
#include "conditions/gui/GasAdsAnalysisCondEditor.h"
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"
#include "conditions/gui/GasAdsAnalysisPrepEditor.h"
#include "conditions/gui/GasAdsDoseOptEditor.h"
#include "conditions/gui/GasAdsFreespaceEditor.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/GasAdsPressureOptEditor.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/gui/SeparatePoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"
#include "core/files/FileSpec.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "ui/frames/VXFormView.h"

namespace {
// The id with which an editor tells that its window closes.
constexpr std::uint32_t kFrameClosingEventId = 16;
// The pages' titles (their templates have none).
constexpr unsigned int kPressureTableTitle = 3887;
constexpr unsigned int kPressureOptionsTitle = 3888;
constexpr unsigned int kPreparationTitle = 3889;
constexpr unsigned int kDosingTitle = 3890;
constexpr unsigned int kFreeSpaceTitle = 3891;
constexpr unsigned int kEquilibrationTitle = 3892;
constexpr unsigned int kBackfillTitle = 3893;
constexpr unsigned int kPoAndTTitle = 3894;
}  // namespace

CAnalysisCondPages::CAnalysisCondPages(Editor& form, CGasAdsAnalysisCond& record) : m_form(form), m_record(record) {}

// Only the tracked pages and the gas form were given a handler, so the other pages need no removal
// here.
CAnalysisCondPages::~CAnalysisCondPages()
{
    // The pages may outlive the form: they must not call back into it.
    for (Editor* page : {static_cast<Editor*>(m_pressureTable), static_cast<Editor*>(m_equilibration),
                         static_cast<Editor*>(m_poAndT), static_cast<Editor*>(m_dosing),
                         static_cast<Editor*>(m_pressureOptions)})
        if (page)
            page->RemoveHandlers(this, kEventFrameClosing, kFrameClosingEventId);
    if (m_analysisGasForm)
        m_analysisGasForm->RemoveHandlers(this, kEventFrameClosing, kFrameClosingEventId);
}

// Null for a page that was already open matters to the callers: they set their pointer only for a
// new page, so the one they hold stays as it was.
Editor* CAnalysisCondPages::Open(unsigned int templateId, unsigned int titleId, const PageMaker& make, bool track)
{
    CContainer* container = m_form.GetContainer();
    if (!container)
        return nullptr;
    // Index 0 is a valid child; only a negative result means that no window stands for this
    // template.
    const int open = container->FindChild(static_cast<int>(templateId));
    if (open >= 0) {
        container->ShowChild(open, kShowRestoring);
        return nullptr;
    }
    const int index = container->CreateChild(&m_form);
    if (index < 0)
        return nullptr;
    // A template that cannot be made leaves the child empty; the framework said why.
    if (!GetDialogTemplateSize(templateId).created)
        return nullptr;
    // The maker runs before Open returns, so the callers' lambdas may capture their parameters by
    // reference.
    Editor* editor = make(container->GetChild(index));
    // A title the page already has is kept. A preparation page with an empty one, for example,
    // gets string 3889.
    if (editor && editor->windowTitle().isEmpty())
        po_editor_gui::ApplyEditorTitle(*editor, CStr(titleId));
    container->RecalcChildLayout(index);
    // The handler and the caller's pointer belong together: a pointer kept without the handler
    // would dangle once the window closes.
    if (editor && track)
        editor->AddFrameClosingHandler(this, &CAnalysisCondPages::OnPageClosing, kFrameClosingEventId);
    return editor;
}

void CAnalysisCondPages::OpenPreparation(unsigned int t)
{
    // Not tracked: the editor takes no absolute-pressure setting, so SetAbsolute has nothing to
    // tell it.
    Open(t, kPreparationTitle, [&](CVXViewFrame* child) -> Editor* {
        return new CGasAdsAnalysisPrepEditor(t, m_record.Preparation, m_record.GetFlags(), child, m_record.GetHub(),
                                             m_record.GetFileSpec());
    }, false);
}

void CAnalysisCondPages::OpenFreeSpace(unsigned int t)
{
    Open(t, kFreeSpaceTitle, [&](CVXViewFrame* child) -> Editor* {
        // This editor is not given the template id; here t serves only Open's search for a
        // standing window and its template check.
        return new CGasAdsFreespaceEditor(m_record.FreeSpace, m_record.GetFlags(), child, m_record.GetHub(),
                                          m_record.GetFileSpec());
    }, false);
}

void CAnalysisCondPages::OpenEquilibration(unsigned int t)
{
    // The cast is sound because Open returns the very editor this maker built.
    if (Editor* page = Open(t, kEquilibrationTitle, [&](CVXViewFrame* child) -> Editor* {
            return new CGasAdsAnalysisEquilEditor(t, m_record.Equilibration, m_record.GetFlags(), child,
                                                  m_record.GetHub(), m_record.GetFileSpec(),
                                                  m_record.AbsolutePressure != 0);
        }, true))
        m_equilibration = static_cast<CGasAdsAnalysisEquilEditor*>(page);
}

void CAnalysisCondPages::OpenBackfill(unsigned int t)
{
    Open(t, kBackfillTitle, [&](CVXViewFrame* child) -> Editor* {
        return new CGasAdsAnalysisBackfEditor(t, m_record.Backfill, m_record.GetFlags(), child, m_record.GetHub(),
                                              m_record.GetFileSpec());
    }, false);
}

void CAnalysisCondPages::OpenPressureOptions(unsigned int t, bool track)
{
    // With track false the page gets neither handler nor pointer: it keeps the absolute setting it
    // was opened with, and SetAbsolute and CloseTrackedLater pass it by.
    if (Editor* page = Open(t, kPressureOptionsTitle, [&](CVXViewFrame* child) -> Editor* {
            return new CGasAdsPressureOptEditor(t, m_record.PressureOptions, m_record.GetFlags(), child,
                                                m_record.GetHub(), m_record.GetFileSpec(),
                                                m_record.AbsolutePressure != 0);
        }, track);
        page && track)
        m_pressureOptions = static_cast<CGasAdsPressureOptEditor*>(page);
}

void CAnalysisCondPages::OpenPressureTable(unsigned int t)
{
    if (Editor* page = Open(t, kPressureTableTitle, [&](CVXViewFrame* child) -> Editor* {
            // The editor gets the whole record besides its table, but no absolute flag as the
            // dosing page does.
            return new CGasAdsPressTableEditor(t, child, m_record.PressureTable, m_record.GetHub(),
                                               m_record.GetFileSpec(), &m_record);
        }, true))
        m_pressureTable = static_cast<CGasAdsPressTableEditor*>(page);
}

void CAnalysisCondPages::OpenDosing(unsigned int t)
{
    if (Editor* page = Open(t, kDosingTitle, [&](CVXViewFrame* child) -> Editor* {
            return new CGasAdsDoseOptEditor(t, m_record.DoseOptions, m_record.GetFlags(), child, m_record.GetHub(),
                                            m_record.GetFileSpec(), m_record.AbsolutePressure != 0);
        }, true))
        m_dosing = static_cast<CGasAdsDoseOptEditor*>(page);
}

void CAnalysisCondPages::OpenPoAndT(unsigned int t, bool separate)
{
    // Both forms share one pointer of their common base type, so the switch and the closing code
    // need not know which of them is open.
    if (Editor* page = Open(t, kPoAndTTitle, [&](CVXViewFrame* child) -> Editor* {
            // Any nonzero value counts as absolute. It is read as the page is made; later changes
            // arrive through SetAbsolute.
            const bool absolute = m_record.AbsolutePressure != 0;
            if (separate)
                return new CSeparatePoAndTEditor(t, m_record.GetHub(), m_record.PoAndT, child, m_record.GetFileSpec(),
                                                 m_record.GetFlags(), absolute);
            return new CCombinedPoAndTEditor(t, m_record.GetHub(), m_record.PoAndT, child, m_record.GetFileSpec(),
                                             m_record.GetFlags(), absolute);
        }, true))
        m_poAndT = static_cast<CPoAndTEditor*>(page);
}

// Tells the open pages only and does not write the record, from which pages opened later take
// their setting. With withPressureTable false an open pressure table keeps its present mode.
void CAnalysisCondPages::SetAbsolute(bool absolute, bool withPressureTable)
{
    if (m_pressureTable && withPressureTable)
        m_pressureTable->SetAbsoluteMode(absolute);
    if (m_equilibration)
        m_equilibration->SetAbsolutePressure(absolute);
    if (m_dosing)
        m_dosing->SetAbsolutePressure(absolute);
    if (m_poAndT)
        m_poAndT->SetRestricted(absolute);
    if (m_pressureOptions)
        m_pressureOptions->SetHighPressureHidden(absolute);
}

// One handler serves the five tracked pages and finds the closing one by its sender. A null event
// gives a null sender, which matches no page.
int CAnalysisCondPages::OnPageClosing(zEvent* event)
{
    void* sender = event ? event->sender : nullptr;
    // The page is cast to Editor before its address is compared, since a derived object and its
    // base part may have different addresses.
    const auto forget = [sender](auto*& page) {
        if (page && static_cast<void*>(static_cast<Editor*>(page)) == sender)
            page = nullptr;
    };
    forget(m_pressureTable);
    forget(m_equilibration);
    forget(m_poAndT);
    forget(m_dosing);
    forget(m_pressureOptions);
    return 0;
}

// The list copies the pointers first, and the windows go only after this method has returned, so
// OnPageClosing cannot disturb the loop.
void CAnalysisCondPages::CloseTrackedLater()
{
    for (Editor* page : {static_cast<Editor*>(m_pressureTable), static_cast<Editor*>(m_equilibration),
                         static_cast<Editor*>(m_poAndT), static_cast<Editor*>(m_dosing),
                         static_cast<Editor*>(m_pressureOptions)}) {
        if (!page)
            continue;
        QPointer<QWidget> window(page);
        // A zero delay runs the lambda from the event loop. With the page as context, Qt drops the
        // call if the page is destroyed before then.
        QTimer::singleShot(0, page, [window]() {
            auto* form = dynamic_cast<Editor*>(window.data());
            if (form && form->GetContainer())
                form->GetContainer()->DestroyFrame();
        });
    }
}

// When the gas's window already stands it is only shown, and the combo and enabled state
// remembered from its opening are not overwritten.
void CAnalysisCondPages::OpenAnalysisGas(CLocalAdsorptiveCombo* combo, bool comboWasEnabled)
{
    CContainer* container = m_form.GetContainer();
    if (!container)
        return;
    CAnalysisCondAdsorptiveData& adsorptive = m_record.AnalysisAdsorptive;
    const int open = container->FindChild(static_cast<int>(adsorptive.GetFormId()));
    if (open >= 0) {
        container->ShowChild(open, kShowRestoring);
        return;
    }
    const int index = container->CreateChild(&m_form, &adsorptive);
    if (index < 0)
        return;
    CContainer* child = container->GetChild(index);
    CWnd parent(child);
    // The combo is disabled only once an editor exists; if none is made, the form's choice stays
    // usable.
    if (CWnd* editor = adsorptive.CreateEditor(&parent)) {
        m_analysisGasEditor = editor;
        m_analysisGasCombo = combo;
        m_analysisGasComboWasEnabled = comboWasEnabled;
        if (combo)
            combo->Enable(false);
        // The form added last to the child is taken as the gas's own; its closing is what gives
        // the combo back.
        if (!child->GetEditors().empty()) {
            m_analysisGasForm = child->GetEditors().back();
            m_analysisGasForm->SetTitle(CStr(CGasAdsAnalysisCondEditor::kAdsorptiveEditorTitle));
            m_analysisGasForm->AddFrameClosingHandler(this, &CAnalysisCondPages::OnAnalysisGasClosing,
                                                      kFrameClosingEventId);
        }
    }
    container->RecalcChildLayout(index);
}

int CAnalysisCondPages::OnAnalysisGasClosing(zEvent*)
{
    m_analysisGasEditor = nullptr;
    m_analysisGasForm = nullptr;
    // A combo that was disabled before the window opened stays disabled and is not rebuilt.
    // Otherwise it is rebuilt first, so that the user gets it back with a fresh list.
    if (m_analysisGasComboWasEnabled && m_analysisGasCombo) {
        m_analysisGasCombo->Rebuild();
        m_analysisGasCombo->Enable(true);
    }
    return 0;
}

// Changes the record alone: being static, it reaches no open page.
void CAnalysisCondPages::FreezeToEntered(CGasAdsAnalysisCond& record)
{
    record.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
    record.PoAndT.PoType = 0;
    record.PoAndT.temperatureType = 0;
}
