#pragma once
// CExportTextStream: a wide stream whose text goes on to a byte stream in one of the two
// plain-text export forms (ExportTextEncoding.h) a buffer at a time, so that a long report
// is written to its file in memory that does not grow with its rows. The text form's
// byte-order mark goes first. The bytes of the last buffer go on at flush() and when the
// stream ends.

#include <ostream>
#include <streambuf>
#include <string>

enum class EExportTextForm { kText, kEcd };

class CExportTextBuffer : public std::wstreambuf {
public:
    CExportTextBuffer(std::ostream& bytes, EExportTextForm form);
    CExportTextBuffer(const CExportTextBuffer&) = delete;
    CExportTextBuffer& operator=(const CExportTextBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    std::ostream& m_bytes;
    EExportTextForm m_form;
    std::wstring m_text;
    std::string m_encoded;
};

class CExportTextStream : private CExportTextBuffer, public std::wostream {
public:
    CExportTextStream(std::ostream& bytes, EExportTextForm form);
    ~CExportTextStream() override;
};
