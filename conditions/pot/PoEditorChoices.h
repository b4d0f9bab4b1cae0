#pragma once
// What the Po and temperature editors share, whichever block they edit (the analysis
// conditions' PoAndTDC or the collected data's block): the form a document's flags
// choose, the combined choice (Po option and temperature option picked together) and
// the separate Po choice with their mappings to the stored options, the button ranges of
// the forms, and the captions that name the user's active Po symbol.

#include <cstdint>
#include <span>

class CStr;
class CSubsetOptions;

namespace po_editor {

// ---- Forms ------------------------------------------------------------------------------
inline constexpr unsigned int kCombinedForm = 5216;         // no flag of the list below
inline constexpr unsigned int kSeparateForm = 5510;         // flag 1044 without the others
inline constexpr unsigned int kAnalyserPoForm = 5030;       // flag 1032
inline constexpr unsigned int kModelForm = 5222;            // flag 1024
inline constexpr unsigned int kFewChoicesForm = 5217;       // flag 1049
inline constexpr unsigned int kFewChoicesNoEachForm = 5219; // flag 1049 with 1054 or option 21

// Document flags the choice of form and editor reads.
inline constexpr std::int32_t kFlagModelForm = 1024;
inline constexpr std::int32_t kFlagIntervalAsEntered = 1029;
inline constexpr std::int32_t kFlagAnalyserPo = 1032;
inline constexpr std::int32_t kFlagSeparateEditor = 1044;
inline constexpr std::int32_t kFlagFewChoices = 1049;
inline constexpr std::int32_t kFlagNoMeasureEach = 1054;
// Program-wide option with the effect of flag 1054.
inline constexpr int kOptionNoMeasureEach = 21;

// The form of the collected data's editors and of the pressure-table conditions' editor:
// 1049 (5219 with 1054 or option 21, else 5217), 1032, 1024, 1044, else 5216.
unsigned int PoEditorTemplateId(const CSubsetOptions& flags);
// The form of the standard analysis-condition editor's combined editor: 1024, 1029,
// then 1054 or option 21 (5219), else 5217.
unsigned int AnalysisCondPoEditorTemplateId(const CSubsetOptions& flags);
// Flag 1044 asks for the separate editor instead of the combined one.
bool UsesSeparatePoEditor(const CSubsetOptions& flags);

// ---- Combined choice ----------------------------------------------------------------------
// EPoSel: one button stands for a Po option and a temperature option together.
enum EPoSel : std::uint16_t {
    eSelPsatCalculatedT = 0,      // Po from the Psat gas, temperature from Po
    eSelIntervalCalculatedT = 1,  // Po measured at intervals, temperature from Po
    eSelEnteredCalculatedT = 2,   // entered Po, temperature from Po
    eSelFromTemperature = 3,      // Po from the entered temperature
    eSelIntervalEnteredT = 4,
    eSelEntered = 5,              // entered Po and temperature
    eSelSample = 6,
    eSelPort3 = 7,
    eSelEach = 8,
    eSelAdjust = 9,
    eSelPsatEnteredT = 10,        // no button in any form
    eSelCount = 11,
};

struct SPoAndTOptions {
    std::uint16_t poType = 0;
    std::uint16_t temperatureType = 0;
};

// The options a selection stands for; any other value is Po option 0 with an entered
// temperature.
SPoAndTOptions EPoSelToPoType(int selection);
// The selection of the stored options (the analysis conditions' own mapping).
int PoTypeToEPoSel(int temperatureType, int poType);
// The selections that need readings of the analyser; entry-only mode never offers them.
bool IsMeasuredSelection(int selection);

// The label of every combined form that names the pair of options the block holds when
// no button stands for it (measured for each point with the temperature from p°, for
// one): no button is then checked, and the label says what the block holds.
inline constexpr int kHeldPairLabel = 11731;
// Its text: the pair in the captions' words, with the active Po symbol.
CStr HeldPairCaption(int temperatureType, int poType);

// The first and last button of the combined group on a form: 11710 to 11719 (to 11715
// with flag 1049), 11762 to 11770 on form 5030.
struct SButtonRange {
    int first = 0;
    int last = 0;
};
SButtonRange CombinedButtonRange(unsigned int templateId, bool fewChoices);
inline constexpr int kFirstSelectionLabel = 11720;

// ---- Separate Po choice --------------------------------------------------------------------
enum EPoOption : std::uint16_t {
    eOptMeasureEach = 0,
    eOptMeasureSample = 1,
    eOptMeasureAndAdjust = 2,
    eOptMeasureOverSource = 3,
    eOptCalculateFromPsat = 4,
    eOptCalculateFromTemperature = 5,
    eOptEnter = 6,
    eOptMeasureInterval = 7,  // a button only with flag 1049
    eOptCount = 8,
};
inline constexpr int kFirstOptionButton = 12600;
inline constexpr int kEnteredTemperatureButton = 12610;
inline constexpr int kCalculatedTemperatureButton = 12611;

// The Po option of a separate choice; any other value is 0 (Enter).
int EPoOptionToPoType(int option);
// The separate choice of a Po option; port 3 and unknown options show as Enter.
int PoTypeToEPoOption(int poType);
// The Po options that need no readings: entered and calculated from the temperature.
bool IsEntryPoType(int poType);

// ---- Forms shared by both editors ------------------------------------------------------
// Controls of one editor only; on a form that serves both editors each hides the other's.
std::span<const int> CombinedOnlyControls();
std::span<const int> SeparateOnlyControls();

// ---- Captions ----------------------------------------------------------------------------
// The editors' title: message 6247 with the active Po symbol.
CStr PoEditorTitle();
// The caption of a combined selection: message 6260 + selection with the Po symbol;
// 6253 for selection 3 in the collected data's editor; text 6270 for selection 5 while
// only entered options are offered.
CStr SelectionCaption(int selection, bool collectedWording, bool entryOnly);
// The same caption with the selection's letter marked ("&x"): the selection's character of
// text 39991, at the first word it begins, else at its first place in the caption; the
// caption as it is where the letter is not in it.
CStr SelectionCaptionWithLetter(int selection, bool collectedWording, bool entryOnly);
// The text with the other Po symbol (text 1177 or 1181) replaced by the active one;
// changed says whether anything was replaced.
CStr WithActivePoSymbol(const CStr& text, bool& changed);

}  // namespace po_editor
