/*
 * Wraps Qt lists, button groups and check boxes in small adapters that work with indices, UTF-8
 * strings and plain callbacks. The widgets hold the state, and each query reads it from them. Qt
 * signals are passed on to the registered callbacks, and nothing happens where none was set. The
 * list and group adapters are children of the widget they wrap and are destroyed with it.
 */
#include "stats/multivariate/ui/measure_controls_qt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/qt_text.h"

namespace corvana {

// --- Measure list ------------------------------------------------------------------------------

ListaDeVerificacionQt::ListaDeVerificacionQt(QListWidget* lista) : QObject(lista), lista_(lista) {
  lista_->installEventFilter(this);
  QObject::connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    if (clic_) clic_();
  });
  // The row also changes by mouse or from code; conFlecha_ lets through just the changes that
  // follow an arrow key. It is cleared before the callback, so a SetItemIndex made inside it does
  // not call it again.
  QObject::connect(lista_, &QListWidget::currentRowChanged, this, [this](int) {
    if (!conFlecha_) return;
    conFlecha_ = false;
    if (flechas_) flechas_();
  });
}

// The filter sees the key press before the list moves its row, so the flag is set in time for
// currentRowChanged. The release clears it for presses that moved nothing, such as Up on the first
// row. Events still reach the list.
bool ListaDeVerificacionQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lista_) {
    if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      conFlecha_ = tecla == Qt::Key_Up || tecla == Qt::Key_Down;
    } else if (evento->type() == QEvent::KeyRelease) {
      conFlecha_ = false;
    }
  }
  return QObject::eventFilter(objeto, evento);
}

void ListaDeVerificacionQt::Llenar(const std::vector<std::string>& textos) {
  lista_->clear();
  for (const std::string& t : textos) {
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(QDesdeUtf8(t), lista_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
  }
}

int ListaDeVerificacionQt::Count() const { return lista_->count(); }
int ListaDeVerificacionQt::ItemIndex() const { return lista_->currentRow(); }
void ListaDeVerificacionQt::SetItemIndex(int i) { lista_->setCurrentRow(i); }

// item() returns null outside the rows, so a bad index reads as unchecked.
bool ListaDeVerificacionQt::Checked(int i) const {
  const QListWidgetItem* item = lista_->item(i);
  return item != nullptr && item->checkState() == Qt::Checked;
}

void ListaDeVerificacionQt::SetChecked(int i, bool marcado) {
  if (QListWidgetItem* item = lista_->item(i))
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

bool ListaDeVerificacionQt::ItemEnabled(int i) const {
  const QListWidgetItem* item = lista_->item(i);
  return item != nullptr && (item->flags() & Qt::ItemIsEnabled);
}

void ListaDeVerificacionQt::SetItemEnabled(int i, bool habilitado) {
  if (QListWidgetItem* item = lista_->item(i))
    item->setFlags(habilitado ? item->flags() | Qt::ItemIsEnabled
                              : item->flags() & ~Qt::ItemIsEnabled);
}

// The items are painted on the viewport, not on the list widget itself.
void ListaDeVerificacionQt::Repaint() { lista_->viewport()->update(); }
void ListaDeVerificacionQt::AlHacerClic(std::function<void()> accion) { clic_ = std::move(accion); }
void ListaDeVerificacionQt::AlMoverConFlechas(std::function<void()> accion) {
  flechas_ = std::move(accion);
}

// --- Transformation group ----------------------------------------------------------------------

GrupoDeOpcionesQt::GrupoDeOpcionesQt(QGroupBox* grupo)
    : QObject(grupo), grupo_(grupo), botones_(new QButtonGroup(grupo)) {
  // idClicked comes from user clicks; SetItemIndex does not trigger it, so callers that need the
  // reaction run it themselves.
  QObject::connect(botones_, &QButtonGroup::idClicked, this, [this](int) {
    if (clic_) clic_();
  });
}

// Replaces the buttons. buttons() returns a copy, so removing inside the loop does not disturb it,
// and the existing layout is reused because a widget can hold only one.
void GrupoDeOpcionesQt::Llenar(const std::vector<std::string>& textos) {
  for (QAbstractButton* b : botones_->buttons()) {
    botones_->removeButton(b);
    delete b;
  }
  auto* disposicion = qobject_cast<QVBoxLayout*>(grupo_->layout());
  if (disposicion == nullptr) disposicion = new QVBoxLayout(grupo_);
  for (std::size_t k = 0; k < textos.size(); ++k) {
    auto* boton = new QRadioButton(QDesdeUtf8(textos[k]), grupo_);
    boton->setObjectName(QStringLiteral("Transformacion%1").arg(k));
    disposicion->addWidget(boton);
    // The id is the position in textos, which lets ItemIndex return checkedId() directly: the
    // third text gives 2, no selection gives -1.
    botones_->addButton(boton, static_cast<int>(k));
  }
}

int GrupoDeOpcionesQt::ItemIndex() const { return botones_->checkedId(); }

// An index without a button, -1 included, leaves the selection as it is.
void GrupoDeOpcionesQt::SetItemIndex(int i) {
  if (QAbstractButton* b = botones_->button(i)) b->setChecked(true);
}

bool GrupoDeOpcionesQt::Enabled() const { return grupo_->isEnabled(); }
void GrupoDeOpcionesQt::SetEnabled(bool habilitado) { grupo_->setEnabled(habilitado); }
std::string GrupoDeOpcionesQt::Caption() const { return grupo_->title().toStdString(); }
void GrupoDeOpcionesQt::SetCaption(const std::string& titulo) { grupo_->setTitle(QDesdeUtf8(titulo)); }
void GrupoDeOpcionesQt::AlHacerClic(std::function<void()> accion) { clic_ = std::move(accion); }

// --- Standardised-data box ---------------------------------------------------------------------

bool CasillaDeVerificacionQt::Checked() const { return casilla_->isChecked(); }
void CasillaDeVerificacionQt::SetChecked(bool marcada) { casilla_->setChecked(marcada); }
bool CasillaDeVerificacionQt::Enabled() const { return casilla_->isEnabled(); }
void CasillaDeVerificacionQt::SetEnabled(bool habilitada) { casilla_->setEnabled(habilitada); }

}  // namespace corvana
