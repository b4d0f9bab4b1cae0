#include "reports/output/gui/export/QStringTextStream.h"


namespace {

constexpr std::size_t kBufferChars = 16384;

}  // namespace

CQStringTextBuffer::CQStringTextBuffer(QString& text) : m_text(text), m_buffer(kBufferChars, L'\0')
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

void CQStringTextBuffer::Drain()
{
    // The wide characters are code points: fromWCharArray makes the surrogate pairs.
    m_text.append(QString::fromWCharArray(pbase(), static_cast<qsizetype>(pptr() - pbase())));
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

CQStringTextBuffer::int_type CQStringTextBuffer::overflow(int_type c)
{
    Drain();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CQStringTextBuffer::sync()
{
    Drain();
    return 0;
}

CQStringTextStream::CQStringTextStream(QString& text)
    : CQStringTextBuffer(text), std::wostream(static_cast<CQStringTextBuffer*>(this))
{
}

CQStringTextStream::~CQStringTextStream()
{
    flush();
}
