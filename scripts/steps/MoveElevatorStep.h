#pragma once
// The move-elevator step (type code 11, record 15): lowers, raises or stops
// any of the six dewar elevators and may wait until they are done.

#include <array>

#include "scripts/steps/AnlStep.h"

class CScrAnlMoveElevatorStep : public CScrAnlStep {
public:
    struct SElevator {
        std::uint16_t used;
        std::uint16_t action;  // 0 lower, 1 raise, 2 stop
        std::uint16_t reserved;
    };
    static constexpr std::size_t kElevators = 6;

    CScrAnlMoveElevatorStep();

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    bool HasEditor() const override;
    std::uint16_t GetTypeCode() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;

    std::array<SElevator, kElevators> elevators;
    std::uint16_t waitUntilDone;

private:
    CStr Entries(const wchar_t* separator) const;
};
