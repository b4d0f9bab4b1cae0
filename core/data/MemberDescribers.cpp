/*
 * Turns object members into value and display texts and hangs them as nodes under the node of
 * their object. A maker captures its text or display function in a closure, and detail::Make
 * stores that with the name function and offset. The closure runs later, when an object is
 * described: it reads the raw address as its kind's type, formats the value and calls AppendLeaf.
 * It takes desc.address as the member's own address, so the caller must have applied the offset.
 * Record and table templates use AppendRecord and AppendElement, which run other descriptions and
 * so build the tree recursively.
 */
#include "core/data/MemberDescribers.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace NMeta {

namespace {

constexpr unsigned int kYesText = 1480;
constexpr unsigned int kNoText = 1481;
constexpr int kRealDigits = 14;

// Each wide character is converted singly to a 16-bit unit, which is only right while no character
// needs more than one unit.
CStr NumberTextFromWide(const std::wstring& text)
{
    // Number texts are plain ASCII.
    return CStr(std::u16string(text.begin(), text.end()));
}

// Value texts are written as a wide text stream in the classic locale writes
// them: comparable texts must not change with the user's grouping or decimal
// separator. Trees of thousands of values are built at every save, so integers
// (which such a stream writes as plain decimal digits) are written directly and
// the stream of the numbers is made once per thread.
template <class V>
CStr WideText(V value, int precision = 0)
{
    if constexpr (std::is_integral_v<V>) {
        // The longest 64-bit texts, such as -9223372036854775808, take 20 characters, so to_chars
        // cannot run out of room and its error code is not read. It writes no terminator; the end
        // pointer bounds the text.
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        return CStr(std::u16string(digits, end));
    } else {
        thread_local std::wostringstream out = [] {
            std::wostringstream stream;
            stream.imbue(std::locale::classic());
            return stream;
        }();
        // The stream keeps its state between calls: str() drops the previous number's text, while
        // clear() resets only the error flags, so both are needed.
        out.str(std::wstring());
        out.clear();
        // Set on every call, because MemberReal and DefaultNumberText share one stream per thread
        // and a precision of 14 would otherwise carry over. Zero selects 6 digits.
        out.precision(precision > 0 ? precision : 6);
        out << value;
        return NumberTextFromWide(out.str());
    }
}

// An enumeration member: the value text, and the display text from the text
// function, the placeholder text when that gives nothing.
STypeValue& AppendEnum(const SMemberDesc& desc, STypeValue& node, int value, const EnumTextFunction& text)
{
    CStr shown = text ? text(value) : CStr();
    if (shown.IsEmpty())
        shown = LoadElementName();
    // The number is recorded even when the placeholder is shown, so two values without a text
    // still differ in their value text.
    return detail::AppendLeaf(node, WideText(value), std::move(shown), desc.name);
}

}  // namespace

CStr BooleanText(long long value)
{
    return CStr(value != 0 ? kYesText : kNoText);
}

EnumTextFunction EnumTextTable(std::vector<std::pair<int, unsigned int>> table)
{
    // The closure owns the table and searches it in order, so for a value listed twice the first
    // entry wins. The text is made from its id at each call, not when the table is built.
    return [table = std::move(table)](int value) {
        const auto found = std::find_if(table.begin(), table.end(), [value](const auto& entry) { return entry.first == value; });
        return found != table.end() ? CStr(found->second) : LoadElementName();
    };
}

namespace detail {

// Returns the parent node, not the new leaf, which is what a describe function must return.
// Appending may move the earlier children, so don't hold references to them across calls.
STypeValue& AppendLeaf(STypeValue& node, CStr value, CStr display, const NameFunction& name)
{
    node.members.emplace_back(std::move(value), std::move(display), name);
    return node;
}

CStr DecimalText(long long value)
{
    return WideText(value);
}

CStr DecimalText(unsigned long long value)
{
    return WideText(value);
}

// With 6 digits, 1234567 and 1234568 both become 1.23457e+06 and so compare as equal.
CStr DefaultNumberText(double value)
{
    return WideText(value);
}

CStr QuantityText(const TFormattedNumeric<double>& quantity, unsigned int unitTextId)
{
    return quantity.FormatWithUnits(unitTextId);
}

CStr QuantityText(const TFormattedNumeric<short>& quantity, unsigned int unitTextId)
{
    return quantity.FormatWithUnits(unitTextId);
}

CStr QuantityText(const TFormattedNumeric<unsigned short>& quantity, unsigned int unitTextId)
{
    return quantity.FormatWithUnits(unitTextId);
}

// The address is untyped, so it must point to an object of exactly the class given by type. The
// list must be one of node's own lists, as node itself is only passed through.
STypeValue& AppendRecord(const void* address, std::type_index type, const NameFunction& name,
                         std::vector<STypeValue>& list, STypeValue& node)
{
    STypeValue record(CStr(), CStr(), name);
    const SMemberInfo& description = FindTypeDescription(type);
    // A type without a describe function still yields a record: an empty node carrying the
    // member's name.
    if (description.describe)
        description.describe(SMemberDesc{address, description.name}, record);
    list.push_back(std::move(record));
    return node;
}

void AppendElement(const SMemberInfo& element, const void* address, const CStr& label, STypeValue& table)
{
    // An element made by MemberSkipped has no describe function and adds nothing to the table.
    if (!element.describe)
        return;
    STypeValue scratch;
    element.describe(SMemberDesc{address, {}}, scratch);
    // Only the element's member nodes are kept; the scratch node's base list goes.
    for (STypeValue& child : scratch.members) {
        // Only the direct children get the prefix; deeper nodes keep their labels. With the prefix
        // 1, an element of three members gives three nodes that all start with 1.
        child.label = label + child.label;
        table.members.push_back(std::move(child));
    }
}

// An empty name function is replaced so that callers can invoke name without a test. An empty
// describe is kept, since it marks a skipped member, and callers must test for it.
SMemberInfo Make(DescribeFunction describe, NameFunction name, std::uint32_t offset)
{
    return SMemberInfo{std::move(describe), name ? std::move(name) : NameFunction(&NoName), offset};
}

}  // namespace detail

SMemberInfo MemberText(std::uint32_t offset, NameFunction name, std::function<CStr(const CStr&)> display)
{
    auto describe = [display = std::move(display)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const CStr& text = *static_cast<const CStr*>(desc.address);
        // The quotes go only into the display, so an empty text shows as a pair of quotes while
        // its value text stays empty.
        CStr shown = display ? display(text) : CStr(u"\"") + text + CStr(u"\"");
        return detail::AppendLeaf(node, text, std::move(shown), desc.name);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

SMemberInfo MemberEnum16(std::uint32_t offset, NameFunction name, EnumTextFunction text)
{
    auto describe = [text = std::move(text)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        // Read as unsigned, the stored bits 0xFFFF reach the text function as 65535, not -1, so a
        // text table must list 65535.
        return AppendEnum(desc, node, *static_cast<const std::uint16_t*>(desc.address), text);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

SMemberInfo MemberEnum32(std::uint32_t offset, NameFunction name, EnumTextFunction text)
{
    auto describe = [text = std::move(text)](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        // Here the sign is kept: a stored -1 is looked up and recorded as -1.
        return AppendEnum(desc, node, *static_cast<const std::int32_t*>(desc.address), text);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

SMemberInfo MemberUInt16(std::uint32_t offset, NameFunction name)
{
    return MemberInteger<std::uint16_t>(offset, std::move(name));
}

SMemberInfo MemberReal(std::uint32_t offset, NameFunction name)
{
    auto describe = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        // Fourteen digits hide the rounding noise of doubles: 0.1 + 0.2 is written as 0.3.
        CStr text = WideText(*static_cast<const double*>(desc.address), kRealDigits);
        return detail::AppendLeaf(node, text, text, desc.name);
    };
    return detail::Make(std::move(describe), std::move(name), offset);
}

SMemberInfo MemberSkipped(std::uint32_t offset, NameFunction name)
{
    // The empty describe function is the mark of a skipped member. AppendElement then adds
    // nothing, whereas MemberPointer gives the placeholder for such a pointee.
    return detail::Make({}, std::move(name), offset);
}

}  // namespace NMeta
