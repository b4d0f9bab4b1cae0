// Member description of the collected data: what the change record of a sample and
// the script interface list for it.

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/text/Format.h"
#include "isotherm/collected/CollectedDataDescription.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

// The blocks described through their pointers are complete types here.
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "isotherm/collected/GasCollPressTable.h"

namespace {

// Significant digits of a spectrum or channel value, as of every real member.
constexpr int kValueDigits = 14;

constexpr unsigned kClassName = 3439;
constexpr unsigned kPointsName = 8695;
constexpr unsigned kPoAndTName = 8680;
constexpr unsigned kFreeSpaceName = 8692;
constexpr unsigned kFactorName = 8764;
constexpr unsigned kCorrectionName = 3484;
constexpr unsigned kPropertyFileName = 3492;
constexpr unsigned kSpectraName = 3523;
constexpr unsigned kChannelsName = 3522;
constexpr unsigned kSpectrometerNote = 3476;
constexpr unsigned kCompressibilityName = 3498;
constexpr unsigned kPsatAdsorptiveName = 8684;

CStr NumberText(double value)
{
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general,
                                   kValueDigits).ptr;
    return CStr(std::u16string(digits, end));
}

CStr RowLabel(unsigned row)
{
    return CStr(MakeFormat(CStr(u"%d:")) % (row + 1));
}

}  // namespace

namespace NCollectedDescription {

NMeta::SMemberInfo MemberMatrix(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& matrix = *static_cast<const CNumMatrix<double>*>(desc.address);
        CStr text = desc.name ? desc.name() : CStr();
        if (!text.IsEmpty())
            text += u' ';
        text += MakeFormat(CStr(u"rows=%u cols=%u")) % matrix.GetRows() % matrix.GetColumns();
        NMeta::STypeValue matrixNode(text, text, desc.name);
        for (unsigned row = 0; row < matrix.GetRows(); ++row) {
            CStr values;
            for (unsigned column = 0; column < matrix.GetColumns(); ++column)
                values += NumberText(matrix[row][column]) + CStr(u",");
            const CStr label = RowLabel(row);
            matrixNode.members.emplace_back(values, values, [label] { return label; });
        }
        node.members.push_back(std::move(matrixNode));
        return node;
    };
    return NMeta::SMemberInfo{std::move(describe), std::move(name), offset};
}

NMeta::SMemberInfo MemberValueList(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& values = *static_cast<const CNumVector<double>*>(desc.address);
        NMeta::STypeValue listNode(CStr(), CStr(), desc.name);
        for (unsigned index = 0; index < values.GetCount(); ++index) {
            const CStr text = NumberText(values[index]);
            const CStr label = NMeta::IndexName(index);
            listNode.members.emplace_back(text, text, [label] { return label; });
        }
        node.members.push_back(std::move(listNode));
        return node;
    };
    return NMeta::SMemberInfo{std::move(describe), std::move(name), offset};
}

}  // namespace NCollectedDescription

void RegisterGasAdsCollectedDataDescription()
{
    using NMeta::TextOfId;
    using NCollectedDescription::MemberMatrix;
    using NCollectedDescription::MemberValueList;

    const CTableReportList reports;
    const CGasAdsCollectedData data(static_cast<CCoordSubset*>(nullptr), reports);
    const auto at = [&data](const auto& member) { return MemberOffset(data, member); };
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberBasePart<CGasAdsCollectedData, CollectedDataBase>({}),
        NMeta::MemberPointer<std::unique_ptr<CGasCollPressTable>>(at(data.m_pressTable), TextOfId(kPointsName)),
        NMeta::MemberPointer<std::unique_ptr<CGasCollPoAndT>>(at(data.m_poAndT), TextOfId(kPoAndTName)),
        NMeta::MemberPointer<std::unique_ptr<CGasCollFreespace>>(at(data.m_freeSpace), TextOfId(kFreeSpaceName)),
        NMeta::MemberReal(at(data.m_freeSpaceFactor), TextOfId(kFactorName)),
        NMeta::MemberReal(at(data.m_nonidealityCorrection), TextOfId(kCorrectionName)),
        NMeta::MemberText(at(data.m_propertyFileName), TextOfId(kPropertyFileName)),
        MemberMatrix(at(data.m_spectra), NMeta::NameWithNote(TextOfId(kSpectraName), TextOfId(kSpectrometerNote))),
        MemberValueList(at(data.m_channels),
                        NMeta::NameWithNote(TextOfId(kChannelsName), TextOfId(kSpectrometerNote))),
        NMeta::MemberPointer<std::unique_ptr<CCompressibilityDataContainer>>(at(data.m_compressibility),
                                                                             TextOfId(kCompressibilityName)),
        NMeta::MemberPointer<std::unique_ptr<CCollPsatAdsorptiveData>>(at(data.m_psatAdsorptive),
                                                                       TextOfId(kPsatAdsorptiveName)),
    };
    RegisterTypeDescription<CGasAdsCollectedData>(TextOfId(kClassName), std::move(members));
}
