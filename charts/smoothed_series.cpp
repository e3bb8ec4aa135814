/*
 * Runs a smoothing method over the Y and X columns of datos and turns the result into scatter
 * items. Settiposuavizado picks the smoother and ties it to the matrix, suavizar passes it the
 * parameters and runs it, and execute or Show copies the rows into items. Fsuavizada tells Show
 * whether the values are current; choosing another method does not clear it, so a caller that
 * wants the new curve drawn has to.
 */
#include "charts/smoothed_series.h"

#include <algorithm>

#include "charts/axis.h"
#include "charts/chart_numerics.h"
#include "charts/exponential_smoother.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/local_regression_smoother.h"
#include "charts/moving_smoother.h"
#include "charts/polynomial_smoother.h"
#include "charts/scale.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

// The highest degree of the polynomial smoother.
constexpr int kGradoMaximo = 15;

}  // namespace

TSerieSuavizada::TSerieSuavizada(TGrafico* owner) : TSerie(owner) {
  // Set directly rather than through SetTipo, so the defaults of the kind are not applied here.
  FTipo = stSmootedScatterPlot;
  datos.dim(0, 2);
  Settiposuavizado(stPolinomio);
}

TSerieSuavizada::~TSerieSuavizada() = default;

std::unique_ptr<TSuavizador> CrearSuavizador(int metodo) {
  switch (metodo) {
    case stMediaMovil:
    case stMediaMovilNoCentrada:
      return std::make_unique<TMediaMovilSmooth>();
    case stMedianaMovil:
    case stMedianaMovilNoCentrada:
      return std::make_unique<TMedianaMovilSmooth>();
    case stExponencial:
    case stDobleExponencial:
    case stHolt:
      return std::make_unique<TExponencialSmooth>();
    case stRegLocPonderada:
      return std::make_unique<TLocalWeightedRegressionSmooth>();
    case stPolinomio:
      return std::make_unique<TpolinomialSmooth>();
    default:
      throw ErrorDeIndice(metodo);
  }
}

void TSerieSuavizada::Settiposuavizado(int metodo) {
  // Made before any member changes, so that an unknown method throws with the old smoother and
  // method still in place.
  std::unique_ptr<TSuavizador> nuevo = CrearSuavizador(metodo);
  // The smoother works on the series' own matrix through this pointer and must not outlive the
  // series.
  nuevo->Data = &datos;
  suavizador = std::move(nuevo);
  FTipoSuavizado = static_cast<TSuavizado>(metodo);
}

void TSerieSuavizada::suavizar() {
  // The casts below rely on FTipoSuavizado matching the class of suavizador, which holds because
  // Settiposuavizado sets both together.
  switch (FTipoSuavizado) {
    case stMediaMovil:
    case stMedianaMovil:
    case stMediaMovilNoCentrada:
    case stMedianaMovilNoCentrada: {
      auto& movil = static_cast<TMovilSmooth&>(*suavizador);
      const bool centrada = FTipoSuavizado == stMediaMovil || FTipoSuavizado == stMedianaMovil;
      // The initial FPE1 of 1 is too small for a window, so it becomes 3 when centred and 2
      // otherwise.
      movil.periodo = std::max(FPE1, centrada ? 3 : 2);
      movil.centrada = centrada;
      break;
    }
    case stExponencial:
    case stDobleExponencial:
    case stHolt: {
      auto& exponencial = static_cast<TExponencialSmooth&>(*suavizador);
      // Numbers the three methods from 1: stDobleExponencial is 5 and stExponencial 4, which gives
      // 2.
      exponencial.tipo = FTipoSuavizado - stExponencial + 1;
      exponencial.alfa = FPR1;
      if (FTipoSuavizado != stExponencial) exponencial.gama = FPR2;
      break;
    }
    case stRegLocPonderada:
      static_cast<TLocalWeightedRegressionSmooth&>(*suavizador).f = FPR1;
      break;
    case stPolinomio:
      // Keeps the degree within 0 .. 15: a request for 20 runs with 15, and -3 with 0.
      static_cast<TpolinomialSmooth&>(*suavizador).grado =
          std::min(kGradoMaximo, std::max(FPE1, 0));
      break;
  }
  suavizador->execute();
  Fsuavizada = true;
}

void TSerieSuavizada::PonerEnItem(TItemGrafico& item, int fila) const {
  const double x = datos.Getvalue(fila, 2);
  item.setXX(x);
  item.FDatos.Setvalue(1, datos.GetColumns() >= 3 ? datos.Getvalue(fila, 3) : MissingValue);
  const TEje& ejeX = *GetEjex();
  if (ejeX.LaEscala->FEscalaTipo == tdCategoria) {
    // The rounded X is a 0-based index into the categories; a missing X becomes -1 and, like an
    // index past the end, gives an empty label.
    const int i = EsValido(x) ? Round(x) : -1;
    const auto& lista = ejeX.ListaCategorias;
    item.SetXlabel(i >= 0 && i < static_cast<int>(lista.size()) ? lista[static_cast<std::size_t>(i)]
                                                                : std::string());
  }
}

void TSerieSuavizada::execute() {
  suavizar();
  // Counted after smoothing, because a smoother's PrepararDatos can delete unusable rows and
  // reorder the rest.
  const int filas = datos.GetRows();
  PrepararParaCargarDatos(filas);
  for (int i = 1; i <= filas; ++i) {
    auto* item = TItemGrafico::Create<TScatterplotItem>(this);
    PonerEnItem(*item, i);
    item->FCasos.Setvalue(1, static_cast<double>(datos.GetCaso(i, 2)));
    item->SetRotulo(std::string());
  }
  Update();
}

void TSerieSuavizada::Show(TCanvas& canvas) {
  // This also sets Fsuavizada, so the block below does not smooth a second time.
  if (Count() == 0) execute();
  if (!Fsuavizada) {
    suavizar();
    std::vector<int> validas;
    for (int i = 1; i <= datos.GetRows(); ++i)
      if (datos.GetColumns() >= 3 && EsValido(datos.Getvalue(i, 3))) validas.push_back(i);
    // Existing items are reused and only the difference is added or removed at the end. With 10
    // rows whose first and last values are missing, 8 items remain and item 0 takes row 2.
    const int m = static_cast<int>(validas.size());
    while (Count() < m) TItemGrafico::Create<TScatterplotItem>(this);
    while (Count() > m) Items.pop_back();
    for (int k = 0; k < m; ++k) PonerEnItem(*Item(k), validas[static_cast<std::size_t>(k)]);
    Update();
  }
  TSerie::Show(canvas);
}

}  // namespace corvana
