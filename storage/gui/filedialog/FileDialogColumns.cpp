/*
 * Translates between the dialog's column numbers and property keys, and keeps the visible columns
 * in the profile from one dialog to the next. VisibleColumns reads the header into a list that
 * SaveColumns writes; LoadColumns gives the list back and ApplyColumns lays out the header from
 * it. DefaultColumns supplies a list for when nothing was saved.
 */
#include "storage/gui/filedialog/FileDialogColumns.h"

#include <QHeaderView>
#include <algorithm>
#include <string>

#include "platform/Registry.h"

namespace NFileDialogColumns {
namespace {

// System.ItemNameDisplay, System.Size, System.ItemTypeText, System.DateModified.
const QUuid kShellFormat(QStringLiteral("{B725F130-47EF-101A-A5F1-02608C9EEBAC}"));
// The data files' own properties, served to the shell for the program.
const QUuid kFileIdFormat(QStringLiteral("{3BA5D24E-A8A5-4D08-9C1F-ED8E3523F1B2}"));
const QUuid kStatusFormat(QStringLiteral("{D73652B0-49BC-4CD1-99BE-8334B872A8C6}"));

// Indexed by EColumn, so the order must match: entry 4 is kIdentity. An entry out of place would
// save one column under another's key.
const SColumnKey kKeys[kCount] = {
    {kShellFormat, 10}, {kShellFormat, 12}, {kShellFormat, 4}, {kShellFormat, 14}, {kFileIdFormat, 9}, {kStatusFormat, 3},
};

constexpr char16_t kSection[] = u"FileSelector";

// "ColumnUID" and 3 give "ColumnUID3". Widening each char is enough because the names are plain
// ASCII.
std::u16string Entry(const char* name, int index)
{
    const std::string text = name + std::to_string(index);
    return std::u16string(text.begin(), text.end());
}

std::u16string GuidText(const QUuid& id)
{
    const QString text = id.toString(QUuid::WithBraces).toUpper();
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

}  // namespace

SColumnKey KeyOfColumn(int column)
{
    return column >= 0 && column < kCount ? kKeys[column] : SColumnKey();
}

int ColumnOfKey(const SColumnKey& key)
{
    for (int column = 0; column < kCount; ++column) {
        // The first four columns share one format id, so only the property id tells them apart.
        if (kKeys[column] == key)
            return column;
    }
    return -1;
}

std::vector<SColumnKey> DefaultColumns(int kind, bool withStatusFilter)
{
    std::vector<SColumnKey> columns{kKeys[kName]};
    if (kind != 10)
        columns.push_back(kKeys[kIdentity]);
    if (withStatusFilter)
        columns.push_back(kKeys[kStatus]);
    columns.push_back(kKeys[kModified]);
    return columns;
}

std::vector<SColumnKey> LoadColumns()
{
    // The stored count is forced into range: -1 becomes 0 and 35 becomes 20.
    const int count = std::clamp(platform::GetProfileInt(kSection, u"ColumnCount", 0), 0, kMaxSavedColumns);
    std::vector<SColumnKey> columns;
    for (int i = 0; i < count; ++i) {
        const std::u16string uid = platform::GetProfileString(kSection, Entry("ColumnUID", i), u"");
        SColumnKey key;
        // Text that is no GUID gives a null id; such a key matches no column and ApplyColumns
        // passes over it.
        key.formatId = QUuid::fromString(QStringView(uid.data(), static_cast<qsizetype>(uid.size())));
        key.propertyId = static_cast<std::uint32_t>(platform::GetProfileInt(kSection, Entry("ColumnPID", i), 0));
        columns.push_back(key);
    }
    return columns;
}

void SaveColumns(const std::vector<SColumnKey>& columns)
{
    const int count = std::min(static_cast<int>(columns.size()), kMaxSavedColumns);
    // LoadColumns reads no further than this count, so entries left from a longer list do no harm.
    platform::WriteProfileInt(kSection, u"ColumnCount", count);
    for (int i = 0; i < count; ++i) {
        platform::WriteProfileString(kSection, Entry("ColumnUID", i), GuidText(columns[static_cast<std::size_t>(i)].formatId));
        platform::WriteProfileInt(kSection, Entry("ColumnPID", i),
                                  static_cast<int>(columns[static_cast<std::size_t>(i)].propertyId));
    }
}

void ApplyColumns(QHeaderView& header, const std::vector<SColumnKey>& columns)
{
    std::vector<int> shown{kName};
    for (const SColumnKey& key : columns) {
        const int column = ColumnOfKey(key);
        // Drops unknown keys (-1), the name (0, already first), columns the header lacks and
        // duplicates.
        if (column > kName && column < header.count() && std::find(shown.begin(), shown.end(), column) == shown.end())
            shown.push_back(column);
    }
    for (int column = 0; column < header.count(); ++column)
        header.setSectionHidden(column, std::find(shown.begin(), shown.end(), column) == shown.end());
    // Each move shifts other sections, so the visual index is looked up anew. For shown {0, 4, 3},
    // the order 0 1 2 3 4 5 becomes 0 4 1 2 3 5 and then 0 4 3 1 2 5.
    for (std::size_t position = 0; position < shown.size(); ++position)
        header.moveSection(header.visualIndex(shown[position]), static_cast<int>(position));
}

std::vector<SColumnKey> VisibleColumns(const QHeaderView& header)
{
    std::vector<SColumnKey> columns;
    for (int position = 0; position < header.count(); ++position) {
        const int column = header.logicalIndex(position);
        if (!header.isSectionHidden(column) && column < kCount)
            columns.push_back(kKeys[column]);
    }
    return columns;
}

}  // namespace NFileDialogColumns
