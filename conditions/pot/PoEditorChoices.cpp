/*
 * Converts between stored Po and temperature options and the choices of the Po editor, and builds
 * the editor's captions. Document flags decide which form is used. A selection index stands for a
 * Po and temperature pair, an option index for the Po type alone; kSelections and kOptionPoTypes
 * turn an index into options, while the way back goes through GetPoTempMode or a switch. The title
 * and the held-pair caption insert the current PoUnitLabel into loaded texts.
 */
#include "conditions/pot/PoEditorChoices.h"

#include <array>
#include <string>

#include "conditions/pot/PoTempOptions.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "storage/options/SubsetOptions.h"

namespace po_editor {

namespace {

constexpr unsigned int kTitleMessage = 6247;
constexpr unsigned int kEntryOnlyCaption = 6270;
constexpr unsigned int kPoSymbolText = 1177;
constexpr unsigned int kPSymbolText = 1181;
// The held pair: its Po option where no caption names it alone, its temperature, the line.
constexpr unsigned int kEnteredPoPhrase = 38000;
constexpr unsigned int kPsatPoPhrase = 38001;
constexpr unsigned int kOverSourcePoPhrase = 38002;
constexpr unsigned int kUnknownPoPhrase = 38003;
constexpr unsigned int kEnteredTemperaturePhrase = 38004;
constexpr unsigned int kCalculatedTemperaturePhrase = 38005;
constexpr unsigned int kUnknownTemperaturePhrase = 38006;
constexpr unsigned int kHeldPairMessage = 38007;
// The letters of the combined selections, one per selection in their order.
constexpr unsigned int kSelectionLetters = 39991;

// The row order must follow the selection constants, because EPoSelToPoType uses the selection as
// the index: selection 3 gives {7, 0}.
constexpr std::array<SPoAndTOptions, eSelCount> kSelections{{
    {2, 1}, {1, 1}, {0, 1}, {7, 0}, {1, 0}, {0, 0}, {4, 0}, {3, 0}, {5, 0}, {6, 0}, {2, 0},
}};
// Indexed by the option constants. It must agree with the switch in PoTypeToEPoOption, or an
// option would not survive the way to its Po type and back.
constexpr std::array<int, eOptCount> kOptionPoTypes{5, 4, 6, 8, 2, 7, 0, 1};

constexpr std::array<int, 33> kCombinedOnly{
    11710, 11711, 11712, 11713, 11714, 11715, 11716, 11717, 11718, 11719, 11720, 11721, 11722, 11723, 11724, 11725,
    11726, 11727, 11728, 11729, 11740, 11753, 11757, 11762, 11763, 11764, 11765, 11766, 11767, 11768, 11769, 11770};
constexpr std::array<int, 15> kSeparateOnly{12600, 12601, 12602, 12603, 12604, 12605, 12606, 12607,
                                            12610, 12611, 12612, 12613, 12614, 12615, 12616};

// The Po option in the captions' words: the caption of its button with an entered
// temperature where one names it alone.
CStr PoOptionPhrase(int poType, const std::wstring& symbol)
{
    switch (static_cast<PoEnum>(poType)) {
    case PoEnum::Enter: return CStr(LoadFormat(kEnteredPoPhrase) % symbol);
    case PoEnum::CalculateFromPsat: return CStr(LoadFormat(kPsatPoPhrase) % symbol);
    case PoEnum::MeasureOverSource: return CStr(LoadFormat(kOverSourcePoPhrase) % symbol);
    case PoEnum::MeasureInterval:
    case PoEnum::MeasurePort3:
    case PoEnum::MeasureSample:
    case PoEnum::MeasureEach:
    case PoEnum::MeasureAndAdjust:
    case PoEnum::CalculateFromTemperature: return FormatPoTypeLabel(GetPoTempMode(0, poType), false);
    // An unknown type is not hidden: its number goes into the text.
    default: return CStr(LoadFormat(kUnknownPoPhrase) % symbol % poType);
    }
}

bool NoMeasureEach(const CSubsetOptions& flags)
{
    // Either source is enough: the document's own flag or the program option.
    return flags.GetFlag(kFlagNoMeasureEach) || IsOptionSet(kOptionNoMeasureEach);
}

}  // namespace

unsigned int PoEditorTemplateId(const CSubsetOptions& flags)
{
    // The order of the tests is a priority: few choices wins over the analyser form, and that over
    // the model form. The separate-editor flag counts only when none of these three is set.
    if (flags.GetFlag(kFlagFewChoices))
        return NoMeasureEach(flags) ? kFewChoicesNoEachForm : kFewChoicesForm;
    if (flags.GetFlag(kFlagAnalyserPo))
        return kAnalyserPoForm;
    if (flags.GetFlag(kFlagModelForm))
        return kModelForm;
    return UsesSeparatePoEditor(flags) ? kSeparateForm : kCombinedForm;
}

unsigned int AnalysisCondPoEditorTemplateId(const CSubsetOptions& flags)
{
    // The model form comes first here, unlike in PoEditorTemplateId. With both kFlagModelForm and
    // kFlagFewChoices set, this gives kModelForm while the other gives a few-choices form.
    if (flags.GetFlag(kFlagModelForm))
        return kModelForm;
    if (flags.GetFlag(kFlagIntervalAsEntered))
        return kAnalyserPoForm;
    return NoMeasureEach(flags) ? kFewChoicesNoEachForm : kFewChoicesForm;
}

bool UsesSeparatePoEditor(const CSubsetOptions& flags)
{
    return flags.GetFlag(kFlagSeparateEditor);
}

SPoAndTOptions EPoSelToPoType(int selection)
{
    // An index outside the table gives a default pair instead of reading past the end.
    if (selection < 0 || selection >= eSelCount)
        return {};
    return kSelections[static_cast<std::size_t>(selection)];
}

// The temperature option comes first. Both arguments are plain ints, so swapping them would
// compile unnoticed.
int PoTypeToEPoSel(int temperatureType, int poType)
{
    return GetPoTempMode(temperatureType, poType);
}

bool IsMeasuredSelection(int selection)
{
    switch (selection) {
    case eSelIntervalCalculatedT:
    case eSelIntervalEnteredT:
    case eSelSample:
    case eSelPort3:
    case eSelEach:
    case eSelAdjust: return true;
    // Any other selection, including one out of range, counts as not measured.
    default: return false;
    }
}

// Builds the text in three layers: the Po phrase goes into a temperature phrase, and that into the
// held-pair message. An unknown temperature option is shown by its number.
CStr HeldPairCaption(int temperatureType, int poType)
{
    const std::wstring symbol = PoUnitLabel().ToWide();
    const std::wstring po = PoOptionPhrase(poType, symbol).ToWide();
    CStr pair;
    if (temperatureType == static_cast<int>(TempEnum::Entered))
        pair = CStr(LoadFormat(kEnteredTemperaturePhrase) % po);
    else if (temperatureType == static_cast<int>(TempEnum::CalculatedFromPo))
        pair = CStr(LoadFormat(kCalculatedTemperaturePhrase) % po % symbol);
    else
        pair = CStr(LoadFormat(kUnknownTemperaturePhrase) % po % temperatureType);
    return CStr(LoadFormat(kHeldPairMessage) % pair.ToWide());
}

SButtonRange CombinedButtonRange(unsigned int templateId, bool fewChoices)
{
    // The analyser form has its own buttons and ignores fewChoices; elsewhere fewChoices lowers
    // the second bound from 11719 to 11715.
    if (templateId == kAnalyserPoForm)
        return {11762, 11770};
    return {11710, fewChoices ? 11715 : 11719};
}

int EPoOptionToPoType(int option)
{
    if (option < 0 || option >= eOptCount)
        return static_cast<int>(PoEnum::Enter);
    return kOptionPoTypes[static_cast<std::size_t>(option)];
}

int PoTypeToEPoOption(int poType)
{
    switch (static_cast<PoEnum>(poType)) {
    case PoEnum::MeasureInterval: return eOptMeasureInterval;
    case PoEnum::CalculateFromPsat: return eOptCalculateFromPsat;
    case PoEnum::MeasureSample: return eOptMeasureSample;
    case PoEnum::MeasureEach: return eOptMeasureEach;
    case PoEnum::MeasureAndAdjust: return eOptMeasureAndAdjust;
    case PoEnum::CalculateFromTemperature: return eOptCalculateFromTemperature;
    case PoEnum::MeasureOverSource: return eOptMeasureOverSource;
    // MeasurePort3 has no option of its own and shows as Enter, as unknown types do. Converting
    // the option back then gives Enter, not the type it came from.
    default: return eOptEnter;
    }
}

bool IsEntryPoType(int poType)
{
    return poType == static_cast<int>(PoEnum::Enter) || poType == static_cast<int>(PoEnum::CalculateFromTemperature);
}

std::span<const int> CombinedOnlyControls()
{
    return kCombinedOnly;
}

std::span<const int> SeparateOnlyControls()
{
    return kSeparateOnly;
}

CStr PoEditorTitle()
{
    return CStr(LoadFormat(kTitleMessage) % PoUnitLabel().ToWide());
}

CStr SelectionCaption(int selection, bool collectedWording, bool entryOnly)
{
    // Entry-only wording changes just this one selection; the others keep their usual captions.
    if (entryOnly && selection == eSelEntered)
        return CStr(kEntryOnlyCaption);
    return FormatPoTypeLabel(selection, collectedWording);
}

// Marks the selection's access key with an ampersand. The key is the character at the selection's
// position in the loaded letters. With the caption "Enter Po", the letter P gives "Enter &Po", and
// T, which starts no word, gives "En&ter Po". If the letter does not occur, the caption stays
// unmarked.
CStr SelectionCaptionWithLetter(int selection, bool collectedWording, bool entryOnly)
{
    const std::u16string letters = CStr(kSelectionLetters).Text();
    const CStr caption = SelectionCaption(selection, collectedWording, entryOnly);
    std::u16string text;
    // A literal ampersand stays one.
    for (const char16_t c : caption.Text()) {
        text += c;
        if (c == u'&')
            text += u'&';
    }
    // Without a letter for this selection, the caption is returned with its ampersands doubled but
    // no key marked.
    if (selection < 0 || static_cast<std::size_t>(selection) >= letters.size())
        return CStr(std::move(text));
    // Folds only A to Z; any other letter has to match exactly.
    const auto folded = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    const char16_t letter = folded(letters[static_cast<std::size_t>(selection)]);
    std::size_t at = std::u16string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Passing over characters right behind an ampersand keeps the marker from landing directly
        // after a doubled pair.
        if (folded(text[i]) != letter || (i > 0 && text[i - 1] == u'&'))
            continue;
        const bool wordStart = i == 0 || text[i - 1] == u' ' || text[i - 1] == u'(';
        // The first match is kept as a fallback; a match at the start of a word, or just after an
        // opening parenthesis, replaces it and ends the search.
        if (at == std::u16string::npos || wordStart)
            at = i;
        if (wordStart)
            break;
    }
    if (at != std::u16string::npos)
        text.insert(at, 1, u'&');
    return CStr(std::move(text));
}

CStr WithActivePoSymbol(const CStr& text, bool& changed)
{
    const CStr active = PoUnitLabel();
    // The symbol to look for is the one not in use. If the active label is neither of the two,
    // kPSymbolText is the one replaced.
    const CStr other(active == CStr(kPSymbolText) ? kPoSymbolText : kPSymbolText);
    CStr result = text;
    // ReplaceAll runs only when the other symbol is non-empty and differs from the active one.
    // Otherwise the text comes back as it was and changed is false; it is also false when nothing
    // was found.
    changed = !other.IsEmpty() && other != active && result.ReplaceAll(other, active) > 0;
    return result;
}

}  // namespace po_editor
