// The fixed option tables of the creating programs (options 7168 to 7185).
// The names are the identities that the programs write into their files; the
// values say which of the optional data each program's documents carry.

#include "storage/options/SubsetOptionTable.h"

namespace {

using Names = std::vector<CStr>;

// Option ids come from row position alone: the first row gets 7168, the next 7169 and the
// seventeenth 7184. The ids noted beside the rows are only notes, so a row inserted or dropped in
// the middle shifts the id of each row after it.
SSubsetOptionTable FlagTable(std::vector<Names> columns, std::vector<std::vector<std::int32_t>> values)
{
    SSubsetOptionTable table;
    table.kind = SSubsetOptionTable::Flags;
    table.columnNames = std::move(columns);
    std::int32_t id = 7168;
    for (auto& row : values)
        table.rows.push_back({id++, std::move(row)});
    return table;
}

// Ten programs of this family, this program first. This program's files carry 7181
// (entered nonideality factor) and 7183 (hard-sphere diameter reported) and not 7180
// and 7182 (the manifold and sample-tube conventions of older models).
SSubsetOptionTable TenColumnTable()
{
    // Names and numbers meet by position: the k-th group owns the k-th number of each row, so a
    // group added in the middle needs a number at the same place in each row. Option 7175, for
    // example, is on in the fourth and tenth columns, that is for 4830, 4835, 4895, 4897 and 4899.
    return FlagTable({{L"4850"}, {L"4810", L"4815"}, {L"4820"}, {L"4830", L"4835"}, {L"4840"},
                      {L"4860", L"4865"}, {L"4870"}, {L"4880", L"4885"}, {L"4890"},
                      {L"4895", L"4897", L"4899"}},
                     {
                         {1, 1, 1, 1, 1, 1, 1, 1, 0, 0},  // 7168
                         {1, 1, 1, 1, 1, 0, 0, 1, 0, 0},  // 7169
                         {1, 0, 1, 0, 1, 0, 1, 0, 1, 0},  // 7170
                         {1, 1, 0, 0, 1, 1, 0, 0, 1, 1},  // 7171
                         {1, 1, 1, 0, 0, 0, 1, 1, 1, 0},  // 7172
                         {1, 0, 0, 1, 0, 0, 1, 0, 0, 1},  // 7173
                         {1, 0, 1, 1, 0, 1, 0, 0, 1, 0},  // 7174
                         {0, 0, 0, 1, 0, 0, 0, 0, 0, 1},  // 7175
                         {1, 1, 0, 1, 0, 1, 0, 1, 0, 1},  // 7176
                         {1, 1, 1, 1, 0, 0, 0, 0, 1, 1},  // 7177
                         {1, 0, 0, 0, 1, 1, 1, 0, 0, 0},  // 7178
                         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0},  // 7179
                         {0, 1, 1, 0, 1, 1, 1, 0, 1, 1},  // 7180
                         {1, 0, 1, 0, 1, 0, 1, 1, 1, 0},  // 7181
                         {0, 1, 0, 0, 0, 1, 1, 1, 0, 0},  // 7182
                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 7183
                         {0, 1, 0, 1, 1, 0, 0, 1, 1, 0},  // 7184
                     });
}

// Four programs of the volumetric family.
SSubsetOptionTable FourColumnTable()
{
    // The rows of 7170, 7175 and 7184 are zero throughout but must stay, since FlagTable counts
    // ids by row. They also put the ids into the records: for 2320, HasFlag(7170) is true while
    // GetFlag(7170) is false.
    return FlagTable({{L"2310", L"2315"}, {L"2320"}, {L"2330", L"2335"}, {L"2340"}},
                     {
                         {1, 1, 0, 0},  // 7168
                         {1, 0, 1, 0},  // 7169
                         {0, 0, 0, 0},  // 7170
                         {1, 1, 1, 1},  // 7171
                         {0, 1, 0, 1},  // 7172
                         {0, 0, 1, 1},  // 7173
                         {0, 0, 0, 1},  // 7174
                         {0, 0, 0, 0},  // 7175
                         {1, 0, 0, 1},  // 7176
                         {1, 1, 0, 0},  // 7177
                         {0, 0, 1, 0},  // 7178
                         {1, 1, 1, 0},  // 7179
                         {0, 1, 1, 1},  // 7180
                         {0, 0, 0, 1},  // 7181
                         {0, 0, 1, 1},  // 7182
                         {1, 1, 1, 1},  // 7183
                         {0, 0, 0, 0},  // 7184
                     });
}

// Seven programs of the older family, whose identities begin with 9.
SSubsetOptionTable SevenColumnTable()
{
    // The ids are those of the other flag tables with values of their own, which works because no
    // name stands in two flag tables: 7171 is on for each name here but off for 4820.
    return FlagTable({{L"9100", L"9105"}, {L"9200", L"9205"}, {L"9300"}, {L"9400", L"9405"}, {L"9500"},
                      {L"9600", L"9605"}, {L"9700"}},
                     {
                         {0, 0, 1, 1, 1, 0, 0},  // 7168
                         {0, 1, 0, 1, 0, 1, 0},  // 7169
                         {0, 0, 0, 0, 1, 1, 1},  // 7170
                         {1, 1, 1, 1, 1, 1, 1},  // 7171
                         {0, 0, 0, 1, 0, 0, 1},  // 7172
                         {0, 0, 0, 0, 0, 0, 0},  // 7173
                         {0, 0, 1, 0, 0, 1, 0},  // 7174
                         {0, 0, 0, 0, 0, 0, 0},  // 7175
                         {1, 1, 0, 0, 1, 1, 0},  // 7176
                         {0, 1, 1, 0, 0, 1, 1},  // 7177
                         {0, 0, 0, 0, 0, 0, 0},  // 7178
                         {1, 0, 1, 0, 1, 0, 1},  // 7179
                         {0, 0, 0, 1, 1, 1, 1},  // 7180
                         {0, 0, 0, 0, 0, 0, 1},  // 7181
                         {0, 0, 0, 0, 0, 1, 1},  // 7182
                         {0, 0, 0, 0, 1, 1, 1},  // 7183
                         {0, 0, 0, 0, 0, 0, 0},  // 7184
                     });
}

// Option 7185 for all names but two.
SSubsetOptionTable IntegerTable()
{
    SSubsetOptionTable table;
    table.kind = SSubsetOptionTable::Values;
    // The grouping need not match the flag tables, because each name ends up with a record of its
    // own: 9100 to 9205 are one column here and two there. The names left out are 2340 and 9700.
    // GetValue(7185) gives 0 for them because the id is missing, whereas 2310 holds an explicit 0.
    table.columnNames = {{L"4850"}, {L"4810", L"4815"}, {L"4820"}, {L"4830", L"4835"}, {L"4840"},
                         {L"4860", L"4865"}, {L"4870"}, {L"4880", L"4885"}, {L"4890"},
                         {L"4895", L"4897", L"4899"}, {L"2310", L"2315"}, {L"2320"}, {L"2330", L"2335"},
                         {L"9100", L"9105", L"9200", L"9205"}, {L"9300"}, {L"9400", L"9405", L"9500"},
                         {L"9600", L"9605"}};
    // Seventeen numbers for the seventeen groups above, by position: the tenth, 25, goes to 4895,
    // 4897 and 4899, the thirteenth, 5, to 2330 and 2335, and the last, 40, to 9600 and 9605.
    table.rows.push_back({7185, {10, 5, 5, 10, 10, 15, 15, 20, 20, 25, 0, 0, 5, 30, 30, 40, 40}});
    return table;
}

std::vector<SSubsetOptionTable> BuiltInTables()
{
    // The integer table comes last. Its names all occur in the flag tables, so registering it adds
    // option 7185 to records that exist already, and the flag tables alone set the order of the
    // names.
    std::vector<SSubsetOptionTable> tables;
    tables.push_back(TenColumnTable());
    tables.push_back(FourColumnTable());
    tables.push_back(SevenColumnTable());
    tables.push_back(IntegerTable());
    return tables;
}

}  // namespace

void BuildSubsetOptionTables()
{
    // Registration copies what it needs, so the tables may go when the loop ends. No record is
    // selected here; the current one changes only through SelectSubsetOptions or a reset.
    for (const SSubsetOptionTable& table : BuiltInTables())
        RegisterSubsetOptionTable(table);
}

// Walks the fixed tables afresh instead of the registry, so the answer is the same before and
// after registration and leaves out names registered from other tables. The flag tables give 16, 6
// and 11 names, 33 in all.
std::vector<CStr> GetBuiltInProgramNames()
{
    std::vector<CStr> names;
    for (const SSubsetOptionTable& table : BuiltInTables()) {
        for (const Names& column : table.columnNames) {
            for (const CStr& name : column) {
                // Names of the integer table come round a second time, 4850 for one, and are
                // dropped here. The first occurrence fixes a name's place, and the comparison uses
                // the same exact text by which the registry orders its keys.
                bool seen = false;
                for (const CStr& known : names)
                    seen = seen || known.Text() == name.Text();
                if (!seen)
                    names.push_back(name);
            }
        }
    }
    return names;
}
