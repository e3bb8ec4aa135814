// Office Open XML workbooks read straight from their zip entries, which are streamed into
// libxml2's reader: nothing is unpacked to disk and no part is held as a document tree.
// Outside input is read with care: an entry above 1 GiB, or more than 200 times its
// compressed size, and any part with a document type declaration are refused; the parser
// never goes to the network nor substitutes entities.
#include <libxml/xmlreader.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "data/formats/excel_colors.h"
#include "data/formats/excel_workbook.h"

namespace corvana {

namespace {

constexpr zip_uint64_t MaximoDeEntrada = 1ull << 30;
constexpr zip_uint64_t MaximaCompresion = 200;

[[noreturn]] void Rechazar(const std::string& motivo) { throw ErrorCorvana(motivo); }

// One entry of the zip file, read as a stream; never more bytes than its header declares.
class EntradaZip {
 public:
  EntradaZip(zip_t* zip, const std::string& nombre) : nombre_(nombre) {
    const zip_int64_t indice = zip_name_locate(zip, nombre.c_str(), ZIP_FL_NOCASE);
    if (indice < 0) Rechazar("the workbook has no part " + nombre);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(indice), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
      Rechazar("the workbook's part " + nombre + " cannot be read");
    if (st.size > MaximoDeEntrada || st.size > MaximaCompresion * st.comp_size)
      Rechazar("the workbook's part " + nombre + " is too large");
    tamanio_ = st.size;
    archivo_ = zip_fopen_index(zip, static_cast<zip_uint64_t>(indice), 0);
    if (!archivo_) Rechazar("the workbook's part " + nombre + " cannot be read");
  }
  ~EntradaZip() {
    if (archivo_) zip_fclose(archivo_);
  }
  EntradaZip(const EntradaZip&) = delete;
  EntradaZip& operator=(const EntradaZip&) = delete;

  static int Leer(void* contexto, char* destino, int largo) {
    auto* e = static_cast<EntradaZip*>(contexto);
    const zip_int64_t n = zip_fread(e->archivo_, destino, static_cast<zip_uint64_t>(largo));
    if (n < 0) return -1;
    e->leidos_ += static_cast<zip_uint64_t>(n);
    if (e->leidos_ > e->tamanio_) return -1;
    return static_cast<int>(n);
  }
  static int Cerrar(void*) { return 0; }
  const std::string& Nombre() const { return nombre_; }

 private:
  std::string nombre_;
  zip_file_t* archivo_ = nullptr;
  zip_uint64_t tamanio_ = 0;
  zip_uint64_t leidos_ = 0;
};

void SinMensajes(void*, const char*, xmlParserSeverities, xmlTextReaderLocatorPtr) {}

// libxml2's pull reader on one part: elements by local name, attributes by local name.
class LectorXml {
 public:
  LectorXml(zip_t* zip, const std::string& parte) : entrada_(zip, parte) {
    lector_ = xmlReaderForIO(&EntradaZip::Leer, &EntradaZip::Cerrar, &entrada_, parte.c_str(),
                             nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!lector_) Rechazar("the workbook's part " + parte + " cannot be read");
    xmlTextReaderSetErrorHandler(lector_, SinMensajes, nullptr);
  }
  ~LectorXml() { xmlFreeTextReader(lector_); }
  LectorXml(const LectorXml&) = delete;
  LectorXml& operator=(const LectorXml&) = delete;

  // The next node; false at the end of the part. A damaged part or a document type
  // declaration raises.
  bool Siguiente() {
    const int r = xmlTextReaderRead(lector_);
    if (r < 0) Rechazar("the workbook's part " + entrada_.Nombre() + " is damaged");
    if (r == 0) return false;
    tipo_ = xmlTextReaderNodeType(lector_);
    if (tipo_ == XML_READER_TYPE_DOCUMENT_TYPE || tipo_ == XML_READER_TYPE_ENTITY_REFERENCE)
      Rechazar("the workbook's part " + entrada_.Nombre() + " declares a document type");
    return true;
  }
  bool Abre() const { return tipo_ == XML_READER_TYPE_ELEMENT; }
  bool Cierra() const { return tipo_ == XML_READER_TYPE_END_ELEMENT; }
  bool Vacio() const { return xmlTextReaderIsEmptyElement(lector_) == 1; }
  bool EsTexto() const {
    return tipo_ == XML_READER_TYPE_TEXT || tipo_ == XML_READER_TYPE_CDATA ||
           tipo_ == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || tipo_ == XML_READER_TYPE_WHITESPACE;
  }
  std::string_view Nombre() const { return Vista(xmlTextReaderConstLocalName(lector_)); }
  std::string_view Valor() const { return Vista(xmlTextReaderConstValue(lector_)); }
  int Profundidad() const { return xmlTextReaderDepth(lector_); }

  // Walks the attributes of the current element, then goes back to it.
  template <class F>
  void Atributos(F f) {
    if (xmlTextReaderHasAttributes(lector_) != 1) return;
    while (xmlTextReaderMoveToNextAttribute(lector_) == 1)
      f(Vista(xmlTextReaderConstLocalName(lector_)), Vista(xmlTextReaderConstValue(lector_)));
    xmlTextReaderMoveToElement(lector_);
  }
  std::string Atributo(std::string_view nombre) {
    std::string valor;
    Atributos([&](std::string_view n, std::string_view v) {
      if (n == nombre) valor = v;
    });
    return valor;
  }

 private:
  static std::string_view Vista(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
  }

  EntradaZip entrada_;
  xmlTextReaderPtr lector_ = nullptr;
  int tipo_ = 0;
};

bool EnteroDeCelda(std::string_view s, long long& n) {
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  return error == std::errc() && fin == s.data() + s.size();
}

std::optional<double> RealDeCelda(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double x = 0;
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), x);
  if (error != std::errc() || fin != s.data() + s.size() || s.empty()) return std::nullopt;
  return x;
}

// A cell reference ("B12"): its column and row from 1; false when it is none.
bool Referencia(std::string_view r, long long& fila, long long& columna) {
  columna = 0;
  std::size_t i = 0;
  while (i < r.size() && r[i] >= 'A' && r[i] <= 'Z' && i < 4) columna = columna * 26 + (r[i++] - 'A' + 1);
  return columna > 0 && EnteroDeCelda(r.substr(i), fila) && fila > 0;
}

// A part name relative to the folder of the part that refers to it.
std::string Resolver(const std::string& carpeta, std::string_view destino) {
  if (!destino.empty() && destino.front() == '/') return std::string(destino.substr(1));
  std::vector<std::string> partes;
  std::string ruta = carpeta + std::string(destino);
  std::size_t inicio = 0;
  while (inicio <= ruta.size()) {
    const std::size_t fin = std::min(ruta.find('/', inicio), ruta.size());
    const std::string parte = ruta.substr(inicio, fin - inicio);
    if (parte == "..") {
      if (!partes.empty()) partes.pop_back();
    } else if (!parte.empty() && parte != ".") {
      partes.push_back(parte);
    }
    inicio = fin + 1;
  }
  std::string r;
  for (const std::string& p : partes) r += (r.empty() ? "" : "/") + p;
  return r;
}

std::string Carpeta(const std::string& parte) {
  const std::size_t barra = parte.rfind('/');
  return barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
}

bool TerminaEn(std::string_view s, std::string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// The relationships of a part: identifier -> (type, resolved target).
struct Relacion {
  std::string tipo;
  std::string destino;
};
std::map<std::string, Relacion> Relaciones(zip_t* zip, const std::string& parte) {
  const std::string carpeta = Carpeta(parte);
  const std::string nombre = carpeta + "_rels/" + parte.substr(carpeta.size()) + ".rels";
  std::map<std::string, Relacion> r;
  if (zip_name_locate(zip, nombre.c_str(), ZIP_FL_NOCASE) < 0) return r;
  LectorXml x(zip, nombre);
  while (x.Siguiente())
    if (x.Abre() && x.Nombre() == "Relationship") {
      std::string id, tipo, destino, modo;
      x.Atributos([&](std::string_view n, std::string_view v) {
        if (n == "Id") id = v;
        else if (n == "Type") tipo = v;
        else if (n == "Target") destino = v;
        else if (n == "TargetMode") modo = v;
      });
      if (modo != "External") r[id] = {tipo, Resolver(carpeta, destino)};
    }
  return r;
}

// Whether a number format shows a date: the built-in date formats, or a format code with a
// day, month or year outside quoted text, escapes and brackets. A format of times alone
// (hours, minutes, seconds) shows no date.
bool FormatoDeFecha(int id, const std::string& codigo) {
  if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
    return true;
  if (codigo.empty()) return false;
  bool dia = false, anio = false, mes = false, hora = false;
  for (std::size_t i = 0; i < codigo.size(); ++i) {
    const char c = codigo[i];
    if (c == '"') {
      i = codigo.find('"', i + 1);
      if (i == std::string::npos) break;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;
    } else if (c == '[') {
      i = codigo.find(']', i + 1);
      if (i == std::string::npos) break;
    } else if (c == ';') {
      break;  // the first section decides
    } else {
      const char m = static_cast<char>(c | 0x20);
      if (m == 'd') dia = true;
      else if (m == 'y') anio = true;
      else if (m == 'm') mes = true;
      else if (m == 'h' || m == 's') hora = true;
    }
  }
  return dia || anio || (mes && !hora);
}

// A colour as a style names it; resolved once the palette and the theme are known.
struct EspecificacionDeColor {
  std::optional<TColor> rgb;
  int indexado = -1;
  int tema = -1;
  double tinte = 0;
};

struct Estilo {
  bool fecha = false;
  std::optional<TColor> relleno;
};

class LibroXlsx final : public LibroExcel {
 public:
  explicit LibroXlsx(const std::string& archivo) {
    int error = 0;
    zip_ = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!zip_) Rechazar("\"" + archivo + "\" is no readable workbook");
    try {
      Abrir();
    } catch (...) {
      zip_discard(zip_);
      throw;
    }
  }
  ~LibroXlsx() override { zip_discard(zip_); }

  int SheetCount() const override { return static_cast<int>(hojas_.size()); }
  std::string GetSheetName(int hoja) const override {
    return hoja >= 1 && hoja <= SheetCount() ? hojas_[static_cast<std::size_t>(hoja - 1)].nombre
                                             : std::string();
  }
  void RecorrerHoja(int hoja, const Visitante& visitar) override;

 private:
  struct Hoja {
    std::string nombre;
    std::string parte;
  };

  void Abrir();
  void LeerLibro(const std::string& parte);
  void LeerCadenas(const std::string& parte);
  void LeerTema(const std::string& parte);
  void LeerEstilos(const std::string& parte);
  std::optional<TColor> Color(const EspecificacionDeColor& e) const;
  const Estilo& EstiloDe(long long indice) const {
    static const Estilo ninguno;
    return indice >= 0 && indice < static_cast<long long>(estilos_.size())
               ? estilos_[static_cast<std::size_t>(indice)]
               : ninguno;
  }

  zip_t* zip_ = nullptr;
  std::vector<Hoja> hojas_;
  std::vector<std::string> cadenas_;
  std::vector<Estilo> estilos_;
  std::vector<TColor> tema_;
  std::vector<TColor> indexados_;
  bool sistema1904_ = false;
};

void LibroXlsx::Abrir() {
  std::string libro;
  for (const auto& [id, r] : Relaciones(zip_, "_rels/.rels"))
    if (TerminaEn(r.tipo, "/officeDocument")) libro = r.destino;
  if (libro.empty()) libro = "xl/workbook.xml";
  const std::map<std::string, Relacion> relaciones = Relaciones(zip_, libro);
  std::string cadenas, estilos, tema;
  for (const auto& [id, r] : relaciones) {
    if (TerminaEn(r.tipo, "/sharedStrings")) cadenas = r.destino;
    else if (TerminaEn(r.tipo, "/styles")) estilos = r.destino;
    else if (TerminaEn(r.tipo, "/theme")) tema = r.destino;
  }
  LeerLibro(libro);
  for (Hoja& h : hojas_) {
    const auto r = relaciones.find(h.parte);
    h.parte = r == relaciones.end() ? std::string() : r->second.destino;
  }
  if (!cadenas.empty()) LeerCadenas(cadenas);
  if (!tema.empty()) LeerTema(tema);
  if (!estilos.empty()) LeerEstilos(estilos);
}

void LibroXlsx::LeerLibro(const std::string& parte) {
  LectorXml x(zip_, parte);
  while (x.Siguiente()) {
    if (!x.Abre()) continue;
    if (x.Nombre() == "workbookPr") {
      const std::string v = x.Atributo("date1904");
      sistema1904_ = v == "1" || v == "true";
    } else if (x.Nombre() == "sheet") {
      Hoja h;
      // The relationship's identifier for now; Abrir resolves it to the part.
      x.Atributos([&](std::string_view n, std::string_view v) {
        if (n == "name") h.nombre = v;
        else if (n == "id") h.parte = v;
      });
      hojas_.push_back(std::move(h));
    }
  }
}

void LibroXlsx::LeerCadenas(const std::string& parte) {
  LectorXml x(zip_, parte);
  std::string actual;
  bool enCadena = false, enTexto = false;
  int fonetica = 0;
  while (x.Siguiente()) {
    if (x.Abre()) {
      const std::string_view n = x.Nombre();
      if (n == "si") {
        actual.clear();
        enCadena = true;
        if (x.Vacio()) {
          cadenas_.push_back(std::string());
          enCadena = false;
        }
      } else if (n == "rPh" && !x.Vacio()) {
        ++fonetica;
      } else if (n == "t" && !x.Vacio()) {
        enTexto = true;
      }
    } else if (x.Cierra()) {
      const std::string_view n = x.Nombre();
      if (n == "si" && enCadena) {
        cadenas_.push_back(std::move(actual));
        actual.clear();
        enCadena = false;
      } else if (n == "rPh") {
        --fonetica;
      } else if (n == "t") {
        enTexto = false;
      }
    } else if (enCadena && enTexto && fonetica == 0 && x.EsTexto()) {
      actual += x.Valor();
    }
  }
}

void LibroXlsx::LeerTema(const std::string& parte) {
  LectorXml x(zip_, parte);
  int esquema = -1;  // the depth of the colour scheme while inside it
  while (x.Siguiente()) {
    if (esquema < 0) {
      if (x.Abre() && x.Nombre() == "clrScheme" && !x.Vacio()) esquema = x.Profundidad();
      continue;
    }
    if (x.Cierra() && x.Profundidad() == esquema) break;
    if (!x.Abre()) continue;
    if (x.Profundidad() == esquema + 1) {
      tema_.push_back(0);
    } else if (x.Profundidad() == esquema + 2 && !tema_.empty()) {
      if (x.Nombre() == "srgbClr") {
        if (auto c = ColorHexadecimalDeLibro(x.Atributo("val"))) tema_.back() = *c;
      } else if (x.Nombre() == "sysClr") {
        if (auto c = ColorHexadecimalDeLibro(x.Atributo("lastClr"))) tema_.back() = *c;
      }
    }
  }
  // Cells count the theme's first two pairs the other way round: light 1, dark 1, light 2,
  // dark 2, then the accents.
  if (tema_.size() >= 4) {
    std::swap(tema_[0], tema_[1]);
    std::swap(tema_[2], tema_[3]);
  }
}

EspecificacionDeColor LeerColor(LectorXml& x) {
  EspecificacionDeColor e;
  x.Atributos([&](std::string_view n, std::string_view v) {
    long long k = 0;
    if (n == "rgb") {
      e.rgb = ColorHexadecimalDeLibro(v);
    } else if (n == "indexed" && EnteroDeCelda(v, k)) {
      e.indexado = static_cast<int>(std::clamp(k, -1LL, 1000LL));
    } else if (n == "theme" && EnteroDeCelda(v, k)) {
      e.tema = static_cast<int>(std::clamp(k, -1LL, 1000LL));
    } else if (n == "tint") {
      e.tinte = RealDeCelda(v).value_or(0);
    }
  });
  return e;
}

std::optional<TColor> LibroXlsx::Color(const EspecificacionDeColor& e) const {
  std::optional<TColor> c = e.rgb;
  if (!c && e.indexado >= 0) {
    if (e.indexado < static_cast<int>(indexados_.size()))
      c = indexados_[static_cast<std::size_t>(e.indexado)];
    else
      c = ColorIndexadoDeLibro(e.indexado);
  }
  if (!c && e.tema >= 0 && e.tema < static_cast<int>(tema_.size()))
    c = tema_[static_cast<std::size_t>(e.tema)];
  if (c && e.tinte != 0) c = ColorConTinte(*c, e.tinte);
  return c;
}

void LibroXlsx::LeerEstilos(const std::string& parte) {
  std::map<long long, std::string> formatos;
  // Solid fills only; another pattern, or none, gives no colour.
  std::vector<std::optional<EspecificacionDeColor>> rellenos;
  struct Xf {
    long long formato = 0;
    long long relleno = 0;
  };
  std::vector<Xf> xfs;
  {
    LectorXml x(zip_, parte);
    std::string seccion;
    bool solido = false;
    while (x.Siguiente()) {
      if (x.Cierra()) {
        if (x.Nombre() == seccion) seccion.clear();
        continue;
      }
      if (!x.Abre()) continue;
      const std::string_view n = x.Nombre();
      if (n == "numFmts" || n == "fills" || n == "cellXfs" || n == "cellStyleXfs" ||
          n == "indexedColors" || n == "dxfs") {
        if (!x.Vacio()) seccion = n;
      } else if (seccion == "numFmts" && n == "numFmt") {
        long long id = 0;
        std::string codigo;
        bool conId = false;
        x.Atributos([&](std::string_view a, std::string_view v) {
          if (a == "numFmtId") conId = EnteroDeCelda(v, id);
          else if (a == "formatCode") codigo = v;
        });
        if (conId) formatos[id] = codigo;
      } else if (seccion == "fills" && n == "fill") {
        rellenos.emplace_back();
        solido = false;
      } else if (seccion == "fills" && n == "patternFill" && !rellenos.empty()) {
        solido = x.Atributo("patternType") == "solid";
      } else if (seccion == "fills" && n == "fgColor" && solido && !rellenos.empty()) {
        rellenos.back() = LeerColor(x);
      } else if (seccion == "cellXfs" && n == "xf") {
        Xf xf;
        x.Atributos([&](std::string_view a, std::string_view v) {
          if (a == "numFmtId") EnteroDeCelda(v, xf.formato);
          else if (a == "fillId") EnteroDeCelda(v, xf.relleno);
        });
        xfs.push_back(xf);
      } else if (seccion == "indexedColors" && n == "rgbColor") {
        indexados_.push_back(ColorHexadecimalDeLibro(x.Atributo("rgb")).value_or(0));
      }
    }
  }
  // The palette comes after the fills in the part: the fills' colours are resolved now.
  estilos_.reserve(xfs.size());
  for (const Xf& xf : xfs) {
    Estilo e;
    const auto f = formatos.find(xf.formato);
    e.fecha = FormatoDeFecha(static_cast<int>(std::clamp(xf.formato, -1LL, 1000000LL)),
                             f == formatos.end() ? std::string() : f->second);
    if (xf.relleno >= 0 && xf.relleno < static_cast<long long>(rellenos.size()))
      if (const auto& r = rellenos[static_cast<std::size_t>(xf.relleno)]) e.relleno = Color(*r);
    estilos_.push_back(e);
  }
}

void LibroXlsx::RecorrerHoja(int hoja, const Visitante& visitar) {
  if (hoja < 1 || hoja > SheetCount()) return;
  const std::string& parte = hojas_[static_cast<std::size_t>(hoja - 1)].parte;
  if (parte.empty()) return;  // a chart sheet or a missing part: no cells
  LectorXml x(zip_, parte);
  long long fila = 0, columna = 0;
  CeldaDeLibro celda;
  while (x.Siguiente()) {
    if (x.Cierra() && x.Nombre() == "sheetData") break;
    if (!x.Abre()) continue;
    const std::string_view n = x.Nombre();
    if (n == "row") {
      long long r = 0;
      const std::string v = x.Atributo("r");
      fila = !v.empty() && EnteroDeCelda(v, r) ? r : fila + 1;
      columna = 0;
      continue;
    }
    if (n != "c") continue;
    long long estilo = 0;
    std::string tipo;
    bool conReferencia = false;
    long long f = 0, c = 0;
    x.Atributos([&](std::string_view a, std::string_view v) {
      if (a == "r") conReferencia = Referencia(v, f, c);
      else if (a == "s") EnteroDeCelda(v, estilo);
      else if (a == "t") tipo = v;
    });
    if (conReferencia) {
      fila = f;
      columna = c;
    } else {
      ++columna;
    }
    if (fila < 1 || fila > 1048576 || columna < 1 || columna > 16384)
      Rechazar("a cell of the workbook lies outside the sheet");
    // The value: <v> (numbers, shared-string indexes, cached results of formulas) or the
    // inline string's texts.
    std::string valor;
    bool conValor = false;
    if (!x.Vacio()) {
      const int profundidad = x.Profundidad();
      bool enValor = false;
      int fonetica = 0;
      while (x.Siguiente()) {
        if (x.Cierra() && x.Profundidad() == profundidad) break;
        if (x.Abre()) {
          const std::string_view m = x.Nombre();
          if (m == "v" || (m == "t" && fonetica == 0)) {
            enValor = !x.Vacio();
            conValor = true;
          } else if (m == "rPh" && !x.Vacio()) {
            ++fonetica;
          }
        } else if (x.Cierra()) {
          const std::string_view m = x.Nombre();
          if (m == "v" || m == "t") enValor = false;
          else if (m == "rPh") --fonetica;
        } else if (enValor && x.EsTexto()) {
          valor += x.Valor();
        }
      }
    }
    const Estilo& e = EstiloDe(estilo);
    celda.fila = static_cast<int>(fila);
    celda.columna = static_cast<int>(columna);
    celda.texto.clear();
    celda.fecha = e.fecha;
    celda.relleno = e.relleno;
    if (conValor) {
      if (tipo == "s") {
        long long k = -1;
        if (EnteroDeCelda(valor, k) && k >= 0 && k < static_cast<long long>(cadenas_.size()))
          celda.texto = cadenas_[static_cast<std::size_t>(k)];
        else
          Rechazar("a cell of the workbook names a missing shared string");
      } else if (tipo == "b") {
        celda.texto = valor == "1" || valor == "true" ? "TRUE" : "FALSE";
      } else if (tipo == "str" || tipo == "inlineStr" || tipo == "e") {
        celda.texto = std::move(valor);
      } else if (const std::optional<double> x_ = RealDeCelda(valor)) {
        celda.texto = e.fecha ? TextoDeFechaDeLibro(*x_, sistema1904_) : TextoDeNumeroDeLibro(*x_);
      } else {
        celda.texto = std::move(valor);
      }
    }
    if ((!celda.texto.empty() || celda.relleno) && !visitar(celda)) return;
  }
}

}  // namespace

std::unique_ptr<LibroExcel> AbrirLibroXlsx(const std::string& archivo) {
  return std::make_unique<LibroXlsx>(archivo);
}

}  // namespace corvana
