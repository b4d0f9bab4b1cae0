/*
 * Builds the member tables that let generic code walk an adsorptive as a tree of named values.
 * Each table entry joins a name, an offset and a describer; at run time the describer gets a
 * member's address and appends nodes to the tree. Lists and the section need describers of their
 * own, because their contents do not lie at fixed offsets. The section's describer leads to the
 * record by its type, so a full tree needs both registrations.
 */
#include "isotherm/adsorptive/AdsorptiveDescription.h"

#include <typeindex>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "isotherm/numeric/NumVectorDescription.h"
#include "isotherm/numeric/PsatVsT.h"

namespace {

using NMeta::SMemberDesc;
using NMeta::SMemberInfo;
using NMeta::STypeValue;
using NMeta::TextOfId;
using SData = CAdsorptiveDataSubset::SData;

constexpr unsigned int kUnknownValueText = 3433;
constexpr unsigned int kSubsetName = 3468;

// Takes the value as a position in the list, so callers must give the texts in enumerator order
// without gaps. With the five dosing mode texts, 3 gives string 3473, while 5 and -1 give the
// unknown text.
CStr TextOfValue(int value, std::initializer_list<unsigned int> texts)
{
    // Record values come from files and may match no enumerator; without this test they would read
    // past the end of the list.
    if (value < 0 || value >= static_cast<int>(texts.size()))
        return CStr(kUnknownValueText);
    return CStr(*(texts.begin() + value));
}

// A list member: one node named by the member; each element, described by `element`
// into a scratch node, gives its children to the list named by its number from 1.
template <class List, class ForEach>
SMemberInfo MemberList(std::uint32_t offset, NMeta::NameFunction name, SMemberInfo element, ForEach forEach)
{
    // The element description moves into the closure, because the describer stays in the registry
    // long after this call has returned.
    auto describe = [element = std::move(element), forEach](const SMemberDesc& desc,
                                                            STypeValue& node) -> STypeValue& {
        // Without an object there are no elements to walk, so the member is passed on as a plain
        // value.
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        // The list node is filled apart and moved in when complete. An empty list therefore still
        // shows as a named node without children.
        STypeValue listNode(CStr(), CStr(), desc.name);
        std::uint32_t index = 0;
        // The cast is unchecked: the offset given to MemberList must be that of a member of type
        // List.
        forEach(*static_cast<const List*>(desc.address), [&](const void* address) {
            NMeta::detail::AppendElement(element, address, NMeta::IndexName(index++), listNode);
        });
        node.members.push_back(std::move(listNode));
        return node;
    };
    return NMeta::detail::Make(std::move(describe), std::move(name), offset);
}

// The pair's description has offset 0 because the visited address is the pair itself, not a member
// within the record.
SMemberInfo PsatList(std::uint32_t offset)
{
    return MemberList<CPsatVsTDC>(offset, TextOfId(3491), NMeta::MemberRecord<NPsatVsT::SElement>(0, {}),
                                  [](const CPsatVsTDC& table, const auto& visit) {
                                      for (int i = 0; i < table.GetCount(); ++i) {
                                          // The table keeps its pairs to itself; a copy shows the same values.
                                          const NPsatVsT::SElement pair{table.GetPsat(i), table.GetTemperature(i)};
                                          // The pair lives for one pass of the loop only. That is
                                          // enough because the visitor describes it before
                                          // returning and keeps no address.
                                          visit(&pair);
                                      }
                                  });
}

// Unlike the Psat pairs, these entries are visited in place: GetAt gives a reference into the
// list, so no copy is made.
SMemberInfo MassSpecGasList(std::uint32_t offset)
{
    return MemberList<CMassSpecList>(offset, TextOfId(3476), NMeta::MemberRecord<SMassSpecTableEntry>(0, {}),
                                     [](const CMassSpecList& list, const auto& visit) {
                                         for (int i = 0; i < list.GetCount(); ++i)
                                             visit(&list.GetAt(i));
                                     });
}

// Adapts a text function that takes its own enumeration to the plain int the registry passes. The
// enumerations have a fixed 16-bit base, so a stored value without an enumerator survives the cast
// and reaches the unknown text.
template <class E>
NMeta::EnumTextFunction EnumText(CStr (*text)(const E&))
{
    return [text](int value) { return text(static_cast<E>(value)); };
}

}  // namespace

CStr EDosingModeText(const EDosingMode& mode)
{
    // The string numbers do not follow the mode numbers: the vapour mode, 3, has 3473, which comes
    // before those of modes 1 and 2.
    return TextOfValue(mode, {3472, 3479, 3480, 3473, 3481});
}

CStr ECompressibilityCorrectionText(const CAdsorptiveDataSubset::ECompressibilityCorrection& correction)
{
    // String 3484 also names the nonideality factor member, so the choice and the factor it
    // selects read alike.
    return TextOfValue(correction, {3466, 3484});
}

CStr EVaporPressureRelationText(const CAdsorptiveDataSubset::EVaporPressureRelation& relation)
{
    return TextOfValue(relation, {3474, 3495});
}

void RegisterAdsorptiveRecordDescription()
{
    using namespace NMeta;
    // Serves only to measure member offsets; its values are never shown.
    static const SData r;
    // The entries follow the stored order of SData. A field added there stays out of the value
    // tree, and so out of the change record, until it gets an entry here. The mass spectrometer
    // list and its values share string 3476; the note from string 3477 tells the two nodes apart.
    std::vector<SMemberInfo> members{
        MemberText(MemberOffset(r, r.longName), TextOfId(3464)),
        MemberText(MemberOffset(r, r.shortName), TextOfId(3470)),
        MemberEnum16(MemberOffset(r, r.dosingMode), TextOfId(3471), EnumText(&EDosingModeText)),
        MemberQuantity<DManifoldPress>(MemberOffset(r, r.maxManifoldPressure), TextOfId(3482)),
        MemberFlag<std::uint16_t>(MemberOffset(r, r.nonCondensing), TextOfId(3483)),
        MemberReal(MemberOffset(r, r.nonidealityFactor), TextOfId(3484)),
        MemberReal(MemberOffset(r, r.densityConversionFactor), TextOfId(3485)),
        MemberReal(MemberOffset(r, r.hardSphereDiameter), TextOfId(3486)),
        MemberQuantity<DAdsorbateCSArea>(MemberOffset(r, r.crossSectionalArea), TextOfId(3487)),
        MemberQuantity<DAdsorbateMolWeight>(MemberOffset(r, r.molecularWeight), TextOfId(3489)),
        MemberQuantity<DMFCGasConstant>(MemberOffset(r, r.mfcGasConstant), TextOfId(3490)),
        PsatList(MemberOffset(r, r.psatVsT)),
        MemberText(MemberOffset(r, r.propertyFileName), TextOfId(3492)),
        MemberEnum16(MemberOffset(r, r.compressibilityCorrection), TextOfId(3493),
                     EnumText(&ECompressibilityCorrectionText)),
        MemberEnum16(MemberOffset(r, r.vaporPressureRelation), TextOfId(3494), EnumText(&EVaporPressureRelationText)),
        MemberQuantity<DVaporParamA>(MemberOffset(r, r.vaporParamA), FixedName(CStr(u"A"))),
        MemberQuantity<DVaporParamB>(MemberOffset(r, r.vaporParamB), FixedName(CStr(u"B"))),
        MemberQuantity<DVaporParamC>(MemberOffset(r, r.vaporParamC), FixedName(CStr(u"C"))),
        MemberQuantity<DKelvin3>(MemberOffset(r, r.vaporMinTemperature), TextOfId(3496)),
        MemberQuantity<DKelvin3>(MemberOffset(r, r.vaporMaxTemperature), TextOfId(3497)),
        MassSpecGasList(MemberOffset(r, r.massSpecList)),
        MemberNumVector(MemberOffset(r, r.massSpecValues), NameWithNote(TextOfId(3476), TextOfId(3477))),
        MemberRecord<CCompressibilityDataContainer>(MemberOffset(r, r.compressibility), TextOfId(3498)),
        MemberFlag<std::uint16_t>(MemberOffset(r, r.dosingOptionA), TextOfId(3499)),
        MemberFlag<std::uint16_t>(MemberOffset(r, r.dosingOptionB), TextOfId(3500)),
        MemberFlag<std::uint16_t>(MemberOffset(r, r.vaporOption), TextOfId(3501)),
        MemberQuantity<DVaporTemperature>(MemberOffset(r, r.vaporTemperature), TextOfId(3502)),
        MemberQuantity<DThermalConductivity>(MemberOffset(r, r.thermalConductivity), TextOfId(3503)),
        MemberFlag<std::uint16_t>(MemberOffset(r, r.gasMixture), TextOfId(3505)),
        MemberQuantity<DActiveGasPctConc>(MemberOffset(r, r.activeGasPercent), TextOfId(3506)),
        MemberText(MemberOffset(r, r.balanceGasFile), TextOfId(3507)),
        MemberText(MemberOffset(r, r.activeGasFile), TextOfId(3508)),
    };
    RegisterTypeDescription<SData>(&NMeta::NoName, std::move(members));
}

// The section holds its record through a pointer, so no offset within the section can reach the
// record's fields. The describer takes the section's own address, at offset 0, and follows GetData
// to the record.
void RegisterAdsorptiveSubsetDescription()
{
    // The section's one entry leads to its record under the empty name.
    auto record = [](const SMemberDesc& desc, STypeValue& node) -> STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& subset = *static_cast<const CAdsorptiveDataSubset*>(desc.address);
        // The type index must be that of SData, the type under which
        // RegisterAdsorptiveRecordDescription files the members.
        return NMeta::detail::AppendRecord(&subset.GetData(), std::type_index(typeid(SData)), desc.name, node.members,
                                           node);
    };
    RegisterTypeDescription<CAdsorptiveDataSubset>(
        TextOfId(kSubsetName), {NMeta::detail::Make(std::move(record), &NMeta::NoName, 0)});
}
