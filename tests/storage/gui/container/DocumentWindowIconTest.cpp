// The document windows' pictures: each window shows the resource module's icon of the
// kind of program that created its file.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QMdiSubWindow>

#include "platform/gui/ResourceIcon.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

namespace {

QImage PictureOf(const QIcon& icon) { return icon.pixmap(QSize(32, 32), 1.0).toImage(); }

TEST_F(ContainerTest, ADocumentWindowShowsTheIconOfItsProgramsKind)
{
    struct SCase {
        std::int32_t kind;
        unsigned int icon;
    };
    const SCase cases[] = {{0, 200}, {1, 202}, {2, 201}, {4, 210}, {5, 219}, {3, 200}};
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        manager.SetAttributeList({SFileAttr(0, program, c.kind)});
        const std::string name = "kind" + std::to_string(n++) + ".lab";
        WriteLabFile(name, CStr(u"t"), CStr(u"n"));
        QPointer<CContainer> window = OpenWindow(name);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->GetIconId(), c.icon);
        const QImage expected = PictureOf(platform::LoadResourceIcon(c.icon));
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(PictureOf(window->windowIcon()), expected);
        ASSERT_TRUE(window->GetSubWindow());
        EXPECT_EQ(PictureOf(window->GetSubWindow()->windowIcon()), expected) << "the icon the user sees on the window";
        delete window->GetSubWindow();
        Settle();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
