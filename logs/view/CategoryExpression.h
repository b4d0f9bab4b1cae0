#pragma once
// The regular expression a log view's filter text stands for. The text is either
// "regex:" followed by an expression of its own, or a list of category numbers
// separated by commas, each of which may end in '*' ("8,12", "1*"). A text holding a
// blank is first stripped to digits, '*', ',' and '-' ("5, 7" reads as "5,7"). A list
// with a range ("3-9") stands for no expression.

#include <string>

namespace NInstLog {

// The expression over the decimal text of a category number, or empty for none.
std::string BuildCategoryExpression(const std::string& filterText);

}  // namespace NInstLog
