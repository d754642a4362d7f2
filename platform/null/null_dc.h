// A device context that draws nothing and records every operation, with its arguments, in order;
// optionally also into an event log. Stands alone (the overlay's tests draw on it) or belongs to
// a null window, whose GL surface it then carries. No toolkit.
#pragma once

#include <string>
#include <vector>

#include "platform/dc.h"

class EventLog;

struct DcOp {
    enum Kind { TextColor, BkColor, Rop2, Text, Poly };
    Kind kind = TextColor;
    COLORREF colour = 0;        // TextColor, BkColor
    int mode = 0;               // Rop2
    int x = 0, y = 0;           // Text
    std::string text;           // Text: exactly `count` bytes
    std::vector<POINT> points;  // Poly
};

class NullDC : public CDC {
public:
    NullDC() = default;
    // `name` prefixes the log lines ("view"); log and surface may be null.
    NullDC(EventLog* log, std::string name, GLSurface* surface, std::string closing);
    ~NullDC() override;

    COLORREF SetTextColor(COLORREF colour) override;
    COLORREF SetBkColor(COLORREF colour) override;
    int SetROP2(int drawMode) override;
    BOOL TextOut(int x, int y, const char* text, int count) override;
    BOOL Polygon(const POINT* points, int count) override;
    GLSurface* GetGLSurface() override { return m_surface; }

    const std::vector<DcOp>& Ops() const { return m_ops; }

private:
    void Log(const std::string& line);

    EventLog* m_log = nullptr;
    std::string m_name;
    GLSurface* m_surface = nullptr;
    std::string m_closing;  // written when the context is released ("ReleaseDC view")
    std::vector<DcOp> m_ops;
    COLORREF m_text = 0x000000;
    COLORREF m_bk = 0xFFFFFF;
    int m_rop2 = R2_COPYPEN;
};

std::string FormatColour(COLORREF c);
