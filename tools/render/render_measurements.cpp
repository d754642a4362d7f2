// The measurement outputs. The plot's atlas is read from the --atlas file before any GL context
// exists, so a plot needs none; the plot is written whole through the file writer.
#include "tools/render/render_measurements.h"

#include <cstdio>
#include <memory>

#include <QImage>

#include "assets/texture_atlas.h"
#include "analysis/chamber_volumes.h"
#include "tools/render/engine_report.h"
#include "tools/io/png_encode.h"
#include "tools/io/save_file.h"
#include "tools/render/volume_plot.h"

namespace {
int Fail(const std::string& what)
{
    std::fprintf(stderr, "velkor-render: %s\n", what.c_str());
    return 1;
}

int WritePlot(const ChamberVolumes& chambers, const RenderOptions& options)
{
    // The viewer's own loader, with no context current: it decodes and hands nothing to GL.
    const std::unique_ptr<ViewState> vs = NewViewState();
    std::string reason;
    if (!LoadTextureAtlas(*vs, options.atlas.c_str(), &reason))
        return Fail(options.atlas + ": " + reason);

    std::string png;
    if (!EncodePng(DrawVolumePlot(chambers, vs->m_texture), &png, &reason) ||
        !SaveFileWhole(options.plot, png.data(), png.size(), &reason))
        return Fail(options.plot + ": " + reason);
    return 0;
}
}  // namespace

int RunMeasurements(const RenderOptions& options)
{
    if (!options.report && options.plot.empty())
        return 0;
    std::string error;
    const std::unique_ptr<ChamberVolumes> chambers = ChamberVolumes::MeasureBuiltin(&error);
    if (!chambers)
        return Fail("the chambers cannot be measured: " + error);
    if (options.report)
        std::fputs(EngineReportJson(*chambers).c_str(), stdout);  // the caller flushes and checks it
    if (!options.plot.empty())
        return WritePlot(*chambers, options);
    return 0;
}
