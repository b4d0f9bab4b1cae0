/*
 * Turns a table of rows into one record per column and hands each record to the registry under the
 * column's names. The index of a column ties its names, its numbers and its record together.
 */
#include "storage/options/SubsetOptionTable.h"

std::vector<SubsetOptionsPtr> MakeColumnRecords(const SSubsetOptionTable& table)
{
    std::vector<SubsetOptionsPtr> records;
    records.reserve(table.GetColumnCount());
    for (std::size_t column = 0; column < table.GetColumnCount(); ++column) {
        auto record = std::make_shared<CSubsetOptions>();
        for (const SSubsetOptionTable::Row& row : table.rows) {
            if (column >= row.columns.size())
                continue;
            // Any non-zero number switches a flag on, while a value is stored as it stands.
            if (table.kind == SSubsetOptionTable::Flags)
                record->SetFlag(row.id, row.columns[column] != 0);
            else
                record->SetValue(row.id, row.columns[column]);
        }
        records.push_back(std::move(record));
    }
    return records;
}

void RegisterSubsetOptionTable(const SSubsetOptionTable& table)
{
    const std::vector<SubsetOptionsPtr> records = MakeColumnRecords(table);
    for (std::size_t column = 0; column < records.size(); ++column) {
        // The names of a column pass the same record, but the registry copies it for each new
        // name, so a later merge into one name does not reach its neighbours.
        for (const CStr& name : table.columnNames[column])
            RegisterSubsetOptions(name, records[column]);
    }
}
