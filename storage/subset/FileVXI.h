#pragma once
// CFileVXI: an item stored in a subset file. It is a participant of the hub (so
// that holders of the same section can supply each other's unsaved data) and a
// versioned record that names its block id.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "storage/hub/BaseVXI.h"

class CFileVXI : public CBaseVXI, public CDataContainer {
public:
    explicit CFileVXI(Hub* hub) : CBaseVXI(hub) {}
    ~CFileVXI() override;

    // Does nothing here.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    // No opinion (2) here.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;

    virtual std::uint16_t GetBlockId() const = 0;
};
