// The kinds of control chart that the control-chart dialog builds, and what each kind shows
// in the dialog and the variable selector: its method title, role captions, the row label of
// its known parameters and the option groups it uses.
#pragma once

#include <cstdint>

#include "core/resource_strings.h"

namespace corvana {

// The kind of chart; the menu item with tag t selects kind t - 1.
enum Tdiagrcontrolset : std::uint8_t {
  dc_p,
  dc_np,
  dc_c,
  dc_u,
  dc_Dem,
  dc_MyR,
  dc_MyS,
  dc_i,
  dc_cusum,
  dc_sucor,
  dc_mv,
  dc_mvg,
  cp
};
inline constexpr int NumeroDeTiposDeDiagrama = 13;

// The dialog's option groups a kind shows besides the known-parameters box.
enum class TGrupoDeDiagrama : std::uint8_t { Ninguno, Pesos, AmplitudMovil, Cusum, Especificacion };

struct TDescripcionDeDiagrama {
  IdTexto titulo;  // the method title set when the kind is chosen
  // Role captions; an empty one hides the role.
  IdTexto rotuloY, rotuloX, rotuloZ;
  IdTexto filaDeParametros;  // label of the first row of known parameters
  IdTexto segundaFila;       // label of the second row (X-bar R and X-bar S only)
  TGrupoDeDiagrama grupo = TGrupoDeDiagrama::Ninguno;
  IdTexto tituloDelEjeX;  // the X-axis title without a Z variable
};

const TDescripcionDeDiagrama& DescripcionDe(Tdiagrcontrolset tipo);

// The Y variables a run charts: one for the kinds that read all of them into one value.
int NroSeriesYDe(Tdiagrcontrolset tipo, int variablesY);

}  // namespace corvana
