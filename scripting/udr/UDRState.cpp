#include "scripting/udr/UDRState.h"

SUDRState::SUDRState(std::int32_t scriptCapacity) : scripts(std::make_shared<CUDRScripts>(scriptCapacity))
{
    for (std::shared_ptr<CUDRSubReport>& output : outputs)
        output = std::make_shared<CUDRSubReport>();
}

SUDRState::~SUDRState() = default;

SUDRGasAdsState::SUDRGasAdsState(std::int32_t scriptCapacity) : SUDRState(scriptCapacity)
{
    for (std::shared_ptr<NGasAds::SUDRConfig>& config : configs)
        config = std::make_shared<NGasAds::SUDRConfig>();
}

std::array<std::shared_ptr<SUDRConfigBase>, kUDRConfigCount> SUDRGasAdsState::GetConfigs() const
{
    std::array<std::shared_ptr<SUDRConfigBase>, kUDRConfigCount> copies;
    for (int i = 0; i < kUDRConfigCount; ++i)
        copies[i] = configs[i];
    return copies;
}
