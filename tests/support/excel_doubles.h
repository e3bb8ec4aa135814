// Workbooks for the Excel tests, made by the test itself: the XML parts of a small .xlsx
// zipped with libzip (which lets a test give exactly the styles, theme and cells it needs),
// and the import dialog scripted with the answers a user would give.
#pragma once

#include <zip.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_management_services.h"

namespace corvana::prueba {

struct ParteDeZip {
  std::string nombre;
  std::string contenido;
};

// Writes the parts as a zip file; false when it could not be written.
inline bool EscribirZip(const std::string& ruta, const std::vector<ParteDeZip>& partes) {
  int error = 0;
  zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) return false;
  for (const ParteDeZip& p : partes) {
    // libzip reads the bytes when the archive is closed; `partes` outlives that.
    zip_source_t* fuente = zip_source_buffer(z, p.contenido.data(), p.contenido.size(), 0);
    if (!fuente || zip_file_add(z, p.nombre.c_str(), fuente, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(fuente);
      zip_discard(z);
      return false;
    }
  }
  const bool ok = zip_close(z) == 0;
  if (!ok) zip_discard(z);
  return ok;
}

inline constexpr const char* EspacioSml =
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// The styles of every test workbook: cell formats 0 general, 1 the built-in date, 2 a custom
// date "dd/mm/yyyy", 3 a red fill given as RGB, 4 indexed colour 12 (blue), 5 theme colour 4
// lightened by 0.4, 6 a black fill, 7 a time of day "h:mm", 8 a pattern that is not solid.
inline std::string EstilosDePrueba() {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet ") + EspacioSml +
         "><numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
         "<numFmt numFmtId=\"165\" formatCode=\"h:mm\"/></numFmts>"
         "<fills count=\"7\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill>"
         "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFF0000\"/><bgColor indexed=\"64\"/></patternFill></fill>"
         "<fill><patternFill patternType=\"solid\"><fgColor indexed=\"12\"/></patternFill></fill>"
         "<fill><patternFill patternType=\"solid\"><fgColor theme=\"4\" tint=\"0.39997558519241921\"/></patternFill></fill>"
         "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF000000\"/></patternFill></fill>"
         "<fill><patternFill patternType=\"darkGrid\"><fgColor rgb=\"FF00FF00\"/></patternFill></fill>"
         "</fills><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fillId=\"3\"/></cellStyleXfs>"
         "<cellXfs count=\"9\"><xf numFmtId=\"0\" fillId=\"0\"/><xf numFmtId=\"14\" fillId=\"0\"/>"
         "<xf numFmtId=\"164\" fillId=\"0\"/><xf numFmtId=\"0\" fillId=\"2\"/>"
         "<xf numFmtId=\"0\" fillId=\"3\"/><xf numFmtId=\"0\" fillId=\"4\"/>"
         "<xf numFmtId=\"0\" fillId=\"5\"/><xf numFmtId=\"165\" fillId=\"0\"/>"
         "<xf numFmtId=\"0\" fillId=\"6\"/></cellXfs></styleSheet>";
}

// The Office theme's colour scheme (accent 1 is 4F81BD).
inline std::string TemaDePrueba() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a:theme "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office\">"
         "<a:themeElements><a:clrScheme name=\"Office\">"
         "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
         "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"
         "<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2><a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2>"
         "<a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1><a:accent2><a:srgbClr val=\"C0504D\"/></a:accent2>"
         "<a:accent3><a:srgbClr val=\"9BBB59\"/></a:accent3><a:accent4><a:srgbClr val=\"8064A2\"/></a:accent4>"
         "<a:accent5><a:srgbClr val=\"4BACC6\"/></a:accent5><a:accent6><a:srgbClr val=\"F79646\"/></a:accent6>"
         "<a:hlink><a:srgbClr val=\"0000FF\"/></a:hlink><a:folHlink><a:srgbClr val=\"800080\"/></a:folHlink>"
         "</a:clrScheme></a:themeElements></a:theme>";
}

// A workbook of the given sheets, each given by the rows inside its <sheetData>, with the
// shared strings, the styles and the theme above.
struct LibroXlsxDePrueba {
  std::vector<std::pair<std::string, std::string>> hojas;  // name, rows
  std::vector<std::string> cadenas;                        // shared strings, as <si> bodies
  bool sistema1904 = false;
  std::string estilos = EstilosDePrueba();

  std::vector<ParteDeZip> Partes() const {
    std::vector<ParteDeZip> p;
    std::string tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    p.push_back({"[Content_Types].xml", tipos});
    p.push_back({"_rels/.rels",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                 "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                 "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    std::string libro = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook ") +
                        EspacioSml + ">" + (sistema1904 ? "<workbookPr date1904=\"1\"/>" : "") +
                        "<sheets>";
    std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const std::string tipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    for (std::size_t i = 0; i < hojas.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      libro += "<sheet name=\"" + hojas[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
      rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + tipo + "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
      p.push_back({"xl/worksheets/sheet" + n + ".xml",
                   std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet ") + EspacioSml +
                       "><sheetData>" + hojas[i].second + "</sheetData></worksheet>"});
    }
    libro += "</sheets></workbook>";
    rels += "<Relationship Id=\"rIdS\" Type=\"" + tipo + "styles\" Target=\"styles.xml\"/>"
            "<Relationship Id=\"rIdT\" Type=\"" + tipo + "theme\" Target=\"theme/theme1.xml\"/>"
            "<Relationship Id=\"rIdC\" Type=\"" + tipo + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
            "</Relationships>";
    std::string sst = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst ") + EspacioSml + ">";
    for (const std::string& c : cadenas) sst += "<si>" + c + "</si>";
    sst += "</sst>";
    p.push_back({"xl/workbook.xml", libro});
    p.push_back({"xl/_rels/workbook.xml.rels", rels});
    p.push_back({"xl/styles.xml", estilos});
    p.push_back({"xl/theme/theme1.xml", TemaDePrueba()});
    p.push_back({"xl/sharedStrings.xml", sst});
    return p;
  }

  bool Escribir(const std::string& ruta) const { return EscribirZip(ruta, Partes()); }
};

// The import dialog with scripted answers; it keeps the sheet list and the preview it got.
class DialogoExcelDePrueba final : public DialogoImportacionExcel {
 public:
  struct Guion {
    int resultado = ResultadoOK;
    int hoja = 1;  // position in the list, from 1
    int fila = 1;
    int columna = 1;
    bool nombres = true;
    bool colores = false;
  };
  struct Visto {
    std::vector<std::string> hojas;
    std::vector<std::vector<std::string>> vista;  // the preview of the chosen sheet
    int mostrado = 0;
  };
  DialogoExcelDePrueba(Guion g, Visto& visto) : g_(g), visto_(visto) {}

  void FijarHojas(const std::vector<std::string>& nombres, VistaPrevia vista) override {
    visto_.hojas = nombres;
    vista_ = std::move(vista);
  }
  int ShowModal() override {
    ++visto_.mostrado;
    if (vista_) visto_.vista = vista_(g_.hoja);
    return g_.resultado;
  }
  int HojaElegida() const override { return g_.hoja; }
  int FilaInicial() const override { return g_.fila; }
  int ColumnaInicial() const override { return g_.columna; }
  bool cbNombresDeColumnas() const override { return g_.nombres; }
  bool cbrespetarcolores() const override { return g_.colores; }

 private:
  Guion g_;
  Visto& visto_;
  VistaPrevia vista_;
};

// Installs the scripted dialog as the Excel import dialog for the lifetime of the object.
class DialogoExcelInstalado {
 public:
  explicit DialogoExcelInstalado(DialogoExcelDePrueba::Guion g = {}) : guion(g) {
    RegistroDeGestion().TFExcelImportacionDlg = [this] {
      return std::make_unique<DialogoExcelDePrueba>(guion, visto);
    };
  }
  ~DialogoExcelInstalado() { RegistroDeGestion().TFExcelImportacionDlg = nullptr; }
  DialogoExcelInstalado(const DialogoExcelInstalado&) = delete;
  DialogoExcelInstalado& operator=(const DialogoExcelInstalado&) = delete;

  DialogoExcelDePrueba::Guion guion;
  DialogoExcelDePrueba::Visto visto;
};

}  // namespace corvana::prueba
