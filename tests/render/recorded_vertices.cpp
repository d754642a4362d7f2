// Replays glBegin/glEnd, glTexCoord2f, glNormal3fv, glColor4fv and glVertex3f(v) of the log.
#include "tests/render/recorded_vertices.h"

// Replays the log as a small state machine: attribute calls update the current values, and a
// vertex call copies them into a record added to the latest batch. The flat vertex list is made by
// joining these batches, so both views agree in order and in batch numbers.
std::vector<RecordedBatch> RecordedBatches()
{
    std::vector<RecordedBatch> batches;
    // These are GL's own initial values, so a vertex sent before any attribute call reads as GL
    // would have drawn it.
    float s = 0, t = 0, n[3] = {0, 0, 1}, colour[4] = {1, 1, 1, 1};
    for (const GLCall& c : gl_recorder::Calls()) {
        if (c.name == "glBegin") {
            batches.push_back({static_cast<int>(c.args[0]), {}});
        } else if (c.name == "glTexCoord2f") {
            s = static_cast<float>(c.args[0]);
            t = static_cast<float>(c.args[1]);
        } else if (c.name == "glNormal3fv" || c.name == "glNormal3f") {
            for (int i = 0; i < 3; ++i)
                n[i] = static_cast<float>(c.args[i]);
        } else if (c.name == "glColor4fv") {
            for (int i = 0; i < 4; ++i)
                colour[i] = static_cast<float>(c.args[i]);
        } else if (c.name == "glVertex3f" || c.name == "glVertex3fv") {
            RecordedVertex v{static_cast<float>(c.args[0]),
                             static_cast<float>(c.args[1]),
                             static_cast<float>(c.args[2]),
                             s,
                             t,
                             n[0],
                             n[1],
                             n[2],
                             {colour[0], colour[1], colour[2], colour[3]},
                             static_cast<int>(batches.size()) - 1};
            // A vertex recorded before the first glBegin belongs to no batch and is dropped.
            if (!batches.empty())
                batches.back().vertices.push_back(v);
        }
    }
    return batches;
}

std::vector<RecordedVertex> RecordedVertices()
{
    // The log is replayed on every call and the result is a copy, which stays valid after the
    // recorder is cleared.
    std::vector<RecordedVertex> all;
    for (const RecordedBatch& b : RecordedBatches())
        all.insert(all.end(), b.vertices.begin(), b.vertices.end());
    return all;
}
