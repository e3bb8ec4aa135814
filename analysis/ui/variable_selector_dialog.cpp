#include "analysis/ui/variable_selector_dialog.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/ui/list_box_qt.h"
#include "core/ui/colour_list_delegate.h"
#include "core/ui/qt_text.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int AnchoMinimoDelPanel = 185;
constexpr int AnchoDeLaPaginaDeVariables = 448;
constexpr int AnchoDeLaPaginaDeParticiones = 592;
constexpr int AnchoMinimoConParticiones = 625;

// The list boxes of the coded lists, children of the dialog until their boxes take them.
TSelvar::FabricaDeCajas FabricaQt(QWidget* dueno) {
  return [dueno](const std::string& nombre) -> std::unique_ptr<CajaDeLista> {
    auto* lista = new QListWidget(dueno);
    lista->setObjectName(QString::fromStdString(nombre));
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return std::make_unique<CajaQt>(lista);
  };
}

QPushButton* Boton(QWidget* padre, const char* nombre, IdTexto texto) {
  auto* boton = new QPushButton(QTexto(texto), padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  return boton;
}

std::string NombreDeLista(TCajaDeRol rol) {
  switch (rol) {
    case TCajaDeRol::Y:
      return "ListaY";
    case TCajaDeRol::X:
      return "ListaX";
    case TCajaDeRol::Z:
      return "ListaZ";
    case TCajaDeRol::W:
      return "ListaW";
    case TCajaDeRol::F:
      return "ListaF";
    case TCajaDeRol::Tamano:
      return "ListaSize";
    case TCajaDeRol::Rotulo:
      return "ListaRotulo";
    case TCajaDeRol::Color:
      return "ListaColor";
    case TCajaDeRol::By:
      return "ListaBy";
  }
  return {};
}

}  // namespace

SelectorQt::SelectorQt(QWidget* padre) : QDialog(padre), TSelvar(FabricaQt(this)) {
  setObjectName(QStringLiteral("TSelvar"));
  setFont(QFont(QStringLiteral("Arial")));
  setSizeGripEnabled(true);
  setMinimumSize(424, 447);
  resize(763, 530);

  divisor_ = new QSplitter(Qt::Horizontal, this);
  divisor_->setObjectName(QStringLiteral("Splitter"));
  divisor_->setChildrenCollapsible(false);
  divisor_->addWidget(CrearPanelIzquierdo());
  paginas_ = new QTabWidget(divisor_);
  paginas_->setObjectName(QStringLiteral("PageControl"));
  paginas_->addTab(CrearPaginaDeVariables(), QString());
  paginas_->addTab(CrearPaginaDeParticiones(), QString());
  divisor_->addWidget(paginas_);
  // The closed partitions page must not widen the Variables page (AplicarReglaDeAncho).
  paginas_->widget(1)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  divisor_->setStretchFactor(0, 0);
  divisor_->setStretchFactor(1, 1);
  divisor_->setSizes({763 - (AnchoDeLaPaginaDeVariables - AnchoMinimoDelPanel),
                      AnchoDeLaPaginaDeVariables - AnchoMinimoDelPanel});
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(divisor_);

  connect(paginas_, &QTabWidget::currentChanged, this, [this] { AplicarReglaDeAncho(); });
  connect(divisor_, &QSplitter::splitterMoved, this, [this] { AplicarReglaDeAncho(); });
  CrearMenu();
  AplicarCajas();
  AplicarTextos();
}

SelectorQt::~SelectorQt() {
  // The widgets outlive the selector's lists, which go first; what they signal while they
  // are taken apart must not reach the selector.
  for (QObject* hijo : findChildren<QObject*>()) hijo->disconnect(this);
}

QWidget* SelectorQt::CrearPanelIzquierdo() {
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("PanelIzquierdo"));
  panel_->setMinimumWidth(AnchoMinimoDelPanel);
  listaVar_ = findChild<QListWidget*>(QStringLiteral("ListaVar"));
  listaVar_->setParent(panel_);
  // The available variables are drawn on their column's colour.
  listaVar_->setItemDelegate(new DelegadoDeColorDeFondo(
      [this](const QModelIndex& indice) { return ColorDeFondo(indice.row()); }, listaVar_));
  listaVar_->setContextMenuPolicy(Qt::CustomContextMenu);
  listaVar_->installEventFilter(this);
  listaVar_->viewport()->installEventFilter(this);
  contador_ = new QLabel(panel_);
  contador_->setObjectName(QStringLiteral("LabelContador"));

  QPushButton* cancelar = Boton(panel_, "BtnCancel", Texto::BotonCancelar);
  QPushButton* limpiar = Boton(panel_, "BtnReset", Texto::BotonLimpiar);
  QPushButton* aceptar = Boton(panel_, "BtnOk", Texto::BotonAceptar);
  aceptar->setDefault(true);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(limpiar, &QPushButton::clicked, this, [this] { BtnResetClick(); });
  connect(aceptar, &QPushButton::clicked, this, [this] {
    if (BtnOkClick()) accept();
  });

  auto* capa = new QVBoxLayout(panel_);
  capa->addWidget(listaVar_, 1);
  capa->addWidget(contador_);
  capa->addWidget(CrearFiltroDeVariables());
  auto* fila = new QHBoxLayout;
  fila->addWidget(cancelar);
  fila->addWidget(limpiar);
  capa->addLayout(fila);
  capa->addWidget(aceptar);
  return panel_;
}

QGroupBox* SelectorQt::CrearCaja(TCajaDeRol rol, const char* nombre, const char* pasar,
                                 const char* quitar) {
  auto* caja = new QGroupBox(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  QPushButton* asignar = Boton(caja, pasar, Texto::BotonAsignar);
  QPushButton* retornar = Boton(caja, quitar, Texto::BotonRetornar);
  QListWidget* lista = findChild<QListWidget*>(QString::fromStdString(NombreDeLista(rol)));
  lista->setParent(caja);
  connect(asignar, &QPushButton::clicked, this, [this, rol] { Pasar(rol); });
  connect(retornar, &QPushButton::clicked, this, [this, rol] { Limpiarlista(ListaDe(rol)); });
  connect(lista, &QListWidget::itemDoubleClicked, this,
          [this, rol] { Limpiarlista(ListaDe(rol)); });

  auto* botones = new QVBoxLayout;
  botones->addWidget(asignar);
  botones->addWidget(retornar);
  botones->addStretch();
  auto* capa = new QHBoxLayout(caja);
  capa->setContentsMargins(4, 2, 4, 2);
  capa->addLayout(botones);
  capa->addWidget(lista, 1);
  cajas_[static_cast<std::size_t>(rol)] = caja;
  return caja;
}

QWidget* SelectorQt::CrearPaginaDeVariables() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabVariables"));
  auto* capa = new QVBoxLayout(pagina);
  capa->addWidget(CrearCaja(TCajaDeRol::Y, "CajaY", "BtnPasarY", "BtnSacarY"), 1);
  capa->addWidget(CrearCaja(TCajaDeRol::X, "CajaX", "BtnPasarClase", "BtnSacarClase"));
  capa->addWidget(CrearCaja(TCajaDeRol::Z, "CajaZ", "BtnPasarCov", "BtnSacarCov"));
  capa->addWidget(CrearCaja(TCajaDeRol::W, "CajaW", "BtnPasarPeso", "BtnSacarPeso"));
  capa->addWidget(CrearCaja(TCajaDeRol::F, "CajaF", "BtnPasarFrec", "BtnSacarFrec"));
  return pagina;
}

QWidget* SelectorQt::CrearPaginaDeParticiones() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabParticiones"));
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(CrearCaja(TCajaDeRol::By, "CajaBy", "BtnPasarBy", "BtnSacarBy"), 1);
  izquierda->addWidget(
      CrearCaja(TCajaDeRol::Tamano, "CajaTamano", "BtnPasarTamano", "BtnSacarTamano"));
  izquierda->addWidget(
      CrearCaja(TCajaDeRol::Rotulo, "CajaRotulo", "btRotuloAgregar", "btRotuloQuitar"));
  QGroupBox* color =
      CrearCaja(TCajaDeRol::Color, "CajaColor", "ButtonColorAgregar", "ButtonColorQuitar");
  color->setToolTip(QTexto(Texto::HintNoImplementado));
  izquierda->addWidget(color);
  auto* capa = new QHBoxLayout(pagina);
  capa->addLayout(izquierda, 1);
  capa->addWidget(CrearCajaDeParticiones(), 1);
  return pagina;
}

void SelectorQt::CrearMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("MenuDeVariables"));
  // The captions of the role items are those of their boxes, set when the menu opens.
  const std::pair<TCajaDeRol, const char*> roles[] = {
      {TCajaDeRol::Y, "MenuY"},           {TCajaDeRol::X, "MenuX"},
      {TCajaDeRol::Z, "MenuZ"},           {TCajaDeRol::W, "MenuW"},
      {TCajaDeRol::F, "MenuF"},           {TCajaDeRol::Rotulo, "MenuRotulo"},
      {TCajaDeRol::Tamano, "MenuTamano"},
  };
  for (std::size_t k = 0; k < std::size(roles); ++k) {
    const TCajaDeRol rol = roles[k].first;
    QAction* accion = menu_->addAction(QString(), this, [this, rol] { Pasar(rol); });
    accion->setObjectName(QString::fromLatin1(roles[k].second));
    accion->setData(static_cast<int>(rol));
    accionesDeRol_[k] = accion;
  }
  separadorBy_ = menu_->addSeparator();
  menu_->addAction(QTexto(Texto::MenuAParticion), this, [this] { Pasar(TCajaDeRol::By); })
      ->setObjectName(QStringLiteral("MenuBy"));
  menu_->addSeparator();
  menu_
      ->addAction(QTexto(Texto::OrdenarAlfabeticamente), this, [this] { OrdenarAlfabeticamente(); })
      ->setObjectName(QStringLiteral("MenuOrdenar"));
  QMenu* listaDesde = menu_->addMenu(QTexto(Texto::SeleccionarListaDesde));
  listaDesde->setObjectName(QStringLiteral("MenuSeleccionarListaDesde"));
  listaDesde->menuAction()->setObjectName(QStringLiteral("MenuListaDesde"));
  memoria_ = listaDesde->addAction(QTexto(Texto::MenuMemoria), this, [this] {
    SeleccionarDesdeMemoria(Utf8DesdeQ(QGuiApplication::clipboard()->text()));
  });
  memoria_->setObjectName(QStringLiteral("MenuMemoria"));
  QAction* archivo = listaDesde->addAction(QTexto(Texto::MenuArchivoDeTexto), this,
                                           [this] { SeleccionarDesdeArchivo(); });
  archivo->setObjectName(QStringLiteral("MenuArchivoDeTexto"));
  listaDesde->setDefaultAction(archivo);
  connect(listaDesde, &QMenu::aboutToShow, this, [this] { AlAbrirListaDesde(); });
  QAction* colores = menu_->addAction(QTexto(Texto::MostrarColores));
  colores->setObjectName(QStringLiteral("MenuMostrarColores"));
  colores->setCheckable(true);
  colores->setChecked(MostrarColores);
  connect(colores, &QAction::toggled, this, [this](bool activo) {
    MostrarColores = activo;
    listaVar_->viewport()->update();
  });

  connect(menu_, &QMenu::aboutToShow, this, [this] { AlAbrirMenu(); });
  connect(listaVar_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& punto) { menu_->popup(listaVar_->viewport()->mapToGlobal(punto)); });
}

void SelectorQt::AlAbrirMenu() {
  for (QAction* accion : accionesDeRol_) {
    const TPropiedadesDeCaja& caja = Caja(static_cast<TCajaDeRol>(accion->data().toInt()));
    accion->setText(QStringLiteral("> ") + QDesdeUtf8(caja.Caption));
    accion->setVisible(caja.Visible);
  }
  separadorBy_->setVisible(Caja(TCajaDeRol::By).Visible);
  AlAbrirListaDesde();
}

void SelectorQt::AlAbrirListaDesde() {
  memoria_->setEnabled(MemoriaDisponible(!QGuiApplication::clipboard()->text().isEmpty()));
}

void SelectorQt::AplicarCajas() {
  for (int r = 0; r < NumeroDeCajasDeRol; ++r) {
    const auto rol = static_cast<TCajaDeRol>(r);
    QGroupBox* caja = cajas_[static_cast<std::size_t>(r)];
    caja->setTitle(QDesdeUtf8(Caja(rol).Caption));
    caja->setVisible(Caja(rol).Visible);
    if (rol == TCajaDeRol::X || rol == TCajaDeRol::Z || rol == TCajaDeRol::W ||
        rol == TCajaDeRol::F)
      caja->setFixedHeight(Caja(rol).Height);
  }
  setWindowTitle(QDesdeUtf8(Caption));
}

void SelectorQt::AplicarTextos() {
  findChild<QPushButton*>(QStringLiteral("BtnCancel"))->setText(QTexto(Texto::BotonCancelar));
  findChild<QPushButton*>(QStringLiteral("BtnReset"))->setText(QTexto(Texto::BotonLimpiar));
  findChild<QPushButton*>(QStringLiteral("BtnOk"))->setText(QTexto(Texto::BotonAceptar));
  paginas_->setTabText(0, QTexto(Texto::PaginaVariables));
  paginas_->setTabText(1, QTexto(Texto::PaginaParticiones));
}

void SelectorQt::AplicarReglaDeAncho() {
  const bool particiones = paginas_->currentIndex() == 1;
  // Only the open page bounds the form's width, as the rule gives each page its own.
  for (int i = 0; i < paginas_->count(); ++i)
    paginas_->widget(i)->setSizePolicy(
        i == paginas_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
        QSizePolicy::Preferred);
  layout()->activate();
  setMaximumWidth(QWIDGETSIZE_MAX);
  setMinimumWidth(particiones ? AnchoMinimoConParticiones : AnchoDeLaPaginaDeVariables);
  const int pagina = particiones ? AnchoDeLaPaginaDeParticiones : AnchoDeLaPaginaDeVariables;
  resize(panel_->width() + pagina - AnchoMinimoDelPanel, height());
}

int SelectorQt::Mostrar() {
  PrepararMostrar();
  return exec() == QDialog::Accepted ? ResultadoAceptar : 0;
}

void SelectorQt::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (evento->spontaneous()) return;
  AlMostrarse();
  PrepararGrupos();
  particiones_->setTitle(QTexto(Texto::CajaParticiones));
  AplicarCajas();
  paginas_->setCurrentIndex(0);
  AplicarReglaDeAncho();
  AplicarTextos();
}

bool SelectorQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    if (objeto == textoFiltro_) FiltroDeVariablesCambiado();
    if (objeto == textoFiltroClaves_) FiltroDeClavesCambiado();
  }
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (objeto == listaClaves_->viewport()) ClickEnListaDeClaves(listaClaves);
    if (objeto == retiradas_->viewport()) ClickEnListaDeClaves(ListaClavesRetiradas);
  }
  const bool soltado =
      objeto == listaVar_->viewport() && evento->type() == QEvent::MouseButtonRelease;
  bool flecha = false;
  if (objeto == listaVar_ && evento->type() == QEvent::KeyRelease) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    flecha = tecla == Qt::Key_Up || tecla == Qt::Key_Down;
  }
  if (soltado || flecha) ClickEnListaVar();
  return QDialog::eventFilter(objeto, evento);
}

void SelectorQt::ContadorCambiado() {
  const std::pair<QLabel*, const std::string*> etiquetas[] = {
      {contador_, &ContadorDeVariables},
      {claves_, &ContadorDeClaves},
      {contadorParticiones_, &ContadorDeParticiones},
      {contadorRetiradas_, &ContadorDeRetiradas},
  };
  for (const auto& [etiqueta, texto] : etiquetas)
    if (etiqueta) etiqueta->setText(QDesdeUtf8(*texto));
}

}  // namespace corvana
