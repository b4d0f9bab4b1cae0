// helpdocs <source folder> <program folder>: writes the program's help from the
// repository's documentation: "vestra-help.pdf" (what Help > Help Topics opens) and
// "manual/index.htm" with its pictures in "manual/images" (what Help > Manual and F1 open).
// Each file is written whole or not at all.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>
#include <vector>

#include "tools/helpdocs/HelpSource.h"

namespace {

// A picture is shown at most this wide (pixels at 96 per inch: 6.25 in, within the text
// width of an A4 page with 20 mm margins).
constexpr double kPictureWidth = 600.0;

bool ReadText(const QString& path, std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll().toStdString();
    return true;
}

bool Fail(const QString& message)
{
    std::fprintf(stderr, "helpdocs: %s\n", qPrintable(message));
    return false;
}

// Anchors on the chapter headings, so that the contents' links lead to them, and pictures
// no wider than the page.
void Prepare(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setAnchor(true);
            format.setAnchorNames({QString::fromStdString(helpdocs::HeadingAnchor(block.text().toStdString()))});
            cursor.mergeCharFormat(format);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture = document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            if (picture.isNull())
                continue;
            // Kept as the document's own resource: printing lays out a copy of the
            // document, which loads nothing from files itself.
            document.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            if (picture.width() <= kPictureWidth)
                continue;
            image.setWidth(kPictureWidth);
            image.setHeight(kPictureWidth * picture.height() / picture.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

// Links within the document lead nowhere on paper: the PDF shows their text alone.
void PlainInternalLinks(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().anchorHref().startsWith(u'#'))
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format = fragment.charFormat();
            format.setAnchor(false);
            format.setAnchorHref(QString());
            format.setForeground(document.begin().charFormat().foreground());
            format.setFontUnderline(false);
            cursor.setCharFormat(format);
        }
}

bool WriteManual(const QTextDocument& document, const QString& folder, const QString& source,
                 const std::vector<std::string>& images)
{
    if (!QDir().mkpath(folder + "/images"))
        return Fail("cannot make " + folder + "/images");
    for (const std::string& image : images) {
        const QString from = source + "/docs/" + QString::fromStdString(image);
        const QString to = folder + "/" + QString::fromStdString(image);
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return Fail("cannot copy " + from + " to " + to);
    }
    QSaveFile page(folder + "/index.htm");
    if (!page.open(QIODevice::WriteOnly))
        return Fail("cannot write " + page.fileName());
    page.write(document.toHtml().toUtf8());
    return page.commit() || Fail("cannot write " + page.fileName());
}

bool WritePdf(QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail("cannot write " + path);
    {
        QPdfWriter writer(&file);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    return file.commit() || Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    // A build step: no screen is needed, nor wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpdocs <source folder> <program folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString program = QString::fromLocal8Bit(argv[2]);

    std::string readme;
    std::string index;
    if (!ReadText(source + "/README.md", readme) || !ReadText(source + "/docs/features/README.md", index))
        return Fail("cannot read the README or the features index in " + source), 1;
    std::vector<helpdocs::SHelpPage> pages;
    for (const std::string& name : helpdocs::LinkedPages(index)) {
        helpdocs::SHelpPage page{name, {}};
        if (!ReadText(source + "/docs/features/" + QString::fromStdString(name), page.text))
            return Fail("cannot read docs/features/" + QString::fromStdString(name)), 1;
        pages.push_back(std::move(page));
    }
    const std::string markdown = helpdocs::HelpMarkdown(readme, pages);

    QTextDocument document;
    // Body text as a reader expects it on a page and in a browser (Qt's default is 9 pt).
    QFont font = document.defaultFont();
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setBaseUrl(QUrl::fromLocalFile(source + "/docs/"));
    document.setMarkdown(QString::fromStdString(markdown));
    document.setMetaInformation(QTextDocument::DocumentTitle, document.begin().text());
    Prepare(document);
    if (!WriteManual(document, program + "/manual", source, helpdocs::ImagesOf(markdown)))
        return 1;
    PlainInternalLinks(document);
    if (!WritePdf(document, program + "/vestra-help.pdf"))
        return 1;
    return 0;
}
