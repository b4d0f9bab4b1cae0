#pragma once
// Splits a resource script (UTF-8) into tokens. Comments (// and /* */) and
// lines beginning with '#' are skipped; string literals are decoded to UTF-16.

#include <cstdint>
#include <string>
#include <string_view>

namespace rc {

enum class TokenKind { End, Number, String, Name, Comma, Bar, OpenBrace, CloseBrace, Minus };

struct Token {
    TokenKind kind = TokenKind::End;
    int line = 0;
    std::string spelling;    // as written, for names, numbers and punctuation
    std::u16string text;     // the decoded text of a string literal
    std::uint32_t number = 0;
};

// How a token is named in an error message: "end of file", "a string", "'BEGIN'".
std::string DescribeToken(const Token& token);

class Lexer {
public:
    Lexer(std::string_view source, std::string fileName);

    // The next token; TokenKind::End from the end of the script on. Throws RcError.
    Token Next();

private:
    void SkipBlanksAndComments();
    Token ReadNumber();
    Token ReadName();
    Token ReadString();
    void AppendUtf8Char(std::u16string& out);
    [[noreturn]] void Fail(const std::string& message) const;

    std::string_view m_source;
    std::string m_fileName;
    std::size_t m_pos = 0;
    int m_line = 1;
    bool m_atLineStart = true;  // only blanks since the last line break
};

}  // namespace rc
