/*
 * Turns formula text into an expression tree with a table-driven shift-reduce parser that works on
 * single characters, so numbers and names are put together by grammar rules as well. Parse
 * classifies the current character, finds the action of the top state and skips, shifts or
 * reduces; Reduce lets MakeValue build the rule's value and pushes the state FindGoto gives. A
 * syntax error, a full stack or an overlong name ends the parse with an empty expression. An
 * unknown name is reported and parsing goes on, so a tree can come back with the error flag set.
 */
#include "core/formula/SymParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/formula/SymExpression.h"
#include "core/formula/SymExpressionContext.h"
#include "core/formula/SymExpressionNodes.h"
#include "core/formula/SymParseTables.h"
#include "core/text/Format.h"
#include "core/text/Str.h"

using namespace NSymParse;

namespace {

constexpr unsigned int kUnknownConstantText = 3800;  // name
constexpr unsigned int kUnknownFunctionText = 3801;  // name
constexpr unsigned int kStackOverflowText = 3802;
constexpr unsigned int kMissingText = 3803;          // token name
constexpr unsigned int kUnexpectedText = 3804;       // token name, quoted character or "input"
constexpr unsigned int kErrorLineText = 3805;        // message, position
constexpr unsigned int kNameTooLongText = 3806;      // longest name

// The parse stack's entries, the initial state's included: each open parenthesis
// and unary minus holds one until it is closed, each operator waiting for its
// right operand two (its left operand and itself).
constexpr std::size_t kStackEntries = 32;
constexpr std::size_t kLongestName = 255;

// The letters e and E have classes of their own, because they can begin an exponent as well as
// belong to a name. The terminating zero is the end-of-input terminal, so no text length is
// needed. A byte outside the listed ASCII characters gives kNoClass, which Parse refuses without a
// table lookup.
ETerminal Classify(unsigned char c)
{
    switch (c) {
    case '\0': return kEof;
    case '.': return kDot;
    case 'e': return kLowerE;
    case 'E': return kUpperE;
    case ' ':
    case '\t': return kWhite;
    case '+': return kPlus;
    case '-': return kMinus;
    case '*': return kStar;
    case '/': return kSlash;
    case '^': return kCaret;
    case '(': return kLparen;
    case ')': return kRparen;
    case '_': return kLetterchar;
    default: break;
    }
    if (c >= '0' && c <= '9')
        return kDigit;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return kLetterchar;
    return kNoClass;
}

// Binary search for the first action whose terminal is not below the wanted one, so each state's
// actions must be sorted by ascending terminal. Null means the state does not accept the terminal.
const SAction* FindAction(std::uint8_t state, ETerminal terminal)
{
    const SAction* first = kActions + kStates[state].firstAction;
    const SAction* last = first + kStates[state].actionCount;
    while (first < last) {
        const SAction* middle = first + (last - first) / 2;
        if (middle->terminal < terminal)
            first = middle + 1;
        else
            last = middle;
    }
    // The end test comes first: when all the state's terminals are smaller, first points past its
    // actions and must not be read as one of them.
    return first != kActions + kStates[state].firstAction + kStates[state].actionCount && first->terminal == terminal
               ? first
               : nullptr;
}

// The state after the nonterminal, or -1 (which the tables never leave).
int FindGoto(std::uint8_t state, std::uint8_t nonterminal)
{
    const SGoto* first = kGotos + kStates[state].firstGoto;
    for (const SGoto* go = first; go != first + kStates[state].gotoCount; ++go) {
        if (go->nonterminal == nonterminal)
            return go->state;
    }
    return -1;
}

// The power of ten of a number text's leading digit plus one (123.4 gives 3,
// 0.004 gives -2), its exponent included; saturates far beyond any double.
long long DecimalMagnitude(const char* begin, const char* end)
{
    constexpr long long kFar = 1000000000;
    long long magnitude = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    const char* p = begin;
    for (; p != end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!seenDigit && *p == '0') {
            // In 0.004 the zero before the point counts nothing, the two after it give -2, and the
            // 4 ends the counting.
            if (seenPoint)
                --magnitude;
        } else {
            seenDigit = true;
            if (!seenPoint && magnitude < kFar)
                ++magnitude;
        }
    }
    // A text of zeros has no leading digit; it counts as far too small, whatever its exponent.
    if (!seenDigit)
        return -kFar;
    long long exponent = 0;
    bool negative = false;
    if (p != end)
        ++p;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    for (; p != end; ++p) {
        // Further digits are ignored once the exponent reaches kFar, so it stays below ten times
        // that bound and cannot overflow.
        if (exponent < kFar)
            exponent = exponent * 10 + (*p - '0');
    }
    return magnitude + (negative ? -exponent : exponent);
}

// A number as the grammar accepts it, converted in the classic locale and
// rounded correctly; beyond the range of a double it is infinite or 0.
double NumberValue(const char* begin, const char* end)
{
    double value = 0;
    const auto [last, status] = std::from_chars(begin, end, value);
    // from_chars reports too large and too small alike and leaves value untouched, so the
    // magnitude decides: 1e999 has magnitude 1000 and becomes infinite, 1e-999 has -998 and
    // becomes 0.
    if (status == std::errc::result_out_of_range)
        return DecimalMagnitude(begin, end) > 0 ? HUGE_VAL : 0.0;
    // A conversion that stops before the end gives 0, not the value of the part it read.
    return last == end ? value : 0.0;
}

// One parse of one text. The text, context, flag and message are borrowed and must outlive the
// object; Parse is for a single call, since neither stack nor position is reset.
class CSymParser {
public:
    CSymParser(const char* text, CSymExpressionContext& context, bool& error, CStr& errorText)
        : m_text(text), m_context(context), m_error(error), m_errorText(errorText)
    {
        m_stack.reserve(kStackEntries);
    }

    CSymExpression Parse()
    {
        // The initial state stands for no symbol; it stays at the bottom so that a state is left
        // to look up the goto from after a reduction.
        m_stack.emplace_back(0, 0);
        for (;;) {
            const unsigned char c = static_cast<unsigned char>(m_text[m_position]);
            const ETerminal terminal = Classify(c);
            const SAction* action = terminal == kNoClass ? nullptr : FindAction(m_stack.back().state, terminal);
            if (action == nullptr) {
                ReportSyntaxError(c, terminal);
                return CSymExpression();
            }
            switch (action->kind) {
            // Skipping keeps the state, so the tables decide where a character may be passed over.
            case kSkip:
                ++m_position;
                break;
            case kShift:
                if (!Push(action->parameter, m_position))
                    return CSymExpression();
                ++m_position;
                break;
            case kShiftReduce:
                // The position has already moved past the character when Reduce runs, so in both
                // kinds of reduction m_position is the end of the text read so far. MakeValue
                // relies on this to measure numbers and names.
                if (!Reduce(action->parameter, m_position++))
                    return CSymExpression();
                break;
            case kReduce:
                // The character is not consumed; the loop looks at it again in the new state.
                if (!Reduce(action->parameter, kNoShift))
                    return CSymExpression();
                break;
            case kAccept:
                return std::move(m_stack.back().expression);
            }
        }
    }

private:
    static constexpr std::size_t kNoShift = static_cast<std::size_t>(-1);

    // One stack entry: a state and the value of the symbol that led to it.
    struct SEntry {
        SEntry(std::uint8_t entryState, std::size_t entryPosition) : state(entryState), position(entryPosition) {}

        std::uint8_t state;
        std::size_t position;      // where the symbol's text begins
        std::size_t length = 0;    // a name's length
        double number = 0;         // a number's value
        CSymExpression expression; // an expression's tree
    };

    bool Push(std::uint8_t state, std::size_t position)
    {
        // With the initial entry in place 31 more fit; the next one is refused and ends the parse.
        if (m_stack.size() >= kStackEntries) {
            AddLine(CStr(kStackOverflowText), position);
            return false;
        }
        m_stack.emplace_back(state, position);
        return true;
    }

    // Reduces by the rule; shifted is the position of a terminal that ends the
    // rule and was never pushed (shift-and-reduce), or kNoShift.
    bool Reduce(std::uint8_t rule, std::size_t shifted)
    {
        // A terminal taken by shift-and-reduce has no entry, so a rule of three symbols ended that
        // way finds two on the stack, and MakeValue must not ask for the third.
        const std::size_t onStack = kRules[rule].length - (shifted == kNoShift ? 0 : 1);
        const std::size_t first = m_stack.size() - onStack;
        // The result begins where its first symbol began, which is the shifted character itself
        // when nothing of the rule is on the stack.
        SEntry result(0, onStack > 0 ? m_stack[first].position : shifted);
        // The value must be made before the entries are erased, because it is moved out of them.
        if (!MakeValue(rule, first, result))
            return false;
        m_stack.erase(m_stack.begin() + static_cast<std::ptrdiff_t>(first), m_stack.end());
        // The goto is looked up from the state uncovered by the erase, not from the one that was
        // on top before.
        const int state = FindGoto(m_stack.back().state, kRules[rule].nonterminal);
        if (state < 0) {  // not in the tables; refused as a syntax error all the same
            const unsigned char c = static_cast<unsigned char>(m_text[m_position]);
            ReportSyntaxError(c, Classify(c));
            return false;
        }
        if (!Push(static_cast<std::uint8_t>(state), result.position))
            return false;
        SEntry& pushed = m_stack.back();
        pushed.length = result.length;
        pushed.number = result.number;
        pushed.expression = std::move(result.expression);
        return true;
    }

    // The value actions; false stops the parse.
    bool MakeValue(std::uint8_t rule, std::size_t first, SEntry& result)
    {
        // Counts from the rule's first symbol: a binary rule has its operands at 0 and 2, with the
        // operator between them.
        auto at = [&](std::size_t i) -> SEntry& { return m_stack[first + i]; };
        switch (rule) {
        case kRuleEquation:
        case kRuleExpTerm:
        case kRuleTermExponent:
        case kRuleExponentFactor:
            result.expression = std::move(at(0).expression);
            break;
        case kRuleAdd:
            result.expression = Binary(at(0), CSymExpressionImpBinary::kAdd, at(2));
            break;
        case kRuleSubtract:
            result.expression = Binary(at(0), CSymExpressionImpBinary::kSubtract, at(2));
            break;
        case kRuleMultiply:
            result.expression = Binary(at(0), CSymExpressionImpBinary::kMultiply, at(2));
            break;
        case kRuleDivide:
            result.expression = Binary(at(0), CSymExpressionImpBinary::kDivide, at(2));
            break;
        case kRulePower:
            result.expression = Binary(at(0), CSymExpressionImpBinary::kPower, at(2));
            break;
        case kRuleNumber:
            result.expression = CSymExpression(at(0).number);
            break;
        case kRuleName:
            result.expression = Constant(at(0));
            break;
        case kRuleCall:
            result.expression = Function(at(0), at(2).expression);
            break;
        case kRuleParenthesis:
            result.expression = std::move(at(1).expression);
            break;
        case kRuleNegate:
            result.expression = CSymExpression(
                new CSymExpressionImpUnary(CSymExpressionImpUnary::kNegate, std::move(at(1).expression)));
            break;
        case kRuleReal:
        case kRuleRealWithExponent:
            // The number is converted from the formula text as a whole, so the digits' own entries
            // need no values.
            result.number = NumberValue(m_text + result.position, m_text + m_position);
            break;
        case kRuleIdentifier:
        case kRuleIdentifierWithTail:
            // Only the length is kept and NameOf cuts the name out later: a name starting at
            // offset 4 and reduced at position 6 has length 2.
            result.length = m_position - result.position;
            // A name of 255 characters passes; one of 256 is reported at its first character and
            // stops the parse.
            if (result.length > kLongestName) {
                AddLine(LoadFormat(kNameTooLongText) % kLongestName, result.position);
                return false;
            }
            break;
        default:  // the other parts of numbers and names carry no value of their own
            break;
        }
        return true;
    }

    // Moves both trees out of their entries, leaving these with null handles until Reduce erases
    // them.
    static CSymExpression Binary(SEntry& left, std::int32_t kind, SEntry& right)
    {
        return CSymExpression(
            new CSymExpressionImpBinary(std::move(left.expression), kind, std::move(right.expression)));
    }

    std::string NameOf(const SEntry& name) const { return std::string(m_text + name.position, name.length); }

    CSymExpression Constant(const SEntry& nameEntry)
    {
        const std::string name = NameOf(nameEntry);
        if (m_context.IsConstant(name))
            return m_context.GetConstant(name);
        AddLine(LoadFormat(kUnknownConstantText) % Narrow(name), nameEntry.position);
        // The 0 holds the name's place so that parsing can go on and report later errors too; the
        // flag is already set.
        return CSymExpression(0.0);
    }

    CSymExpression Function(const SEntry& nameEntry, const CSymExpression& argument)
    {
        const std::string name = NameOf(nameEntry);
        if (m_context.IsFunction(name))
            return m_context.MakeFunction(name, argument);
        AddLine(LoadFormat(kUnknownFunctionText) % Narrow(name), nameEntry.position);
        // The argument stands in for the unknown call, again only to let parsing continue.
        return argument;
    }

    // Picks the most helpful message: the missing token if the state accepts just one, otherwise
    // the unexpected token's name, the quoted character, or plain "input".
    void ReportSyntaxError(unsigned char c, ETerminal terminal)
    {
        const SState& state = kStates[m_stack.back().state];
        const SAction* only = nullptr;
        int tokens = 0;
        for (const SAction* a = kActions + state.firstAction; a != kActions + state.firstAction + state.actionCount;
             ++a) {
            // White space is not counted, as it would hide that only one real token can follow.
            if (a->terminal != kWhite) {
                ++tokens;
                only = a;
            }
        }
        CStr message;
        // A terminal without a name in the table falls through to the messages about the character
        // found.
        if (tokens == 1 && kTerminalNames[only->terminal] != nullptr) {
            message = LoadFormat(kMissingText) % Narrow(kTerminalNames[only->terminal]);
        } else if (terminal != kNoClass && kTerminalNames[terminal] != nullptr) {
            message = LoadFormat(kUnexpectedText) % Narrow(kTerminalNames[terminal]);
        } else if (std::isprint(c) && c != '\\') {
            const char character = static_cast<char>(c);
            CStr quoted;
            quoted.Assign(&character, 1);
            message = LoadFormat(kUnexpectedText) % (L"'" + quoted + L"'");
        } else {
            message = LoadFormat(kUnexpectedText) % L"input";
        }
        AddLine(message, m_position);
    }

    static CStr Narrow(const std::string& text)
    {
        CStr converted;
        converted = text;
        return converted;
    }

    // Every reported error passes through here, which is what sets the flag. Positions are shown
    // counting from 1, so offset 0 reads as 1, and each message ends its own line.
    void AddLine(const CStr& message, std::size_t position)
    {
        m_errorText += LoadFormat(kErrorLineText) % message % (position + 1);
        m_errorText += u'\n';
        m_error = true;
    }

    const char* m_text;
    CSymExpressionContext& m_context;
    bool& m_error;
    CStr& m_errorText;
    std::size_t m_position = 0;
    std::vector<SEntry> m_stack;
};

}  // namespace

CSymExpression ParseSymExpression(const char* formula, CSymExpressionContext& context, bool& error, CStr& errorText)
{
    // Both outputs are reset first, so results of an earlier parse do not linger. A null formula
    // is parsed as an empty text.
    error = false;
    errorText.Empty();
    return CSymParser(formula != nullptr ? formula : "", context, error, errorText).Parse();
}
