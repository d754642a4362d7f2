// Recording of device-context operations for the null backend and the overlay's tests.
#include "platform/null/null_dc.h"

#include <utility>

#include "platform/null/event_log.h"

// Each drawing call becomes a DcOp appended to m_ops and a text line passed to Log, which drops it
// when there is no event log. The setters also keep the current value, so a caller can restore the
// one they return.
std::string FormatColour(COLORREF c)
{
    // Red is the low byte of a COLORREF: 0x0000FF gives "255,0,0".
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

NullDC::NullDC(EventLog* log, std::string name, GLSurface* surface, std::string closing)
    : m_log(log), m_name(std::move(name)), m_surface(surface), m_closing(std::move(closing))
{}

NullDC::~NullDC()
{
    // The log must outlive this context, because the last line is written here.
    if (!m_closing.empty())
        Log(m_closing);
}

void NullDC::Log(const std::string& line)
{
    if (m_log)
        m_log->Write(line);
}

COLORREF NullDC::SetTextColor(COLORREF colour)
{
    DcOp op;
    op.kind = DcOp::TextColor;
    op.colour = colour;
    m_ops.push_back(op);
    Log("SetTextColor " + m_name + " " + FormatColour(colour));
    // Stores the new colour and returns the old one; the first call returns black, 0x000000.
    return std::exchange(m_text, colour);
}

COLORREF NullDC::SetBkColor(COLORREF colour)
{
    DcOp op;
    op.kind = DcOp::BkColor;
    op.colour = colour;
    m_ops.push_back(op);
    Log("SetBkColor " + m_name + " " + FormatColour(colour));
    return std::exchange(m_bk, colour);
}

int NullDC::SetROP2(int drawMode)
{
    DcOp op;
    op.kind = DcOp::Rop2;
    op.mode = drawMode;
    m_ops.push_back(op);
    Log("SetROP2 " + m_name + " " + std::to_string(drawMode));
    return std::exchange(m_rop2, drawMode);
}

BOOL NullDC::TextOut(int x, int y, const char* text, int count)
{
    DcOp op;
    op.kind = DcOp::Text;
    op.x = x;
    op.y = y;
    // The length comes from count, not a terminator: "abc" with 2 records "ab". Null text or a
    // count of zero or less records an empty string.
    op.text.assign(text ? text : "", text && count > 0 ? static_cast<std::size_t>(count) : 0);
    // Built before the move below, which takes op.text away.
    Log("TextOut " + m_name + " " + std::to_string(x) + "," + std::to_string(y) + " \"" + op.text + "\"");
    m_ops.push_back(std::move(op));
    return TRUE;
}

BOOL NullDC::Polygon(const POINT* points, int count)
{
    DcOp op;
    op.kind = DcOp::Poly;
    std::string line = "Polygon " + m_name;
    for (int i = 0; points && i < count; ++i) {
        op.points.push_back(points[i]);
        line += " (" + std::to_string(points[i].x) + "," + std::to_string(points[i].y) + ")";
    }
    m_ops.push_back(std::move(op));
    Log(line);
    // A single point is recorded and logged, yet returns FALSE.
    return count >= 2 ? TRUE : FALSE;
}
