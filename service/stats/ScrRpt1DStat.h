#pragma once
// CScrRpt1DStat: report item kind 2 of a service-test data report. It computes up to
// seven statistics of one recorded column (mean, standard deviation, coefficient of
// variation, minimum, maximum, duration, largest change within a window), writes them
// as a parameter table, and judges each against two limit sets for the run's verdict.
//
// Record version 8: show-if record, choice record (7 bytes), 7 x u16 enabled, title,
// set 1 and set 2 limits (7 x u16 lower on, 7 x u16 upper on, 7 x f64 lower, 7 x f64
// upper each), per statistic decimals and label, then set 1's below and above
// messages and set 2's. Versions 0 to 7 are read (see ReadBody).

#include <cstdint>

#include "scripts/editing/ScrRptItem.h"
#include "service/stats/Scr1DStat.h"
#include "service/stats/ScrStatSettings.h"

class CReportParamTable;

class CScrRpt1DStat : public CScrRptItem, public CScrShowIfBase {
public:
    static constexpr std::uint16_t kKind = 2;
    static constexpr std::size_t kStats = kScr1DStatCount;

    explicit CScrRpt1DStat(std::int32_t instrumentKind);
    ~CScrRpt1DStat() override;

    // ---- Record ----------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 8; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Item ------------------------------------------------------------------------
    std::uint16_t GetKind() const override { return kKind; }
    CStr GetTitle() const override { return settings.title; }
    bool IsShown(const ScrItemValues* values) const override { return Evaluate(values); }
    using CScrRptItem::CollectStatus;
    SScrRptStatus CollectStatus(const ScrColumnList* columns, CScrCollTableData* table) const override;
    CReportDataItemBase* Generate(const SScrItemOutput& output) const override;
    CReportDataItemBase* Describe(CReportModel& model, CReportTypeData& page,
                                  CReportDataItemBase* previous) const override;

    // The statistics as rows of the table: the column's name, then one row per enabled
    // statistic; only the first row when the recording does not hold the column.
    void FillTable(CReportParamTable& table, const ScrColumnList* columns, CScrCollTableData* rows) const;

    // ---- Texts -----------------------------------------------------------------------
    CStr FormatValue(double value, std::size_t i) const;
    // For the settings description: the column's native unit.
    CStr GetUnitsLabel(std::size_t i) const;
    CStr GetRowLabel(std::size_t i) const;
    SScrStatRow EvaluateRow(std::size_t i, double value) const;
    CStr FormatLimitText(std::size_t i, int set) const;

    std::int32_t GetInstrumentKind() const { return m_kind; }

    SScrStatSettings<kStats> settings;
    CScr1DComboBoxData choice{CScr1DComboBoxData::kNoColumn};

private:
    // The units of the report rows: the chosen unit.
    CStr GetRowUnits(std::size_t i) const;
    // The column position in the list, or none when the recording does not hold it.
    std::optional<std::size_t> FindColumn(const ScrColumnList* columns) const;

    std::int32_t m_kind;
};
