/*
 * Walks two description trees side by side and turns their differences into lines of text. Groups
 * and items are paired by position, leaves are compared by value, and an item found on one side
 * only is written out with its values. The recursion shares the stack of labels in m_path, whose
 * size is also the indent, so each push needs its matching pop.
 */
#include "storage/gui/container/ChangeAudit.h"

#include <algorithm>
#include <vector>

#include "core/text/Format.h"
#include "storage/reportservices/ObjectDescription.h"

namespace {

constexpr unsigned int kChangedLine = 3664;     // label, old value, new value
constexpr unsigned int kAddedItem = 3665;       // label
constexpr unsigned int kRemovedItem = 3666;     // label
constexpr unsigned int kAddedValue = 3667;      // label, value
constexpr unsigned int kRemovedValue = 3668;    // label, value

const CStr kLineEnd(u"\r\n");

class ChangeWriter {
public:
    CStr Compare(const SDescriptionNode& oldTree, const SDescriptionNode& newTree)
    {
        CompareNodes(oldTree, newTree);
        return m_text;
    }

private:
    // The written flag lives as long as the stack entry: once popped and pushed again, a heading
    // is written anew before its next line.
    struct Heading {
        CStr label;
        bool written = false;
    };

    // A node without a label adds no heading and no indent level. The flag tells the caller's Pop
    // whether there is an entry to remove.
    void Push(const SDescriptionNode& node, bool& pushed)
    {
        pushed = !node.label.IsEmpty();
        if (pushed)
            m_path.push_back({node.label, false});
    }
    void Pop(bool pushed)
    {
        if (pushed)
            m_path.pop_back();
    }

    static CStr Indent(std::size_t depth)
    {
        CStr blanks;
        blanks.Append(u' ', static_cast<int>(2 * depth));
        return blanks;
    }

    // Headings wait until a line needs them, so groups without differences leave no trace. With A
    // and B on the path and neither written, the first line gives "A", "B" indented by two, then
    // the line indented by four; the next line under B adds only itself.
    void EmitLine(const CStr& line)
    {
        for (std::size_t depth = 0; depth < m_path.size(); ++depth) {
            Heading& heading = m_path[depth];
            if (heading.written)
                continue;
            m_text += Indent(depth) + heading.label + kLineEnd;
            heading.written = true;
        }
        m_text += Indent(m_path.size()) + line + kLineEnd;
    }

    void CompareNodes(const SDescriptionNode& oldNode, const SDescriptionNode& newNode)
    {
        bool pushed = false;
        Push(oldNode, pushed);
        const std::size_t groups = std::min(oldNode.groups.size(), newNode.groups.size());
        for (std::size_t i = 0; i < groups; ++i)
            CompareNodes(oldNode.groups[i], newNode.groups[i]);

        // Indexes beyond the shorter side are removals or additions: with 3 old and 5 new items, 0
        // to 2 are compared and 3 and 4 are added. An item inserted in the middle therefore shows
        // as changes in the items after it and one addition at the end.
        const std::size_t items = std::max(oldNode.items.size(), newNode.items.size());
        for (std::size_t i = 0; i < items; ++i) {
            const bool inOld = i < oldNode.items.size();
            const bool inNew = i < newNode.items.size();
            if (inOld && inNew) {
                const SDescriptionNode& before = oldNode.items[i];
                const SDescriptionNode& after = newNode.items[i];
                // The raw values decide whether a leaf changed; the line itself prints the shown
                // values.
                if (!before.IsLeaf())
                    CompareNodes(before, after);
                else if (before.value != after.value)
                    EmitLine(CStr(LoadFormat(kChangedLine) % before.label % before.shownValue % after.shownValue));
            } else if (inOld) {
                EmitWhole(oldNode.items[i], kRemovedItem, kRemovedValue);
            } else {
                EmitWhole(newNode.items[i], kAddedItem, kAddedValue);
            }
        }
        Pop(pushed);
    }

    // An item on one side only: its own line, then every value under it.
    void EmitWhole(const SDescriptionNode& item, unsigned int itemText, unsigned int valueText)
    {
        m_text += CStr(LoadFormat(itemText) % item.label) + kLineEnd;
        EmitLeaves(item, valueText);
    }

    void EmitLeaves(const SDescriptionNode& node, unsigned int valueText)
    {
        if (node.IsLeaf()) {
            EmitLine(CStr(LoadFormat(valueText) % node.label % node.shownValue));
            return;
        }
        bool pushed = false;
        // The item's own label becomes a heading above its values.
        Push(node, pushed);
        for (const SDescriptionNode& group : node.groups)
            EmitLeaves(group, valueText);
        for (const SDescriptionNode& item : node.items)
            EmitLeaves(item, valueText);
        Pop(pushed);
    }

    std::vector<Heading> m_path;
    CStr m_text;
};

}  // namespace

CStr DescribeChanges(const SDescriptionNode& oldTree, const SDescriptionNode& newTree)
{
    // A fresh writer for each call, so path and text start empty.
    return ChangeWriter().Compare(oldTree, newTree);
}
