#pragma once
// The one-dimensional statistics of one recorded column: the item's choice (column,
// window, unit) and the engine that the 1-D item and the summary variables share.

#include <cstdint>

#include "core/data/DataContainer.h"

class CRunningStats;
class CScrCollTableData;

// Record (version 1, 7 bytes): u16 column id, u16 window minutes, u16 unit index.
class CScr1DComboBoxData : public CDataContainer {
public:
    static constexpr std::uint16_t kNoColumn = 0xFFFF;

    explicit CScr1DComboBoxData(std::uint16_t initialColumn = 0) : column(initialColumn) {}

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 7; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::uint16_t column = 0;
    std::uint16_t window = 60;  // minutes, for the largest change
    std::uint16_t unit = 0;
};

// Statistic indexes.
enum EScr1DStat : int {
    kScr1DMean = 0,
    kScr1DStdDev = 1,
    kScr1DVariation = 2,
    kScr1DMinimum = 3,
    kScr1DMaximum = 4,
    kScr1DDuration = 5,
    kScr1DLargestChange = 6,
    kScr1DStatCount = 7
};
// The statistics' names: the texts of this id plus the index.
inline constexpr unsigned int kScr1DStatFirstName = 2111;

// Adds the value at column position p of every row to the statistics, and raises the
// largest change to the largest spread within windows of the given minutes (each window
// starts at the first row beyond the previous one's). Rows without the position are
// skipped.
void Scr1DStatAccumulate(CRunningStats& stats, std::uint32_t p, CScrCollTableData& table, double& largestChange,
                         std::uint16_t windowMinutes);
// Statistic i's value; ok false (and 0) outside 0..6.
double Scr1DStatValue(int i, const CRunningStats& stats, CScrCollTableData& table, double largestChange, bool& ok);
// Last row's time − first row's, in whole minutes (31 s or more count as a minute).
std::uint32_t Scr1DStatDurationMinutes(CScrCollTableData& table);
// The value in the choice's unit.
double Scr1DConvertUnits(std::int32_t kind, double value, const CScr1DComboBoxData& choice);
