// Reads the vertices of a recorded GL call log back as the drawing code meant them: each vertex
// with the texture coordinate, normal and colour current when it was sent, and the batch it is in.
// For the stroke display's tests; no GL state is modelled beyond these current values.
#pragma once

#include <string>
#include <vector>

#include "tests/support/gl_recorder.h"

struct RecordedVertex {
    float x, y, z;
    float s, t;
    float nx, ny, nz;
    float colour[4];
    int batch;  // index of its glBegin in the log, counted from 0
};

struct RecordedBatch {
    int mode;  // GL_QUADS, GL_TRIANGLE_FAN, ...
    std::vector<RecordedVertex> vertices;
};

// All batches of the current log, in order.
std::vector<RecordedBatch> RecordedBatches();
// All vertices of all batches, in order.
std::vector<RecordedVertex> RecordedVertices();
