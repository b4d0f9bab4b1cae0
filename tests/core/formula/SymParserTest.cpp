/*
 * Checks the formula parser from text to number. ParseSymExpression takes a formula and a context
 * for its names, and gives an expression, an error flag and a text with one line per error. A
 * syntax error ends the parse and leaves the expression empty, whereas an unknown name is noted
 * and parsing goes on to a tree that can be evaluated. Most tests go through the helpers Parse and
 * Value, so that they compare plain results.
 */
#include "core/formula/SymParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/formula/SymExpression.h"
#include "core/formula/SymExpressionContext.h"
#include "core/text/Str.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

// Outcome of one parse. The flag and the expression are kept side by side because a raised flag
// does not always mean an empty expression.
struct SParsed {
    CSymExpression expression;
    bool error = false;
    std::string errorText;  // UTF-8
};

SParsed Parse(const std::string& formula)
{
    // The context is gone when this function returns, yet the expression is evaluated later, so
    // its nodes must not depend on it.
    CSymExpressionContext context;
    SParsed parsed;
    // Text and flag start out dirty on purpose: if the parser did not reset them, the tests that
    // expect no error would fail.
    CStr errorText(L"left over from before");
    parsed.error = true;
    parsed.expression = ParseSymExpression(formula.c_str(), context, parsed.error, errorText);
    parsed.errorText = errorText.ToUtf8();
    return parsed;
}

// Without a pointer the evaluation flag is dropped, for tests in which the number alone matters.
double Value(const SParsed& parsed, bool* evaluationError = nullptr)
{
    bool error = false;
    const double value = parsed.expression.Evaluate(nullptr, error);
    if (evaluationError != nullptr)
        *evaluationError = error;
    return value;
}

struct SValueCase {
    const char* formula;
    double value;
};

class SymParserValueTest : public testing::TestWithParam<SValueCase> {};

TEST_P(SymParserValueTest, ParsesAndEvaluates)
{
    const SValueCase& c = GetParam();
    const SParsed parsed = Parse(c.formula);
    ASSERT_FALSE(parsed.error) << parsed.errorText;
    EXPECT_EQ(parsed.errorText, "");
    // Raised first, so the check below proves that Value has written it.
    bool error = true;
    EXPECT_DOUBLE_EQ(Value(parsed, &error), c.value);
    EXPECT_FALSE(error);
}

// Power groups from the right, 2^3^2 = 2^9 = 512, the other binary operators from the left, 64/4/2
// = 8. A leading minus binds tighter than power, so -2^2 is (-2)^2 = 4. In 2-3*4^2/8+1 the steps
// are 16, 48, 6 and then 2-6+1 = -3. The point may stand first or last in a number, 3000000000
// survives although it exceeds a signed 32-bit integer, and 1e-400 shrinks to 0.
INSTANTIATE_TEST_SUITE_P(
    Formulas, SymParserValueTest,
    testing::Values(
        // precedence and associativity
        SValueCase{"2+3*4", 14}, SValueCase{"(2+3)*4", 20}, SValueCase{"2^3^2", 512}, SValueCase{"(2^3)^2", 64},
        SValueCase{"-2^2", 4}, SValueCase{"2*-3", -6}, SValueCase{"2^-1", 0.5}, SValueCase{"10-4-3", 3},
        SValueCase{"64/4/2", 8}, SValueCase{"2-3*4^2/8+1", -3}, SValueCase{"--3", 3}, SValueCase{"-(2+3)", -5},
        SValueCase{"2*3^2", 18}, SValueCase{"8/2*4", 16}, SValueCase{"1-2+3", 2}, SValueCase{"-2*-2", 4},
        // numbers
        SValueCase{"12.", 12}, SValueCase{".5", 0.5}, SValueCase{"0.25", 0.25}, SValueCase{"1e3", 1000},
        SValueCase{"2.5E-1", 0.25}, SValueCase{"1.5e+2", 150}, SValueCase{"12.e1", 120}, SValueCase{"007", 7},
        SValueCase{"3000000000", 3e9}, SValueCase{"1e-400", 0}, SValueCase{"0.1", 0.1}, SValueCase{"1.1e-1", 0.11},
        SValueCase{"123456789012345678901234567890", 1.2345678901234568e29},
        // constants and functions
        SValueCase{"pi", 3.141592653589793}, SValueCase{"log(exp(2))", 2}, SValueCase{"exp(0)", 1},
        SValueCase{"2*pi", 2 * 3.141592653589793}, SValueCase{"log(1)", 0}, SValueCase{"-exp(0)", -1},
        SValueCase{"exp(log(3)*2)", 9},
        // white space between tokens
        SValueCase{" \t1 +\t2 ", 3}, SValueCase{"( 1 ) * ( 2 )", 2}, SValueCase{"exp (0)", 1},
        SValueCase{"- 3", -3}, SValueCase{"2 ^ 3", 8}, SValueCase{"log( exp( 1 ) )", 1}));

TEST(SymParserTest, NumbersBeyondADoubleAreInfinite)
{
    // 1000e306 is 1e309 and passes the largest double, about 1.8e308, although the exponent as
    // written would fit. The exponent of the second formula is too large even for a 64-bit
    // integer.
    for (const char* formula : {"1e400", "1e99999999999999999999", "1000e306"}) {
        const SParsed parsed = Parse(formula);
        ASSERT_FALSE(parsed.error) << formula;
        EXPECT_EQ(Value(parsed), std::numeric_limits<double>::infinity()) << formula;
    }
    EXPECT_EQ(Value(Parse("0.001e-99999999999")), 0.0);
}

TEST(SymParserTest, DecimalPointIsAPointInEveryLocale)
{
    // German writes a decimal comma, so a conversion that followed the thread's locale would stop
    // at the point and read 2 instead of 2.5.
    USE_THREAD_LOCALE(german, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(Value(Parse("2.5*2")), 5);
}

struct SErrorCase {
    const char* formula;
    const char* errorText;
};

class SymParserErrorTest : public testing::TestWithParam<SErrorCase> {};

TEST_P(SymParserErrorTest, ReportsTheErrorWithItsPosition)
{
    const SErrorCase& c = GetParam();
    const SParsed parsed = Parse(c.formula);
    EXPECT_TRUE(parsed.error);
    EXPECT_EQ(parsed.errorText, c.errorText);
    EXPECT_TRUE(parsed.expression.IsNull());
    bool error = false;
    // The empty expression gives 0 with the flag raised, so a caller that overlooks the parse
    // error still learns of the failure.
    EXPECT_EQ(parsed.expression.Evaluate(nullptr, error), 0);
    EXPECT_TRUE(error);
}

// Positions count from 1, and the end of input lies one past the last character: three blanks fail
// at 4. Blanks may separate tokens but not split a number, so "12 .5" fails at the point and "1e
// 3" at the blank, where a digit is due. A backslash, control characters and bytes above 0x7F are
// reported without being quoted. A tab is skipped between tokens, but counts as such input inside
// an exponent.
INSTANTIATE_TEST_SUITE_P(
    Malformed, SymParserErrorTest,
    testing::Values(
        SErrorCase{"", "Unexpected eof (at position 1)\n"}, SErrorCase{"   ", "Unexpected eof (at position 4)\n"},
        SErrorCase{"2+", "Unexpected eof (at position 3)\n"}, SErrorCase{".", "Unexpected eof (at position 2)\n"},
        SErrorCase{"(2", "Unexpected eof (at position 3)\n"}, SErrorCase{"exp(", "Unexpected eof (at position 5)\n"},
        SErrorCase{"1e", "Unexpected eof (at position 3)\n"}, SErrorCase{"1e-", "Unexpected eof (at position 4)\n"},
        SErrorCase{"2 # 3", "Unexpected '#' (at position 3)\n"},
        SErrorCase{"1 e3", "Unexpected 'e' (at position 3)\n"},
        SErrorCase{"2)", "Unexpected ')' (at position 2)\n"}, SErrorCase{"2(3)", "Unexpected '(' (at position 2)\n"},
        SErrorCase{"+2", "Unexpected '+' (at position 1)\n"}, SErrorCase{"2 3", "Unexpected '3' (at position 3)\n"},
        SErrorCase{"2**3", "Unexpected '*' (at position 3)\n"}, SErrorCase{"()", "Unexpected ')' (at position 2)\n"},
        SErrorCase{"12 .5", "Unexpected '.' (at position 4)\n"},
        SErrorCase{"12. 5", "Unexpected '5' (at position 5)\n"},
        SErrorCase{"1e 3", "Unexpected ' ' (at position 3)\n"},
        SErrorCase{"1.2.3", "Unexpected '.' (at position 4)\n"},
        SErrorCase{"2x", "Unexpected 'x' (at position 2)\n"},
        SErrorCase{"exp(1,2)", "Unexpected ',' (at position 6)\n"},
        SErrorCase{"1<2", "Unexpected '<' (at position 2)\n"},
        SErrorCase{"2\\3", "Unexpected input (at position 2)\n"},
        SErrorCase{"2\x01", "Unexpected input (at position 2)\n"},
        SErrorCase{"2\n", "Unexpected input (at position 2)\n"},
        SErrorCase{"1e\t3", "Unexpected input (at position 3)\n"},
        SErrorCase{"2+\xE9", "Unexpected input (at position 3)\n"}));

TEST(SymParserTest, ByteFromTheUpperHalfIsInputUnderAUtf8Locale)
{
    // Classifying characters by the thread's locale could let such a byte pass for a letter; the
    // result has to be the same in every locale.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    EXPECT_EQ(Parse("\xB5").errorText, "Unexpected input (at position 1)\n");
}

TEST(SymParserTest, UnknownConstantIsReportedAndStandsAsZero)
{
    const SParsed parsed = Parse("1+foo");
    EXPECT_TRUE(parsed.error);
    EXPECT_EQ(parsed.errorText, "Unknown constant: 'foo' (at position 3)\n");
    // Unlike a syntax error, this leaves a tree, in which 1+foo is 1+0.
    ASSERT_FALSE(parsed.expression.IsNull());
    EXPECT_EQ(Value(parsed), 1);
}

TEST(SymParserTest, UnknownFunctionIsReportedAndKeepsItsArgument)
{
    const SParsed parsed = Parse("foo(2)");
    EXPECT_TRUE(parsed.error);
    EXPECT_EQ(parsed.errorText, "Unknown function: 'foo' (at position 1)\n");
    EXPECT_EQ(Value(parsed), 2);
}

TEST(SymParserTest, EveryUnknownNameAddsALineAndParsingGoesOn)
{
    const SParsed parsed = Parse("a + Pi*2 + LOG(3) + e + E1 + _x");
    EXPECT_TRUE(parsed.error);
    EXPECT_EQ(parsed.errorText,
              "Unknown constant: 'a' (at position 1)\n"
              "Unknown constant: 'Pi' (at position 5)\n"
              "Unknown function: 'LOG' (at position 12)\n"
              "Unknown constant: 'e' (at position 21)\n"
              "Unknown constant: 'E1' (at position 25)\n"
              "Unknown constant: '_x' (at position 30)\n");
    // Unknown constants count as 0 and LOG(3) as its argument: 0 + 0*2 + 3 + 0 + 0 + 0 = 3.
    EXPECT_EQ(Value(parsed), 3);
}

TEST(SymParserTest, SyntaxErrorAfterAnUnknownNameStopsTheParse)
{
    const SParsed parsed = Parse("foo+");
    // Lines appear in the order in which the errors were met. The second error ends the parse, and
    // the tree begun before it is given up.
    EXPECT_EQ(parsed.errorText,
              "Unknown constant: 'foo' (at position 1)\n"
              "Unexpected eof (at position 5)\n");
    EXPECT_TRUE(parsed.expression.IsNull());
}

TEST(SymParserTest, NamesHaveAtMost255Characters)
{
    // One n and 254 underscores make exactly 255 characters; the x appended further down makes
    // 256.
    const std::string longest = "n" + std::string(254, '_');
    EXPECT_EQ(Parse(longest).errorText, "Unknown constant: '" + longest + "' (at position 1)\n");

    const SParsed tooLong = Parse("1+" + longest + "x*2");
    // The position is that of the first character of the name, not of the one that passes the
    // limit. No line about an unknown constant follows, since the parse ends here.
    EXPECT_EQ(tooLong.errorText, "Name too long: a name has at most 255 characters. (at position 3)\n");
    EXPECT_TRUE(tooLong.expression.IsNull());
}

// The stack holds 32 entries, the initial state's among them: 30 open
// parentheses or unary minus signs leave room for the number inside, 31 do not.
TEST(SymParserTest, NestingIsBoundedByTheParseStack)
{
    auto nested = [](int depth) { return std::string(depth, '(') + "7" + std::string(depth, ')'); };
    EXPECT_EQ(Value(Parse(nested(30))), 7);
    // The initial state and 31 parentheses fill all 32 entries, so the 7, the 32nd character,
    // finds no room.
    EXPECT_EQ(Parse(nested(31)).errorText, "Parser stack overflow. (at position 32)\n");
    EXPECT_EQ(Value(Parse(std::string(30, '-') + "7")), 7);
    EXPECT_EQ(Parse(std::string(31, '-') + "7").errorText, "Parser stack overflow. (at position 32)\n");

    // An operator waiting for its right operand holds two entries.
    std::string powers;
    // Power waits for its right side, so each "1^" keeps two entries. Fifteen of them and the
    // initial state make 31, and the last 1 takes the 32nd. With one more pair the sixteenth "^",
    // again the 32nd character, overflows.
    for (int i = 0; i < 15; ++i)
        powers += "1^";
    EXPECT_EQ(Value(Parse(powers + "1")), 1);
    EXPECT_EQ(Parse(powers + "1^1").errorText, "Parser stack overflow. (at position 32)\n");

    // Digits do not pile up on the stack.
    EXPECT_DOUBLE_EQ(Value(Parse(std::string(25, '(') + "0." + std::string(300, '3') + std::string(25, ')'))), 1.0 / 3);

    // The report names the same position as for 31 levels: the depth limit decides where parsing
    // stops, not the length of the formula.
    const SParsed deep = Parse(std::string(100000, '(') + "1");
    EXPECT_EQ(deep.errorText, "Parser stack overflow. (at position 32)\n");
}

TEST(SymParserTest, LongFlatFormulasParseAndEvaluate)
{
    std::string sum = "1";
    std::string product = "1";
    // An operator that groups from the left is reduced when the next one of its rank arrives, so
    // the parse stack stays shallow while the tree grows 200000 levels deep. The product
    // alternates between 2 and 1 and ends at 1 after an even number of steps.
    for (int i = 0; i < 200000; ++i) {
        sum += "+1";
        product += i % 2 == 0 ? "*2" : "/2";
    }
    EXPECT_EQ(Value(Parse(sum)), 200001);
    EXPECT_EQ(Value(Parse(product)), 1);
}

TEST(SymParserTest, ParseClearsTheFlagAndTextFirst)
{
    const SParsed parsed = Parse("1");
    EXPECT_FALSE(parsed.error);
    EXPECT_EQ(parsed.errorText, "");
}

TEST(SymParserTest, NullFormulaIsEmpty)
{
    CSymExpressionContext context;
    bool error = false;
    CStr errorText;
    // A null pointer must give the same report as an empty string.
    const CSymExpression expression = ParseSymExpression(nullptr, context, error, errorText);
    EXPECT_TRUE(error);
    EXPECT_EQ(errorText.ToUtf8(), "Unexpected eof (at position 1)\n");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
