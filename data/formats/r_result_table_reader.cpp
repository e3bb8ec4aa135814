// Tables computed outside the data window coming back into a table: a text file whose first
// line names the columns, each further line one row. The R bridge writes an R data frame
// this way (tab-separated, no quotes, no row names) and passes R's class of each column;
// analyses with long text results use it to fill a new table.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "core/platform/whole_file.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/services/r_number_literals.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/formats/cdb2_file.h"
#include "data/formats/line_reader.h"
#include "data/formats/text_fields.h"
#include "data/table/grilla.h"
#include "data/table/hidden_display.h"
#include "data/table/new_table_columns.h"
#include "data/table/row_targets.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A labels item "label;decimals": decimals 2 unless the second part is a number, 6 for a
// p-value label.
struct ItemDeEtiqueta {
  std::string etiqueta;
  int decimales = 2;
};

ItemDeEtiqueta LeerItem(const std::string& item) {
  const ConjuntoDeCaracteres puntoYComa{';'};
  std::string resto = item;
  ItemDeEtiqueta r;
  r.etiqueta = proximocampo(resto, puntoYComa);
  if (!resto.empty()) {
    const std::string decimales = convertirnumeromalescrito(proximocampo(resto, puntoYComa));
    if (EsUnNumero(decimales))
      r.decimales = static_cast<int>(std::nearbyint(StrToFloat(decimales)));
  }
  if (r.etiqueta.find(TextoDe(Texto::TextoPValor)) != std::string::npos) r.decimales = 6;
  return r;
}

// R's class of a column as a column type; nothing for a class that leaves the type alone.
std::optional<TTipoDato> TipoDeClase(const std::vector<std::string>* clases, std::size_t k) {
  if (!clases || k >= clases->size()) return std::nullopt;
  const std::string& clase = (*clases)[k];
  if (clase == "numeric") return tdReal;
  if (clase == "factor" || clase == "character") return tdCategoria;
  return std::nullopt;
}

void FijarTipo(TGrilla& t, int j, TTipoDato tipo) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  c->setTipoDato(tipo);
  c->setcategoriasmodificadas(true);
}

}  // namespace

void TGrilla::LeerTablaCSV(const std::string& archivo, const ConjuntoDeCaracteres& separadores,
                           int lineasASaltar, int filasEsperadas, int desplazamiento,
                           const std::vector<std::string>* etiquetas, const TVectorEntero* filas,
                           const std::vector<std::string>* clases, bool reemplazar) {
  const std::optional<std::string> bytes = LeerArchivoCompleto(archivo);
  if (!bytes) throw ErrorCorvana("I/O error: cannot open \"" + archivo + "\"");
  const std::string contenido = CodePage1252::DecodificarArchivo(*bytes);
  LectorDeLineas lector(contenido);
  const std::string nombre = cdb2::NombreSinCarpeta(archivo);

  DisplayOculto oculto(*this);
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.Setmin2(0);
  progreso.setCaption(Formatear(Texto::InicializandoTabla, nombre));

  std::string_view linea;
  for (int k = 0; k < lineasASaltar && lector.Leer(linea); ++k) {
  }
  int numeroDeLinea = lineasASaltar + 1;
  std::vector<std::string> encabezado;
  if (lector.Leer(linea)) {
    for (std::string_view resto = linea; !resto.empty();) {
      if (encabezado.size() >= static_cast<std::size_t>(MaximoDeCampos))
        DemasiadosCampos(numeroDeLinea);
      encabezado.emplace_back(proximocampo(resto, separadores));
    }
  }
  const int c = static_cast<int>(encabezado.size());
  progreso.setmax(c);
  progreso.Show();

  // The table column of each file column, and the decimals a labels item asked for: the
  // cell writer sets 2 decimals whenever it writes a number with a decimal separator, so
  // they are given again once the cells are written.
  std::vector<int> destino(encabezado.size());
  std::vector<std::optional<int>> pedidos(encabezado.size());
  const auto item = [&](int k) -> std::optional<ItemDeEtiqueta> {
    if (!etiquetas || k >= static_cast<int>(etiquetas->size())) return std::nullopt;
    return LeerItem((*etiquetas)[static_cast<std::size_t>(k)]);
  };
  for (int k = 0; k < c; ++k) {
    const auto idx = static_cast<std::size_t>(k);
    if (!reemplazar) {
      const int j = desplazamiento + 1 + k;
      while (numerodecolumnasenlagrilla() < j) AsignarColumna(numerodecolumnasenlagrilla() + 1);
      SetAnchoColumna(j, 90);
      GrabarAlineacion(j, taLeftJustify);
      GrabarValorPerdido(j, "");
      GrabarDecimales(j, 2);
      FijarTipo(*this, j,
                clases ? TipoDeClase(clases, idx).value_or(LeerTipoDato(j)) : tdIndefinido);
      GrabarEtiqueta(j, encabezado[idx]);
      if (const auto i = item(k)) {
        GrabarEtiqueta(j, i->etiqueta);
        GrabarDecimales(j, i->decimales);
        pedidos[idx] = i->decimales;
      }
      destino[idx] = j;
      progreso.setposicion(k + 1);
    } else {
      const std::optional<ItemDeEtiqueta> dado = item(k);
      const ItemDeEtiqueta i = dado.value_or(ItemDeEtiqueta{encabezado[idx], 2});
      int j = IndiceDe(i.etiqueta, 2);
      // R's results never go into the case-number column: "Caso" becomes a column of its own.
      if (j < 1) {
        AgregarColumna(tdIndefinido);
        j = numerodecolumnasenlagrilla();
        if (const auto tipo = TipoDeClase(clases, idx)) FijarTipo(*this, j, *tipo);
        const bool pvalor = i.etiqueta.find(TextoDe(Texto::TextoPValor)) != std::string::npos;
        GrabarDecimales(j, pvalor ? 6 : i.decimales);
        if (dado || pvalor) pedidos[idx] = pvalor ? 6 : i.decimales;
        GrabarEtiqueta(j, i.etiqueta);
      }
      destino[idx] = j;
    }
  }

  if (!reemplazar) {
    progreso.Hide();
    progreso.setposicion(0);
  }
  progreso.setmax(filasEsperadas);
  progreso.setCaption(Formatear(Texto::ImportandoTabla, nombre));
  std::optional<CursorOcupadoGuard> reloj;
  if (filasEsperadas > 0)
    progreso.Show();
  else
    reloj.emplace();

  std::vector<bool> numerica(destino.size());
  for (std::size_t k = 0; k < numerica.size(); ++k) numerica[k] = TipoDeClase(clases, k) == tdReal;
  FilasDeDestino filasDestino(*this, filas);
  for (int r = 1; lector.Leer(linea); ++r) {
    const int fila = filasDestino.Fila(r);
    std::string_view resto = linea;
    for (std::size_t k = 0; !resto.empty(); ++k) {
      std::string campo(proximocampo(resto, separadores));
      if (k >= destino.size() || fila == 0) continue;
      // R writes its missing value as NA; a numeric column holds R's infinities and NaN,
      // which are no numbers here, as missing too.
      if (clases && (campo == "NA" || (numerica[k] && EsNoFinitoDeR(campo)))) campo.clear();
      GrabarCelda(Row{fila}, Col{destino[k]}, campo);
    }
    progreso.setposicion(r);
  }

  for (std::size_t k = 0; k < destino.size(); ++k)
    if (pedidos[k]) GrabarDecimales(destino[k], *pedidos[k]);
  if (!reemplazar) {
    for (int j = desplazamiento + 1; j <= numerodecolumnasenlagrilla(); ++j) AjustarAnchoColumna(j);
  } else {
    for (const int j : destino) AjustarAnchoColumna(j);
  }
  if (!reemplazar) {
    if (filasEsperadas > 0) progreso.Hide();
    if (desplazamiento == 0 && c == 1) QuitarSegundaColumnaVacia(*this);
  }
  reloj.reset();
  AjustarAnchoVentana();
}

}  // namespace corvana
