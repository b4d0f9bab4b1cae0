#pragma once
// A collected-data section with nothing but the identity part, for the tests of
// CollectedDataBase: it counts the merges that a write hands over.

#include <cstdint>

#include "isotherm/collected/CollectedDataBase.h"

class CTestCollectedData : public CollectedDataBase {
public:
    static constexpr std::uint16_t kBlockId = 303;

    CTestCollectedData() : CollectedDataBase(static_cast<CCoordSubset*>(nullptr)) {}
    CTestCollectedData(Hub* hub, const CFileSpec& spec, int openMode) : CollectedDataBase(hub, spec, openMode) {}
    ~CTestCollectedData() override = default;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    int MergeAndWrite(CSubsetFile*) override
    {
        ++merges;
        return mergeResult;
    }

    int merges = 0;
    int mergeResult = 1;
};
