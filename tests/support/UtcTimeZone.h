#pragma once
// Runs a test in UTC: sets TZ for its lifetime and puts the former value back.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class UtcTimeZone {
public:
    UtcTimeZone()
    {
        if (const char* tz = std::getenv("TZ"))
            m_saved = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcTimeZone()
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    UtcTimeZone(const UtcTimeZone&) = delete;
    UtcTimeZone& operator=(const UtcTimeZone&) = delete;

private:
    std::optional<std::string> m_saved;
};
