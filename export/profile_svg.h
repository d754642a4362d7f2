// The profiles as an SVG drawing at true size: width and height in millimetres, one path per
// outline with the outline's name as its id. Text only; writing it to a file is the caller's.
#pragma once

#include <span>
#include <string>

#include "export/profile_curves.h"

std::string ProfileSvg(std::span<const ProfileCurve> curves);

// The colour each outline is stroked in, in the order of DesignProfiles ("#000000", ...).
const char* ProfileSvgColour(size_t curve);
