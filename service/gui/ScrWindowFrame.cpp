/*
 * Builds the script window of a service test in its constructor and takes it apart in OnDestroying
 * or, failing that, in the destructor. Pages and header come from the controller; the status model
 * is created here and makes its own strip inside the frame. Either way of closing takes the header
 * from the wizard once and drops the model.
 */
#include "service/gui/ScrWindowFrame.h"

#include <QRect>
#include <utility>

#include "core/text/Str.h"
#include "service/gui/ScrStatusView.h"
#include "service/gui/ScrWndStatus.h"
#include "service/gui/ServiceTestController.h"
#include "service/gui/ServiceTestWizard.h"

// The controller must not be null. The status takes m_config because the parameter has already
// been moved from.
CScrWindowFrame::CScrWindowFrame(CServiceTestController* controller, std::shared_ptr<CInstConfigBase> config)
    : CWizardFrameBase(controller),
      m_controller(controller),
      m_config(std::move(config)),
      m_status(std::make_unique<CScrWndStatus>(controller->GetTransport(), m_config))
{
    AddView(CStr(kRunCaption), kRunView, 1);
    AddView(CStr(kLogCaption), kLogView, 0);
    AddView(CStr(kManualCaption), kManualView, 0);
    if (CServiceTestWizard* wizard = controller->GetServiceTestWizard())
        SetButtonView(wizard->CreateButtonView(this));
    CreateHeader();
    SelectView(kRunView);
    SetMinTrackSize(QRect(0, 0, kMinWidth, kMinHeight));
    SetStatusView(m_status->CreateView(this, QRect(0, 0, width(), height())));
    Relayout();
}

CScrWindowFrame::~CScrWindowFrame()
{
    LeaveWizard();
    m_status.reset();
}

void CScrWindowFrame::OnDestroying()
{
    // The window goes later (deferred), possibly after its controller and the unit's
    // channels: the wizard lets go of the header, and the status strip stops listening now.
    LeaveWizard();
    CWizardFrameBase::OnDestroying();
    m_status.reset();
}

void CScrWindowFrame::LeaveWizard()
{
    // The flag is tested before the controller is touched, so a destructor that runs after
    // OnDestroying returns here and does not use a controller that may be gone.
    if (std::exchange(m_leftWizard, true))
        return;
    if (CServiceTestWizard* wizard = m_controller->GetServiceTestWizard())
        wizard->SetHeader(nullptr);
}

void CScrWindowFrame::CreateHeader() { m_controller->CreateHeader(this); }

CVXFrameInterface* CScrWindowFrame::CreateView(int key) { return m_controller->CreateStateView(this, key); }
