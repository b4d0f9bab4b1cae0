#pragma once
// CGasAnalysisStateGraphView: the live isotherms of an analysis window, one curve per port
// (quantity adsorbed against absolute or relative pressure). It follows every change of the
// samples' collected data and of the user's pressure and quantity units, and keeps the
// user's choices (pressure mode, linear or logarithmic pressure axis, and where the sample
// files allow it the thermal-transpiration correction) per analyser unit in the settings
// file. Every change recomputes all curves from the full point lists: nothing is cached.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/units/BaseUnitsNotify.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/output/gui/live/LiveGraphBase.h"

class CGasAdsSample;
class CGasReviewState;
class CMessageFormDlg;

class CGasAnalysisStateGraphView : public CLiveGraphBase, public CBaseUnitsNotify, public ICollectedDataListener {
public:
    enum ELiveGraphPressMode : std::int32_t { Absolute = 0, Relative = 1 };
    enum ELiveGraphPressScale : std::int32_t { Linear = 0, Logarithmic = 1 };

    // Settings keys (section "Unit n") and the options dialog.
    static constexpr unsigned kOptionsTemplate = 5530;
    static constexpr int kThermTransCheck = 12801;
    static constexpr int kAbsoluteRadio = 12802;
    static constexpr int kLinearRadio = 12804;
    static constexpr std::int32_t kFlagThermTrans = 7183;
    static constexpr std::int32_t kFlagPortName = 1046;

    CGasAnalysisStateGraphView(CVXViewFrame* frame, CGasReviewState* state, int left, int top, int right, int bottom);
    // Ends an open options dialog and leaves every sample's collected data.
    ~CGasAnalysisStateGraphView() override;

    // ---- CLiveGraphBase ---------------------------------------------------------------------
    void EditOptions() override;
    void LoadSettings() override;
    void SaveSettings() override;
    void RebuildCurves() override;

    // The review leaves the samples: the graph stops following them.
    void StopLiveUpdates();
    // The state is left before the graph goes: nothing more is drawn from it.
    void ForgetState();

    ELiveGraphPressMode GetPressMode() const { return m_pressMode; }
    ELiveGraphPressScale GetPressScale() const { return m_pressScale; }
    std::int16_t GetThermTrans() const { return m_thermTrans; }
    bool IsThermTransAllowed() const { return m_thermTransAllowed; }
    // What the options dialog's OK takes over (the dialog's fields write these).
    void ApplyOptions(std::int16_t thermTrans, ELiveGraphPressMode mode, ELiveGraphPressScale scale);

    // ---- Observers ----------------------------------------------------------------------------
    int OnCollectedDataChanged(CGasAdsCollectedData& data) override;
    // A change of the pressure or quantity units redraws the curves and the axes' titles.
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

private:
    void SetXTitle();
    // Both axes' titles in the units now chosen.
    void SetTitles();
    void Attach();

    CGasReviewState* m_state;  // not owned
    ELiveGraphPressMode m_pressMode = Absolute;
    ELiveGraphPressScale m_pressScale = Linear;
    std::int16_t m_thermTrans = 0;
    bool m_thermTransAllowed = true;
    CMessageFormDlg* m_optionsDialog = nullptr;
    // Cleared when the view goes while its options dialog runs.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // The samples followed; one that is gone took its listener table with it.
    std::vector<std::weak_ptr<CGasAdsSample>> m_observed;
};
