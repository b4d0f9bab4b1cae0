#pragma once
// Puts a named C locale in place for the calling thread only and restores the
// thread's previous locale afterwards; the process-wide locale is never touched.
//     ThreadLocale german("de_DE.UTF-8");
//     if (!german.IsActive()) GTEST_SKIP() << german.Name() << " is not installed";

#include <clocale>
#include <locale.h>
#include <string>

class ThreadLocale {
public:
    explicit ThreadLocale(const char* name) : m_name(name)
    {
        m_locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (m_locale != static_cast<locale_t>(nullptr))
            m_previous = uselocale(m_locale);
    }
    ~ThreadLocale()
    {
        if (m_locale != static_cast<locale_t>(nullptr)) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

    bool IsActive() const { return m_locale != static_cast<locale_t>(nullptr); }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    locale_t m_locale = static_cast<locale_t>(nullptr);
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

#define USE_THREAD_LOCALE(variable, name)                                       \
    ThreadLocale variable(name);                                                \
    if (!variable.IsActive())                                                   \
    GTEST_SKIP() << (name) << " is not installed (tools/install-deps makes it)"
