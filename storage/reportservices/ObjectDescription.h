#pragma once
// Descriptions of stored sections: a tree of labelled value texts that the report
// subsystem builds for each kind of section (registered by the section's dynamic
// type). A document window keeps the tree of its document as it was opened, to tell
// later what the user changed.

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/text/Str.h"

class CCoordSubset;

struct SDescriptionNode {
    CStr value;       // compared to tell a change
    CStr shownValue;  // as the user reads it
    CStr label;
    std::vector<SDescriptionNode> items;
    std::vector<SDescriptionNode> groups;

    bool IsLeaf() const { return items.empty() && groups.empty(); }
};

using ObjectDescriber = std::function<SDescriptionNode(const CCoordSubset& section)>;

// Registers (or replaces) the describing function of a section type.
void RegisterObjectDescriber(std::type_index type, ObjectDescriber describer);
template <class Section>
void RegisterObjectDescriber(ObjectDescriber describer)
{
    RegisterObjectDescriber(std::type_index(typeid(Section)), std::move(describer));
}
bool HasObjectDescriber(const CCoordSubset& section);

// The tree made by the function registered for the section's dynamic type; a type
// without one raises std::bad_function_call.
SDescriptionNode DescribeObject(const CCoordSubset& section);
