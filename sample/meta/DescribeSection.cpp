/*
 * Turns a section into a value tree and copies that tree, node by node, into the form the change
 * record compares. RegisterSectionChangeRecord joins both steps in one describer per run-time
 * class.
 */
#include "sample/meta/DescribeSection.h"

#include "storage/reportservices/ObjectDescription.h"
#include "storage/sections/CoordSubset.h"

NMeta::STypeValue DescribeSection(const CCoordSubset& section)
{
    return NMeta::DescribeValueTree(section);
}

SDescriptionNode ToDescriptionNode(const NMeta::STypeValue& tree)
{
    SDescriptionNode node;
    node.value = tree.value;
    node.shownValue = tree.display;
    node.label = tree.label;
    node.items.reserve(tree.members.size());
    // Recursion ends at nodes without members or bases; both lists keep their order.
    for (const NMeta::STypeValue& member : tree.members)
        node.items.push_back(ToDescriptionNode(member));
    node.groups.reserve(tree.bases.size());
    for (const NMeta::STypeValue& base : tree.bases)
        node.groups.push_back(ToDescriptionNode(base));
    return node;
}

void RegisterSectionChangeRecord(std::type_index sectionType)
{
    RegisterObjectDescriber(sectionType,
                            [](const CCoordSubset& section) { return ToDescriptionNode(DescribeSection(section)); });
}
