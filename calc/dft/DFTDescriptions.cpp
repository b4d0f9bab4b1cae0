/*
 * Describes the DFT model header and the smoothing setting for reflection. Each registration
 * builds a temporary object, measures where its members lie, pairs those offsets with name ids and
 * hands the list to the type registry. The text functions turn a stored number into display text
 * and are passed along as pointers, so the descriptions can call them later.
 */
#include "calc/dft/DFTDescriptions.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "calc/dft/DFTModelSpec.h"
#include "calc/dft/DFTRegularization.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/text/Format.h"

namespace {

// Member names.
constexpr unsigned int kCategoryName = 3617;
// Labels three members: both m_dftType and m_type of the model, and m_type of the smoothing
// setting.
constexpr unsigned int kTypeName = 3465;
constexpr unsigned int kGeometryName = 3618;
constexpr unsigned int kGasName = 3881;
constexpr unsigned int kIdentifierName = 3882;
constexpr unsigned int kDescriptionName = 3883;
// Joined with the temperature name into one label, as the weighted and smoothing names are further
// down.
constexpr unsigned int kModelName = 3619;
constexpr unsigned int kTemperatureName = 3509;
constexpr unsigned int kValuesName = 3884;
constexpr unsigned int kWeightedName = 3616;
constexpr unsigned int kSmoothingName = 3555;
// Enumeration texts.
constexpr unsigned int kUserValueText = 3615;  // "User-defined", as the user thickness curve
constexpr unsigned int kUnknownText = 3433;

// Byte distance from the start of owner; member has to lie inside that same object, or the result
// means nothing.
std::uint32_t OffsetOf(const void* owner, const void* member)
{
    return static_cast<std::uint32_t>(static_cast<const char*>(member) - static_cast<const char*>(owner));
}

}  // namespace

// Pairs each stored value with a text id, so category 1 shows text 3627. The ids need not be
// consecutive, as they are not here.
CStr DFTCategoryText(int category)
{
    return NMeta::EnumTextTable({{0, 3622}, {1, 3627}})(category);
}

CStr DFTTypeText(int dftType)
{
    return NMeta::EnumTextTable({{0, 3620}, {1, 3621}})(dftType);
}

CStr DFTGeometryText(int geometry)
{
    return NMeta::EnumTextTable({{0, 3623}, {1, 3624}})(geometry);
}

CStr DFTRegularizationTypeText(int type)
{
    // Types from 0 up to but not including UserValue show as their own number, so 0 reads "0".
    // UserValue has its own text, and negative or larger values fall to the unknown text.
    if (type >= 0 && type < CDFTRegularization::UserValue)
        return CStr(MakeFormat(CStr(L"%d")) % type);
    return CStr(type == CDFTRegularization::UserValue ? kUserValueText : kUnknownText);
}

void RegisterDFTModelSpecMetadata()
{
    // Serves only as something to measure; the offsets hold for every object of the class after
    // this one is gone.
    const CDFTModelSpec spec;
    // Offsets are counted from the whole object, not from its base part, because the description
    // is registered for CDFTModelSpec.
    const void* object = &spec;
    const CDFTModelSpecBase& header = spec;
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberEnum32(OffsetOf(object, &header.m_category), NMeta::TextOfId(kCategoryName), &DFTCategoryText),
        NMeta::MemberEnum32(OffsetOf(object, &header.m_dftType), NMeta::TextOfId(kTypeName), &DFTTypeText),
        NMeta::MemberEnum32(OffsetOf(object, &header.m_geometry), NMeta::TextOfId(kGeometryName), &DFTGeometryText),
        NMeta::MemberText(OffsetOf(object, &header.m_gas), NMeta::TextOfId(kGasName)),
        NMeta::MemberText(OffsetOf(object, &header.m_identifier), NMeta::TextOfId(kIdentifierName)),
        NMeta::MemberText(OffsetOf(object, &header.m_type), NMeta::TextOfId(kTypeName)),
        NMeta::MemberText(OffsetOf(object, &header.m_description), NMeta::TextOfId(kDescriptionName)),
        NMeta::MemberReal(OffsetOf(object, &header.m_temperature),
                          NMeta::JoinNames(NMeta::TextOfId(kModelName), NMeta::TextOfId(kTemperatureName))),
    };
    RegisterTypeDescription<CDFTModelSpec>({}, std::move(members));
}

void RegisterDFTRegularizationMetadata()
{
    const CDFTRegularization setting;
    using DRegParam = CDFTRegularization::DRegParam;
    // The type and the flag are described as 16 bits wide, where the model's enumerations use 32;
    // each width must match its member. The array offset is that of the first value, with
    // ValueCount values following.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberEnum16(OffsetOf(&setting, &setting.m_type), NMeta::TextOfId(kTypeName),
                            &DFTRegularizationTypeText),
        NMeta::MemberArray<DRegParam, CDFTRegularization::ValueCount>(
            OffsetOf(&setting, setting.m_values.data()), NMeta::TextOfId(kValuesName),
            NMeta::MemberQuantity<DRegParam>(0, {})),
        NMeta::MemberFlag<std::uint16_t>(OffsetOf(&setting, &setting.m_weighted),
                                         NMeta::JoinNames(NMeta::TextOfId(kWeightedName),
                                                          NMeta::TextOfId(kSmoothingName))),
    };
    RegisterTypeDescription<CDFTRegularization>({}, std::move(members));
}

void RegisterDFTDescriptions()
{
    RegisterDFTModelSpecMetadata();
    RegisterDFTRegularizationMetadata();
}
