#pragma once
// CCommInstInitBase: how the start-up conversation reports to the unit's start-up object
// (the model's implements it), and the keeper of what the progress dialog shows.

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/text/Str.h"
#include "instrument/startup/InstrumentComBase.h"

class CWnd;
class CCommInstInitBase;

// What the progress dialog (a window of instrument/gui) offers the start-up.
class CStartupProgressView {
public:
    virtual ~CStartupProgressView() = default;
    virtual void SetStatusText(const CStr& text) = 0;
    virtual void SetBootVersionText(const CStr& text) = 0;
    virtual void SetFirmwareVersionText(const CStr& text) = 0;
    virtual CWnd* GetWindow() const = 0;
};

class CCommInstInitBase : public CInstrumentComBase {
public:
    static constexpr unsigned kUpdateQuestionId = 2361;
    static constexpr unsigned kConnectedStatusId = 2370;
    // Link errors from this code on end the start-up.
    static constexpr int kFatalLinkErrorCode = 12;

    ~CCommInstInitBase() override;

    virtual void GetTitle(CStr& text) = 0;
    virtual void StartupFinished(bool ok) = 0;
    virtual void Abort() = 0;
    virtual bool IsLinkErrorFatal(int code);
    // Shows the text of the string id formatted with the unit's title.
    virtual void ShowError(unsigned id);
    virtual unsigned GetUpdateQuestion(const CStr& received, const CStr& expected);
    // The board identification the start-up read, for the unit's information file; the
    // base read none.
    virtual void WriteDetails(std::wostream& /*out*/) {}

    // Clears every slot that holds the system; true when all slots are empty then.
    bool RemoveSystem(CInstrumentComSystem* system);
    // Takes down each system of the slots (as they stand now) with its message; the last
    // one's going deletes this object.
    void ShutdownSystems();

    // The progress texts; the dialog shows them while it is open.
    // Keeps the progress dialog the unit's owner opened (null: none) and fills it.
    void ShowStartupDialog(std::shared_ptr<CStartupProgressView> dialog);
    void SetStatusText(const CStr& text);
    void SetStatusText(unsigned id);
    void SetBootVersionText(const CStr& text);
    void SetFirmwareVersionText(const CStr& text);
    CWnd* GetDialogWindow() const;
    void ReleaseProgressDialog();

    const CStr& GetStatusText() const { return m_statusText; }
    unsigned GetStatusId() const { return m_statusId; }
    const CStr& GetBootVersionText() const { return m_bootText; }
    const CStr& GetFirmwareVersionText() const { return m_firmwareText; }
    bool IsDialogShown() const { return m_dialog != nullptr; }

private:
    CStr m_statusText;
    unsigned m_statusId = 0;
    CStr m_bootText;
    CStr m_firmwareText;
    std::shared_ptr<CStartupProgressView> m_dialog;
};
