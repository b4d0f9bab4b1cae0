#pragma once
// CQStringTextStream: a wide stream gathering its text straight into a QString (UTF-16, a
// character beyond the basic plane as its surrogate pair), so that a long text for the
// clipboard is held once, in the form the clipboard takes, not also as wide characters.

#include <QString>
#include <ostream>
#include <streambuf>
#include <string>

class CQStringTextBuffer : public std::wstreambuf {
public:
    explicit CQStringTextBuffer(QString& text);
    CQStringTextBuffer(const CQStringTextBuffer&) = delete;
    CQStringTextBuffer& operator=(const CQStringTextBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void Drain();

    QString& m_text;
    std::wstring m_buffer;
};

class CQStringTextStream : private CQStringTextBuffer, public std::wostream {
public:
    // The text is complete once the stream is flushed or ended.
    explicit CQStringTextStream(QString& text);
    ~CQStringTextStream() override;
};
