#include "shell/ui/result_import_link.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QSpinBox>

#include "analysis/result_export.h"
#include "analysis/result_table.h"
#include "analysis/result_to_data_table.h"
#include "analysis/ui/result_tables_choice_dialog.h"
#include "data/ui/text_import_dialog.h"
#include "data/window/table_formats.h"

namespace corvana {

void RegistrarImportacionDeResultados() {
  InstalarAsistenteDeImportacionDeResultado(
      [](const std::vector<std::string>& lineas, const std::function<void()>& alAceptar) {
        // Result tables align their columns with runs of blanks.
        TImporTexto asistente(QApplication::activeWindow());
        asistente.CBSeparadores->setChecked(true);
        asistente.CBEspacio->setChecked(true);
        asistente.FTexto() = lineas;
        asistente.CargarTexto("", true);
        asistente.SpinEdit1->setMaximum(static_cast<int>(lineas.size()));
        if (asistente.exec() != QDialog::Accepted) return;
        // The new table is built from this wizard's preview while it is the program's wizard.
        InstalarImporTexto(&asistente);
        alAceptar();
        InstalarImporTexto(nullptr);
      });
  InstalarEleccionDeTablasADatos(&ElegirTablasADatos);
  InstalarConversionDeTablaDeResultados(&ConvertirTablaDeResultadoEnDatos);
}

}  // namespace corvana
