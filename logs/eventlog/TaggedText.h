#pragma once
// CTaggedText: the text of an instrument event. An event is a message number and a
// few values; the number selects a template text (through the registered number
// ranges), whose bracketed tags are replaced, left to right, by the values:
//   "[SEC]"  a number of seconds, a whole number of at least 1;
//   "[3]"    a plain number with that many decimals;
//   other    a converter registered under the tag (a quantity in the user's units, a
//            unit label, a gas inlet name); an unknown tag stays as it is.
// Expanding from the raw values keeps them as items, so a stored event is expanded
// again from its items whenever it is shown, in the units chosen at that moment.
//
// The registries are filled at start by the instruments' model code and read after.

#include <vector>

#include "core/text/Str.h"

namespace CFmtNum {
class CExpandType;
}
namespace NInstLog {
class CUnitConfig;
}

class CTaggedText {
public:
    // One value-bearing or text-bearing tag's value; neither value nor text is "nothing".
    class CItem {
    public:
        CItem() = default;
        static CItem Value(double value);
        static CItem Text(const CStr& text);

        bool IsValue() const { return m_isValue; }
        double GetValue() const { return m_isValue ? m_value : 0.0; }
        CStr GetText() const { return m_isValue ? CStr() : m_text; }

        bool operator==(const CItem& other) const;

    private:
        bool m_isValue = false;
        double m_value = 0.0;
        CStr m_text;
    };
    using Items = std::vector<CItem>;

    // Expands the message's template from raw values; the items record them.
    // context: the unit's configuration, or null (tags that need it then stay).
    CTaggedText(int message, const std::vector<double>& values, const NInstLog::CUnitConfig* context);
    // Expands from stored items; the items are kept as given.
    CTaggedText(int message, const Items& items, const NInstLog::CUnitConfig* context);

    // The same two expansions over a template text itself.
    static CTaggedText FromTemplate(const CStr& templateText, const std::vector<double>& values,
                                    const NInstLog::CUnitConfig* context);
    static CTaggedText FromTemplate(const CStr& templateText, const Items& items,
                                    const NInstLog::CUnitConfig* context);

    const CStr& GetText() const { return m_text; }
    const Items& GetItems() const { return m_items; }

    // The string id of a message number: through the first matching range; 0 when none
    // matches; the number itself while no range is registered.
    static int StringIdOf(int message);

private:
    CTaggedText() = default;

    Items m_items;
    CStr m_text;
};

// Stores the converter's shared instance under the upper-cased tag (brackets included);
// a tag registered again takes the new converter.
void RegisterExpandTag(const CStr& name, const CFmtNum::CExpandType& converter);
// Appends a range: first <= message < last shows string id base + (message - first).
void AddStringIdRange(int first, int last, int base);
