// The Qt widgets of the mixed-model dialogs seen through the control interfaces of the
// building blocks. Values set through an adapter never reach the widget's own change
// signals (a QSignalBlocker holds them); a user's edit calls the installed handler.
#pragma once

#include <QtCore/QObject>

#include <memory>

#include "r/mixed/term_controls.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTextEdit;
class QTreeWidget;
class QsciScintilla;

namespace corvana {

class EditQt final : public EditDeTexto {
 public:
  explicit EditQt(QLineEdit& edit);
  std::string Texto() const override;
  void FijarTexto(const std::string& texto) override;
  bool Resaltado() const override { return resaltado_; }
  void FijarResaltado(bool rojoYNegrita) override;
  void FijarAlCambiar(Manejador manejador) override { alCambiar_ = std::move(manejador); }

 private:
  QLineEdit& edit_;
  QObject contexto_;
  Manejador alCambiar_;
  bool resaltado_ = false;
};

// A grouping memo: a rich edit whose marked lines are red and bold.
class MemoEnriquecidoQt final : public MemoEnriquecido {
 public:
  explicit MemoEnriquecidoQt(QTextEdit& memo);
  ~MemoEnriquecidoQt() override;
  std::string Nombre() const override;
  std::vector<std::string> Lineas() const override;
  void FijarLineas(const std::vector<std::string>& lineas) override;
  void FijarCursor(int linea, int columna) override;
  void FijarAlCambiar(Manejador manejador) override { alCambiar_ = std::move(manejador); }
  std::vector<bool> Marcas() const override;
  void FijarLineasMarcadas(const std::vector<std::string>& lineas,
                           const std::vector<bool>& marcas) override;
  void FijarAlSoltarTecla(std::function<void(int)> manejador) override {
    alSoltarTecla_ = std::move(manejador);
  }
  void FijarAlSalir(Manejador manejador) override { alSalir_ = std::move(manejador); }

 private:
  class Filtro;
  QTextEdit& memo_;
  QObject contexto_;
  std::unique_ptr<Filtro> filtro_;
  Manejador alCambiar_, alSalir_;
  std::function<void(int)> alSoltarTecla_;
};

// A code editor of the model's terms.
class MemoDeCodigoQt final : public MemoDeCodigo {
 public:
  explicit MemoDeCodigoQt(QsciScintilla& memo);
  std::string Nombre() const override;
  std::vector<std::string> Lineas() const override;
  void FijarLineas(const std::vector<std::string>& lineas) override;
  void FijarCursor(int linea, int columna) override;
  void FijarAlCambiar(Manejador manejador) override { alCambiar_ = std::move(manejador); }

 private:
  QsciScintilla& memo_;
  QObject contexto_;
  Manejador alCambiar_;
};

class CajaNumericaQt final : public CajaNumerica {
 public:
  explicit CajaNumericaQt(QSpinBox& caja);
  int Valor() const override;
  void FijarValor(int valor) override;
  void FijarAlCambiar(Manejador manejador) override { alCambiar_ = std::move(manejador); }

 private:
  QSpinBox& caja_;
  QObject contexto_;
  Manejador alCambiar_;
};

// A combo box that is not editable.
class CajaCombinadaQt final : public CajaCombinada {
 public:
  explicit CajaCombinadaQt(QComboBox& caja);
  std::vector<std::string> Items() const override;
  void FijarItems(const std::vector<std::string>& items) override;
  int ItemIndex() const override;
  void FijarItemIndex(int indice) override;
  void FijarHabilitada(bool habilitada) override;
  void FijarAlCambiar(Manejador manejador) override { alCambiar_ = std::move(manejador); }

 private:
  QComboBox& caja_;
  QObject contexto_;
  Manejador alCambiar_;
};

class CasillaQt final : public CasillaDeVerificacion {
 public:
  explicit CasillaQt(QCheckBox& casilla);
  bool Marcada() const override;
  void FijarMarcada(bool marcada) override;
  void FijarAlPulsar(Manejador manejador) override { alPulsar_ = std::move(manejador); }

 private:
  QCheckBox& casilla_;
  QObject contexto_;
  Manejador alPulsar_;
};

class CajaDeGrupoQt final : public CajaDeGrupo {
 public:
  explicit CajaDeGrupoQt(QGroupBox& caja) : caja_(caja) {}
  std::string Titulo() const override;
  void FijarTitulo(const std::string& titulo) override;
  void FijarHabilitada(bool habilitada) override;
  void FijarVisible(bool visible) override;

 private:
  QGroupBox& caja_;
};

// Radio buttons gathered in a button group, their ids 0, 1, ... in item order.
class GrupoDeOpcionesQt final : public GrupoDeOpciones {
 public:
  explicit GrupoDeOpcionesQt(QButtonGroup& grupo);
  std::vector<std::string> Items() const override;
  int ItemIndex() const override;
  void FijarItemIndex(int indice) override;
  void FijarAlPulsar(Manejador manejador) override { alPulsar_ = std::move(manejador); }

 private:
  QButtonGroup& grupo_;
  QObject contexto_;
  Manejador alPulsar_;
};

// The random-effects tree; a node's state image is the integer of its first column's
// Qt::UserRole (cFlatUnCheck when none).
class ArbolDeEfectosQt final : public ArbolDeEfectos {
 public:
  explicit ArbolDeEfectosQt(const QTreeWidget& arbol) : arbol_(arbol) {}
  std::vector<NodoDeArbol> Nodos() const override;

 private:
  const QTreeWidget& arbol_;
};

}  // namespace corvana
