/*
 * Describes the thickness equations to the type registry, so that their members can be listed with
 * display names. Equation carries the whole member list, and each concrete class adds only its
 * title and a link to that base part. Member positions are measured on a sample object, so they
 * follow the class layout without being written down.
 */
#include "calc/thickness/ThicknessDescriptions.h"

#include <utility>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/ThicknessTexts.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"

using namespace thickness_text;

namespace {

// A CNumVector<double> member: a node with one real per value, labelled "1", "2", ...
NMeta::SMemberInfo MemberValueVector(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        // Without an object there are no values to walk, so the vector is not touched.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& values = *static_cast<const CNumVector<double>*>(desc.address);
        // The offset is 0 because each value's own address is passed below.
        const NMeta::SMemberInfo element = NMeta::MemberReal(0, {});
        NMeta::STypeValue list(CStr(), CStr(), desc.name);
        for (unsigned i = 0; i < values.GetCount(); ++i)
            NMeta::detail::AppendElement(element, &values[i], NMeta::IndexName(i), list);
        node.members.push_back(std::move(list));
        return node;
    };
    return NMeta::SMemberInfo{std::move(describe), std::move(name), offset};
}

template <class T>
void RegisterEquationClass(unsigned int titleId)
{
    RegisterTypeDescription<T>(NMeta::TextOfId(titleId), {NMeta::MemberBasePart<T, Equation>({})});
}

}  // namespace

NMeta::SMemberInfo MakeThicknessTypeMemberDesc(std::uint32_t offset, NMeta::NameFunction name)
{
    // The type is described as a 32-bit enumeration, so EType must keep that size.
    static_assert(sizeof(CThicknessFunction::EType) == 4);
    return NMeta::MemberEnum32(offset, std::move(name), [](int value) { return ThicknessTypeText(value); });
}

void RegisterThicknessDescriptions()
{
    const HalseyEquation sample;
    // The offsets are taken through an Equation reference, because the list describes Equation and
    // not the sample's class.
    const Equation& e = sample;
    // The array entry covers three doubles from the address of a, so a, b and c must stay declared
    // together in that order; index 1 is b and is labelled by ThicknessFieldText(1).
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberText(MemberOffset(e, e.GetName()), NMeta::TextOfId(NameLabel)),
        NMeta::MemberArray<double, 3>(MemberOffset(e, e.a), {}, NMeta::MemberReal(0, {}),
                                      [](std::uint32_t index) { return ThicknessFieldText(static_cast<int>(index)); }),
        MakeThicknessTypeMemberDesc(MemberOffset(e, e.m_type), NMeta::TextOfId(TypeLabel)),
        MemberValueVector(MemberOffset(e, e.GetPressures()),
                          NMeta::JoinNames(NMeta::TextOfId(PressureLabel), NMeta::TextOfId(RelativeLabel))),
        MemberValueVector(MemberOffset(e, e.GetThicknesses()), NMeta::TextOfId(ThicknessLabel)),
    };
    RegisterTypeDescription<Equation>({}, std::move(members));

    RegisterEquationClass<HalseyEquation>(HalseyTitle);
    RegisterEquationClass<HarkinsEquation>(HarkinsJuraTitle);
    RegisterEquationClass<CCarbonEquation>(CarbonBlackTitle);
    RegisterEquationClass<BroekhoffDeBoerEquation>(BdbTitle);
    RegisterEquationClass<UserDefinedEquation>(ReferenceTitle);
    RegisterEquationClass<KrukJaroniecSayariEquation>(KjsTitle);
}
