#include "data/formats/text_table_writer.h"

#include "core/errors.h"
#include "core/platform/whole_file.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/formats/cdb2_file.h"
#include "data/table/grilla.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

DialogoDeSeparador& FormSeparador() {
  static DialogoDeSeparador dialogo;
  return dialogo;
}

}  // namespace

void InstalarFormSeparador(DialogoDeSeparador dialogo) { FormSeparador() = std::move(dialogo); }

std::string TextoDeExportacion(const TGrilla& t, int i, int j) {
  // The shown text follows the same rules by type.
  return t.LeerCelda(Row{i}, Col{j});
}

void EscribirTablaTXT(const TGrilla& t, const std::string& NombreDeLaTabla,
                      const OpcionesDeExportacionDeTexto& o) {
  const int m = t.LeerNroCampos();
  const int filas = t.LeerNroRegistros();
  const std::string& sep = o.separador;
  const auto escrita = [&](int j) { return o.cbIncluirColumnasOcultas || t.getvisible(j); };

  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::GrabandoTabla, cdb2::NombreSinCarpeta(NombreDeLaTabla)));
  progreso.setmax(filas);
  progreso.setMostrarCadaTantoPorciento(5);

  std::string texto;
  if (o.CBConNombres) {
    for (int j = 1; j < m; ++j)
      if (escrita(j)) texto += t.LeerEtiqueta(j) + sep;
    // The last label always ends the line, so that it has as many fields as the data lines.
    if (m >= 1) texto += t.LeerEtiqueta(m);
    texto += "\r\n";
  }
  progreso.Show();
  for (int r = 1; r <= filas; ++r) {
    progreso.setposicion(r);
    for (int j = 1; j <= m; ++j) {
      if (!escrita(j)) continue;
      const std::string celda = TextoDeExportacion(t, r, j);
      texto += celda.empty() ? o.EdValorFaltante : celda;
      if (j < m) texto += sep;
    }
    texto += "\r\n";
  }
  progreso.cerrar();
  if (!EscribirArchivoAtomico(NombreDeLaTabla, texto))
    throw ErrorCorvana("I/O error: cannot write \"" + NombreDeLaTabla + "\"");
  Ui().Informacion(std::string(TextoDe(Texto::FinalDeExportacionDeTexto)));
}

bool TGrilla::GuardarComoTablaTXT(const std::string& NombreDeLaTabla) {
  return GuardarComoTablaTXT(NombreDeLaTabla, std::string());
}

bool TGrilla::GuardarComoTablaTXT(const std::string& NombreDeLaTabla,
                                  const std::string& separador) {
  std::optional<OpcionesDeExportacionDeTexto> opciones;
  if (!separador.empty()) {
    // A caller that names the separator writes with the dialog's initial options.
    opciones = OpcionesDeExportacionDeTexto{};
    opciones->separador = separador;
  } else if (FormSeparador()) {
    opciones = FormSeparador()();
  }
  if (!opciones) return false;
  EscribirTablaTXT(*this, NombreDeLaTabla, *opciones);
  return true;
}

}  // namespace corvana
