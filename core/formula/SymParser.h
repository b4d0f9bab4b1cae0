#pragma once
// The formula language's parser: numbers (12, 12., .5, 2.5E-1), + - * / and ^
// (right-associative), unary minus, parentheses, and the names and one-argument
// functions of the caller's context. Precedence from loosest: + -, * /, ^, unary
// minus (so -2^2 is 4 and 2^-1 is 0.5).

class CStr;
class CSymExpression;
class CSymExpressionContext;

// Parses a NUL-terminated formula (null counts as empty). The flag and the text
// are cleared first; every error then sets the flag and appends one line to the
// text: its message, the position (1-based character) and a line feed. A syntax
// error, nesting deeper than the parser's 32-entry stack and a name longer than
// 255 characters stop the parse, and the result is an empty handle (evaluating it
// sets the flag). A name the context does not know is reported and stands as a
// constant 0 (or, as a function, as its argument), and parsing goes on.
// Reentrant: every call keeps its own state.
CSymExpression ParseSymExpression(const char* formula, CSymExpressionContext& context, bool& error,
                                  CStr& errorText);
