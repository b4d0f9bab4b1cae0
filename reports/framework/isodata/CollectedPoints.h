#pragma once
// What an isotherm of the reports reaches in the collected data it was filled from: the
// collected table, into which the per-report point exclusions are written back. The
// collected data implements it and hands itself over when it fills the isotherm.

class CPressureTable;

class ICollectedPoints {
public:
    virtual ~ICollectedPoints() = default;
    virtual CPressureTable& GetCollectedTable() = 0;
};
