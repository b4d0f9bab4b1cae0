#pragma once
// CPdfDocument: the PDF export's document: pages drawn as on a printer into an A4 canvas
// at the screen's resolution (the sheet less a margin above and below), collected in memory and saved in one step, so a failed
// save leaves no half-written file. A long document goes page by page to a temporary file
// beside its target instead, renamed over the target when saved and removed when it is not
// (a cancelled or failed document leaves no file behind either).

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSize>
#include <filesystem>
#include <memory>

#include "core/text/Str.h"

// The canvas of an A4 sheet (8.27 by 11.7 inches) in pixels at the resolution: the
// integer parts of the products, formed in single precision.
QSize PdfCanvasSize(int dotsPerInchX, int dotsPerInchY);

class CPdfDocument {
public:
    // At the primary screen's resolution (96 pixels per inch without a screen).
    CPdfDocument();
    // Pages go to a temporary file beside target as they are drawn; SaveToFile(target) ends it.
    explicit CPdfDocument(const CStr& target);
    ~CPdfDocument();
    CPdfDocument(const CPdfDocument&) = delete;
    CPdfDocument& operator=(const CPdfDocument&) = delete;

    // False when a document to a file has no temporary file to go to.
    bool IsOpen() const { return m_writer != nullptr; }

    int GetResolution() const { return m_resolution; }
    QSize GetCanvasSize() const { return m_canvas; }
    // The painter of the page being drawn; the first call starts the first page.
    QPainter& GetCanvas();
    // Ends the page drawn and starts the next.
    bool NewPage();
    // Ends the document and writes it to the path; false when it cannot be written.
    bool SaveToFile(const CStr& path);
    std::size_t GetPageCount() const { return m_pages; }

private:
    void Open(QIODevice* device);

    int m_resolution = 96;
    QSize m_canvas;
    QBuffer m_buffer;
    std::unique_ptr<QFile> m_file;
    std::filesystem::path m_temp;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::size_t m_pages = 0;
};
