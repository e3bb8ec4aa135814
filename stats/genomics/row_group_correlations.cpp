/*
 * Correlates every row of one group with every row of another and delivers the pairs through a
 * text file that a new table then loads. The selected columns are read once, cut into two row-wise
 * blocks with their means, and each pair is computed from those blocks and appended to the file.
 * The file must be confirmed before the table reads it, and its header, column order and number of
 * lines must agree with what the table's reader is told.
 */
#include "stats/genomics/row_group_correlations.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/pearson_correlation.h"
#include "core/platform/whole_file.h"
#include "core/resource_strings.h"
#include "core/services/char_set.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "data/window/new_data_table.h"
#include "texts/genomics.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The rows of one group over the selected columns, one after the other, and the mean of each
// row that is complete (missing for one that is not), which every pair of two complete rows
// shares instead of computing it again.
struct FilasDeUnGrupo {
  // Both the length of a row and the step between rows in valores: the value of row k in column c
  // is at k * columnas + c.
  std::size_t columnas = 0;
  std::vector<int> casos;  // the partition's cases (1 on), in table order
  std::vector<double> valores;
  std::vector<double> medias;

  // The result is a view into valores, so it holds only while that vector is neither resized nor
  // destroyed.
  std::span<const double> Fila(std::size_t k) const {
    return std::span<const double>(valores).subspan(k * columnas, columnas);
  }
};

// Turns column vectors that cover the whole partition into rows that lie together in memory, so
// that a pair is computed from two unbroken runs. Case numbers count from 1, hence the i - 1 when
// indexing a column.
FilasDeUnGrupo FilasDelGrupo(const std::vector<std::vector<double>>& columnas,
                             const TVectorEntero& casos) {
  FilasDeUnGrupo g;
  g.columnas = columnas.size();
  for (int q = 1; q <= casos.Count(); ++q) g.casos.push_back(casos.Getvalue(q));
  g.valores.reserve(g.casos.size() * g.columnas);
  for (const int i : g.casos)
    for (const std::vector<double>& c : columnas)
      g.valores.push_back(c[static_cast<std::size_t>(i - 1)]);
  // The missing code doubles as the mark of an incomplete row, which CorrelacionDeFilas tests to
  // choose its path. It also stays when there are no columns at all.
  g.medias.assign(g.casos.size(), MissingValue);
  for (std::size_t k = 0; k < g.casos.size(); ++k) {
    const std::span<const double> fila = g.Fila(k);
    if (!fila.empty() && std::all_of(fila.begin(), fila.end(), EsValido))
      g.medias[k] = MediaCorregida(fila);
  }
  return g;
}

// Pearson's r and p over the columns where both rows hold a value.
CorrelacionConP CorrelacionDeFilas(const FilasDeUnGrupo& X, std::size_t a, const FilasDeUnGrupo& Y,
                                   std::size_t b, std::vector<double>& bx,
                                   std::vector<double>& by) {
  const std::span<const double> x = X.Fila(a), y = Y.Fila(b);
  // Stored means are usable only if both rows are complete. A gap in one row removes that column
  // from the other row too, which changes both means: x = (1, missing, 3) and y = (2, 5, 4) are
  // correlated as (1, 3) and (2, 4).
  if (EsValido(X.medias[a]) && EsValido(Y.medias[b]))
    return CorrelacionDePearson(SumarCentrado(x, y, X.medias[a], Y.medias[b]));
  // The buffers belong to the caller and are emptied here, so that their memory is reused from one
  // pair to the next.
  bx.clear();
  by.clear();
  for (std::size_t c = 0; c < x.size(); ++c)
    if (EsValido(x[c]) && EsValido(y[c])) {
      bx.push_back(x[c]);
      by.push_back(y[c]);
    }
  return CorrelacionDePearson(bx, by);
}

// A name as a field of the file: the table's reader drops an empty field between two tabs,
// which would move the rest of the line one column left, and reads NA as an empty cell.
const std::string& CampoDeNombre(const std::string& nombre) {
  static const std::string vacio = "NA";
  return nombre.empty() ? vacio : nombre;
}

}  // namespace

std::string ArchivoDeCorrelacionesPorFila() { return RUTATEMPORAL + "byrowcorrelationtable.txt"; }

std::string TextoExactoDeReal(double x) {
  // The shortest round-trip form of a double takes at most 24 characters, sign and exponent
  // included, so it fits.
  char texto[32];
  const auto fin = std::to_chars(texto, texto + sizeof texto, x).ptr;
  std::string s(texto, fin);
  // to_chars writes a point whatever the locale, so the separator is replaced afterwards.
  if (currentdecimalseparator != '.')
    std::replace(s.begin(), s.end(), '.', currentdecimalseparator);
  return s;
}

std::string NombreDeFila(const TGrilla& tabla, int registro, int columna) {
  if (columna < 1) return std::to_string(registro);
  const std::string texto = tabla.LeerCelda(Row{registro}, Col{columna});
  switch (tabla.LeerTipoDato(columna)) {
    case tdCategoria:
      return texto;
    case tdfecha:
      return EsUnNumero(texto) ? FechaATexto(StrToFloat(texto), MisFormatingSettings) : texto;
    default:
      return EsUnNumero(texto) ? texto : std::string();
  }
}

void CorrelacionesPorFila(TOperGen& op) {
  op.AlgoritmoEjecutado = true;
  op.IdentificarTratamientos(std::string(TextoDe(Texto::CorFilasIdentificando)));
  if (op.ListaTratamientos.Count() != 2) return;
  const TGrilla* fuente = op.FuenteDatos();
  if (!fuente) return;

  // One vector per selected column, indexed by the case's position in the partition less 1; both
  // groups are cut from these.
  std::vector<std::vector<double>> columnas;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    const TvectorReal c = op.ColumnaY(j);
    std::vector<double>& v = columnas.emplace_back(static_cast<std::size_t>(c.Count()));
    for (int i = 1; i <= c.Count(); ++i) v[static_cast<std::size_t>(i - 1)] = c.Getvalue(i);
  }
  const FilasDeUnGrupo X = FilasDelGrupo(columnas, *op.ListaTratamientos.Objects(0));
  const FilasDeUnGrupo Y = FilasDelGrupo(columnas, *op.ListaTratamientos.Objects(1));

  const int columnaZ =
      op.ListaZ.Count() > 0 ? op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, 0) : -1;
  // Names are built once per row instead of once per pair. A case is a position within the
  // partition, and RegistrosDe turns it into the table record that NombreDeFila needs.
  const auto nombres = [&](const FilasDeUnGrupo& g) {
    std::vector<std::string> n;
    for (const int i : g.casos)
      n.push_back(CampoDeNombre(NombreDeFila(*fuente, op.RegistrosDe.Getvalue(i), columnaZ)));
    return n;
  };
  const std::vector<std::string> nombresX = nombres(X), nombresY = nombres(Y);

  const std::vector<std::string> encabezado = {
      std::string(TextoDe(Texto::CorFilasColumnaX)), std::string(TextoDe(Texto::CorFilasColumnaY)),
      std::string(TextoDe(Texto::CorFilasColumnaR)), std::string(TextoDe(Texto::TextoPValor))};
  const std::string archivo = ArchivoDeCorrelacionesPorFila();
  // 20 X rows and 30 Y rows make 600 pairs; the same number sets the progress range and the row
  // count given to the table's reader.
  const std::size_t pares = X.casos.size() * Y.casos.size();
  {
    // This block ends the life of the file writer and the progress window before the new table
    // opens and reads the file.
    TBarradeProgreso progreso;
    progreso.setCaption(std::string(TextoDe(Texto::CorFilasCalculando)));
    progreso.setmin(0);
    progreso.setmax(static_cast<int>(pares));
    progreso.Show();
    EscrituraAtomica escritura(archivo);
    // The table's reader takes its first line for the column names.
    std::string bloque =
        encabezado[0] + '\t' + encabezado[1] + '\t' + encabezado[2] + '\t' + encabezado[3] + '\n';
    std::vector<double> bx, by;
    for (std::size_t a = 0; a < X.casos.size(); ++a) {
      for (std::size_t b = 0; b < Y.casos.size(); ++b) {
        const CorrelacionConP c = CorrelacionDeFilas(X, a, Y, b, bx, by);
        bloque += nombresX[a];
        bloque += '\t';
        bloque += nombresY[b];
        bloque += '\t';
        bloque += TextoExactoDeReal(c.valor);
        bloque += '\t';
        bloque += TextoExactoDeReal(c.p);
        bloque += '\n';
        progreso.next();
      }
      // Tested once per X row, after its last pair: the text goes out when it passes 1 MiB (1 <<
      // 20 bytes), which limits memory without a write for each line.
      if (bloque.size() > (1u << 20)) {
        escritura.Escribir(bloque);
        bloque.clear();
      }
    }
    escritura.Escribir(bloque);
    // Stopping here keeps a table from being filled out of a file that was not written.
    if (!escritura.Confirmar()) throw ErrorCorvana("I/O error: cannot write \"" + archivo + "\"");
    progreso.cerrar();
  }

  TGrilla* tabla = AbrirTablaNueva(std::string(TextoDe(Texto::CorFilasTabla)));
  // Without a table the pairs are still available in the file.
  if (!tabla) return;
  // The types are stated rather than left to be inferred because names may look like numbers, as
  // the record numbers used without a Z column do.
  const std::vector<std::string> clases = {"character", "character", "numeric", "numeric"};
  tabla->LeerTablaCSV(archivo, ConjuntoDeCaracteres{'\t'}, 0, static_cast<int>(pares), 0,
                      &encabezado, nullptr, &clases, false);
  tabla->show();
}

}  // namespace corvana
