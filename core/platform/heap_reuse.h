// How the program's heap treats large freed blocks.
#pragma once

namespace corvana {

// Keeps large freed blocks in the heap for the next request instead of giving them back to
// the system at once. An analysis of a large table takes and frees vectors of many megabytes
// each time it runs; handed back and taken anew, every small page of them is faulted in and
// cleared again, which on some machines costs more than the analysis itself. Blocks of
// 64 MiB and more still go straight back to the system, and at most 256 MiB of free heap is
// kept. Call it once, first thing in main; a system without these settings ignores it.
void ReutilizarBloquesLiberados() noexcept;

}  // namespace corvana
