#include "datamgmt/formula_calculator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/errors.h"
#include "core/formula/formula_catalogue.h"
#include "core/formula/user_function.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/formula_binding.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/table/variable_ranges.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// Cells are handed to the table in blocks of this many rows, so that a long column needs no
// text of every row at once.
constexpr std::size_t kFilasPorBloqueDeCalculo = 65536;

// Each quoted text of the expression replaced by its day number, the pieces around the
// quotes trimmed; nothing when a quoted text is no date, which is then left in `noFecha`.
std::optional<std::string> FechasComoDias(const std::string& expresion, std::string& noFecha) {
  if (expresion.find('"') == std::string::npos) return expresion;
  std::string resultado;
  std::size_t inicio = 0;
  bool entreComillas = false;
  while (inicio <= expresion.size()) {
    std::size_t fin = expresion.find('"', inicio);
    if (fin == std::string::npos) fin = expresion.size();
    std::string pieza = expresion.substr(inicio, fin - inicio);
    if (entreComillas) {
      std::string fecha = pieza;
      const std::optional<double> dia =
          EsUnaFecha(fecha) ? RtlFormat::TextoAFecha(fecha, MisFormatingSettings) : std::nullopt;
      if (!dia) {
        noFecha = pieza;
        return std::nullopt;
      }
      pieza = RtlFormat::EscribirGeneral(*dia, currentdecimalseparator);
    }
    resultado += SacarEspacio(pieza);
    entreComillas = !entreComillas;
    inicio = fin + 1;
  }
  return resultado;
}

// The column number n of a target "%n", 0 when the target is no such text.
int NumeroDeColumnaDelDestino(const std::string& destino) {
  if (destino.size() < 2 || destino.front() != '%') return 0;
  int n = 0;
  const char* fin = destino.data() + destino.size();
  const auto [p, ec] = std::from_chars(destino.data() + 1, fin, n);
  return ec == std::errc() && p == fin ? n : 0;
}

// The column a command writes: the column of that label (the case-number column "Caso" is no
// data column, so a column of that label is made), else the column "%n" names, else a new
// column labelled with the target.
int ColumnaDelDestino(TGrilla& t, const std::string& destino, TTipoDato tipo) {
  if (const int j = t.IndiceDe(destino, 2); j >= 1) return j;
  if (const int n = NumeroDeColumnaDelDestino(destino); n >= 1 && n <= t.LeerNroCampos()) return n;
  t.AgregarColumna(tdIndefinido);
  const int j = t.LeerNroCampos();
  if (tipo == tdEntero) t.GrabarDecimales(j, 0);
  t.GrabarEtiqueta(j, destino);
  return j;
}

// The open undo step keeps the column's attributes as they stand, so that undoing the
// command gives back its type and formula with its cells.
void GuardarAtributosParaDeshacer(TGrilla& t, int j) {
  if (t.FUndo && t.UndobufferList)
    if (TUndoBuffer* paso = t.UndobufferList->bufferactivo()) paso->agregaratributodelacolumna(j);
}

}  // namespace

// The column binding of one command: a column is read once, the first time a name binds to
// it, and every row then takes its value from that reading.
class TCalculadoraDeFormulas::ColumnasLeidas final : public EnlaceDeNombres {
 public:
  explicit ColumnasLeidas(const TGrilla* tabla) : tabla_(tabla) {}

  void buscarEnLosDatos(const std::string& nombre, double& valor, int fila,
                        TFatExpression& expresion) const override {
    auto it = valores_.find(nombre);
    if (it == valores_.end()) {
      corvana::buscarEnLosDatos(nombre, valor, fila, expresion, tabla_);
      const auto columna = expresion.SimbolosIdenficados.find(nombre);
      if (expresion.missingname() || columna == expresion.SimbolosIdenficados.end()) return;
      it = valores_.emplace(nombre, Leer(columna->second)).first;
    }
    expresion.missingname(false);
    const std::vector<double>& v = it->second;
    valor = fila >= 1 && static_cast<std::size_t>(fila) <= v.size()
                ? v[static_cast<std::size_t>(fila - 1)]
                : MissingValue;
  }

 private:
  std::vector<double> Leer(int j) const {
    const int n = tabla_->LeerNroRegistros();
    if (filas_.size() != static_cast<std::size_t>(n)) {
      filas_.resize(static_cast<std::size_t>(n));
      std::iota(filas_.begin(), filas_.end(), 1);
    }
    std::vector<double> v(static_cast<std::size_t>(n), MissingValue);
    tabla_->LeerValores(Col{j}, filas_, v);
    return v;
  }

  const TGrilla* tabla_;
  mutable std::vector<int> filas_;
  mutable std::unordered_map<std::string, std::vector<double>> valores_;
};

std::vector<int> ColumnasDeLaCalculadora(const TGrilla& tabla) {
  std::vector<int> columnas;
  for (int j = 1; j <= tabla.LeerNroCampos(); ++j) {
    const TTipoDato tipo = tabla.LeerTipoDato(j);
    if (tabla.getvisible(j) && tipo != tdIndefinido) columnas.push_back(j);
  }
  return columnas;
}

std::vector<std::string> ComandosDeLaLista(const std::string& texto) {
  std::vector<std::string> comandos;
  for (std::string& linea : PartirEnLineas(texto))
    if (!StringVacio(linea)) comandos.push_back(std::move(linea));
  return comandos;
}

TCalculadoraDeFormulas::TCalculadoraDeFormulas()
    : columnas_(std::make_unique<ColumnasLeidas>(nullptr)) {
  EvaluadorDeFormulas.OnEvaluate([this](TFatExpression& sender, const std::string& nombre,
                                        const std::vector<double>& argumentos, int cantidad,
                                        double& valor, bool& hecho) {
    EvaluadorDeFormulasEvaluate(sender, nombre, argumentos, cantidad, valor, hecho);
  });
  EvaluadorDeFormulas.OnVariable(
      [this](TFatExpression& sender, const std::string& nombre, double& valor, bool& hecho) {
        EvaluadorDeFormulasVariable(sender, nombre, valor, hecho);
      });
}

TCalculadoraDeFormulas::~TCalculadoraDeFormulas() = default;

void TCalculadoraDeFormulas::EvaluadorDeFormulasVariable(TFatExpression& sender,
                                                         const std::string& nombre, double& valor,
                                                         bool& hecho) {
  sender.registro(RegistroNumero);
  columnas_->buscarEnLosDatos(nombre, valor, RegistroNumero, sender);
  hecho = true;
  if (sender.missingname()) nombreSinResolver_ = true;
}

void TCalculadoraDeFormulas::EvaluadorDeFormulasEvaluate(TFatExpression& sender,
                                                         const std::string& nombre,
                                                         const std::vector<double>& argumentos,
                                                         int cantidad, double& valor, bool& hecho) {
  sender.registro(RegistroNumero);
  EvaluarFormula(sender, nombre, argumentos, cantidad, valor, RegistroNumero, sender,
                 columnas_.get());
  hecho = true;
  if (!sender.missingname()) return;
  nombreSinResolver_ = true;
  // Once a command: every row of a long column would show it again.
  if (!avisoMostrado_) {
    avisoMostrado_ = true;
    Ui().Error(sender.ParseString());
  }
}

bool TCalculadoraDeFormulas::Evaluar(double& valor) {
  nombreSinResolver_ = false;
  EvaluadorDeFormulas.registro(RegistroNumero);
  try {
    valor = EvaluadorDeFormulas.ParseValue();
  } catch (const std::exception&) {
    return false;
  }
  return !nombreSinResolver_ && !EvaluadorDeFormulas.parseerror();
}

ResultadoDelComando TCalculadoraDeFormulas::calcular(const std::string& comando,
                                                     const std::vector<std::string>& listadas) {
  TGrilla* t = lastdata;
  if (!t) return ResultadoDelComando::SinTabla;
  t->beginundo();
  struct CierreDelPaso {
    TGrilla& t;
    ~CierreDelPaso() { t.EndUndo(); }
  } cierre{*t};
  avisoMostrado_ = false;
  columnas_ = std::make_unique<ColumnasLeidas>(t);

  const std::size_t igual = comando.find('=');
  const bool conDestino = igual != std::string::npos;
  const std::string destino = conDestino ? SacarEspacio(comando.substr(0, igual)) : std::string();
  const std::string formula = conDestino ? comando.substr(igual + 1) : comando;

  std::string expresion = formula;
  convertirsecuenciadevariables(expresion, &listadas, t);
  std::string noFecha;
  const std::optional<std::string> conDias = FechasComoDias(expresion, noFecha);
  if (!conDias) {
    Ui().Error(Formatear(Texto::CalcNoEsUnaFecha, noFecha));
    return ResultadoDelComando::NoEsFecha;
  }

  // A definition the parser rejects would fail at whichever name first reaches the user
  // functions; it is reported before anything is evaluated.
  for (const std::string& linea : FFunctions) {
    try {
      formula::TFunction(EvaluadorDeFormulas).SetAsString(linea);
    } catch (const std::exception& e) {
      Ui().Error(e.what());
      return ResultadoDelComando::ErrorEnFunciones;
    }
  }
  EvaluadorDeFormulas.Functions(FFunctions);
  EvaluadorDeFormulas.ParseString(*conDias);
  // The type the functions of this command report, not the last one's.
  EvaluadorDeFormulas.TipoResultado(tdReal);
  RegistroNumero = 1;
  double valor = MissingValue;
  if (!Evaluar(valor)) {
    Ui().Error(std::string(TextoDe(Texto::CalcErrorEnLaFormula)));
    return ResultadoDelComando::ErrorDeSintaxis;
  }
  if (!conDestino) return ResultadoDelComando::SoloEvaluado;

  const TTipoDato tipo = EvaluadorDeFormulas.TipoResultado();
  const int j = ColumnaDelDestino(*t, destino, tipo);
  GuardarAtributosParaDeshacer(*t, j);
  t->SetVisible(j, true);
  t->GrabarTipoDato(j, tipo);
  t->SetFormula(j, formula);

  CursorOcupadoGuard reloj;
  const int n = t->LeerNroRegistros();
  const int paso = std::max(1, n / 100);
  if (Progreso) Progreso(0, n);
  std::vector<int> filas;
  std::vector<std::string> textos;
  std::vector<std::string_view> vistas;
  const auto escribir = [&] {
    vistas.assign(textos.begin(), textos.end());
    t->GrabarCeldas(Col{j}, filas, vistas);
    filas.clear();
    textos.clear();
  };
  bool fallo = false;
  for (int r = 1; r <= n; ++r) {
    RegistroNumero = r;
    if (!Evaluar(valor)) {
      fallo = true;
      break;
    }
    if (t->GetFilaSeleccionada(r)) {
      filas.push_back(r);
      textos.push_back(EsValido(valor) && std::isfinite(valor)
                           ? RtlFormat::EscribirGeneral(valor, currentdecimalseparator)
                           : std::string());
      if (filas.size() == kFilasPorBloqueDeCalculo) escribir();
    }
    if (Progreso && r % paso == 0) Progreso(r, n);
  }
  escribir();
  if (Progreso) Progreso(0, n);
  t->AjustarAnchoColumna(j);
  if (fallo) {
    Ui().Error(std::string(TextoDe(Texto::CalcErrorEnLaFormula)));
    return ResultadoDelComando::ErrorEnFila;
  }
  return ResultadoDelComando::Escrito;
}

}  // namespace corvana
