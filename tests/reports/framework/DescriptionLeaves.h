#pragma once
// The member description of an option record as the change record compares it: every
// leaf as "path: value (display)", labels joined by " / ", and the leaves an edit added.

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"

namespace description_leaves {

inline void Leaves(const NMeta::STypeValue& node, const std::string& path, std::vector<std::string>& out)
{
    if (node.members.empty() && node.bases.empty()) {
        out.push_back(path + ": " + node.value.ToUtf8() + " (" + node.display.ToUtf8() + ")");
        return;
    }
    for (const auto& child : node.members)
        Leaves(child, path + " / " + child.label.ToUtf8(), out);
    for (const auto& child : node.bases)
        Leaves(child, path + " / " + child.label.ToUtf8(), out);
}

template <class Record>
std::vector<std::string> LeavesOf(const Record& record)
{
    std::vector<std::string> leaves;
    Leaves(NMeta::DescribeValueTree(record), "", leaves);
    return leaves;
}

// The leaves of `after` that `before` does not hold.
inline std::vector<std::string> Changed(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::vector<std::string> changed;
    for (const std::string& leaf : after)
        if (std::find(before.begin(), before.end(), leaf) == before.end())
            changed.push_back(leaf);
    return changed;
}

}  // namespace description_leaves
