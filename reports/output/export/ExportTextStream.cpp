/*
 * Gathers wide characters in a fixed buffer and, when it fills or is flushed, encodes them and
 * writes the bytes on. Both overflow and sync go through Drain, which empties the buffer for
 * reuse.
 */
#include "reports/output/export/ExportTextStream.h"

#include <string_view>

#include "reports/output/export/ExportTextEncoding.h"

namespace {

// Characters gathered before they are encoded and passed on.
constexpr std::size_t kBufferChars = 16384;

}  // namespace

CExportTextBuffer::CExportTextBuffer(std::ostream& bytes, EExportTextForm form)
    : m_bytes(bytes), m_form(form), m_text(kBufferChars, L'\0')
{
    if (m_form == EExportTextForm::kText)
        m_bytes.write("\xFF\xFE", 2);
    // The put area points into m_text, so that string must not be resized afterwards.
    setp(m_text.data(), m_text.data() + m_text.size());
}

bool CExportTextBuffer::Drain()
{
    const std::wstring_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    m_encoded.clear();
    if (m_form == EExportTextForm::kText)
        AppendExportText(m_encoded, text);
    else
        AppendExportEcd(m_encoded, text);
    m_bytes.write(m_encoded.data(), static_cast<std::streamsize>(m_encoded.size()));
    // The buffer is emptied even if the write failed; those characters are not tried again.
    setp(m_text.data(), m_text.data() + m_text.size());
    return !m_bytes.fail();
}

CExportTextBuffer::int_type CExportTextBuffer::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    // The character that found the buffer full goes first into the emptied one; an end-of-file
    // argument only asks for draining.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CExportTextBuffer::sync()
{
    return Drain() ? 0 : -1;
}

// The buffer is the first base, so it is built before the stream that uses it and destroyed after
// it.
CExportTextStream::CExportTextStream(std::ostream& bytes, EExportTextForm form)
    : CExportTextBuffer(bytes, form), std::wostream(static_cast<CExportTextBuffer*>(this))
{
}

CExportTextStream::~CExportTextStream()
{
    // Must happen here, while both bases still exist.
    flush();
}
