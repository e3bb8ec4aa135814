/*
 * Builds the options dialog of the Gene Ontology enrichment and hooks it to an operator, whose
 * Algoritmo calls MetodoAlgoritmo. The first call of a run settles the output folder, shows the
 * dialog and records whether the selection changed; further calls skip this while
 * AlgoritmoEjecutado is set and use the fields as they stand. Each accepted call then turns the
 * two threshold texts into numbers, writes them back to the fields and the preferences, and passes
 * everything to EnriquecimientoGO. misdatos and seleccionCambiada_ belong to the dialog, so they
 * carry over from one call to the next.
 */
#include "stats/genomics/ui/gene_set_enrichment_dialog.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <filesystem>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "analysis/variable_selector.h"
#include "core/resource_strings.h"
#include "core/services/preferences.h"
#include "core/services/text_helpers.h"
#include "core/ui/dialog_queries.h"
#include "core/ui/qt_text.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

constexpr const char* kPrefPvalorGO = "prf_GSEA_pvaluetoenter";
constexpr const char* kPrefUmbralGO = "prf_GSEA_thresholdtoretainagene";

// A stored non-empty text replaces the field's default.
void LeerPreferenciaGO(QLineEdit* campo, const char* clave) {
  const TRegistroParametrosDatos r = BuscarEnListaparametros(preferencias, clave);
  if (!r.Rotulo.empty()) campo->setText(QDesdeUtf8(r.Rotulo));
}

QLineEdit* CampoGO(QWidget* padre, const char* nombre, const char* texto) {
  auto* campo = new QLineEdit(QString::fromUtf8(texto), padre);
  campo->setObjectName(QString::fromUtf8(nombre));
  return campo;
}

QCheckBox* CasillaGO(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* casilla = new QCheckBox(QTexto(texto), padre);
  casilla->setObjectName(QString::fromUtf8(nombre));
  casilla->setChecked(marcada);
  return casilla;
}

// A table read from a file: the path of that file; empty for a table never saved.
std::string ArchivoDeLaTablaGO(const TGrilla* tabla) {
  if (tabla == nullptr || tabla->FFileName.empty()) return {};
  std::error_code e;
  // The error_code overload gives false instead of throwing when the path cannot be examined, so a
  // table whose file has been moved or deleted is handled like one never saved.
  return std::filesystem::is_regular_file(tabla->FFileName, e) ? tabla->FFileName : std::string();
}

}  // namespace

TFSunflowerOntologyDialog::TFSunflowerOntologyDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSunflowerOntologyDialog"));
  setWindowTitle(QTexto(Texto::GoTitulo));
  setModal(true);

  // The starting values come from a default-constructed options object, so the form and the
  // computation share one set of defaults.
  const TOpcionesEnriquecimientoGO defecto;
  leOutputDirectory = CampoGO(this, "leOutputDirectory", "");
  // Read-only because the folder is set by code alone, from the browser or the table's own path,
  // and always after WinPathToRPath has converted it.
  leOutputDirectory->setReadOnly(true);
  lePvalue = CampoGO(this, "lePvalue", defecto.pvalor.c_str());
  leThresholdGeneInclusion = CampoGO(this, "leThresholdGeneInclusion", defecto.umbral.c_str());
  cbMF = CasillaGO(this, "cbMF", Texto::GoMF, defecto.MF);
  cbCC = CasillaGO(this, "cbCC", Texto::GoCC, defecto.CC);
  cbBP = CasillaGO(this, "cbBP", Texto::GoBP, defecto.BP);
  cbSAF = CasillaGO(this, "cbSAF", Texto::GoGuardarAnotaciones, defecto.guardarAnotaciones);
  // Double-clicks on these fields must reach the dialog's eventFilter before the line edits handle
  // them.
  for (QLineEdit* campo : {leOutputDirectory, lePvalue, leThresholdGeneInclusion})
    campo->installEventFilter(this);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(new QLabel(QTexto(Texto::GoCarpeta), this));
  principal->addWidget(leOutputDirectory);
  auto* numeros = new QFormLayout;
  numeros->addRow(QTexto(Texto::GoPvalor), lePvalue);
  numeros->addRow(QTexto(Texto::GoUmbral), leThresholdGeneInclusion);
  principal->addLayout(numeros);
  for (QCheckBox* casilla : {cbMF, cbCC, cbBP, cbSAF}) principal->addWidget(casilla);
  principal->addWidget(BotonesDeAnalisis(this));

  // Both functions need a target before the first run: MetodoAlgoritmo calls them without a check,
  // and an empty std::function throws when called.
  elegirCarpeta = [](const std::string& titulo) { return ChooseFolderDlg(titulo, true); };
  mostrarModal = [this] { return exec(); };
  // Must follow the creation of the fields, so that a threshold stored by an earlier run wins over
  // the default text.
  LeerPreferenciaGO(lePvalue, kPrefPvalorGO);
  LeerPreferenciaGO(leThresholdGeneInclusion, kPrefUmbralGO);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  // FormCreate dereferences Metodo, so the operator has to exist by now.
  FormCreate();
}

// Releases the operator while the members its Algoritmo reaches through the captured dialog are
// still alive; misdatos and the two functions are declared after Metodo and would otherwise be
// destroyed before it.
TFSunflowerOntologyDialog::~TFSunflowerOntologyDialog() { Metodo.reset(); }

void TFSunflowerOntologyDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::GoTitulo);
  m.MethodNickName = TextoDe(Texto::GoApodo);
  m.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas, TOpSel::FaceptaClasificatorias};
  m.SetYlabel(std::string(TextoDe(Texto::GoRolY)));
  m.SetZlabel(std::string(TextoDe(Texto::GoRolZ)));
  m.SetFLabel(std::string(TextoDe(Texto::GoRolF)));
}

bool TFSunflowerOntologyDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonDblClick &&
      (objeto == leOutputDirectory || objeto == lePvalue || objeto == leThresholdGeneInclusion)) {
    leOutputDirectoryDblClick();
    // Consumes the double-click, so the line edit does not also select the word under the mouse.
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFSunflowerOntologyDialog::leOutputDirectoryDblClick() {
  const std::string carpeta = elegirCarpeta(std::string(TextoDe(Texto::GoElegirCarpeta)));
  // An empty answer means that no folder was chosen, and the field keeps its previous one.
  if (!carpeta.empty()) leOutputDirectory->setText(QDesdeUtf8(WinPathToRPath(carpeta)));
}

// Thresholds travel here as text. MetodoAlgoritmo calls UmbralUsado on both fields first, so the
// texts collected are the ones that match the numbers passed beside them.
TOpcionesEnriquecimientoGO TFSunflowerOntologyDialog::Opciones() const {
  TOpcionesEnriquecimientoGO o;
  o.carpeta = Utf8DesdeQ(leOutputDirectory->text());
  o.pvalor = Utf8DesdeQ(lePvalue->text());
  o.umbral = Utf8DesdeQ(leThresholdGeneInclusion->text());
  o.MF = cbMF->isChecked();
  o.CC = cbCC->isChecked();
  o.BP = cbBP->isChecked();
  o.guardarAnotaciones = cbSAF->isChecked();
  return o;
}

// LeerUmbralGO gives both a number and its text, with siIlegible as the fallback number. Writing
// that text back keeps the field, the stored preference and the computation in agreement.
double TFSunflowerOntologyDialog::UmbralUsado(QLineEdit* campo, double siIlegible,
                                              const char* clave) {
  const TUmbralGO u = LeerUmbralGO(Utf8DesdeQ(campo->text()), siIlegible);
  campo->setText(QDesdeUtf8(u.texto));
  ActualizarPreferencias(clave, u.texto);
  return u.valor;
}

void TFSunflowerOntologyDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    const std::string archivo = ArchivoDeLaTablaGO(operador.FuenteDatos());
    if (!archivo.empty()) {
      // The table's own folder replaces whatever an earlier run left in the field: a table read
      // from /datos/genes.txt proposes /datos. The user can still change it in the dialog.
      leOutputDirectory->setText(
          QDesdeUtf8(WinPathToRPath(std::filesystem::path(archivo).parent_path().string())));
    } else {
      const std::string carpeta = elegirCarpeta(std::string(TextoDe(Texto::GoElegirCarpeta)));
      if (carpeta.empty()) {
        // Estado 1 marks the run as cancelled. AlgoritmoEjecutado is not set on this path, so the
        // questions are not taken as answered.
        operador.Estado = 1;
        return;
      }
      leOutputDirectory->setText(QDesdeUtf8(WinPathToRPath(carpeta)));
    }
    operador.Estado = mostrarModal() == QDialog::Accepted ? 0 : 1;
    if (operador.Estado != 0) return;
    operador.AlgoritmoEjecutado = true;
    const TSelvar* selector = operador.Selector();
    // Decided once per run and reused by its other partitions. Without a selector to ask, the
    // selection counts as changed.
    seleccionCambiada_ = selector == nullptr || selector->modificado() || operador.cambioselector;
  }
  // Repeated for each partition, but from the second one on it reads the text that the first one
  // normalised. An unreadable p-value falls back to 0.05 and an unreadable inclusion threshold to
  // 1.
  const double pvalor = UmbralUsado(lePvalue, 0.05, kPrefPvalorGO);
  const double umbral = UmbralUsado(leThresholdGeneInclusion, 1, kPrefUmbralGO);
  const TGrilla* tabla = operador.FuenteDatos();
  const TablaDeVentana* ventana = VentanaDeTabla(tabla);
  const std::string titulo =
      ventana != nullptr ? ventana->Caption() : (tabla != nullptr ? tabla->FNombreTabla : "");
  // The title passed on is the window's caption, else the table's name, else empty.
  EnriquecimientoGO(operador, Opciones(), pvalor, umbral, titulo, misdatos, seleccionCambiada_);
}

}  // namespace corvana
