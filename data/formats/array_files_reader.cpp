#include "data/formats/array_files_reader.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/formats/text_source.h"
#include "data/table/grilla.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The lines of the file, each copied as it is read: the source reads the file in blocks,
// so a line it gives lasts only until the next one.
class LineasDelArchivo {
 public:
  explicit LineasDelArchivo(const std::string& ruta) {
    FuenteDeTexto fuente(ruta);
    std::string_view linea;
    while (fuente.Leer(linea)) lineas_.push_back(copias_.emplace_back(linea));
  }
  const std::vector<std::string_view>& Lineas() const { return lineas_; }

 private:
  std::deque<std::string> copias_;
  std::vector<std::string_view> lineas_;
};

std::string_view Limpio(std::string_view campo, bool comillas) {
  while (!campo.empty() && campo.front() == ' ') campo.remove_prefix(1);
  while (!campo.empty() && campo.back() == ' ') campo.remove_suffix(1);
  if (comillas && campo.size() >= 2 && campo.front() == '"' && campo.back() == '"')
    campo = campo.substr(1, campo.size() - 2);
  return campo;
}

// Calls campo(k, texto) for the fields k = 1, 2, ... of a line split at every tab, each
// without the blanks around it (and its enclosing double quotes when asked).
template <class Funcion>
void CadaCampo(std::string_view linea, bool comillas, Funcion&& campo) {
  std::size_t pos = 0;
  for (int k = 1;; ++k) {
    const std::size_t tab = linea.find('\t', pos);
    const std::size_t fin = tab == std::string_view::npos ? linea.size() : tab;
    if (!campo(k, Limpio(linea.substr(pos, fin - pos), comillas))) return;
    if (tab == std::string_view::npos) return;
    pos = tab + 1;
  }
}

std::string_view PrimerCampo(std::string_view linea, bool comillas) {
  return Limpio(linea.substr(0, linea.find('\t')), comillas);
}

// The GAL names line: the first line after the "BlockCount" record whose first field is
// "Block" (the header records between them, block lines and others, are not read).
std::optional<std::size_t> EncabezadoGAL(const std::vector<std::string_view>& lineas) {
  std::size_t i = 1;
  for (; i < lineas.size(); ++i) {
    std::string_view registro = PrimerCampo(lineas[i], true);
    const std::size_t igual = registro.find('=');
    if (igual != std::string_view::npos && Limpio(registro.substr(0, igual), false) == "BlockCount")
      break;
  }
  for (++i; i < lineas.size(); ++i)
    if (PrimerCampo(lineas[i], true) == "Block") return i;
  return std::nullopt;
}

// The MEV names line: the first line that is neither empty nor a comment.
std::optional<std::size_t> EncabezadoMEV(const std::vector<std::string_view>& lineas) {
  for (std::size_t i = 0; i < lineas.size(); ++i)
    if (!lineas[i].empty() && lineas[i].front() != '#') return i;
  return std::nullopt;
}

// The common steps; false when the file could not be read or has no header line.
template <class Encabezado>
bool LeerArchivo(const std::string& archivo, TGrilla& t, bool comillas, Encabezado&& buscar) {
  std::optional<LineasDelArchivo> contenido;
  try {
    contenido.emplace(archivo);
  } catch (const ErrorCorvana&) {
    return false;
  }
  const std::vector<std::string_view>& lineas = contenido->Lineas();
  const std::optional<std::size_t> encabezado = buscar(lineas);
  if (!encabezado) return false;

  const std::string nombre = std::filesystem::path(archivo).filename().string();
  t.FFileName = nombre.substr(0, nombre.find('.'));

  std::vector<std::string_view> nombres;
  CadaCampo(lineas[*encabezado], comillas, [&](int, std::string_view campo) {
    nombres.push_back(campo);
    return true;
  });
  const int columnas = static_cast<int>(nombres.size());
  const int filas =
      static_cast<int>(std::min<std::size_t>(lineas.size() - *encabezado - 1, 1 << 30));
  t.AgregarFilas(std::max(filas, 1) - t.LeerNroRegistros());
  if (t.LeerNroCampos() < columnas) t.GrabarNroCampos(columnas);
  for (int k = 1; k <= columnas; ++k) {
    if (k > t.numerodecolumnasenlagrilla()) t.AsignarColumna(k);
    t.GrabarEtiqueta(k, std::string(nombres[static_cast<std::size_t>(k - 1)]));
  }

  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(filas);
  progreso.setposicion(0);
  progreso.Show();
  std::string celda;
  for (int r = 1; r <= filas; ++r) {
    CadaCampo(lineas[*encabezado + static_cast<std::size_t>(r)], comillas,
              [&](int k, std::string_view campo) {
                if (k > columnas) return false;
                if (!campo.empty()) {
                  celda.assign(campo);
                  t.GrabarCelda(Row{r}, Col{k}, celda);
                }
                return true;
              });
    progreso.next();
  }
  progreso.cerrar();
  return true;
}

void Terminar(TGrilla& t) {
  t.Repaint();
  t.AjustarAnchoColumnas();
}

void NoPudoAbrirse(const std::string& archivo) {
  Ui().Error(Formatear(TextoDe(Texto::TablaNoPudoAbrirse), archivo));
}

}  // namespace

void LeerArchivosGAL(const std::string& FileName, TGrilla& grilla) {
  if (!LeerArchivo(FileName, grilla, true, EncabezadoGAL)) return NoPudoAbrirse(FileName);
  for (int j = 1; j <= grilla.LeerNroCampos(); ++j) grilla.GrabarDecimales(j, 0);
  if (grilla.LeerNroCampos() >= 2) grilla.GrabarEtiqueta(2, "SR");
  if (grilla.LeerNroCampos() >= 3) grilla.GrabarEtiqueta(3, "SC");
  Terminar(grilla);
}

void LeerArchivosMEV(const std::string& FileName, TGrilla& grilla) {
  if (!LeerArchivo(FileName, grilla, false, EncabezadoMEV)) return NoPudoAbrirse(FileName);
  for (int j = 1; j <= grilla.LeerNroCampos(); ++j) {
    if (j <= 7)
      grilla.GrabarDecimales(j, 0);
    else
      grilla.SetVisible(j, false);
  }
  Terminar(grilla);
}

}  // namespace corvana
