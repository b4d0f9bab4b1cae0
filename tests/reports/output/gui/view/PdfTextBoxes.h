#pragma once
// The word boxes of a PDF file as poppler's `pdftotext -bbox` reads them, and the faults
// of a page layout they show: words that print over each other, and words outside the
// page or its margins.
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/reports/output/gui/view/PrintedReports.h"

namespace printtest {

// A word and its box, in points from the page's top left.
struct SWordBox {
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct SPdfPage {
    double width = 0;
    double height = 0;
    std::vector<SWordBox> words;
};

inline std::vector<SPdfPage> PdfWordBoxes(const QString& path)
{
    static const QRegularExpression pageTag(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression wordTag(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<SPdfPage> pages;
    for (const QString& line : Run("pdftotext", {"-bbox", path, "-"}).split('\n')) {
        if (const QRegularExpressionMatch page = pageTag.match(line); page.hasMatch()) {
            pages.push_back({page.captured(1).toDouble(), page.captured(2).toDouble(), {}});
            continue;
        }
        const QRegularExpressionMatch word = wordTag.match(line);
        if (word.hasMatch() && !pages.empty())
            pages.back().words.push_back({word.captured(5), word.captured(1).toDouble(), word.captured(2).toDouble(),
                                          word.captured(3).toDouble(), word.captured(4).toDouble()});
    }
    return pages;
}

inline std::string Describe(const SWordBox& w)
{
    std::ostringstream out;
    out << '"' << w.text.toStdString() << "\" (" << w.left << ", " << w.top << ", " << w.right << ", " << w.bottom
        << ')';
    return out.str();
}

// Every pair of words whose boxes share more than `tolerance` points both ways, and every
// word that reaches into the margin round the page; one line each, "page n: ...".
inline std::vector<std::string> LayoutFaults(const std::vector<SPdfPage>& pages, double margin,
                                             double tolerance = 0.5)
{
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const SPdfPage& page = pages[p];
        const std::string where = "page " + std::to_string(p + 1) + ": ";
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            const SWordBox& a = page.words[i];
            if (a.left < margin || a.top < margin || a.right > page.width - margin || a.bottom > page.height - margin)
                faults.push_back(where + Describe(a) + " outside the page's margins");
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                const SWordBox& b = page.words[j];
                const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                if (across > tolerance && down > tolerance)
                    faults.push_back(where + Describe(a) + " over " + Describe(b));
            }
        }
    }
    return faults;
}

}  // namespace printtest
