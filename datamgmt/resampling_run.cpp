#include "datamgmt/resampling_run.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "data/window/new_data_table.h"
#include "datamgmt/resampling_schemes.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

std::string NombreDeTablaDeRemuestreo(TMetodoRemuestreo metodo) {
  std::string nombre(TextoDe(Texto::RemuestreoNuevaTabla));
  if (metodo == TMetodoRemuestreo::Bootstrap) nombre += TextoDe(Texto::RemuestreoSufijoBootstrap);
  if (metodo == TMetodoRemuestreo::Jackknife) nombre += TextoDe(Texto::RemuestreoSufijoJackknife);
  return nombre;
}

// How many values each sample of a group of n rows holds under the scheme.
int TamanioDeMuestra(TMetodoRemuestreo metodo, int n, int m) {
  switch (metodo) {
    case TMetodoRemuestreo::AleatorioConReposicion:
      return std::max(m, 0);
    case TMetodoRemuestreo::AleatorioSinReposicion:
      return std::max(std::min(n, m), 0);
    default:
      return n;
  }
}

// The one group that a run draws from: its rows' positions in the partition and the cell
// texts of its first row in the classification columns.
struct GrupoDeRemuestreo {
  const TVectorEntero* posiciones;
  std::vector<std::string> criterios;
};

// The new table of one partition, opened at the first sample and filled while hidden: one
// row of statistics per sample, or the samples themselves in columns "Muestra_1"...
class EscrituraDeRemuestreo {
 public:
  EscrituraDeRemuestreo(TOperGen& operador, const TOpcionesRemuestreo& opciones, int N, int m,
                        const std::vector<GrupoDeRemuestreo>& grupos)
      : op_(operador),
        o_(opciones),
        N_(N),
        grupos_(grupos),
        varias_(operador.ListaY.Count() > 1),
        muestras_(opciones.guardar[ItemMuestras]) {
    // Each group reserves the larger of its size and its samples' size; each variable's
    // rows follow the previous variable's.
    for (const GrupoDeRemuestreo& g : grupos_) {
      const int n = g.posiciones->Count();
      desplazamientos_.push_back(extension_);
      extension_ += std::max(n, TamanioDeMuestra(o_.metodo, n, m));
    }
  }

  // Sample `numero` of variable j (from 1) in group g (from 0).
  void Escribir(int j, std::size_t g, int numero, const std::string& etiqueta,
                const TvectorReal& muestra) {
    if (fallida_) return;
    if (!tabla_ && !Abrir(g)) return;
    if (muestras_)
      MostrarLaMuestra(j, g, numero, etiqueta, muestra);
    else
      procesarlamuestra(g, numero, etiqueta, muestra);
  }

  // The table's columns fitted, its status line refreshed, and the table shown.
  void Terminar() {
    if (!tabla_) return;
    tabla_->AjustarAnchoColumnas();
    tabla_->actualizarbarraestado();
    tabla_->show();
  }

 private:
  // The samples' columns are made for the first group's number of samples (a jackknife
  // draws one per value) and added when a later group draws more.
  bool Abrir(std::size_t g) {
    tabla_ = AbrirTablaNueva(NombreDeTablaDeRemuestreo(o_.metodo));
    if (!tabla_) {
      fallida_ = true;
      return false;
    }
    std::vector<std::pair<std::string, TTipoDato>> columnas;
    if (varias_)
      columnas.emplace_back(std::string(TextoDe(Texto::RemuestreoVariable)), tdIndefinido);
    if (!muestras_) columnas.emplace_back(std::string(TextoDe(Texto::RemuestreoMuestra)), tdReal);
    for (int k = 0; k < op_.ListaX.Count(); ++k)
      columnas.emplace_back(op_.LeerListaXEtiqueta(k), tdIndefinido);
    primeraDeValores_ = static_cast<int>(columnas.size()) + 1;
    if (muestras_) {
      const int muestras =
          o_.metodo == TMetodoRemuestreo::Jackknife ? grupos_[g].posiciones->Count() : N_;
      for (int a = 1; a <= muestras; ++a) columnas.emplace_back(EtiquetaDeMuestra(a), tdReal);
    } else {
      columnas.emplace_back(std::string(TextoDe(Texto::RemuestreoN)), tdEntero);
      for (int item = 1; item < NumeroDeItemsGuardar; ++item)
        if (o_.guardar[static_cast<std::size_t>(item)]) {
          columnas.emplace_back(
              std::string(TextoDe(ItemsDeGuardar()[static_cast<std::size_t>(item)])), tdReal);
          items_.push_back(item);
        }
    }
    for (int j = tabla_->LeerNroCampos() + 1; j <= static_cast<int>(columnas.size()); ++j)
      tabla_->AgregarColumna(tdIndefinido);
    for (int j = 1; j <= static_cast<int>(columnas.size()); ++j) {
      tabla_->GrabarEtiqueta(j, columnas[static_cast<std::size_t>(j - 1)].first);
      tabla_->GrabarTipoDato(j, columnas[static_cast<std::size_t>(j - 1)].second);
    }
    if (!muestras_) tabla_->GrabarDecimales(varias_ ? 2 : 1, 0);
    if (muestras_) AsegurarFilas(op_.RegistrosDe.Count());
    return true;
  }

  void AsegurarFilas(int filas) {
    if (tabla_->LeerNroRegistros() < filas)
      tabla_->AgregarFilas(filas - tabla_->LeerNroRegistros());
  }

  void Celda(int fila, int columna, const std::string& texto) {
    if (!texto.empty()) tabla_->grabarceldadirecta(Row{fila}, Col{columna}, texto);
  }
  void Numero(int fila, int columna, double x) {
    if (EsValido(x)) Celda(fila, columna, RtlFormat::EscribirGeneral(x, currentdecimalseparator));
  }

  static std::string EtiquetaDeMuestra(int a) {
    return std::string(TextoDe(Texto::RemuestreoMuestra)) + "_" + std::to_string(a);
  }

  // One row: the variable, the sample number, the group's criteria, n and the checked
  // statistics.
  void procesarlamuestra(std::size_t g, int numero, const std::string& etiqueta,
                         const TvectorReal& muestra) {
    const int fila = ++filas_;
    AsegurarFilas(fila);
    int j = 1;
    if (varias_) Celda(fila, j++, etiqueta);
    Numero(fila, j++, numero);
    for (const std::string& c : grupos_[g].criterios) Celda(fila, j++, c);
    Numero(fila, j++, muestra.NumeroDeObservaciones());
    for (int item : items_) Numero(fila, j++, EstadisticoDeMuestra(item, muestra));
  }

  // The sample's values down the column of its number, from the first row of the group's
  // reserved rows within the variable's; the sample's rows take the variable and criteria.
  void MostrarLaMuestra(int j, std::size_t g, int numero, const std::string& etiqueta,
                        const TvectorReal& muestra) {
    const int columna = primeraDeValores_ + numero - 1;
    while (tabla_->LeerNroCampos() < columna) {
      tabla_->AgregarColumna(tdReal);
      tabla_->GrabarEtiqueta(tabla_->LeerNroCampos(),
                             EtiquetaDeMuestra(tabla_->LeerNroCampos() - primeraDeValores_ + 1));
    }
    const int inicio = (j - 1) * extension_ + desplazamientos_[g];
    AsegurarFilas(inicio + muestra.Count());
    // Every sample of a group has the same size: the first one's rows take the labels.
    for (int k = 1; k <= muestra.Count(); ++k) {
      const int fila = inicio + k;
      if (numero == 1) {
        int c = 1;
        if (varias_) Celda(fila, c++, etiqueta);
        for (const std::string& criterio : grupos_[g].criterios) Celda(fila, c++, criterio);
      }
      Numero(fila, columna, muestra.Getvalue(k));
    }
  }

  TOperGen& op_;
  const TOpcionesRemuestreo& o_;
  int N_;
  const std::vector<GrupoDeRemuestreo>& grupos_;
  bool varias_, muestras_;
  TGrilla* tabla_ = nullptr;
  bool fallida_ = false;
  int primeraDeValores_ = 1;
  int filas_ = 0;
  std::vector<int> items_;
  std::vector<int> desplazamientos_;
  int extension_ = 0;
};

// The groups of the criteria in first-appearance order, each with its criterion texts.
std::vector<GrupoDeRemuestreo> GruposDeRemuestreo(TOperGen& op) {
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  std::vector<int> columnas;
  for (int k = 0; k < op.ListaX.Count(); ++k)
    columnas.push_back(op.indice_en_fuente_datos_del_elemento_lista(op.ListaX, k));
  std::vector<GrupoDeRemuestreo> grupos;
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    const TVectorEntero* posiciones = op.ListaTratamientos.Objects(t);
    if (!posiciones || posiciones->Count() == 0) continue;
    GrupoDeRemuestreo g{posiciones, {}};
    const int registro = op.RegistrosDe.Getvalue(posiciones->Getvalue(1));
    for (int c : columnas)
      g.criterios.push_back(c >= 1 ? op.FuenteDatos()->LeerCelda(Row{registro}, Col{c})
                                   : std::string());
    grupos.push_back(std::move(g));
  }
  return grupos;
}

}  // namespace

int NumeroDelCampoDeRemuestreo(const std::string& texto, int porDefecto) {
  try {
    return StrToInt(RecortarBlancos(texto));
  } catch (const ErrorDeConversion&) {
    return porDefecto;
  }
}

std::optional<std::uint32_t> SemillaDelCampo(const std::string& texto) {
  double x = 0;
  try {
    x = StrToFloat(RecortarBlancos(texto));
  } catch (const ErrorDeConversion&) {
    return std::nullopt;
  }
  if (!std::isfinite(x)) return std::nullopt;
  constexpr double Modulo = 4294967296.0;
  double r = std::fmod(std::nearbyint(x), Modulo);
  if (r < 0) r += Modulo;
  return static_cast<std::uint32_t>(r);
}

void Remuestrear(TOperGen& op, const TOpcionesRemuestreo& o) {
  if (!op.FuenteDatos() || op.ListaY.Count() == 0) return;
  const int N = NumeroDelCampoDeRemuestreo(o.EdMuestrasBootstrap, 250);
  const int m = NumeroDelCampoDeRemuestreo(o.edTamanoMuestral, 10);
  if (const std::optional<std::uint32_t> semilla = SemillaDelCampo(o.edSemilla))
    PlatformRandom::FijarSemilla(*semilla);
  const std::vector<GrupoDeRemuestreo> grupos = GruposDeRemuestreo(op);
  std::vector<TvectorReal> columnas;
  for (int j = 1; j <= op.ListaY.Count(); ++j) columnas.push_back(op.ColumnaY(j));

  EscrituraDeRemuestreo escritura(op, o, N, m, grupos);
  std::vector<double> valores;
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    const TVectorEntero& posiciones = *grupos[g].posiciones;
    for (int j = 1; j <= op.ListaY.Count(); ++j) {
      const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
      const TvectorReal& columna = columnas[static_cast<std::size_t>(j - 1)];
      valores.resize(static_cast<std::size_t>(posiciones.Count()));
      for (int k = 1; k <= posiciones.Count(); ++k)
        valores[static_cast<std::size_t>(k - 1)] = columna.Getvalue(posiciones.Getvalue(k));
      const TRecibirMuestra recibir = [&](int numero, const TvectorReal& muestra) {
        escritura.Escribir(j, g, numero, etiqueta, muestra);
      };
      switch (o.metodo) {
        case TMetodoRemuestreo::Bootstrap:
          obtenermuestrasbootstrap(valores, N, recibir);
          break;
        case TMetodoRemuestreo::Jackknife:
          obtenermuestrasJackNiffe(valores, recibir);
          break;
        case TMetodoRemuestreo::AleatorioConReposicion:
          obtenerMuestrasAletoriasDeTamanioArbitrario(valores, N, m, recibir);
          break;
        case TMetodoRemuestreo::AleatorioSinReposicion:
          obtenerMuestrasAletoriasDeTamanioArbitrariosr(valores, N, m, recibir);
          break;
      }
    }
  }
  escritura.Terminar();
}

}  // namespace corvana
