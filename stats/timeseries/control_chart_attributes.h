// The attribute charts p, np, c and u, the demerit chart, and the moving-average and
// geometric-moving-average kinds, which read no data and draw an empty series.
#pragma once

namespace corvana {

class TTipoDeDiagrama;

const TTipoDeDiagrama& DiagramaP();
const TTipoDeDiagrama& DiagramaNp();
const TTipoDeDiagrama& DiagramaC();
const TTipoDeDiagrama& DiagramaU();
const TTipoDeDiagrama& DiagramaDemerito();
const TTipoDeDiagrama& DiagramaMediaMovil();
const TTipoDeDiagrama& DiagramaMediaGeometricaMovil();

}  // namespace corvana
