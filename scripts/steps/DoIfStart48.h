#pragma once
// The analyser's conditional start (type code 13): runs its block only when the
// analyser's condition items match; its record carries the eight-item condition block.

#include "scripts/editing/ControlSteps.h"

class CScrAnlDoIfStart48 : public CScrAnlDoIfStart {
public:
    CScrAnlDoIfStart48();

    std::uint16_t ReadBody(std::istream& in) override;
    std::uint8_t GetVersion() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
};
