// Starts Qt's application object on the window system platform/qt/window_system_choice picks.
// Every way a start can go wrong ends in one line on standard error: a fallback to X says why, and
// a start with no usable display exits with status 1 instead of Qt's abort. Reads the environment;
// must be called once, before anything else of Qt.
#pragma once

#include <memory>

class QApplication;

// The application, or nullptr after one line on standard error when no window can be opened; a
// failure that shows only once Qt has started (a fatal message, a platform without a screen) ends
// the process with status 1 after its one line.
// argc must outlive the application, as QApplication requires.
std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv);
