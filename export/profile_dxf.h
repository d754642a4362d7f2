// The profiles as an ASCII DXF drawing that CAD programs open: each outline a closed polyline on
// a layer of its own name, lengths in millimetres as the header says. Text only; writing it to a
// file is the caller's.
#pragma once

#include <span>
#include <string>

#include "export/profile_curves.h"

std::string ProfileDxf(std::span<const ProfileCurve> curves);
