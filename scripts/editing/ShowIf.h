#pragma once
// Show-if conditions: requirements on an instrument kind's condition items (for the
// analyser eight, such as how many ports it has). A conditional block of a script sends
// its set to the instrument, which runs the block only when its items match; a
// service-test report item carries one so that it is shown only when the items the run
// recorded match.
//
// Each kind keeps a condition version table: entry v is the number of items version v of
// the stored set held, the last entry the number of items now. The kind's catalogue sets
// it once at start-up, before any set is read.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "platform/Messages.h"

class CReportParamTable;

// The run's recorded condition items: item number -> value; an item missing is 0.
using ScrItemValues = std::map<std::int32_t, std::uint16_t>;

void SetConditionVersions(std::int32_t kind, std::vector<std::uint16_t> itemCounts);
const std::vector<std::uint16_t>& GetConditionVersions(std::int32_t kind);

class CScrShowIfData : public CDataContainer {
public:
    enum ECondition : std::int32_t { kSet = 0, kClear = 1, kDontCare = 2 };

    explicit CScrShowIfData(std::int32_t kind);

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // The number of entries of the kind's table − 1; 0 for an empty table.
    std::uint8_t GetVersion() const override;
    // The analyser's first sets were stored with version byte 0.
    std::uint8_t GetOldestVersion() const override { return 0; }

    void SetAlways(std::uint16_t always) { this->always = always; }
    std::int32_t GetKind() const { return m_kind; }

    std::uint16_t always;
    std::vector<std::int32_t> conditions;  // one per item of the kind

private:
    std::int32_t m_kind;
};

class CScrShowIfBase {
public:
    explicit CScrShowIfBase(std::int32_t kind);
    virtual ~CScrShowIfBase();

    // True when always is set or every item meets its condition; without values every
    // condition passes.
    bool Evaluate(const ScrItemValues* values) const;
    // count values: 2 for every item when always is set, else each item's condition with
    // any value but 0 and 1 written as 2; places past the set's items are 2.
    void GetConditionBlock(std::int32_t* buffer, std::size_t count) const;
    // The analyser's if-start record: eight 32-bit values, little-endian.
    std::array<std::uint8_t, 32> GetConditionBlock32() const;
    // The names of the items that must be set, and of those that must be clear, each
    // joined with ","; both empty when always is set.
    void GetConditionLists(CStr& required, CStr& excluded) const;
    void AddConditionRows(CReportParamTable& table) const;
    // Edits the set in the dialog of the kind's if start (the catalogue's active object),
    // which lends its own set for the time; false when cancelled or the kind has none.
    bool EditShowIf(HWND parent);

    CScrShowIfData& GetShowIf() { return m_showIf; }
    const CScrShowIfData& GetShowIf() const { return m_showIf; }

private:
    CScrShowIfData m_showIf;
};
