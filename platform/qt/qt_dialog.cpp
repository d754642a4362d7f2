// A dialog template into a QDialog: font, size and positions in pixels, controls, its own caption
// where the window system's would not do, modal run.
#include "platform/qt/qt_dialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

#include "platform/dialog.h"
#include "platform/qt/qt_images.h"
#include "platform/resources.h"
#include "platform/window_styles.h"

namespace {
// Turns a dialog template into a fixed-size QDialog and runs it modally. The font comes first,
// because its metrics give the base units that convert the template's coordinates to pixels. The
// controls are then placed by hand as children of the dialog, with no layout. A click on button 1
// or 2 ends the event loop with that id, which RunModalDialog reduces to OK or cancelled.
constexpr int kIdOk = 1;      // IDOK
constexpr int kIdCancel = 2;  // IDCANCEL

QRect PixelRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    const RECT r = MapDialogRect(units, x, y, cx, cy);
    // RECT's right and bottom lie just outside the area while QRect takes a size, so left 10 and
    // right 60 give a width of 50.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The caption bar of a dialog that draws its own: the title, a close box (the close box's
// cancel), and a drag on it moves the window.
class CaptionBar : public QWidget {
public:
    CaptionBar(QDialog& dialog, const QString& title) : QWidget(&dialog)
    {
        setObjectName(QStringLiteral("caption"));
        setAutoFillBackground(true);
        QPalette shade = palette();
        shade.setColor(QPalette::Window, shade.color(QPalette::Window).darker(115));
        setPalette(shade);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 2, 2, 2);
        auto* label = new QLabel(title, this);
        label->setObjectName(QStringLiteral("title"));
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        layout->addStretch(1);
        auto* close = new QToolButton(this);
        close->setObjectName(QStringLiteral("close"));
        close->setText(QStringLiteral("\u00d7"));
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(close);
        QObject::connect(close, &QToolButton::clicked, &dialog, &QDialog::reject);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr)
            window()->windowHandle()->startSystemMove();
    }
};

void AddIcon(QDialog& dialog, const DialogItemTemplate& item, const DialogBaseUnits& units, int top)
{
    const std::vector<RgbaBitmap> icon = AfxLoadIcon(item.iconId);
    auto* label = new QLabel(&dialog);
    const QRect at = PixelRect(units, item.x, item.y, item.cx, item.cy).translated(0, top);
    if (!icon.empty()) {
        // An icon control takes the size of its icon (the largest, as the window system's large
        // icon), not the size in the template.
        const QImage image = ImageOf(icon.front());
        label->setPixmap(ScreenPixmapOf(image, dialog.devicePixelRatioF()));
        label->setGeometry(QRect(at.topLeft(), image.size()));
    } else {
        label->setGeometry(at);
    }
}

void AddText(QDialog& dialog, const DialogItemTemplate& item, const DialogBaseUnits& units, int top)
{
    auto* label = new QLabel(QString::fromStdString(StaticControlText(item)), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(PixelRect(units, item.x, item.y, item.cx, item.cy).translated(0, top));
}

QPushButton* AddButton(QDialog& dialog, const DialogItemTemplate& item, const DialogBaseUnits& units, int top)
{
    auto* button = new QPushButton(QString::fromStdString(item.text), &dialog);
    button->setGeometry(PixelRect(units, item.x, item.y, item.cx, item.cy).translated(0, top));
    button->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    button->setAutoDefault(false);
    button->setDefault((item.style & BS_DEFPUSHBUTTON) != 0);
    const int id = item.id;
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, id] {
        if (id == kIdOk || id == kIdCancel)
            dialog.done(id);  // other buttons end nothing by themselves
    });
    return button;
}
}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate)
{
    QFont font;
    font.setFamilies({QString::fromStdString(dialogTemplate.fontFace), QString::fromLatin1(kDialogFallbackFace)});
    // Qt needs a point size above zero, so a template without one gets 9.
    font.setPointSize(dialogTemplate.fontPointSize > 0 ? dialogTemplate.fontPointSize : 9);
    return font;
}

DialogBaseUnits DialogFontBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    return DialogBaseUnitsOf(metrics.horizontalAdvance(QString::fromLatin1(kDialogBaseUnitSample)), metrics.height());
}

DialogCaption DialogCaptionFor(const QString& platformName)
{
    return platformName.startsWith(QStringLiteral("wayland")) ? DialogCaption::own : DialogCaption::windowSystem;
}

QDialog* BuildDialog(const DialogTemplate& dialogTemplate, QWidget* owner, DialogCaption caption)
{
    const bool ownCaption = caption == DialogCaption::own && (dialogTemplate.style & WS_CAPTION);
    // A modal frame neither minimises nor maximises: its buttons are asked for only where
    // the style says so, and none of the templates does.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (ownCaption)
        flags |= Qt::FramelessWindowHint;
    else if (dialogTemplate.style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if ((dialogTemplate.style & WS_SYSMENU) && !ownCaption)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    auto* dialog = new QDialog(owner, flags);
    dialog->setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    const QFont font = DialogFont(dialogTemplate);
    dialog->setFont(font);
    const DialogBaseUnits units = DialogFontBaseUnits(font);
    // A modal frame does not resize: the client area is the template's size, below the dialog's
    // own caption where it has one.
    const QSize client = PixelRect(units, 0, 0, dialogTemplate.cx, dialogTemplate.cy).size();
    int top = 0;
    if (ownCaption) {
        auto* bar = new CaptionBar(*dialog, dialog->windowTitle());
        top = bar->sizeHint().height();
        bar->setGeometry(0, 0, client.width(), top);
    }
    dialog->setFixedSize(client + QSize(0, top));
    QPushButton* firstTabStop = nullptr;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        if (item.kind == DialogItemKind::button) {
            QPushButton* button = AddButton(*dialog, item, units, top);
            if (firstTabStop == nullptr && (item.style & WS_TABSTOP))
                firstTabStop = button;
        } else if ((item.style & SS_TYPEMASK) == SS_ICON) {
            AddIcon(*dialog, item, units, top);
        } else {
            AddText(*dialog, item, units, top);
        }
    }
    if (firstTabStop)
        firstTabStop->setFocus(Qt::OtherFocusReason);  // the first tab stop starts with the focus
    return dialog;
}

int RunModalDialog(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner)
{
    QPointer<QDialog> window = BuildDialog(dialogTemplate, owner, DialogCaptionFor(QGuiApplication::platformName()));
    window->setWindowModality(Qt::ApplicationModal);
    dialog.OnInitDialog();
    const int result = window->exec();
    if (window)
        delete window.data();
    return result == kIdOk ? kIdOk : kIdCancel;
}
