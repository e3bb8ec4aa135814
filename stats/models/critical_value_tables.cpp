/*
 * Looks critical values up in tab-separated text tables. A lookup reads the whole file again,
 * drops its header, picks one line by number and turns its fields into numbers; no table is kept
 * between calls. The clustering threshold is built on that row reader and then chooses a column by
 * the number of means.
 */
#include "stats/models/critical_value_tables.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/numeric/student_t_distribution.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"

namespace corvana {

namespace {

// The data lines of the file, header left out, without their line ends.
std::vector<std::string> LineasDeDatos(const std::string& archivo) {
  const std::optional<std::string> todo = LeerArchivoCompleto(archivo);
  if (!todo) throw ErrorCorvana("Cannot open file \"" + archivo + "\"");
  std::vector<std::string> lineas;
  std::string linea;
  for (char c : *todo) {
    if (c == '\n') {
      lineas.push_back(linea);
      linea.clear();
    } else if (c != '\r') {
      linea += c;
    }
  }
  // A last line without a line end still counts. An empty file leaves no lines, which the caller
  // reports.
  if (!linea.empty()) lineas.push_back(linea);
  if (!lineas.empty()) lineas.erase(lineas.begin());
  return lineas;
}

}  // namespace

std::string RutaDeTabla(const std::string& archivo) {
  return fs::ConSeparador(DefaultPath) + "recursos/" + archivo;
}

void LeerVectorDeCuantiles(const std::string& Archivo, TvectorReal& Cuantiles, int gl) {
  const std::vector<std::string> lineas = LineasDeDatos(Archivo);
  if (lineas.empty()) throw ErrorCorvana("The table \"" + Archivo + "\" has no data line");
  const int usada =
      gl >= 1 && gl <= static_cast<int>(lineas.size()) ? gl : static_cast<int>(lineas.size());
  const std::string& linea = lineas[static_cast<std::size_t>(usada - 1)];
  // Fields are the runs between tabs; leading, doubled and trailing tabs add none.
  static const ConjuntoDeCaracteres tabulador{'\t'};
  std::string_view resto(linea);
  while (!resto.empty()) {
    std::string campo(proximocampo(resto, tabulador));
    if (campo.empty()) continue;
    const auto blanco = [](char c) { return c == ' '; };
    campo.erase(campo.begin(), std::find_if_not(campo.begin(), campo.end(), blanco));
    while (!campo.empty() && blanco(campo.back())) campo.pop_back();
    Cuantiles.Setvalue(Cuantiles.Count() + 1, StrToFloat(campo));
  }
  if (Cuantiles.Count() == 0)
    throw ErrorCorvana("The table \"" + Archivo + "\" has a line without numbers");
}

double buscarpercentildeQ(const std::string& Archivo, int Repeticiones, int Nmedias) {
  TvectorReal fila;
  // The row is read before the number of means is looked at, so an unreadable table raises even
  // for two means.
  LeerVectorDeCuantiles(Archivo, fila, Repeticiones - 1);
  if (Nmedias == 2) return InverseTStudentDFunction(0.975, 2 * (Repeticiones - 1));
  const int valores = fila.Count() - 1;  // the row label is not a value
  if (Nmedias < 3) return MissingValue;
  if (valores < 1) throw ErrorCorvana("The table \"" + Archivo + "\" has a row without values");
  // Field 1 is the label, so 3 means take field 2. With 10 values, 15 means give 1 + min(13, 10) =
  // 11, the last field.
  return fila.Getvalue(1 + std::min(Nmedias - 2, valores));
}

}  // namespace corvana
