// The ".XLS" sheet: a BIFF8 workbook of our own making, since no library at hand writes the
// format. One compound file holds one "Workbook" stream: the globals (fonts, cell formats
// with their solid fills, a palette, the string table, the sheet's entry), then the sheet
// with its cells. The palette holds the first 56 fill colours exactly; further colours take
// the nearest of those.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/errors.h"
#include "core/platform/utf8.h"
#include "data/formats/excel_colors.h"
#include "data/formats/excel_sheet_output.h"

namespace corvana {

namespace {

constexpr std::size_t MaximoDeRegistro = 8224;
constexpr std::size_t MaximoDeCaracteres = 32767;
constexpr int PrimerFormatoDeCelda = 16;  // after the 15 style formats and the default one

class Bytes {
 public:
  void U8(unsigned v) { s_.push_back(static_cast<char>(v & 0xFF)); }
  void U16(unsigned v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void F64(double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    U32(static_cast<std::uint32_t>(b));
    U32(static_cast<std::uint32_t>(b >> 32));
  }
  void Agregar(const std::string& b) { s_ += b; }
  std::size_t Tamanio() const { return s_.size(); }
  std::string& Texto() { return s_; }

 private:
  std::string s_;
};

void Registro(Bytes& destino, unsigned tipo, const std::string& datos) {
  destino.U16(tipo);
  destino.U16(static_cast<unsigned>(datos.size()));
  destino.Agregar(datos);
}

// UTF-16 code units of a text, at most the format's 32767.
std::u16string Utf16(const std::string& texto) {
  std::u16string r;
  for (char32_t c : utf8::Codigos(texto)) {
    if (c >= 0x10000) {
      if (r.size() + 2 > MaximoDeCaracteres) break;
      c -= 0x10000;
      r.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      if (r.size() + 1 > MaximoDeCaracteres) break;
      r.push_back(static_cast<char16_t>(c));
    }
  }
  return r;
}

// The string table, cut into a first record and its continuations; a string that does not
// fit goes on in the next record after a new flags byte, and a string's header is never cut.
std::string TablaDeCadenas(const std::vector<std::u16string>& cadenas, std::uint32_t total) {
  Bytes salida;
  Bytes actual;
  unsigned tipo = 0x00FC;
  actual.U32(total);
  actual.U32(static_cast<std::uint32_t>(cadenas.size()));
  const auto cerrar = [&] {
    Registro(salida, tipo, actual.Texto());
    actual = Bytes();
    tipo = 0x003C;
  };
  for (const std::u16string& c : cadenas) {
    if (actual.Tamanio() + 3 + 2 > MaximoDeRegistro) cerrar();
    actual.U16(static_cast<unsigned>(c.size()));
    actual.U8(0x01);  // UTF-16
    std::size_t i = 0;
    while (i < c.size()) {
      if (actual.Tamanio() + 2 > MaximoDeRegistro) {
        cerrar();
        actual.U8(0x01);
      }
      actual.U16(c[i++]);
    }
  }
  cerrar();
  return salida.Texto();
}

std::string Fuente() {
  Bytes f;
  f.U16(200);     // 10 points
  f.U16(0);       // plain
  f.U16(0x7FFF);  // automatic colour
  f.U16(400);     // normal weight
  f.U16(0);
  f.U8(0);
  f.U8(0);
  f.U8(0);
  f.U8(0);
  const char* nombre = "Arial";
  f.U8(static_cast<unsigned>(std::strlen(nombre)));
  f.U8(0);  // 8-bit characters
  for (const char* p = nombre; *p; ++p) f.U8(static_cast<unsigned char>(*p));
  return f.Texto();
}

// A cell format: a style format, the default cell format, or a cell format with a solid
// fill of the palette index.
std::string FormatoDeCelda(bool estilo, int fuente, int indiceDeRelleno) {
  Bytes x;
  x.U16(static_cast<unsigned>(fuente));
  x.U16(0);                        // General
  x.U16(estilo ? 0xFFF5 : 0x0001);  // locked; a style format has no parent
  x.U8(0x20);                       // bottom aligned
  x.U8(0);
  x.U8(0);
  x.U8(indiceDeRelleno > 0 ? 0x40 : (estilo && fuente != 0 ? 0xF4 : 0x00));
  x.U32(0);
  x.U32(indiceDeRelleno > 0 ? 0x04000000u : 0u);  // pattern 1, solid
  x.U16(indiceDeRelleno > 0 ? static_cast<unsigned>(indiceDeRelleno) | (65u << 7)
                            : 64u | (65u << 7));
  return x.Texto();
}

std::string Bof(unsigned tipo) {
  Bytes b;
  b.U16(0x0600);
  b.U16(tipo);
  b.U16(0x0DBB);
  b.U16(0x07CC);
  b.U32(0);
  b.U32(6);
  return b.Texto();
}

// The compound file of one stream named "Workbook" (512-byte sectors; the stream is at
// least 4096 bytes, the size below which it would go to the small-stream area).
std::string ArchivoCompuesto(std::string flujo) {
  constexpr std::uint32_t Fin = 0xFFFFFFFE, Libre = 0xFFFFFFFF, SectorFat = 0xFFFFFFFD,
                          SectorDifat = 0xFFFFFFFC;
  if (flujo.size() < 4096) flujo.resize(4096, '\0');
  const std::size_t tamanio = flujo.size();
  flujo.resize((tamanio + 511) / 512 * 512, '\0');
  const std::size_t sectoresDeFlujo = flujo.size() / 512;
  std::size_t fat = 1, difat = 0;
  for (;;) {
    const std::size_t total = sectoresDeFlujo + 1 + fat + difat;
    const std::size_t fatNecesario = (total + 127) / 128;
    const std::size_t difatNecesario = fatNecesario > 109 ? (fatNecesario - 109 + 126) / 127 : 0;
    if (fatNecesario == fat && difatNecesario == difat) break;
    fat = fatNecesario;
    difat = difatNecesario;
  }
  const auto directorio = static_cast<std::uint32_t>(sectoresDeFlujo);
  const std::uint32_t primerFat = directorio + 1;
  const auto primerDifat = static_cast<std::uint32_t>(primerFat + fat);

  std::vector<std::uint32_t> tabla(fat * 128, Libre);
  for (std::size_t i = 0; i < sectoresDeFlujo; ++i)
    tabla[i] = i + 1 < sectoresDeFlujo ? static_cast<std::uint32_t>(i + 1) : Fin;
  tabla[directorio] = Fin;
  for (std::size_t i = 0; i < fat; ++i) tabla[primerFat + i] = SectorFat;
  for (std::size_t i = 0; i < difat; ++i) tabla[primerDifat + i] = SectorDifat;

  Bytes a;
  for (unsigned char c : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}) a.U8(c);
  for (int i = 0; i < 16; ++i) a.U8(0);
  a.U16(0x003E);
  a.U16(0x0003);
  a.U16(0xFFFE);
  a.U16(9);
  a.U16(6);
  for (int i = 0; i < 6; ++i) a.U8(0);
  a.U32(0);
  a.U32(static_cast<std::uint32_t>(fat));
  a.U32(directorio);
  a.U32(0);
  a.U32(4096);
  a.U32(Fin);
  a.U32(0);
  a.U32(difat > 0 ? primerDifat : Fin);
  a.U32(static_cast<std::uint32_t>(difat));
  for (std::size_t i = 0; i < 109; ++i)
    a.U32(i < fat ? static_cast<std::uint32_t>(primerFat + i) : Libre);

  a.Agregar(flujo);

  const auto entrada = [&](const std::u16string& nombre, unsigned tipo, std::uint32_t hijo,
                           std::uint32_t inicio, std::uint32_t largo) {
    for (std::size_t i = 0; i < 32; ++i) a.U16(i < nombre.size() ? nombre[i] : 0);
    a.U16(nombre.empty() ? 0 : static_cast<unsigned>((nombre.size() + 1) * 2));
    a.U8(tipo);
    a.U8(1);  // black
    a.U32(Libre);
    a.U32(Libre);
    a.U32(hijo);
    for (int i = 0; i < 16 + 4 + 16; ++i) a.U8(0);
    a.U32(inicio);
    a.U32(largo);
    a.U32(0);
  };
  entrada(u"Root Entry", 5, 1, Fin, 0);
  entrada(u"Workbook", 2, Libre, 0, static_cast<std::uint32_t>(tamanio));
  entrada(u"", 0, Libre, 0, 0);
  entrada(u"", 0, Libre, 0, 0);

  for (std::uint32_t v : tabla) a.U32(v);
  for (std::size_t d = 0; d < difat; ++d) {
    for (std::size_t i = 0; i < 127; ++i) {
      const std::size_t k = 109 + d * 127 + i;
      a.U32(k < fat ? static_cast<std::uint32_t>(primerFat + k) : Libre);
    }
    a.U32(d + 1 < difat ? static_cast<std::uint32_t>(primerDifat + d + 1) : Fin);
  }
  return a.Texto();
}

class HojaXls final : public HojaDeSalida {
 public:
  explicit HojaXls(std::string archivo) : archivo_(std::move(archivo)) {}

  void Escribir(const CeldaDeSalida& c) override {
    Celda k{static_cast<std::uint16_t>(c.fila), static_cast<std::uint16_t>(c.columna), c.clase, 0,
            0, -1};
    if (c.clase == CeldaDeSalida::Clase::Texto) {
      ++totalDeCadenas_;
      auto [it, nueva] = indices_.try_emplace(c.texto, static_cast<std::uint32_t>(cadenas_.size()));
      if (nueva) cadenas_.push_back(Utf16(c.texto));
      k.cadena = it->second;
    } else if (c.clase == CeldaDeSalida::Clase::Numero) {
      k.numero = c.numero;
    }
    if (c.relleno) {
      auto [it, nuevo] = colores_.try_emplace(*c.relleno, static_cast<int>(listaDeColores_.size()));
      if (nuevo) listaDeColores_.push_back(*c.relleno);
      k.color = it->second;
    }
    filas_ = std::max(filas_, c.fila + 1);
    columnas_ = std::max(columnas_, c.columna + 1);
    celdas_.push_back(k);
  }

  bool Cerrar() override {
    std::ofstream salida(archivo_, std::ios::binary | std::ios::trunc);
    const std::string bytes = ArchivoCompuesto(Flujo());
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    salida.close();
    return static_cast<bool>(salida);
  }

 private:
  struct Celda {
    std::uint16_t fila;
    std::uint16_t columna;
    CeldaDeSalida::Clase clase;
    std::uint32_t cadena;
    double numero;
    int color;  // position in listaDeColores_, -1 without a fill
  };

  std::string Flujo() const {
    // The palette: the standard one, its first entries replaced by the fills in order of
    // appearance; a fill beyond 56 takes the nearest entry.
    std::array<TColor, 56> paleta = PaletaDeLibro();
    const std::size_t exactos = std::min<std::size_t>(listaDeColores_.size(), paleta.size());
    for (std::size_t i = 0; i < exactos; ++i) paleta[i] = listaDeColores_[i];
    std::vector<int> indiceDeColor(listaDeColores_.size());
    for (std::size_t i = 0; i < listaDeColores_.size(); ++i)
      indiceDeColor[i] = PrimerIndiceDePaleta +
                         static_cast<int>(i < exactos ? i
                                                      : ColorMasCercano(listaDeColores_[i],
                                                                        std::span(paleta.data(), exactos)));
    // One cell format per palette index used.
    std::map<int, int> formatoDeIndice;
    for (int indice : indiceDeColor)
      formatoDeIndice.try_emplace(indice, PrimerFormatoDeCelda + static_cast<int>(formatoDeIndice.size()));

    Bytes globales;
    Registro(globales, 0x0809, Bof(0x0005));
    {
      Bytes b;
      b.U16(1200);  // UTF-16 code page
      Registro(globales, 0x0042, b.Texto());
    }
    {
      Bytes w;
      for (unsigned v : {0u, 0u, 0x3A5Cu, 0x1E78u, 0x0038u, 0u, 0u, 1u, 0x0258u}) w.U16(v);
      Registro(globales, 0x003D, w.Texto());
    }
    for (int i = 0; i < 5; ++i) Registro(globales, 0x0031, Fuente());
    for (int i = 0; i < 15; ++i) Registro(globales, 0x00E0, FormatoDeCelda(true, i == 0 ? 0 : 1, 0));
    Registro(globales, 0x00E0, FormatoDeCelda(false, 0, 0));
    for (const auto& [indice, formato] : formatoDeIndice)
      Registro(globales, 0x00E0, FormatoDeCelda(false, 0, indice));
    {
      Bytes s;
      s.U16(0x8000);
      s.U8(0);
      s.U8(0xFF);
      Registro(globales, 0x0293, s.Texto());
    }
    {
      Bytes p;
      p.U16(56);
      for (TColor c : paleta) {
        p.U8(c & 0xFF);
        p.U8((c >> 8) & 0xFF);
        p.U8((c >> 16) & 0xFF);
        p.U8(0);
      }
      Registro(globales, 0x0092, p.Texto());
    }
    const std::size_t posicionDeLaHoja = globales.Tamanio() + 4;  // the offset's place
    {
      Bytes h;
      h.U32(0);
      h.U8(0);
      h.U8(0);
      const char* nombre = "Sheet1";
      h.U8(static_cast<unsigned>(std::strlen(nombre)));
      h.U8(0);
      for (const char* q = nombre; *q; ++q) h.U8(static_cast<unsigned char>(*q));
      Registro(globales, 0x0085, h.Texto());
    }
    globales.Agregar(TablaDeCadenas(cadenas_, totalDeCadenas_));
    Registro(globales, 0x000A, "");

    const auto inicioDeHoja = static_cast<std::uint32_t>(globales.Tamanio());
    for (int i = 0; i < 4; ++i)
      globales.Texto()[posicionDeLaHoja + static_cast<std::size_t>(i)] =
          static_cast<char>((inicioDeHoja >> (8 * i)) & 0xFF);

    Bytes hoja;
    Registro(hoja, 0x0809, Bof(0x0010));
    {
      Bytes d;
      d.U32(0);
      d.U32(static_cast<std::uint32_t>(filas_));
      d.U16(0);
      d.U16(static_cast<unsigned>(columnas_));
      d.U16(0);
      Registro(hoja, 0x0200, d.Texto());
    }
    {
      Bytes w;
      w.U16(0x06B6);
      w.U16(0);
      w.U16(0);
      w.U16(0x40);
      w.U16(0);
      w.U16(0);
      w.U16(0);
      w.U32(0);
      Registro(hoja, 0x023E, w.Texto());
    }
    for (const Celda& c : celdas_) {
      Bytes r;
      r.U16(c.fila);
      r.U16(c.columna);
      r.U16(c.color < 0 ? 15u
                        : static_cast<unsigned>(formatoDeIndice.at(
                              indiceDeColor[static_cast<std::size_t>(c.color)])));
      switch (c.clase) {
        case CeldaDeSalida::Clase::Texto:
          r.U32(c.cadena);
          Registro(hoja, 0x00FD, r.Texto());
          break;
        case CeldaDeSalida::Clase::Numero:
          r.F64(c.numero);
          Registro(hoja, 0x0203, r.Texto());
          break;
        case CeldaDeSalida::Clase::Vacia:
          Registro(hoja, 0x0201, r.Texto());
          break;
      }
    }
    Registro(hoja, 0x000A, "");
    globales.Agregar(hoja.Texto());
    return std::move(globales.Texto());
  }

  std::string archivo_;
  std::vector<Celda> celdas_;
  std::vector<std::u16string> cadenas_;
  std::unordered_map<std::string, std::uint32_t> indices_;
  std::uint32_t totalDeCadenas_ = 0;
  std::map<TColor, int> colores_;
  std::vector<TColor> listaDeColores_;
  int filas_ = 0;
  int columnas_ = 0;
};

}  // namespace

std::unique_ptr<HojaDeSalida> NuevaHojaXls(const std::string& archivo) {
  return std::make_unique<HojaXls>(archivo);
}

}  // namespace corvana
