#pragma once
// The Psat-versus-temperature table that the Po and temperature block keeps for its
// Psat gas. The gas-property subsystem defines the table and its stored form; the
// analysis conditions only hold, copy, store and describe it through this interface.
// That subsystem installs the maker of fresh tables at start-up (core/hooks/HookSlot.h);
// without a maker the block holds no table and refuses to read or write.

#include <functional>
#include <memory>

#include "core/data/DataContainer.h"

class CPsatTableRecord : public CDataContainer {
public:
    ~CPsatTableRecord() override;
    // A table equal to this one (its stored form included).
    virtual std::unique_ptr<CPsatTableRecord> Clone() const = 0;
};

using PsatTableMaker = std::function<std::unique_ptr<CPsatTableRecord>()>;
void SetPsatTableMaker(PsatTableMaker maker);
// A fresh table at its defaults; null while no maker is installed.
std::unique_ptr<CPsatTableRecord> MakePsatTable();
