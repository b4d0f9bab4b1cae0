#pragma once
// CWizzardState: one step of a wizard. A concrete step derives from it, makes its step view
// (CreateView) and reacts to the four wizard buttons (OnButton0 to OnButton3), usually by
// checking its entries and then asking its wizard to take a transition (OnKey).
//
// The operations that concern the whole wizard (the buttons, the views) are passed on to the
// owner, the wizard that created the step; without an owner they answer false, null or
// nothing. The wizard itself (CWizzardStateMgr, CWizzardHandler) is a state without owner
// that overrides them.

#include <cstdint>
#include <iosfwd>

class CStr;
class CVXFrameInterface;
class CWizzardButtonView;
class CWizzardView;

class CWizzardState {
public:
    enum : int { kStatusInactive = 0, kStatusActive = 3 };

    explicit CWizzardState(CWizzardState* owner);
    virtual ~CWizzardState();
    CWizzardState(const CWizzardState&) = delete;
    CWizzardState& operator=(const CWizzardState&) = delete;

    // Whether the button (0 to 3) is shown and enabled.
    virtual bool IsButtonActive(int index) const;
    // A pressed button: 0 to 3 run OnButton0 to OnButton3; other values are ignored.
    virtual void OnButton(int index);
    virtual void OnButton1();
    virtual void OnButton0();
    virtual void OnButton2();
    virtual void OnButton3();
    virtual void Activate();
    virtual void Deactivate();
    virtual void SetButtonEnabled(int index, bool on);
    virtual void SetButtonText(int index, const CStr& text);
    // Rebuilds the step view as the wizard's view asks and moves the default button.
    virtual void UpdateViews();
    // The step's view, made in the wizard view's frame; null for a step without one.
    virtual CVXFrameInterface* CreateView(CWizzardView* wizardView);
    virtual CVXFrameInterface* GetCurrentView() const;
    // A notification with two values that the hosting frame passes on; nothing here.
    virtual void OnFrameNotify(std::intptr_t first, std::intptr_t second);
    // The stored form: its size in bytes, reading and writing it.
    virtual std::int32_t GetStoredSize() const;
    virtual void Load(std::istream& in);
    virtual void Save(std::ostream& out) const;
    // Takes the step up again after the wizard was loaded; true when it could.
    virtual bool Resume();
    // Called after every change of state; a concrete wizard stores its document here.
    virtual void OnStateChanged();
    virtual CWizzardButtonView* GetButtonView() const;

    CWizzardState* GetOwner() const { return m_owner; }
    int GetStatus() const { return m_status; }
    bool IsActive() const { return m_status == kStatusActive; }

protected:
    int m_status = kStatusInactive;

private:
    CWizzardState* m_owner;
};
