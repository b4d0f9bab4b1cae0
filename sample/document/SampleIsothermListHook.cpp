#include "sample/document/SampleIsothermListHook.h"

#include <utility>

namespace {

SampleIsothermListMaker& Maker()
{
    static SampleIsothermListMaker maker;
    return maker;
}

}  // namespace

void SetSampleIsothermListMaker(SampleIsothermListMaker maker) { Maker() = std::move(maker); }

const SampleIsothermListMaker& GetSampleIsothermListMaker() { return Maker(); }
