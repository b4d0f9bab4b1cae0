#pragma once
// The program's help, put together from the documentation a user reads: the README's
// introduction and its sections for users (the tour, the files, what the program does not
// do) and the pages of docs/features in the order their index lists them. The result is one
// Markdown text; the tool turns it into the manual page and the help PDF.

#include <string>
#include <vector>

namespace helpdocs {

struct SHelpPage {
    std::string name;  // the page's file name, e.g. "reports.md"
    std::string text;
};

// The file names (".md") the features index links to, in its order, each once.
std::vector<std::string> LinkedPages(const std::string& index);

// The README's sections a user reads: every level-two section but the ones for
// developers ("Build and run", "For developers"), each with its heading line.
std::vector<std::string> UserSections(const std::string& readme);

// The help text: the README's title followed by "Help", its introduction (without notes
// on the repository's tools), a list of contents, the user sections and the feature
// pages, each page's headings one level lower. Each entry of the contents links to
// its chapter's heading (HeadingAnchor). Links to other documentation files keep
// only their text; pictures under "docs/images/" are referred to as "images/...".
std::string HelpMarkdown(const std::string& readme, const std::vector<SHelpPage>& pages);

// The name a heading's place is linked by: its letters and digits in lower case, each
// run of other characters one '-'.
std::string HeadingAnchor(const std::string& heading);

// The pictures ("images/...") the help text shows, each once, in order.
std::vector<std::string> ImagesOf(const std::string& markdown);

}  // namespace helpdocs
