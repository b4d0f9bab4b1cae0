// The document windows' pictures: the installed loader gives each window the icon of the
// kind of program that created its file, and leaves the other main-frame services alone.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QMdiSubWindow>

#include "platform/gui/ResourceIcon.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/container/DocumentIconLoader.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace container_test {
namespace {

QImage PictureOf(const QIcon& icon) { return icon.pixmap(QSize(32, 32), 1.0).toImage(); }

TEST_F(ContainerTest, InstallingDocumentIconsKeepsTheOtherServices)
{
    SContainerMainFrameServices services;
    services.userDescription = [] { return CStr(u"Ada"); };
    SetContainerMainFrameServices(services);
    InstallDocumentIcons();
    EXPECT_EQ(GetUserDescription().ToUtf8(), "Ada");
    ASSERT_TRUE(GetContainerMainFrameServices().loadIcon);
    EXPECT_EQ(PictureOf(GetContainerMainFrameServices().loadIcon(201)), PictureOf(platform::LoadResourceIcon(201u)));
    EXPECT_TRUE(GetContainerMainFrameServices().loadIcon(4711).isNull());
}

TEST_F(ContainerTest, ADocumentWindowShowsTheIconOfItsProgramsKind)
{
    InstallDocumentIcons();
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
}  // namespace container_test
