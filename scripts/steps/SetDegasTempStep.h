#pragma once
// The degas temperature step (type code 10, record 13): sets the twelve degas
// heaters at once and may wait until they are done. Hidden while this build
// has no degas side (option flag 17).

#include <array>

#include "core/quantities/QuantityTypes.h"
#include "scripts/steps/AnlStep.h"

class CScrAnlSetDegasTempStep : public CScrAnlStep {
public:
    struct SHeater {
        std::uint16_t used = 1;
        std::uint16_t on = 1;
        DScr4810HeaterTarget target;
        DHeaterRate rate;
    };
    static constexpr std::size_t kHeaters = 12;

    CScrAnlSetDegasTempStep();

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    bool HasEditor() const override;
    std::uint16_t GetTypeCode() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    bool MayInsert(Steps steps, std::size_t position) const override;
    CStr GetName() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;

    std::array<SHeater, kHeaters> heaters;
    std::uint16_t waitUntilDone;

private:
    CStr Entries(const wchar_t* separator) const;
};
