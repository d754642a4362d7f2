// Turns a recorded GL call log into a short readable script of what the scene did: matrix pushes
// and pops, transforms, parts (recognised by their materials), culling and texturing switches.
// Lets a test state the drawing order of a frame as a list of lines.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> SceneScript();
