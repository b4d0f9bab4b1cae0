#pragma once
// The columns of the file dialog's details view, named as the shell's property system
// names them (a format id and a property id), and the visible columns kept in the
// application's profile, section "FileSelector": "ColumnCount", then per column
// "ColumnUID%d" (the format id as a braced GUID) and "ColumnPID%d" (the property id). The
// list holds at most 20 columns; further ones are neither saved nor restored.

#include <QUuid>
#include <cstdint>
#include <vector>

class QHeaderView;

struct SColumnKey {
    QUuid formatId;
    std::uint32_t propertyId = 0;

    bool operator==(const SColumnKey& other) const = default;
};

namespace NFileDialogColumns {

inline constexpr int kMaxSavedColumns = 20;

// The dialog model's columns, in model order.
enum EColumn : int { kName = 0, kSize = 1, kType = 2, kModified = 3, kIdentity = 4, kStatus = 5, kCount = 6 };

// The key of a model column; a null key for another index.
SColumnKey KeyOfColumn(int column);
// The model column of a key; -1 for a key the dialog has no column for.
int ColumnOfKey(const SColumnKey& key);

// Without saved columns: the name, the identity (not for kind 10), the status (with a
// status filter) and the date modified.
std::vector<SColumnKey> DefaultColumns(int kind, bool withStatusFilter);
// The saved columns (empty when none are saved).
std::vector<SColumnKey> LoadColumns();
void SaveColumns(const std::vector<SColumnKey>& columns);

// Shows the columns in the list's order (the name always, first) and hides the others.
void ApplyColumns(QHeaderView& header, const std::vector<SColumnKey>& columns);
// The visible columns in the order shown.
std::vector<SColumnKey> VisibleColumns(const QHeaderView& header);

}  // namespace NFileDialogColumns
