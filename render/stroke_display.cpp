// The stroke display pass (filled in by the stroke-display work).
#include "render/stroke_display.h"

void DrawStrokeDisplay(ViewState&) {}
