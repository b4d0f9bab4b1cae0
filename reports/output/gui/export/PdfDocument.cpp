#include "reports/output/gui/export/PdfDocument.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QScreen>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/AtomicFile.h"

namespace {

constexpr float kSheetWidthInches = 8.27F;
constexpr float kSheetHeightInches = 11.7F;
constexpr int kDefaultResolution = 96;
// The sheet's margin above and below the report (the report's items keep their own left
// and right margins): a printout's bottom line never runs to the paper's edge.
constexpr double kTopBottomMarginMillimetres = 10.0;

}  // namespace

QSize PdfCanvasSize(int dotsPerInchX, int dotsPerInchY)
{
    return QSize(static_cast<int>(static_cast<float>(dotsPerInchX) * kSheetWidthInches),
                 static_cast<int>(static_cast<float>(dotsPerInchY) * kSheetHeightInches));
}

CPdfDocument::CPdfDocument()
{
    m_buffer.open(QIODevice::WriteOnly);
    Open(&m_buffer);
}

CPdfDocument::CPdfDocument(const CStr& target)
{
    const std::filesystem::path path(target.ToUtf8());
    m_temp = platform::MakeTempFileFor(path);
    if (m_temp.empty())
        return;
    m_file = std::make_unique<QFile>(QString::fromStdString(m_temp.string()));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_file.reset();
        std::error_code ignored;
        std::filesystem::remove(m_temp, ignored);
        m_temp.clear();
        return;
    }
    Open(m_file.get());
}

void CPdfDocument::Open(QIODevice* device)
{
    int x = kDefaultResolution;
    int y = kDefaultResolution;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        x = static_cast<int>(screen->logicalDotsPerInchX() + 0.5);
        y = static_cast<int>(screen->logicalDotsPerInchY() + 0.5);
    }
    m_resolution = x > 0 ? x : kDefaultResolution;
    const int dotsY = y > 0 ? y : kDefaultResolution;
    const QSize sheet = PdfCanvasSize(m_resolution, dotsY);
    const int margin = static_cast<int>(kTopBottomMarginMillimetres / 25.4 * dotsY + 0.5);
    m_canvas = QSize(sheet.width(), sheet.height() - 2 * margin);
    m_writer = std::make_unique<QPdfWriter>(device);
    m_writer->setResolution(m_resolution);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(0, kTopBottomMarginMillimetres, 0, kTopBottomMarginMillimetres),
                                        QPageLayout::Millimeter));
}

CPdfDocument::~CPdfDocument()
{
    if (m_painter.isActive())
        m_painter.end();
    // A document to a file that was not saved leaves nothing.
    if (m_file) {
        m_file->close();
        std::error_code ignored;
        std::filesystem::remove(m_temp, ignored);
    }
}

QPainter& CPdfDocument::GetCanvas()
{
    if (m_writer && !m_painter.isActive() && m_pages == 0 && m_painter.begin(m_writer.get()))
        m_pages = 1;
    return m_painter;
}

bool CPdfDocument::NewPage()
{
    if (!m_painter.isActive())
        return false;
    if (!m_writer->newPage())
        return false;
    ++m_pages;
    return true;
}

bool CPdfDocument::SaveToFile(const CStr& path)
{
    if (!m_writer)
        return false;
    if (m_painter.isActive())
        m_painter.end();
    if (m_file) {
        const bool whole = m_file->flush() && m_file->error() == QFileDevice::NoError && m_pages > 0;
        m_file->close();
        std::unique_ptr<QFile> file = std::move(m_file);
        if (!whole) {
            std::error_code ignored;
            std::filesystem::remove(m_temp, ignored);
            return false;
        }
        return platform::CommitTempFile(m_temp, std::filesystem::path(path.ToUtf8()));
    }
    m_buffer.close();
    const QByteArray& bytes = m_buffer.data();
    if (m_pages == 0 || bytes.isEmpty())
        return false;
    return platform::WriteFileAtomically(std::filesystem::path(path.ToUtf8()),
                                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
