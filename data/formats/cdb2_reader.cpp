// Reading the program's own table file into a freshly initialised table.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/preferences.h"
#include "core/services/progress_window.h"
#include "data/formats/cdb2_file.h"
#include "data/formats/text_source.h"
#include "data/table/grilla.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A header whose counts the file cannot hold: no one line is to blame. Every other failure
// is reported with the number of the line the reader stood on.
class CabeceraDanada : public ErrorCorvana {
 public:
  using ErrorCorvana::ErrorCorvana;
};

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto mayuscula = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
           return mayuscula(x) == mayuscula(y);
         });
}

// The name of a name=value line.
std::string_view Clave(std::string_view linea) {
  const auto igual = linea.find('=');
  return igual == std::string_view::npos ? std::string_view() : linea.substr(0, igual);
}

// An integer line as the run-time library reads one: leading blanks, a sign, digits.
int Entero(std::string_view texto) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  std::int32_t valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size())
    throw ErrorDeConversion("'" + std::string(texto) + "' is not a valid integer value");
  return valor;
}

TColor Color(std::string_view texto) { return static_cast<TColor>(Entero(texto)); }

std::string Reemplazar(std::string texto, std::string_view de, std::string_view por) {
  for (auto p = texto.find(de); p != std::string::npos; p = texto.find(de, p + por.size()))
    texto.replace(p, de.size(), por);
  return texto;
}

// The name=value lines of one part of the file, looked up by name ignoring letter case;
// the first line of a name wins.
class Parametros {
 public:
  std::vector<std::string> lineas;

  bool Tiene(std::string_view clave) const { return Indice(clave) >= 0; }
  TRegistroParametrosDatos Numero(const std::string& clave) const {
    return BuscarEnListaparametros(lineas, clave);
  }
  // The whole value of a text entry: a label, a formula or a font name may hold ";",
  // which the writer stores as it is.
  std::optional<std::string> Texto(std::string_view clave) const {
    const int i = Indice(clave);
    if (i < 0) return std::nullopt;
    const std::string& linea = lineas[static_cast<std::size_t>(i)];
    return linea.substr(linea.find('=') + 1);
  }

 private:
  int Indice(std::string_view clave) const { return IndiceDeNombre(lineas, std::string(clave)); }
};

class LectorCDB2 {
 public:
  LectorCDB2(TGrilla& t, FuenteDeTexto& lector, const std::string& nombre,
             TBarradeProgreso& progreso)
      : t_(t), lector_(lector), nombre_(cdb2::NombreSinCarpeta(nombre)), progreso_(progreso) {}

  void Leer() {
    try {
      LeerCabecera();
      AplicarCabecera();
      for (int j = 1; j <= columnas_; ++j) {
        LeerColumna(j);
        progreso_.next();
      }
      if (version_ > 2) LeerColoresDeFilas();
      SaltarHasta(cdb2::DatosDelBloque);
      LeerBloque();
    } catch (const CabeceraDanada&) {
      throw;
    } catch (const ErrorCorvana& e) {
      throw ErrorCorvana(
          Formatear(Texto::LineaDelArchivo, std::to_string(lector_.Numero()), e.what()));
    }
  }

 private:
  std::string_view Siguiente() {
    std::string_view linea;
    if (!lector_.Leer(linea)) throw ErrorCorvana("Read beyond end of file");
    return linea;
  }

  // Reads up to the marker line, or to the end of the file.
  void SaltarHasta(std::string_view marca) {
    std::string_view linea;
    while (lector_.Leer(linea))
      if (IgualSinMayusculas(linea, marca)) return;
  }

  // The header up to its end marker. The description's lines are kept apart from the
  // other entries, so that a description line that looks like an entry ("Cols=3") is
  // never taken for one.
  void LeerCabecera() {
    std::string_view linea;
    while (lector_.Leer(linea)) {
      if (IgualSinMayusculas(linea, cdb2::FinDeCabecera)) return;
      if (!IgualSinMayusculas(Clave(linea), cdb2::ClaveDescripcion)) {
        cabecera_.lineas.emplace_back(linea);
        continue;
      }
      std::string texto(linea.substr(linea.find('=') + 1));
      bool finDeCabecera = false;
      while (lector_.Leer(linea) && linea != cdb2::FinDeDescripcion) {
        finDeCabecera = IgualSinMayusculas(linea, cdb2::FinDeCabecera);
        if (finDeCabecera) break;
        texto += "\r\n";
        texto += linea;
      }
      if (!descripcion_) descripcion_ = Reemplazar(std::move(texto), cdb2::PuntoYComaGuardado, ";");
      if (finDeCabecera) return;
    }
  }

  void AplicarCabecera() {
    const Parametros& p = cabecera_;
    version_ = p.Numero("Version").Entero;
    const std::string separador = p.Numero("DecimalSeparator").Rotulo;
    separadorDelArchivo_ = separador.size() >= 2 ? separador[1] : '\0';
    formatoDeFecha_ = p.Texto("ShortDateFormat").value_or("");
    if (formatoDeFecha_.empty()) {
      const std::string s(1, ConfiguracionRegional.DateSeparator);
      formatoDeFecha_ = "dd" + s + "MM" + s + "yyyy";
    }
    const int cols = p.Numero("Cols").Entero;
    const int rows = p.Numero("Rows").Entero;
    columnas_ = cols > 0 ? cols : t_.LeerNroCampos();
    filas_ = rows > 0 ? rows : t_.LeerNroRegistros();
    // Every row flag and every cell takes at least one line: a header that claims more
    // rows or columns than the file holds is damaged, and must not size the table.
    const auto necesarias =
        static_cast<unsigned long long>(filas_) * (static_cast<unsigned long long>(columnas_) + 1);
    if (lector_.LineasRestantes() < necesarias)
      throw CabeceraDanada("the header's " + std::to_string(filas_) + " rows by " +
                           std::to_string(columnas_) +
                           " columns need more lines than the file holds");
    t_.GrabarNroCampos(cols);
    t_.GrabarNroRegistros(rows);

    if (const auto fuente = p.Texto("Font.Name"); fuente && !fuente->empty())
      t_.setfontname(*fuente);
    if (const int puntos = p.Numero("Font.Size").Entero; puntos > 0) t_.setfontsize(puntos);
    if (t_.FDisplay && p.Tiene("ClientWidth") && p.Tiene("ClientHeight"))
      t_.FDisplay->FijarTamanioDeVentanaDelDueno(p.Numero("ClientWidth").Entero,
                                                 p.Numero("ClientHeight").Entero);
    if (t_.FDisplay && p.Tiene("Grid.left") && p.Tiene("Grid.top"))
      t_.FDisplay->FijarPosicionDeVentanaDelDueno(p.Numero("Grid.left").Entero,
                                                  p.Numero("Grid.top").Entero);
    unsigned estilo = t_.getfontstyle();
    if (p.Numero("font.style.fsbold").Verdadero) estilo |= fsBold;
    if (p.Numero("font.style.fsItalic").Verdadero) estilo |= fsItalic;
    if (p.Numero("font.style.fsUnderline").Verdadero) estilo |= fsUnderline;
    if (p.Numero("font.style.fsStrikeOut").Verdadero) estilo |= fsStrikeOut;
    t_.setfontstyle(estilo);
    // Files older than the toolbar entry keep the table's default.
    if (p.Tiene("Barra.Herramientas.visible"))
      t_.SetBarraHerramientasVisible(p.Numero("Barra.Herramientas.visible").Verdadero);
    t_.Description = descripcion_.value_or("");
    t_.DataDescription_top = p.Numero("DataDescription_top").Entero;
    t_.DataDescription_left = p.Numero("DataDescription_left").Entero;
    t_.DataDescription_width = p.Numero("DataDescription_width").Entero;
    t_.DataDescription_height = p.Numero("DataDescription_height").Entero;
    progreso_.setmax(columnas_);
  }

  // One column's entries. An entry the file lacks leaves the new column's default.
  void LeerColumna(int j) {
    t_.AsignarColumna(j);
    Parametros p;
    std::string_view linea;
    while (lector_.Leer(linea)) {
      p.lineas.emplace_back(linea);
      if (IgualSinMayusculas(linea, cdb2::FinDeColumna)) break;
    }
    TColumnaGrilla& c = *t_.LeerColumnas(j);
    if (const auto etiqueta = p.Texto("Col.name")) {
      c.setetiqueta(*etiqueta);
      t_.FListaCols->SetString(j - 1, *etiqueta);
    }
    if (const auto descripcion = p.Texto("Col.description"))
      t_.GragarDescripcion(
          j, Reemplazar(*descripcion, std::string_view(&cdb2::SaltoGuardado, 1), "\r\n"));
    if (p.Tiene("Col.data.type"))
      t_.GrabarTipoDato(j, static_cast<TTipoDato>(p.Numero("Col.data.type").Entero));
    if (p.Tiene("Col.decimals")) t_.GrabarDecimales(j, p.Numero("Col.decimals").Entero);
    if (p.Tiene("Col.alignment"))
      t_.GrabarAlineacion(j, static_cast<TAlignment>(p.Numero("Col.alignment").Entero));
    if (p.Tiene("Col.width")) t_.SetAnchoColumna(j, p.Numero("Col.width").Entero);
    if (const auto formula = p.Texto("Col.formula")) t_.SetFormula(j, *formula);
    if (p.Tiene("Col.color"))
      c.Atributos->color = static_cast<TColor>(p.Numero("Col.color").Entero);
    if (p.Tiene("Col.visible")) c.Atributos->SetVisible(p.Numero("Col.visible").Verdadero);
    if (p.Tiene("Col.protegida")) t_.GrabarProteccion(j, p.Numero("Col.protegida").Verdadero);
    if (p.Tiene("Col.casesensitive"))
      c.Atributos->SetCaseSensitive(p.Numero("Col.casesensitive").Verdadero);
    if (const auto grupos = p.Texto("Col.grouplabels")) {
      std::string_view resto = *grupos;
      while (!resto.empty()) {
        const auto tab = resto.find('\t');
        const std::string_view pieza = resto.substr(0, tab);
        if (!pieza.empty()) c.Atributos->grupos.emplace_back(pieza);
        resto = tab == std::string_view::npos ? std::string_view() : resto.substr(tab + 1);
      }
    }
  }

  void LeerColoresDeFilas() {
    SaltarHasta(cdb2::DatosDeFilas);
    std::string_view linea;
    while (lector_.Leer(linea) && !IgualSinMayusculas(linea, cdb2::FinDeDatosDeFilas)) {
      const auto [fila, color] = TextoYColor(linea);
      const int i = Entero(fila);
      if (i < 1 || i > filas_) throw ErrorCorvana("Row " + std::to_string(i) + " out of range");
      t_.SetColorFila(i, Color(color.value_or("")));
    }
  }

  void LeerBloque() {
    const std::string tamanio = Formatear(Texto::AbriendoTablaDeTamanio, nombre_,
                                          std::to_string(filas_), std::to_string(columnas_)) +
                                "-";
    progreso_.setCaption(tamanio + std::string(TextoDe(Texto::LeyendoCasosActivos)));
    progreso_.setmax(columnas_);
    progreso_.setposicion(0);
    const bool repararSeparador = currentdecimalseparator != separadorDelArchivo_;
    for (int i = 1; i <= filas_; ++i) t_.SetFilaSeleccionada(i, Entero(Siguiente()) == 1);
    for (int j = 1; j <= columnas_; ++j) {
      progreso_.setCaption(tamanio + Formatear(Texto::LeyendoColumna, std::to_string(j)));
      progreso_.setposicion2(0);
      TColumnaGrilla& c = *t_.LeerColumnas(j);
      const TTipoDato tipo = c.getTipoDato();
      for (int i = 1; i <= filas_; ++i) {
        const auto [celda, color] = TextoYColor(Siguiente());
        // A text the file holds as the cell keeps it is copied straight from the line.
        if (tipo == tdReal && repararSeparador)
          c.SetString(i, convertirnumeromalescrito(celda));
        else if (tipo == tdfecha)
          c.SetString(i, evaluarunafecha(std::string(celda), formatoDeFecha_, version_ > 3));
        else
          c.SetString(i, celda);
        if (color) t_.Setcolor(i, j, Color(*color));
      }
      progreso_.next();
    }
  }

  // A line of tab-separated fields: the text before the first tab and, when there is a
  // tab, the field after it (runs of tabs separate once).
  static std::pair<std::string_view, std::optional<std::string_view>> TextoYColor(
      std::string_view linea) {
    // Searched in line: a cell's line is a few characters, shorter than a call to memchr.
    const auto tab =
        static_cast<std::size_t>(std::find(linea.begin(), linea.end(), '\t') - linea.begin());
    if (tab == linea.size()) return {linea, std::nullopt};
    std::string_view resto = linea.substr(tab);
    while (!resto.empty() && resto.front() == '\t') resto.remove_prefix(1);
    return {linea.substr(0, tab), resto.substr(0, resto.find('\t'))};
  }

  TGrilla& t_;
  FuenteDeTexto& lector_;
  std::string nombre_;
  TBarradeProgreso& progreso_;
  Parametros cabecera_;
  std::optional<std::string> descripcion_;
  int version_ = 0;
  char separadorDelArchivo_ = '\0';
  std::string formatoDeFecha_;
  int columnas_ = 0;
  int filas_ = 0;
};

}  // namespace

std::string evaluarunafecha(const std::string& texto, const std::string& formato, bool numerico) {
  const RtlFormat::FormatSettings& fs = ConfiguracionRegional;
  if (numerico) {
    if (texto.empty()) return {};
    return RtlFormat::FechaATexto(StrToFloat(texto), fs);
  }
  RtlFormat::FormatSettings delArchivo = fs;
  if (!formato.empty()) delArchivo.ShortDateFormat = formato;
  if (const auto dia = RtlFormat::TextoAFecha(texto, delArchivo))
    return RtlFormat::FechaATexto(*dia, fs);
  std::string otra = texto;
  const char nuevo = MisFormatingSettings.DateSeparator;
  if (fs.DateSeparator == '-') std::replace(otra.begin(), otra.end(), '/', nuevo);
  if (fs.DateSeparator == '/') std::replace(otra.begin(), otra.end(), '-', nuevo);
  const auto dia = RtlFormat::TextoAFecha(otra, delArchivo);
  return dia ? RtlFormat::FechaATexto(*dia, fs) : std::string();
}

int TGrilla::leertablaCDB2DesdeUnArchivo(const std::string& nombre) {
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.Setmin2(0);
  progreso.setCaption(Formatear(Texto::InicializandoTabla, cdb2::NombreSinCarpeta(nombre)));
  progreso.Show();
  // The file is read in blocks as its lines are taken, never held whole.
  std::optional<FuenteDeTexto> fuente;
  try {
    fuente.emplace(nombre);
  } catch (const ErrorCorvana&) {
    progreso.cerrar();
    throw;
  }
  int resultado = cdb2::TablaNoLeida;
  FMotivoDeLectura.clear();
  try {
    LectorCDB2(*this, *fuente, nombre, progreso).Leer();
    resultado = cdb2::TablaLeida;
  } catch (const std::exception& e) {
    // A damaged file, a date out of range, or no memory left: the caller reports it.
    FMotivoDeLectura = e.what();
  }
  progreso.cerrar();
  AjustarAnchoColumna(0);
  return resultado;
}

}  // namespace corvana
