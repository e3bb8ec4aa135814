// The linear regression run: the passes over simple regressions and dependent variables, the
// loading of one design, the estimation or selection, and the saved columns.
#include "stats/models/linear_regression_run.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "stats/models/regression_threads.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Labels of saved columns are built within this many characters.
constexpr int kAnchoDeEtiqueta = 35;

// v to the power j, formed in extended precision and rounded once, so that a high power keeps
// the accuracy of the value it comes from.
double Potencia(long double v, int j) {
  long double r = 1;
  for (int k = 0; k < j; ++k) r *= v;
  return static_cast<double>(r);
}

}  // namespace

void TRegresionLineal::ConfigurarOperador(TOperGen& op) {
  op.Algoritmo = [this](TOperGen& o) { MetodoAlgoritmo(o); };
  op.HelpJump = TextoDe(Texto::RegLinAyuda);
  op.GraphicMethod = false;
  op.OpcionesSelector = TopcionesSelector{TOpSel::Woptativas};
  op.MethodTitle = TextoDe(Texto::RegLinTitulo);
  op.MethodNickName = TextoDe(Texto::RegLinApodo);
  op.SetYlabel(std::string(TextoDe(Texto::VariableDependiente)));
  op.SetXlabel(std::string(TextoDe(Texto::Regresoras)));
  op.SetWLabel(std::string(TextoDe(Texto::RegLinPesos)));
}

std::vector<std::string> TRegresionLineal::NombresDeColumnas(
    const TOperGen& op, const std::vector<TEntradaRegresora>& entradas, bool constante,
    bool atkinson, std::vector<int>* entradaDeColumna) {
  std::vector<std::string> nombres;
  std::vector<int> entradaDe;
  if (constante) {
    nombres.emplace_back(TextoDe(Texto::RegLinConstante));
    entradaDe.push_back(-1);
  }
  for (std::size_t e = 0; e < entradas.size(); ++e) {
    const TIndice& ind = entradas[e].indice;
    if (ind.EsNumerica()) {
      const std::string etiqueta = op.LeerListaXEtiqueta(ind.Indice - 1);
      for (int j = 1; j <= ind.Orden; ++j) {
        nombres.push_back(j == 1 ? etiqueta : etiqueta + "^" + std::to_string(j));
        entradaDe.push_back(static_cast<int>(e));
      }
    } else if (ind.EsCategorica()) {
      const TGrilla* tabla = op.FuenteDatos();
      for (int j = 0; j < ind.Orden; ++j) {
        std::string nombre;
        if (tabla != nullptr && ind.LookUp >= 1) {
          const ListaDeCategorias& categorias = tabla->LeerCategorias(ind.LookUp);
          if (j < categorias.Count()) nombre = categorias.Strings(j);
        }
        nombres.push_back(nombre);
        entradaDe.push_back(static_cast<int>(e));
      }
    }
  }
  if (atkinson) {
    nombres.emplace_back(TextoDe(Texto::RegLinAtkinson));
    entradaDe.push_back(-1);
  }
  if (entradaDeColumna != nullptr) *entradaDeColumna = std::move(entradaDe);
  return nombres;
}

void TRegresionLineal::ArmarListaAmpliada(TOperGen& op, bool constante, bool atkinson) {
  ListaXampliada = NombresDeColumnas(op, entradas_, constante, atkinson, &EntradaDeColumna);
}

void TRegresionLineal::CargarDatos(TOperGen& op, int y) {
  TLinearRegressionModel& m = *Modelo;
  const int n = op.RegistrosDe.Count();
  const bool constante = opciones.cbConstante;
  const bool atkinson = opciones.cbAtkinsons;
  const bool pesos = op.ListaW.Count() > 0;

  // Without pure error no case shares its group, which is what an empty list of groups says.
  m.Fgrupo.dim(opciones.cbErrorPuro ? n : 0);
  if (opciones.cbErrorPuro) {
    op.IdentificarTratamientosyGenerarIndices();
    for (int i = 1; i <= n; ++i) m.Fgrupo.Setvalue(i, op.IndiceTrat.Getvalue(i) + 1);
  }

  ArmarListaAmpliada(op, constante, atkinson);
  const int p = static_cast<int>(ListaXampliada.size());
  // Column by column: each entry's value once per row, its powers or indicators into the
  // design's arrays. A row with a missing value keeps the cells dim left and leaves the fit.
  // Each entry is read on its own thread, the response and the weights (and the constant) on
  // one more: the table's readers only read, and each task sizes and writes its own columns,
  // so that the pages of a large design are first touched on several threads too.
  m.FX.dim(0, p);
  std::vector<std::atomic<bool>> excluido(static_cast<std::size_t>(n));
  struct EntradaPorLeer {
    const TIndice* indice;
    int columna;  // its first column in the design
  };
  std::vector<EntradaPorLeer> porLeer;
  std::vector<bool> porTarea(static_cast<std::size_t>(p), false);
  int c = constante ? 2 : 1;
  if (constante) porTarea[0] = true;
  for (const TEntradaRegresora& e : entradas_) {
    const TIndice& ind = e.indice;
    if (ind.EsNumerica() || ind.EsCategorica()) {
      porLeer.push_back({&ind, c});
      for (int j = 0; j < ind.Orden; ++j) porTarea[static_cast<std::size_t>(c + j - 1)] = true;
    }
    c += ind.Orden;
  }
  for (int j = 1; j <= p; ++j)
    if (!porTarea[static_cast<std::size_t>(j - 1)]) m.FX.GetCol(j).dim(n);
  // A categorical entry's codes come from its column's category cache, which is built on
  // first use, writing the column and showing the busy cursor: neither may happen on a worker
  // thread. Naming the indicators has normally built it already; this makes sure every cache
  // the tasks read is there before they start.
  if (TGrilla* tabla = op.FuenteDatos())
    for (const EntradaPorLeer& e : porLeer)
      if (e.indice->EsCategorica())
        if (const int columna = op.ColumnaX(e.indice->Indice); tabla->LeerColumnas(columna))
          tabla->LeerCategorias(columna);
  // FY and FW are the last task's alone; the rows that a regressor leaves out follow once
  // every task has ended.
  hilos::EnParalelo(porLeer.size() + 1, [&](std::size_t t) {
    if (t == porLeer.size()) {
      if (constante) {
        m.FX.GetCol(1).dim(n);
        const std::span<double> uno = m.FX.Valores(1);
        std::fill(uno.begin(), uno.end(), 1.0);
      }
      m.FY.dim(n);
      m.FW.dim(n);
      for (int i = 1; i <= n; ++i) {
        const double yi = op.LeerDatosY(i, y);
        const double wi = pesos ? op.LeerDatosW(i, 1) : 1;
        const bool fuera = !EsValido(yi) || !EsValido(wi);
        m.FY.Setvalue(i, fuera ? MissingValue : yi);
        m.FW.Setvalue(i, fuera ? 0 : wi);
      }
      return;
    }
    const TIndice& ind = *porLeer[t].indice;
    std::vector<std::span<double>> columnas;
    for (int j = 0; j < ind.Orden; ++j) {
      m.FX.GetCol(porLeer[t].columna + j).dim(n);
      columnas.push_back(m.FX.Valores(porLeer[t].columna + j));
    }
    for (int i = 1; i <= n; ++i) {
      const auto ii = static_cast<std::size_t>(i - 1);
      const double v = op.LeerDatosX(i, ind.Indice);
      if (!EsValido(v)) {
        excluido[ii].store(true, std::memory_order_relaxed);
        continue;
      }
      for (int j = 1; j <= ind.Orden; ++j)
        columnas[static_cast<std::size_t>(j - 1)][ii] =
            ind.EsCategorica() ? (v == j - 1 ? 1 : 0) : Potencia(v, j);
    }
  });
  for (int i = 1; i <= n; ++i) {
    if (!excluido[static_cast<std::size_t>(i - 1)].load(std::memory_order_relaxed)) continue;
    m.FY.Setvalue(i, MissingValue);
    m.FW.Setvalue(i, 0);
  }

  if (atkinson) {
    // The constructed variable y(ln(y/g) - 1) with g the geometric mean of the response over
    // the cases in the fit; a response at or below zero has no logarithm and fails the run.
    long double logaritmos = 0;
    int casos = 0;
    for (int i = 1; i <= n; ++i) {
      if (!(m.FW.Getvalue(i) > 0)) continue;
      const double yi = m.FY.Getvalue(i);
      if (!(yi > 0)) throw std::domain_error("Atkinson: response not positive");
      logaritmos += std::log(static_cast<long double>(yi));
      ++casos;
    }
    if (casos > 0) {
      const long double g = std::exp(logaritmos / casos);
      const std::span<double> columna = m.FX.Valores(p);
      for (int i = 1; i <= n; ++i) {
        const long double yi = m.FY.Getvalue(i);
        const bool enElAjuste = m.FW.Getvalue(i) > 0;
        columna[static_cast<std::size_t>(i - 1)] =
            enElAjuste ? static_cast<double>(yi * (std::log(yi / g) - 1)) : 0;
      }
    } else {
      ListaXampliada.pop_back();
      EntradaDeColumna.pop_back();
      m.FX.DeleteColumn(p);
    }
  }

  if (opciones.cbRegresorasCentradas) {
    int c = constante ? 2 : 1;
    for (const TEntradaRegresora& e : entradas_) {
      const TIndice& ind = e.indice;
      if (!ind.EsNumerica()) {
        if (ind.EsCategorica() || ind.Orden > 0) c += ind.Orden;
        continue;
      }
      if (ind.Orden < 1) continue;
      std::vector<std::span<double>> columnas;
      for (int j = 0; j < ind.Orden; ++j) columnas.push_back(m.FX.Valores(c + j));
      long double suma = 0;
      int casos = 0;
      for (int i = 1; i <= n; ++i) {
        if (!(m.FW.Getvalue(i) > 0)) continue;
        suma += columnas[0][static_cast<std::size_t>(i - 1)];
        ++casos;
      }
      const long double media = casos > 0 ? suma / casos : 0;
      // Every case with a value is centred, those out of the fit too, so that its saved
      // prediction uses the same powers as the coefficients.
      for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const double x = columnas[0][i];
        if (!EsValido(x)) continue;
        for (int j = ind.Orden; j >= 1; --j)
          columnas[static_cast<std::size_t>(j - 1)][i] = Potencia(x - media, j);
      }
      c += ind.Orden;
    }
  }
  m.FX.ResetearFlags();
  NumeroTotalDevariables = m.FX.GetColumns();
}

void TRegresionLineal::ReasociarColumnas(const std::vector<std::string>& antes,
                                         const std::vector<int>& entradas) {
  std::vector<bool> usado(antes.size(), false);
  EntradaDeColumna.clear();
  for (const std::string& nombre : ListaXampliada) {
    int entrada = -1;
    for (std::size_t k = 0; k < antes.size(); ++k) {
      if (usado[k] || antes[k] != nombre) continue;
      usado[k] = true;
      entrada = entradas[k];
      break;
    }
    EntradaDeColumna.push_back(entrada);
  }
}

std::vector<std::vector<int>> TRegresionLineal::ColumnasPorEntrada() const {
  std::vector<std::vector<int>> grupos(entradas_.size());
  for (std::size_t k = 0; k < EntradaDeColumna.size(); ++k)
    if (EntradaDeColumna[k] >= 0)
      grupos[static_cast<std::size_t>(EntradaDeColumna[k])].push_back(static_cast<int>(k) + 1);
  return grupos;
}

int TRegresionLineal::ColumnaAtkinson() const {
  if (!opciones.cbAtkinsons || ListaXampliada.empty()) return 0;
  const std::string atkinson(TextoDe(Texto::RegLinAtkinson));
  for (std::size_t k = 0; k < ListaXampliada.size(); ++k)
    if (EntradaDeColumna[k] < 0 && ListaXampliada[k] == atkinson) return static_cast<int>(k) + 1;
  return 0;
}

void TRegresionLineal::MetodoAlgoritmo(TOperGen& op) {
  Modelo = std::make_unique<TLinearRegressionModel>(&op);
  Modelo->ModeloTipo = TmodeloTipo::Regresion;
  Modelo->FMinimosCuadradosPonderados = op.ListaW.Count() > 0;
  ListaXampliada.clear();
  EntradaDeColumna.clear();
  struct Liberar {
    TRegresionLineal& r;
    ~Liberar() {
      r.Modelo.reset();
      r.ListaXampliada.clear();
      r.EntradaDeColumna.clear();
      r.entradas_.clear();
    }
  } liberar{*this};

  if (!op.AlgoritmoEjecutado) {
    op.Estado = !MostrarDialogo || MostrarDialogo(op) ? 0 : 1;
    encabezadoSoloCoeficientes_ = false;
  }
  if (op.Estado != 0) return;

  Modelo->setConstant(opciones.cbConstante);
  const bool simples = opciones.cbTodasLasRegresionesSimples;
  const int pasadas = simples ? std::max(static_cast<int>(ListBoxZAmpliada.size()) - 1, 0) + 1 : 1;
  const TMetodoDeSeleccion metodo = opciones.rgMetodoDeSeleccion;
  std::string mensajeDeFallo;  // the message of the last pass that failed
  for (int r = 0; r < pasadas; ++r) {
    for (int y = 1; y <= op.ListaY.Count(); ++y) {
      op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
      if (op.RegistrosDe.Count() > 0) {
        if (simples) {
          entradas_.clear();
          if (static_cast<std::size_t>(r) < ListBoxZAmpliada.size())
            entradas_.push_back(ListBoxZAmpliada[static_cast<std::size_t>(r)]);
        } else {
          entradas_ = ListBoxZAmpliada;
        }
        CargarDatos(op, y);
        Modelo->xeyestandarizados = false;
        op.ErrorMessage = TextoDe(Texto::RegLinSingular);
        if (simples && !entradas_.empty())
          op.ErrorMessage += Formatear(Texto::RegLinEntreParentesis, entradas_.front().etiqueta);
        pParaRetener_ = StrToFloat(opciones.edPParaRetener);
        pParaEntrar_ = StrToFloat(opciones.edPParaEntrar);
        const std::vector<std::string> antes = ListaXampliada;
        const std::vector<int> entradasAntes = EntradaDeColumna;
        try {
          switch (metodo) {
            case TMetodoDeSeleccion::Ninguno:
              // A pass that fits does not clear the failure of an earlier one.
              if (!Modelo->EstimarMC()) op.Error = true;
              break;
            case TMetodoDeSeleccion::Backward:
              Modelo->BackwardSelection(ListaXampliada, pParaRetener_);
              break;
            case TMetodoDeSeleccion::Forward:
              Modelo->ForwardSelection(ListaXampliada, pParaEntrar_, pParaRetener_);
              break;
            case TMetodoDeSeleccion::Stepwise:
              Modelo->StepWiseSelection(ListaXampliada, pParaEntrar_, pParaRetener_);
              break;
            case TMetodoDeSeleccion::TodosLosModelosPosibles:
              Modelo->TodosLosModelosPosibles(ListaXampliada, opciones.seNMModelos,
                                              opciones.rgCriterioSeleccionTodosModelosPosibles);
              break;
          }
        } catch (...) {
          // Whether a model exists is read from the model itself.
        }
        if (metodo == TMetodoDeSeleccion::TodosLosModelosPosibles) {
          // The search's report is the whole output of this response.
          op.AlgoritmoEjecutado = true;
          continue;
        }
        if (metodo != TMetodoDeSeleccion::Ninguno) ReasociarColumnas(antes, entradasAntes);
      }
      op.AlgoritmoEjecutado = true;
      bool fallo = false;
      if (Modelo->FEstimado) {
        if (opciones.cbSoloCoeficientes)
          MostrarCoeficientesenColumnas(op, y);
        else
          Informe(op, y);
        GuardarColumnas(op, y);
      } else {
        op.Resultado->Warning(op.ErrorMessage);
        op.Error = true;
        fallo = true;
      }
      if (fallo) {
        if (ShowErrorMessage) {
          const std::string regresora =
              simples && !entradas_.empty() ? entradas_.front().etiqueta : std::string();
          op.ErrorMessage = op.ClaveActiva() + "-" + regresora + ":" +
                            op.LeerListaYEtiqueta(y - 1) + ": " + op.ErrorMessage;
        }
        mensajeDeFallo = op.ErrorMessage;
      }
    }
  }
  // A later pass that succeeded does not replace the report of the one that failed.
  if (op.Error && !mensajeDeFallo.empty()) op.ErrorMessage = mensajeDeFallo;
  if ((op.Claves.empty() || !op.SiguenParticionesConRegistros(op.ClaveActiva())) &&
      op.Resultado->TablaAbierta())
    op.Resultado->EndTable();
}

void TRegresionLineal::GuardarColumnas(TOperGen& op, int y) {
  TLinearRegressionModel& m = *Modelo;
  const bool o = opciones.cbSobreEscribir;
  const std::string ylab = op.LeerListaYEtiqueta(y - 1);
  const auto nombre = [&](IdTexto prefijo) {
    return PrepararEtiqueta(ylab, std::string(TextoDe(prefijo)), 1, kAnchoDeEtiqueta);
  };
  if (opciones.cbResiduos) m.GrabarResiduos(nombre(Texto::RegLinGuardarResiduos), o);
  if (opciones.cbResiduosJackknife)
    m.GrabarResiduosJackniffe(nombre(Texto::RegLinGuardarJackknife), o);
  if (opciones.cbREstudentizado)
    m.GrabarREstudentizados(nombre(Texto::RegLinGuardarEstudentizados), o);
  if (opciones.cbREXS) m.GrabarREXS(nombre(Texto::RegLinGuardarExtEstudentizados), o);
  if (opciones.cbpredicho) m.GrabarPredicho(nombre(Texto::RegLinGuardarPredichos), o);
  if (opciones.cbLeverage) m.GrabarLeverage(nombre(Texto::RegLinGuardarLeverage), o);
  if (opciones.cbDCook) m.GrabarDCook(nombre(Texto::RegLinGuardarCook), o);
  if (opciones.cbIConfianza) m.GrabarIntervaloDeConfianza(ylab, o, opciones.seConfianza);
  if (opciones.CbIPrediccion) m.GrabarIntervaloDePrediccion(ylab, o, opciones.seConfianza);
  if (opciones.cbRParcial) GrabarResiduosParciales(op, ylab);
  const bool alguna = opciones.cbResiduos || opciones.cbResiduosJackknife ||
                      opciones.cbREstudentizado || opciones.cbREXS || opciones.cbpredicho ||
                      opciones.cbLeverage || opciones.cbDCook || opciones.cbIConfianza ||
                      opciones.CbIPrediccion || opciones.cbRParcial;
  if (alguna && op.FuenteDatos() != nullptr) op.FuenteDatos()->AjustarAnchoVentana();
}

void TRegresionLineal::GrabarResiduosParciales(TOperGen& op, const std::string& ylab) {
  TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr) return;
  TLinearRegressionModel& m = *Modelo;
  const int n = std::min(op.RegistrosDe.Count(), m.FX.GetRows());
  for (int k = 1; k <= m.GetP(); ++k) {
    if (m.getConstant() && k == 1) continue;
    const std::string nombre = PrepararEtiqueta(std::string(TextoDe(Texto::RegLinGuardarParcial)) +
                                                    ListaXampliada[static_cast<std::size_t>(k - 1)],
                                                PrimerosCaracteres(ylab, 5), 1, kAnchoDeEtiqueta);
    int j = -1;
    if (opciones.cbSobreEscribir)
      for (int c = 1; c <= tabla->LeerNroCampos() && j < 0; ++c)
        if (tabla->LeerEtiqueta(c) == nombre) j = c;
    if (j < 0) {
      tabla->AgregarColumna(tdReal);
      j = tabla->LeerNroCampos();
      tabla->GrabarEtiqueta(j, nombre);
    }
    for (int i = 1; i <= n; ++i) {
      const Row fila{op.RegistrosDe.Getvalue(i)};
      const double r = m.FW.Getvalue(i) > 0 ? m.GetRParcial(i, k) : MissingValue;
      tabla->grabarceldadirecta(
          fila, Col{j}, EsValido(r) ? RtlFormat::EscribirGeneral(r, currentdecimalseparator) : "");
    }
    tabla->AjustarAnchoColumna(j);
  }
}

}  // namespace corvana
