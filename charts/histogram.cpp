// The class table of a histogram and its bars.
#include "charts/histogram.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kMaximoDeClasesAutomaticas = 25;
// Up to this many rows one tick per row; up to the next limit on two lines; beyond, 5.
constexpr int kFilasConTicksSimples = 12;
constexpr int kFilasConTicksEnDosLineas = 22;
constexpr int kTicksDeMuchasClases = 5;

// The column of a kind's bar heights and of its items' X.
struct ColumnasDelTipo {
  int altura;
  int x;
};

ColumnasDelTipo ColumnasDe(int tipo) {
  switch (tipo) {
    case htRelativa:
      return {hcFrecuenciaRelativa, hcMarcaDeClase};
    case htAbsolutaAcumulada:
      return {hcAbsolutaAcumulada, hcLimiteSuperior};
    case htRelativaAcumulada:
      return {hcRelativaAcumulada, hcLimiteSuperior};
    case htDensidad:
      return {hcDensidad, hcLimiteSuperior};
    default:
      return {hcFrecuenciaAbsoluta, hcMarcaDeClase};
  }
}

bool Acumulada(int tipo) { return tipo == htAbsolutaAcumulada || tipo == htRelativaAcumulada; }

}  // namespace

int ClasesAutomaticas(long long n) {
  // floor(log2(n + 1)) on integers: the bit width of n + 1, less one.
  const auto m = static_cast<unsigned long long>(std::max(n, 0LL)) + 1;
  return std::min(static_cast<int>(std::bit_width(m)) - 1, kMaximoDeClasesAutomaticas);
}

std::string TituloDeFrecuencia(int tipo) {
  switch (tipo) {
    case htRelativa:
      return std::string(TextoDe(Texto::HistFrecuenciaRelativa));
    case htAbsolutaAcumulada:
      return std::string(TextoDe(Texto::HistFrecAbsAcumulada));
    case htRelativaAcumulada:
      return std::string(TextoDe(Texto::HistFrecRelAcumulada));
    case htDensidad:
      return std::string(TextoDe(Texto::HistDensidad));
    default:
      return std::string(TextoDe(Texto::HistFrecuenciaAbsoluta));
  }
}

THistograma::THistograma(TGrafico* owner) : TSerie(owner) {}

THistograma::~THistograma() {
  *vivo_ = false;
  puntos.clear();
}

double THistograma::GetLimiteInferior() const {
  const double inferior = FLimiteInferior > MissingValue ? FLimiteInferior : Y.minimo();
  const double superior = FLimiteSuperior > MissingValue ? FLimiteSuperior : Y.maximo();
  // Equal limits would make classes of width 0: the lone value gets a class of width 1.
  return EsValido(inferior) && EsValido(superior) && superior <= inferior ? inferior - 0.5
                                                                          : inferior;
}

double THistograma::GetLimiteSuperior() const {
  const double inferior = FLimiteInferior > MissingValue ? FLimiteInferior : Y.minimo();
  const double superior = FLimiteSuperior > MissingValue ? FLimiteSuperior : Y.maximo();
  return EsValido(inferior) && EsValido(superior) && superior <= inferior ? superior + 0.5
                                                                          : superior;
}

bool THistograma::execute() {
  limpiar();
  const double inferior = GetLimiteInferior();
  const double superior = GetLimiteSuperior();
  // No classes at all (no observations, or a classes box at 0) would divide by 0.
  const int k = std::max(nclass, 1);
  d = (superior - inferior) / k;
  const double inicio = inferior - d;
  nclass = k + 2;
  F.dim(nclass, hcColumnas);
  for (int i = 1; i <= nclass; ++i)
    for (int j = 1; j <= hcColumnas; ++j) F.Setvalue(i, j, 0);

  // The upper limits of classes 2 .. nclass - 2; a value above them all falls in class
  // nclass - 1. The first limit at or above the value names its class, so a value on a
  // limit belongs to the class below it.
  std::vector<double> limites(static_cast<std::size_t>(std::max(nclass - 3, 0)));
  for (std::size_t q = 0; q < limites.size(); ++q)
    limites[q] = inicio + static_cast<double>(q + 2) * d;
  std::vector<double> conteo(static_cast<std::size_t>(nclass + 1), 0.0);
  const int n = Y.Count();
  for (int e = 1; e <= n; ++e) {
    const double v = Y.Getvalue(e);
    if (!EsValido(v)) continue;
    const auto donde = std::lower_bound(limites.begin(), limites.end(), v);
    conteo[static_cast<std::size_t>(2 + (donde - limites.begin()))] += Y.GetFreq(e);
  }

  double suma = 0;
  for (int i = 1; i <= nclass; ++i) suma += conteo[static_cast<std::size_t>(i)];
  const double total = std::trunc(suma);
  // A total of 0 leaves the shares and densities at 0 rather than 0/0.
  const auto parte = [total](double x) { return total != 0 ? x / total : 0.0; };
  for (int i = 1; i <= nclass; ++i) {
    const double c = conteo[static_cast<std::size_t>(i)];
    const double desde = inicio + (i - 1) * d;
    F.Setvalue(i, hcLimiteInferior, desde);
    F.Setvalue(i, hcLimiteSuperior, desde + d);
    F.Setvalue(i, hcMarcaDeClase, desde + d / 2);
    F.Setvalue(i, hcFrecuenciaAbsoluta, c);
    F.Setvalue(i, hcFrecuenciaRelativa, parte(c));
    F.Setvalue(i, hcAbsolutaAcumulada, c);
    F.Setvalue(i, hcRelativaAcumulada, parte(c));
    F.Setvalue(i, hcDensidad, total != 0 ? c / total / d : 0.0);
  }
  for (int i = 3; i <= nclass; ++i) {
    F.Setvalue(i, hcAbsolutaAcumulada,
               F.Getvalue(i, hcAbsolutaAcumulada) + F.Getvalue(i - 1, hcAbsolutaAcumulada));
    F.Setvalue(i, hcRelativaAcumulada,
               F.Getvalue(i, hcRelativaAcumulada) + F.Getvalue(i - 1, hcRelativaAcumulada));
  }

  FTipo = sthistograma;
  FConnector.Plano = plAdelante;
  FConnector.SetVisible(poligono);
  FRellenoCuerpoVisible = cuerpovisible;
  FBordeCuerpoVisible = Fseparadores;

  const ColumnasDelTipo columnas = ColumnasDe(HistogramaTipo);
  const int items = Acumulada(HistogramaTipo) ? nclass - 1 : nclass;
  PrepararParaCargarDatos(items);
  for (int i = 1; i <= items; ++i) {
    auto* barra = TItemGrafico::Create<THistogramItem>(this);
    barra->xl = F.Getvalue(i, hcLimiteInferior);
    barra->xr = F.Getvalue(i, hcLimiteSuperior);
    barra->setXX(F.Getvalue(i, columnas.x));
    barra->FDatos.Setvalue(1, F.Getvalue(i, columnas.altura));
  }

  Update();
  SetYmin(0);
  TEje& ejeX = *GetEjex();
  ejeX.LaEscala->Setdobleline(false);
  if (nclass <= kFilasConTicksSimples) {
    ejeX.FTicks = nclass;
  } else if (nclass <= kFilasConTicksEnDosLineas) {
    ejeX.FTicks = nclass;
    ejeX.LaEscala->Setdobleline(true);
  } else {
    ejeX.FTicks = kTicksDeMuchasClases;
  }
  if (MarcasDeClase) {
    FXMIN = inferior - d / 2;
    FXMAX = superior + d / 2;
  } else {
    FXMIN = inferior - d;
    FXMAX = superior + d;
    ++ejeX.FTicks;
  }
  if (FEjeY) AjustarEjes();
  return true;
}

void THistograma::AjustarEjes() {
  FEjeY->SetMin(0);
  FEjeY->SetMax(HistogramaTipo == htRelativa || HistogramaTipo == htRelativaAcumulada
                    ? Min(FYMAX, 1.0)
                    : FYMAX);
  Fowner->coordenadas->PrimerEjeY().etiqueta->SetText(TituloDeFrecuencia(HistogramaTipo));
  TEje& ejeX = *GetEjex();
  ejeX.SetMin(FXMIN);
  ejeX.SetMax(FXMAX);
  VentanaDeGraficosEnlazada().MostrarLimitesDeEjes(FEjeY->FMin, FEjeY->FMax, ejeX.FMin, ejeX.FMax);
}

void THistograma::Show(TCanvas& canvas) {
  TSerie::Show(canvas);
  MostrarAjuste(canvas);
}

}  // namespace corvana
