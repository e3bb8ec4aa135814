#include "data/formats/excel_table_reader.h"

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "core/services/date_helpers.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/data_management_services.h"
#include "data/formats/excel_table_writer.h"
#include "data/formats/excel_workbook.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"
#include "data/window/window_table.h"

namespace corvana {

namespace {

constexpr int FilasDeVistaPrevia = 20;
constexpr int ColumnasDeVistaPrevia = 20;

std::string SinCarpeta(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of('/');
  return barra == std::string::npos ? archivo : archivo.substr(barra + 1);
}

std::string CarpetaDe(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of('/');
  return barra == std::string::npos ? std::string() : archivo.substr(0, barra + 1);
}

// The text a cell gives the table: trimmed, with every tab removed.
std::string LimpioDeExcel(const std::string& texto) {
  std::string t = SacarEspacio(texto);
  std::erase(t, '\t');
  return t;
}

std::vector<std::vector<std::string>> VistaPrevia(LibroExcel& libro, int hoja) {
  std::vector<std::vector<std::string>> vista(FilasDeVistaPrevia,
                                              std::vector<std::string>(ColumnasDeVistaPrevia));
  // The preview is as large as the sheet, up to its limits, so that the dialog shows the
  // sheet's own rows and columns.
  int filas = 0;
  int columnas = 0;
  libro.RecorrerHoja(hoja, [&](const CeldaDeLibro& c) {
    if (c.fila > FilasDeVistaPrevia) {
      filas = FilasDeVistaPrevia;
      return false;
    }
    filas = std::max(filas, c.fila);
    columnas = std::max(columnas, std::min(c.columna, ColumnasDeVistaPrevia));
    if (c.columna <= ColumnasDeVistaPrevia)
      vista[static_cast<std::size_t>(c.fila - 1)][static_cast<std::size_t>(c.columna - 1)] = c.texto;
    return true;
  });
  vista.resize(static_cast<std::size_t>(filas));
  for (std::vector<std::string>& fila : vista) fila.resize(static_cast<std::size_t>(columnas));
  return vista;
}

// The state of one table column while its cells are read.
struct ColumnaLeida {
  bool fecha = false;
  bool categorica = false;
  bool vista = false;  // its first non-empty text was seen
};

// Fills the table from the sheet's cells, which come row by row: rows and columns are
// added as values reach them, so that the table ends at the last row and column holding a
// value, and a cell with only a fill beyond them adds nothing.
class LlenadoDesdeHoja {
 public:
  LlenadoDesdeHoja(TGrilla& t, int T, int L, int H, bool colores)
      : t_(t), T_(T), L_(L), H_(H), colores_(colores) {}

  bool Celda(const CeldaDeLibro& c) {
    if (c.fila < T_ || c.columna < L_) return true;
    const int j = c.columna - L_ + 1;
    if (H_ == 1 && c.fila == T_) {
      if (!c.texto.empty()) {
        AlcanzarColumna(j);
        t_.GrabarEtiqueta(j, c.texto);
      }
      return true;
    }
    const int i = c.fila - T_ - H_ + 1;
    const std::string texto = LimpioDeExcel(c.texto);
    if (c.texto.empty()) {
      // Only a fill: it counts when a value puts its cell inside the table.
      if (colores_ && c.relleno && *c.relleno > 0) rellenos_.push_back({i, j, *c.relleno});
      return true;
    }
    if (static_cast<std::int64_t>(std::max(i, filas_)) * std::max(j, columnas_) > MaximoDeCeldasDeHoja)
      throw ErrorCorvana("the sheet is too large for a table");
    AlcanzarColumna(j);
    AlcanzarFila(i);
    ColumnaLeida& estado = estados_[static_cast<std::size_t>(j - 1)];
    if (!estado.vista && !texto.empty()) {
      estado.vista = true;
      estado.fecha = c.fecha;
      if (estado.fecha && t_.LeerTipoDato(j) != tdCategoria) t_.GrabarTipoDato(j, tdfecha);
    }
    if (colores_ && c.relleno && *c.relleno > 0) t_.Setcolor(i, j, *c.relleno);
    std::string guardado = texto;
    if (estado.fecha) {
      if (!estado.categorica) t_.GrabarTipoDato(j, tdfecha);
      if (!texto.empty()) {
        // Parsed under the program's date settings with its own separator, then "/", then
        // "-", and written in the system's short date form.
        std::string fecha = texto;
        if (!EsUnaFecha(fecha)) {
          estado.categorica = true;
          HacerCategorica(j, i);
        } else {
          guardado = std::move(fecha);
        }
      }
    }
    if (!guardado.empty()) t_.GrabarCelda(Row{i}, Col{j}, guardado);
    return true;
  }

  // Cuts the rows added ahead, gives at least one row and one column, applies the fills of
  // empty cells inside the table and ends the categorical columns.
  void Terminar() {
    AlcanzarColumna(1);
    t_.GrabarNroCampos(columnas_);
    const int filas = std::max(filas_, 1);
    if (t_.LeerNroRegistros() > filas) t_.EliminarFila(filas + 1, t_.LeerNroRegistros() - filas);
    for (const Relleno& r : rellenos_)
      if (r.i >= 1 && r.i <= filas && r.j <= columnas_) t_.Setcolor(r.i, r.j, r.color);
    for (int j = 1; j <= columnas_; ++j)
      if (estados_[static_cast<std::size_t>(j - 1)].categorica) t_.GrabarTipoDato(j, tdCategoria);
  }

 private:
  struct Relleno {
    int i;
    int j;
    TColor color;
  };

  void AlcanzarColumna(int j) {
    while (columnas_ < j) {
      const int k = ++columnas_;
      t_.AsignarColumna(k);
      t_.SetAnchoColumna(k, 90);
      t_.GrabarValorPerdido(k, "");
      t_.GrabarDecimales(k, 2);
      t_.GrabarTipoDato(k, tdIndefinido);
      estados_.emplace_back();
    }
  }

  // The table keeps a date as its day number: the dates already read keep their date texts
  // when the column turns categorical, instead of showing as bare numbers.
  void HacerCategorica(int j, int hasta) {
    std::vector<std::string> textos;
    for (int i = 1; i < hasta; ++i) textos.push_back(t_.LeerCelda(Row{i}, Col{j}));
    t_.GrabarTipoDato(j, tdCategoria);
    for (int i = 1; i < hasta; ++i)
      if (!textos[static_cast<std::size_t>(i - 1)].empty())
        t_.GrabarCelda(Row{i}, Col{j}, textos[static_cast<std::size_t>(i - 1)]);
  }

  void AlcanzarFila(int i) {
    filas_ = std::max(filas_, i);
    const int tiene = t_.LeerNroRegistros();
    if (i > tiene) t_.AgregarFilas(std::max(i - tiene, tiene / 4));
  }

  TGrilla& t_;
  const int T_, L_, H_;
  const bool colores_;
  int columnas_ = 0;
  int filas_ = 0;
  std::vector<ColumnaLeida> estados_;
  std::vector<Relleno> rellenos_;
};

void NombrarTabla(TGrilla& tabla, const std::string& FileName, const std::string& hoja,
                  bool unaHoja) {
  TablaDeVentana* ventana = VentanaDeTabla(&tabla);
  const std::string archivo = SinCarpeta(FileName);
  if (unaHoja) {
    if (ventana) ventana->SetFileName(FileName);
    return;
  }
  const std::string nombre = archivo.substr(0, archivo.find('.')) + "_" + hoja;
  if (ventana) {
    ventana->SetFileName(CarpetaDe(FileName) + nombre);
    ventana->FTipoTabla = NewTable;
  } else {
    tabla.FFileName = CarpetaDe(FileName) + nombre;
    tabla.FNombreTabla = nombre;
  }
}

}  // namespace

std::vector<HojaUsada> HojasUsadas(LibroExcel& libro) {
  std::vector<HojaUsada> hojas;
  for (int h = 1; h <= libro.SheetCount(); ++h) {
    bool usada = false;
    libro.RecorrerHoja(h, [&](const CeldaDeLibro& c) {
      usada = !c.texto.empty();
      return !usada;
    });
    if (usada) hojas.push_back({h, libro.GetSheetName(h)});
  }
  return hojas;
}

int Leertablaxls(TGrilla& LaTabla, const std::string& FileName) {
  const CursorOcupadoGuard cursor;
  std::unique_ptr<LibroExcel> libro;
  std::vector<HojaUsada> hojas;
  try {
    libro = AbrirLibroExcel(FileName);
    hojas = HojasUsadas(*libro);
  } catch (const ErrorCorvana&) {
    return 3;
  }
  if (hojas.empty()) return 3;
  const auto& fabrica = RegistroDeGestion().TFExcelImportacionDlg;
  std::unique_ptr<DialogoImportacionExcel> dialogo = fabrica ? fabrica() : nullptr;
  if (!dialogo) return 2;
  std::vector<std::string> nombres;
  for (const HojaUsada& h : hojas) nombres.push_back(h.nombre);
  LibroExcel& l = *libro;
  dialogo->FijarHojas(nombres, [&l, hojas](int posicion) {
    if (posicion < 1 || posicion > static_cast<int>(hojas.size()))
      return std::vector<std::vector<std::string>>{};
    try {
      return VistaPrevia(l, hojas[static_cast<std::size_t>(posicion - 1)].hoja);
    } catch (const ErrorCorvana&) {
      return std::vector<std::vector<std::string>>{};
    }
  });
  if (dialogo->ShowModal() != ResultadoOK) return 2;

  const int H = dialogo->cbNombresDeColumnas() ? 1 : 0;
  const int T = std::max(dialogo->FilaInicial(), 1);
  const int L = std::max(dialogo->ColumnaInicial(), 1);
  const bool colores = dialogo->cbrespetarcolores();
  // The chosen entry names the sheet: the list leaves out the empty sheets.
  const int posicion = std::clamp(dialogo->HojaElegida(), 1, static_cast<int>(hojas.size()));
  const std::string& nombre = nombres[static_cast<std::size_t>(posicion - 1)];
  int hoja = hojas[static_cast<std::size_t>(posicion - 1)].hoja;
  for (const HojaUsada& h : hojas)
    if (h.nombre == nombre) {
      hoja = h.hoja;
      break;
    }
  NombrarTabla(LaTabla, FileName, nombre, hojas.size() == 1);
  try {
    LlenadoDesdeHoja llenado(LaTabla, T, L, H, colores);
    libro->RecorrerHoja(hoja, [&](const CeldaDeLibro& c) { return llenado.Celda(c); });
    llenado.Terminar();
  } catch (const ErrorCorvana&) {
    return 3;
  }
  return 1;
}

void RegistrarTablasExcel() {
  FormatosRegistrados().Leertablaxls = Leertablaxls;
  FormatosRegistrados().GuardarTablaXLS = GuardarTablaXLS;
}

}  // namespace corvana
