#pragma once
// CScrRpt2DStat: report item kind 3 of a service-test data report. It fits a straight
// line to a recorded column against the time or another column, measures the rise over
// the band from 10 % to 90 % of the Y range and the largest deviations, reports up to
// fifteen statistics and judges them against two limit sets as the 1-D item does.
//
// Record version 10: show-if record, choice record (29 bytes), 15 x u16 enabled, title,
// set 1 and set 2 limits (15 x u16 lower on, upper on, 15 x f64 lower, upper each), per
// statistic decimals and label, then set 1's below and above messages and set 2's.
// Versions 0 to 9 are read (see ReadBody).

#include <cstdint>
#include <optional>

#include "scripts/editing/ScrRptItem.h"
#include "service/stats/Scr2DStat.h"
#include "service/stats/ScrStatSettings.h"

class CReportParamTable;

class CScrRpt2DStat : public CScrRptItem, public C2DCommonDataInterface, public CScrShowIfBase {
public:
    static constexpr std::uint16_t kKind = 3;
    static constexpr std::size_t kStats = kScr2DStatCount;

    explicit CScrRpt2DStat(std::int32_t instrumentKind);
    ~CScrRpt2DStat() override;

    // ---- Record ----------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 10; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- The choice as the fit code reads it ------------------------------------------
    double GetRangeMax() const override { return choice.rangeMax; }
    double GetRangeMin() const override { return choice.rangeMin; }
    std::uint16_t GetXMode() const override { return choice.xMode; }
    const std::uint16_t* GetXColumn() const override { return &choice.xColumn; }
    const std::uint16_t* GetYColumn() const override { return &choice.yColumn; }
    bool IsRangeLimited() const override { return choice.rangeFlag != 0; }

    // ---- Item ------------------------------------------------------------------------
    std::uint16_t GetKind() const override { return kKind; }
    CStr GetTitle() const override { return settings.title; }
    bool IsShown(const ScrItemValues* values) const override { return Evaluate(values); }
    using CScrRptItem::CollectStatus;
    SScrRptStatus CollectStatus(const ScrColumnList* columns, CScrCollTableData* table) const override;
    CReportDataItemBase* Generate(const SScrItemOutput& output) const override;
    CReportDataItemBase* Describe(CReportModel& model, CReportTypeData& page,
                                  CReportDataItemBase* previous) const override;

    // The header rows (Y against X, the range) and one row per enabled statistic.
    void FillTable(CReportParamTable& table, const ScrColumnList* columns, CScrCollTableData* rows) const;

    // ---- Texts -----------------------------------------------------------------------
    CStr FormatValue(double value, std::size_t i) const;
    // Statistic i's units, X named by the string id given.
    CStr GetUnitsLabel(std::size_t i, std::uint16_t xUnitNameId) const;
    SScrStatRow EvaluateRow(std::size_t i, double value) const;
    CStr FormatLimitText(std::size_t i, int set) const;

    std::int32_t GetInstrumentKind() const { return m_kind; }

    SScrStatSettings<kStats> settings;
    CScr2DComboBoxData choice{CScr2DComboBoxData::kNoColumn, CScr2DComboBoxData::kNoColumn};

private:
    // Both passes over the rows.
    struct SFit;
    std::optional<SFit> Compute(const ScrColumnList* columns, CScrCollTableData* table) const;
    std::uint16_t XUnitNameId() const;
    CStr XFormat(double value) const;
    CStr XName() const;
    std::uint16_t XNameId() const;

    std::int32_t m_kind;
};
