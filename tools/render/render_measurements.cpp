// The measurement outputs. The plot's atlas is read from the --atlas file before any GL context
// exists, so a plot needs none; the plot is written whole through the file writer.
#include "tools/render/render_measurements.h"

#include <cstdio>
#include <memory>

#include <QImage>

#include "analysis/engine_measurement.h"
#include "assets/texture_atlas.h"
#include "tools/render/design_report.h"
#include "tools/render/design_sheet.h"
#include "tools/io/png_encode.h"
#include "tools/io/save_file.h"
#include "tools/render/engine_report.h"
#include "tools/render/pv_plot.h"
#include "tools/render/volume_plot.h"

namespace {
// Prints the failure line and gives the exit status of a failed run.
int ExitWith(const std::string& what)
{
    std::fprintf(stderr, "velkor-render: %s\n", what.c_str());
    return 1;
}

int WritePng(const QImage& image, const std::string& name)
{
    std::string png, reason;
    if (!EncodePng(image, &png, &reason) || !SaveFileWhole(name, png.data(), png.size(), &reason))
        return ExitWith(name + ": " + reason);
    return 0;
}

int WritePlot(const EngineMeasurement& m, const RenderOptions& options)
{
    // The viewer's own loader, with no context current: it decodes and hands nothing to GL.
    const std::unique_ptr<ViewState> vs = NewViewState();
    std::string reason;
    if (!LoadTextureAtlas(*vs, options.atlas.c_str(), &reason))
        return ExitWith(options.atlas + ": " + reason);
    return WritePng(DrawVolumePlot(m, vs->m_texture, options.scale), options.plot);
}

// Design mode: a design that cannot exist is a bad option (exit 2), named with the figures given.
int RunDesign(const RenderOptions& options)
{
    const DesignInput& in = options.designInput;
    std::string reason;
    const std::unique_ptr<RotorDesign> design = RotorDesign::Make(in, &reason);
    if (!design) {
        char given[128];
        std::snprintf(given, sizeof given, "--design %.10g,%.10g,%.10g", in.generatingRadius, in.eccentricity, in.width);
        ExitWith(std::string(given) + ": " + reason);
        return 2;
    }
    if (options.report)
        std::fputs(DesignReportJson(*design, options.scale, options.rpm).c_str(), stdout);  // the caller flushes and checks it
    if (options.plot.empty())
        return 0;
    return WritePng(DrawDesignSheet(*design, options.scale), options.plot);
}
}  // namespace

int RunMeasurements(const RenderOptions& options)
{
    if (!options.report && options.plot.empty() && options.plotPv.empty())
        return 0;
    if (options.design)
        return RunDesign(options);
    std::string error;
    const std::optional<EngineMeasurement> m = MeasureBuiltinEngine(&error);
    if (!m)
        return ExitWith("the engine cannot be measured: " + error);

    // The cycle before any output, so that settings it cannot take leave nothing written.
    CycleSettings settings = options.cycle;
    if (options.heatJoules)
        settings.heat = options.scale->EnergyInModelUnits(*options.heatJoules);
    const std::optional<IdealCycle> cycle =
        RunIdealCycle([&m](double shaft) { return m->VolumeAt(shaft); }, m->IdealCycleEvents(), settings,
                      m->displacement, &error);
    if (!cycle) {
        std::fprintf(stderr, "velkor-render: %s: %s\n", options.heatJoules ? "--heat" : "--pressure-rise", error.c_str());
        return 2;
    }
    if (options.report)
        std::fputs(EngineReportJson(*m, *cycle, settings, options.scale, options.rpm).c_str(), stdout);  // the caller flushes and checks it
    if (!options.plot.empty())
        if (const int status = WritePlot(*m, options); status != 0)
            return status;
    if (!options.plotPv.empty())
        return WritePng(DrawPvPlot(*m, *cycle, settings, options.scale), options.plotPv);
    return 0;
}
