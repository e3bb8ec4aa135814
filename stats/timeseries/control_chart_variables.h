// The variables control charts, two graphs each: X-bar with R, X-bar with S, and individual
// values with their moving range.
#pragma once

namespace corvana {

class TTipoDeDiagrama;

const TTipoDeDiagrama& DiagramaXBarraR();
const TTipoDeDiagrama& DiagramaXBarraS();
const TTipoDeDiagrama& DiagramaIndividual();

}  // namespace corvana
