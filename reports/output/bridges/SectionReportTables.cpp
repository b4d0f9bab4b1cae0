/*
 * Connects the table hooks of the lower layers to the report side's table builders.
 * InstallSectionReportTables puts a maker in each hook; when a section calls one, it gets a writer
 * behind an interface and fills its table through that, without knowing the builder classes. A
 * writer owns or contains its builder, so the two live and end together. The hooks must be
 * installed before a section asks for a table.
 */
#include "reports/output/bridges/SectionReportTables.h"

#include <memory>

#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

// Forwards each call to the builder it owns.
class CColumnTableWriter : public IReportColumnTableWriter {
public:
    explicit CColumnTableWriter(std::unique_ptr<CReportColumnTable> builder) : m_builder(std::move(builder)) {}
    void SetColumnTitle(std::uint16_t column, const CStr& title) override { m_builder->SetColumnTitle(column, title); }
    void AlignRight(std::uint16_t column) override
    {
        // If the builder has no info for the column, the request is ignored.
        if (STableColumnInfo* info = m_builder->GetColumnInfo(column))
            info->SetAlignment(kColumnAlignRight);
    }
    void AddText(std::uint16_t column, const CStr& text) override { m_builder->AddText(column, text); }

private:
    std::unique_ptr<CReportColumnTable> m_builder;
};

// The same two edges for every condition block, so their tables line up under one another, 700
// units wide.
constexpr std::int32_t kParamTableLeft = 75;
constexpr std::int32_t kParamTableRight = 775;

// Holds the table by value, so it is created on the page as soon as the writer is constructed.
class CParamTableWriter : public IPrepReportTable {
public:
    CParamTableWriter(const SReportTablePlace& place, const CStr& title)
        : m_table(place.page, place.linkSlot, title, kParamTableLeft, kParamTableRight, *place.model)
    {
    }
    void AddYesNoRow(unsigned int nameId, bool on) override { m_table.AddYesNoRow(static_cast<int>(nameId), on); }
    void AddTextRow(unsigned int nameId, const CStr& value) override { m_table.AddRow(static_cast<int>(nameId), value); }
    void AddValueRow(unsigned int nameId, const TFormattedNumeric<double>& value) override
    {
        // The row function takes the name as text, so the id is turned into one here. No unit is
        // passed, which makes the value's own unit label appear.
        AddValueLine(m_table, CStr(nameId), value);
    }
    void AddNumberRow(unsigned int nameId, double value, int decimals, unsigned int unitTextId) override
    {
        const CStr unit(unitTextId);
        // The table takes decimals before the value, the reverse of this interface. Int and double
        // convert to each other silently, so a swapped pair would still compile. The unit is a
        // local passed by address and lasts just for this call.
        m_table.AddNumberRow(static_cast<int>(nameId), decimals, value, &unit);
    }

private:
    CReportParamTable m_table;
};

}  // namespace

// The maker captures nothing; each call builds a separate table and hands its ownership to the
// caller.
ReportColumnTableMaker MakeSectionColumnTableMaker()
{
    return [](const SReportTablePlace& place, const CStr& title, std::uint16_t columnCount, std::int32_t left,
              std::int32_t right) -> std::unique_ptr<IReportColumnTableWriter> {
        if (place.model == nullptr)
            return nullptr;
        return std::make_unique<CColumnTableWriter>(std::make_unique<CReportColumnTable>(
            place.page, place.linkSlot, title, columnCount, left, right, *place.model));
    };
}

PsatColumnTableMaker MakePsatColumnTableMaker()
{
    return [](const SReportTablePlace& place, bool showTitles, const CStr& title, std::uint16_t columnCount,
              std::int32_t left, std::int32_t right) -> std::unique_ptr<IReportColumnTableWriter> {
        if (place.model == nullptr)
            return nullptr;
        // Leading with showTitles picks the constructor that can leave the column titles out.
        return std::make_unique<CColumnTableWriter>(std::make_unique<CReportColumnTable>(
            showTitles, place.page, place.linkSlot, title, columnCount, left, right, *place.model));
    };
}

PrepReportTableMaker MakeConditionParamTableMaker()
{
    return [](const SReportTablePlace& place, const CStr& title) -> std::unique_ptr<IPrepReportTable> {
        if (place.model == nullptr)
            return nullptr;
        return std::make_unique<CParamTableWriter>(place, title);
    };
}

// Each hook is a slot assigned by reference, so a second call merely replaces the makers with
// equal ones.
void InstallSectionReportTables()
{
    PrepReportTableHook() = MakeConditionParamTableMaker();
    ReportColumnTableHook() = MakeSectionColumnTableMaker();
    PsatColumnTableHook() = MakePsatColumnTableMaker();
}
