/*
 * Describes a point for a value tree by describing each coordinate as a double and gathering the
 * results under one node. The describer for double comes from the type registry, with a plain text
 * conversion when none is registered. RegisterPointType enters DescribePoint in the same registry,
 * from which DescribePoint also takes the node's name.
 */
#include "storage/reflection/PointType.h"

#include <locale>
#include <sstream>
#include <typeindex>

#include "storage/reflection/VXPoint.h"

namespace {

constexpr unsigned int kPointCaption = 3565;

// A plain double for a registry that has no description of double: 14 significant
// digits in the classic locale, shown as it is.
NMeta::STypeValue& DescribeReal(const NMeta::SMemberDesc& desc, NMeta::STypeValue& node)
{
    if (desc.address == nullptr)
        return AppendElementValue(desc, node);
    std::ostringstream text;
    // The classic locale keeps the decimal point a point, whatever the global locale is.
    text.imbue(std::locale::classic());
    // These are significant digits, not decimals: one third gives 0.33333333333333, and 0.1 stays
    // 0.1.
    text.precision(14);
    text << *static_cast<const double*>(desc.address);
    const CStr value = CStr::FromUtf8(text.str());
    node.members.emplace_back(value, value, desc.name);
    return node;
}

const NMeta::DescribeFunction& DoubleDescriber()
{
    // Looked up on each call, so a description of double registered later replaces the fallback
    // from then on.
    const NMeta::DescribeFunction& registered = FindTypeDescription(std::type_index(typeid(double))).describe;
    static const NMeta::DescribeFunction fallback = &DescribeReal;
    return registered ? registered : fallback;
}

}  // namespace

NMeta::STypeValue& DescribePoint(const NMeta::SMemberDesc& desc, NMeta::STypeValue& node)
{
    if (desc.address == nullptr)
        return AppendElementValue(desc, node);
    const auto& point = *static_cast<const CVXPoint*>(desc.address);
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CVXPoint)));
    NMeta::STypeValue pointNode(CStr(), CStr(), description.name ? description.name : NMeta::TextOfId(kPointCaption));
    const NMeta::DescribeFunction& describeDouble = DoubleDescriber();
    for (std::uint32_t index = 0; index < 2; ++index) {
        // A fresh node catches what the double describer appends. Only its members are kept: they
        // are labelled here, because the describer was given no name, and then moved under the
        // point.
        NMeta::STypeValue coordinate;
        describeDouble(NMeta::SMemberDesc{point.At(index), {}}, coordinate);
        for (NMeta::STypeValue& child : coordinate.members) {
            child.label = NMeta::IndexName(index);
            pointNode.members.push_back(std::move(child));
        }
    }
    node.members.push_back(std::move(pointNode));
    return node;
}

void RegisterPointType()
{
    RegisterTypeDescription(std::type_index(typeid(CVXPoint)),
                            NMeta::SMemberInfo{&DescribePoint, NMeta::TextOfId(kPointCaption), 0});
}
