#pragma once
// CWizzardStateMgr: the part of a wizard that owns its current step and the step's 16-bit id.
// Id -1 means no step; id 0 is the wizard's starting point, which has no step object. The
// stored form is the id alone (2 bytes, little-endian); the step object is built again from
// the id when the wizard resumes.
//
// A step left while one of its own button handlers runs (the handler took a transition) is
// deleted once that handler has returned, so a step may go on using itself after OnKey.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/wizard/WizzardState.h"

class CWizzardStateMgr : public CWizzardState {
public:
    static constexpr std::int16_t kNoStateId = -1;
    static constexpr std::int16_t kStartStateId = 0;

    CWizzardStateMgr();
    // Deletes the current step.
    ~CWizzardStateMgr() override;

    // With a current step the button goes to it; without one to the wizard's own handlers.
    void OnButton(int index) override;
    // Both leave the current step (id -1), tell OnStateChanged and update the views.
    void Activate() override;
    void Deactivate() override;
    // The current step's view; null without a step.
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;
    std::int32_t GetStoredSize() const override;
    // Leaves the current step and reads the id; no step object is built here. A stream too
    // short for the id leaves the wizard without a step (-1).
    void Load(std::istream& in) override;
    void Save(std::ostream& out) const override;
    // Active again; the current step's Resume, true without a step.
    bool Resume() override;

    // The key of a transition; the wizard handler looks it up. Nothing here.
    virtual void OnKey(int key);
    // The wizard's view of the current step; none here.
    virtual CWizzardView* GetWizzardView() const;

    int GetStateId() const { return m_stateId; }
    CWizzardState* GetState() const { return m_state; }

    // When set, this view rather than the wizard view becomes the frame's active view after
    // every change of step view.
    void SetActiveViewOverride(CVXFrameInterface* view) { m_activeViewOverride = view; }
    CVXFrameInterface* GetActiveViewOverride() const { return m_activeViewOverride; }

protected:
    // Deactivates the current step, drops its view and deletes it (the current step is null
    // afterwards; the id is the caller's to set).
    void LeaveState();
    void SetCurrent(CWizzardState* state, std::int16_t id) {
        m_state = state;
        m_stateId = id;
    }

private:
    CVXFrameInterface* m_activeViewOverride = nullptr;
    std::int16_t m_stateId = kNoStateId;
    CWizzardState* m_state = nullptr;

    // Steps left during a button dispatch, deleted when it ends.
    int m_dispatchDepth = 0;
    std::vector<std::unique_ptr<CWizzardState>> m_leftStates;
    // False once the wizard is destroyed: a dispatch that outlives it touches nothing more.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
