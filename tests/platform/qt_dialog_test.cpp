// Dialogs built from a template on Qt, under a display: where the dialog draws its own caption
// (Wayland, where Qt's frame would cut the title and offer minimise and maximise) the title shows
// whole above the template's client area with only a close box; elsewhere the window system's
// frame has the title and a close box, and neither frame offers minimise or maximise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "platform/qt/qt_dialog.h"
#include "platform/window_styles.h"

namespace {
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A modal box as narrow as the About box, with its caption, a text and its OK button.
DialogTemplate NarrowModalBox()
{
    DialogTemplate box;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    box.cx = 130;
    box.cy = 77;
    box.caption = "velkorのﾊﾞｰｼﾞｮﾝ情報";
    box.fontFace = "ＭＳ Ｐゴシック";
    box.fontPointSize = 9;
    box.items.push_back({DialogItemKind::staticControl, 37, 7, 70, 19, -1, 0, "Velkor engine", 0});
    box.items.push_back({DialogItemKind::button, 39, 56, 50, 14, 1, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 0});
    return box;
}
}  // namespace

TEST(DialogCaption, ItsOwnOnWaylandOnly)
{
    EXPECT_EQ(DialogCaptionFor(Q("wayland")), DialogCaption::own);
    EXPECT_EQ(DialogCaptionFor(Q("wayland-egl")), DialogCaption::own);
    EXPECT_EQ(DialogCaptionFor(Q("xcb")), DialogCaption::windowSystem);
    EXPECT_EQ(DialogCaptionFor(Q("offscreen")), DialogCaption::windowSystem);
}

TEST(DialogCaption, TheTitleWholeACloseBoxAndNoMinimiseOrMaximise)
{
    const struct {
        const char* name;
        DialogCaption caption;
    } cases[] = {{"the window system's", DialogCaption::windowSystem}, {"its own", DialogCaption::own}};
    int clientHeight = 0, okTop = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog(BuildDialog(NarrowModalBox(), nullptr, c.caption));
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dialog->windowTitle(), Q("velkorのﾊﾞｰｼﾞｮﾝ情報"));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        auto* ok = dialog->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        auto* bar = dialog->findChild<QWidget*>(Q("caption"));
        if (c.caption == DialogCaption::windowSystem) {
            EXPECT_EQ(bar, nullptr);
            EXPECT_FALSE(flags & Qt::FramelessWindowHint);
            EXPECT_TRUE(flags & Qt::WindowTitleHint);
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            clientHeight = dialog->height();
            okTop = ok->y();
            continue;
        }
        EXPECT_TRUE(flags & Qt::FramelessWindowHint);
        ASSERT_NE(bar, nullptr);
        bar->layout()->activate();
        // Above the client area, which keeps its size and its controls' places.
        EXPECT_EQ(bar->geometry(), QRect(0, 0, dialog->width(), bar->height()));
        EXPECT_EQ(dialog->height(), clientHeight + bar->height());
        EXPECT_EQ(ok->y(), okTop + bar->height());
        // The title whole, beside the close box, which cancels.
        auto* title = bar->findChild<QLabel*>(Q("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), dialog->windowTitle());
        EXPECT_GE(title->width(), QFontMetrics(title->font()).horizontalAdvance(title->text()));
        auto* close = bar->findChild<QToolButton*>(Q("close"));
        ASSERT_NE(close, nullptr);
        EXPECT_GE(close->x(), title->geometry().right());
        dialog->open();
        close->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
