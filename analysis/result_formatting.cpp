// The rendering of a result document: its tagged lines walked in order, each block written
// with its own colour and style, each table laid out by a TTabla, the tables named, and the
// result cached as a rich-text file so that showing the same document again costs nothing.
#include <algorithm>

#include "analysis/result_document.h"
#include "analysis/result_table.h"
#include "analysis/result_view.h"
#include "core/platform/file_system.h"
#include "core/platform/utf8.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Documents up to this many lines render without showing the progress window.
constexpr int kLineasSinProgreso = 10000;
constexpr int kTamanoMinimoDeNotas = 5;

// The cache file of a document: its swap name's file-name part in the temporary folder.
// Without a swap name there is no cache.
std::string ArchivoDeCache(const std::string& swapName) {
  const std::size_t barra = swapName.find_last_of('/');
  const std::string nombre = barra == std::string::npos ? swapName : swapName.substr(barra + 1);
  // Without the private working folder there is no cache: never the current folder.
  return nombre.empty() || RUTATEMPORAL.empty() ? std::string() : RUTATEMPORAL + nombre;
}

// A cell line's type letter and value text. The letter is one character; a line that starts
// with another character has a type no rule knows, so its text stays as it is.
std::pair<char, std::string> PartesDeCelda(const std::string& linea) {
  if (linea.empty()) return {'\0', {}};
  if (static_cast<unsigned char>(linea[0]) < 0x80) return {linea[0], linea.substr(1)};
  std::size_t i = 0;
  if (utf8::SiguienteCodigo(linea, i) < 0) i = 1;
  return {'?', linea.substr(i)};
}

class Renderizado {
 public:
  Renderizado(TResultado& r, VistaDeResultados& RE) : r_(r), RE_(RE) {}

  void Documento() {
    at_ = {clBlack, CurrentFontStyleForOutput, RE_.TamanoDeFuente()};
    r_.SetActualLine(0);
    r_.SetEndOfResults(false);
    Linea(r_.GetName());
    while (!r_.GetEndOfResults()) {
      r_.GetNextLine();
      if (!r_.GetThisLineIsAComand()) continue;  // stray text outside blocks
      const std::string comando = r_.GetCommand();
      if (comando == "H1")
        Titulo(clBlue, fsBold, "/H1", true);
      else if (comando == "W1")
        Titulo(clRed, fsBold, "/W1", false);
      else if (comando == "H2")
        Subtitulo();
      else if (comando == "W2")
        Titulo(clGreen, fsItalic, "/W2", false);
      else if (comando == "FN")
        Nota();
      else if (comando == "LTR")
        Literal();
      else if (comando == "TBL")
        Tabla();
    }
    Base();
  }

 private:
  void Linea(const std::string& texto) { RE_.AgregarLinea(texto, at_); }
  void Base() { at_.estilo = CurrentFontStyleForOutput; }
  void ColorDeFuente() { at_.color = RE_.ColorDeFuente(); }

  // The text lines of a block up to its closing command, or to the end of the document;
  // other command lines inside the block are skipped.
  template <class F>
  void LineasHasta(const char* cierre, F&& porLinea) {
    while (!r_.GetEndOfResults()) {
      const std::string linea = r_.GetNextLine();
      if (!r_.GetThisLineIsAComand())
        porLinea(linea);
      else if (r_.GetCommand() == cierre)
        return;
    }
  }

  // A title, a warning or a sub-warning: an empty line, then the text in its colour. The
  // text of a title names the tables that follow it.
  void Titulo(TColor color, unsigned estilo, const char* cierre, bool esTitulo) {
    Linea("");
    at_.color = color;
    at_.estilo = CurrentFontStyleForOutput | estilo;
    LineasHasta(cierre, [&](const std::string& texto) {
      if (esTitulo) r_.ultimotitulo = texto;
      Linea(texto);
    });
    ColorDeFuente();
    Base();
  }

  void Subtitulo() {
    ColorDeFuente();
    at_.estilo = CurrentFontStyleForOutput | fsItalic;
    LineasHasta("/H2", [&](const std::string& texto) {
      if (r_.ultimotitulo.empty()) r_.ultimotitulo = texto;
      Linea(texto);
    });
    ColorDeFuente();
    Base();
  }

  void Nota() {
    ColorDeFuente();
    at_.tamano = std::max(at_.tamano - 2, kTamanoMinimoDeNotas);
    at_.estilo = CurrentFontStyleForOutput | fsItalic;
    LineasHasta("/FN", [&](const std::string& texto) { Linea(texto); });
    ColorDeFuente();
    at_.tamano = RE_.TamanoDeFuente();
    Base();
    Linea("");
  }

  void Marca() {
    Linea("");
    Linea(">>");
    Linea("");
  }

  void Literal() {
    ColorDeFuente();
    at_.tamano = RE_.TamanoDeFuente();
    Base();
    Marca();
    LineasHasta("/LTR", [&](const std::string& texto) { Linea(texto); });
    Marca();
  }

  void Tabla() {
    ColorDeFuente();
    TTabla tabla;
    tabla.SetNotacionExponencial(r_.GetNotacionExponencial());
    LeerTabla(tabla);
    const int filas = tabla.GetRows();
    for (int i = 1; i <= filas; ++i) {
      std::string linea;
      for (int j = 1; j <= tabla.GetColumns(); ++j) {
        if (j > 1) linea += separadorcolumnas;
        linea += tabla.GetCelda(i, j);
      }
      at_.estilo = CurrentFontStyleForOutput | ((i == 1 || i == filas) ? fsUnderline : 0u);
      Linea(linea);
    }
    Base();
    if (filas > 2) Nombrar(tabla);
    r_.ultimotitulo.clear();
  }

  void Nombrar(const TTabla& tabla) {
    auto& lista = r_.ListadeTablas;
    const auto usado = [&](const std::string& n) {
      return std::find(lista.begin(), lista.end(), n) != lista.end();
    };
    std::string nombre = r_.ultimotitulo;
    for (int n = 2; usado(nombre); ++n) nombre = Formatear("%s_%d", r_.ultimotitulo, n);
    lista.push_back(nombre);
    const auto& elegidas = r_.TablasADatos;
    if (std::find(elegidas.begin(), elegidas.end(), nombre) != elegidas.end())
      tabla.generarunatabladedatos(nombre);
  }

  // The header cells up to the first command line, then the rows. A row with fewer cells
  // than the header is completed with blanks when the next row, an empty row or the end of
  // the table comes; a cell beyond a complete row starts the next row.
  void LeerTabla(TTabla& tabla) {
    int columnas = 0;
    bool comandoPendiente = false;
    while (!r_.GetEndOfResults()) {
      const std::string linea = r_.GetNextLine();
      if (r_.GetThisLineIsAComand()) {
        comandoPendiente = true;
        break;
      }
      const std::string valor = PartesDeCelda(linea).second;
      ++columnas;
      tabla.SetCelda(1, columnas, valor);
      tabla.SetValor(1, columnas, valor);
    }
    if (columnas == 0) {  // no header: one column with an empty header cell
      columnas = 1;
      tabla.SetCelda(1, 1, "");
      tabla.SetValor(1, 1, "");
    }
    for (int j = 1; j <= columnas; ++j) tabla.SetDecimals(j, r_.GetDecimals());

    int fila = 1;
    int celdas = columnas;
    const auto blanco = [&](int j) {
      tabla.SetCelda(fila, j, " ");
      tabla.SetValor(fila, j, " ");
    };
    const auto completar = [&] {
      while (celdas < columnas) blanco(++celdas);
    };
    while (comandoPendiente || !r_.GetEndOfResults()) {
      const std::string linea = comandoPendiente ? std::string() : r_.GetNextLine();
      comandoPendiente = false;
      if (r_.GetThisLineIsAComand()) {
        const std::string comando = r_.GetCommand();
        if (comando == "P") {
          completar();
        } else if (comando == "EMPTR") {
          completar();
          ++fila;
          for (celdas = 0; celdas < columnas;) blanco(++celdas);
        } else if (comando == "/TBL") {
          break;
        }
        continue;
      }
      if (celdas == columnas) {
        ++fila;
        celdas = 0;
      }
      ++celdas;
      const auto [tipo, valor] = PartesDeCelda(linea);
      if (tipo != '\0') tabla.SetCelType(celdas, tipo);
      tabla.SetCelda(fila, celdas, valor);
      tabla.SetValor(fila, celdas, valor);
    }
    completar();
  }

  TResultado& r_;
  VistaDeResultados& RE_;
  AtributosDeTexto at_;
};

// Closes the progress window and lets the view repaint again however the rendering ends.
class FinDeRenderizado {
 public:
  FinDeRenderizado(TResultado& r, VistaDeResultados& RE) : r_(r), RE_(RE) {}
  ~FinDeRenderizado() {
    r_.mibarradeprogreso->cerrar();
    RE_.SuspenderActualizaciones(false);
    RE_.Repintar();
  }
  FinDeRenderizado(const FinDeRenderizado&) = delete;
  FinDeRenderizado& operator=(const FinDeRenderizado&) = delete;

 private:
  TResultado& r_;
  VistaDeResultados& RE_;
};

}  // namespace

void TResultado::FormatResults(VistaDeResultados& RE) {
  const std::string cache = ArchivoDeCache(FSwapName);
  if (previamenteformateado && !cache.empty() && fs::Existe(cache) &&
      RE.CargarTextoEnriquecido(cache)) {
    RE.Repintar();
    return;
  }
  RE.SuspenderActualizaciones(true);
  ListadeTablas.clear();
  TBarradeProgreso& progreso = *mibarradeprogreso;
  progreso.setmin(0);
  progreso.setmax(Count());
  progreso.setCaption(std::string(TextoDe(Texto::PreparandoLosResultados)));
  progreso.setMostrarCadaTantoPorciento(20);
  if (Count() > kLineasSinProgreso) progreso.Show();
  {
    FinDeRenderizado fin(*this, RE);
    RE.Vaciar();
    Renderizado(*this, RE).Documento();
    TablasADatos.clear();
    Fgenerartabladedatosactivo = false;
    // A cache file that cannot be written only costs a new rendering next time.
    if (!cache.empty()) RE.GuardarTextoEnriquecido(cache);
    previamenteformateado = true;
  }
}

}  // namespace corvana
