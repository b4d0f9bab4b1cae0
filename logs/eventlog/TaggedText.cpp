#include "logs/eventlog/TaggedText.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/numeric/SaturatingInt.h"
#include "logs/eventlog/ExpandType.h"

namespace {

struct SRange {
    int first;
    int last;
    int base;
};

struct SRegistry {
    std::map<std::u16string, std::shared_ptr<const CFmtNum::CExpandType>> tags;
    std::vector<SRange> ranges;
};

SRegistry& Registry()
{
    static SRegistry registry;
    return registry;
}

// Precisions beyond this show nothing a double holds.
constexpr int kMaxPrecision = 30;

bool IsDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9';
}

CStr PlainNumber(double value, int precision)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    std::string text(buffer);
    if (text.size() >= sizeof buffer - 1) {  // a huge value: print it whole
        const int needed = std::snprintf(nullptr, 0, "%.*f", precision, value);
        text.assign(static_cast<std::size_t>(needed) + 1, '\0');
        std::snprintf(text.data(), text.size(), "%.*f", precision, value);
        text.resize(static_cast<std::size_t>(needed));
    }
    return CStr::FromUtf8(text);
}

CStr Seconds(double value)
{
    // Rounded half up by cutting value + 0.5 towards zero; at least one second.
    const int seconds = std::max(1, SaturatingToInt(value + 0.5, 1));
    return CStr::FromUtf8(std::to_string(seconds));
}

// Walks the template for both expansions: `fromItems` selects where values come from.
class CExpander {
public:
    CExpander(const std::vector<double>* values, const CTaggedText::Items* items,
              const NInstLog::CUnitConfig* context)
        : m_values(values), m_items(items), m_context(context)
    {
    }

    CStr Expand(const CStr& templateText, CTaggedText::Items& recorded)
    {
        const std::u16string& text = templateText.Text();
        std::u16string result;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t open = text.find(u'[', pos);
            if (open == std::u16string::npos) {
                result.append(text, pos, std::u16string::npos);
                break;
            }
            result.append(text, pos, open - pos);
            const std::size_t close = text.find(u']', open);
            const std::size_t end = close == std::u16string::npos ? text.size() : close + 1;
            const std::u16string tag = text.substr(open, end - open);
            result += Replace(tag, recorded).Text();
            pos = end;
        }
        return CStr(std::move(result));
    }

private:
    bool FromValues() const { return m_values != nullptr; }

    bool NextValue(double& value)
    {
        if (FromValues()) {
            if (m_next >= m_values->size())
                return false;
            value = (*m_values)[m_next++];
        } else {
            if (m_next >= m_items->size())
                return false;
            value = (*m_items)[m_next++].GetValue();
        }
        return true;
    }

    CStr Replace(const std::u16string& tag, CTaggedText::Items& recorded)
    {
        const CStr same(tag);
        if (tag.rfind(u"[SEC]", 0) == 0) {
            double value = 0.0;
            if (!NextValue(value))
                return same;
            if (FromValues())
                recorded.push_back(CTaggedText::CItem::Value(value));
            return Seconds(value);
        }
        if (tag.size() > 1 && IsDigit(tag[1])) {
            int precision = 0;
            for (std::size_t i = 1; i < tag.size() && IsDigit(tag[i]); ++i)
                precision = std::min(kMaxPrecision, precision * 10 + (tag[i] - u'0'));
            double value = 0.0;
            if (!NextValue(value))
                return same;
            if (FromValues())
                recorded.push_back(CTaggedText::CItem::Value(value));
            return PlainNumber(value, precision);
        }
        CStr upper(tag);
        upper.MakeUpper();
        const auto& tags = Registry().tags;
        const auto found = tags.find(upper.Text());
        if (found == tags.end() || !found->second)
            return same;
        return Convert(*found->second, same, recorded);
    }

    CStr Convert(const CFmtNum::CExpandType& converter, const CStr& same, CTaggedText::Items& recorded)
    {
        const int kind = converter.Kind();
        if (!FromValues() && kind == CFmtNum::CExpandType::TextItem) {
            if (m_next >= m_items->size())
                return same;
            return (*m_items)[m_next++].GetText();
        }
        CStr replacement = same;
        double value = 0.0;
        if (converter.TakesValue()) {
            if (NextValue(value)) {
                if (!converter.UsesContext())
                    replacement = converter.FormatValue(value);
                else if (m_context)
                    replacement = converter.FormatValueIn(value, *m_context);
            }
        } else if (!converter.UsesContext()) {
            replacement = converter.Label();
        } else if (m_context) {
            replacement = converter.LabelIn(*m_context);
        }
        if (FromValues()) {
            if (kind == CFmtNum::CExpandType::ValueItem)
                recorded.push_back(CTaggedText::CItem::Value(value));
            else if (kind == CFmtNum::CExpandType::TextItem)
                recorded.push_back(CTaggedText::CItem::Text(replacement));
        }
        return replacement;
    }

    const std::vector<double>* m_values;
    const CTaggedText::Items* m_items;
    const NInstLog::CUnitConfig* m_context;
    std::size_t m_next = 0;
};

CStr TemplateOf(int message)
{
    const int id = CTaggedText::StringIdOf(message);
    return id > 0 ? CStr(static_cast<unsigned int>(id)) : CStr();
}

}  // namespace

CTaggedText::CItem CTaggedText::CItem::Value(double value)
{
    CItem item;
    item.m_isValue = true;
    item.m_value = value;
    return item;
}

CTaggedText::CItem CTaggedText::CItem::Text(const CStr& text)
{
    CItem item;
    item.m_text = text;
    return item;
}

bool CTaggedText::CItem::operator==(const CItem& other) const
{
    if (m_isValue != other.m_isValue)
        return false;
    return m_isValue ? m_value == other.m_value || (m_value != m_value && other.m_value != other.m_value)
                     : m_text == other.m_text;
}

CTaggedText::CTaggedText(int message, const std::vector<double>& values, const NInstLog::CUnitConfig* context)
    : CTaggedText(FromTemplate(TemplateOf(message), values, context))
{
}

CTaggedText::CTaggedText(int message, const Items& items, const NInstLog::CUnitConfig* context)
    : CTaggedText(FromTemplate(TemplateOf(message), items, context))
{
}

CTaggedText CTaggedText::FromTemplate(const CStr& templateText, const std::vector<double>& values,
                                      const NInstLog::CUnitConfig* context)
{
    CTaggedText result;
    result.m_text = CExpander(&values, nullptr, context).Expand(templateText, result.m_items);
    return result;
}

CTaggedText CTaggedText::FromTemplate(const CStr& templateText, const Items& items,
                                      const NInstLog::CUnitConfig* context)
{
    CTaggedText result;
    Items unused;
    result.m_text = CExpander(nullptr, &items, context).Expand(templateText, unused);
    result.m_items = items;
    return result;
}

int CTaggedText::StringIdOf(int message)
{
    const auto& ranges = Registry().ranges;
    if (ranges.empty())
        return message;
    for (const SRange& range : ranges) {
        if (range.first <= message && message < range.last)
            return range.base + (message - range.first);
    }
    return 0;
}

void RegisterExpandTag(const CStr& name, const CFmtNum::CExpandType& converter)
{
    CStr upper(name);
    upper.MakeUpper();
    Registry().tags[upper.Text()] = converter.GetShared();
}

void AddStringIdRange(int first, int last, int base)
{
    Registry().ranges.push_back({first, last, base});
}
