#pragma once
// The interactive report pages of a sample share one isotherm list over it (the sample and
// its overlays), built by the report framework's generator. The framework ranks above the
// sample documents, so it installs the maker at start-up; without it no page opens.

#include <functional>
#include <memory>

class CGasAdsSample;
class GADList;

using SampleIsothermListMaker = std::function<std::shared_ptr<GADList>(CGasAdsSample& sample)>;

void SetSampleIsothermListMaker(SampleIsothermListMaker maker);
const SampleIsothermListMaker& GetSampleIsothermListMaker();
