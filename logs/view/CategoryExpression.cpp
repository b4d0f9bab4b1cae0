#include "logs/view/CategoryExpression.h"

#include <vector>

namespace NInstLog {

namespace {

constexpr char kRegexPrefix[] = "regex:";

bool IsListCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '*' || c == ',' || c == '-';
}

std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    for (const char c : text) {
        if (c != ',') {
            item += c;
            continue;
        }
        items.push_back(item);
        item.clear();
    }
    items.push_back(item);
    return items;
}

}  // namespace

std::string BuildCategoryExpression(const std::string& filterText)
{
    if (filterText.rfind(kRegexPrefix, 0) == 0)
        return filterText.substr(sizeof kRegexPrefix - 1);

    std::string text;
    const bool hasBlank = filterText.find(' ') != std::string::npos;
    for (const char c : filterText) {
        if (hasBlank && !IsListCharacter(c))
            continue;
        text += c == '*' ? std::string(".*") : std::string(1, c);
    }

    std::string result;
    for (const std::string& item : SplitAtCommas(text)) {
        if (item.find('-') != std::string::npos)
            return {};
        // Empty items between doubled commas name nothing.
        if (item.empty())
            continue;
        if (!result.empty())
            result += '|';
        result += "(^" + item + "$)";
    }
    return result;
}

}  // namespace NInstLog
