// The measurement outputs. The plot's atlas is read from the --atlas file before any GL context
// exists, so a plot needs none; the plot is written whole through the file writer.
#include "tools/render/render_measurements.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include <QImage>

#include "analysis/engine_measurement.h"
#include "assets/texture_atlas.h"
#include "tools/render/reports/design_report.h"
#include "tools/render/reports/design_sheet.h"
#include "tools/io/one_line.h"
#include "tools/io/png_encode.h"
#include "tools/io/save_file.h"
#include "tools/render/reports/engine_report.h"
#include "tools/render/reports/port_plot.h"
#include "tools/render/reports/pv_plot.h"
#include "tools/render/reports/torque_plot.h"
#include "tools/render/reports/volume_plot.h"

namespace {
// Prints the failure line and gives the exit status of a failed run.
int ExitWith(const std::string& what)
{
    PrintOneLine(stderr, "velkor-render: " + what);
    return 1;
}

// The report on standard output, flushed at once: a closed or full stdout fails here, before any
// plot is written, with the reason of this write and not of a later one.
int PutReport(const std::string& json)
{
    errno = 0;
    if (std::fputs(json.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    return ExitWith(std::string("standard output: ") + std::strerror(errno != 0 ? errno : EIO));
}

int WritePng(const QImage& image, const std::string& name)
{
    const Result<std::string> png = EncodePng(image);
    if (!png)
        return ExitWith(name + ": " + png.Reason());
    if (const Result<void> saved = SaveFileWhole(name, png->data(), png->size()); !saved)
        return ExitWith(name + ": " + saved.Reason());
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

}  // namespace

std::string DesignRefusal(const RenderOptions& options, const std::string& reason, DesignInputPart at)
{
    return DesignRefusalLine(options.designInput, options.setFlankInset, options.setRecessVolume, reason, at);
}

namespace {
// Design mode: a design that cannot exist is a bad option (exit 2), named with the figures given.
int RunDesign(const RenderOptions& options)
{
    const DesignInput& in = options.designInput;
    DesignInputPart at = DesignInputPart::Figures;
    const Result<RotorDesign> design = RotorDesign::Make(in, &at);
    if (!design) {
        ExitWith(DesignRefusal(options, design.Reason(), at));
        return 2;
    }
    if (options.report)
        if (const int status = PutReport(DesignReportJson(*design, options.scale, options.rpm)); status != 0)
            return status;
    if (options.plot.empty())
        return 0;
    return WritePng(DrawDesignSheet(*design, options.scale), options.plot);
}
}  // namespace

int RunMeasurements(const RenderOptions& options)
{
    if (!options.report && options.plot.empty() && options.plotPv.empty() && options.plotPorts.empty() &&
        options.plotTorque.empty())
        return 0;
    if (options.design)
        return RunDesign(options);
    const Result<EngineMeasurement> m = MeasureBuiltinEngine();
    if (!m)
        return ExitWith("the engine cannot be measured: " + m.Reason());

    // The cycle before any output, so that settings it cannot take leave nothing written.
    CycleSettings settings = options.cycle;
    if (options.heatJoules) {
        if (!options.scale) {  // the command line refuses this; joules cannot be read without a size
            ExitWith("--heat: joules need the engine's size, and no --scale is given");
            return 2;
        }
        settings.heat = options.scale->EnergyInModelUnits(*options.heatJoules);
    }
    const Result<IdealCycle> cycle = RunIdealCycle([&m](double shaft) { return m->VolumeAt(shaft); },
                                                   m->IdealCycleEvents(), settings, m->displacement);
    if (!cycle) {
        PrintOneLine(stderr, std::string("velkor-render: ") + (options.heatJoules ? "--heat" : "--pressure-rise") +
                                 ": " + cycle.Reason());
        return 2;
    }
    const PortAreas areas = MeasurePortAreas(*m->chambers, m->ports, 0);
    const GasTorque torque = ComputeGasTorque(cycle->degreeWork);
    if (options.report)
        if (const int status = PutReport(
                EngineReportJson(*m, *cycle, settings, areas, torque, options.scale, options.rpm));
            status != 0)
            return status;
    if (!options.plot.empty())
        if (const int status = WritePlot(*m, options); status != 0)
            return status;
    if (!options.plotPv.empty())
        if (const int status = WritePng(DrawPvPlot(*m, *cycle, settings, options.scale), options.plotPv); status != 0)
            return status;
    if (!options.plotPorts.empty())
        if (const int status = WritePng(DrawPortPlot(*m, areas, options.scale), options.plotPorts); status != 0)
            return status;
    if (!options.plotTorque.empty())
        return WritePng(DrawTorquePlot(*m, *cycle, torque, options.scale), options.plotTorque);
    return 0;
}
