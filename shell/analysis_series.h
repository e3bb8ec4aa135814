// The series kinds and series commands whose classes live with the analyses, above the chart
// engine: their makers are installed in the engine's registries at start-up, so that graph
// files read them back and the graph tools can build them.
#pragma once

namespace corvana {

// The minimum spanning tree: the maker of its kind and the graph tools' "ARM" command.
void RegistrarSeriesDeAnalisis();

}  // namespace corvana
