// The page plan of a printed table: the geometry of the page, which columns and rows go on
// which page, and for every page its head and its cells with their rectangles, colours,
// fonts and text positions. It is computed without a printer or a painter (the measures come
// through MedidorDeImpresion), so the painter only draws it and tests check it headless.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/color.h"
#include "data/window/print_fonts.h"

namespace corvana {

class TGrilla;

// The printer's page: its paint rectangle in device pixels and the resolutions.
struct PaginaDeImpresora {
  int ancho = 0;                       // PW
  int alto = 0;                        // PH
  int pixelesPorPulgada = 0;           // the printer's, horizontally
  int pixelesPorPulgadaDeVentana = 0;  // the data window's
};

// The page geometry, in device pixels; divisions are whole-number divisions.
struct GeometriaDeImpresion {
  int margenIzquierdo = 0;       // PW / 8
  int arribaDeLaGrilla = 0;      // PH / 8
  int limiteDerecho = 0;         // PW - (PW / 8) / 2
  int altoDeFila = 0;            // 1.5 x the height of "A" at the table's size, rounded
  int mediaLetra = 0;            // half the width of "A" at that size
  int filasPorPagina = 0;        // (PH - 2 x top of the grid) / row height + 1
  int tituloX = 0, tituloY = 0;  // left margin, top of the grid - 2 x row height
  int numeroX = 0, numeroY = 0;  // PW - PW / 15, PH - PH / 20
};

// A rectangle as the printer's canvas takes it: right and bottom are the first pixels
// outside it.
struct RectanguloDeImpresion {
  int izquierda = 0;
  int arriba = 0;
  int derecha = 0;
  int abajo = 0;
  bool operator==(const RectanguloDeImpresion&) const = default;
};

// One text and the top left corner where it starts.
struct TextoImpreso {
  std::string texto;
  int x = 0;
  int y = 0;
  LetraDeImpresion letra = LetraDeImpresion::Normal;
};

struct CeldaImpresa {
  int fila = 0;     // of the table; 0 is the header row
  int columna = 0;  // of the table; 0 is the case-number column
  RectanguloDeImpresion rectangulo;
  TColor fondo = clWhite;
  TColor color = 0x000000;  // of the text
  TextoImpreso texto;
  int anchoDeTexto = 0;  // the text's width in its font
};

struct PaginaImpresa {
  int numero = 0;  // 1, 2, ...
  TextoImpreso titulo;
  TextoImpreso numeroDePagina;
  std::vector<CeldaImpresa> celdas;  // column by column, the header cell first
};

class PlanDeImpresion {
 public:
  // The plan of the table's selected block (or of all of it) on the page. The measurer must
  // outlive the plan: the cells of a page are laid out when the page is asked for.
  PlanDeImpresion(const TGrilla& tabla, bool seleccion, const PaginaDeImpresora& pagina,
                  const MedidorDeImpresion& medidor);

  const GeometriaDeImpresion& Geometria() const { return geometria_; }
  // The printed columns in order: the case-number column, then the chosen visible ones.
  const std::vector<int>& Columnas() const { return columnas_; }
  int PrimeraFila() const { return primeraFila_; }
  int UltimaFila() const { return ultimaFila_; }  // below the first row when none is chosen
  // Bands of rows times the pages a band's columns take side by side.
  int Bandas() const;
  int PaginasPorBanda() const { return static_cast<int>(tramos_.size()); }
  int Paginas() const { return Bandas() * PaginasPorBanda(); }
  // Page k, 0 <= k < Paginas(), with its head and cells.
  PaginaImpresa Pagina(int k) const;

 private:
  // The printed columns that share one page, and where each one starts.
  struct Tramo {
    std::vector<std::size_t> columnas;  // indexes into columnas_
    std::vector<int> x;
  };

  void ElegirRango(bool seleccion);
  void RepartirColumnas(const PaginaDeImpresora& pagina);
  CeldaImpresa Celda(int fila, int columna, int x, int ancho, int arriba) const;
  // Each text is measured once in each font.
  int Ancho(LetraDeImpresion letra, const std::string& texto) const;

  const TGrilla& tabla_;
  const MedidorDeImpresion& medidor_;
  GeometriaDeImpresion geometria_;
  std::vector<int> columnas_;
  std::vector<int> anchos_;  // printed width of each printed column
  int primeraFila_ = 1;
  int ultimaFila_ = 0;
  std::vector<Tramo> tramos_;
  mutable std::unordered_map<std::string, int> anchosMedidos_[4];
};

}  // namespace corvana
