// The frame's toolbar on Qt: buttons from the resource images on their classic face, commands to
// the frame.
#include "platform/qt/qt_tool_bar.h"

#include <QAction>
#include <QIcon>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>

#include "platform/dc.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_images.h"

namespace {
// The pictures were drawn for the classic light-grey button face (192, 192, 192): on it even their
// white parts stand out, on a lighter face they would vanish. So the bar and every button show that
// face in every state; a button rises when the pointer rests on it and sinks when pressed or
// checked, with the classic white and dark-grey edges, and the face never changes.
constexpr const char* kClassicLook =
    "QToolBar { background: rgb(192, 192, 192); border: none; padding: 1px; spacing: 1px; }"
    "QToolBar::separator { width: 2px; margin: 3px 3px; border-left: 1px solid rgb(128, 128, 128);"
    "  border-right: 1px solid rgb(255, 255, 255); }"
    "QToolButton { background: rgb(192, 192, 192); border: 1px solid rgb(192, 192, 192); padding: 2px; }"
    "QToolButton:hover { border-color: rgb(255, 255, 255) rgb(128, 128, 128) rgb(128, 128, 128) rgb(255, 255, 255); }"
    "QToolButton:pressed, QToolButton:checked, QToolButton:checked:hover {"
    "  border-color: rgb(128, 128, 128) rgb(255, 255, 255) rgb(255, 255, 255) rgb(128, 128, 128); }";

// The overflow mark (») as easy to find as the buttons: a button's width and a black double
// chevron pointing on, drawn as the pictures are (solid pixels, whole scales), where the style's
// own mark is a faint one a few pixels across.
constexpr int kMarkExtent = 30;  // a 24-pixel picture, its padding and border
class OverflowMarkStyle : public QProxyStyle {
public:
    OverflowMarkStyle() : m_mark(ScaledIconOf(MarkPicture(), QImage())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ToolBarExtensionExtent)
            return kMarkExtent;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return m_mark;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    // Two chevrons, three pixels thick, side by side in a 16-pixel square.
    static QImage MarkPicture()
    {
        QImage mark(16, 16, QImage::Format_RGBA8888);
        mark.fill(Qt::transparent);
        for (int left : {1, 8})
            for (int y = 3; y <= 12; ++y) {
                const int x = left + (y <= 7 ? y - 3 : 12 - y);
                for (int dx = 0; dx < 3; ++dx)
                    mark.setPixel(x + dx, y, qRgba(0, 0, 0, 255));
            }
        return mark;
    }

    QIcon m_mark;
};

// The overflow panel as a popup window of its own, where the bar is no window of its own: opened
// out inside the frame's window, the bar's own panel would stay under the view's GL surface
// (Wayland). The buttons that do not fit, in a column of the bar's look, above everything; a click
// on one carries out its command and closes the panel, as do Esc and a click elsewhere.
class OverflowPopup : public QObject {
public:
    OverflowPopup(QToolBar& bar, QToolButton& button) : QObject(&bar), m_bar(&bar) { button.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Open(*static_cast<QWidget*>(watched));
            return true;  // the bar's own panel never opens
        case QEvent::MouseButtonRelease: return true;
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    void Open(QWidget& button)
    {
        if (!m_bar)
            return;
        auto* popup = new QWidget(m_bar, Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        auto* panel = new QToolBar(popup);
        panel->setObjectName(QStringLiteral("overflow"));
        panel->setStyleSheet(m_bar->styleSheet());
        panel->setIconSize(m_bar->iconSize());
        panel->setToolButtonStyle(Qt::ToolButtonIconOnly);
        panel->setContextMenuPolicy(Qt::PreventContextMenu);
        panel->setOrientation(Qt::Vertical);  // one column: it fits however narrow the window
        bool any = false, separator = false;
        for (QAction* action : m_bar->actions()) {
            const QWidget* shown = m_bar->widgetForAction(action);
            if (shown == nullptr || shown->isVisible())
                continue;  // in the bar
            if (action->isSeparator()) {
                separator = any;
                continue;
            }
            if (separator)
                panel->addSeparator();
            separator = false;
            panel->addAction(action);  // the bar's own action: its command, state and tooltip
            any = true;
        }
        if (!any) {
            delete popup;
            return;
        }
        QObject::connect(panel, &QToolBar::actionTriggered, popup, &QWidget::close);
        auto* layout = new QHBoxLayout(popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel);
        popup->adjustSize();
        // Under the », its right edge at the bar's.
        popup->move(button.mapToGlobal(QPoint(button.width(), button.height())) - QPoint(popup->width(), 0));
        popup->show();
    }

    QPointer<QToolBar> m_bar;
};
}  // namespace

QToolButton* QtToolBarPeer::OverflowButton(QToolBar& bar)
{
    return bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));  // Qt's name for it
}

QtToolBarPeer::QtToolBarPeer(QtFrameWindow& window) : m_window(&window), m_bar(new QToolBar(&window))
{
    m_bar->setObjectName(QStringLiteral("toolbar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setAllowedAreas(Qt::TopToolBarArea);
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_bar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* markStyle = new OverflowMarkStyle;  // before the sheet, which draws over it
    markStyle->setParent(m_bar);
    m_bar->setStyle(markStyle);
    m_bar->setStyleSheet(QString::fromLatin1(kClassicLook));
    if (QToolButton* mark = OverflowButton(*m_bar))
        mark->setIcon(markStyle->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, mark));
    // On X a window of its own, like the view's GL window: opened out over the view, the bar is
    // raised above it (a widget drawn in the frame's own window would stay under the view's). Not
    // on Wayland, where a second nested surface keeps the view's from showing: its overflow panel
    // is a popup there.
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        m_bar->setAttribute(Qt::WA_NativeWindow);
    else if (QToolButton* overflow = OverflowButton(*m_bar))
        new OverflowPopup(*m_bar, *overflow);  // the bar owns it
    window.addToolBar(Qt::TopToolBarArea, m_bar);
}

QtToolBarPeer::~QtToolBarPeer()
{
    if (m_bar)
        m_bar->deleteLater();  // never inside one of its own events
}

void QtToolBarPeer::SetButtons(std::span<const ToolBarButton> buttons)
{
    if (!m_bar || !m_window)
        return;
    m_bar->clear();
    m_actions.clear();
    for (const ToolBarButton& button : buttons) {
        if (button.command == ID_SEPARATOR) {
            m_bar->addSeparator();
            m_actions.push_back(nullptr);
            continue;
        }
        const QImage image = ImageOf(button.image);
        if (!image.isNull())
            m_bar->setIconSize(image.size());
        const QIcon icon = image.isNull() ? QIcon() : ScaledIconOf(image, DisabledImageOf(image));
        QAction* action = m_bar->addAction(icon, QString());
        action->setToolTip(QString::fromStdString(button.tooltip));
        m_window->ConnectCommand(action, button.command);
        m_actions.push_back(action);
    }
}

QAction* QtToolBarPeer::Action(int index) const
{
    return index >= 0 && index < static_cast<int>(m_actions.size()) ? m_actions[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}

void QtToolBarPeer::EnableButton(int index, bool enabled)
{
    if (QAction* action = Action(index))
        action->setEnabled(enabled);
}

void QtToolBarPeer::CheckButton(int index, bool checked)
{
    if (QAction* action = Action(index)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}
