#pragma once
// CScrWndStatus: the model of the status strip of a service test's script window. It
// listens to the script channel's run state, step, hold flag and prompts and keeps what
// the strip shows: the script's name, the current step's text (for a timed step its
// elapsed and planned time, which stops while the run is held) and the share of the
// steps done. Its view (CScrStatusView) paints it; the model owns the view.

#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"

class CInstConfigBase;
class CScrAnlScript;
class CScrAnlStep;
class CScrStatusView;
class CVXViewFrame;
class QRect;

class CScrWndStatus : public CScrStateNotify, public CTimeOneShotEvH {
public:
    static constexpr unsigned kScriptLabel = 35601;
    static constexpr unsigned kStepLabel = 2184;
    static constexpr unsigned kSecondsFormat = 2750;
    static constexpr unsigned kMinutesFormat = 2751;
    static constexpr unsigned kPercentFormat = 35600;
    static constexpr std::uint32_t kUpdateMs = 500;
    // The model's own run state once the last step is done: the strip stays as it is
    // until the instrument reports another run state.
    static constexpr int kStepsDone = 2;

    // Attaches itself to the channel's state observers.
    CScrWndStatus(CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config);
    ~CScrWndStatus() override;

    // The view, made once in the frame at the placement.
    CScrStatusView* CreateView(CVXViewFrame* frame, const QRect& placement);
    CScrStatusView* GetView() const { return m_view.data(); }

    void OnRunState(signed char runState) override;
    void OnClockRunning(bool held) override;
    void OnStep(unsigned short step, unsigned short value) override;
    void OnStepCount(unsigned short count) override;
    void OnPrompt(bool show, unsigned char kind, unsigned short promptId) override;
    void OnStatusEnd() override;
    void OnScriptInfo(const CStr& name, const CScrAnlScript* script) override;

    const CStr& GetPercentText() const { return m_percentText; }
    std::uint16_t GetPercent() const { return m_percent; }
    const CStr& GetLabel(int row) const { return m_labels[row & 1]; }
    const CStr& GetValue(int row) const { return m_values[row & 1]; }
    bool IsHeld() const { return m_held != 0; }
    int GetRunState() const { return m_runState; }
    std::uint32_t GetStepDuration() const { return m_stepDuration; }
    bool IsUpdateRunning() const { return m_updateTimer.IsArmed(); }
    const std::shared_ptr<CInstConfigBase>& GetConfig() const { return m_config; }

private:
    // The refresh of a timed step's time.
    void OnTimer() override;
    void Update();
    void Repaint();
    const CScrAnlStep* CurrentItem() const;
    // Takes the planned duration of the item and starts the refresh when it has one.
    void TakeStepDuration(const CScrAnlStep& item);
    // The time text of the current step, in seconds or minutes, into stepText.
    void MakeTimeText(bool seconds);
    // The time text in the unit the item has; false when it has none.
    bool MakeItemTimeText(const CScrAnlStep& item);

    CStr m_percentText;
    std::uint16_t m_percent = 0;
    std::array<CStr, 2> m_labels;
    std::array<CStr, 2> m_values;
    std::uint16_t m_step = 0;
    std::uint16_t m_stepCount = 0;
    std::uint8_t m_held = 0;
    int m_runState = 0;
    CStr m_stepText;
    CTimeOneShot m_updateTimer;
    CTickStopwatch m_stepClock;
    std::uint32_t m_stepDuration = 0;
    const CScrAnlScript* m_script = nullptr;
    QPointer<CScrStatusView> m_view;
    std::shared_ptr<CInstConfigBase> m_config;
};
