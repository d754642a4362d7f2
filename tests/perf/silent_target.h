// A paint target for the performance tests: the frame is not read back and the overlay draws on a
// device context that only keeps its state, so what a toolkit's painter or a read-back allocates
// is not counted as ours.
#pragma once

#include <optional>

#include "offscreen/offscreen_view.h"

// Keeps what the overlay sets and draws nothing.
class SilentDC : public CDC {
public:
    COLORREF SetTextColor(COLORREF c) override { return Exchange(m_text, c); }
    COLORREF SetBkColor(COLORREF c) override { return Exchange(m_bk, c); }
    int SetROP2(int mode) override { return Exchange(m_rop2, mode); }
    BOOL TextOut(int, int, const char* text, int count) override { return text != nullptr && count >= 0; }
    BOOL Polygon(const POINT* points, int count) override { return points != nullptr && count >= 2; }

private:
    template <class T>
    static T Exchange(T& field, T value)
    {
        const T old = field;
        field = value;
        return old;
    }
    COLORREF m_text = RGB(0, 0, 0);
    COLORREF m_bk = RGB(255, 255, 255);
    int m_rop2 = R2_COPYPEN;
};

class SilentTarget : public PaintTarget {
public:
    void Present(const OffscreenView&) override { m_dc.emplace(); }  // a fresh context, as every paint gets one
    CDC* DC() override { return &*m_dc; }

private:
    std::optional<SilentDC> m_dc;
};
