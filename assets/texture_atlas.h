// The texture atlas: image.dat decoded byte by byte into the view's texel buffer and handed to GL
// as the default 2-D texture with a full mipmap chain. Decoding is separate from GL so that it can
// be fed any file.
#pragma once

#include <cstdio>
#include <string>

#include "engine/view_state.h"

// The atlas's file name: the viewer reads it from its working folder, make-atlas writes it there
// and velkor-render looks for it there first.
constexpr const char* kAtlasFileName = "image.dat";

// The file's layout: a header, skipped unread, then kAtlasSize rows of kAtlasSize texels of three
// bytes each.
constexpr int kAtlasHeaderBytes = 56;
constexpr int kAtlasFileBytes = kAtlasHeaderBytes + kAtlasSize * kAtlasSize * 3;  // 786,488

// Reads the atlas layout from a byte stream: a 56-byte header, then 512 rows of 512 texels in
// red, blue, green order. Every byte past the end counts as 255; a null stream gives a white,
// opaque atlas. Columns 320 to 384 take their alpha from the blue byte. A read error (not the end)
// stops the reading at once: the rest counts as 255, and false comes back with errno set.
bool DecodeTextureAtlas(std::FILE* in, uint8_t* texels);

// Opens path (links followed, without ever waiting on it), decodes it into vs.m_texture and loads
// it into the current context's default texture (mipmaps, repeat wrap, GL_MODULATE), leaving
// texturing disabled. Returns false, with the reason in *reason, when the file cannot be opened,
// is not a regular file ("not a regular file") or gives a read error; nothing is loaded then.
bool LoadTextureAtlas(ViewState& vs, const char* path, std::string* reason);
