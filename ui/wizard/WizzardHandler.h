#pragma once
// CWizzardHandler: the base of every wizard. Beside the current step (CWizzardStateMgr) it
// holds the four buttons (shown, enabled, caption), the transition table and the wizard's two
// views: the button bar (CWizzardButtonView), owned by its window, and the wizard view
// (CWizzardView) that hosts the step views.
//
// A row {from, key, to} of the table reads: in state `from`, the button `key` leads to state
// `to`; a `to` of 0 ends the wizard and closes its frame. The first row added wins when two
// rows share (from, key). A concrete wizard fills the table in its constructor, starts with
// SetState(nullptr, 0, false), builds its steps in CreateState and, in its (or its steps')
// button handlers, checks what it must and calls OnKey with the key to take.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "ui/wizard/WizzardStateMgr.h"

class CVXViewFrame;

class CWizzardHandler : public CWizzardStateMgr {
public:
    static constexpr int kButtonCount = 4;
    static constexpr int kForwardButton = 1;
    static constexpr int kCancelButton = 3;
    // The strings of the four captions, for buttons 0 to 3.
    static constexpr unsigned int kFirstCaptionId = 2025;

    struct STransition {
        std::int16_t from;
        std::uint16_t key;
        std::int16_t to;
    };

    // No step (id -1), an empty table, the four buttons shown and enabled with their
    // standard captions, no views.
    CWizzardHandler();
    // Cuts the button bar's pointer back, deletes the wizard view, then the current step.
    ~CWizzardHandler() override;

    // ---- CWizzardState -------------------------------------------------------------------
    bool IsButtonActive(int index) const override;
    void Deactivate() override;
    void SetButtonEnabled(int index, bool on) override;
    void SetButtonText(int index, const CStr& text) override;
    void UpdateViews() override;
    CVXFrameInterface* GetCurrentView() const override;
    void OnStateChanged() override;
    CWizzardButtonView* GetButtonView() const override { return m_buttonView; }

    // ---- CWizzardStateMgr ----------------------------------------------------------------
    // Takes the first row from the current id with this key: builds its target state, or
    // ends the wizard for a target of 0. Nothing without a row.
    void OnKey(int key) override;
    CWizzardView* GetWizzardView() const override { return m_wizardView.get(); }

    // ---- The wizard's own ----------------------------------------------------------------
    virtual void SetButtonVisible(int index, bool on);
    // The button bar in the frame, made the frame's active view and handed to the frame as
    // its wizard's bar. A wizard has one bar in a frame: a second call for the same frame returns
    // the first; a new frame (the old one closing) gets a new bar.
    virtual CWizzardButtonView* CreateButtonView(CVXViewFrame* frame);
    // The wizard view, made on the first call.
    virtual CWizzardView* CreateWizzardView(CVXViewFrame* frame);
    // The step object for an id, with this wizard as owner; null in the base.
    virtual CWizzardState* CreateState(int id);

    // Values are narrowed to 16 bits.
    void AddTransition(int from, int key, int to);
    // Replaces the current step by the state (may be null) under the id; with activate the
    // new step is activated and OnStateChanged told.
    void SetState(CWizzardState* state, int id, bool activate);

    bool IsButtonVisible(int index) const;
    bool IsButtonEnabled(int index) const;
    // The caption; empty outside 0 to 3.
    CStr GetButtonText(int index) const;
    const std::vector<STransition>& GetTransitions() const { return m_transitions; }

    // The views tell the wizard that they go.
    void ForgetButtonView(const CWizzardButtonView* view);
    void ForgetWizzardView(const CWizzardView* view);

private:
    static bool IsButtonIndex(int index) { return index >= 0 && index < kButtonCount; }

    std::vector<STransition> m_transitions;
    std::array<std::int16_t, kButtonCount> m_visible{1, 1, 1, 1};
    std::array<std::int16_t, kButtonCount> m_enabled{1, 1, 1, 1};
    std::array<CStr, kButtonCount> m_captions;
    CWizzardButtonView* m_buttonView = nullptr;
    std::unique_ptr<CWizzardView> m_wizardView;
};
