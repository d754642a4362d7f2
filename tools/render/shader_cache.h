// Mesa's shader cache for velkor-render: kept where it can be written, else off. Mesa prints a
// warning of its own on stderr when it cannot make its cache folder (a home that is not writable);
// this tool's stderr is its own one line. Only the environment is touched, before any GL starts.
#pragma once

// Turns Mesa's shader cache off (MESA_SHADER_CACHE_DISABLE) when the folder Mesa would use cannot be
// made or written, as Mesa itself would after its warning; leaves it alone when the user chose the
// folder or the switch, and when the folder can be written (a warm cache saves most of a run's start).
void KeepShaderCacheQuiet();
