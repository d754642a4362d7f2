// Modal dialogs on Qt: a QDialog built from a dialog template, its dialog units converted with the
// metrics of the dialog font (the template's face at its size, falling back to IPA P Gothic),
// with static texts, icons and push buttons. Runs in QDialog's own event loop, so timers and
// paints of other windows go on while it is shown.
#pragma once

#include <QFont>

#include "platform/dialog_units.h"
#include "platform/resource_types.h"

class CDialog;
class QDialog;
class QWidget;

// The face that stands in for the dialog font where the template's face is not installed.
inline constexpr const char* kDialogFallbackFace = "IPAPGothic";

QFont DialogFont(const DialogTemplate& dialogTemplate);
DialogBaseUnits DialogFontBaseUnits(const QFont& font);

// Builds the dialog (not shown) with its controls, child of `owner`.
QDialog* BuildDialog(const DialogTemplate& dialogTemplate, QWidget* owner);

// Builds the dialog, calls its OnInitDialog and runs it modally; 1 for OK, 2 for cancelled (the
// close box, Esc).
int RunModalDialog(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner);
