// The shell on the real Qt backend under a display: the frame window, its menu bar and toolbar as
// the resources say, the tooltip each toolbar button shows when the pointer rests on it, every
// toolbar picture standing out from its face as drawn, the update rules on menu opening and at
// idle, the About box running modally while the engine turns, Qt's own texts in Japanese, the Open
// dialog's file list in Japanese in a German locale, and the close box ending the program without
// a prompt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTreeView>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/app_resources.h"
#include "app/res/menu.h"
#include "app/res/resource_ids.h"
#include "app/res/strings.h"
#include "app/res/toolbar.h"
#include "app/velkor2_app.h"
#include "app/velkor2_view.h"
#include "engine/command_ids.h"
#include "platform/frame_wnd.h"
#include "platform/resources.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_frame_window.h"
#include "tests/support/atlas_file.h"

namespace {
// Lets the event loop run for `ms` milliseconds (timers, paints, idle updates).
void Spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Relative luminance of an sRGB colour, and the contrast ratio of two colours (1 to 21).
double Luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A button's picture as drawn: found where the picture's own pixels match the drawing best; the
// face is the colour most often seen where the picture is transparent, and the figure is the
// contrast of the picture's pixel that stands out most from that face.
struct DrawnPicture {
    QRgb face = 0;
    double contrast = 0;
    QImage at;  // the drawn picture's 24 x 24 pixels
};
DrawnPicture FindPicture(const QImage& drawn, const QImage& picture)
{
    QPoint best;
    int bestMatches = -1;
    for (int oy = 0; oy + picture.height() <= drawn.height(); ++oy)
        for (int ox = 0; ox + picture.width() <= drawn.width(); ++ox) {
            int matches = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    matches += qAlpha(p) != 0 && (drawn.pixel(ox + x, oy + y) & 0xFFFFFF) == (p & 0xFFFFFF);
                }
            if (matches > bestMatches) {
                bestMatches = matches;
                best = QPoint(ox, oy);
            }
        }
    DrawnPicture found;
    found.at = drawn.copy(QRect(best, picture.size()));
    std::map<QRgb, int> faces;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 0)
                ++faces[found.at.pixel(x, y)];
    for (const auto& [colour, count] : faces)
        if (faces[found.face] < count)
            found.face = colour;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                found.contrast = std::max(found.contrast, Contrast(found.at.pixel(x, y), found.face));
    return found;
}

class ShellWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch = std::filesystem::temp_directory_path() /
                  ("velkor-shell-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(scratch);
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(scratch);
        ASSERT_TRUE(WriteUniformAtlas("image.dat", '\x40'));
        AfxSetResourceProvider(&AppResources());
        backend = std::make_unique<QtBackend>();
        app = std::make_unique<CVelkor2App>();
        static char name[] = "velkor";
        static char* argv[] = {name, nullptr};
        AfxWinInit(*backend, 1, argv);
        ASSERT_TRUE(app->InitInstance());
        window = dynamic_cast<QtFramePeer&>(*app->m_pMainWnd->GetPeer()).Window();
        ASSERT_NE(window, nullptr);
        Spin(200);
    }
    void TearDown() override
    {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        Spin(50);
        app.reset();
        backend.reset();
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(scratch);
    }
    CVelkor2View& View() const
    {
        return dynamic_cast<CVelkor2View&>(*dynamic_cast<CFrameWnd&>(*app->m_pMainWnd).GetActiveView());
    }
    QToolBar* Bar() const { return window->findChild<QToolBar*>(); }
    QMenu* Popup(int index) const { return window->menuBar()->actions().at(index)->menu(); }
    // Opens a popup as the user does (aboutToShow first), then closes it again.
    void OpenAndClose(QMenu* menu)
    {
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        Spin(50);
        menu->hide();
    }
    void PressKey(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window->centralWidget(), &press);
    }

    std::filesystem::path scratch, previousDir;
    std::unique_ptr<QtBackend> backend;
    std::unique_ptr<CVelkor2App> app;
    QPointer<QMainWindow> window;  // the frame deletes its window when it goes
};
}  // namespace

TEST_F(ShellWindow, FrameMenuBarAndToolbarAreAsTheResourcesSay)
{
    EXPECT_EQ(window->size(), QSize(700, 600));
    EXPECT_EQ(window->windowTitle(), Q("Velkor"));
    EXPECT_EQ(window->findChild<QStatusBar*>(), nullptr);
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));

    const MenuTemplate* menu = res::FindMenu(IDR_MAINFRAME);
    const QList<QAction*> titles = window->menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(menu->popups.size()));
    for (qsizetype p = 0; p < titles.size(); ++p) {
        const MenuPopupTemplate& popup = menu->popups[static_cast<std::size_t>(p)];
        SCOPED_TRACE(popup.caption);
        EXPECT_EQ(titles[p]->text(), Q(popup.caption.c_str()));
        const QList<QAction*> items = titles[p]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(popup.items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const MenuItemTemplate& item = popup.items[static_cast<std::size_t>(i)];
            EXPECT_EQ(items[i]->isSeparator(), item.IsSeparator());
            if (!item.IsSeparator()) {
                EXPECT_EQ(items[i]->text(), Q(item.caption.c_str()));
            }
            EXPECT_TRUE(items[i]->statusTip().isEmpty());  // no prompt anywhere
            EXPECT_EQ(items[i]->actionGroup(), nullptr);   // plain check marks, never exclusive
        }
    }

    QToolBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isMovable());
    EXPECT_FALSE(bar->isFloatable());
    EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea);
    EXPECT_EQ(bar->iconSize(), QSize(24, 24));
    EXPECT_EQ(window->createPopupMenu(), nullptr);  // no menu to hide or move the toolbar
    const auto toolbar = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(toolbar.has_value());
    const QList<QAction*> entries = bar->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(toolbar->entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const UINT command = toolbar->entries[static_cast<std::size_t>(i)];
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(entries[i]->isSeparator(), command == ID_SEPARATOR);
        EXPECT_TRUE(entries[i]->statusTip().isEmpty());
    }
    // The view fills what the menu bar and toolbar leave.
    const QWidget* view = window->centralWidget();
    EXPECT_EQ(view->width(), 700);
    EXPECT_EQ(view->geometry().top(), bar->geometry().bottom() + 1);
    EXPECT_EQ(view->geometry().bottom(), 599);
}

TEST_F(ShellWindow, HoveringEachToolbarButtonShowsExactlyItsTooltip)
{
    const auto toolbar = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(toolbar.has_value());
    QToolBar* bar = Bar();
    const QList<QAction*> entries = bar->actions();
    int shown = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const UINT command = toolbar->entries[static_cast<std::size_t>(i)];
        if (command == ID_SEPARATOR)
            continue;
        const std::string tooltip = AfxExtractSubString(res::FindString(command), 1);
        SCOPED_TRACE(tooltip);
        QWidget* button = bar->widgetForAction(entries[i]);
        ASSERT_NE(button, nullptr);
        // What the application sends when the pointer rests on the button.
        const QPoint at = button->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &rest);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromStdString(tooltip));
        QToolTip::hideText();
        ++shown;
    }
    EXPECT_EQ(shown, 15);
}

TEST_F(ShellWindow, EveryToolbarPictureStandsOutFromItsFaceInEveryState)
{
    // White on the classic grey face: the least that a picture drawn for that face shows.
    constexpr double kLeastContrast = 1.8;
    const QList<QAction*> entries = Bar()->actions();
    int measured = 0;
    for (QAction* action : entries) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->toolTip().toStdString());
        auto* button = qobject_cast<QToolButton*>(Bar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        const QImage picture = action->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        const struct {
            const char* name;
            bool hover, down;
        } states[] = {{"normal", false, false}, {"hover", true, false}, {"pressed", true, true}};
        for (const auto& state : states) {
            SCOPED_TRACE(state.name);
            button->setAttribute(Qt::WA_UnderMouse, state.hover);
            button->setDown(state.down);
            const DrawnPicture drawn = FindPicture(button->grab().toImage().convertToFormat(QImage::Format_RGB32),
                                                   picture);
            EXPECT_GE(drawn.contrast, kLeastContrast) << "face " << std::hex << drawn.face;
            ++measured;
        }
        button->setDown(false);
        button->setAttribute(Qt::WA_UnderMouse, false);
    }
    EXPECT_EQ(measured, 15 * 3);

    // Disabled in accelerator mode: the chevrons lose their black and show etched in grey.
    View().State().m_accelMode = 1;
    Spin(100);
    for (int entry : {2, 3}) {
        SCOPED_TRACE(entry);
        QAction* action = entries[entry];
        ASSERT_FALSE(action->isEnabled());
        const QImage picture = action->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = Bar()->widgetForAction(action)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int black = 0, etched = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                black += drawn.pixel(x, y) == qRgb(0, 0, 0);
                etched += drawn.pixel(x, y) == qRgb(128, 128, 128);
            }
        EXPECT_EQ(black, 0);
        EXPECT_GT(etched, 40);
        EXPECT_LT(FindPicture(drawn, picture).contrast, 2.5);  // never as strong as the black it had
    }
}

TEST_F(ShellWindow, SpeedItemsAreDisabledInAcceleratorModeWhenTheMenuOpens)
{
    const QList<QAction*> speed = Popup(1)->actions();
    const QList<QAction*> mode = Popup(2)->actions();
    OpenAndClose(Popup(1));
    EXPECT_TRUE(speed[0]->isEnabled());
    EXPECT_TRUE(speed[1]->isEnabled());
    OpenAndClose(Popup(2));
    EXPECT_TRUE(mode[0]->isChecked());
    EXPECT_FALSE(mode[1]->isChecked());

    mode[1]->trigger();  // アクセル(&A)
    EXPECT_EQ(View().State().m_accelMode, 1);
    OpenAndClose(Popup(1));
    EXPECT_FALSE(speed[0]->isEnabled());
    EXPECT_FALSE(speed[1]->isEnabled());
    EXPECT_TRUE(speed[3]->isEnabled());  // 停止 has no rule
    OpenAndClose(Popup(2));
    EXPECT_FALSE(mode[0]->isChecked());
    EXPECT_TRUE(mode[1]->isChecked());
    // The toolbar follows when idle: the coarse steps greyed, the mode button pressed.
    Spin(100);
    const QList<QAction*> buttons = Bar()->actions();
    EXPECT_FALSE(buttons[2]->isEnabled());
    EXPECT_FALSE(buttons[3]->isEnabled());
    EXPECT_TRUE(buttons[6]->isChecked());

    // Choosing the checked item again leaves it checked: the rule, not Qt's toggle, decides.
    mode[1]->trigger();
    OpenAndClose(Popup(2));
    EXPECT_TRUE(mode[1]->isChecked());
}

TEST_F(ShellWindow, StrokeDisplayItemAndButtonShowCheckedAfterC)
{
    QAction* item = Popup(3)->actions()[3];  // 表示(&F)
    QAction* button = Bar()->actions()[19];  // the flame
    OpenAndClose(Popup(3));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(button->isChecked());

    PressKey(Qt::Key_C);
    EXPECT_EQ(View().State().m_showStrokes, 1);
    Spin(100);
    EXPECT_TRUE(button->isChecked());
    OpenAndClose(Popup(3));
    EXPECT_TRUE(item->isChecked());

    button->trigger();  // the button itself turns it off again
    Spin(100);
    EXPECT_EQ(View().State().m_showStrokes, 0);
    EXPECT_FALSE(button->isChecked());
}

TEST_F(ShellWindow, AboutBoxIsModalWithItsTextsAndIconWhileTheEngineTurns)
{
    View().State().m_speed = 10.0f;
    float rotorAtOpen = -1.0f, rotorLater = -1.0f;
    QDialog* seen = nullptr;
    QStringList texts;
    QSize pixmap;
    QString family;
    int pointSize = 0;
    bool modal = false, okDefault = false;
    QTimer::singleShot(100, [&] { rotorAtOpen = View().State().m_rotorAngle; });
    QTimer::singleShot(700, [&] {
        rotorLater = View().State().m_rotorAngle;
        seen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (seen == nullptr)
            return;
        modal = seen->isModal() && seen->parentWidget() == window;
        for (QLabel* label : seen->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                pixmap = label->pixmap().size();
            else
                texts << label->text();
        }
        const QFontInfo font(seen->font());
        family = font.family();
        pointSize = font.pointSize();
        texts << seen->windowTitle();
        for (QPushButton* ok : seen->findChildren<QPushButton*>()) {
            texts << ok->text();
            okDefault = ok->isDefault();
            ok->click();
        }
    });
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_ABOUT);  // returns when OK has ended it

    ASSERT_NE(seen, nullptr) << "no modal dialog";
    EXPECT_TRUE(modal);
    EXPECT_TRUE(okDefault);
    EXPECT_EQ(texts, (QStringList{Q("Velkor\u3000engine\n      Version 2.01a"), Q("Copyright (C)\nthe Velkor authors"),
                                  Q("velkorのﾊﾞｰｼﾞｮﾝ情報"), Q("OK")}));
    EXPECT_EQ(pixmap, QSize(32, 32));
    EXPECT_EQ(family, Q("IPAPGothic"));  // the stand-in for the dialog font
    EXPECT_EQ(pointSize, 9);
    // Frames went on behind the dialog: 10 rotor degrees a frame for 0.6 s.
    EXPECT_GT(rotorAtOpen, -1.0f);
    EXPECT_NE(rotorLater, rotorAtOpen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(app->m_pMainWnd, nullptr);  // OK ends the dialog, not the program
}

TEST_F(ShellWindow, QtsOwnTextsAreJapaneseWhateverTheLocale)
{
    // Loaded by the backend itself, not chosen by the locale the test happens to run in.
    const struct {
        const char* context;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"QFileDialog", "Look in:", "アドレス:"},
        {"QFileDialog", "Open", "開く"},
        {"QPlatformTheme", "Cancel", "キャンセル"},
        {"QFileDialog", "File &name:", "ファイル名(&N):"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), Q(c.japanese));
    }
}

TEST_F(ShellWindow, TheOpenDialogListsFilesInJapaneseWhateverTheLocale)
{
    // The test runs in a German locale (its environment): its type names, dates and sizes would
    // be "PNG-Bild", "05.03.24 14:07" and "1,11 MiB".
    ASSERT_EQ(QLocale::system().language(), QLocale::German);
    const auto folder = std::filesystem::temp_directory_path() / ("velkor-open-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "picture.png";
    const qint64 bytes = 1163919;  // 1.11 MiB
    {
        std::ofstream out(file, std::ios::binary);
        std::string png(static_cast<std::size_t>(bytes), '\0');
        png.replace(0, 8, "\x89PNG\r\n\x1a\n");
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
    }
    const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7));
    {
        QFile f(QString::fromStdString(file.string()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QStringList row;  // size, type, date as the list shows them
    QString title;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        title = dialog->windowTitle();
        if (dialog->directory().absolutePath() != QString::fromStdString(folder.string()))
            dialog->setDirectory(QString::fromStdString(folder.string()));
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (list == nullptr || list->model() == nullptr)
            return;
        const QAbstractItemModel* model = list->model();
        const QModelIndexList found = model->match(list->rootIndex().isValid() ? model->index(0, 0, list->rootIndex())
                                                                               : QModelIndex(),
                                                   Qt::DisplayRole, QStringLiteral("picture.png"), 1, Qt::MatchExactly);
        if (found.isEmpty())
            return;
        const QModelIndex name = found.front();
        QStringList seen;
        for (int column = 1; column <= 3; ++column)
            seen << model->index(name.row(), column, name.parent()).data().toString();
        if (seen.contains(QString()))
            return;  // the type comes from a gatherer of its own, a moment later
        row = seen;
        dialog->reject();
    });
    poll.start();
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_OPEN);  // returns when the dialog has ended
    poll.stop();
    std::filesystem::remove_all(folder);

    EXPECT_EQ(title.toStdString(), "開く");
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].toStdString(), "1.11 MiB");
    EXPECT_EQ(row[1].toStdString(), "PNG 画像");
    EXPECT_EQ(row[2].toStdString(), "2024/03/05 14:07");
    // The overlay's numbers are not the dialog's: still in the C locale afterwards.
    ViewState& vs = View().State();
    vs.m_showAngles = 1;
    vs.m_rotorAngle = 12.5f;
    Spin(200);
    EXPECT_NE(std::string(vs.m_speedText).find("roter=12.5"), std::string::npos) << vs.m_speedText;
    EXPECT_EQ(QLocale().language(), QLocale::system().language()) << "the default locale put back";
}

TEST_F(ShellWindow, TheCloseBoxEndsTheProgramWithoutAPrompt)
{
    window->close();  // what the close box does
    Spin(50);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.isNull());  // the window went with the frame
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (the build does it to register them) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
