#pragma once
// CColumnArray: which quantity each of the six columns of a report table shows, left to
// right, as a small stored record. Each report family derives its own array, which names
// its quantities (GetColumnNames) and sets its default choice; the choice values are the
// family's column enumeration, held as plain 16-bit numbers, 0 for a position without a
// column.
//
// Stored form, version 1, 13 bytes: the version byte and the six choices as unsigned
// 16-bit little-endian values, written and read as they are (no range check).
//
// The user changes the choice in the column chooser, a window that ranks above this
// record: the window library installs its maker at start-up.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/DataContainer.h"

class CColumnArray;
class CStr;
class CWnd;

// How the column chooser ended.
enum class EColumnChooserResult {
    kNotShown,   // its template could not be made (the framework has said so)
    kCancelled,
    kAccepted,
};

// Runs the column chooser over the array, modal under the parent, with the dialog
// template and the title in its caption.
using ColumnChooserMaker =
    std::function<EColumnChooserResult(CColumnArray& columns, CWnd* parent, std::uint16_t templateId, const CStr& title)>;
struct SColumnChooserMakerTag;
void SetColumnChooserMaker(ColumnChooserMaker maker);
const ColumnChooserMaker& GetColumnChooserMaker();

class CColumnArray : public CDataContainer {
public:
    static constexpr int kColumnCount = 6;
    static constexpr std::size_t kStoredSize = 13;

    // The selection is not set here: the owner calls SetDefaults right after construction.
    CColumnArray() = default;

    // Appends the display name of every choice offered for the column, choice 0 first, so
    // that a name's position in the list is its value.
    virtual void GetColumnNames(int column, std::vector<CStr>& names) const = 0;
    // Stores the choice of the column; a negative value or a column of 6 or more changes
    // nothing.
    virtual void SetColumn(int column, int value);
    // The choice of the column; 0 for a column of 6 or more.
    virtual std::uint16_t GetColumn(int column) const;

    // Lets the user change the choice in the column chooser. Cancel puts the choice back
    // as it was and answers false; OK, or a chooser that cannot be shown, answers true.
    bool EditColumns(CWnd* parent, std::uint16_t templateId, const CStr& title);

    // Every position without a column; each family sets its own default choice.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The six choices in order, for the families' member descriptions.
    const std::array<std::uint16_t, kColumnCount>& GetSelection() const { return m_selection; }

private:
    std::array<std::uint16_t, kColumnCount> m_selection{};
};

// A family's column array over its column enumeration: the level at which a family
// describes the six choices with its own texts, so each family registers its own.
template <class Enum, int Count = CColumnArray::kColumnCount>
    requires(Count == CColumnArray::kColumnCount)
class TColumnArray : public CColumnArray {};
