/*
 * Turns the facts of a crash (numbers, a signal and its code, a moment, a requested dump type)
 * into text and calendar fields using fixed arrays and constant tables. LocalTimeTable and
 * MonthNames work in two phases: Build asks the C library and stores the answers in the object,
 * and ToLocal and Name later only read them. Nothing guards those stored fields, so Build has to
 * finish before a signal handler may run. For a file name, ToLocal picks an offset and hands the
 * shifted seconds to CalendarTime, and FormatDumpFileName writes the resulting fields through
 * FixedText.
 */
#include "platform/CrashDumpText.h"

#include <csignal>
#include <cstring>
#include <locale.h>
#include <time.h>

namespace platform::crash {

FixedText::FixedText(char* buffer, std::size_t size) : m_buffer(buffer), m_size(size) {
    if (m_size > 0) m_buffer[0] = '\0';
}

FixedText& FixedText::Add(std::string_view text) {
    if (m_size == 0) return *this;
    // One byte is kept for the terminator, and m_length never exceeds m_size - 1, so the
    // subtraction cannot wrap. With a size of 8 and 5 characters held, room is 2: adding "abc"
    // stores "ab" and sets m_cut.
    std::size_t room = m_size - 1 - m_length;
    std::size_t n = text.size() < room ? text.size() : room;
    if (n < text.size()) m_cut = true;
    std::memcpy(m_buffer + m_length, text.data(), n);
    m_length += n;
    m_buffer[m_length] = '\0';
    return *this;
}

FixedText& FixedText::AddDecimal(std::int64_t value, int minDigits) {
    char digits[24];
    int n = 0;
    // Through the magnitude as unsigned, so the most negative value converts too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Digits come out lowest first and are reversed below; the loop body runs once even for 0,
    // which gives "0".
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n < minDigits && n < 20) digits[n++] = '0';
    // The sign goes in after the padding so that it ends up in front of the zeros: -7 with
    // minDigits 2 becomes "-07". Padding stops at 20 digits, so with the sign at most 21 of the 24
    // characters are used.
    if (value < 0) digits[n++] = '-';
    char text[24];
    for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    return Add({text, static_cast<std::size_t>(n)});
}

FixedText& FixedText::AddHex(std::uint64_t value, int minDigits) {
    char text[16];
    int n = 0;
    for (int shift = 60; shift >= 0; shift -= 4) {
        int digit = static_cast<int>((value >> shift) & 0xF);
        // Skips leading zeros until a nonzero digit has been written or only minDigits positions
        // remain. 0x1F with minDigits 4 skips down to shift 16 and gives "001F"; with minDigits 1
        // the last position is kept, so 0 gives "0".
        if (n == 0 && digit == 0 && shift / 4 >= minDigits) continue;
        text[n++] = "0123456789ABCDEF"[digit];
    }
    return Add({text, static_cast<std::size_t>(n)});
}

void FixedText::Clear() {
    m_length = 0;
    m_cut = false;
    if (m_size > 0) m_buffer[0] = '\0';
}

namespace {

struct DumpTypeName {
    const char* name;
    int value;
};

// Searched in both directions, so names and values must both stay unique.
constexpr DumpTypeName kDumpTypes[] = {
    {"MiniDumpNormal", 0},
    {"MiniDumpWithDataSegs", 1},
    {"MiniDumpWithFullMemory", 2},
    {"MiniDumpWithHandleData", 4},
    {"MiniDumpFilterMemory", 8},
    {"MiniDumpScanMemory", 16},
    {"MiniDumpWithUnloadedModules", 32},
    {"MiniDumpWithIndirectlyReferencedMemory", 64},
    {"MiniDumpFilterModulePaths", 128},
    {"MiniDumpWithProcessThreadData", 256},
    {"MiniDumpWithPrivateReadWriteMemory", 512},
    {"MiniDumpWithoutOptionalData", 1024},
    {"MiniDumpWithFullMemoryInfo", 2048},
    {"MiniDumpWithThreadInfo", 4096},
    {"MiniDumpWithCodeSegs", 8192},
    {"MiniDumpWithoutAuxiliaryState", 16384},
    {"MiniDumpWithFullAuxiliaryState", 32768},
    {"MiniDumpWithPrivateWriteCopyMemory", 65536},
    {"MiniDumpIgnoreInaccessibleMemory", 131072},
    {"MiniDumpWithTokenInformation", 262144},
    {"MiniDumpValidTypeFlags", 2097151},
};

// Flags asking for more than the failing thread's stack trace: the module and memory
// layout (the memory map, from which backtrace offsets are resolved).
constexpr int kLayoutFlags = 1 | 2 | 32 | 64 | 256 | 512 | 2048 | 4096 | 8192;
// Flags asking for memory contents: the failing thread's stack bytes.
constexpr int kMemoryFlags = 1 | 2 | 64 | 512;
constexpr int kWithoutOptionalData = 1024;

constexpr const char* kEnglishMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// Goes through the C library's time-zone data, so it belongs to Build and not to a signal handler.
// A failed conversion counts as UTC.
long OffsetAt(std::time_t moment) {
    std::tm local{};
    if (::localtime_r(&moment, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

int ParseMiniDumpType(const char* text) {
    if (text == nullptr) return kMiniDumpWithFullMemory;
    for (const DumpTypeName& entry : kDumpTypes) {
        if (std::strcmp(entry.name, text) == 0) return entry.value;
    }
    return kMiniDumpWithFullMemory;
}

const char* MiniDumpTypeName(int type) {
    for (const DumpTypeName& entry : kDumpTypes) {
        if (entry.value == type) return entry.name;
    }
    return nullptr;
}

bool DumpTypeWantsMemoryMap(int type) { return (type & kLayoutFlags) != 0; }

// The 1024 flag overrides the memory flags here but not in DumpTypeWantsMemoryMap: 2 wants both
// parts, while 2097151, which contains 1024, wants the map without the stack bytes.
bool DumpTypeWantsStackMemory(int type) {
    return (type & kMemoryFlags) != 0 && (type & kWithoutOptionalData) == 0;
}

void LocalTimeTable::Build(std::time_t from) {
    m_count = 0;
    long offset = OffsetAt(from);
    m_spans[m_count++] = {from, offset};
    // Daily steps for two years find each change; a bisection finds its second.
    constexpr std::time_t kDay = 24 * 60 * 60;
    for (int day = 1; day <= 2 * 366 && m_count < kMaxSpans; ++day) {
        std::time_t at = from + day * kDay;
        long next = OffsetAt(at);
        if (next == offset) continue;
        std::time_t before = at - kDay;  // still the old offset
        std::time_t after = at;          // the new one
        // Throughout, before has the old offset and after a different one. The loop ends when they
        // are adjacent, leaving after as the first second of the new offset; a day takes about 17
        // halvings.
        while (after - before > 1) {
            std::time_t middle = before + (after - before) / 2;
            if (OffsetAt(middle) == offset) before = middle;
            else after = middle;
        }
        m_spans[m_count++] = {after, next};
        offset = next;
    }
}

LocalTime LocalTimeTable::ToLocal(std::time_t moment) const {
    long offset = m_count > 0 ? m_spans[0].offset : 0;
    // Spans are in ascending order of start, so the last one begun by the moment wins. A moment
    // before the first span takes the first offset, and one past the last span keeps the last.
    for (int i = 1; i < m_count && m_spans[i].start <= moment; ++i) offset = m_spans[i].offset;
    return CalendarTime(static_cast<std::int64_t>(moment) + offset);
}

LocalTime CalendarTime(std::int64_t localSeconds) {
    constexpr std::int64_t kDay = 86400;
    std::int64_t days = localSeconds / kDay;
    std::int64_t rest = localSeconds % kDay;
    // Division truncates toward zero, so moments before 1970 need moving to the previous day: -1
    // gives day 0 and rest -1, corrected to day -1 and 86399, which is 23:59:59 on 31 December
    // 1969.
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    // Days since 1970-01-01 to the civil date (proleptic Gregorian calendar).
    std::int64_t z = days + 719468;
    // An era is 400 years, or 146097 days, counted from 1 March of year 0 so that a leap day falls
    // at the end of its year. For 7 March 2023, days is 19423 and z 738891, giving era 5, dayOfEra
    // 8406, yearOfEra 23 and dayOfYear 6, hence monthIndex 0 and day 7.
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t dayOfEra = z - era * 146097;
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // March is 0
    LocalTime time;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close a year that began the previous March, so they belong to the next
    // calendar year.
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest % 3600 / 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

void MonthNames::Build() {
    // A separate locale object leaves the process's own locale unchanged. If it cannot be made,
    // the names stay empty and Name falls back to English.
    locale_t user = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    for (int month = 0; month < 12; ++month) {
        m_names[month][0] = '\0';
        if (user == static_cast<locale_t>(0)) continue;
        std::tm date{};
        date.tm_year = 123;
        date.tm_mon = month;
        date.tm_mday = 1;
        // A result of 0 leaves the buffer's contents unspecified, for instance when the name does
        // not fit, so the entry is emptied to select the English name.
        if (::strftime_l(m_names[month], sizeof m_names[month], "%B", &date, user) == 0) m_names[month][0] = '\0';
    }
    if (user != static_cast<locale_t>(0)) ::freelocale(user);
}

// The result may point into this object, so it must not outlive it or be kept across another
// Build.
const char* MonthNames::Name(int month) const {
    if (month < 1 || month > 12) return "";
    return m_names[month - 1][0] != '\0' ? m_names[month - 1] : kEnglishMonths[month - 1];
}

void FormatDumpFileName(FixedText& out, const LocalTime& time, const char* monthName) {
    out.Add("log_").AddDecimal(time.hour, 2).Add(".").AddDecimal(time.minute, 2).Add("_");
    out.Add(monthName ? monthName : "").Add("-").AddDecimal(time.day, 2).Add("-").AddDecimal(time.year, 4);
    out.Add(".dmp");
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGABRT: return "SIGABRT";
        case SIGTRAP: return "SIGTRAP";
        case SIGSYS: return "SIGSYS";
        default: return nullptr;
    }
}

const char* SignalCodeName(int signal, int code) {
    // These codes mean the same for every signal and are tested first. The others overlap between
    // signals, with 1 being SEGV_MAPERR, BUS_ADRALN, FPE_INTDIV or ILL_ILLOPC, so they can only be
    // named together with the signal.
    switch (code) {
        case SI_USER: return "SI_USER";
        case SI_TKILL: return "SI_TKILL";
        case SI_QUEUE: return "SI_QUEUE";
        case SI_KERNEL: return "SI_KERNEL";
        default: break;
    }
    switch (signal) {
        case SIGSEGV:
            if (code == SEGV_MAPERR) return "SEGV_MAPERR (address not mapped)";
            if (code == SEGV_ACCERR) return "SEGV_ACCERR (access not allowed)";
            break;
        case SIGBUS:
            if (code == BUS_ADRALN) return "BUS_ADRALN (misaligned address)";
            if (code == BUS_ADRERR) return "BUS_ADRERR (no such physical address)";
            if (code == BUS_OBJERR) return "BUS_OBJERR (object error)";
            break;
        case SIGFPE:
            if (code == FPE_INTDIV) return "FPE_INTDIV (integer divide by zero)";
            if (code == FPE_INTOVF) return "FPE_INTOVF (integer overflow)";
            if (code == FPE_FLTDIV) return "FPE_FLTDIV (floating-point divide by zero)";
            if (code == FPE_FLTOVF) return "FPE_FLTOVF (floating-point overflow)";
            if (code == FPE_FLTUND) return "FPE_FLTUND (floating-point underflow)";
            if (code == FPE_FLTRES) return "FPE_FLTRES (floating-point inexact result)";
            if (code == FPE_FLTINV) return "FPE_FLTINV (invalid floating-point operation)";
            break;
        case SIGILL:
            if (code == ILL_ILLOPC) return "ILL_ILLOPC (illegal opcode)";
            if (code == ILL_ILLOPN) return "ILL_ILLOPN (illegal operand)";
            if (code == ILL_PRVOPC) return "ILL_PRVOPC (privileged opcode)";
            break;
        default: break;
    }
    return nullptr;
}

}  // namespace platform::crash
