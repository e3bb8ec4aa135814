#include "datamgmt/column_transformations_run.h"

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/column_transformations.h"
#include "datamgmt/role_columns.h"
#include "datamgmt/row_combinations.h"

namespace corvana {

namespace {

// Where a run writes, and the last column it wrote.
class EscrituraDeTransformacion {
 public:
  EscrituraDeTransformacion(TOperGen& operador, bool sobrescribir)
      : op_(operador), tabla_(*operador.FuenteDatos()), sobrescribir_(sobrescribir) {}

  // The column that receives the results labelled `etiqueta`: the column of that label when
  // there is one and "Sobrescribir" is checked; otherwise a new column of the type, right
  // after `fuente` when `insertar` (appended when the source is the last column), else
  // appended. The roles follow their columns past an insertion.
  int Destino(const std::string& etiqueta, TTipoDato tipo, bool insertar, int fuente) {
    const int existente = tabla_.IndiceDe(etiqueta, 2);
    if (existente > 0 && sobrescribir_) return existente;
    int j = 0;
    if (insertar && fuente >= 1 && fuente < tabla_.LeerNroCampos()) {
      j = fuente + 1;
      tabla_.InsertarColumna(j, tipo);
      SeguirColumnasDeLosRoles(op_);
    } else {
      tabla_.AgregarColumna(tipo);
      j = tabla_.LeerNroCampos();
    }
    tabla_.GrabarEtiqueta(j, etiqueta);
    return j;
  }

  // Writes the group's results into column j, each into the row of its position: a valid
  // value in the general format, a missing one as an empty cell.
  void Escribir(int j, const TVectorEntero& posiciones, const TvectorReal& resultado) {
    const int n = posiciones.Count();
    filas_.resize(static_cast<std::size_t>(n));
    valores_.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
      filas_[static_cast<std::size_t>(k - 1)] = op_.RegistrosDe.Getvalue(posiciones.Getvalue(k));
      valores_[static_cast<std::size_t>(k - 1)] = resultado.Getvalue(k);
    }
    tabla_.GrabarNumeros(Col{j}, filas_, valores_);
    tabla_.AjustarAnchoColumna(j);
    ultima_ = j;
  }

  // "Copiar atributos": the source's colour and group labels.
  void CopiarAtributos(int j, int fuente) {
    const TColumnaGrilla* origen = tabla_.LeerColumnas(fuente);
    TColumnaGrilla* destino = tabla_.LeerColumnas(j);
    if (!origen || !destino) return;
    destino->Atributos->color = origen->Atributos->color;
    destino->Atributos->grupos = origen->Atributos->grupos;
  }

  // The last column written is shown, and the data window fitted to the table.
  void Terminar() {
    if (ultima_ > 0) {
      tabla_.SetVisible(ultima_, true);
      tabla_.AjustarAnchoColumna(ultima_);
    }
    tabla_.AjustarAnchoVentana();
  }

 private:
  TOperGen& op_;
  TGrilla& tabla_;
  bool sobrescribir_;
  int ultima_ = 0;
  std::vector<int> filas_;
  std::vector<double> valores_;
};

// The values of the positions of a group, in order.
TvectorReal DelGrupo(const TvectorReal& columna, const TVectorEntero& posiciones) {
  TvectorReal x;
  x.dim(posiciones.Count());
  for (int k = 1; k <= posiciones.Count(); ++k)
    x.Setvalue(k, columna.Getvalue(posiciones.Getvalue(k)));
  return x;
}

std::vector<double> DelGrupo(const std::vector<double>& porPosicion,
                             const TVectorEntero& posiciones) {
  std::vector<double> x(static_cast<std::size_t>(posiciones.Count()));
  for (int k = 1; k <= posiciones.Count(); ++k)
    x[static_cast<std::size_t>(k - 1)] =
        porPosicion[static_cast<std::size_t>(posiciones.Getvalue(k) - 1)];
  return x;
}

// Every selected column of the partition, read once.
std::vector<TvectorReal> ColumnasDeLaParticion(const TOperGen& op) {
  std::vector<TvectorReal> columnas;
  for (int j = 1; j <= op.ListaY.Count(); ++j) columnas.push_back(op.ColumnaY(j));
  return columnas;
}

// The combination of every position of the partition over the selected columns.
std::vector<double> CombinarFilas(TCombinacion c, const std::vector<TvectorReal>& columnas, int n,
                                  const TvectorReal& coeficientes) {
  std::vector<double> resultado(static_cast<std::size_t>(n), MissingValue);
  std::vector<double> fila(columnas.size());
  TvectorReal trabajo;
  for (int i = 1; i <= n; ++i) {
    for (std::size_t j = 0; j < columnas.size(); ++j) fila[j] = columnas[j].Getvalue(i);
    resultado[static_cast<std::size_t>(i - 1)] = CombinarFila(c, fila, coeficientes, trabajo);
  }
  return resultado;
}

bool UsaLasFilas(TTransformacion t) {
  return t == TTransformacion::EstandarizarPorFila || t == TTransformacion::CentrarPorFila ||
         t == TTransformacion::EliminarEfectos;
}

// "Potencia" and "Multiplicar por..." read their field in the locale's format only.
std::optional<double> NumeroDelCampo(const std::string& texto) {
  return RtlFormat::TextoAReal(RecortarBlancos(texto), currentdecimalseparator);
}

void TransformarCadaColumna(TOperGen& op, const TOpcionesTransformacion& o, TTransformacion t) {
  TGrilla& tabla = *op.FuenteDatos();
  const int variables = op.ListaY.Count();
  const int n = op.RegistrosDe.Count();
  TParametrosDeTransformacion p;
  p.descendente = o.cbRangoAscendente;
  // A field that is no number computes nothing: the new columns stay empty.
  bool calcular = true;
  if (t == TTransformacion::Potencia || t == TTransformacion::MultiplicarPor) {
    const std::optional<double> v =
        NumeroDelCampo(t == TTransformacion::Potencia ? o.edPotencia : o.edMultiplicarPor);
    calcular = v.has_value();
    p.potencia = p.factor = v.value_or(1);
  }
  std::vector<double> medias, desvios;
  if (UsaLasFilas(t)) {
    const std::vector<TvectorReal> columnas = ColumnasDeLaParticion(op);
    const TvectorReal sinCoeficientes;
    medias = CombinarFilas(TCombinacion::Media, columnas, n, sinCoeficientes);
    desvios = CombinarFilas(TCombinacion::Desvio, columnas, n, sinCoeficientes);
    TvectorReal todas;
    todas.dim(n);
    if (n > 0) todas.SetValores(1, medias);
    p.mediaDeLasFilas = todas.Media();
  }

  op.IdentificarTratamientosyGenerarIndices();
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(variables);
  const std::string item(TextoDe(ItemsDeTransformacion()[static_cast<std::size_t>(t)]));
  progreso.setCaption(item);
  progreso.Show();

  const std::string codigo(TextoDe(ResultsHeading()[static_cast<std::size_t>(t)]));
  const TTipoDato tipo =
      t == TTransformacion::DicotomizarMedia || t == TTransformacion::DicotomizarMediana ? tdEntero
                                                                                         : tdReal;
  const bool insertar = variables == 1 || o.cbIntercalar;
  EscrituraDeTransformacion escritura(op, o.cbSobreEscribir);
  for (int k = 0; k < variables; ++k) {
    const int j = o.cbIntercalar ? variables - k : k + 1;
    const TvectorReal columna = op.ColumnaY(j);
    for (int g = 0; g < op.ListaTratamientos.Count(); ++g) {
      const TVectorEntero* posiciones = op.ListaTratamientos.Objects(g);
      if (!posiciones) continue;
      const TvectorReal x = DelGrupo(columna, *posiciones);
      TvectorReal resultado;
      resultado.dim(x.Count());
      if (calcular) {
        std::vector<double> mediasDelGrupo, desviosDelGrupo;
        if (UsaLasFilas(t)) {
          mediasDelGrupo = DelGrupo(medias, *posiciones);
          desviosDelGrupo = DelGrupo(desvios, *posiciones);
        }
        p.mediaDeFila = mediasDelGrupo;
        p.desvioDeFila = desviosDelGrupo;
        Transformar(t, x, p, resultado);
        p.mediaDeFila = {};
        p.desvioDeFila = {};
      }
      // The source's place is read again for every group: an insertion may have moved it.
      const int fuente = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
      const std::string etiqueta = PrimerosCaracteres(codigo + "_" + tabla.LeerEtiqueta(fuente),
                                                      tabla.LongMaxNombreDeColumnas);
      const int destino = escritura.Destino(etiqueta, tipo, insertar, fuente);
      escritura.Escribir(destino, *posiciones, resultado);
      if (o.cbCopiarAtributos)
        escritura.CopiarAtributos(destino,
                                  op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1));
    }
    progreso.next();
  }
  escritura.Terminar();
  progreso.Hide();
}

void CombinarColumnas(TOperGen& op, const TOpcionesTransformacion& o, TCombinacion c) {
  const int n = op.RegistrosDe.Count();
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(n);
  const std::string item(TextoDe(ItemsDeCombinacion()[static_cast<std::size_t>(c)]));
  progreso.setCaption(item);
  progreso.Show();

  TvectorReal coeficientes;
  if (c == TCombinacion::CombinacionLineal) {
    coeficientes.dim(static_cast<int>(o.coeficientes.size()));
    if (!o.coeficientes.empty()) coeficientes.SetValores(1, o.coeficientes);
  }
  const std::vector<double> porFila = CombinarFilas(c, ColumnasDeLaParticion(op), n, coeficientes);
  progreso.setposicion(n);

  op.IdentificarTratamientosyGenerarIndices();
  EscrituraDeTransformacion escritura(op, o.cbSobreEscribir);
  for (int g = 0; g < op.ListaTratamientos.Count(); ++g) {
    const TVectorEntero* posiciones = op.ListaTratamientos.Objects(g);
    if (!posiciones) continue;
    const std::vector<double> valores = DelGrupo(porFila, *posiciones);
    TvectorReal resultado;
    resultado.dim(posiciones->Count());
    if (!valores.empty()) resultado.SetValores(1, valores);
    const int destino = escritura.Destino(item, tdReal, false, 0);
    escritura.Escribir(destino, *posiciones, resultado);
  }
  escritura.Terminar();
  progreso.Hide();
}

}  // namespace

void TransformarColumnas(TOperGen& operador, const TOpcionesTransformacion& opciones) {
  if (!operador.FuenteDatos() || operador.ListaY.Count() == 0) return;
  if (opciones.transformacion)
    TransformarCadaColumna(operador, opciones, *opciones.transformacion);
  else if (opciones.combinacion)
    CombinarColumnas(operador, opciones, *opciones.combinacion);
}

}  // namespace corvana
