#pragma once
// The texts of a crash dump, built without allocating, locking or calling the C library's
// time and locale functions, so that a signal handler may use them. What needs the
// locale or the time-zone data (month names, the local-time offsets) is prepared once
// beforehand.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string_view>

namespace platform::crash {

// A text in a caller's fixed buffer, always NUL-terminated; what does not fit is cut off.
class FixedText {
public:
    FixedText(char* buffer, std::size_t size);

    FixedText& Add(std::string_view text);
    FixedText& AddDecimal(std::int64_t value, int minDigits = 1);
    // Upper-case hexadecimal digits without a prefix, at least minDigits of them.
    FixedText& AddHex(std::uint64_t value, int minDigits = 1);
    void Clear();

    const char* c_str() const { return m_buffer; }
    std::string_view View() const { return {m_buffer, m_length}; }
    std::size_t Length() const { return m_length; }
    bool WasCut() const { return m_cut; }

private:
    char* m_buffer;
    std::size_t m_size;
    std::size_t m_length = 0;
    bool m_cut = false;
};

template <std::size_t N>
class TextBuffer : public FixedText {
public:
    TextBuffer() : FixedText(m_data, N) {}
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

private:
    char m_data[N];
};

// The dump types named by the environment variable "ORX_MINI_DUMP_TYPE", with the names
// and values of the Windows minidump types.
inline constexpr int kMiniDumpNormal = 0;
inline constexpr int kMiniDumpWithFullMemory = 2;
// The value the whole text names (case-sensitive); kMiniDumpWithFullMemory for a null,
// empty or unknown text, or several names.
int ParseMiniDumpType(const char* text);
// The name of one of those values; null for any other value.
const char* MiniDumpTypeName(int type);

// What a dump type asks a dump file to hold beyond the reason, the registers and the
// backtrace of the failing thread.
bool DumpTypeWantsMemoryMap(int type);
bool DumpTypeWantsStackMemory(int type);

// The local time of a moment, from a table of UTC offsets prepared beforehand.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class LocalTimeTable {
public:
    // Reads the offsets in force from `from` on for about two years, with every change
    // between (daylight saving time), through the C library's local time.
    void Build(std::time_t from);
    // Without a table: UTC.
    LocalTime ToLocal(std::time_t moment) const;

private:
    struct Span {
        std::time_t start;
        long offset;  // seconds east of UTC
    };
    static constexpr int kMaxSpans = 16;
    Span m_spans[kMaxSpans] = {};
    int m_count = 0;
};

// The local time given in seconds since 1970 plus an offset, as calendar fields.
LocalTime CalendarTime(std::int64_t localSeconds);

// The month names of the user's locale (LC_TIME from the environment), read once.
class MonthNames {
public:
    void Build();
    // month 1-12; an English name before Build or when the locale gives none.
    const char* Name(int month) const;

private:
    char m_names[12][64] = {};
};

// "log_%H.%M_%B-%d-%Y.dmp": log_14.05_March-07-2023.dmp for 14:05 on 7 March 2023.
void FormatDumpFileName(FixedText& out, const LocalTime& time, const char* monthName);

// "SIGSEGV" and the like for the signals a dump names; null for others.
const char* SignalName(int signal);
// A short name of a signal's si_code ("SEGV_MAPERR", "SI_USER", ...); null when unknown.
const char* SignalCodeName(int signal, int code);

}  // namespace platform::crash
