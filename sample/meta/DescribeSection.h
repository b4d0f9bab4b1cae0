#pragma once
// Value trees of document sections, built from the member descriptions that the
// section classes register (core/data/TypeRegistry.h), and their hand-over to the
// document window's change record, which compares trees in its own node form
// (storage/reportservices/ObjectDescription.h).

#include <typeindex>
#include <typeinfo>

#include "core/data/TypeRegistry.h"

class CCoordSubset;
struct SDescriptionNode;

// The tree of a section: the description registered for its run-time class fills a
// root with empty texts; an unregistered class gives an empty root.
NMeta::STypeValue DescribeSection(const CCoordSubset& section);

// The same tree in the change record's form: members become items, base parts groups.
SDescriptionNode ToDescriptionNode(const NMeta::STypeValue& tree);

// Lets the change record describe sections of the given run-time class by their
// member descriptions.
void RegisterSectionChangeRecord(std::type_index sectionType);
template <class Section>
void RegisterSectionChangeRecord()
{
    RegisterSectionChangeRecord(std::type_index(typeid(Section)));
}
