// Writing a table as the program's own table file.
#include <QtCore/QRect>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/platform/codepage1252.h"
#include "core/platform/whole_file.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "data/formats/cdb2_file.h"
#include "data/table/cell_text.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "texts/data.h"

namespace corvana {

namespace {

// The text of the file, built a block at a time: whenever a line ends with the block full,
// the block goes to `volcar` and is reused, so that a large table is never held as one text.
class Escritor {
 public:
  static constexpr std::size_t Bloque = 1u << 20;

  explicit Escritor(std::function<void(std::string_view)> volcar) : volcar_(std::move(volcar)) {
    s_.reserve(Bloque + 4096);
  }

  void Linea(std::string_view texto) {
    s_ += texto;
    FinDeLinea();
  }
  void Linea(std::string_view clave, std::string_view valor) {
    s_ += clave;
    s_ += valor;
    FinDeLinea();
  }
  void Linea(std::string_view clave, long long valor) { Linea(clave, std::to_string(valor)); }
  void Bandera(std::string_view clave, bool valor) { Linea(clave, valor ? "1" : "0"); }
  // A text that must stay on its one line, and within its field where a tab separates
  // fields (cells, group labels): such characters become blanks, so that the file keeps its
  // layout and every later line is read where it belongs.
  void Texto(std::string_view texto, bool sinTabuladores) {
    // One test a character: a table's cells are checked by the million.
    const auto prohibido = [sinTabuladores](char c) {
      return c == '\r' || c == '\n' || (sinTabuladores && c == '\t');
    };
    if (std::none_of(texto.begin(), texto.end(), prohibido)) {
      s_ += texto;
      return;
    }
    for (const char c : texto) s_ += prohibido(c) ? ' ' : c;
  }
  void FinDeLinea() {
    s_ += "\r\n";
    if (s_.size() >= Bloque) Volcar();
  }
  void Caracter(char c) { s_ += c; }
  std::string& Contenido() { return s_; }
  // Hands on what the block holds; at the end, the rest of the file.
  void Volcar() {
    if (!s_.empty()) volcar_(s_);
    s_.clear();
  }

 private:
  std::function<void(std::string_view)> volcar_;
  std::string s_;
};

// The columns to write: the grid may count more columns than the table has created (a new
// table's grid starts with two), and those hold nothing.
int ColumnasEscritas(const TGrilla& t) {
  return std::min(t.LeerNroCampos(), t.numerodecolumnasenlagrilla());
}

// Colours are stored as signed 32-bit numbers.
long long ComoEntero(TColor c) { return static_cast<std::int32_t>(c); }

// The table description, its ";" stored as "ÿ" and every line break as CR LF.
void EscribirDescripcion(Escritor& e, const std::string& texto) {
  std::string& s = e.Contenido();
  s += cdb2::ClaveDescripcion;
  s += '=';
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == ';') {
      s += cdb2::PuntoYComaGuardado;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      s += "\r\n";
    } else {
      s += c;
    }
  }
  e.FinDeLinea();
  e.Linea(cdb2::FinDeDescripcion);
}

// A column description on one line: each line break (CR LF, LF or CR) as the code 1.
std::string DescripcionDeColumna(const std::string& texto) {
  std::string s;
  s.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      s += cdb2::SaltoGuardado;
    } else {
      s += c;
    }
  }
  return s;
}

void EscribirCabecera(Escritor& e, const TGrilla& t) {
  const RtlFormat::FormatSettings& fs = ConfiguracionRegional;
  e.Linea("Version=", cdb2::VersionEscrita);
  if (!t.Description.empty()) EscribirDescripcion(e, t.Description);
  e.Linea("DecimalSeparator=(" + std::string(1, currentdecimalseparator) + ")");
  e.Linea("DateSeparator=(" + std::string(1, fs.DateSeparator) + ")");
  e.Contenido() += "ShortDateFormat=";
  e.Texto(fs.ShortDateFormat, false);
  e.FinDeLinea();
  e.Contenido() += "LongDateFormat=";
  e.Texto(fs.LongDateFormat, false);
  e.FinDeLinea();
  e.Linea("Cols=", ColumnasEscritas(t));
  e.Linea("Rows=", t.LeerNroRegistros());
  e.Contenido() += "Font.Name=";
  e.Texto(t.getfontname(), false);
  e.FinDeLinea();
  e.Linea("Font.Size=", t.getfontsize());
  e.Linea("DefaultRowHeight=",
          t.FDisplay ? t.FDisplay->DefaultRowHeight() : t.FDisplayDefaultRowHeight);
  const QRect ventana = t.FDisplay ? t.FDisplay->VentanaDelDueno().value_or(QRect()) : QRect();
  e.Linea("ClientWidth=", ventana.width());
  e.Linea("ClientHeight=", ventana.height());
  e.Linea("Grid.left=", ventana.left());
  e.Linea("Grid.top=", ventana.top());
  const unsigned estilo = t.getfontstyle();
  e.Bandera("font.style.fsbold=", estilo & fsBold);
  e.Bandera("font.style.fsItalic=", estilo & fsItalic);
  e.Bandera("font.style.fsUnderline=", estilo & fsUnderline);
  e.Bandera("font.style.fsStrikeOut=", estilo & fsStrikeOut);
  e.Bandera("Barra.Herramientas.visible=", t.FBarraHerramientasVisible);
  e.Linea("DataDescription_top=", t.DataDescription_top);
  e.Linea("DataDescription_left=", t.DataDescription_left);
  e.Linea("DataDescription_width=", t.DataDescription_width);
  e.Linea("DataDescription_height=", t.DataDescription_height);
  e.Linea(cdb2::FinDeCabecera);
}

void EscribirColumna(Escritor& e, const TGrilla& t, int j) {
  const TColumnaGrilla& c = *t.LeerColumnas(j);
  const TAtributoColumna& a = *c.Atributos;
  e.Contenido() += "Col.name=";
  e.Texto(RecortarBlancos(c.getetiqueta()), false);
  e.FinDeLinea();
  e.Linea("Col.description=", DescripcionDeColumna(c.getdescripcion()));
  e.Linea("Col.data.type=", c.getTipoDato());
  e.Linea("Col.decimals=", c.getDecimales());
  e.Linea("Col.alignment=", c.getalineacion());
  e.Linea("Col.width=", t.getAnchoColumna(j));
  e.Contenido() += "Col.formula=";
  e.Texto(c.FFormula, false);
  e.FinDeLinea();
  e.Linea("Col.color=", ComoEntero(a.color));
  e.Bandera("Col.visible=", c.getvisible());
  e.Bandera("Col.protegida=", a.Protegida);
  e.Bandera("Col.casesensitive=", a.getCaseSensitive());
  e.Contenido() += "Col.grouplabels=";
  for (std::size_t k = 0; k < a.grupos.size(); ++k) {
    if (k > 0) e.Caracter('\t');
    e.Texto(a.grupos[k], true);
  }
  e.FinDeLinea();
  e.Linea(cdb2::FinDeColumna);
}

// A date cell as its day number: the shown date read back with the process-wide settings;
// empty when it is no date.
std::string DiaDeLaCelda(const std::string& mostrada) {
  if (mostrada.empty()) return {};
  const auto dia = RtlFormat::TextoAFecha(mostrada, ConfiguracionRegional);
  return dia ? celda::TextoDeDia(*dia) : std::string();
}

void EscribirCeldas(Escritor& e, const TGrilla& t, int j) {
  const int filas = t.LeerNroRegistros();
  const bool fecha = t.LeerTipoDato(j) == tdfecha;
  const TColumnaGrilla& c = *t.LeerColumnas(j);
  for (int i = 1; i <= filas; ++i) {
    const std::string mostrada = t.LeerCelda(Row{i}, Col{j});
    e.Texto(fecha ? DiaDeLaCelda(mostrada) : mostrada, true);
    // getcolor(i, j) on the column at hand.
    const TAtributoCelda* celda = i < c.Count() ? c.Objeto(i) : nullptr;
    if (const TColor color = celda ? celda->Fcolor : clWhite; color != clWhite) {
      e.Caracter('\t');
      e.Contenido() += std::to_string(ComoEntero(color));
    }
    e.FinDeLinea();
  }
}

// The whole file as UTF-8 text, block after block; the progress bar moves once per column
// of the block, the row flags included.
void ContenidoDelArchivo(const TGrilla& t, TBarradeProgreso& progreso,
                         const std::function<void(std::string_view)>& volcar) {
  const int columnas = ColumnasEscritas(t);
  const int filas = t.LeerNroRegistros();
  Escritor e(volcar);
  EscribirCabecera(e, t);
  for (int j = 1; j <= columnas; ++j) EscribirColumna(e, t, j);
  e.Linea(cdb2::DatosDeFilas);
  for (int i = 1; i <= filas; ++i)
    if (const TColor color = t.GetColorFila(i); color != clWhite)
      e.Linea(std::to_string(i) + '\t' + std::to_string(ComoEntero(color)));
  e.Linea(cdb2::FinDeDatosDeFilas);
  e.Linea(cdb2::DatosDelBloque);
  for (int i = 1; i <= filas; ++i) e.Linea(t.GetFilaSeleccionada(i) ? "1" : "0");
  progreso.next();
  for (int j = 1; j <= columnas; ++j) {
    EscribirCeldas(e, t, j);
    progreso.next();
  }
  e.Volcar();
}

// Writes the file in UTF-8 as its blocks are made, while choosing its encoding. When a
// block shows that the file may go out in Windows-1252, the writing stops there and the file
// is made again once the choice is known. False when the file was not replaced.
bool EscribirArchivo(const TGrilla& t, const std::string& nombre, TBarradeProgreso& progreso) {
  CodePage1252::EleccionDeCodificacion eleccion;
  {
    EscrituraAtomica archivo(nombre);
    bool completo = true;
    ContenidoDelArchivo(t, progreso, [&](std::string_view bloque) {
      eleccion.Observar(bloque);
      completo = completo && !eleccion.EnPagina();
      if (completo) archivo.Escribir(bloque);
    });
    if (completo) return archivo.Confirmar();
  }
  const bool enPagina = eleccion.EnPagina();
  EscrituraAtomica archivo(nombre);
  progreso.setposicion(0);
  ContenidoDelArchivo(t, progreso, [&](std::string_view bloque) {
    if (enPagina)
      archivo.Escribir(CodePage1252::DesdeUtf8(bloque).value_or(std::string(bloque)));
    else
      archivo.Escribir(bloque);
  });
  return archivo.Confirmar();
}

}  // namespace

namespace cdb2 {

std::string NombreSinCarpeta(const std::string& ruta) {
  const auto barra = ruta.find_last_of('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

}  // namespace cdb2

bool TGrilla::GuardarComoTablaCDB2(const std::string& nombre) {
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::GrabandoTabla, cdb2::NombreSinCarpeta(nombre)));
  progreso.setmax(ColumnasEscritas(*this));
  progreso.Show();
  bool escrito = false;
  try {
    escrito = EscribirArchivo(*this, nombre, progreso);
  } catch (const std::exception&) {
    // Out of memory or a cell that cannot be formatted: nothing was replaced.
    escrito = false;
  }
  progreso.cerrar();
  if (!escrito) return false;
  FFileName = nombre;
  SetEditada(false);
  return true;
}

}  // namespace corvana
