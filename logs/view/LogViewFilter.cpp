#include "logs/view/LogViewFilter.h"

#include <algorithm>

#include "logs/view/CategoryExpression.h"

namespace NInstLog {

namespace {

constexpr int kRegexKind = 2;

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SEventFilter BuildViewFilter(const SViewChoice& choice, const std::vector<EventDescPtr>& descs,
                             std::string& regexError)
{
    regexError.clear();
    SEventFilter filter = DefaultEventFilter();
    for (int c = CategoryAnalysis; c <= CategoryConductivity; ++c)
        if (choice.flags[static_cast<std::size_t>(c)] == 1)
            filter.categories.push_back(c);

    filter.regexMode = choice.filterEnabled && !choice.filterText.IsEmpty();
    if (choice.flags[CategoryOther] == 1 && filter.regexMode) {
        const std::string expression = BuildCategoryExpression(choice.filterText.ToUtf8());
        if (expression.empty()) {
            filter.regexMode = false;
        } else {
            try {
                filter.expression = std::regex(expression, std::regex::ECMAScript);
            } catch (const std::regex_error& error) {
                regexError = error.what();
                filter.regexMode = false;
            }
        }
    } else {
        filter.regexMode = false;
    }

    if (choice.flags[CategoryMessage] == 1)
        for (const EventDescPtr& desc : descs)
            if (desc && desc->category >= CategoryOther && (desc->kind != kRegexKind || filter.regexMode))
                filter.categories.push_back(desc->category);
    return filter;
}

bool ShowsLiveEvent(const SEventFilter& filter, const SEvent& event)
{
    const int category = event.GetCategory();
    if (Contains(filter.categories, category))
        return true;
    const bool kindTwo = event.desc && event.desc->kind == kRegexKind;
    const bool messageLike =
        category == CategoryMessage || category == CategoryOther || category >= kFirstNumberedCategory;
    if (kindTwo || !messageLike)
        return false;
    return Contains(filter.categories, CategoryMessageAndOthers);
}

}  // namespace NInstLog
