/*
 * Lets the user choose how correlation coefficients are computed and presented, and hands the
 * choices to CoeficientesDeCorrelacion. The constructor builds the controls, restores two of them
 * from the preferences and only then connects the handlers, which keep dependent controls in step
 * and store those two preferences. On a run, MetodoAlgoritmo goes on only if Aceptado agrees, and
 * Opciones then reads the controls. NombreDelaTabla links the handlers to Opciones: a click on the
 * table kind that leaves it empty puts the kind back to item 0.
 */
#include "stats/inference/ui/correlation_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>
#include <optional>

#include "analysis/analysis_operator.h"
#include "core/platform/file_system.h"
#include "core/services/file_names.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kPreferenciaDePresentacion = "prf_corr_present";
constexpr const char* kPreferenciaDeFormatoCompacto = "prf_corr_formatocompacto";

// The items of "Retener p-valores <= que..", in their order.
constexpr IdTexto kUmbrales[] = {Texto::CorrUmbral1,      Texto::FriedmanNivel010,
                               Texto::FriedmanNivel005, Texto::FriedmanNivel001,
                               Texto::CorrUmbral0001,   Texto::CorrUmbral00001,
                               Texto::CorrUmbral000001, Texto::CorrUmbral0000001};

// The handlers and Opciones work with item positions counted from 0, so reordering the items
// passed here changes what a stored preference or an enum cast means.
GrupoDeRadio* Grupo(QWidget* padre, const char* nombre, IdTexto titulo, QStringList items,
                    int columnas) {
  auto* g = new GrupoDeRadio(QTexto(titulo), items, columnas, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  return g;
}

}  // namespace

TFcorrelacionDialog::TFcorrelacionDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "FcorrelacionDialog") {
  setWindowTitle(QTexto(Texto::CmdCoeficientesDeCorrelacion));
  rgCorrelacion = Grupo(
      Bevel1, "rgCorrelacion", Texto::CorrSeleccionDelCoeficiente,
      {QTexto(Texto::CorrPearson), QTexto(Texto::CorrSpearman), QTexto(Texto::DistConcordancia)},
      1);
  cbEliminarRegistros =
      Casilla("cbEliminarRegistros", Texto::CorrEliminarRegistrosIncompletos, false);
  rgPresentacion =
      Grupo(Bevel1, "rgPresentacion", Texto::MedResPresentacion,
            {QTexto(Texto::CorrEnFormaMatricial), QTexto(Texto::CorrEnFormaDeLista)}, 1);
  cbTriangular = Casilla("cbTriangular", Texto::CorrFormatoCompacto, false);
  cbResultadosComoTabla =
      Casilla("cbResultadosComoTabla", Texto::CorrGuardarResultadosComoTabla, false);
  GroupBox1 = new QGroupBox(
      QDesdeUtf8(Formatear("%s...", TextoDe(Texto::CorrGuardarResultadosComoTabla))), Bevel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  rgTipoTabla = Grupo(GroupBox1, "rgTipoTabla", Texto::CorrGuardarComo,
                      {QTexto(Texto::TituloAplicacion), QTexto(Texto::MenuArchivoDeTexto)}, 1);
  QStringList umbrales;
  // Filled from kUmbrales in order, because Opciones uses the chosen position as an index into the
  // same array.
  for (IdTexto t : kUmbrales) umbrales << QTexto(t);
  rgSignificacion = Grupo(GroupBox1, "rgSignificacion", Texto::CorrRetenerPValores, umbrales, 2);
  auto* tabla = new QHBoxLayout(GroupBox1);
  tabla->addWidget(rgTipoTabla);
  tabla->addWidget(rgSignificacion);

  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(rgCorrelacion, 0, 0);
  cuerpo->addWidget(cbEliminarRegistros, 1, 0);
  cuerpo->addWidget(rgPresentacion, 0, 1);
  cuerpo->addWidget(cbTriangular, 1, 1);
  cuerpo->addWidget(cbResultadosComoTabla, 2, 0, 1, 2);
  cuerpo->addWidget(GroupBox1, 3, 0, 1, 2);
  Armar(cuerpo, Texto::CmdCoeficientesDeCorrelacion, "Corr", "correlacion");
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };

  // A negative indice leaves the group's own initial item alone. Otherwise a stored 1 selects the
  // list and any other number, say 7, falls back to the matrix.
  const TRegistroParametrosDatos presentacion =
      BuscarEnListaparametros(preferencias, kPreferenciaDePresentacion);
  if (presentacion.indice >= 0) rgPresentacion->SetItemIndex(presentacion.Entero == 1 ? 1 : 0);
  cbTriangular->setChecked(
      BuscarEnListaparametros(preferencias, kPreferenciaDeFormatoCompacto).Entero == 1);
  // Matches the unchecked cbResultadosComoTabla; from here on its toggled signal shows and hides
  // the group.
  GroupBox1->setVisible(false);
  // The visibility and enabling of the list's boxes, without storing the preference again.
  const bool lista = rgPresentacion->ItemIndex() == 1;
  cbTriangular->setVisible(lista);
  cbResultadosComoTabla->setEnabled(lista);

  connect(rgPresentacion, &GrupoDeRadio::itemClicked, this, [this] { rgPresentacionClick(); });
  // clicked comes only from the user, so the setChecked above could not write the preference;
  // toggled, used for the next box, also follows changes made by code.
  connect(cbTriangular, &QCheckBox::clicked, this, [this] { cbTriangularClick(); });
  connect(cbResultadosComoTabla, &QCheckBox::toggled, this,
          [this] { cbResultadosComoTablaClick(); });
  connect(rgTipoTabla, &GrupoDeRadio::itemClicked, this, [this] { rgTipoTablaClick(); });
}

// Leaving the list hides or disables its boxes but does not uncheck them, so their state is back
// when the user returns to it. That is why GuardaComoTabla tests the presentation as well as the
// box.
void TFcorrelacionDialog::rgPresentacionClick() {
  const bool lista = rgPresentacion->ItemIndex() == 1;
  cbTriangular->setVisible(lista);
  cbResultadosComoTabla->setEnabled(lista);
  ActualizarPreferencias(kPreferenciaDePresentacion, rgPresentacion->ItemIndex());
}

void TFcorrelacionDialog::cbTriangularClick() {
  ActualizarPreferencias(kPreferenciaDeFormatoCompacto, cbTriangular->isChecked());
}

void TFcorrelacionDialog::cbResultadosComoTablaClick() {
  GroupBox1->setVisible(cbResultadosComoTabla->isChecked());
}

void TFcorrelacionDialog::rgTipoTablaClick() {
  if (rgTipoTabla->ItemIndex() == static_cast<int>(TablaDeCorrelaciones::ArchivoDeTexto)) {
    // Cleared before asking, so that a cancelled request or a refused replacement ends with no
    // name and ActionGoUpdate returns to item 0. Choosing the text file again always asks anew.
    NombreDelaTabla.clear();
    PedidoDeArchivo pedido;
    pedido.titulo = std::string(TextoDe(Texto::ItemGuardarTablaComo));
    pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroGuardarTexto)));
    pedido.guardar = true;
    pedido.extensionPorDefecto = ".txt";
    // The replace question is put below with the program's own text, so the file request is told
    // not to ask it too.
    pedido.sinConfirmarReemplazo = true;
    if (const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
        archivo && !archivo->empty()) {
      // A path that does not exist yet is taken without a question; an existing one needs an
      // explicit Si, and any other answer leaves the name empty.
      if (!fs::Existe(*archivo) ||
          Ui().PreguntarSiNo(Formatear(Texto::TablaExisteReemplazar, *archivo)) == Respuesta::Si)
        NombreDelaTabla = *archivo;
    }
  }
  // Runs for both items. Picking item 0 after a file was chosen keeps the old name, so a name
  // alone does not mean that a text file is wanted; tipoTabla decides that.
  ActionGoUpdate();
}

bool TFcorrelacionDialog::GuardaComoTabla() const {
  return rgPresentacion->ItemIndex() == static_cast<int>(PresentacionDeCorrelacion::Lista) &&
         cbResultadosComoTabla->isChecked();
}

void TFcorrelacionDialog::ActionGoUpdate() {
  if (NombreDelaTabla.empty()) rgTipoTabla->SetItemIndex(0);
}

// The casts need the items of each group in the same order as the values of its enum. The table
// fields are filled in even when resultadosComoTabla is false.
TOpcionesCorrelacion TFcorrelacionDialog::Opciones() const {
  TOpcionesCorrelacion o;
  o.coeficiente = static_cast<CoeficienteDeCorrelacion>(rgCorrelacion->ItemIndex());
  o.eliminarRegistrosIncompletos = cbEliminarRegistros->isChecked();
  o.presentacion = static_cast<PresentacionDeCorrelacion>(rgPresentacion->ItemIndex());
  o.formatoCompacto = cbTriangular->isChecked();
  o.resultadosComoTabla = GuardaComoTabla();
  o.tipoTabla = static_cast<TablaDeCorrelaciones>(rgTipoTabla->ItemIndex());
  // The threshold travels as the text shown to the user, not as a number. The position must lie
  // within the array, 0 to 7; position 2, for example, gives the text of FriedmanNivel005.
  o.umbral = std::string(TextoDe(kUmbrales[rgSignificacion->ItemIndex()]));
  o.nombreDeLaTabla = NombreDelaTabla;
  return o;
}

// The options are read after Aceptado, so that they include what the user changed in the dialog.
void TFcorrelacionDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  CoeficientesDeCorrelacion(op, Opciones());
}

}  // namespace corvana
