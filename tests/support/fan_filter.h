// For image tests that compare a frame with and without the spark flash: while dropping is on,
// every GL_TRIANGLE_FAN batch (the flash's fans are the only ones the program draws) is left out
// of real drawing, with its colours and vertices. Everything else reaches libGL unchanged.
// Relies on being linked into the test executable, whose GL entry points then come first.
#pragma once

namespace fan_filter {
void SetDropFans(bool drop);
// Fan batches begun since the last call (dropped or not).
int TakeFanCount();
}  // namespace fan_filter
