#include "reports/output/bridges/SectionReportTables.h"

#include <memory>

#include "reports/output/tables/ReportColumnTable.h"
#include "reports/output/tables/TableColumnInfo.h"

namespace {

class CColumnTableWriter : public IReportColumnTableWriter {
public:
    explicit CColumnTableWriter(std::unique_ptr<CReportColumnTable> builder) : m_builder(std::move(builder)) {}
    void SetColumnTitle(std::uint16_t column, const CStr& title) override { m_builder->SetColumnTitle(column, title); }
    void AlignRight(std::uint16_t column) override
    {
        if (STableColumnInfo* info = m_builder->GetColumnInfo(column))
            info->SetAlignment(kColumnAlignRight);
    }
    void AddText(std::uint16_t column, const CStr& text) override { m_builder->AddText(column, text); }

private:
    std::unique_ptr<CReportColumnTable> m_builder;
};

}  // namespace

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
        return std::make_unique<CColumnTableWriter>(std::make_unique<CReportColumnTable>(
            showTitles, place.page, place.linkSlot, title, columnCount, left, right, *place.model));
    };
}

void InstallSectionReportTables()
{
    ReportColumnTableHook() = MakeSectionColumnTableMaker();
    PsatColumnTableHook() = MakePsatColumnTableMaker();
}
