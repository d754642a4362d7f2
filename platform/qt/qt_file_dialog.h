// The file dialog of File Open on Qt: Qt's own dialog (a desktop's native one would follow the
// desktop's language), Japanese throughout like its labels: the type names, dates and sizes of
// its file list too, whatever the system's locale.
#pragma once

#include <QString>

class QWidget;

// The chosen file, or an empty string when the user cancels. The dialog keeps nothing between runs.
QString AskOpenFileName(QWidget* parent);
