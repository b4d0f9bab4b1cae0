#pragma once
// CScrRptSummaryVar: one named number of a summary report: one statistic of one
// recorded column (1-D family) or of a fitted pair of columns (2-D family) of one
// recording table. Formulas of the summary's sub-reports refer to it by its symbol name.
//
// Record version 1: table name, symbol name, label (CStr stored forms), i16 precision,
// i16 show flag, 1-D choice record, 2-D choice record, u32 family, u32 copy count, u16
// 1-D statistic, u16 2-D statistic.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "service/stats/Scr1DStat.h"
#include "service/stats/Scr2DStat.h"

class CRecordingRegistry;
class CScrRptSummary;

class CScrRptSummaryVar : public CDataContainer, public C2DCommonDataInterface {
public:
    enum EStat : std::uint32_t { kOneDimensional = 0, kTwoDimensional = 1 };

    explicit CScrRptSummaryVar(std::int32_t instrumentKind);
    ~CScrRptSummaryVar() override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- The 2-D choice as the fit code reads it --------------------------------------
    double GetRangeMax() const override { return choice2D.rangeMax; }
    double GetRangeMin() const override { return choice2D.rangeMin; }
    std::uint16_t GetXMode() const override { return choice2D.xMode; }
    const std::uint16_t* GetXColumn() const override { return &choice2D.xColumn; }
    const std::uint16_t* GetYColumn() const override { return &choice2D.yColumn; }
    bool IsRangeLimited() const override { return choice2D.rangeFlag != 0; }

    const CStr& GetSymbolName() const { return symbolName; }
    const CStr& GetLabel() const { return label; }
    // The native units of the chosen column (1-D), or Y "/" X (2-D); empty otherwise.
    CStr GetUnitsText() const;
    // A copy named after this variable; counts the copy here.
    std::unique_ptr<CScrRptSummaryVar> MakeCopy();

    std::int32_t GetInstrumentKind() const { return m_kind; }

    std::uint32_t copyCount = 0;
    CStr tableName;
    CStr symbolName;
    CStr label;
    std::int16_t precision = 9;
    std::int16_t show = 0;
    CScrRptSummary* summary = nullptr;
    const CRecordingRegistry* directory = nullptr;
    CScr1DComboBoxData choice1D;
    CScr2DComboBoxData choice2D;
    std::uint32_t family = kOneDimensional;
    std::uint16_t stat1D = 0;
    std::uint16_t stat2D = 0;

private:
    std::int32_t m_kind;
};

// Source name "-Copy" count: the name a copy takes.
CStr ScrCopyName(const CStr& source, std::uint32_t count);
