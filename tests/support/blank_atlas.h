// A white atlas for drawing tests that need a texture but no particular picture: an empty regular
// file, which decodes to white, opaque texels.
#pragma once

// The path of an empty file that exists until the process ends; the same path on every call.
const char* BlankAtlasPath();
