// Installs the Qt variable selector as the maker of every table's selectors: the analysis
// selector a data window keeps for its table and the graph and data-tool selectors made on
// first use. Called once at start-up.
#pragma once

namespace corvana {

void RegistrarSelectoresQt();

}  // namespace corvana
