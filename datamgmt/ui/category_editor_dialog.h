// TEstrCategoria: the category editor ("Editar categorías"). The tree shows the categories
// of one column with the names merged into them; the user renames, merges, reorders, adds
// and sorts them, or asks instead for similar spellings to be unified. The data window's
// command applies the outcome to the column.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QTreeWidget>
#include <string>
#include <vector>

#include "data/data_management_services.h"
#include "datamgmt/category_tree.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace corvana {

// Outline1: the two-level tree. A drop moves the dragged node within the editor's tree
// (never Qt's own move), and a letter typed in it is meant for the name field.
class ArbolDeEdicion final : public QTreeWidget {
  Q_OBJECT

 public:
  using QTreeWidget::QTreeWidget;

 signals:
  void Soltado(QTreeWidgetItem* destino);
  void LetraTecleada();

 protected:
  void dragMoveEvent(QDragMoveEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
};

class TEstrCategoria final : public QDialog, public EditorDeCategorias {
  Q_OBJECT

 public:
  explicit TEstrCategoria(QWidget* parent = nullptr);

  void FijarColumna(const std::string& etiqueta, const std::string& columnas,
                    const std::string& FValorFaltante) override;
  void CargarNombres(const std::vector<std::string>& nombres) override;
  void cbUnificarClick() override;
  void FijarUnificar(bool marcado, bool habilitado) override;
  bool cbUnificar() const override;
  int ShowModal() override;
  std::string NuevoNombre(const std::string& viejo) const override;
  std::vector<std::string> NombresNuevos() const override;
  OpcionesDeUnificacion Opciones() const override;

  const ArbolDeCategorias& Arbol() const { return arbol_; }
  // Where the selected node stands (no node when none is selected).
  PosicionDeNodo Seleccionado() const;
  void Seleccionar(PosicionDeNodo p);

  // The buttons.
  void btAgregarClick();
  void btCopiarClick();
  void btOrdenarClick();
  void SBArribaClick();
  void SBAbajoClick();
  void SBIzquierdaClick();
  void SBDerechaClick();

  QLabel* LabelCol;
  QLabel* LColumnas;
  ArbolDeEdicion* Outline1;
  QLineEdit* Edit1;
  QPushButton* btAgregar;
  QPushButton* btCopiar;
  QPushButton* btOrdenar;
  QToolButton* SBArriba;
  QToolButton* SBAbajo;
  QToolButton* SBIzquierda;
  QToolButton* SBDerecha;
  QCheckBox* cbUnificarCategorias;  // named "cbUnificar"
  QWidget* PanelUnificar;
  QCheckBox* cbMinusculasMayusculas;
  QCheckBox* cbMayusculasAminusculas;
  QCheckBox* cbEliminarEspacios;
  QCheckBox* cbEspaciosadicionales;
  QCheckBox* cbEliminaracentos;
  QCheckBox* cbEliminarGuiones;
  QCheckBox* cbEliminarGuionesBajos;
  QCheckBox* cbEliminarPuntos;
  QCheckBox* cbEliminarDosPuntos;
  QCheckBox* cbMinMayIndistinguibles;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  static constexpr int kAnchoAlMostrarse = 304;

 protected:
  // FormShow: the window's width, the names sorted, the first one in Edit1.
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The tree shown again from the model, with the node at p selected.
  void Refrescar(PosicionDeNodo p);
  void MostrarSeleccionado();
  // Switches between the tree and the unify options.
  void MostrarModo(bool unificar);
  void Edit1Cambiado(const QString& texto);
  // Leaving Edit1: a name that another node has sends the focus back.
  bool Edit1Dejado();
  bool Edit1Tecla(QKeyEvent* tecla);
  void Soltar(QTreeWidgetItem* destino);

  ArbolDeCategorias arbol_;
  PosicionDeNodo ItemSelec;  // the node being dragged
  int lastHeight = 0;
  bool unificando_ = false;
};

}  // namespace corvana
