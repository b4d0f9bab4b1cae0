#pragma once
// A three-step wizard for the wizard tests, the frame it is shown in and a log of what its
// steps and the wizard hear.
//
// The table: from the start (0) Next builds step 1; Next goes 1 -> 2 -> 3 and Back 3 -> 2 -> 1;
// Finish ends the wizard from step 3 and Cancel from every step. Each step enables Back
// from step 2 on, Next up to step 2 and Finish on step 3 only, and shows one edit as its view.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/frames/FrameTestViews.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardHostFrame.h"
#include "ui/wizard/WizzardState.h"
#include "ui/wizard/WizzardView.h"

namespace wizardtest {

using Log = std::vector<std::string>;

enum Button : int { kBack = 0, kNext = 1, kFinish = 2, kCancel = 3 };

// One step: it writes what happens to it into the log and takes the transition of the
// pressed button.
class Step : public CWizzardState {
public:
    Step(CWizzardState* owner, int id, Log& log) : CWizzardState(owner), m_id(id), m_log(log) {}
    ~Step() override { Write("delete"); }

    void Activate() override {
        CWizzardState::Activate();
        Write("activate");
        ApplyButtons();
    }
    void Deactivate() override {
        CWizzardState::Deactivate();
        Write("deactivate");
    }
    bool Resume() override {
        Write("resume");
        ApplyButtons();
        return CWizzardState::Resume();
    }
    void OnButton0() override { Take(kBack); }
    void OnButton1() override { Take(kNext); }
    void OnButton2() override { Take(kFinish); }
    void OnButton3() override { Take(kCancel); }

    CVXFrameInterface* CreateView(CWizzardView* wizardView) override {
        if (!wizardView->GetFrame()) return nullptr;
        Write("view");
        auto* view = new testframes::TestView(wizardView->GetFrame(), 1, QRect(0, 0, 200, 60));
        view->setObjectName(QString::fromStdString("step " + std::to_string(m_id)));
        return view;
    }

    int Id() const { return m_id; }

private:
    void ApplyButtons() {
        SetButtonEnabled(kBack, m_id > 1);
        SetButtonEnabled(kNext, m_id < 3);
        SetButtonEnabled(kFinish, m_id == 3);
    }
    void Take(int key) {
        Write("button " + std::to_string(key));
        static_cast<CWizzardHandler*>(GetOwner())->OnKey(key);
        // The step is left by now but still whole until its handler has returned.
        Write("after key");
    }
    void Write(const std::string& what) { m_log.push_back(what + " " + std::to_string(m_id)); }

    int m_id;
    Log& m_log;
};

class ThreeStepWizard : public CWizzardHandler {
public:
    explicit ThreeStepWizard(Log& log) : m_log(log) {
        AddTransition(0, kNext, 1);
        for (int id = 1; id <= 3; ++id) AddTransition(id, kCancel, 0);
        AddTransition(1, kNext, 2);
        AddTransition(2, kNext, 3);
        AddTransition(2, kBack, 1);
        AddTransition(3, kBack, 2);
        AddTransition(3, kFinish, 0);
        SetState(nullptr, 0, false);
    }

    CWizzardState* CreateState(int id) override {
        if (id < 1 || id > 3) return nullptr;
        return new Step(this, id, m_log);
    }
    // A wizard that was loaded builds its step again from the stored id.
    bool Resume() override {
        if (!GetState() && GetStateId() > 0) SetState(CreateState(GetStateId()), GetStateId(), false);
        return CWizzardHandler::Resume();
    }
    void OnStateChanged() override { m_log.push_back("changed " + std::to_string(GetStateId())); }
    void OnFrameNotify(std::intptr_t first, std::intptr_t second) override {
        m_log.push_back("notify " + std::to_string(first) + " " + std::to_string(second));
    }
    // The wizard's own buttons, while it has no step object.
    void OnButton0() override { Own(kBack); }
    void OnButton1() override { Own(kNext); }
    void OnButton2() override { Own(kFinish); }
    void OnButton3() override { Own(kCancel); }

private:
    void Own(int key) {
        m_log.push_back("wizard button " + std::to_string(key));
        OnKey(key);
    }
    Log& m_log;
};

// A stand-in that holds a place of the frame's view list.
class Place : public CVXFrameInterface {
public:
    using CVXFrameInterface::CVXFrameInterface;
    QWidget* GetViewWindow() const override { return nullptr; }
    bool AcceptsFocus() const override { return false; }
    bool ProcessMnemonic(QChar) override { return false; }
};

// The frame of a wizard: three reserved places, the button bar along the bottom edge and the
// step view filling the rest.
class WizardFrame : public CVXViewFrame, public IWizzardHostFrame {
public:
    bool CreateViews() override {
        for (auto& place : m_places) {
            place = std::make_unique<Place>(this);
            AddView(place.get());
        }
        return true;
    }

    SWizzardViewRect GetViewRect() const override {
        if (!m_laidOut) return {};
        return {0, 0, width(), height() - CWizzardButtonView::BarHeight()};
    }
    void SetWizzardButtonView(CWizzardButtonView* bar) override { m_bar = bar; }
    CWizzardButtonView* GetWizzardButtonView() const override { return m_bar; }
    void RecalcLayout() override {
        ++layouts;
        if (!m_laidOut) return;
        const SWizzardViewRect place = GetViewRect();
        if (m_bar) m_bar->setGeometry(0, place.bottom, width(), CWizzardButtonView::BarHeight());
        if (wizardView) wizardView->MoveView(QRect(0, 0, place.right, place.bottom), false);
    }
    void OnFrameSize(int type, int cx, int cy) override {
        m_laidOut = cx > 0 && cy > 0;
        RecalcLayout();
    }

    CWizzardView* wizardView = nullptr;
    int layouts = 0;

private:
    std::unique_ptr<Place> m_places[3];
    CWizzardButtonView* m_bar = nullptr;
    bool m_laidOut = false;
};

// The three-step wizard shown in its frame in an MDI area of its own, its button bar built.
struct WizardWindow {
    // make: another wizard of the same table (its steps' views differ); null for the plain one.
    explicit WizardWindow(std::unique_ptr<ThreeStepWizard> (*make)(Log&) = nullptr) {
        area.resize(800, 600);
        SetViewFrameMdiArea(&area);
        area.show();
        frame = new WizardFrame;
        created = frame->CreateFrame(QRect(0, 0, 500, 300));
        frame->GetSubWindow()->show();
        wizard = make ? make(log) : std::make_unique<ThreeStepWizard>(log);
        frame->wizardView = wizard->CreateWizzardView(frame);
        bar = wizard->CreateButtonView(frame);
    }
    ~WizardWindow() {
        wizard.reset();
        SetViewFrameMdiArea(nullptr);
    }

    QPushButton* Button(int index) const {
        return qobject_cast<QPushButton*>(bar->GetButton(index)->GetWindow());
    }
    bool Enabled(int index) const { return Button(index)->isEnabled(); }
    // A click of the mouse on the button, as the user gives it.
    void Click(int index) const {
        QTest::mouseClick(Button(index), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The step view the frame shows in its step place; null when none.
    QWidget* StepView() const {
        CVXFrameInterface* view = frame->GetViews().at(1);
        return view ? view->GetViewWindow() : nullptr;
    }
    QString StepName() const { return StepView() ? StepView()->objectName() : QString(); }
    // Lets deferred deletions and posted closes happen.
    static void Settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea area;
    Log log;
    QPointer<WizardFrame> frame;
    bool created = false;
    std::unique_ptr<ThreeStepWizard> wizard;
    CWizzardButtonView* bar = nullptr;
};

}  // namespace wizardtest
