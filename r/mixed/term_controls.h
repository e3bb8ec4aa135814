// The dialog controls that the mixed-model building blocks read and write, seen as small
// interfaces so that every writer runs without widgets; ui/term_controls_qt.h adapts the Qt
// widgets. A value set through these interfaces never fires the control's own handler (the
// handler stands detached during the assignment); a handler given as an empty function
// detaches it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

using Manejador = std::function<void()>;

// A one-line edit whose font can be flagged red and bold.
class EditDeTexto {
 public:
  virtual ~EditDeTexto() = default;
  virtual std::string Texto() const = 0;
  virtual void FijarTexto(const std::string& texto) = 0;
  virtual bool Resaltado() const = 0;
  // Red and bold (true), or black and regular (false).
  virtual void FijarResaltado(bool rojoYNegrita) = 0;
  virtual void FijarAlCambiar(Manejador manejador) = 0;
};

// A memo seen as its lines.
class MemoDeLineas {
 public:
  virtual ~MemoDeLineas() = default;
  virtual std::string Nombre() const = 0;
  virtual std::vector<std::string> Lineas() const = 0;
  virtual void FijarLineas(const std::vector<std::string>& lineas) = 0;
  // The caret on a line (from 0) and a character of it (from 0); a line past the last is
  // the end of the text.
  virtual void FijarCursor(int linea, int columna) = 0;
  virtual void FijarAlCambiar(Manejador manejador) = 0;
};

// The lines and caret of a code editor (the fixed and random parts of the model).
class MemoDeCodigo : public MemoDeLineas {};

// A rich edit of grouping criteria: every line is either red and bold (marked) or black.
class MemoEnriquecido : public MemoDeLineas {
 public:
  virtual std::vector<bool> Marcas() const = 0;
  // The lines with their marks (a missing mark is false).
  virtual void FijarLineasMarcadas(const std::vector<std::string>& lineas,
                                   const std::vector<bool>& marcas) = 0;
  // A key released in the memo, by its character code (13 Enter, 9 Tab).
  virtual void FijarAlSoltarTecla(std::function<void(int)> manejador) = 0;
  // The focus leaving the memo.
  virtual void FijarAlSalir(Manejador manejador) = 0;
};

class CajaNumerica {
 public:
  virtual ~CajaNumerica() = default;
  virtual int Valor() const = 0;
  virtual void FijarValor(int valor) = 0;
  virtual void FijarAlCambiar(Manejador manejador) = 0;
};

// A combo box whose items cannot be typed over.
class CajaCombinada {
 public:
  virtual ~CajaCombinada() = default;
  virtual std::vector<std::string> Items() const = 0;
  virtual void FijarItems(const std::vector<std::string>& items) = 0;
  // The selected item, -1 for none.
  virtual int ItemIndex() const = 0;
  virtual void FijarItemIndex(int indice) = 0;
  virtual void FijarHabilitada(bool habilitada) = 0;
  virtual void FijarAlCambiar(Manejador manejador) = 0;
};

class CasillaDeVerificacion {
 public:
  virtual ~CasillaDeVerificacion() = default;
  virtual bool Marcada() const = 0;
  virtual void FijarMarcada(bool marcada) = 0;
  virtual void FijarAlPulsar(Manejador manejador) = 0;
};

// A frame around a group of controls.
class CajaDeGrupo {
 public:
  virtual ~CajaDeGrupo() = default;
  virtual std::string Titulo() const = 0;
  virtual void FijarTitulo(const std::string& titulo) = 0;
  virtual void FijarHabilitada(bool habilitada) = 0;
  virtual void FijarVisible(bool visible) = 0;
};

// A radio group: item texts and the selected item.
class GrupoDeOpciones {
 public:
  virtual ~GrupoDeOpciones() = default;
  virtual std::vector<std::string> Items() const = 0;
  virtual int ItemIndex() const = 0;
  virtual void FijarItemIndex(int indice) = 0;
  virtual void FijarAlPulsar(Manejador manejador) = 0;
};

// The state images of the random-effects tree.
enum EstadoDeNodo : int {
  cFlatUnCheck = 1,
  cFlatChecked = 2,
  cFlatRadioUnCheck = 3,
  cFlatRadioChecked = 4,
};

struct NodoDeArbol {
  std::string texto;
  int nivel = 0;  // 0 a random term, 1 a grouping, 2 a covariance class
  int estado = cFlatUnCheck;
};

// The random-effects tree read as its nodes in tree order: a node's parent is the nearest
// node before it one level up, and its children are the nodes after it one level down,
// up to the next node of its own level or above.
class ArbolDeEfectos {
 public:
  virtual ~ArbolDeEfectos() = default;
  virtual std::vector<NodoDeArbol> Nodos() const = 0;
};

}  // namespace corvana
