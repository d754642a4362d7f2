// docs/PERFORMANCE.md's frame-cost table is scripts/bench's output; its triangle and vertex
// counts must still be what the frames send: each row's counts against the same frame (or part)
// drawn through the GL call recorder and counted by the census's rule. A mesh that changes
// without the benchmark being run again fails here.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "bench/primitive_triangles.h"
#include "render/draw_part.h"
#include "render/gl_state.h"
#include "render/scene.h"
#include "tests/support/gl_recorder.h"

namespace {
constexpr const char* kPage = VELKOR_SOURCE_DIR "/docs/PERFORMANCE.md";
// The lines around the table scripts/bench writes.
constexpr const char* kTableStart = "<!-- scripts/bench: frame costs -->";
constexpr const char* kTableEnd = "<!-- end of scripts/bench: frame costs -->";

struct Counts {
    long triangles = 0;
    long vertices = 0;
};

// What the recorded calls submitted in immediate mode.
Counts Recorded()
{
    Counts c;
    GLenum mode = GL_POINTS;
    long batch = 0;
    for (const GLCall& call : gl_recorder::Calls()) {
        if (call.name == "glBegin") {
            mode = static_cast<GLenum>(call.args.at(0));
            batch = 0;
        } else if (call.name == "glVertex3f" || call.name == "glVertex3fv") {
            ++batch;
        } else if (call.name == "glEnd") {
            c.triangles += TrianglesOf(mode, batch);
            c.vertices += batch;
        }
    }
    return c;
}

// The benchmarks' frames: the defaults, or the stroke display on at rotor angle 30.
Counts Frame(bool strokes)
{
    const std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_showStrokes = strokes ? 1 : 0;
    vs->m_rotorAngle = strokes ? 30.0f : 0.0f;
    gl_recorder::Clear();
    RenderFrame(*vs);
    return Recorded();
}

Counts Part(PartId id)
{
    const std::unique_ptr<ViewState> vs = NewViewState();
    gl_recorder::Clear();
    ApplyCamera(*vs);
    DrawPart(GetPart(id), FrameAlphas{vs->m_housingAlpha, vs->m_intakeAlpha, vs->m_exhaustAlpha});
    return Recorded();
}

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The counts a table row should carry, by its label; false for a label the table should not have.
bool Expected(std::string label, const std::string& previous, Counts* expected)
{
    label = Trim(label);
    if (label == "display list of it")  // the frame above it, compiled into a list
        label = Trim(previous);
    if (label == "RenderFrame, stroke display off") {
        *expected = Frame(false);
        return true;
    }
    if (label == "RenderFrame, stroke display rho 30") {
        *expected = Frame(true);
        return true;
    }
    for (int p = 0; p < kPartCount; ++p) {
        const auto id = static_cast<PartId>(p);
        const std::string name = std::string("part ") + PartName(id);
        if (label == name + ", net" || label == name + " x2, net") {
            *expected = Part(id);
            return true;
        }
    }
    return false;
}

TEST(PerformancePage, TheFrameTablesCountsAreTheFramesOwn)
{
    std::ifstream in(kPage);
    ASSERT_TRUE(in.good()) << kPage;
    std::string line;
    while (std::getline(in, line) && line != kTableStart) {
    }
    ASSERT_EQ(line, kTableStart) << kPage << " has no table from scripts/bench";

    int framesChecked = 0, partsChecked = 0;
    std::string previousFrame;
    while (std::getline(in, line) && line != kTableEnd) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        if (cells.size() != 4)
            continue;  // the fence and the table's headings
        std::istringstream countCells(cells[3]);
        Counts shown;
        if (!(countCells >> shown.triangles >> shown.vertices))
            continue;  // a step that draws no triangles
        SCOPED_TRACE(line);
        Counts expected;
        ASSERT_TRUE(Expected(cells[0], previousFrame, &expected)) << "a row this test does not know";
        EXPECT_EQ(shown.triangles, expected.triangles);
        EXPECT_EQ(shown.vertices, expected.vertices);
        if (Trim(cells[0]).rfind("RenderFrame", 0) == 0) {
            previousFrame = cells[0];
            ++framesChecked;
        } else if (Trim(cells[0]).rfind("part ", 0) == 0) {
            ++partsChecked;
        }
    }
    EXPECT_EQ(line, kTableEnd) << "the table from scripts/bench has no end";
    EXPECT_EQ(framesChecked, 2);
    EXPECT_EQ(partsChecked, kPartCount);
}
}  // namespace
