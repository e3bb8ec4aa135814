// The controls of the mixed-model building blocks held in memory, with the user's edits
// played by Teclear (which fires the installed handler, as a widget's own change does).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "r/mixed/term_controls.h"

namespace corvana::prueba {

inline void LlamarManejadorEnMemoria(const Manejador& m) {
  if (!m) return;
  const Manejador copia = m;
  copia();
}

struct EditEnMemoria final : EditDeTexto {
  std::string texto;
  bool resaltado = false;
  Manejador alCambiar;
  std::string Texto() const override { return texto; }
  void FijarTexto(const std::string& t) override { texto = t; }
  bool Resaltado() const override { return resaltado; }
  void FijarResaltado(bool r) override { resaltado = r; }
  void FijarAlCambiar(Manejador m) override { alCambiar = std::move(m); }
  void Teclear(const std::string& t) {
    texto = t;
    LlamarManejadorEnMemoria(alCambiar);
  }
};

struct CursorEnMemoria {
  int linea = -1, columna = -1;
};

struct MemoDeCodigoEnMemoria final : MemoDeCodigo {
  std::string nombre = "memo";
  std::vector<std::string> lineas;
  CursorEnMemoria cursor;
  Manejador alCambiar;
  std::string Nombre() const override { return nombre; }
  std::vector<std::string> Lineas() const override { return lineas; }
  void FijarLineas(const std::vector<std::string>& l) override { lineas = l; }
  void FijarCursor(int l, int c) override { cursor = {l, c}; }
  void FijarAlCambiar(Manejador m) override { alCambiar = std::move(m); }
};

struct MemoEnriquecidoEnMemoria final : MemoEnriquecido {
  std::string nombre = "memoEstratos";
  std::vector<std::string> lineas;
  std::vector<bool> marcas;
  CursorEnMemoria cursor;
  Manejador alCambiar, alSalir;
  std::function<void(int)> alSoltarTecla;
  std::string Nombre() const override { return nombre; }
  std::vector<std::string> Lineas() const override { return lineas; }
  void FijarLineas(const std::vector<std::string>& l) override { FijarLineasMarcadas(l, {}); }
  void FijarCursor(int l, int c) override { cursor = {l, c}; }
  void FijarAlCambiar(Manejador m) override { alCambiar = std::move(m); }
  std::vector<bool> Marcas() const override { return marcas; }
  void FijarLineasMarcadas(const std::vector<std::string>& l, const std::vector<bool>& m) override {
    lineas = l;
    marcas = m;
    marcas.resize(l.size(), false);
  }
  void FijarAlSoltarTecla(std::function<void(int)> m) override { alSoltarTecla = std::move(m); }
  void FijarAlSalir(Manejador m) override { alSalir = std::move(m); }
  // The user's lines, then the key released (13 Enter).
  void Escribir(std::vector<std::string> l, int tecla) {
    FijarLineas(l);
    if (alSoltarTecla) alSoltarTecla(tecla);
  }
};

struct CajaNumericaEnMemoria final : CajaNumerica {
  int valor = 0;
  Manejador alCambiar;
  int Valor() const override { return valor; }
  void FijarValor(int v) override { valor = v; }
  void FijarAlCambiar(Manejador m) override { alCambiar = std::move(m); }
  void Teclear(int v) {
    valor = v;
    LlamarManejadorEnMemoria(alCambiar);
  }
};

struct CajaCombinadaEnMemoria final : CajaCombinada {
  std::vector<std::string> items;
  int indice = -1;
  bool habilitada = false;
  Manejador alCambiar;
  std::vector<std::string> Items() const override { return items; }
  void FijarItems(const std::vector<std::string>& i) override { items = i; }
  int ItemIndex() const override { return indice; }
  void FijarItemIndex(int i) override { indice = i; }
  void FijarHabilitada(bool h) override { habilitada = h; }
  void FijarAlCambiar(Manejador m) override { alCambiar = std::move(m); }
  void Elegir(int i) {
    indice = i;
    LlamarManejadorEnMemoria(alCambiar);
  }
};

struct CasillaEnMemoria final : CasillaDeVerificacion {
  bool marcada = true;
  Manejador alPulsar;
  bool Marcada() const override { return marcada; }
  void FijarMarcada(bool m) override { marcada = m; }
  void FijarAlPulsar(Manejador m) override { alPulsar = std::move(m); }
  void Pulsar() {
    marcada = !marcada;
    LlamarManejadorEnMemoria(alPulsar);
  }
};

struct CajaDeGrupoEnMemoria final : CajaDeGrupo {
  std::string titulo = "?";
  bool habilitada = true, visible = true;
  std::string Titulo() const override { return titulo; }
  void FijarTitulo(const std::string& t) override { titulo = t; }
  void FijarHabilitada(bool h) override { habilitada = h; }
  void FijarVisible(bool v) override { visible = v; }
};

struct ArbolEnMemoria final : ArbolDeEfectos {
  std::vector<NodoDeArbol> nodos;
  std::vector<NodoDeArbol> Nodos() const override { return nodos; }
};

}  // namespace corvana::prueba
