#include "data/formats/epi_info_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/formats/text_source.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"

namespace corvana {

namespace {

struct Tepifield {
  std::string name;
  int etype = 0;
  int width = 0;
  std::string question;
};

bool EsContinuacionUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte position n characters after pos, or npos when fewer than n characters remain.
std::size_t AvanzarCaracteres(std::string_view s, std::size_t pos, int n) {
  for (int i = 0; i < n; ++i) {
    if (pos >= s.size()) return std::string_view::npos;
    ++pos;
    while (pos < s.size() && EsContinuacionUtf8(s[pos])) ++pos;
  }
  return pos;
}

// Characters desde..hasta of the line, counted from 1; hasta 0 runs to the end.
std::string_view Caracteres(std::string_view s, int desde, int hasta) {
  const std::size_t inicio = AvanzarCaracteres(s, 0, desde - 1);
  if (inicio == std::string_view::npos) return {};
  std::size_t fin = hasta > 0 ? AvanzarCaracteres(s, inicio, hasta - desde + 1) : s.size();
  if (fin == std::string_view::npos) fin = s.size();
  return s.substr(inicio, fin - inicio);
}

std::string_view SinBlancos(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A count or width of the dictionary: an integer and nothing else, blanks around it aside.
int EnteroDelDiccionario(std::string_view s) {
  s = SinBlancos(s);
  int n = 0;
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || error != std::errc() || fin != s.data() + s.size())
    throw ErrorDeConversion("'" + std::string(s) + "' is not a valid integer value");
  return n;
}

// The day order of a field type's dates: its short and long formats, or none for a type
// that holds no date. Known without copying the program's date settings, as the test of
// every cell of a record needs.
struct FormatosDeFecha {
  const char* corto;
  const char* largo;
};

std::optional<FormatosDeFecha> FormatosDelTipo(int tipo) {
  switch (tipo) {
    case 2:
    case 10:
      return FormatosDeFecha{"MM/dd/yy", "MM/dd/yyyy"};
    case 11:
    case 16:
      return FormatosDeFecha{"dd/mm/yy", "dd/mm/yyyy"};
    case 19:
    case 20:
      return FormatosDeFecha{"dd/mm/yy", "yyyy/mm/dd"};
    default:
      return std::nullopt;
  }
}

// The date settings of a field type, with "/" between the parts.
std::optional<RtlFormat::FormatSettings> AjustesDeFecha(int tipo) {
  const std::optional<FormatosDeFecha> formatos = FormatosDelTipo(tipo);
  if (!formatos) return std::nullopt;
  RtlFormat::FormatSettings f = MisFormatingSettings;
  f.DateSeparator = '/';
  f.ShortDateFormat = formatos->corto;
  f.LongDateFormat = formatos->largo;
  return f;
}

// Holds the progress window for the reading and releases it on every way out.
class BarraDeLectura {
 public:
  BarraDeLectura() {
    barra_.setmin(0);
    barra_.Show();
  }
  ~BarraDeLectura() { barra_.cerrar(); }
  BarraDeLectura(const BarraDeLectura&) = delete;
  BarraDeLectura& operator=(const BarraDeLectura&) = delete;
  TBarradeProgreso& operator*() { return barra_; }

 private:
  TBarradeProgreso barra_;
};

void LeerDiccionario(FuenteDeTexto& fuente, std::vector<Tepifield>& campos) {
  std::string_view linea;
  if (!fuente.Leer(linea)) throw ErrorCorvana("Epi Info file without a header line");
  std::string_view primera = linea;
  while (!primera.empty() && primera.front() == ' ') primera.remove_prefix(1);
  const int F = EnteroDelDiccionario(primera.substr(0, primera.find(' ')));
  for (int i = 0; i < F; ++i) {
    if (!fuente.Leer(linea)) throw ErrorCorvana("Epi Info dictionary ends early");
    Tepifield campo;
    campo.width = EnteroDelDiccionario(Caracteres(linea, 37, 40));
    if (campo.width <= 0) continue;
    campo.name = std::string(SinBlancos(Caracteres(linea, 2, 11)));
    campo.etype = EnteroDelDiccionario(Caracteres(linea, 33, 36));
    campo.question = SacarEspacio(std::string(Caracteres(linea, 46, 0)));
    campos.push_back(std::move(campo));
  }
  if (campos.empty()) throw ErrorCorvana("Epi Info dictionary without fields");
}

void PrepararColumnas(TGrilla& t, const std::vector<Tepifield>& campos) {
  t.GrabarNroCampos(static_cast<int>(campos.size()));
  for (int j = 1; j <= static_cast<int>(campos.size()); ++j) {
    const Tepifield& campo = campos[static_cast<std::size_t>(j - 1)];
    t.AsignarColumna(j);
    t.GrabarEtiqueta(j, campo.name);
    if (MayusculasLatinas(campo.name) != MayusculasLatinas(campo.question))
      t.GragarDescripcion(j, campo.question);
  }
}

}  // namespace

bool EsTipoFechaEpiInfo(int tipo) { return FormatosDelTipo(tipo).has_value(); }

std::string procesarepiinfofechas(const std::string& texto, int tipo) {
  std::optional<RtlFormat::FormatSettings> ajustes = AjustesDeFecha(tipo);
  if (!ajustes || texto.size() <= 5) return {};
  // The value is read straight in the field's order: a first reading in the system's own
  // order would lose every month-first date whose day is above 12.
  for (const char separador : {'/', '-', MisFormatingSettings.DateSeparator}) {
    if (texto.find(separador) == std::string::npos) continue;
    ajustes->DateSeparator = separador;
    if (const std::optional<double> dia = RtlFormat::TextoAFecha(texto, *ajustes))
      return RtlFormat::FechaATexto(*dia, ConfiguracionRegional);
  }
  return {};
}

int LeerTablaEpiInfo(TGrilla& LaTabla, const std::string& FileName) {
  BarraDeLectura barra;
  try {
    FuenteDeTexto fuente(FileName);
    std::vector<Tepifield> campos;
    LeerDiccionario(fuente, campos);
    PrepararColumnas(LaTabla, campos);

    const std::size_t n = campos.size();
    int ancho = 1;
    for (const Tepifield& c : campos) ancho = std::min(ancho + c.width, 1 << 20);
    // About one step per record.
    (*barra).setmax(static_cast<int>(
        std::min<std::size_t>(fuente.Tamanio() / static_cast<std::size_t>(ancho) + 1, 1 << 30)));

    int p = 0;          // records started
    std::size_t k = n;  // the next field of the record; n when the record is complete
    std::string resto;  // the characters of a field that the previous line left unfinished
    std::string unida;
    std::string_view linea;
    while (fuente.Leer(linea)) {
      if (!linea.empty() && (linea.back() == '!' || linea.back() == '?' || linea.back() == '^'))
        linea.remove_suffix(1);
      if (k == n) {
        // Blank lines between records start none.
        if (SinBlancos(linea).empty()) continue;
        ++p;
        if (p > LaTabla.LeerNroRegistros())
          LaTabla.AgregarFilas(std::max(1, LaTabla.LeerNroRegistros() / 4));
        k = 0;
        (*barra).next();
      }
      std::string_view buffer = linea;
      if (!resto.empty()) {
        unida = resto;
        unida += linea;
        buffer = unida;
        resto.clear();
      }
      std::size_t pos = 0;
      while (pos < buffer.size() && k < n) {
        const Tepifield& campo = campos[k];
        const std::size_t fin = AvanzarCaracteres(buffer, pos, campo.width);
        if (fin == std::string_view::npos) {
          resto = std::string(buffer.substr(pos));
          break;
        }
        std::string valor(SinBlancos(buffer.substr(pos, fin - pos)));
        const Col j{static_cast<int>(k) + 1};
        if (EsTipoFechaEpiInfo(campo.etype))
          valor = procesarepiinfofechas(valor, campo.etype);
        else if (!valor.empty() && LaTabla.LeerTipoDato(j) == tdIndefinido &&
                 !EsUnNumero(convertirnumeromalescrito(valor)))
          // A field of another type holds numbers or texts, never dates: a text such as
          // "10/05/20" makes its column one of categories before the cell writer could
          // take it for a date.
          LaTabla.GrabarTipoDato(j, tdCategoria);
        if (!valor.empty()) LaTabla.GrabarCelda(Row{p}, j, valor);
        pos = fin;
        ++k;
      }
    }
    // A file that ends inside a record keeps the fields read whole; the rest stay empty.
    const int filas = std::max(1, p);
    if (LaTabla.LeerNroRegistros() > filas)
      LaTabla.EliminarFila(filas + 1, LaTabla.LeerNroRegistros() - filas);
    return 1;
  } catch (const std::exception&) {
    return 3;
  }
}

void RegistrarTablasEpiInfo() { FormatosRegistrados().LeerTablaEpiInfo = LeerTablaEpiInfo; }

}  // namespace corvana
