// Triangulation of a plane polygon with holes by ear clipping, holes joined to the outline by
// bridges first, then edge flips to the constrained Delaunay triangulation. For the flat faces
// of the parts (housing faces, flanges, gear faces). Input loops must be simple and must not
// cross each other; orientation does not matter.
#pragma once

#include <array>
#include <vector>

#include "assets/meshgen/vec.h"

namespace meshgen {

// loops[0] is the outline, the others are holes inside it. The result indexes the points of all
// loops counted one after another; every triangle runs counter-clockwise in the plane. The
// triangles are as compact as the loops allow: ear clipping alone leaves long slivers across a
// face, and a software rasteriser sets up a triangle again in every screen tile it crosses.
std::vector<std::array<int, 3>> Triangulate(const std::vector<std::vector<Vec2>>& loops);

}  // namespace meshgen
