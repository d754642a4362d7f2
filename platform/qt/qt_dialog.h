// Modal dialogs on Qt: a QDialog built from a dialog template, its dialog units converted with the
// metrics of the dialog font (the template's face at its size, falling back to IPA P Gothic),
// with static texts, icons and push buttons. Runs in QDialog's own event loop, so timers and
// paints of other windows go on while it is shown.
#pragma once

#include <QFont>
#include <QString>

#include "platform/dialog_units.h"
#include "platform/resource_types.h"

class CDialog;
class QDialog;
class QWidget;

// The face that stands in for the dialog font where the template's face is not installed.
inline constexpr const char* kDialogFallbackFace = "IPAPGothic";

QFont DialogFont(const DialogTemplate& dialogTemplate);
DialogBaseUnits DialogFontBaseUnits(const QFont& font);

// Who draws a dialog's caption: the window system, or the dialog itself (frameless, a caption bar
// of its own above the template's client area: the title whole, a close box, moved by a drag).
// Its own where Qt draws the frame itself (Wayland), with minimise and maximise buttons whatever
// the window may do and the title centred between them, cut off on a window as narrow as the
// About box.
enum class DialogCaption { windowSystem, own };
DialogCaption DialogCaptionFor(const QString& platformName);

// Builds the dialog (not shown) with its controls, child of `owner`.
QDialog* BuildDialog(const DialogTemplate& dialogTemplate, QWidget* owner, DialogCaption caption);

// Builds the dialog, calls its OnInitDialog and runs it modally; 1 for OK, 2 for cancelled (the
// close box, Esc).
int RunModalDialog(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner);
