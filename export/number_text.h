// Numbers as the export formats write them: the shortest decimal text that reads back as the
// same double, with a point whatever the locale. No file format here.
#pragma once

#include <string>

// Appends v to out ("12.5", "-0.000125", "1e+30").
void AppendNumber(std::string& out, double v);
