/*
 * Collects distance measures, standardisation and a percentage to retain, and passes them to
 * FiltrosSeleccionDeAtributos for the partitions of a run. The constructor binds the controls to a
 * TDistancia, which links list rows to measures, and registers MetodoAlgoritmo as the operator's
 * callback. That callback prepares and shows the dialog while the operator's AlgoritmoEjecutado
 * flag is unset, then filters into ListaResultados. GuardarListaResultados is a separate step for
 * after the run, since the list gathers results across partitions.
 */
#include "stats/genomics/ui/feature_filter_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <filesystem>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/platform/whole_file.h"
#include "core/resource_strings.h"
#include "core/services/file_names.h"
#include "core/ui/qt_text.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/genomics.h"
#include "texts/shared.h"

namespace corvana {

TFFiltrosDialog::TFFiltrosDialog(QWidget* parent)
    : QDialog(parent), distancias_(std::make_unique<TDistancia>()) {
  setObjectName(QStringLiteral("FFiltrosDialog"));
  setWindowTitle(QTexto(Texto::FiltrosTitulo));
  setModal(true);

  CheckListDistancias = new QListWidget(this);
  CheckListDistancias->setObjectName(QStringLiteral("CheckListDistancias"));
  rgListaTransforamaciones = new QGroupBox(this);
  rgListaTransforamaciones->setObjectName(QStringLiteral("rgListaTransforamaciones"));
  cbEstandarizar = new QCheckBox(QTexto(Texto::FiltrosEstandarizar), this);
  cbEstandarizar->setObjectName(QStringLiteral("cbEstandarizar"));
  sePorcentaje = new QSpinBox(this);
  sePorcentaje->setObjectName(QStringLiteral("sePorcentaje"));
  sePorcentaje->setRange(1, 100);
  sePorcentaje->setValue(5);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  cbGuardar = new QCheckBox(QTexto(Texto::FiltrosGuardar), this);
  cbGuardar->setObjectName(QStringLiteral("cbGuardar"));
  cbMostrarDistancias = new QCheckBox(QTexto(Texto::FiltrosMostrarDistancias), this);
  cbMostrarDistancias->setObjectName(QStringLiteral("cbMostrarDistancias"));
  cbMostrarDistancias->setVisible(false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* porcentaje = new QHBoxLayout;
  porcentaje->addWidget(sePorcentaje);
  porcentaje->addWidget(Label1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rgListaTransforamaciones);
  derecha->addWidget(cbEstandarizar);
  derecha->addLayout(porcentaje);
  derecha->addWidget(cbGuardar);
  derecha->addWidget(cbMostrarDistancias);
  derecha->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(CheckListDistancias);
  cuerpo->addLayout(derecha);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  // The measure list bound to the matrix; only the Gower measure checked and selected.
  auto* lista = new ListaDeVerificacionQt(CheckListDistancias);
  casilla_ = std::make_unique<CasillaDeVerificacionQt>(cbEstandarizar);
  // distancias_ receives a plain pointer while casilla_ keeps ownership, so the destructor has to
  // unbind it.
  distancias_->Setcbdatosestandarizados(casilla_.get());
  distancias_->SetCheckListDistancias(lista);
  // Clearing comes after the binding, so it overrides whatever checks the rows have by then, and
  // Gower is checked last. A negative index means the measure is not in the list, and then nothing
  // is checked.
  for (int i = 0; i < lista->Count(); ++i) lista->SetChecked(i, false);
  const int gower = distancias_->indecedeladistancia(TTipoDistancia::DDGOWER);
  if (gower >= 0) {
    lista->SetChecked(gower, true);
    lista->SetItemIndex(gower);
  }
  distancias_->SetrgListaTransformaciones(new GrupoDeOpcionesQt(rgListaTransforamaciones));

  connect(sePorcentaje, &QSpinBox::valueChanged, this, [this](int) { sePorcentajeChange(); });
  // Uses clicked, not toggled: the setChecked(false) calls in cbGuardarClick and FormShow must not
  // run this handler again, and clicked answers to the user alone.
  connect(cbGuardar, &QCheckBox::clicked, this, [this] { cbGuardarClick(); });

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  // FormCreate dereferences Metodo, so it has to follow its creation. The label needs an explicit
  // first update because the spin box got its 5 before the signal was connected.
  FormCreate();
  sePorcentajeChange();
}

TFFiltrosDialog::~TFFiltrosDialog() {
  // The operator goes first because its callback captures this. The matrix is then detached from
  // the controls: casilla_ is declared after distancias_ and so destroyed before it, which would
  // leave the matrix holding a dangling pointer.
  Metodo.reset();
  distancias_->SetCheckListDistancias(nullptr);
  distancias_->SetrgListaTransformaciones(nullptr);
  distancias_->Setcbdatosestandarizados(nullptr);
}

void TFFiltrosDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::FiltrosTitulo);
  m.MethodNickName = TextoDe(Texto::FiltrosApodo);
  m.SetYlabel(std::string(TextoDe(Texto::FiltrosRolY)));
  m.SetXlabel(std::string(TextoDe(Texto::FiltrosRolX)));
}

void TFFiltrosDialog::sePorcentajeChange() {
  Label1->setText(QDesdeUtf8(Formatear(Texto::FiltrosRetener, std::to_string(sePorcentaje->value()), "%")));
}

void TFFiltrosDialog::PrepararSaveDialog1() {
  SaveDialog1 = PedidoDeArchivo{};
  SaveDialog1.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltrosFiltroTexto)));
  SaveDialog1.guardar = true;
  SaveDialog1.extensionPorDefecto = ".txt";
  // Prefers the operator's own table and falls back to lastdata; with neither, the path is empty
  // and the proposed name is just "Filtro_".
  const TGrilla* tabla = Metodo->FuenteDatos() != nullptr ? Metodo->FuenteDatos() : lastdata;
  const std::filesystem::path ruta(tabla != nullptr ? tabla->FFileName : std::string());
  SaveDialog1.carpeta = ruta.parent_path().string();
  const std::string nombre = ruta.filename().string();
  // Cuts at the first dot, not the last: "/datos/chips.v2.txt" gives folder "/datos" and name
  // "Filtro_chips". Without a dot, find returns npos and the whole name is kept.
  SaveDialog1.nombrePropuesto = "Filtro_" + nombre.substr(0, nombre.find('.'));
}

void TFFiltrosDialog::cbGuardarClick() {
  PrepararSaveDialog1();
  if (!cbGuardar->isChecked()) return;
  // Cancelling or an empty name unchecks the box but leaves any earlier ArchivoElegido in place;
  // GuardarListaResultados tests the box first, so that old path is not written.
  const std::optional<std::string> archivo = Ui().PedirArchivo(SaveDialog1);
  if (archivo && !archivo->empty())
    ArchivoElegido = *archivo;
  else
    cbGuardar->setChecked(false);
}

void TFFiltrosDialog::FormShow() {
  // Saving is offered only when ListaB has entries. The box is also unchecked when hidden,
  // otherwise a check left from an earlier run would still make GuardarListaResultados write.
  const bool porVariables = Metodo->ListaB.Count() > 0;
  cbGuardar->setVisible(porVariables);
  if (!porVariables) cbGuardar->setChecked(false);
  sePorcentajeChange();
}

TOpcionesFiltros TFFiltrosDialog::Opciones() const {
  TOpcionesFiltros o;
  const ListaDeVerificacion* lista = distancias_->FCheckListDistancias;
  // Row i of the list stands for ListaDistancias[i], so checking rows 0 and 3 yields those two
  // measures in that order. Rows beyond the vector are skipped, and a null list gives no measures.
  for (int i = 0; lista != nullptr && i < lista->Count(); ++i)
    if (lista->Checked(i) && i < static_cast<int>(distancias_->ListaDistancias.size()))
      o.medidas.push_back(distancias_->ListaDistancias[static_cast<std::size_t>(i)]);
  o.estandarizar = cbEstandarizar->isChecked();
  o.porcentaje = sePorcentaje->value();
  return o;
}

void TFFiltrosDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    // Cleared before the dialog and not on later partitions, so results accumulate over a run and
    // a cancelled run leaves none from the previous one.
    ListaResultados.clear();
    FormShow();
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    if (operador.Estado != 0) return;
  }
  FiltrosSeleccionDeAtributos(operador, Opciones(), ListaResultados);
}

bool TFFiltrosDialog::GuardarListaResultados() {
  // Having nothing to save counts as success, so false is returned only for a failed write, after
  // the error box.
  if (!cbGuardar->isChecked() || ArchivoElegido.empty()) return true;
  std::string texto;
  for (const std::string& linea : ListaResultados) texto += linea + "\n";
  if (EscribirArchivoAtomico(ArchivoElegido, texto)) return true;
  Ui().Error(Formatear(Texto::FiltrosNoSeGuardo, ArchivoElegido));
  return false;
}

}  // namespace corvana
