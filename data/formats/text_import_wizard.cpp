/*
 * Holds a small sample of a text file and a grid of strings that shows it, first as raw lines and
 * then split into fields. CargarTexto fills FTexto and MostrarLineas lays it out in two columns;
 * BtnActualizarClick then builds FSeparador, sizes the grid to the widest sample line and cuts the
 * lines into it. Choosing another first line goes back to the raw layout until the preview is made
 * again. Opciones copies the choices and column names out for the import.
 */
#include "data/formats/text_import_wizard.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/platform/utf8.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/formats/text_source.h"
#include "texts/data.h"

namespace corvana {

namespace {

std::string Columna(int j) { return std::string(TextoDe(Texto::Columna)) + std::to_string(j); }

bool EsCsv(const std::string& archivo) {
  const auto punto = archivo.find_last_of('.');
  if (punto == std::string::npos) return false;
  std::string extension = archivo.substr(punto);
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension == ".CSV";
}

}  // namespace

AsistenteDeTexto::AsistenteDeTexto() {
  separadores.textoOtro = "-";
  FijarTamanio(1, 2);
}

std::string AsistenteDeTexto::Celda(int k, int i) const {
  if (i < 0 || i >= RowCount() || k < 0 || k >= columnas_) return {};
  return celdas_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
}

int AsistenteDeTexto::AnchoColumna(int k) const {
  return k >= 0 && k < columnas_ ? anchos_[static_cast<std::size_t>(k)] : 0;
}

// Keeps at least the names row and the number column. Cells and widths that still fit keep their
// values, so a caller that wants a fresh grid clears it first.
void AsistenteDeTexto::FijarTamanio(int filas, int columnas) {
  columnas_ = std::max(columnas, 1);
  celdas_.resize(static_cast<std::size_t>(std::max(filas, 1)));
  for (auto& fila : celdas_) fila.resize(static_cast<std::size_t>(columnas_));
  anchos_.resize(static_cast<std::size_t>(columnas_), anchoPorDefecto);
}

void AsistenteDeTexto::FijarCelda(int k, int i, std::string texto) {
  if (i < 0 || i >= RowCount() || k < 0 || k >= columnas_) return;
  celdas_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = std::move(texto);
}

ReglaDeCampos AsistenteDeTexto::Regla() const {
  return {FSeparador, CBSeparadores, cbEliminarCaracteresInvisibles};
}

std::string AsistenteDeTexto::Limpia(const std::string& linea) const {
  return cbEliminarCaracteresInvisibles ? SinCaracteresInvisibles(linea, FSeparador) : linea;
}

// --- Loading ---------------------------------------------------------------------------------

void AsistenteDeTexto::CargarTexto(const std::string& ArcTexto, bool cargado) {
  if (!cargado) {
    // A file that cannot be opened throws here, before the name and the earlier lines are
    // replaced.
    FuenteDeTexto fuente(ArcTexto);
    NombreTexto = ArcTexto;
    CursorOcupadoGuard cursor;
    FTexto.clear();
    double suma = 0;
    std::string_view linea;
    while (static_cast<int>(FTexto.size()) < LineasCargadas && fuente.Leer(linea)) {
      std::string texto(linea);
      // The estimate compares lengths with the file's size, so they are counted in bytes
      // of the file: UTF-8 bytes, or one byte a character in an 8-bit file.
      const std::string medida = Limpia(texto);
      suma += static_cast<double>(fuente.EsUtf8() ? medida.size() : utf8::Largo(medida));
      // The quotes stay: the field rule unquotes the fields, as the import does.
      FTexto.push_back(std::move(texto));
    }
    // Example: 20 lines of 400 bytes in all average 20, so a file of 1000 bytes is estimated at 50
    // records. An average under one byte also gives 0, since it could round to a divisor of 0.
    const double leidas = static_cast<double>(FTexto.size());
    // An empty file (no line read) estimates no lines instead of dividing by zero.
    NumeroRegistros = leidas == 0 || suma < leidas
                          ? 0
                          : static_cast<int>(std::nearbyint(static_cast<double>(fuente.Tamanio()) /
                                                            std::nearbyint(suma / leidas)));
  }
  MostrarLineas(1);
}

void AsistenteDeTexto::AbrirArchivo(const std::string& archivo) {
  CargarTexto(archivo, false);
  if (EsCsv(archivo)) {
    separadores.coma = true;
    separadores.puntoComa = true;
    BtnActualizarClick();
  }
}

void AsistenteDeTexto::MostrarLineas(int primera) {
  const int n = static_cast<int>(FTexto.size());
  celdas_.clear();
  anchos_.clear();
  // The names row plus one row for each line from primera on: 20 lines with primera 5 give 17
  // rows, and row 1 shows the fifth line.
  FijarTamanio(n - primera + 2, 2);
  anchos_[1] = 10 * anchoPorDefecto;
  FijarCelda(1, 0, Columna(1));
  for (int r = 1; r < RowCount(); ++r) {
    FijarCelda(0, r, std::to_string(r));
    const int linea = primera + r - 2;  // counted from 0
    if (linea >= 0 && linea < n) FijarCelda(1, r, FTexto[static_cast<std::size_t>(linea)]);
  }
}

void AsistenteDeTexto::SpinEdit1Change(int primera) {
  primeraFila_ = std::clamp(primera, 1, MaximoPrimeraFila);
  MostrarLineas(primeraFila_);
}

// --- Preview ---------------------------------------------------------------------------------

int AsistenteDeTexto::DefinirNroCol() const {
  const ReglaDeCampos regla = Regla();
  int n = 0;
  for (std::size_t l = 0; l < FTexto.size(); ++l) {
    const int separadores = ContarSeparadores(Limpia(FTexto[l]), regla);
    // The preview holds a column for each field: a line too wide for a table is refused
    // before the preview grows to it.
    if (separadores >= MaximoDeCampos) DemasiadosCampos(static_cast<int>(l) + 1);
    n = std::max(n, separadores);
  }
  // Separators, not fields: 3 of them make 4 fields, and the caller adds 2 to cover the last field
  // and the number column.
  return n;
}

void AsistenteDeTexto::SepararTexto(const std::string& linea, int fila) {
  RecorrerCampos(Limpia(linea), Regla(), [&](int k, std::string_view campo) {
    if (k >= columnas_) return;
    // Ten characters at 9 points ask for 92, more than the default 50; four ask for 38 and change
    // nothing.
    const int ancho = static_cast<int>(utf8::Largo(campo)) * puntosDeFuente + 2;
    int& actual = anchos_[static_cast<std::size_t>(k)];
    actual = std::max(actual, ancho);
    if (k == 1 && campo.find("--") != std::string_view::npos) FijarCelda(0, fila, "*");
    FijarCelda(k, fila, std::string(campo));
  });
}

void AsistenteDeTexto::BtnActualizarClick() {
  FSeparador = ConjuntoDeCaracteres();
  UpDown1 = 0;
  UpDown1Habilitado = CBUsarFila;
  FSeparador = ConjuntoDeSeparadores(separadores);

  // Needs FSeparador set above, since Regla reads it. A line with too many fields throws here,
  // before the grid is resized or cleared.
  const int n = DefinirNroCol();
  const int lineas = static_cast<int>(FTexto.size());
  const int primera = primeraFila_ - 1;  // counted from 0
  const int nombres = CBUsarFila ? 1 : 0;
  // Every line from the first one on gets a row, whatever the grid showed raw.
  const int filas = std::max({RowCount(), lineas - primera + 1 - nombres, 1});
  // Rows already in the grid keep their column 0, so marks set by hand survive a new preview; only
  // added rows get a number.
  const int antes = RowCount();
  FijarTamanio(filas, n + 2);
  for (int r = antes; r < filas; ++r) FijarCelda(0, r, std::to_string(r));
  for (int i = 0; i < RowCount(); ++i)
    for (int k = 1; k < columnas_; ++k) FijarCelda(k, i, {});
  // SepararTexto only widens, so without this reset the wide column of the raw view would stay
  // wide.
  std::fill(anchos_.begin(), anchos_.end(), anchoPorDefecto);

  const int maximo = std::max(lineas - primeraFila_, 1);
  // With 20 lines from the first, maximo is 19 and 19 / 20 = 0 is raised to 1, a valid divisor for
  // the remainder below. The last line counts 20, hence the min.
  const int paso = std::max(maximo / 20, 1);
  for (int linea = primera; linea < lineas; ++linea) {
    const int v = linea - primera;
    // With names in use the first line lands on row 0; otherwise it goes to row 1 and row 0 gets
    // default names below.
    SepararTexto(FTexto[static_cast<std::size_t>(linea)], v + 1 - nombres);
    if (alMoverGauge && (v + 1) % paso == 0) alMoverGauge(std::min(v + 1, maximo), maximo);
  }
  if (!CBUsarFila)
    for (int k = 1; k < columnas_; ++k) FijarCelda(k, 0, Columna(k));

  if (alMoverGauge) alMoverGauge(maximo, maximo);
  FActualizada = true;
  BtnAceptarHabilitado = true;
  if (cbEliminarFilasVacias) EliminarFilasVaciasClick();
  MenuVisible = true;
}

bool AsistenteDeTexto::FilaVacia(int fila) const {
  for (int k = 1; k < columnas_; ++k)
    if (!SacarEspacio(Celda(k, fila)).empty()) return false;
  return true;
}

void AsistenteDeTexto::EliminarFilasVaciasClick() {
  // Empty rows are marked, not removed, and row 0 is left out because it holds the names.
  for (int i = 1; i < RowCount(); ++i)
    if (FilaVacia(i)) FijarCelda(0, i, "*");
}

// --- Marks and names -------------------------------------------------------------------------

void AsistenteDeTexto::Omitirestafila1Click(const std::vector<int>& filas) {
  for (const int i : filas)
    if (i >= 1) FijarCelda(0, i, "*");
}

void AsistenteDeTexto::Incluirestafila1Click(const std::vector<int>& filas) {
  for (const int i : filas)
    if (i >= 1) FijarCelda(0, i, std::to_string(i));
}

void AsistenteDeTexto::GrillaTextoDblClick(int fila) {
  if (fila < 1 || fila >= RowCount()) return;
  FijarCelda(0, fila, Celda(0, fila) == "*" ? std::to_string(fila) : "*");
}

void AsistenteDeTexto::UpDown1Click(int posicion) {
  UpDown1 = std::clamp(posicion, 0, MaximoUpDown);
  const int linea = primeraFila_ - 1;
  for (int k = 1; k < columnas_; ++k) FijarCelda(k, 0, {});
  if (linea < 0 || linea >= static_cast<int>(FTexto.size())) return;
  // Every leading separator is dropped before each name, whatever the merging option says.
  const std::string& texto = FTexto[static_cast<std::size_t>(linea)];
  // Names start UpDown1 columns to the right: at 2 the first goes to column 3, and columns 1 and 2
  // stay blank. FijarCelda drops names past the last column.
  std::size_t pos = 0;
  for (int k = 1; pos < texto.size(); ++k)
    FijarCelda(UpDown1 + k, 0, CortarCampo(texto, pos, FSeparador, true));
}

OpcionesDeImportacionDeTexto AsistenteDeTexto::Opciones() const {
  OpcionesDeImportacionDeTexto o;
  o.NombreTexto = NombreTexto;
  o.NumeroRegistros = NumeroRegistros;
  // This is the set from the last preview; a separator checked since then has no effect until the
  // preview is made again.
  o.FSeparador = FSeparador;
  o.primeraFila = primeraFila_;
  o.usarFila = CBUsarFila;
  o.eliminarFilasVacias = cbEliminarFilasVacias;
  o.eliminarCaracteresInvisibles = cbEliminarCaracteresInvisibles;
  o.separadoresConsecutivos = CBSeparadores;
  // Counts the number column too: 4 fields give 5 columns but 4 names. LeerTablaTXT labels the
  // fifth with an empty string and removes it if its type is still tdIndefinido.
  o.columnas = columnas_;
  for (int k = 1; k < columnas_; ++k) o.nombres.push_back(Celda(k, 0));
  return o;
}

}  // namespace corvana
