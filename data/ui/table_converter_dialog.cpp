#include "data/ui/table_converter_dialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <vector>

#include "core/services/file_names.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/analysis_services.h"
#include "data/ui/data_window.h"
#include "texts/data.h"

namespace corvana {

namespace {

QPointer<TFConvertirtablasCDBDialog>& Instancia() {
  static QPointer<TFConvertirtablasCDBDialog> dialogo;
  return dialogo;
}

// The window of a converted table goes as a closed data window goes: its close handling,
// then the window itself. Its table is no longer edited, so nothing is asked.
void Cerrar(std::unique_ptr<TDatos> ventana) {
  ventana->FormClose();
  ventana.reset();
}

}  // namespace

TFConvertirtablasCDBDialog::TFConvertirtablasCDBDialog(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      Memo1(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("FConvertirtablasCDBDialog"));
  setWindowTitle(QTexto(Texto::ConvertidorDeFormatoCDB));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(Memo1);
  resize(520, 320);
}

void TFConvertirtablasCDBDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The file prompt opens once the converter is on the screen.
  QMetaObject::invokeMethod(this, [this] { FormShow(); }, Qt::QueuedConnection);
}

void TFConvertirtablasCDBDialog::FormShow() {
  Memo1->clear();
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroTablasCDB)));
  const std::vector<std::string> archivos = Ui().PedirArchivos(pedido);
  for (const std::string& archivo : archivos) {
    QCoreApplication::processEvents();
    const bool convertida = leertablacdb(archivo);
    Memo1->appendPlainText(QDesdeUtf8(
        Formatear(convertida ? Texto::TablaConvertida : Texto::TablaNoConvertida, archivo)));
  }
}

bool TFConvertirtablasCDBDialog::leertablacdb(const std::string& archivo) {
  if (VentanaDeResultados* resultados = OutPutForm(); resultados && resultados->Maximizada())
    resultados->Normalizar();
  if (ExtensionEnMayusculas(archivo) != ".CDB") return false;
  auto ventana = std::make_unique<TDatos>();
  ventana->SetFileName(archivo);
  switch (ventana->AbrirTabla(archivo)) {
    case 1: {
      ventana->move(0, 0);
      ventana->showMinimized();
      // A save that fails is no conversion: the log must not say it was converted.
      const bool guardada = ventana->Datos().guardarTablaCDB2(archivo + "2");
      if (!guardada) ventana->LaTabla()->SetEditada(false);
      Cerrar(std::move(ventana));
      QCoreApplication::processEvents();
      return guardada;
    }
    case 2:
      ventana->LaTabla()->SetEditada(false);
      Cerrar(std::move(ventana));
      return false;
    default:
      ventana->LaTabla()->SetEditada(false);
      Cerrar(std::move(ventana));
      Ui().Error(Formatear(Texto::TablaSinComillasNoPudoAbrirse, archivo));
      return false;
  }
}

TFConvertirtablasCDBDialog* FConvertirtablasCDBDialog() { return Instancia(); }

void MostrarConvertidorDeTablas(QWidget* padre) {
  QPointer<TFConvertirtablasCDBDialog>& dialogo = Instancia();
  if (!dialogo) dialogo = new TFConvertirtablasCDBDialog(padre);
  dialogo->exec();
}

}  // namespace corvana
