/*
 * Answers the editor interface from three public members that a test fills directly. Sample and
 * quantity getters read those vectors at call time, so later changes show at once, while page
 * flags, header and logo are constants. No samples are present at first, so a test adds them
 * before asking for one by index.
 */
#pragma once
// What the heat-of-adsorption editor holds, as a test fills it: the samples with their bath
// temperatures, the quantities 5, 10 and 20 cm³/g STP unless set, every one ticked, every page.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "storage/reportservices/ReportDestRecord.h"

class CFakeHOAReportEditor : public IHOAReportEditor {
public:
    struct SSample {
        CFileSpec file;
        double temperature;
    };
    std::vector<SSample> samples;
    std::vector<double> quantities{5, 10, 20};
    CReportDest destination;

    int GetSampleCount() const override { return static_cast<int>(samples.size()); }
    // An index out of range throws std::out_of_range, as it does for temperatures and quantities.
    CFileSpec GetSampleFile(int i) const override { return samples.at(static_cast<std::size_t>(i)).file; }
    double GetSampleTemperature(int i) const override { return samples.at(static_cast<std::size_t>(i)).temperature; }
    int GetQuantityCount() const override { return static_cast<int>(quantities.size()); }
    double GetQuantity(int j) const override { return quantities.at(static_cast<std::size_t>(j)); }
    bool IsTicked(int, int) const override { return true; }
    // Ignores the index: every quantity counts as used once there are two samples.
    bool IsQuantityUsed(int) const override { return samples.size() >= 2; }
    std::uint16_t GetTablePageFlag() const override { return 1; }
    std::uint16_t GetIsostereGraphFlag() const override { return 1; }
    std::uint16_t GetHeatGraphFlag() const override { return 1; }
    std::uint16_t GetHeaderFlag() const override { return 1; }
    CStr GetHeaderText() const override { return CStr(); }
    std::uint16_t GetLogoFlag() const override { return 0; }
    CStr GetLogoFile() const override { return CStr(); }
    double GetLogoWidth() const override { return 1.0; }
    double GetLogoHeight() const override { return 0.5; }
    // The caller gets the member itself, so what it changes stays visible in destination.
    CReportDest* GetReportDest() override { return &destination; }
};
