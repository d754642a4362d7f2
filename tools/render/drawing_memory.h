// Keeps the GL driver's drawing memory in the process between frames: called first thing in
// main, before the driver allocates. Only velkor-render's main calls it.
#pragma once

void KeepDrawingMemoryBetweenFrames();
