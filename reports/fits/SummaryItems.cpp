/*
 * Answers questions about a summary item from one constant table indexed by item number. Each row
 * holds text ids for the quantity and the method, a group text id and a limit kind; Caption,
 * GroupTextId and LimitFormatter look up the row and turn its fields into a name, an id or a
 * formatter. Label ids are computed from the index and need no row. These three lookups test the
 * index first and have a fallback for an unknown one, so a caller may pass an index straight from
 * a stored record.
 */
#include "reports/fits/SummaryItems.h"

#include <array>

#include "core/data/MemberNames.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/SummaryMemberTexts.h"
#include "reports/fits/SummaryTexts.h"

namespace {

using NReportTypeTexts::kBET;
using NReportTypeTexts::kDesorption;
using NReportTypeTexts::kSurfaceArea;
using NSummaryTexts::kMedianPoreWidth;
using NSummaryTexts::kPoreVolume;
using NSummaryMemberTexts::kAdsorption;
using NSummaryMemberTexts::kBJH;
using NSummaryMemberTexts::kPart;
using NSummaryMemberTexts::kSinglePoint;
using NSummaryMemberTexts::kSinglePointTotal;

// Quantity parts
constexpr unsigned int kAveragePoreWidth = 3642;
constexpr unsigned int kPoreLength = 3605;
constexpr unsigned int kNanoparticleSize = 8796;
constexpr unsigned int kMonolayerCapacity = 8797;
// Method parts
constexpr unsigned int kDH = 8791;
constexpr unsigned int kMultiPoint = 8795;
constexpr unsigned int kLangmuir = 8787;
constexpr unsigned int kTPlot = 8788;
constexpr unsigned int kMicropore = 8798;
constexpr unsigned int kExternal = 3603;
constexpr unsigned int kCumulative = 3584;
constexpr unsigned int kFourVOverA = 3591;
constexpr unsigned int kDubinin2 = 8789;
constexpr unsigned int kDubinin1 = 8790;
constexpr unsigned int kMP = 8792;
constexpr unsigned int kHK = 8793;
constexpr unsigned int kUpperLimit = 3550;
constexpr unsigned int kMedian = 3606;
// Groups
constexpr unsigned int kAreaGroup = 6151;
constexpr unsigned int kVolumeGroup = 6152;
constexpr unsigned int kWidthGroup = 6153;
constexpr unsigned int kBlankGroup = 1926;
constexpr unsigned int kDubinin2Group = 6154;
constexpr unsigned int kDubinin1Group = 6155;
constexpr unsigned int kMPGroup = 6156;
constexpr unsigned int kHKGroup = 6157;

constexpr unsigned int kUnknownCaption = 3433;

// The kind of value an item's limit is, which LimitFormatter turns into a formatter. Several items
// share one kind: the MP pore length, index 22, is handled as a PoreWidth.
enum class ELimit { SurfaceArea, PoreVolume, PoreWidth, NanoparticleSize, MonolayerCapacity };

// Up to three ids; 0 ends the list.
using Ids = std::array<unsigned int, 3>;

// One row of the item table. A row's position is its item number, so a row inserted or moved would
// give later items the captions, groups and formatters of their neighbours; new rows belong at the
// end, together with a larger kItemCount.
struct SItem {
    Ids quantity;  // one id, or two joined with ", "
    Ids method;    // none for a caption of a single text
    // Follows the section an item is listed under, not its quantity: the surface area at index 16
    // has the group 6154, while the one at index 0 has 6151.
    unsigned int group;
    ELimit limit;
};

// These helpers pad the unused places with 0, which List and Caption rely on to find the end. An
// id of 0 can therefore not stand for a text.
constexpr Ids One(unsigned int a) { return {a, 0, 0}; }
constexpr Ids Two(unsigned int a, unsigned int b) { return {a, b, 0}; }
constexpr Ids Three(unsigned int a, unsigned int b, unsigned int c) { return {a, b, c}; }
// The leading 0 is what Caption tests to leave out the note.
constexpr Ids None() { return {0, 0, 0}; }

// In the order of CSummaryPassFail::EPassFailType.
constexpr std::array<SItem, NSummaryItems::kItemCount> kItems{{
    {One(kSurfaceArea), Two(kBET, kSinglePoint), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), Two(kBET, kMultiPoint), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), One(kLangmuir), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), Two(kTPlot, kMicropore), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), Two(kTPlot, kExternal), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), Three(kBJH, kAdsorption, kCumulative), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), Three(kBJH, kDesorption, kCumulative), kAreaGroup, ELimit::SurfaceArea},
    {Two(kPoreVolume, kPart), Three(kBJH, kAdsorption, kSinglePointTotal), kVolumeGroup, ELimit::PoreVolume},
    {Two(kPoreVolume, kPart), Three(kBJH, kDesorption, kSinglePointTotal), kVolumeGroup, ELimit::PoreVolume},
    {Two(kPoreVolume, kPart), Two(kTPlot, kMicropore), kVolumeGroup, ELimit::PoreVolume},
    {Two(kPoreVolume, kPart), Three(kBJH, kAdsorption, kCumulative), kVolumeGroup, ELimit::PoreVolume},
    {Two(kPoreVolume, kPart), Three(kBJH, kDesorption, kCumulative), kVolumeGroup, ELimit::PoreVolume},
    {Two(kAveragePoreWidth, kPart), One(kFourVOverA), kWidthGroup, ELimit::PoreWidth},
    {Two(kAveragePoreWidth, kPart), Three(kBJH, kAdsorption, kFourVOverA), kWidthGroup, ELimit::PoreWidth},
    {Two(kAveragePoreWidth, kPart), Three(kBJH, kDesorption, kFourVOverA), kWidthGroup, ELimit::PoreWidth},
    {One(kNanoparticleSize), None(), kBlankGroup, ELimit::NanoparticleSize},
    {One(kSurfaceArea), Two(kDubinin2, kMicropore), kDubinin2Group, ELimit::SurfaceArea},
    {Two(kPoreVolume, kPart), Two(kDubinin2, kMicropore), kDubinin2Group, ELimit::PoreVolume},
    {One(kSurfaceArea), Two(kDubinin1, kMicropore), kDubinin1Group, ELimit::SurfaceArea},
    {One(kMonolayerCapacity), One(kDubinin2), kDubinin1Group, ELimit::MonolayerCapacity},
    {One(kSurfaceArea), Two(kMP, kCumulative), kMPGroup, ELimit::SurfaceArea},
    {Two(kPoreVolume, kPart), Two(kMP, kCumulative), kMPGroup, ELimit::PoreVolume},
    {Two(kPoreLength, kPart), One(kMP), kMPGroup, ELimit::PoreWidth},
    {Two(kPoreVolume, kPart), Two(kHK, kUpperLimit), kHKGroup, ELimit::PoreVolume},
    {Two(kMedianPoreWidth, kPart), Two(kHK, kMedian), kHKGroup, ELimit::PoreWidth},
    {One(kSurfaceArea), Three(kDH, kAdsorption, kCumulative), kAreaGroup, ELimit::SurfaceArea},
    {One(kSurfaceArea), Three(kDH, kDesorption, kCumulative), kAreaGroup, ELimit::SurfaceArea},
    {Two(kPoreVolume, kPart), Three(kDH, kAdsorption, kCumulative), kVolumeGroup, ELimit::PoreVolume},
    {Two(kPoreVolume, kPart), Three(kDH, kDesorption, kCumulative), kVolumeGroup, ELimit::PoreVolume},
    {Two(kAveragePoreWidth, kPart), Three(kDH, kAdsorption, kFourVOverA), kWidthGroup, ELimit::PoreWidth},
    {Two(kAveragePoreWidth, kPart), Three(kDH, kDesorption, kFourVOverA), kWidthGroup, ELimit::PoreWidth},
}};

// Has to come before the index is cast to size_t: a negative one would turn into a huge offset,
// and the array's operator[] is not required to check it. With 31 items the accepted range is 0 to
// 30.
bool Known(int index)
{
    return index >= 0 && index < NSummaryItems::kItemCount;
}

// One id gives its text; two or three are joined with ", ".
NMeta::NameFunction List(const Ids& ids)
{
    using NMeta::TextOfId;
    // The ids are examined from the front, so they must be filled without gaps: {a, 0, c} would
    // give only the text of a.
    if (ids[1] == 0)
        return TextOfId(ids[0]);
    if (ids[2] == 0)
        return NMeta::JoinNames(TextOfId(ids[0]), TextOfId(ids[1]));
    return NMeta::JoinNames(TextOfId(ids[0]), TextOfId(ids[1]), TextOfId(ids[2]));
}

}  // namespace

namespace NSummaryItems {

// Builds a name function from text ids instead of a finished string. Index 5 has the quantity
// kSurfaceArea and the method ids kBJH, kAdsorption and kCumulative, so its caption is the surface
// area text with those three, joined by commas, as the note.
NMeta::NameFunction Caption(int index)
{
    if (!Known(index))
        return NMeta::TextOfId(kUnknownCaption);
    const SItem& item = kItems[static_cast<std::size_t>(index)];
    // Index 15, the nanoparticle size, is the one row without a method; its caption is the
    // quantity text alone, with no empty note behind it.
    if (item.method[0] == 0)
        return List(item.quantity);
    return NMeta::NameWithNote(List(item.quantity), List(item.method));
}

unsigned int LabelTextId(int index)
{
    // Not limited to known items: index 5 gives 6091 + 5 = 6096 and index 31 gives 6122, past the
    // last item's 6121. The texts from 6091 on must therefore keep the order of the items.
    return kFirstLabelText + static_cast<unsigned int>(index);
}

unsigned int GroupTextId(int index)
{
    // An unknown index gets a group text of its own, so it still has something to stand under.
    return Known(index) ? kItems[static_cast<std::size_t>(index)].group : NSummaryTexts::kUnknownItemGroup;
}

TFormatter<double>& LimitFormatter(int index)
{
    if (!Known(index))
        return DGeneric::StaticFormatter();
    // Works on the limit kind and not on the index, so a new item of an existing kind needs no
    // change here.
    switch (kItems[static_cast<std::size_t>(index)].limit) {
    case ELimit::SurfaceArea:
        return DSurfaceArea::StaticFormatter();
    case ELimit::PoreVolume:
        return DPoreVolume::StaticFormatter();
    case ELimit::PoreWidth:
        return DPoreWidth3::StaticFormatter();
    case ELimit::NanoparticleSize:
        return DNanoparticleSize::StaticFormatter();
    case ELimit::MonolayerCapacity:
        return DMonolayerCapacity::StaticFormatter();
    }
    // Reached only when the row's kind matches none of the cases, such as an enumerator added
    // without one; the general formatter then serves.
    return DGeneric::StaticFormatter();
}

}  // namespace NSummaryItems
