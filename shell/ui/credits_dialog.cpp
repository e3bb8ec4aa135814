// The about box: its pages, its portrait column and the rotation of the portraits.
#include "shell/ui/credits_dialog.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/ui/qt_text.h"
#include "shell/program_identity.h"
#include "shell/program_settings.h"
#include "texts/shell.h"

namespace corvana {

namespace {

constexpr int kEntradas = 6;
constexpr int kRanuras = 4;
constexpr int kPaginaDeContacto = 2;

// The portraits: a name and a picture in the program's "recursos/".
std::vector<std::string> EntradasDeRetratos() {
  const IdTexto nombres[kEntradas] = {Texto::CreditosRetrato1, Texto::CreditosRetrato2,
                                    Texto::CreditosRetrato3, Texto::CreditosRetrato4,
                                    Texto::CreditosRetrato5, Texto::CreditosRetrato6};
  std::vector<std::string> entradas;
  entradas.reserve(kEntradas);
  for (int i = 0; i < kEntradas; ++i)
    entradas.push_back(std::string(TextoDe(nombres[i])) + ";retrato" + std::to_string(i + 1) +
                       ".png");
  return entradas;
}

std::string NombreDe(const std::string& entrada) { return entrada.substr(0, entrada.find(';')); }

// The picture file of an entry: what follows the first ";", at most 1000 characters.
std::string ArchivoDe(const std::string& entrada) {
  const std::size_t punto = entrada.find(';');
  return punto == std::string::npos ? std::string() : entrada.substr(punto + 1, 1000);
}

QTextEdit* TextoDeSoloLectura(IdTexto texto) {
  auto* edit = new QTextEdit;
  edit->setReadOnly(true);
  edit->setPlainText(QTexto(texto));
  return edit;
}

}  // namespace

TCreditosDialog::TCreditosDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CreditosDialog"));
  setWindowTitle(QTexto(Texto::PantallaInicialTitulo));

  LbVersion = new QLabel(QDesdeUtf8(TextoDeVersion()), this);
  LbVersion->setObjectName(QStringLiteral("LbVersion"));
  LbActualizacion = new QLabel(QDesdeUtf8(TextoDeActualizacion()), this);
  LbActualizacion->setObjectName(QStringLiteral("LbActualizacion"));

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  RichEdit1 = TextoDeSoloLectura(Texto::CreditosTextoAutores);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  PageControl1->addTab(RichEdit1, QTexto(Texto::CreditosPaginaAutores));
  Memo1 = TextoDeSoloLectura(Texto::CreditosTextoHistoria);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  PageControl1->addTab(Memo1, QString());
  auto* contacto = new QWidget;
  Image1 = new QLabel(contacto);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap(QDesdeUtf8(RutaDeRecurso("contactenos.png"))));
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setAcceptDrops(true);
  Image1->installEventFilter(this);
  BtnSitioWeb = new QPushButton(QDesdeUtf8(SitioWebDelPrograma), contacto);
  BtnSitioWeb->setObjectName(QStringLiteral("BtnSitioWeb"));
  BtnSitioWeb->hide();
  connect(BtnSitioWeb, &QPushButton::clicked, this, [] { AbrirSitioWeb(); });
  auto* capaDeContacto = new QVBoxLayout(contacto);
  capaDeContacto->addWidget(Image1, 1);
  capaDeContacto->addWidget(BtnSitioWeb);
  PageControl1->addTab(contacto, QString());
  PageControl1->setCurrentIndex(0);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TCreditosDialog::PageControl1Change);

  auto* retratos = new QGridLayout;
  for (int k = 0; k < kRanuras; ++k) {
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image%1").arg(k + 2));
    imagen->setFixedSize(72, 72);
    imagen->setScaledContents(true);
    auto* nombre = new QLabel(this);
    nombre->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    retratos->addWidget(imagen, k, 0);
    retratos->addWidget(nombre, k, 1);
    Im.push_back(imagen);
    lb.push_back(nombre);
  }

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(LbVersion);
  izquierda->addWidget(LbActualizacion);
  izquierda->addWidget(PageControl1, 1);
  auto* capa = new QHBoxLayout(this);
  capa->addLayout(izquierda, 1);
  capa->addLayout(retratos);
  setFixedSize(640, 380);

  L = EntradasDeRetratos();
  for (int k = 0; k < kRanuras; ++k) {
    Indice = k;
    MostrarEntrada(k, k);
  }
  indicej = 1;
  continuar = true;
  PageControl1->setTabText(1, QTexto(Texto::CreditosPaginaHistoria));
  PageControl1->setTabText(kPaginaDeContacto, QTexto(Texto::CreditosPaginaContactenos));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(2000);
  connect(Timer1, &QTimer::timeout, this, &TCreditosDialog::Timer1Timer);
  Timer1->start();
}

void TCreditosDialog::MostrarEntrada(int k, int entrada) {
  const std::string& e = L[static_cast<std::size_t>(entrada)];
  lb[static_cast<std::size_t>(k)]->setText(QDesdeUtf8(NombreDe(e)));
  QPixmap imagen;
  // A picture that does not load leaves the slot's previous one.
  if (imagen.load(QDesdeUtf8(RutaDeRecurso(ArchivoDe(e)))))
    Im[static_cast<std::size_t>(k)]->setPixmap(imagen);
}

void TCreditosDialog::Timer1Timer() {
  indicej = (indicej + 1) % 3;
  Indice = std::max((Indice + 1) % kEntradas, 1);
  for (std::size_t k = 1; k + 1 < static_cast<std::size_t>(kRanuras); ++k) {
    lb[k]->setText(lb[k + 1]->text());
    Im[k]->setPixmap(Im[k + 1]->pixmap());
  }
  MostrarEntrada(kRanuras - 1, Indice);
}

void TCreditosDialog::PageControl1Change(int pagina) {
  if (pagina == kPaginaDeContacto) FImagenConEnlace = true;
}

bool TCreditosDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Image1) {
    switch (evento->type()) {
      case QEvent::MouseButtonRelease:
        if (FImagenConEnlace) AbrirSitioWeb();
        return FImagenConEnlace;
      case QEvent::DragEnter:
      case QEvent::DragMove:
        evento->accept();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TCreditosDialog::done(int resultado) {
  fin = true;
  QDialog::done(resultado);
}

void TCreditosDialog::closeEvent(QCloseEvent* evento) {
  fin = true;
  QDialog::closeEvent(evento);
}

void MostrarCreditos() {
  TCreditosDialog dialogo(QApplication::activeWindow());
  if (TCreditosDialog::ejecutar)
    TCreditosDialog::ejecutar(dialogo);
  else
    dialogo.exec();
}

}  // namespace corvana
