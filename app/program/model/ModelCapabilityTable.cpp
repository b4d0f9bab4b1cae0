#include "app/program/model/ModelCapabilityTable.h"

namespace {
// Each row: option id, flag for "4810"/"4815", flag for "4850".
struct SCapabilityRow {
    std::int32_t id;
    std::int32_t olderModels;
    std::int32_t thisModel;
};

constexpr SCapabilityRow kRows[] = {
    {1024, 1, 1}, {1025, 1, 1}, {1026, 0, 0}, {1027, 1, 1}, {1028, 1, 1}, {1029, 0, 0},
    {1030, 0, 0}, {1031, 0, 0}, {1032, 0, 0}, {1033, 1, 1}, {1034, 1, 1}, {1035, 0, 0},
    {1036, 1, 1}, {1037, 1, 1}, {1038, 1, 1}, {1039, 0, 0}, {1040, 1, 1}, {1041, 1, 1},
    {1042, 0, 0}, {1043, 0, 0}, {1044, 0, 0}, {1045, 1, 1}, {1046, 1, 1}, {1047, 0, 0},
    {1048, 0, 0}, {1049, 0, 0}, {1050, 1, 1}, {1051, 0, 0}, {1052, 0, 0}, {1053, 0, 0},
    {1054, 0, 0}, {3072, 1, 1}, {3073, 1, 0}, {3074, 0, 0}, {3075, 0, 0}, {3076, 0, 0},
    {1055, 0, 0}, {1056, 0, 0}, {1057, 1, 1}, {1058, 0, 0}, {1059, 0, 0},
};

SSubsetOptionTable MakeTable() {
    SSubsetOptionTable table;
    table.kind = SSubsetOptionTable::Flags;
    table.columnNames = {{CStr(u"4810"), CStr(u"4815")}, {CStr(u"4850")}};
    for (const auto& row : kRows) table.rows.push_back({row.id, {row.olderModels, row.thisModel}});
    return table;
}
}  // namespace

const SSubsetOptionTable& GetModelCapabilityTable() {
    static const SSubsetOptionTable table = MakeTable();
    return table;
}

void BuildModelCapabilityTable(const CStr& model) {
    RegisterSubsetOptionTable(GetModelCapabilityTable());
    SelectSubsetOptions(model);
}
