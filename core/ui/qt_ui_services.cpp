#include "core/ui/qt_ui_services.h"

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/ui/qt_text.h"
#include "texts/core.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QWidget* VentanaActiva() { return QApplication::activeWindow(); }

// The program's messages break their lines with a single CR, which a Qt label does not show
// as a break: each lone CR is shown as a line feed.
QString TextoDeCaja(const std::string& texto) {
  QString q = QDesdeUtf8(texto);
  for (qsizetype i = 0; i < q.size(); ++i)
    if (q[i] == u'\r' && (i + 1 == q.size() || q[i + 1] != u'\n')) q[i] = u'\n';
  return q;
}

// A small tool window with the main bar on top and the bar of long inner loops below it,
// modal to the application so that input cannot close what is being worked on.
class QtProgressView final : public ProgressView {
 public:
  QtProgressView() {
    ventana_.setObjectName(QStringLiteral("TBarradeProgreso"));
    ventana_.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ventana_.setWindowModality(Qt::ApplicationModal);
    auto* capas = new QVBoxLayout(&ventana_);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    barra1_ = new QProgressBar(&ventana_);
    barra1_->setObjectName(QStringLiteral("ProgressBar1"));
    barra1_->setFixedHeight(25);
    barra2_ = new QProgressBar(&ventana_);
    barra2_->setObjectName(QStringLiteral("ProgressBar2"));
    barra2_->setFixedHeight(30);
    capas->addWidget(barra1_);
    capas->addWidget(barra2_);
    ventana_.setFixedWidth(539);
    FijarAltura(50);
  }
  void Mostrar() override {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
      ventana_.move(pantalla->geometry().center() - ventana_.rect().center());
    ventana_.show();
  }
  void Ocultar() override { ventana_.hide(); }
  void FijarTitulo(const std::string& titulo) override {
    ventana_.setWindowTitle(QDesdeUtf8(titulo));
  }
  // An empty range would turn the bar into a busy indicator; it shows as an empty bar.
  void FijarRango(int barra, int minimo, int maximo) override {
    Barra(barra)->setRange(minimo, std::max(maximo, minimo + 1));
  }
  // A bar shows positions outside its range at the nearer end, as the window always did.
  void FijarPosicion(int barra, int posicion) override {
    QProgressBar* b = Barra(barra);
    b->setValue(std::clamp(posicion, b->minimum(), b->maximum()));
  }
  // The heights count the window's caption: at 50 pixels only the main bar (25) shows; a
  // taller window shows the second bar (30) below it.
  void FijarAltura(int pixeles) override {
    const bool dosBarras = pixeles > 50;
    barra2_->setVisible(dosBarras);
    ventana_.setFixedHeight(dosBarras ? 55 : 25);
  }
  void ProcesarEventos() override { QCoreApplication::processEvents(); }
  void Repintar() override { ventana_.repaint(); }

 private:
  QProgressBar* Barra(int n) { return n == 2 ? barra2_ : barra1_; }
  QWidget ventana_;
  QProgressBar* barra1_ = nullptr;
  QProgressBar* barra2_ = nullptr;
};

Respuesta Preguntar(const std::string& texto, bool conCancelar) {
  QMessageBox caja(QMessageBox::Question, QTexto(Texto::TituloAplicacion), TextoDeCaja(texto),
                   QMessageBox::NoButton, VentanaActiva());
  QPushButton* si = caja.addButton(QTexto(Texto::BotonSi), QMessageBox::YesRole);
  QPushButton* no = caja.addButton(QTexto(Texto::BotonNo), QMessageBox::NoRole);
  QPushButton* cancelar =
      conCancelar ? caja.addButton(QTexto(Texto::BotonCancelar), QMessageBox::RejectRole) : nullptr;
  caja.setDefaultButton(si);
  caja.setEscapeButton(cancelar ? cancelar : no);
  caja.exec();
  if (caja.clickedButton() == si) return Respuesta::Si;
  if (cancelar != nullptr && caja.clickedButton() != no) return Respuesta::Cancelar;
  return Respuesta::No;
}

}  // namespace

void QtUiServices::Mensaje(TipoMensaje tipo, const std::string& texto) {
  const QMessageBox::Icon icono = tipo == TipoMensaje::Error         ? QMessageBox::Critical
                                  : tipo == TipoMensaje::Advertencia ? QMessageBox::Warning
                                                                     : QMessageBox::Information;
  QMessageBox caja(icono, QTexto(Texto::TituloAplicacion), TextoDeCaja(texto),
                   QMessageBox::NoButton, VentanaActiva());
  caja.addButton(QTexto(Texto::BotonAceptar), QMessageBox::AcceptRole);
  caja.exec();
}

Respuesta QtUiServices::PreguntarSiNo(const std::string& texto) { return Preguntar(texto, false); }

Respuesta QtUiServices::PreguntarSiNoCancelar(const std::string& texto) {
  return Preguntar(texto, true);
}

void QtUiServices::CursorOcupado(bool ocupado) {
  if (ocupado) {
    if (ocupado_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (ocupado_ > 0 && --ocupado_ == 0) {
    QApplication::restoreOverrideCursor();
  }
}

std::optional<std::string> QtUiServices::PedirArchivo(const PedidoDeArchivo& pedido) {
  QFileDialog dialogo(VentanaActiva(), QDesdeUtf8(pedido.titulo), QDesdeUtf8(pedido.carpeta),
                      QDesdeUtf8(pedido.filtro));
  dialogo.setAcceptMode(pedido.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogo.setFileMode(pedido.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, pedido.sinConfirmarReemplazo);
  QString extension = QDesdeUtf8(pedido.extensionPorDefecto);
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  dialogo.setDefaultSuffix(extension);
  if (!pedido.nombrePropuesto.empty()) dialogo.selectFile(QDesdeUtf8(pedido.nombrePropuesto));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return Utf8DesdeQ(dialogo.selectedFiles().constFirst());
}

std::vector<std::string> QtUiServices::PedirArchivos(const PedidoDeArchivo& pedido) {
  QFileDialog dialogo(VentanaActiva(), QDesdeUtf8(pedido.titulo), QDesdeUtf8(pedido.carpeta),
                      QDesdeUtf8(pedido.filtro));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFiles);
  std::vector<std::string> archivos;
  if (dialogo.exec() != QDialog::Accepted) return archivos;
  for (const QString& archivo : dialogo.selectedFiles()) archivos.push_back(Utf8DesdeQ(archivo));
  return archivos;
}

std::unique_ptr<ProgressView> QtUiServices::CrearProgreso() {
  return std::make_unique<QtProgressView>();
}

}  // namespace corvana
