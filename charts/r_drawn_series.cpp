/*
 * Translates the series' settings into R commands and brings the resulting picture back into the
 * graph. Show() sends the commands in a fixed order, since each one relies on what earlier ones
 * left in R's session: the open device, then fxy from the script, then the x and y grids, then the
 * plot and its title. The picture travels through a PNG file that is deleted after loading or on
 * failure.
 */
#include "charts/r_drawn_series.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <filesystem>
#include <fstream>

#include "charts/graph.h"
#include "charts/r_drawing_link.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/r_number_literals.h"
#include "core/services/r_string_literal.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// R's picture is 72 pixels per inch; the device is sized in whole inches.
constexpr int kPixelesPorPulgadaDeR = 72;
// Room below the picture that R's device gets as well.
constexpr int kAltoExtraDelDispositivo = 40;

// The palettes that the surface dialog and the option panel offer: the only functions of
// the user's colour text that R is asked to call.
constexpr const char* kPaletas[] = {"heat.colors", "topo.colors", "terrain.colors", "rainbow"};

// The result goes into R code unquoted, as a function name, so only listed names pass; any other
// text, such as "red", becomes "heat.colors".
std::string PaletaDeImagen(const std::string& color) {
  for (const char* p : kPaletas)
    if (color == p) return p;
  return kPaletas[0];
}

std::string Entero(int n) { return std::to_string(n); }

std::string ComandoDelGrafico(const TSerieGraficaR& s) {
  // Ends with the closing parenthesis of the call, so it must be the last piece appended.
  const std::string ejes = ",cex.axis=" + numtoRStr(s.fontescale) + ",xlab=" + LiteralDeR(s.lbx) +
                           ",ylab=" + LiteralDeR(s.lby) + ")";
  switch (s.indice) {
    case 0:
      return "contour(x,y,outer(x,y,fxy),nlevel=" + Entero(s.niveles) + ejes;
    case 1:
      return "image(x,y,outer(x,y,fxy),col=" + PaletaDeImagen(s.color) + "(15)" + ejes;
    // Every index other than 0 and 1 draws the surface, whose colour is a quoted R string instead
    // of a palette call.
    default:
      return "persp(x,y,outer(x,y,fxy),col=" + LiteralDeR(s.color) +
             ",shade=" + numtoRStr(s.shade) + ",ticktype=\"detailed\",phi=" + Entero(s.phi) +
             ",theta=" + Entero(s.theta) + ",cex=" + numtoRStr(s.fontescale) +
             ",xlab=" + LiteralDeR(s.lbx) + ",ylab=" + LiteralDeR(s.lby) +
             ",zlab=" + LiteralDeR(s.lbz) + ",nticks=" + Entero(s.nTicks) + ")";
  }
}

// The script as a UTF-8 file of lines, which R sources.
void GuardarScript(const std::vector<std::string>& lineas, const std::string& archivo) {
  std::ofstream salida(archivo, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lineas) salida << l << '\n';
  // Closing flushes the buffer, so the test below also catches a write that fails only at the end.
  salida.close();
  if (!salida) throw ErrorCorvana("I/O error: cannot create file \"" + archivo + "\"");
}

}  // namespace

// The four limits start as missing; they must be set before Show(), which builds the grids from
// them.
TSerieGraficaR::TSerieGraficaR(TGrafico* owner)
    : TSerie(owner),
      xmin(MissingValue),
      ymin(MissingValue),
      xmax(MissingValue),
      ymax(MissingValue) {
  TSerie::SetTipo(stRgraph);
  opciones.grupo = "gbOpcionesContornos";
  TItemGrafico::Create(this);
}

void TSerieGraficaR::Show(TCanvas& /*canvas*/) {
  EnlaceConRParaGraficos& r = RParaGraficos();
  const std::string carpeta = r.getWorkingDirectory();
  r.ENR("graphics.off()");
  // A contador of 3 gives MetaSs3.png. R gets the bare name and resolves it in its working folder,
  // while the program reads it by full path.
  MisRGraficos = "MetaSs" + std::to_string(contador) + ".png";
  const std::string imagen = carpeta + "/" + MisRGraficos;
  TLienzo& lienzo = *Fowner->ElLienzo;
  const QSize tamanio = lienzo.Tamanio();
  // Integer division drops part inches: a canvas 500 pixels wide gives 6 inches, a picture of 432
  // pixels.
  r.ENR("png(filename=" + LiteralDeR(MisRGraficos) +
        ",width=" + Entero(tamanio.width() / kPixelesPorPulgadaDeR) +
        ",height=" + Entero((tamanio.height() + kAltoExtraDelDispositivo) / kPixelesPorPulgadaDeR) +
        ",units=\"in\",res=72,pointsize=10,type=\"cairo\")");
  // The error_code form of remove does not throw for file errors, so a failed deletion cannot
  // replace the error being reported.
  const auto borrarImagen = [&imagen] {
    std::error_code ignorado;
    std::filesystem::remove(imagen, ignorado);
  };
  try {
    const std::string archivoDelScript = carpeta + "/script.txt";
    GuardarScript(script, archivoDelScript);
    r.ENR("source(" + LiteralDeR(archivoDelScript) + ")");
    // With niveles 20 the step is 0.05; 1.0 keeps the division out of integers.
    const std::string paso = numtoRStr(1.0 / niveles);
    r.ENR("x<-seq(" + numtoRStr(xmin) + "," + numtoRStr(xmax) + "," + paso + ")");
    r.ENR("y<-seq(" + numtoRStr(ymin) + "," + numtoRStr(ymax) + "," + paso + ")");
    r.ENR(ComandoDelGrafico(*this));
    SetEtiqueta(
        std::string(TextoDe(indice == 0 ? Texto::SerieRContornos : Texto::SerieRSuperficie)));
    if (Fowner->Titulo->GetVisible()) {
      r.ENR("par(cex.main=" + numtoRStr(Fowner->Titulo->Font.Size() / 10.0) + ")");
      r.ENR("title(" + LiteralDeR(Fowner->Titulo->FText) + ")");
    }
    // R completes the PNG file when its device closes, so this must come before loading it.
    r.ENR("graphics.off()");
    const QImage dibujo(QString::fromStdString(imagen), "PNG");
    if (dibujo.isNull()) throw ErrorCorvana("I/O error: cannot open file \"" + imagen + "\"");
    // Stretches the whole-inch picture to the exact canvas size, 432 pixels back to 500 in the
    // case above.
    lienzo.TomarImagen(dibujo.scaled(tamanio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } catch (...) {
    try {
      r.ENR("graphics.off()");
    } catch (const std::exception&) {  // the first error is the one to report
    }
    borrarImagen();
    throw;
  }
  r.ENR("graphics.off()");
  // The image is already in memory, so its file can go.
  borrarImagen();
}

// The surface gets a coarse grid, step 0.2, and the other views 0.05. Contours leave the colour
// alone because their command does not use it.
void TSerieGraficaR::ElegirVista(int vista) {
  indice = vista;
  switch (vista) {
    case 0:
      niveles = 20;
      break;
    case 1:
      color = "rainbow";
      niveles = 20;
      break;
    default:
      color = "aquamarine";
      niveles = 5;
      break;
  }
  Fowner->Show();
}

}  // namespace corvana
