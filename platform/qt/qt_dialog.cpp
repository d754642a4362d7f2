// A dialog template into a QDialog: font, size and positions in pixels, controls, modal run.
#include "platform/qt/qt_dialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include "platform/dialog.h"
#include "platform/qt/qt_images.h"
#include "platform/resources.h"
#include "platform/window_styles.h"

namespace {
constexpr int kIdOk = 1;      // IDOK
constexpr int kIdCancel = 2;  // IDCANCEL

QRect PixelRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    const RECT r = MapDialogRect(units, x, y, cx, cy);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void AddIcon(QDialog& dialog, const DialogItemTemplate& item, const DialogBaseUnits& units)
{
    const std::vector<RgbaBitmap> icon = AfxLoadIcon(item.iconId);
    auto* label = new QLabel(&dialog);
    const QRect at = PixelRect(units, item.x, item.y, item.cx, item.cy);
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

void AddText(QDialog& dialog, const DialogItemTemplate& item, const DialogBaseUnits& units)
{
    auto* label = new QLabel(QString::fromStdString(StaticControlText(item)), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(PixelRect(units, item.x, item.y, item.cx, item.cy));
}

QPushButton* AddButton(QDialog& dialog, const DialogItemTemplate& item, const DialogBaseUnits& units)
{
    auto* button = new QPushButton(QString::fromStdString(item.text), &dialog);
    button->setGeometry(PixelRect(units, item.x, item.y, item.cx, item.cy));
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
    font.setPointSize(dialogTemplate.fontPointSize > 0 ? dialogTemplate.fontPointSize : 9);
    return font;
}

DialogBaseUnits DialogFontBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    return DialogBaseUnitsOf(metrics.horizontalAdvance(QString::fromLatin1(kDialogBaseUnitSample)), metrics.height());
}

QDialog* BuildDialog(const DialogTemplate& dialogTemplate, QWidget* owner)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialogTemplate.style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (dialogTemplate.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    auto* dialog = new QDialog(owner, flags);
    dialog->setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    const QFont font = DialogFont(dialogTemplate);
    dialog->setFont(font);
    const DialogBaseUnits units = DialogFontBaseUnits(font);
    // A modal frame does not resize: the client area is the template's size.
    dialog->setFixedSize(PixelRect(units, 0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
    QPushButton* firstTabStop = nullptr;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        if (item.kind == DialogItemKind::button) {
            QPushButton* button = AddButton(*dialog, item, units);
            if (firstTabStop == nullptr && (item.style & WS_TABSTOP))
                firstTabStop = button;
        } else if ((item.style & SS_TYPEMASK) == SS_ICON) {
            AddIcon(*dialog, item, units);
        } else {
            AddText(*dialog, item, units);
        }
    }
    if (firstTabStop)
        firstTabStop->setFocus(Qt::OtherFocusReason);  // the first tab stop starts with the focus
    return dialog;
}

int RunModalDialog(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner)
{
    QPointer<QDialog> window = BuildDialog(dialogTemplate, owner);
    window->setWindowModality(Qt::ApplicationModal);
    dialog.OnInitDialog();
    const int result = window->exec();
    if (window)
        delete window.data();
    return result == kIdOk ? kIdOk : kIdCancel;
}
