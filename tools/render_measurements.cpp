// The measurement outputs. The plot's atlas is decoded here from the --atlas file, without GL, so
// that a plot needs no context; the plot is written whole through the file writer.
#include "tools/render_measurements.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QImage>

#include "assets/texture_atlas.h"
#include "tools/chamber_volumes.h"
#include "tools/engine_report.h"
#include "tools/png_encode.h"
#include "tools/save_file.h"
#include "tools/volume_plot.h"

namespace {
int Fail(const std::string& what)
{
    std::fprintf(stderr, "velkor-render: %s\n", what.c_str());
    return 1;
}

int WritePlot(const ChamberVolumes& chambers, const RenderOptions& options)
{
    std::FILE* in = std::fopen(options.atlas.c_str(), "rb");
    if (!in)
        return Fail(options.atlas + ": " + std::strerror(errno));
    std::vector<uint8_t> texels(kAtlasBytes);
    DecodeTextureAtlas(in, texels.data());
    std::fclose(in);

    std::string png, reason;
    if (!EncodePng(DrawVolumePlot(chambers, texels.data()), &png, &reason) ||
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
