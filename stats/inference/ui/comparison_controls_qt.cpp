/*
 * Builds the widgets of a two-group comparison on a host dialog and passes their events on to the
 * comparison in actual. Signals go through small lambdas made by enviar, while the state of the
 * widgets is read and set through ListaGrupos, ListaOmitidos, Hipotesis, Comparaciones,
 * FijarComparaciones and Rotular. The menus start with blank entries, and Rotular has to run for
 * them to get their text.
 */
#include "stats/inference/ui/comparison_controls_qt.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include "analysis/ui/list_box_qt.h"
#include "analysis/ui/packed_date_delegate.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/inference.h"

namespace corvana {

namespace {

QStringList Textos(const std::vector<std::string>& items) {
  QStringList r;
  for (const std::string& s : items) r << QDesdeUtf8(s);
  return r;
}

QListWidget* Lista(QWidget* dialogo, const char* nombre) {
  auto* lista = new QListWidget(dialogo);
  lista->setObjectName(QString::fromLatin1(nombre));
  lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lista->setItemDelegate(new DelegadoDeFechasEmpaquetadas(lista));
  // CustomContextMenu makes a right click emit customContextMenuRequested, the signal that Menu
  // connects; with the default policy the pop-up would not open.
  lista->setContextMenuPolicy(Qt::CustomContextMenu);
  return lista;
}

QMenu* Menu(QWidget* dialogo, const char* nombre, QListWidget* lista) {
  auto* menu = new QMenu(dialogo);
  menu->setObjectName(QString::fromLatin1(nombre));
  // One blank action, because the constructor connects actions().first() and Rotular sets its
  // text; both need it to exist.
  menu->addAction(QString());
  QObject::connect(lista, &QWidget::customContextMenuRequested, menu,
                   [menu, lista](const QPoint& p) { menu->popup(lista->viewport()->mapToGlobal(p)); });
  return menu;
}

}  // namespace

// Members are initialised in the header's order, so the lists must stay declared ahead of the
// menus and the CajaQt boxes that take their pointers.
ControlesDeComparacionQt::ControlesDeComparacionQt(QWidget* dialogo)
    : QObject(dialogo),
      rgTipoDePrueba(new GrupoDeRadio(
          QTexto(Texto::CompPruebaRadio),
          {QTexto(Texto::CompBilateral), QTexto(Texto::CompUnilateralDerecha),
           QTexto(Texto::CompUnilateralIzquierda)},
          1, dialogo)),
      rgComparaciones(new GrupoDeRadio(
          QTexto(Texto::CompComparar),
          {QTexto(Texto::CompTodosContraTodos), QTexto(Texto::CompSeleccionVsRestantes)}, 1,
          dialogo)),
      lbGrupos(Lista(dialogo, "lbGrupos")),
      lbOmitidos(Lista(dialogo, "lbOmitidos")),
      PopupMenu1(Menu(dialogo, "PopupMenu1", lbGrupos)),
      PopupMenu2(Menu(dialogo, "PopupMenu2", lbOmitidos)),
      grupos_(std::make_unique<CajaQt>(lbGrupos)),
      omitidos_(std::make_unique<CajaQt>(lbOmitidos)) {
  rgTipoDePrueba->setObjectName(QStringLiteral("rgTipoDePrueba"));
  rgComparaciones->setObjectName(QStringLiteral("rgComparaciones"));
  // The lambda reads actual when the event arrives, not when it is connected, so the comparison
  // can change without new connections, and with none set the event is dropped.
  const auto enviar = [this](void (TComparacionDeDosPoblaciones::*evento)()) {
    return [this, evento] {
      if (actual) (actual->*evento)();
    };
  };
  connect(lbGrupos, &QListWidget::itemClicked, this,
          enviar(&TComparacionDeDosPoblaciones::ListaGruposOnClik));
  connect(lbGrupos, &QListWidget::itemDoubleClicked, this,
          enviar(&TComparacionDeDosPoblaciones::listagruposOnDblClick));
  connect(PopupMenu1->actions().first(), &QAction::triggered, this,
          enviar(&TComparacionDeDosPoblaciones::listagruposOnDblClick));
  connect(lbOmitidos, &QListWidget::itemDoubleClicked, this,
          enviar(&TComparacionDeDosPoblaciones::ListaOmitidosOnDblClick));
  connect(PopupMenu2->actions().first(), &QAction::triggered, this,
          enviar(&TComparacionDeDosPoblaciones::ListaOmitidosOnDblClick));
  connect(rgComparaciones, &GrupoDeRadio::itemClicked, this,
          enviar(&TComparacionDeDosPoblaciones::ComparacionesOnClick));
}

// Defined here, where CajaQt is complete, since unique_ptr needs the full type to delete it.
ControlesDeComparacionQt::~ControlesDeComparacionQt() = default;

CajaDeLista& ControlesDeComparacionQt::ListaGrupos() { return *grupos_; }
CajaDeLista& ControlesDeComparacionQt::ListaOmitidos() { return *omitidos_; }

// The item index is cast straight to THipotesis, so the radio items and the enumerators have to
// keep the same order, also when Rotular replaces the items.
THipotesis ControlesDeComparacionQt::Hipotesis() const {
  return static_cast<THipotesis>(rgTipoDePrueba->ItemIndex());
}

TComparaciones ControlesDeComparacionQt::Comparaciones() const {
  return static_cast<TComparaciones>(rgComparaciones->ItemIndex());
}

void ControlesDeComparacionQt::FijarComparaciones(TComparaciones c) {
  rgComparaciones->SetItemIndex(static_cast<int>(c));
}

void ControlesDeComparacionQt::Rotular(const TRotulosDeComparacion& r) {
  rgTipoDePrueba->setTitle(QDesdeUtf8(r.hipotesis));
  rgTipoDePrueba->SetItems(Textos(r.hipotesisItems));
  rgComparaciones->setTitle(QDesdeUtf8(r.comparaciones));
  rgComparaciones->SetItems(Textos(r.comparacionesItems));
  PopupMenu1->actions().first()->setText(QDesdeUtf8(r.omitir));
  PopupMenu2->actions().first()->setText(QDesdeUtf8(r.restituir));
}

}  // namespace corvana
