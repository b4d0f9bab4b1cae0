#pragma once
// The state a user-defined report type shares with its editors: five output lists, the
// script list and, for the gas-adsorption report, five configurations.

#include <array>
#include <cstdint>
#include <memory>

#include "scripting/udr/UDRConfig.h"
#include "scripting/udr/UDROutput.h"
#include "scripting/udr/UDRScripts.h"

inline constexpr int kUDRConfigCount = 5;

struct SUDRState {
    explicit SUDRState(std::int32_t scriptCapacity);
    virtual ~SUDRState();
    virtual std::array<std::shared_ptr<SUDRConfigBase>, kUDRConfigCount> GetConfigs() const = 0;

    std::array<std::shared_ptr<CUDRSubReport>, kUDRConfigCount> outputs;
    std::shared_ptr<CUDRScripts> scripts;
};

struct SUDRGasAdsState : SUDRState {
    // The gas-adsorption report keeps at most this many scripts.
    static constexpr std::int32_t kScriptCapacity = 10;

    explicit SUDRGasAdsState(std::int32_t scriptCapacity = kScriptCapacity);
    std::array<std::shared_ptr<SUDRConfigBase>, kUDRConfigCount> GetConfigs() const override;

    std::array<std::shared_ptr<NGasAds::SUDRConfig>, kUDRConfigCount> configs;
};
