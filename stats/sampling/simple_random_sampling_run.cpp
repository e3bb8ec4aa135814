#include "stats/sampling/simple_random_sampling_run.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "core/ui_services.h"
#include "stats/sampling/simple_random_sampling.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

namespace {

void Encabezado(TOperGen& op, const TOpcionesMAS& o, bool subdominios) {
  TResultado& r = *op.Resultado;
  r.SubTitle(std::string(TextoDe(Texto::MasSubtitulo)));
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  if (subdominios) r.AddStr(std::string(TextoDe(Texto::MasSubdominio)));
  r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoVariable)));
  r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadoN)));
  r.AddStr(std::string(TextoDe(Texto::MuestreoEncabezadon)));
  AgregarEncabezadoDeEstimacion(r, o.estimacion);
}

// The population size the text gives, 0 (infinite) when it is no number.
double TamanioPoblacional(const std::string& texto) {
  return EsUnNumero(texto) ? StrToFloat(texto) : 0;
}

}  // namespace

void MuestreoAleatorioSimple(TOperGen& op, const TOpcionesMAS& o, TDisposicionMAS& disposicion) {
  op.IdentificarTratamientosyGenerarIndices();
  const TListaTratamientos& subdominios = op.ListaTratamientos;
  const int S = subdominios.Count();
  if (!op.AlgoritmoEjecutado) {
    disposicion.columnaDeSubdominio = S > 1;
    Encabezado(op, o, disposicion.columnaDeSubdominio);
    op.AlgoritmoEjecutado = true;
  }
  TResultado& r = *op.Resultado;
  const TOpcionesDeEstimacion& e = o.estimacion;
  const int registros = op.RegistrosDe.Count();
  const std::vector<std::int32_t> f = FrecuenciasDeRegistros(op);
  // A subdomain whose column of a variable is empty leaves the list for the following
  // variables too.
  std::vector<bool> activo(static_cast<std::size_t>(S), true);
  // Column 0 is the whole sample, column k + 1 the subdomain at position k; each holds only
  // its own valid values.
  std::vector<TvectorReal> columnas(static_cast<std::size_t>(S) + 1);
  const bool conTamanio = EsUnNumero(o.tamanioPoblacional);
  const double N = TamanioPoblacional(o.tamanioPoblacional);
  const std::string clave = op.ClaveActiva();

  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    for (TvectorReal& c : columnas) c.dim(0);
    for (int i = 1; i <= registros; ++i) {
      const std::int32_t fi = f[static_cast<std::size_t>(i - 1)];
      if (fi <= 0) continue;
      const double y = op.LeerDatosY(i, j);
      if (!EsValido(y)) continue;
      const auto agregar = [y, fi](TvectorReal& c) {
        const int k = c.Count() + 1;
        c.Setvalue(k, y);
        c.SetFreq(k, fi);
      };
      agregar(columnas[0]);
      const int t = op.IndiceTrat.Getvalue(i);
      if (t >= 0 && activo[static_cast<std::size_t>(t)])
        agregar(columnas[static_cast<std::size_t>(t) + 1]);
    }
    for (int t = 0; t < S; ++t)
      if (columnas[static_cast<std::size_t>(t) + 1].NumeroDeObservaciones() == 0)
        activo[static_cast<std::size_t>(t)] = false;
    if (EsDeExitos(e.caracteristica)) {
      Dicotomizar(columnas[0], e.criterioDeExito, e.umbral);
      for (int t = 0; t < S; ++t)
        if (activo[static_cast<std::size_t>(t)])
          Dicotomizar(columnas[static_cast<std::size_t>(t) + 1], e.criterioDeExito, e.umbral);
    }

    // Every column of the variable is corrected by the sample's own fraction of the
    // population: a subdomain's estimated size is n_c · N / n_T, so its fraction is n_T / N
    // too, never n_c / N.
    const double nT = columnas[0].NumeroDeObservaciones();
    double FC = 1;
    if (conTamanio) {
      if (nT > N)
        Ui().Error(std::string(TextoDe(Texto::MasMuestraMayorQuePoblacion)));
      else
        FC = 1 - nT / N;
    }

    const auto fila = [&](int columna, const std::string& subdominio) {
      const TvectorReal& datos = columnas[static_cast<std::size_t>(columna)];
      TMuestreoAleatorioSimple m;
      m.data = &datos;
      m.N = N;
      m.nmuestratotal = nT;
      m.FC = FC;
      m.confianza = e.confianza;
      m.Estadistico = static_cast<int>(e.caracteristica);
      m.execute();
      r.InsertNewTableRow();
      r.AddClaves(clave);
      if (disposicion.columnaDeSubdominio) r.AddStr(subdominio);
      r.AddStr(op.LeerListaYEtiqueta(j - 1));
      const double nc = datos.NumeroDeObservaciones();
      if (N <= 0)
        r.AddStr(std::string(TextoDe(Texto::MuestreoPoblacionInfinita)));
      else
        AgregarTamanio(r, nc == nT ? N : nc * N / nT);
      r.AddInt(static_cast<int>(nc));
      AgregarCeldasDeEstimacion(r, e, m);
    };
    const auto etiqueta = [&](int t) { return EtiquetaDeTratamiento(subdominios.Strings(t)); };

    if (S <= 1) {
      // One subdomain holds the whole sample, except records whose classification is
      // missing.
      const bool propia = S == 1 && activo[0];
      fila(propia ? 1 : 0, S == 1 ? etiqueta(0) : std::string(TextoDe(Texto::MuestreoTodos)));
    } else {
      fila(0, std::string(TextoDe(Texto::MuestreoTodos)));
      // Under a header without the subdomain column (the run's first partition had a
      // single one) only the whole sample can be shown.
      if (disposicion.columnaDeSubdominio)
        for (int t = 0; t < S; ++t)
          if (activo[static_cast<std::size_t>(t)]) fila(t + 1, etiqueta(t));
      if (j < op.ListaY.Count()) r.InsertEmptyRow();
    }
  }

  TerminarParticion(op, true);
}

}  // namespace corvana
