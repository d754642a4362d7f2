// The GL call recorder: a test executable links it in place of libGL and libGLU, so the drawing
// code runs unchanged and the test reads back every call with its arguments. It records; it does
// not draw and keeps no GL state of its own.
#pragma once

#include <string>
#include <vector>

struct GLCall {
    std::string name;          // "glVertex3fv", "glMaterialfv", ...
    std::vector<double> args;  // scalar arguments in order; pointed-to values appended after them
};

namespace gl_recorder {
// Forget everything recorded so far.
void Clear();
const std::vector<GLCall>& Calls();
// The calls whose name is exactly `name`, in order.
std::vector<GLCall> CallsNamed(const std::string& name);
// How many calls were named `name`.
int Count(const std::string& name);
// One line per call ("glRotatef(-90, 1, 0, 0)"), for failure messages and order checks.
std::string Format(const GLCall& call);
std::vector<std::string> FormatAll();
}  // namespace gl_recorder
