#include "reports/output/gui/export/PdfDocument.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QScreen>
#include <filesystem>
#include <string_view>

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
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(m_resolution);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(0, kTopBottomMarginMillimetres, 0, kTopBottomMarginMillimetres),
                                        QPageLayout::Millimeter));
}

CPdfDocument::~CPdfDocument()
{
    if (m_painter.isActive())
        m_painter.end();
}

QPainter& CPdfDocument::GetCanvas()
{
    if (!m_painter.isActive() && m_pages == 0 && m_painter.begin(m_writer.get()))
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
    if (m_painter.isActive())
        m_painter.end();
    m_buffer.close();
    const QByteArray& bytes = m_buffer.data();
    if (m_pages == 0 || bytes.isEmpty())
        return false;
    return platform::WriteFileAtomically(std::filesystem::path(path.ToUtf8()),
                                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
