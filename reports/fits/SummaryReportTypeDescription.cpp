// The member description of the summary options: what the sample change log lists for
// them. Every stored option but the page switch, in the stored order; the four
// pass/fail tests as one list whose elements are named 1 to 4.
#include <cstdint>

#include "core/data/MemberOffset.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "reports/fits/SummaryItems.h"
#include "reports/fits/SummaryMemberTexts.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

using NMeta::JoinNames;
using NMeta::NameWithNote;
using NMeta::TextOfId;

constexpr unsigned int kTypeCaption = 3400;
// Text ids for the flags that are not among the 31 numbered summary items and so cannot take their
// name from an item number.
constexpr unsigned int kFreundlich = 8799;
constexpr unsigned int kTemkin = 8800;
constexpr unsigned int kAlphaS = 8801;
constexpr unsigned int kDFTPoreSize = 3607;
constexpr unsigned int kDFT = 3620;
constexpr unsigned int kDualModel = 8802;
constexpr unsigned int kSurfaceEnergy = 8803;

}  // namespace

// Each entry pairs a member's place inside the class with a function that gives its name. A member
// moved in the header therefore needs no change here, while one added there stays out of the
// change log until it gets an entry. The 41 entries are the 31 numbered items, three pressures,
// six flags without an item number and one list of tests.
void RegisterSummaryReportTypeDescription()
{
    using NSummaryMemberTexts::kAdsorption;
    using NSummaryMemberTexts::kBJH;
    using NSummaryMemberTexts::kPart;
    using NSummaryMemberTexts::kPressure;
    using NSummaryMemberTexts::kSinglePoint;
    using NSummaryMemberTexts::kSinglePointTotal;
    // A throwaway object without an owner, there so that MemberOffset has real members to measure
    // against. The lambdas below take it by reference and use where a member lies, not what it
    // holds.
    const CSummaryReportType s(static_cast<CCoordSubset*>(nullptr), 0);
    // Described as signed 16-bit although the members are unsigned: the size is the same, and the
    // flag values 0 and 1 read the same either way.
    const auto flag = [&s](const std::uint16_t& member, NMeta::NameFunction name) {
        return NMeta::MemberFlag<std::int16_t>(MemberOffset(s, member), std::move(name));
    };
    // The index is the summary item's number, not the entry's place in the list: nanoparticle size
    // has 15 and the entry after it, HK pore volume, has 23. A wrong index would list the member
    // under another item's caption.
    const auto item = [&](const std::uint16_t& member, int index) { return flag(member, NSummaryItems::Caption(index)); };
    // The three pressures share one base text, so the note with the method is what tells them
    // apart in the change log.
    const auto pressure = [&s](const double& member, NMeta::NameFunction method) {
        return NMeta::MemberReal(MemberOffset(s, member), NameWithNote(TextOfId(kPressure), std::move(method)));
    };
    // Serves two flags that share the pore size text; the note tells the DFT one from the
    // dual-model one.
    const auto dft = [](unsigned int model) {
        return NameWithNote(JoinNames(TextOfId(kDFTPoreSize), TextOfId(kPart)), TextOfId(model));
    };
    RegisterTypeDescription<CSummaryReportType>(
        TextOfId(kTypeCaption),
        {
            item(s.showSinglePointArea, 0),
            pressure(s.singlePointAreaPressure, JoinNames(TextOfId(NReportTypeTexts::kBET), TextOfId(kSinglePoint))),
            item(s.showBETArea, 1),
            item(s.showLangmuirArea, 2),
            item(s.showTPlotMicroporeArea, 3),
            item(s.showTPlotExternalArea, 4),
            item(s.showBJHAdsorptionArea, 5),
            item(s.showBJHDesorptionArea, 6),
            item(s.showSinglePointAdsorptionVolume, 7),
            pressure(s.singlePointAdsorptionPressure,
                     JoinNames(TextOfId(kBJH), TextOfId(kAdsorption), TextOfId(kSinglePointTotal))),
            item(s.showSinglePointDesorptionVolume, 8),
            pressure(s.singlePointDesorptionPressure,
                     JoinNames(TextOfId(kBJH), TextOfId(NReportTypeTexts::kDesorption), TextOfId(kSinglePointTotal))),
            item(s.showTPlotMicroporeVolume, 9),
            item(s.showBJHAdsorptionVolume, 10),
            item(s.showBJHDesorptionVolume, 11),
            item(s.showAveragePoreWidth, 12),
            item(s.showBJHAdsorptionPoreWidth, 13),
            item(s.showBJHDesorptionPoreWidth, 14),
            flag(s.showFreundlich, TextOfId(kFreundlich)),
            flag(s.showTemkin, TextOfId(kTemkin)),
            flag(s.showAlphaS, TextOfId(kAlphaS)),
            flag(s.showDFTPoreSize, dft(kDFT)),
            flag(s.showDFTSurfaceEnergy, NameWithNote(TextOfId(kSurfaceEnergy), TextOfId(kDFT))),
            item(s.showNanoparticleSize, 15),
            item(s.showHKPoreVolume, 23),
            item(s.showHKPoreWidth, 24),
            item(s.showDubininArea1, 18),
            item(s.showDubininValue1, 19),
            item(s.showDubininArea2, 16),
            item(s.showDubininVolume2, 17),
            item(s.showMPArea, 20),
            item(s.showMPVolume, 21),
            item(s.showMPLength, 22),
            NMeta::MemberArray<CSummaryPassFail, CSummaryReportType::kTestCount>(
                MemberOffset(s, s.passFail), TextOfId(NReportTypeTexts::kPassFailTests),
                NMeta::MemberRecord<CSummaryPassFail>(0, {})),
            item(s.showDHAdsorptionArea, 25),
            item(s.showDHDesorptionArea, 26),
            item(s.showDHAdsorptionVolume, 27),
            item(s.showDHDesorptionVolume, 28),
            item(s.showDHAdsorptionPoreWidth, 29),
            item(s.showDHDesorptionPoreWidth, 30),
            flag(s.showDFTDualModel, dft(kDualModel)),
        });
}
