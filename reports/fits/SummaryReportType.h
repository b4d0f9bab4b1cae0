#pragma once
// CSummaryReportType: the summary report (number 100), one page of the main results
// of every other report. This least form keeps the three single-point relative
// pressures the summary chooses points by (surface area, adsorption and desorption
// total pore volume), each with the working copy the page shows, so that the
// collected points' old per-point marks can be turned into them.
//
// Not here yet: the item flags, the pass/fail tests, the page and the editor. The
// stored record holds the pass/fail records in its middle, so it cannot be written
// without them: Write fails rather than put a record into a file that no reader of
// this program could take back.

#include <cstdint>

#include "reports/framework/ReportType.h"

class CSummaryReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 100;
    static constexpr std::uint16_t kBlockId = 306;
    static constexpr unsigned int kEditorTemplate = 5260;
    static constexpr unsigned int kNameText = 6169;
    static constexpr unsigned int kTitleText = 6200;
    // Which single-point pressure.
    enum EPressure : int { AdsorptionVolume = 0, DesorptionVolume = 1, SurfaceArea = 2 };

    CSummaryReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    ~CSummaryReportType() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    bool HasPointExclusions() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    // The summary takes no part in the validation report.
    bool ValidationFailed(GADList&) override { return false; }
    // The summary computes its results while it writes its page.
    bool DoInitReport(GADList&, unsigned int) override { return true; }

    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }

    // Sets the option and its working copy; false, and nothing changed, for another
    // index than the three pressures.
    bool SetSinglePointPressure(int which, double pressure);
    // The working copy: desorption volume or surface area, any other index the
    // adsorption volume's.
    double GetSinglePointPressure(int which) const;
    // The option itself (0 or less: the point nearest 0.3 inside the BET range).
    double GetSinglePointOption(int which) const;
    // The surface-area pressure back to the automatic choice.
    void ClearSinglePointPressure();
    // A new analysis adsorptive puts the surface-area pressure back to the automatic choice.
    void OnAdsorptiveChanged(const CStr&) override { ClearSinglePointPressure(); }
    void SetChosenPressure(int index, double pressure) override { SetSinglePointPressure(index, pressure); }

    // ---- Stored form (not built, see above) -------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 10; }
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    struct SPressure {
        double option = 0.0;
        double used = 0.0;
    };
    SPressure m_pressures[3];
};
