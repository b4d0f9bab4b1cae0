#pragma once
// CStr: the program's one text value. It holds UTF-16 code units; lengths and
// indices count 16-bit units. Its stored form (marker 0xE0, form 1, byte count,
// UTF-16LE text and a zero unit) is part of every document file.

#include <boost/format/format_fwd.hpp>
#include <iosfwd>
#include <string>
#include <string_view>

class CStr {
public:
    CStr();
    CStr(const wchar_t* text);               // null gives an empty text
    CStr(const char16_t* text);              // null gives an empty text
    CStr(std::u16string_view text);
    CStr(std::u16string&& text) noexcept;
    explicit CStr(unsigned int stringId);    // text of that id in the resource module, or empty
    CStr(const boost::wformat& format);      // the formatted text
    CStr(const CStr& other);
    CStr(CStr&& other) noexcept;
    virtual ~CStr();

    CStr& operator=(const CStr& other);
    CStr& operator=(CStr&& other) noexcept;
    CStr& operator=(const wchar_t* text);    // null gives an empty text
    CStr& operator=(const char* narrow);     // from the ANSI code page (Windows-1252)
    CStr& operator=(const std::string& narrow);
    CStr& operator=(const boost::wformat& format);
    CStr& Assign(const char* narrow, int n); // first n narrow characters

    // Conversions at the boundary to other text types.
    static CStr FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;
    std::wstring ToWide() const;              // UTF-32 wchar_t text
    const std::u16string& Text() const { return m_text; }
    const char16_t* c_str() const { return m_text.c_str(); }

    friend CStr operator+(const CStr& a, const CStr& b);
    friend CStr operator+(const CStr& a, const wchar_t* b); // null b gives an empty result
    friend CStr operator+(const wchar_t* a, const CStr& b); // null a gives an empty result

    // Comparison by the process locale's collation.
    bool operator==(const CStr& other) const;
    bool operator!=(const CStr& other) const;
    bool operator==(const wchar_t* text) const;  // null: false
    bool operator!=(const wchar_t* text) const;  // null: false
    bool operator<(const CStr& other) const;
    bool operator>(const CStr& other) const;
    int Compare(const CStr& other) const;
    int Compare(const wchar_t* text) const;      // null: -1
    int CompareNoCase(const CStr& other) const;
    int CompareNoCase(const wchar_t* text) const; // null: -1

    // Appending; each returns *this.
    CStr& operator+=(const CStr& text);
    CStr& operator+=(char16_t ch);
    CStr& operator+=(const boost::wformat& format);
    CStr& Append(const wchar_t* text, const wchar_t* end = nullptr);
    CStr& Append(const wchar_t* text, int n);
    CStr& Append(char16_t ch, int n);
    CStr& AppendWithSeparator(const CStr& text, const CStr& separator);

    // Searching; -1 when not found.
    int Find(const CStr& sub, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int Find(char16_t ch, int start = 0) const;
    int FindLast(const CStr& sub, int start = 0) const;
    int FindLast(const wchar_t* sub, int start = 0) const;
    int ReverseFind(char16_t ch, int start = 0) const;

    // Editing.
    int Delete(int index, int count = 1);
    int Remove(const CStr& sub, int start = 0);
    int RemoveAll(const CStr& sub);
    int Insert(int index, const wchar_t* text);
    int Insert(int index, char16_t ch);
    int Replace(const CStr& oldText, const CStr& newText, int start = 0);
    int Replace(char16_t oldCh, char16_t newCh, int start = 0);
    // Repeats while oldText still occurs; when newText brings oldText back
    // (or the rewrite keeps growing) the repeating stops instead of looping.
    int ReplaceAll(const CStr& oldText, const CStr& newText);
    int ReplaceAll(char16_t oldCh, char16_t newCh);
    CStr& MakeUpper();
    CStr& MakeLower();
    CStr& Trim();
    CStr& TrimRight();
    void Empty();
    void SetAt(int index, char16_t ch);
    void Preallocate(int n);

    // Reading out.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    int GetBufferLength() const { return static_cast<int>(m_text.capacity()); }
    bool IsEmpty() const { return m_text.empty(); }
    bool IsBlank() const;
    char16_t GetAt(int index) const;
    CStr Left(int n) const;
    CStr Right(int n) const;
    CStr Mid(int index, int n) const;
    int CopyTo(char16_t* buffer, int n) const;
    const char* GetAnsi();                   // valid until the next change or GetAnsi

    // Stored form.
    void Write(std::ostream& out) const;
    void Read(std::istream& in);
    void ReadAnsi(std::istream& in, int n);
    int GetStreamSize() const { return m_text.empty() ? 7 : 2 * GetLength() + 9; }
    static bool IsStreamString(std::istream& in);
    static bool IsLegacyStreamString(std::istream& in);

private:
    std::u16string m_text;
    std::string m_ansi;   // last GetAnsi result; not part of the value
};

std::wostream& operator<<(std::wostream& out, const CStr& text);
std::ostream& operator<<(std::ostream& out, const CStr& text); // UTF-8, for test output
