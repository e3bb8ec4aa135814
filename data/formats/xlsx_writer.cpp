// The ".XLSX" sheet through libxlsxwriter in its constant-memory mode: each row goes to the
// file as it is complete, so the size of the table does not weigh on memory.
#include <xlsxwriter.h>

#include <map>

#include "core/errors.h"
#include "data/formats/excel_sheet_output.h"

namespace corvana {

namespace {

class HojaXlsx final : public HojaDeSalida {
 public:
  explicit HojaXlsx(const std::string& archivo) {
    lxw_workbook_options opciones{};
    opciones.constant_memory = LXW_TRUE;
    opciones.use_zip64 = LXW_TRUE;
    libro_ = workbook_new_opt(archivo.c_str(), &opciones);
    if (!libro_) throw ErrorCorvana("I/O error: cannot write \"" + archivo + "\"");
    hoja_ = workbook_add_worksheet(libro_, nullptr);
    if (!hoja_) {
      workbook_close(libro_);
      throw ErrorCorvana("I/O error: cannot write \"" + archivo + "\"");
    }
  }
  ~HojaXlsx() override {
    if (libro_) workbook_close(libro_);
  }

  void Escribir(const CeldaDeSalida& c) override {
    lxw_format* formato = c.relleno ? Formato(*c.relleno) : nullptr;
    const auto fila = static_cast<lxw_row_t>(c.fila);
    const auto columna = static_cast<lxw_col_t>(c.columna);
    lxw_error e = LXW_NO_ERROR;
    switch (c.clase) {
      case CeldaDeSalida::Clase::Texto:
        e = worksheet_write_string(hoja_, fila, columna, c.texto.c_str(), formato);
        break;
      case CeldaDeSalida::Clase::Numero:
        e = worksheet_write_number(hoja_, fila, columna, c.numero, formato);
        break;
      case CeldaDeSalida::Clase::Vacia:
        if (formato) e = worksheet_write_blank(hoja_, fila, columna, formato);
        break;
    }
    if (e != LXW_NO_ERROR) fallo_ = true;
  }

  bool Cerrar() override {
    const lxw_error e = workbook_close(libro_);
    libro_ = nullptr;
    return e == LXW_NO_ERROR && !fallo_;
  }

 private:
  // One format per fill colour.
  lxw_format* Formato(TColor c) {
    auto [it, nuevo] = formatos_.try_emplace(c, nullptr);
    if (nuevo) {
      it->second = workbook_add_format(libro_);
      format_set_pattern(it->second, LXW_PATTERN_SOLID);
      // libxlsxwriter takes 0xRRGGBB.
      format_set_bg_color(it->second, static_cast<lxw_color_t>(((c & 0xFF) << 16) | (c & 0xFF00) |
                                                               ((c >> 16) & 0xFF)));
    }
    return it->second;
  }

  lxw_workbook* libro_ = nullptr;
  lxw_worksheet* hoja_ = nullptr;
  std::map<TColor, lxw_format*> formatos_;
  bool fallo_ = false;
};

}  // namespace

std::unique_ptr<HojaDeSalida> NuevaHojaXlsx(const std::string& archivo) {
  return std::make_unique<HojaXlsx>(archivo);
}

}  // namespace corvana
