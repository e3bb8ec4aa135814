/*
 * Recodes numbers into category texts by comparing codes as text, which works because the listed
 * codes and the codes looked up are written in one normal form. A code table is first built from a
 * column, then its categories are filled from file lines or pasted text, and finally
 * AsignarCategorias maps each source cell through the table into a target column. Loading depends
 * on the category list having one entry per code, so both loaders reset it before they store
 * anything.
 */
#include "datamgmt/category_codes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// The delimiters of a code file's line.
const ConjuntoDeCaracteres& SeparadoresDeLineaDeCodigo() {
  static const ConjuntoDeCaracteres separadores{'\t', ';', '='};
  return separadores;
}

// Pasted text is not cut into lines beforehand, so line ends delimit here as well as the
// separators of a code file.
bool DelimitaCampoPegado(char c) {
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ';' || c == '=';
}

// The number's code, nothing for a text that is no number.
// Asked first, without the conversion error: pasted text may hold millions of fields that
// are no number.
std::optional<std::string> CodigoSiEsNumero(const std::string& texto) {
  // The repair comes before the test, so "2,50" is accepted where the decimal separator is a point
  // and becomes the code "2.5".
  const std::string reparado = convertirnumeromalescrito(texto);
  if (!EsUnNumero(reparado)) return std::nullopt;
  return CodigoNormalizado(reparado);
}

void VaciarCategorias(TablaDeCodigos& tabla) {
  tabla.categorias.assign(tabla.codigos.size(), std::string());
}

void FijarCategoria(TablaDeCodigos& tabla, const std::string& codigo, std::string categoria) {
  // Categories are indexed by the code's row without a size check, so VaciarCategorias must have
  // run first. A code given twice keeps the later category.
  if (const int fila = FilaDelCodigo(tabla, codigo); fila >= 0)
    tabla.categorias[static_cast<std::size_t>(fila)] = std::move(categoria);
}

// The target of the writing: the column of the name's label, or column n for "%n"; 0 when
// none is designated. The case-number column is never one: a name "Caso" makes a column of
// that label, which the label look-up finds from then on.
int ColumnaDesignada(const TGrilla& tabla, const std::string& nombre) {
  // The label is tried first, so a column actually labelled "%3" is chosen over column 3.
  const int porEtiqueta = tabla.IndiceDe(nombre, 2);
  if (porEtiqueta > 0) return porEtiqueta;
  if (nombre.size() > 1 && nombre.front() == '%') {
    try {
      const int n = StrToInt(nombre.substr(1));
      // In a table of 5 columns "%3" gives 3, while "%0" and "%9" fall through to 0, as does "%x",
      // whose conversion error is swallowed.
      if (n >= 1 && n <= tabla.LeerNroCampos()) return n;
    } catch (const ErrorDeConversion&) {
    }
  }
  return 0;
}

}  // namespace

std::string CodigoNormalizado(const std::string& texto) {
  // "2.50" and "2.5" both become "2.5", which lets codes be compared as strings. The decimal
  // separator is part of the text: a table built while it was a comma holds "2,5" and does not
  // match a code written with a point.
  return RtlFormat::EscribirGeneral(StrToFloat(texto), ConfiguracionRegional.DecimalSeparator);
}

TablaDeCodigos CodigosDeLaColumna(const TGrilla& tabla, int j) {
  std::unordered_set<std::string> vistos;
  std::vector<double> numeros;
  for (int i = 1; i <= tabla.LeerNroRegistros(); ++i) {
    std::string texto = SacarEspacio(tabla.LeerCelda(Row{i}, Col{j}));
    // Repeats are recognised by text, before any conversion, so a column with few distinct values
    // converts few cells.
    if (texto.empty() || vistos.contains(texto)) continue;
    // A cell that shows no number holds no code.
    if (const std::string reparado = convertirnumeromalescrito(texto); EsUnNumero(reparado))
      numeros.push_back(StrToFloat(reparado));
    vistos.insert(std::move(texto));
  }
  // Sorted as numbers and not as text, so 2 comes before 10. Cells "10", "2.50", "2", "2.5" give
  // the codes 2, 2.5, 2.5, 10.
  std::sort(numeros.begin(), numeros.end());
  TablaDeCodigos codigos;
  for (const double x : numeros)
    codigos.codigos.push_back(
        RtlFormat::EscribirGeneral(x, ConfiguracionRegional.DecimalSeparator));
  VaciarCategorias(codigos);
  return codigos;
}

int FilaDelCodigo(const TablaDeCodigos& tabla, const std::string& codigo) {
  // A code listed twice is always found at its first row, both when a category is stored and when
  // it is read back, so the two agree.
  const auto lugar = std::find(tabla.codigos.begin(), tabla.codigos.end(), codigo);
  return lugar == tabla.codigos.end() ? -1 : static_cast<int>(lugar - tabla.codigos.begin());
}

std::optional<std::string> CargarCategoriasDeLineas(const std::vector<std::string>& lineas,
                                                    TablaDeCodigos& tabla) {
  VaciarCategorias(tabla);
  for (const std::string& linea : lineas) {
    std::string_view resto = linea;
    // Each call advances resto, so the code must be taken before the category.
    const std::string primero(proximocampo(resto, SeparadoresDeLineaDeCodigo()));
    const std::string segundo(proximocampo(resto, SeparadoresDeLineaDeCodigo()));
    try {
      // The conversion throws before anything is stored. Lines "1=A", "x", "2=B" leave A on code
      // 1, return the error for "x" and never reach code 2.
      FijarCategoria(tabla, CodigoNormalizado(primero), segundo);
    } catch (const ErrorDeConversion& e) {
      return std::string(e.what());
    }
  }
  return std::nullopt;
}

std::string ProximoCampodelClipboard(std::string_view texto, std::size_t& posicion) {
  if (posicion >= texto.size()) return {};
  std::size_t fin = posicion;
  while (fin < texto.size() && !DelimitaCampoPegado(texto[fin])) ++fin;
  std::string campo(texto.substr(posicion, fin - posicion));
  // Exactly one delimiter is stepped over, so two tabs in a row give an empty field. In "A\r\n2"
  // the return is that delimiter and the loop below takes the line feed, leaving the position on
  // "2".
  if (fin < texto.size()) ++fin;
  while (fin < texto.size() && texto[fin] >= 10 && texto[fin] <= 13) ++fin;
  posicion = fin;
  return campo;
}

void CargarCategoriasDelTexto(std::string_view texto, TablaDeCodigos& tabla) {
  VaciarCategorias(tabla);
  std::size_t posicion = 0;
  for (;;) {
    const std::string campo = SacarEspacio(ProximoCampodelClipboard(texto, posicion));
    // The end of the text also reads as an empty field, which is what ends this endless loop.
    if (campo.empty()) return;
    const std::optional<std::string> codigo = CodigoSiEsNumero(campo);
    // Skipping one field at a time passes over a heading: in "Code\tName\r\n1\tA" the first two
    // fields are dropped and 1 gets A.
    if (!codigo) continue;
    // The category is consumed even when the code is not listed, and without testing whether it is
    // a number, so a numeric category is not mistaken for the next code.
    std::string categoria = SacarEspacio(ProximoCampodelClipboard(texto, posicion));
    if (categoria.empty()) return;
    FijarCategoria(tabla, *codigo, std::move(categoria));
  }
}

int AsignarCategorias(TGrilla& tabla, int columna, const TablaDeCodigos& codigos,
                      const DestinoDeCategorias& destino) {
  int fuente = columna;
  int j = ColumnaDesignada(tabla, destino.nombre);
  if (j == 0 || !destino.cbSobreescribir) {
    const int izquierda = destino.izquierdaDeSeleccion;
    // A new column goes right after the selection's left column; with no selection, or with that
    // column being the last one, it is added at the end.
    if (izquierda >= 1 && izquierda < tabla.LeerNroCampos()) {
      j = izquierda + 1;
      tabla.InsertarColumna(j, tdIndefinido);
      // The insertion pushes the source right when it stands at or after the new column. With the
      // selection at 3 and the source at 5, the new column is 4 and the source becomes 6.
      if (fuente >= j) ++fuente;
    } else {
      tabla.AgregarColumna(tdIndefinido);
      j = tabla.LeerNroCampos();
    }
    if (!destino.nombre.empty()) tabla.GrabarEtiqueta(j, destino.nombre);
  }

  tabla.beginundo();
  // Each distinct text of the source is read as a code once.
  std::unordered_map<std::string, int> filaDeTexto;
  const int filas = tabla.LeerNroRegistros();
  std::vector<int> registros(static_cast<std::size_t>(filas));
  // The views point into codigos.categorias or at the static empty string, which outlive the
  // write, and never at the temporary cell texts.
  std::vector<std::string_view> textos(static_cast<std::size_t>(filas));
  static const std::string ninguna;
  for (int i = 1; i <= filas; ++i) {
    std::string texto = SacarEspacio(tabla.LeerCelda(Row{i}, Col{fuente}));
    auto [lugar, nuevo] = filaDeTexto.try_emplace(std::move(texto), -1);
    // An empty cell, a text that is no number and a code not listed all keep -1, which is
    // remembered too, so no repeated text is parsed or searched again.
    if (nuevo && !lugar->first.empty())
      if (const std::optional<std::string> codigo = CodigoSiEsNumero(lugar->first))
        lugar->second = FilaDelCodigo(codigos, *codigo);
    const int fila = lugar->second;
    registros[static_cast<std::size_t>(i - 1)] = i;
    textos[static_cast<std::size_t>(i - 1)] =
        fila >= 0 && static_cast<std::size_t>(fila) < codigos.categorias.size()
            ? std::string_view(codigos.categorias[static_cast<std::size_t>(fila)])
            : std::string_view(ninguna);
  }
  // Writing starts only after every source cell has been read, so the target may be the source
  // column itself.
  tabla.GrabarCeldas(Col{j}, registros, textos);

  static constexpr const char* FinDeLinea = "\r\n";
  std::string descripcion =
      Formatear(Texto::CodigosDescripcion, tabla.LeerEtiqueta(fuente), "\r", "\n");
  for (std::size_t k = 0; k < codigos.codigos.size(); ++k) {
    // One line per code, such as "1=A", with "=" being one of the separators the code file loader
    // splits on.
    descripcion += codigos.codigos[k] + "=";
    if (k < codigos.categorias.size()) descripcion += codigos.categorias[k];
    descripcion += FinDeLinea;
  }
  tabla.GragarDescripcion(j, descripcion);
  tabla.EndUndo();
  tabla.AjustarAnchoColumna(j);
  tabla.AjustarAnchoVentana();
  tabla.setRow(1);
  return j;
}

}  // namespace corvana
