// How many threads the software GL (Mesa's llvmpipe) rasterises with, chosen before any GL context
// exists. Sets nothing the user has set; touches no GL and no toolkit.
#pragma once

// Unless LP_NUM_THREADS is set, sets it to one more than the cores this process may run on.
// llvmpipe's own default, one a core, leaves the rasterisers idle while the drawing thread bins the
// next part of a frame and the drawing thread idle while they work through it: one more thread
// keeps every core busy through both, so a frame ends sooner and frames come evenly.
void ChooseSoftwareGLThreads();
