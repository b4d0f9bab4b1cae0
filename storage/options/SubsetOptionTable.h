#pragma once
// A fixed option table: rows of option ids, one column per group of creating
// programs. Each column becomes one record of options (its rows' ids with the
// column's values), registered under each of the column's program names. The
// built-in tables (options 7168 to 7185) and the application's model table
// (options 1024 to 1059 and 3072 to 3076) are both made this way.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "storage/options/SubsetOptions.h"

struct SSubsetOptionTable {
    enum Kind { Flags, Values };
    struct Row {
        std::int32_t id = 0;
        std::vector<std::int32_t> columns;  // one value per column; flags are 0 or non-zero
    };

    Kind kind = Flags;
    std::vector<std::vector<CStr>> columnNames;  // per column, its program names in registration order
    std::vector<Row> rows;                       // in ascending id order

    std::size_t GetColumnCount() const { return columnNames.size(); }
};

// One record per column: for column k the pairs (row id, row value in column
// k) in row order, as flags or as values by the table's kind. A row shorter
// than the table leaves the missing columns without that id.
std::vector<SubsetOptionsPtr> MakeColumnRecords(const SSubsetOptionTable& table);

// Registers each column's record under each of its names, column by column.
void RegisterSubsetOptionTable(const SSubsetOptionTable& table);
