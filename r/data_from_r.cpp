/*
 * Brings R objects into the program's tables, vectors and matrices by building R expressions as
 * text and evaluating them through the connector. A data frame or matrix appended as a whole goes
 * through a tab-separated transfer file; vectors, factors and columns merged by name are fetched
 * one column at a time as texts. Some functions fill the table they are given, others the active
 * table or the table of an analysis. Intermediate results sit in the R session under fixed names
 * (cn, colclass, myvector, .miVector) and are removed after use, so objects passed in must not
 * bear those names.
 */
#include "r/data_from_r.h"

#include <QtCore/QCoreApplication>
#include <set>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"
#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/table/new_table_columns.h"
#include "data/table/row_targets.h"
#include "data/window/window_table.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The row count and the column count of a vector, factor, matrix or data frame.
int FilasDe(TRConnector& r, const std::string& x) {
  // nrow and ncol give NULL for a plain vector or factor, so those count their length as rows and
  // have one column: a vector of 5 gives 5 and 1, a matrix of 3 by 2 gives 3 and 2. The text x is
  // pasted in more than once, so an expression passed here is evaluated repeatedly and should have
  // no side effects.
  return r.intEvaluate("if ((is.vector(" + x + ")==TRUE)|(is.factor(" + x + ")==TRUE)) length(" +
                       x + ") else nrow(" + x + ")");
}
int ColumnasDe(TRConnector& r, const std::string& x) {
  return r.intEvaluate("if ((is.vector(" + x + ")==TRUE)|(is.factor(" + x +
                       ")==TRUE)) 1 else ncol(" + x + ")");
}
bool EsVectorOFactor(TRConnector& r, const std::string& x) {
  return r.booleanEvaluate("((is.vector(" + x + ")==TRUE)|(is.factor(" + x + ")==TRUE))");
}

// The texts of an R vector of n elements; one element is read as a scalar.
std::vector<std::string> Textos(TRConnector& r, const std::string& variable, int n) {
  if (n == 1) return {r.stringEvaluate(variable)};
  return r.getStringVector(variable);
}

// R's column names of the object (through cn), or none.
std::vector<std::string> NombresDeColumnas(TRConnector& r, const std::string& x, int columnas) {
  // The variable cn stays in R for the caller to remove. TraerColumna uses the same name for cell
  // texts, so the column names have to be copied out before it runs.
  r.ENR("cn=colnames(" + x + ")");
  if (r.intEvaluate("length(cn)") <= 0) return {};
  return Textos(r, "cn", columnas);
}

bool EsPValor(const std::string& etiqueta) {
  return etiqueta.find(TextoDe(Texto::TextoPValor)) != std::string::npos;
}

// The vector or factor x (columnaR 0), or column columnaR of x, into the table column: a
// factor or character column as categories, anything else as numbers.
void TraerColumna(TRConnector& r, TGrilla& t, const std::string& x, int columnaR, int destino,
                  int filasR, const TVectorEntero* filas, TBarradeProgreso* porFila) {
  // R counts columns from 1, which leaves 0 free to mean the whole object: "datos" with column 3
  // becomes "datos[,3]".
  const std::string fuente = columnaR == 0 ? x : x + "[," + std::to_string(columnaR) + "]";
  const bool categorias =
      r.booleanEvaluate("is.factor(" + fuente + ")|is.character(" + fuente + ")");
  t.GrabarTipoDato(destino, categorias ? tdCategoria : tdReal);
  // as.character gives a factor's labels instead of its integer codes. Numbers come as texts too,
  // so one path writes both kinds of column.
  r.ENR("cn<-as.character(" + fuente + ")");
  const std::vector<std::string> valores = Textos(r, "cn", filasR);
  FilasDeDestino destinos(t, filas);
  for (std::size_t k = 0; k < valores.size(); ++k) {
    // Row numbers start at 1, and a destination of 0 means that this value has no row in the
    // table: it is skipped, while the progress still advances.
    if (const int fila = destinos.Fila(static_cast<int>(k) + 1))
      t.GrabarCelda(Row{fila}, Col{destino}, valores[k]);
    if (porFila) porFila->setposicion(static_cast<int>(k) + 1);
  }
}

// The data frame or matrix x as R code of a data frame whose texts keep every line of the
// unquoted transfer file at one field per column, since the reader merges runs of tabs: an
// empty text becomes NA (an empty cell all the same) and a tab, CR or LF inside a text a
// blank.
std::string SinCortesDeCampo(const std::string& x) {
  // local keeps d out of the user's session, and assigning to d[] keeps the data frame's shape and
  // column names. A text "a<tab>b" is written as "a b"; with its tab it would be read as two
  // fields and push the rest of the line one column to the right. Columns that are neither text
  // nor factor pass unchanged.
  return "local({d<-as.data.frame(" + x +
         ");d[]<-lapply(d,function(v){if(is.character(v)||is.factor(v)){"
         "v<-gsub(\"[\\t\\r\\n]\",\" \",as.character(v));v[v==\"\"]<-NA};v});d})";
}

TGrilla& TablaActiva() {
  if (!lastdata) throw ErrorCorvana("There is no active table");
  return *lastdata;
}

}  // namespace

// primeraColumna is the number of table columns to leave before the new ones, so 0 fills from
// column 1 and 4 from column 5.
void AgregarTablaRAUnaTablaCorvana(const std::string& nombreR, TGrilla& tabla,
                                   const TVectorEntero* filas,
                                   const std::vector<std::string>* etiquetas, int primeraColumna,
                                   bool sobreescribir) {
  TRConnector& r = ConectorDeR();
  const int filasR = FilasDe(r, nombreR);
  const int columnasR = ColumnasDe(r, nombreR);
  // Labels are used only when there is exactly one for each R column; otherwise they are ignored
  // as a whole.
  const bool conEtiquetas =
      etiquetas && static_cast<int>(etiquetas->size()) == columnasR && columnasR > 0;

  if (r.booleanEvaluate("(is.data.frame(" + nombreR + ")==TRUE)|(is.matrix(" + nombreR + "))")) {
    CursorOcupadoGuard reloj;
    const std::string archivo = ArchivoDeTransferencia(nombreR);
    // The texts are written unquoted, which is why they are cleaned first. Leaving out the row
    // names keeps the header and the data lines at the same number of fields.
    r.ENR("write.table(" + SinCortesDeCampo(nombreR) + "," + RutaDeR(archivo) +
          ",sep=\"\\t\",quote=FALSE,row.names=F,fileEncoding=\"UTF-8\")");
    // The classes are taken from the object itself and not from the cleaned copy, where factors
    // have already become plain texts.
    r.ENR("colclass=sapply(as.data.frame(" + nombreR + "),class)");
    const std::vector<std::string> clases = Textos(r, "colclass", columnasR);
    tabla.LeerTablaCSV(archivo, ConjuntoDeCaracteres{'\t'}, 0, filasR, primeraColumna,
                       conEtiquetas ? etiquetas : nullptr, filas, &clases, sobreescribir);
    r.ENR("rm(colclass)");
    fs::EliminarArchivo(archivo);
    return;
  }

  // Data frames and matrices have returned above, so a vector or factor is the usual case from
  // here on.
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::InicializandoTabla, nombreR));
  const std::vector<std::string> nombres = NombresDeColumnas(r, nombreR, columnasR);
  for (int i = 0; i < columnasR; ++i) {
    const int j = primeraColumna + i + 1;
    // Columns are added one at a time until column j exists; those already there are reused.
    while (tabla.numerodecolumnasenlagrilla() < j)
      tabla.AsignarColumna(tabla.numerodecolumnasenlagrilla() + 1);
    if (static_cast<std::size_t>(i) < nombres.size()) tabla.GrabarEtiqueta(j, nombres[i]);
    // Written after R's own name, so a given label wins.
    if (conEtiquetas) tabla.GrabarEtiqueta(j, (*etiquetas)[static_cast<std::size_t>(i)]);
  }
  if (primeraColumna == 0 && columnasR == 1) {
    QuitarSegundaColumnaVacia(tabla);
    tabla.GrabarEtiqueta(1, nombreR);
  }
  // Rows are only added: a table of 50 rows that receives 80 gains 30, and a longer one keeps its
  // extra rows.
  if (tabla.LeerNroRegistros() < filasR) tabla.AgregarFilas(filasR - tabla.LeerNroRegistros());

  if (EsVectorOFactor(r, nombreR)) {
    progreso.setmax(filasR);
    progreso.Show();
    TraerColumna(r, tabla, nombreR, 0, primeraColumna + 1, filasR, filas, &progreso);
  } else {
    progreso.setmax(columnasR);
    progreso.Show();
    for (int j = 1; j <= columnasR; ++j) {
      TraerColumna(r, tabla, nombreR, j, primeraColumna + j, filasR, filas, nullptr);
      progreso.setposicion(j);
    }
  }
  progreso.cerrar();
  r.ENR("rm(cn)");
  for (int j = primeraColumna + 1; j <= primeraColumna + columnasR; ++j) {
    // After the cells, which set 2 decimals whenever they hold a decimal separator.
    if (conEtiquetas && EsPValor(tabla.LeerEtiqueta(j))) tabla.GrabarDecimales(j, 6);
    tabla.AjustarAnchoColumna(j);
  }
}

// Appends the object after the existing columns, then marks the new columns with a group, a color
// and descriptions. grupo is changed in place when its name is taken, so the caller learns which
// name was used.
void AgregarTablaRAUnaTablaCorvana(const std::string& nombreR, TGrilla& tabla,
                                   const TVectorEntero* filas,
                                   const std::vector<std::string>* etiquetas, int /*sinUso*/,
                                   std::string& grupo, TColor color,
                                   const std::vector<std::string>* descripciones,
                                   bool sobreescribir) {
  std::set<std::string> usados;
  for (int j = 1; j <= tabla.numerodecolumnasenlagrilla(); ++j)
    for (const std::string& g : tabla.LeerColumnas(j)->Atributos->grupos) usados.insert(g);
  if (!grupo.empty() && usados.contains(grupo)) {
    std::string libre;
    // Tries numbered names until one is free: with "Test" and "Test 1" in use, the group becomes
    // "Test 2". The test for an empty name forces the first round.
    for (int k = 1; libre.empty() || usados.contains(libre); ++k)
      libre = grupo + " " + std::to_string(k);
    grupo = libre;
  }
  const int antes = tabla.numerodecolumnasenlagrilla();
  AgregarTablaRAUnaTablaCorvana(nombreR, tabla, filas, etiquetas, antes, sobreescribir);
  // The new columns are found by difference, so the marks below fall only on columns added by this
  // call.
  const int nuevas = tabla.numerodecolumnasenlagrilla() - antes;
  for (int k = 1; k <= nuevas; ++k) {
    TAtributoColumna& a = *tabla.LeerColumnas(antes + k)->Atributos;
    if (!grupo.empty()) a.grupos.push_back(grupo);
    a.color = color;
    // As with the labels, descriptions are used only when there is one for each new column.
    if (descripciones && static_cast<int>(descripciones->size()) == nuevas)
      tabla.GragarDescripcion(antes + k, (*descripciones)[static_cast<std::size_t>(k - 1)]);
  }
}

void GenerarTablaCorvana(const std::string& nombreR, const TVectorEntero* filas) {
  TGrilla& tabla = TablaActiva();
  NombrarTabla(tabla, nombreR);
  QCoreApplication::processEvents();
  tabla.Setextensionpordefecto(".CDB2");
  AgregarTablaRAUnaTablaCorvana(nombreR, tabla, filas, nullptr, 0, false);
}

// Fills the active table under the R object's name and gives it nombreTabla only at the end.
void GenerarTablaCorvana(const std::string& nombreR, const std::string& nombreTabla,
                         const TVectorEntero* filas) {
  GenerarTablaCorvana(nombreR, filas);
  TGrilla& tabla = TablaActiva();
  tabla.Setentradadigitada(false);
  NombrarTabla(tabla, nombreTabla);
}

// Merges by column name: an R column whose name is found in the active table overwrites that
// column, and the others are appended. With R columns "a" and "b" and a table of 5 columns where
// "b" is the third, destinos becomes 6, 3.
void AgregarAUnaTablaCorvana(const std::string& nombreR, const TVectorEntero* filas) {
  TRConnector& r = ConectorDeR();
  TGrilla& tabla = TablaActiva();
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::InicializandoTabla, nombreR));
  tabla.Setextensionpordefecto(".CDB2");
  const int filasR = FilasDe(r, nombreR);
  const int columnasR = ColumnasDe(r, nombreR);

  std::vector<int> destinos;
  const std::vector<std::string> nombres = NombresDeColumnas(r, nombreR, columnasR);
  const auto nueva = [&] {
    // The type is left undefined because TraerColumna sets it from the R column.
    tabla.AgregarColumna(tdIndefinido);
    return tabla.numerodecolumnasenlagrilla();
  };
  for (const std::string& nombre : nombres) {
    int j = tabla.IndiceDe(nombre, 2);
    if (j < 1) {  // "Caso" too: the case numbers are never overwritten
      j = nueva();
      tabla.GrabarEtiqueta(j, nombre);
    }
    destinos.push_back(j);
  }
  // Without column names there is nothing to match, so each R column gets a new one. A plain
  // vector or factor takes this path and gets a single destination.
  if (nombres.empty())
    for (int k = 0; k < columnasR; ++k) destinos.push_back(nueva());
  if (tabla.LeerNroRegistros() < filasR) tabla.AgregarFilas(filasR - tabla.LeerNroRegistros());

  if (EsVectorOFactor(r, nombreR)) {
    progreso.setmax(filasR);
    progreso.Show();
    if (!destinos.empty())
      TraerColumna(r, tabla, nombreR, 0, destinos.front(), filasR, filas, &progreso);
  } else {
    progreso.setmax(columnasR);
    progreso.Show();
    // Entry k-1 of destinos belongs to R column k, so the loop stops at the shorter of the two
    // counts.
    for (int k = 1; k <= columnasR && k <= static_cast<int>(destinos.size()); ++k) {
      TraerColumna(r, tabla, nombreR, k, destinos[static_cast<std::size_t>(k - 1)], filasR, filas,
                   nullptr);
      progreso.setposicion(k);
    }
  }
  progreso.cerrar();
  r.ENR("rm(cn)");
  for (const int j : destinos) tabla.AjustarAnchoColumna(j);
  tabla.AjustarAnchoVentana();
}

// Writes the values of an R expression into one column of the analysis's table, each value in the
// row of the record it belongs to.
void AgregarSobreescribirColumnaEnTablaActiva(TOperGen& operador, const std::string& expresion,
                                              const std::string& etiqueta, bool sobreescribir,
                                              int decimales, const TVectorEntero& posiciones,
                                              const std::string& descripcion) {
  TRConnector& r = ConectorDeR();
  TGrilla* tabla = operador.FuenteDatos();
  if (!tabla) throw ErrorCorvana("The analysis has no table");
  r.ENR("myvector=as.numeric(c(" + expresion + "))");
  // NA and NaN are replaced by the number -2^100 before the transfer, so the vector arrives with
  // its full length and its positions intact.
  r.ENR("myvector[is.na(myvector)]=-2^100");
  const std::vector<double> valores = r.getDoubleVector("myvector");
  r.ENR("rm(myvector)");

  int j = tabla->IndiceDe(etiqueta, 2);
  // When overwriting is not asked for, a column found under this label is left alone and a new one
  // is appended.
  if (j < 1 || !sobreescribir) {
    tabla->AgregarColumna(tdReal);
    j = tabla->numerodecolumnasenlagrilla();
    tabla->GrabarEtiqueta(j, etiqueta);
  }
  const TVectorEntero& registros = operador.RegistrosDe;
  // All the analysis's records are blanked first, so a record without a result keeps no old value
  // in a reused column. Rows outside the analysis are not touched.
  for (int k = 1; k <= registros.Count(); ++k)
    tabla->GrabarCelda(Row{registros.Getvalue(k)}, Col{j}, "");
  for (int k = 1; k <= posiciones.Count() && k <= static_cast<int>(valores.size()); ++k) {
    const double x = valores[static_cast<std::size_t>(k - 1)];
    if (!EsValido(x)) continue;
    // The row is found in two steps: posiciones gives the place in the analysis's records, and
    // registros the table row. With records 4, 7, 9 and positions 1, 3, the second value goes to
    // row 9.
    const int fila = registros.Getvalue(posiciones.Getvalue(k));
    tabla->GrabarCelda(Row{fila}, Col{j}, RtlFormat::EscribirGeneral(x, currentdecimalseparator));
  }
  tabla->SetVisible(j, true);
  tabla->GragarDescripcion(j, descripcion);
  // Set after the cells, since writing a cell with a decimal separator changes the column's
  // decimals.
  tabla->GrabarDecimales(j, decimales);
  tabla->AjustarAnchoColumna(j);
}

// The vector is resized to the number of values received, and its old size doesn't matter. Its
// positions start at 1, those of the received values at 0.
void pasarVectorRaCorvana(TvectorReal& vector, const std::string& expresion) {
  const std::vector<double> valores = ConectorDeR().getDoubleVector(expresion);
  vector.dim(static_cast<int>(valores.size()));
  for (std::size_t i = 0; i < valores.size(); ++i)
    vector.Setvalue(static_cast<int>(i) + 1, valores[i]);
}

void pasarMatrizRaCorvana(Tmatriz& matriz, const std::string& nombreR) {
  TRConnector& r = ConectorDeR();
  const int columnas = r.intEvaluate("ncol(" + nombreR + ")");
  const int filas = r.intEvaluate("nrow(" + nombreR + ")");
  matriz.dim(filas, columnas);
  for (int j = 1; j <= columnas; ++j) {
    // Each column is copied to a helper variable and read as a plain vector, so the matrix is
    // filled column by column.
    r.ENR(".miVector<-" + nombreR + "[," + std::to_string(j) + "]");
    const std::vector<double> valores = r.getDoubleVector(".miVector");
    for (int i = 1; i <= filas && i <= static_cast<int>(valores.size()); ++i)
      matriz.Setvalue(i, j, valores[static_cast<std::size_t>(i - 1)]);
  }
  // With no columns the loop never made the variable, and there is nothing to remove.
  if (columnas > 0) r.ENR("rm(.miVector)");
}

}  // namespace corvana
