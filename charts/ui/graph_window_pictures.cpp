// The graph window's pictures: the current graph (or every graph) exported as PNG, JPEG or a
// vector drawing at several times the size shown, and the four copies to the clipboard.
#include <QtCore/QBuffer>
#include <QtGui/QImageWriter>
#include <QtWidgets/QTabBar>
#include <optional>

#include "charts/graph_collection.h"
#include "charts/graph_export_names.h"
#include "charts/series_kind.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_link.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/color.h"
#include "core/errors.h"
#include "core/platform/system_clipboard.h"
#include "core/services/file_names.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"

namespace corvana {

namespace {

constexpr int kFactorDeCopia = 4;

// The kind of the graph's first series; none without series.
std::optional<TSerieTipo> TipoDeLaPrimeraSerie(const TGrafico& g) {
  if (g.Count() == 0) return std::nullopt;
  return g.getSerie(0)->FTipo;
}

// Draws the graph again without an undo snapshot: pies and stars through the tools window's
// option handlers, which lay out their grid for the surface, any other graph directly.
void Redibujar(TGrafico& g) {
  g.Setundoactivo(false);
  const std::optional<TSerieTipo> tipo = TipoDeLaPrimeraSerie(g);
  TPanelesDeOpciones* paneles = nullptr;
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    if (auto* herramientas = dynamic_cast<TGraphToolsForm*>(h->Ventana()))
      paneles = herramientas->Paneles;
  if (paneles && &g == G && tipo == stPiePlot) {
    paneles->gbOpcionesPiePlotClick();
  } else if (paneles && &g == G && tipo == ststarplot) {
    paneles->gbOpcionesStarPlotClick();
  } else {
    g.FNeedRepaint = true;
    g.Show();
  }
}

// The bytes of the image in a file format of the image library.
std::string Codificado(const QImage& imagen, const char* formato) {
  QByteArray datos;
  QBuffer destino(&datos);
  destino.open(QIODevice::WriteOnly);
  QImageWriter(&destino, formato).write(imagen);
  return {datos.constData(), static_cast<std::size_t>(datos.size())};
}

// For its lifetime the current graph draws enlarged onto the hidden picture Image2, sized to
// the window plus (factor - 1) pictures in each direction; afterwards it is shrunk back and
// drawn onto Image1 again, however the work in between ended.
class AmpliacionDelGrafico {
 public:
  AmpliacionDelGrafico(TGraphForm& ventana, TGrafico& g, int factor)
      : ventana_(ventana), g_(g), factor_(factor) {
    const TRect marco = ventana.MarcoDeVentana();
    ventana.Image2->hide();
    ventana.Image2->resize(marco.Right - marco.Left + (factor - 1) * ventana.Image1->width(),
                           marco.Bottom - marco.Top + (factor - 1) * ventana.Image1->height());
    g.ElLienzo = ventana.Image2;
    g.expandir(factor);
    try {
      Redibujar(g);
    } catch (...) {
      Contraer();
      throw;
    }
  }
  ~AmpliacionDelGrafico() {
    try {
      Contraer();
    } catch (const std::exception& e) {
      Ui().Error(e.what());
    }
  }
  AmpliacionDelGrafico(const AmpliacionDelGrafico&) = delete;
  AmpliacionDelGrafico& operator=(const AmpliacionDelGrafico&) = delete;

 private:
  void Contraer() {
    g_.contraer(factor_);
    g_.ElLienzo = ventana_.Image1;
    g_.LaImagen = QImage(ventana_.Image1->size(), QImage::Format_ARGB32_Premultiplied);
    g_.LaImagen.fill(Qt::transparent);
    ventana_.Image2->Limpiar();
    Redibujar(g_);
  }

  TGraphForm& ventana_;
  TGrafico& g_;
  int factor_;
};

// The text under edit is committed and the legend's selection ends before a picture leaves.
void TerminarEdiciones(TGraphForm& ventana) {
  if (ventana.Edcomodin->Fobject) ventana.EdComodinExit();
  if (G) G->Leyenda->Exit();
}

void CopiarImagenMostrada(const TGraphForm& ventana) {
  const QImage& imagen = ventana.Image1->Imagen();
  Portapapeles().PonerDatosConImagen("image/bmp", Codificado(imagen, "bmp"), imagen);
}

}  // namespace

void TGraphForm::GuardarGraficoComo(const std::string& extension, int factordeexpansion) {
  const std::optional<FormatoDeExportacion> formato = FormatoDeExportacionDe(extension);
  if (!formato || !G) return;
  const int pestana = TabSet->currentIndex();
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(formato->filtro)));
  pedido.guardar = true;
  pedido.extensionPorDefecto = formato->extension;
  pedido.nombrePropuesto = NombrePropuestoDeExportacion(
      Utf8DesdeQ(windowTitle()), pestana, Utf8DesdeQ(TabSet->tabText(pestana)), formato->extension);
  const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
  if (!archivo) return;
  EscribirImagenDelGrafico(ConExtension(*archivo, formato->extension), extension,
                           factordeexpansion);
}

void TGraphForm::EscribirImagenDelGrafico(const std::string& destino, const std::string& extension,
                                          int factordeexpansion) {
  TerminarEdiciones(*this);
  if (!G) return;
  TGrafico& g = *G;
  try {
    const AmpliacionDelGrafico ampliacion(*this, g, factordeexpansion);
    if (extension == "jpg")
      g.guardarcomojpg(destino);
    else if (extension == "png")
      g.guardarcomopng(destino);
    else
      g.guardarcomoemf(destino);
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TGraphForm::GuardarTodosComo(const std::string& extension) {
  const int pestana = TabSet->currentIndex();
  for (int i = 0; i < TabSet->count(); ++i) {
    SeleccionarPestana(i);
    GuardarGraficoComo(extension, kFactorDeCopia);
  }
  SeleccionarPestana(pestana);
}

void TGraphForm::ItemGraficosCopiarClick() {
  if (!G) return;
  if (G->ContieneLlamadasaD2D) {
    CopiarComoJPGClick();
    return;
  }
  TerminarEdiciones(*this);
  if (!G) return;
  try {
    if (TipoDeLaPrimeraSerie(*G) == stRgraph)
      CopiarImagenMostrada(*this);
    else
      G->copytoclipboard();
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TGraphForm::CopiarComoBMPClick() {
  if (!G) return;
  TerminarEdiciones(*this);
  CopiarImagenMostrada(*this);
}

void TGraphForm::CopiarComoJPGClick() {
  if (!G) return;
  TerminarEdiciones(*this);
  if (!G) return;
  try {
    const AmpliacionDelGrafico ampliacion(*this, *G, kFactorDeCopia);
    G->copytoclipboardasjpg();
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
}

void TGraphForm::CopiarConFondoTransparenteClick() {
  if (!G) return;
  TerminarEdiciones(*this);
  if (!G) return;
  TGrafico& g = *G;
  const TColor fondo = g.FColor;
  g.FColor = clNone;
  try {
    g.copytoclipboard();
  } catch (const std::exception& e) {
    Ui().Error(e.what());
  }
  g.FColor = fondo;
}

}  // namespace corvana
