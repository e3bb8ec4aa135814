// A graph-window link for tests: numbers the tabs from a scripted start and records every
// call as a line, installed for its lifetime.
#pragma once

#include <QtGui/QImage>
#include <string>
#include <vector>

#include "charts/drawing_tools.h"
#include "charts/graph_window_link.h"
#include "charts/series.h"

namespace corvana::prueba {

// Takes the place of the graph window while it lives: the constructor links it and the destructor
// sets the link to null, without restoring an earlier one, so two doubles must not overlap.
// Questions are answered from public members that a test fills in beforehand. Commands mostly add
// a line with their name and arguments to llamadas, and pictures, entries and fonts that do not
// fit a line are kept in members. The surface and the title field are borrowed and have to outlive
// their use by the graphs.
class VentanaDeGraficosDePrueba final : public EnlaceConVentanaDeGraficos {
 public:
  VentanaDeGraficosDePrueba() { InstalarVentanaDeGraficosEnlazada(this); }
  ~VentanaDeGraficosDePrueba() override { InstalarVentanaDeGraficosEnlazada(nullptr); }
  // A copy would clear the link in its destructor while the original was still in use.
  VentanaDeGraficosDePrueba(const VentanaDeGraficosDePrueba&) = delete;
  VentanaDeGraficosDePrueba& operator=(const VentanaDeGraficosDePrueba&) = delete;

  int AgregarPestana(const std::string& texto) override {
    llamadas.push_back("AgregarPestana(" + texto + ")");
    // Returns the number before raising it: with proximaPestana set to 3, the first tab gets 3 and
    // the second 4.
    return proximaPestana++;
  }
  void HabilitarVentanaDeGraficos() override { llamadas.push_back("HabilitarVentanaDeGraficos"); }
  void LimpiarHerramientas() override { llamadas.push_back("LimpiarHerramientas"); }
  void HabilitarHerramientas() override { llamadas.push_back("HabilitarHerramientas"); }
  TLienzo* Lienzo() override { return lienzo; }
  void FijarTextoDePestanaActual(const std::string& texto) override {
    llamadas.push_back("FijarTextoDePestanaActual(" + texto + ")");
  }
  void SeleccionarPestanaDeGrafico(int indice) override {
    llamadas.push_back("SeleccionarPestanaDeGrafico(" + std::to_string(indice) + ")");
  }
  void HabilitarPestanas() override { llamadas.push_back("HabilitarPestanas"); }
  void RepintarListaDeSeries() override { llamadas.push_back("RepintarListaDeSeries"); }
  void MostrarPanelDeOpciones(TSerie& serie, bool visible) override {
    // The series is named by its options group and the flag is written as 1 or 0, the form a test
    // has to expect.
    llamadas.push_back("MostrarPanelDeOpciones(" + serie.opciones.grupo + "," + (visible ? "1" : "0") + ")");
  }
  void MostrarSobreItem(const TRect& m, int item, int serie) override {
    // The frame comes first, then the item and the series, so a line reads like
    // MostrarSobreItem(10,20,30,40,5,0).
    llamadas.push_back("MostrarSobreItem(" + Marco(m) + "," + std::to_string(item) + "," +
                       std::to_string(serie) + ")");
  }

  void MostrarDetallesSobreItem(const TRect& m, const std::vector<std::string>& e) override {
    llamadas.push_back("MostrarDetallesSobreItem(" + Marco(m) + ")");
    // The line holds only the frame, so the entries have to be checked here.
    detalles = e;
  }

  void MostrarCapaDeArrastre(const QImage& imagen, const TPoint& origen) override {
    llamadas.push_back("MostrarCapaDeArrastre(" + std::to_string(origen.X) + "," +
                       std::to_string(origen.Y) + ")");
    capaDeArrastre = imagen;
  }
  void OcultarCapaDeArrastre() override { llamadas.push_back("OcultarCapaDeArrastre"); }
  TCajaDeTexto* CajaDeTituloDelGrafico() override { return cajaDeTitulo; }
  void MostrarLimitesDeEjes(double ymin, double ymax, double xmin, double xmax) override {
    // Not added to llamadas, so tests that compare the whole list do not see this call.
    limitesDeEjes = {ymin, ymax, xmin, xmax};
  }
  void MostrarImagenSuperpuesta(const QImage& imagen, const TRect& m) override {
    llamadas.push_back("MostrarImagenSuperpuesta(" + Marco(m) + ")");
    imagenSuperpuesta = imagen;
  }
  void EditarEnSitio(TTitulo* titulo, const TRect& m, const std::string& texto,
                     const TFont& fuente) override {
    llamadas.push_back("EditarEnSitio(" + Marco(m) + "," + texto + ")");
    editado = titulo;
    fuenteDelEditor = fuente;
  }

  TRect MarcoDeVentana() const override { return marcoDeVentana; }
  void FijarTamanoDeVentana(int ancho, int alto) override {
    llamadas.push_back("FijarTamanoDeVentana(" + std::to_string(ancho) + "," +
                       std::to_string(alto) + ")");
    // The left and top edges stay and the others follow the new size: Left 10 and a width of 300
    // give Right 310. MarcoDeVentana reports the result.
    marcoDeVentana.Right = marcoDeVentana.Left + ancho;
    marcoDeVentana.Bottom = marcoDeVentana.Top + alto;
  }
  void FijarIzquierdaDeVentana(int izquierda) override {
    // Moves are recorded only, unlike a change of size; marcoDeVentana stays as it was.
    llamadas.push_back("FijarIzquierdaDeVentana(" + std::to_string(izquierda) + ")");
  }
  void FijarArribaDeVentana(int arriba) override {
    llamadas.push_back("FijarArribaDeVentana(" + std::to_string(arriba) + ")");
  }
  void FijarTituloDeVentana(const std::string& titulo) override {
    llamadas.push_back("FijarTituloDeVentana(" + titulo + ")");
  }
  void Activar() override { llamadas.push_back("Activar"); }

  // Writes the four edges, not a width and height: a 20 x 10 box at (5, 5) gives 5,5,25,15.
  static std::string Marco(const TRect& m) {
    return std::to_string(m.Left) + "," + std::to_string(m.Top) + "," + std::to_string(m.Right) +
           "," + std::to_string(m.Bottom);
  }

  int proximaPestana = 0;
  // The graph window's frame on the screen, which graph files save.
  TRect marcoDeVentana;
  TCajaDeTexto* cajaDeTitulo = nullptr;
  // The axis limits last shown in the tools window: Y minimum, Y maximum, X minimum, X maximum.
  std::vector<double> limitesDeEjes;
  // The picture of the last overlay shown, the text last given to the in-place editor and
  // the editor's font.
  QImage imagenSuperpuesta;
  TTitulo* editado = nullptr;
  TFont fuenteDelEditor;
  // Not owned, and null until a test sets it. Set it before making a graph, whose constructor asks
  // for the surface.
  TLienzo* lienzo = nullptr;
  // In the order of the calls; clear it before the step under test when the list is compared
  // whole.
  std::vector<std::string> llamadas;
  // The entries of the last details menu.
  std::vector<std::string> detalles;
  // The picture of the last drag overlay shown.
  QImage capaDeArrastre;
};

}  // namespace corvana::prueba
