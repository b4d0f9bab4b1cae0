/*
 * Turns a constant table of selection kinds into ready records and hands out copies of them. The
 * table is expanded once, option letters becoming flags and string ids becoming texts. Each lookup
 * then copies the matching record over the caller's, fills in default patterns and applies the
 * account rules to that copy. Callers therefore adjust a record after the lookup, as earlier
 * settings are overwritten.
 */
#include "storage/selection/FileSelectType.h"

#include <vector>

#include "core/options/OptionFlags.h"
#include "storage/accounts/SignedInAccount.h"

namespace {

// Option letters of a row: D destination, N name, E description, S status filter,
// R directory, X export choice, M multi-select, F must exist, O allow overwrite.
struct SKindRow {
    std::int32_t kind;
    std::int32_t templateId;
    unsigned int titleId;  // 0: no title
    unsigned int buttonId;
    const char16_t* destinationPattern;  // empty: "*.RPT" when copied out
    const char16_t* filePattern;         // empty: "*.*" when copied out
    const char* options;
};

// Row order matters: the lookup stops at the first row of a kind, and the first row of the table
// answers for unknown kinds.
constexpr SKindRow kKindRows[] = {
    {1, 0, 0, 2421, u"", u"", "M"},
    {2, 0, 0, 2422, u"", u"", "O"},
    {3, 1195, 1613, 2421, u"", u"*.SMP", "NESRM"},
    {4, 1225, 2662, 2421, u"", u"*.STB", "NERM"},
    {5, 1076, 1618, 2421, u"", u"*.SMP", "DNSRMF"},
    {6, 1077, 2663, 2425, u"", u"*.RPT", "DNRMF"},
    {7, 1076, 1603, 2425, u"", u"*.SMP", "DNSRMF"},
    {8, 1077, 2663, 2425, u"", u"*.RPT", "DNRMF"},
    {9, 1083, 1602, 2427, u"", u"*.SMP", "DNSRXMF"},
    {10, 1079, 1601, 2430, u"*.MGD", u"*.SMP", "NRXMF"},
    {7, 1090, 1603, 2425, u"", u"*.SMP", "ESRM"},  // never found: the first kind-7 row wins
    {11, 1090, 1603, 2425, u"", u"*.SMP", "ESRM"},
    {12, 1090, 1603, 2425, u"", u"*.SMP", "ESRM"},
    {13, 0, 3098, 1716, u"", u"", ""},
    {15, 1195, 2664, 2661, u"", u"*.SMP", "NESRO"},
    {16, 1225, 2665, 2661, u"", u"*.STB", "NERO"},
};

// Flags without a letter in the row keep their default of 0, so "NERO" sets the name, description,
// directory and overwrite flags and leaves multi-select and must-exist off.
SFileSelectType MakeType(const SKindRow& row)
{
    SFileSelectType type;
    type.kind = row.kind;
    type.templateId = row.templateId;
    if (row.titleId != 0)
        type.LoadTitle(row.titleId);
    type.LoadButtonText(row.buttonId);
    type.destinationPattern = CStr(row.destinationPattern);
    type.filePattern = CStr(row.filePattern);
    for (const char* option = row.options; *option != '\0'; ++option) {
        switch (*option) {
        case 'D': type.withDestination = 1; break;
        case 'N': type.withNameField = 1; break;
        case 'E': type.withDescriptionField = 1; break;
        case 'S': type.withStatusFilter = 1; break;
        case 'R': type.withDirectoryField = 1; break;
        case 'X': type.withExportChoice = 1; break;
        case 'M': type.multiSelect = 1; break;
        case 'F': type.mustExist = 1; break;
        case 'O': type.allowOverwrite = 1; break;
        default: break;
        }
    }
    return type;
}

// Built on first use, with the texts of the resource module, and kept for the process.
const std::vector<SFileSelectType>& BuildFileSelectTypes()
{
    // The texts are loaded during the first call and stay as they were then, so the string
    // resources must be ready by that time.
    static const std::vector<SFileSelectType> types = [] {
        std::vector<SFileSelectType> built;
        for (const SKindRow& row : kKindRows)
            built.push_back(MakeType(row));
        return built;
    }();
    return types;
}

}  // namespace

void GetFileSelectType(SFileSelectType& type, std::int32_t kind)
{
    const std::vector<SFileSelectType>& types = BuildFileSelectTypes();
    // A kind the table lacks keeps this choice: asking for 14 yields the kind-1 record, and its
    // kind field then reads 1.
    const SFileSelectType* found = &types.front();
    for (const SFileSelectType& candidate : types) {
        if (candidate.kind == kind) {
            found = &candidate;
            break;
        }
    }
    type = *found;
    // The defaults go into the caller's copy; the shared records keep their empty patterns.
    if (type.destinationPattern.IsEmpty())
        type.destinationPattern = CStr(u"*.RPT");
    if (type.filePattern.IsEmpty())
        type.filePattern = CStr(u"*.*");

    // The option is tested on each lookup instead of being built into the shared records, so a
    // change of it shows in the next lookup.
    if (IsOptionSet(kUserAccountsOption)) {
        if (type.kind == 4 || type.kind == 16)
            type.mustExist = IsAccountTypeZero() ? 1 : 0;
        // Kinds 3 and 4 have no overwrite letter in the table, so this changes only 15 and 16,
        // whose rows carry O.
        if (type.kind == 3 || type.kind == 4 || type.kind == 15 || type.kind == 16)
            type.allowOverwrite = 0;
    }
}
