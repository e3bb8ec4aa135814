// Copying one graph's format into another by the source's copy options, and the links of
// the graphs that follow another's format: subscribing, cancelling, releasing and emptying,
// and the copy that every drawing of a follower repeats.
#include "charts/format_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/services/globals.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace format_copy_test {

using prueba::Punto;

// Every option off, the series choice "No".
HerenciaDeFormato Ninguna() { return {}; }

// Starts from options that are all off, so whatever a copy changes beyond the fields that every
// copy takes is due to this one option.
HerenciaDeFormato Solo(const std::string& opcion) {
  HerenciaDeFormato h;
  h.Marcar(opcion, true);
  return h;
}

// Gives the series the points (1, 2), (2, 4), (3, 6) and so on, updates it and hands its ownership
// to the graph. With puntos = 0 the series stays empty, which the legend tests need.
void AgregarSerie(TGrafico& g, const std::string& nombre, TSerieTipo tipo, int puntos = 3) {
  auto serie = CrearSerieGrafica(tipo, &g);
  serie->SetEtiqueta(nombre);
  for (int i = 0; i < puntos; ++i) Punto<TScatterplotItem>(*serie, i + 1, 2 * (i + 1));
  serie->Update();
  g.AddSerie(std::move(serie));
}

// Adds n tick labels named "0", "1" and so on, all with the same visibility, so a copied label can
// be told from one left alone. The scale takes ownership of each.
void Rotulos(TEscala& escala, int n, bool visibles) {
  for (int i = 0; i < n; ++i) {
    auto rotulo = std::make_unique<TTitulo>(escala.ElEje->Grafico());
    rotulo->SetVisible(visibles);
    escala.LabelMarcks.Add(std::to_string(i), std::move(rotulo));
  }
}

// Each cut line gets a name and a pen colour taken from the same number: Cortes(eje, 2, 0x80) adds
// "V128" and "V129". Lists made from different colours therefore share neither names nor pens, and
// the axis' list owns the pens.
void Cortes(TEje& eje, int n, TColor color) {
  for (int i = 0; i < n; ++i) {
    auto pen = std::make_unique<TPen>();
    pen->Color = color + static_cast<TColor>(i);
    eje.PuntosDeCorte->Add("V" + std::to_string(color + i), std::move(pen));
  }
}

// The axis settings that tell one graph of the pair from the other (k = 1 or 2).
void PrepararEje(TEje& eje, int k, const std::string& nombre) {
  eje.etiqueta->SetText(nombre + std::to_string(k));
  eje.FMin = k;
  eje.FMax = 10.0 * k;
  eje.FTicks = 3 + k;
  // Flags are true for k = 1 and false for k = 2 here and in Grafico, so a copy of any of them
  // always shows as a change.
  eje.Fticksinteriores = k == 1;
  eje.LaEscala->SetDecimales(k);
  eje.etiqueta->SetVisible(k == 1);
  eje.etiqueta->Font.Color = 0x10 * k;
  eje.etiqueta->brush.Color = 0x20 * k;
  eje.LaEscala->SetVisible(k == 1);
  eje.Font.Color = 0x30 * k;
  eje.LaEscala->fdobleline = k == 1;
  eje.LaEscala->doblelineodd = k == 1;
  // Two labels for k = 1 and three for k = 2. The different lengths show what happens to a label
  // of the target that has no partner in the source.
  Rotulos(*eje.LaEscala, 1 + k, k == 1);
  eje.SetVisible(k == 1);
  // One cut line for k = 1 and two for k = 2, so a copy that added to the target's list instead of
  // replacing it would show in the count.
  Cortes(eje, k, 0x40 * static_cast<TColor>(k));
}

// A graph with four series, which differs from the one built with the other k everywhere
// the format copy looks.
std::unique_ptr<TGrafico> Grafico(int k) {
  auto g = std::make_unique<TGrafico>();
  // Both graphs get the same names, kinds and points, so their series have nothing to tell them
  // apart and stay out of the option table.
  for (const char* nombre : {"a", "b", "c", "d"}) AgregarSerie(*g, nombre, stScatterPlot);
  g->coordenadas->calculate();
  g->LaGrilla.Pen.Color = 0x100 * static_cast<TColor>(k);
  g->LaGrilla.visible = k == 1;
  g->FColor = 0x200 * static_cast<TColor>(k);
  TCoordenadas& marco = *g->coordenadas;
  marco.Pen.Color = 0x300 * static_cast<TColor>(k);
  marco.FShiftLeft = 10 * k;
  marco.FShiftRight = 20 * k;
  marco.FShiftTop = 30 * k;
  marco.FShiftBottom = 40 * k;
  PrepararEje(*marco.EjeX, k, "X");
  PrepararEje(*marco.EjesY->GetEje(0), k, "Y");
  // The side matters beyond the position itself: it decides whether copying the axis attributes
  // brings the right shift or the left one.
  marco.EjesY->GetEje(0)->SetPosicion(k == 1 ? derecha : izquierda);
  TLeyenda& leyenda = *g->Leyenda;
  leyenda.SetPosicion(k == 1 ? arriba : abajo);
  leyenda.FColumnas = k == 1 ? 3 : 2;
  // The target starts with automatic columns and the source with a fixed 3, so copying the column
  // count has to change both the number and the flag.
  leyenda.FColumnasAutomaticas = k != 1;
  leyenda.visible = k == 1;
  leyenda.Font.Color = 0x400 * static_cast<TColor>(k);
  leyenda.brush.Color = 0x500 * static_cast<TColor>(k);
  leyenda.BordeVisible = k == 1;
  leyenda.FMovida = k != 1;
  TTitulo& titulo = *g->Titulo;
  titulo.SetVisible(k == 1);
  titulo.Font.Color = 0x600 * static_cast<TColor>(k);
  titulo.brush.Color = 0x700 * static_cast<TColor>(k);
  titulo.FOrientacion = k == 1 ? vertical : horizontal;
  titulo.SetText("Titulo" + std::to_string(k));
  // Not in proportion to the axis ranges, so that the same pixels are other data values.
  titulo.Fleft = k == 1 ? 5.0 : 4.0;
  // On an axis of 1 to 10 the height 6 is 5/9 of the way, while 3 on an axis of 2 to 20 is 1/18,
  // so the two titles also differ in pixels.
  titulo.FTop = k == 1 ? 6.0 : 3.0;
  return g;
}

// Name, colour and height are all that is compared of a font; a change in another of its
// attributes would not be noticed by these tests.
std::string Cadena(const TFont& f) {
  return f.Name + "/" + std::to_string(f.Color) + "/" + std::to_string(f.Height);
}
// Colour and width only: a pen copied with a different style would still give the same text.
std::string Cadena(const TPen& p) {
  return std::to_string(p.Color) + "/" + std::to_string(p.Width);
}
std::string Cadena(const TBrush& b) { return std::to_string(b.Color); }
// The stream's default precision keeps six significant digits, so values that differ beyond them
// count as equal.
std::string Cadena(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Writes the axis' fields into the shared map under the prefix p, "x" or "y0" for example, so the
// same code serves each axis and the keys do not collide. Lists are joined into one text, where a
// change in length, order or content is seen alike.
void CamposDelEje(std::map<std::string, std::string>& c, const std::string& p, TEje& eje) {
  c[p + ".titulo.texto"] = eje.etiqueta->FText;
  c[p + ".min"] = Cadena(eje.FMin);
  c[p + ".max"] = Cadena(eje.FMax);
  c[p + ".ticks"] = std::to_string(eje.FTicks);
  c[p + ".ticksinteriores"] = std::to_string(eje.Fticksinteriores);
  c[p + ".decimales"] = std::to_string(eje.LaEscala->GetDecimales());
  std::string categorias;
  for (const std::string& s : eje.ListaCategorias) categorias += s + ";";
  c[p + ".categorias"] = categorias;
  c[p + ".titulo.visible"] = std::to_string(eje.etiqueta->FVisible);
  c[p + ".titulo.fuente"] = Cadena(eje.etiqueta->Font);
  c[p + ".titulo.fondo"] = Cadena(eje.etiqueta->brush);
  c[p + ".escala.visible"] = std::to_string(eje.LaEscala->FVisible);
  c[p + ".fuente"] = Cadena(eje.Font);
  c[p + ".dobleline"] = std::to_string(eje.LaEscala->fdobleline);
  c[p + ".doblelineodd"] = std::to_string(eje.LaEscala->doblelineodd);
  // One digit for each label in the scale's order: "11" is two visible labels and "000" three
  // hidden ones.
  std::string rotulos;
  for (int i = 0; i < eje.LaEscala->LabelMarcks.Count(); ++i)
    rotulos += std::to_string(eje.LaEscala->LabelMarcks.Objeto(i)->FVisible);
  c[p + ".rotulos"] = rotulos;
  c[p + ".visible"] = std::to_string(eje.FVisible);
  std::string cortes;
  for (int i = 0; i < eje.PuntosDeCorte->Count(); ++i)
    cortes += eje.PuntosDeCorte->Strings(i) + "=" + Cadena(*eje.PuntosDeCorte->Objeto(i)) + ";";
  c[p + ".cortes"] = cortes;
  c[p + ".posicion"] = std::to_string(eje.FPosicion);
}

// What the format copy may change in a graph, field by field.
std::map<std::string, std::string> Campos(TGrafico& g) {
  // The keys written here are the names the option table expects, so a field renamed or added here
  // has to be changed there as well.
  std::map<std::string, std::string> c;
  c["grilla.pen"] = Cadena(g.LaGrilla.Pen);
  c["grilla.visible"] = std::to_string(g.LaGrilla.visible);
  c["fondo"] = std::to_string(g.FColor);
  const TCoordenadas& marco = *g.coordenadas;
  c["marco.pen"] = Cadena(marco.Pen);
  c["marco.shiftLeft"] = std::to_string(marco.FShiftLeft);
  c["marco.shiftRight"] = std::to_string(marco.FShiftRight);
  c["marco.shiftTop"] = std::to_string(marco.FShiftTop);
  c["marco.shiftBottom"] = std::to_string(marco.FShiftBottom);
  CamposDelEje(c, "x", *marco.EjeX);
  // Numbering the Y axes keeps a second one apart: its fields start with "y1." and can be checked
  // as a group.
  for (int j = 0; j < marco.EjesY->Count(); ++j)
    CamposDelEje(c, "y" + std::to_string(j), *marco.EjesY->GetEje(j));
  const TLeyenda& l = *g.Leyenda;
  c["leyenda.posicion"] = std::to_string(l.FPosicion);
  c["leyenda.columnas"] = std::to_string(l.FColumnas);
  c["leyenda.automaticas"] = std::to_string(l.FColumnasAutomaticas);
  c["leyenda.visible"] = std::to_string(l.visible);
  c["leyenda.fuente"] = Cadena(l.Font);
  c["leyenda.fondo"] = Cadena(l.brush);
  c["leyenda.borde"] = std::to_string(l.BordeVisible);
  c["leyenda.movida"] = std::to_string(l.FMovida);
  const TTitulo& t = *g.Titulo;
  c["titulo.visible"] = std::to_string(t.FVisible);
  c["titulo.fuente"] = Cadena(t.Font);
  c["titulo.fondo"] = Cadena(t.brush);
  c["titulo.orientacion"] = std::to_string(t.FOrientacion);
  c["titulo.texto"] = t.FText;
  c["titulo.left"] = Cadena(t.Fleft);
  c["titulo.top"] = Cadena(t.FTop);
  for (int i = 0; i < g.Count(); ++i) {
    const TSerie& s = *g.getSerie(i);
    // A short summary of the series, enough to see that a copy with the series choice off leaves
    // them alone. Atributos compares them in detail.
    c["serie" + std::to_string(i)] = std::to_string(s.FTipo) + "/" + Cadena(s.Fbrush) + "/" +
                                     Cadena(s.FPen) + "/" + std::to_string(s.FSize) + "/" +
                                     std::to_string(s.FVisible);
  }
  return c;
}

// Goes through the later map, so a field that is new in it counts as changed, while one that has
// disappeared from it is not reported.
std::set<std::string> Cambiados(const std::map<std::string, std::string>& antes,
                                const std::map<std::string, std::string>& despues) {
  std::set<std::string> cambiados;
  for (const auto& [campo, valor] : despues) {
    const auto it = antes.find(campo);
    if (it == antes.end() || it->second != valor) cambiados.insert(campo);
  }
  return cambiados;
}

// A set is ordered, so equal sets give equal texts, and a failed comparison prints the field names
// in a readable line.
std::string Lista(const std::set<std::string>& campos) {
  std::string s;
  for (const std::string& c : campos) s += c + " ";
  return s;
}

// Holds a source built with k = 1 and a target built with k = 2, which differ in each setting an
// option can copy. Copiar puts the options on the source, because a copy is governed by the graph
// it comes from, and reports the target's changed fields.
class CopiaDeFormato : public ::testing::Test {
 protected:
  // G is the current graph, and a copy whose source is the current graph does nothing. It is
  // cleared here so that copies take place, and again at the end so that it does not outlive the
  // graphs it points to.
  CopiaDeFormato() { G = nullptr; }
  ~CopiaDeFormato() override { G = nullptr; }

  // The fields of the target that a copy with the options changed.
  std::set<std::string> Copiar(const HerenciaDeFormato& h) {
    fuente->HerenciadeFormato = h;
    // The state is taken right before the copy, so a test that copies several times gets the
    // changes of each copy alone.
    const auto antes = Campos(*destino);
    destino->CopiarFormatoDelGrafico(fuente.get());
    return Cambiados(antes, Campos(*destino));
  }

  std::unique_ptr<TGrafico> fuente = Grafico(1);
  std::unique_ptr<TGrafico> destino = Grafico(2);
};

// What every copy takes: the grid, the background, and the fonts, title brush and pen of
// each Y axis both graphs have (the axes draw with their frame's pen).
const std::set<std::string> kSiempre = {"grilla.pen", "grilla.visible",   "fondo",
                                        "y0.fuente",  "y0.titulo.fuente", "y0.titulo.fondo",
                                        "marco.pen"};

TEST_F(CopiaDeFormato, CadaOpcionSolaCambiaLosCamposDeSuFilaYNadaMas) {
  struct Fila {
    const char* opcion;
    std::set<std::string> campos;
  };
  // The first row has no option and checks the fields of kSiempre alone. A field listed there is
  // left out of the rows, which is why CbEjeY_AtribEtiqueta names only the visibility while its X
  // counterpart names the font too.
  const Fila filas[] = {
      {"", {}},
      {"cbEjeX_Etiqueta", {"x.titulo.texto"}},
      {"CbEjeX_Minimo", {"x.min"}},
      {"CbEjeX_Maximo", {"x.max"}},
      {"CbEjeX_Decimales", {"x.decimales"}},
      {"CbEjeX_Ticks", {"x.ticks", "x.ticksinteriores"}},
      {"CbEjeX_AtribEtiqueta", {"x.titulo.visible", "x.titulo.fuente"}},
      {"CbEjeX_AtribEscala",
       {"x.escala.visible", "x.fuente", "x.dobleline", "x.doblelineodd", "x.rotulos"}},
      {"CbEjeX_AtribEje", {"x.visible", "x.cortes", "marco.shiftTop", "marco.shiftBottom"}},
      {"CbEjeY_Etiqueta", {"y0.titulo.texto"}},
      {"CbEjeY_Minimo", {"y0.min"}},
      {"CbEjeY_Maximo", {"y0.max"}},
      {"CbEjeY_Decimales", {"y0.decimales"}},
      {"CbEjeY_Ticks", {"y0.ticks", "y0.ticksinteriores"}},
      {"CbEjeY_AtribEtiqueta", {"y0.titulo.visible"}},
      {"CbEjeY_AtribEscala",
       {"y0.escala.visible", "y0.dobleline", "y0.doblelineodd", "y0.rotulos"}},
      // The source's axis is on the right: the target's goes there and takes the right shift.
      {"CbEjeY_AtribEje", {"y0.visible", "y0.cortes", "y0.posicion", "marco.shiftRight"}},
      {"cbLeyendaPosicon", {"leyenda.posicion"}},
      {"cbLeyendaNroColumnas", {"leyenda.columnas", "leyenda.automaticas"}},
      {"CbLeyendaAtribGenerales",
       {"leyenda.visible", "leyenda.fuente", "leyenda.fondo", "leyenda.borde", "leyenda.movida"}},
      {"CbTituloAtribGenerales",
       {"titulo.visible", "titulo.fuente", "titulo.fondo", "titulo.orientacion"}},
      {"cbTituloEtiqueta", {"titulo.texto"}},
      {"CbTituloPosicion", {"titulo.left", "titulo.top"}},
  };
  for (const Fila& f : filas) {
    // A new pair for each row: with the old one, fields copied by earlier rows would already be
    // equal and would no longer show as changes.
    fuente = Grafico(1);
    destino = Grafico(2);
    std::set<std::string> esperados = f.campos;
    esperados.insert(kSiempre.begin(), kSiempre.end());
    // *f.opcion is the first character of the name, which is zero for the empty row, so that row
    // copies with every option off.
    const std::set<std::string> cambiados = Copiar(*f.opcion ? Solo(f.opcion) : Ninguna());
    // The whole lists are compared, so the row fails both when a field is missing and when one too
    // many has changed.
    EXPECT_EQ(Lista(cambiados), Lista(esperados)) << f.opcion;
    // Each changed field now holds the source's value; the title's place is the source's in
    // pixels, and of the tick labels only the two that both scales have take the source's
    // visibility.
    const std::set<std::string> propios = {"titulo.left", "titulo.top", "x.rotulos", "y0.rotulos"};
    const auto de = Campos(*fuente);
    const auto a = Campos(*destino);
    for (const std::string& campo : cambiados)
      if (!propios.count(campo)) {
        EXPECT_EQ(a.at(campo), de.at(campo)) << f.opcion << " " << campo;
      }
    for (const char* rotulos : {"x.rotulos", "y0.rotulos"})
      if (cambiados.count(rotulos)) {
        // The source shows two labels and the target hides three: the first two become 1 and the
        // third keeps its 0.
        EXPECT_EQ(a.at(rotulos), "110") << f.opcion;
      }
  }
}

TEST_F(CopiaDeFormato, LosValoresCopiadosSonLosDeLaFuente) {
  // The tick count copied is the source's effective one: automatic (0) becomes 5 on a real
  // scale.
  fuente->coordenadas->EjeX->FTicks = 0;
  Copiar(Solo("CbEjeX_Ticks"));
  EXPECT_EQ(destino->coordenadas->EjeX->FTicks, 5);
  // The column count copied is the source's current one, bounded by its listed series.
  fuente->Leyenda->FColumnas = 9;
  Copiar(Solo("cbLeyendaNroColumnas"));
  // The 9 requested is more than the four series a, b, c and d, so the count in use, and the one
  // copied, is 4.
  EXPECT_EQ(destino->Leyenda->FColumnas, 4);
  EXPECT_FALSE(destino->Leyenda->FColumnasAutomaticas);
  // The title's place: at the source's pixels in the target's frame.
  Copiar(Solo("CbTituloPosicion"));
  // Compared in pixels and within one, since the place is stored in data units and has to be
  // converted through two frames with different ranges and margins.
  EXPECT_NEAR(destino->Titulo->GetLeft(), fuente->Titulo->GetLeft(), 1);
  EXPECT_NEAR(destino->Titulo->GetTop(), fuente->Titulo->GetTop(), 1);
  // The cut lines are copies with pens of their own.
  Copiar(Solo("CbEjeX_AtribEje"));
  TPuntosDeCorte& cortes = *destino->coordenadas->EjeX->PuntosDeCorte;
  // The target had two cut lines and ends with the source's one: the list is replaced, not
  // extended.
  ASSERT_EQ(cortes.Count(), 1);
  // Each list owns its pens, so a shared one would be released twice and an edit in one graph
  // would reach the other.
  EXPECT_NE(cortes.Objeto(0), fuente->coordenadas->EjeX->PuntosDeCorte->Objeto(0));
  // A Y axis left on the left takes the left shift.
  fuente->coordenadas->EjesY->GetEje(0)->SetPosicion(izquierda);
  // The target is moved to the right so that the copy has to bring it back to the left, the
  // reverse of the case in the option table.
  destino->coordenadas->EjesY->GetEje(0)->SetPosicion(derecha);
  const std::set<std::string> cambiados = Copiar(Solo("CbEjeY_AtribEje"));
  EXPECT_TRUE(cambiados.count("marco.shiftLeft"));
  EXPECT_FALSE(cambiados.count("marco.shiftRight"));
}

TEST_F(CopiaDeFormato, LasCategoriasPasanSoloConMinimoYMaximo) {
  struct Caso {
    std::vector<std::string> opciones;
    bool categorica;
    bool copiadas;
  };
  // Both options and a category scale in the target are needed; the last case has the options but
  // a real scale and keeps its own list.
  const Caso casos[] = {
      {{"CbEjeX_Minimo", "CbEjeX_Maximo"}, true, true},
      {{"CbEjeX_Minimo"}, true, false},
      {{"CbEjeX_Maximo"}, true, false},
      {{"CbEjeX_Minimo", "CbEjeX_Maximo"}, false, false},
  };
  for (const Caso& c : casos) {
    fuente = Grafico(1);
    destino = Grafico(2);
    fuente->coordenadas->EjeX->ListaCategorias = {"Norte", "Sur"};
    destino->coordenadas->EjeX->ListaCategorias = {"Este"};
    destino->coordenadas->EjeX->LaEscala->SetTipo(c.categorica ? tdCategoria : tdReal);
    HerenciaDeFormato h;
    for (const std::string& o : c.opciones) h.Marcar(o, true);
    const std::set<std::string> cambiados = Copiar(h);
    EXPECT_EQ(cambiados.count("x.categorias") == 1, c.copiadas) << c.opciones.size();
    // This answer depends on the source's options alone, so it is also true in the last case,
    // where this particular target takes no categories.
    EXPECT_EQ(SeguidoresTomanLasCategorias(*fuente), c.opciones.size() == 2);
  }
}

TEST_F(CopiaDeFormato, NadaCambiaSinFuenteODesdeElGraficoActual) {
  fuente->HerenciadeFormato = HerenciaDeFormato::PorOmision();
  // This one snapshot serves both copies below, since neither may change the target.
  const auto antes = Campos(*destino);
  destino->CopiarFormatoDelGrafico(nullptr);
  EXPECT_TRUE(Cambiados(antes, Campos(*destino)).empty());
  // The options are still the default ones, which would change many fields; only being the current
  // graph stops the source from being copied.
  G = fuente.get();
  destino->CopiarFormatoDelGrafico(fuente.get());
  EXPECT_TRUE(Cambiados(antes, Campos(*destino)).empty());
  // The current graph copying its own format keeps it too.
  G = destino.get();
  const auto propio = Campos(*destino);
  destino->CopiarFormatoDelGrafico(destino.get());
  EXPECT_TRUE(Cambiados(propio, Campos(*destino)).empty());
}

TEST_F(CopiaDeFormato, LosEjesYQueSoloTieneUnoDeLosDosQuedanComoEstan) {
  fuente->HerenciadeFormato = HerenciaDeFormato::PorOmision();
  // The target has a second Y axis the source lacks.
  TEjeY& extra = *destino->coordenadas->EjesY->AddEje();
  // Values that the source's first axis does not have, so a copy that ran over into the second
  // axis would be seen.
  extra.Font.Color = 0x999;
  extra.LaEscala->SetDecimales(7);
  const auto antes = Campos(*destino);
  destino->CopiarFormatoDelGrafico(fuente.get());
  const auto cambiados = Cambiados(antes, Campos(*destino));
  // Searching backwards from position 0 can only match at the start, so this asks whether the name
  // begins with "y1.".
  EXPECT_FALSE(std::any_of(cambiados.begin(), cambiados.end(), [](const std::string& c) {
    return c.rfind("y1.", 0) == 0;
  })) << Lista(cambiados);
  EXPECT_TRUE(cambiados.count("y0.decimales"));
  // A source with more Y axes than the target: its extra axis is ignored.
  std::swap(fuente, destino);
  fuente->HerenciadeFormato = HerenciaDeFormato::PorOmision();
  destino->CopiarFormatoDelGrafico(fuente.get());
  // The swapped source has two Y axes and the target one: the copy goes over the axes both have
  // and creates none.
  EXPECT_EQ(destino->coordenadas->EjesY->Count(), 1);
  EXPECT_EQ(destino->coordenadas->EjesY->GetEje(0)->LaEscala->GetDecimales(),
            fuente->coordenadas->EjesY->GetEje(0)->LaEscala->GetDecimales());
}

TEST_F(CopiaDeFormato, UnTituloEditadoConservaSuTexto) {
  // The edited mark protects a text only. The Y title is left unmarked, and its change shows that
  // the copy did take place.
  destino->Titulo->setEditado(true);
  destino->coordenadas->EjeX->etiqueta->setEditado(true);
  HerenciaDeFormato h;
  h.Marcar("cbTituloEtiqueta", true);
  h.Marcar("cbEjeX_Etiqueta", true);
  h.Marcar("CbEjeY_Etiqueta", true);
  const std::set<std::string> cambiados = Copiar(h);
  EXPECT_EQ(destino->Titulo->FText, "Titulo2");
  EXPECT_EQ(destino->coordenadas->EjeX->etiqueta->FText, "X2");
  EXPECT_TRUE(cambiados.count("y0.titulo.texto"));
}

// --- Series attributes.

struct Rasgos {
  // A few values from which Marcar fills many fields: conector gives three colours, tamanio also
  // the decimals, and visible a whole group of flags.
  TColor brush;
  TColor pen;
  TColor conector;
  int tamanio;
  Tsimbolo simbolo;
  bool visible;
  bool leyenda;
};

// Spreads the values over the attributes the copy should carry, shifted so that neighbours differ:
// conector = 0x13 gives 0x13 to the connector, 0x14 to the envelope and 0x15 to the arrows. Some
// flags take the opposite of visible, so a mix-up between them is noticed.
void Marcar(TSerie& s, const Rasgos& a) {
  s.Fbrush.Color = a.brush;
  s.FPen.Color = a.pen;
  s.FConnector.Pen.Color = a.conector;
  s.FConnector.FVisible = a.visible;
  s.FEnvelope.FPen.Color = a.conector + 1;
  s.FEnvelope.FVisible = !a.visible;
  s.FError.Tipo = a.visible ? etErrorEstandar : etDesviacionEstandar;
  s.FError.UpVisible = a.visible;
  s.SetDefaultSize(a.tamanio);
  s.FBordeCuerpoVisible = a.visible;
  s.FRellenoCuerpoVisible = !a.visible;
  s.FSimbolo = a.simbolo;
  s.FIdentificador.FVisible = a.visible;
  s.FIdentificador.Decimales = a.tamanio;
  s.FVisible = a.visible;
  s.FVectores.visible = a.visible;
  s.FVectores.Pen.Color = a.conector + 2;
  s.FLeyendaVisible = a.leyenda;
}

// The attributes as the copy sets them; the legend flag as the series stores it.
std::string Atributos(const TSerie& s) {
  // All values go into one text, so a single comparison covers them. An attribute has to be added
  // both here and in Marcar before these tests can notice that it is not copied.
  std::ostringstream o;
  o << s.FTipo << " " << s.Fbrush.Color << " " << s.FPen.Color << " " << s.FConnector.Pen.Color
    << " " << s.FConnector.FVisible << " " << s.FEnvelope.FPen.Color << " " << s.FEnvelope.FVisible
    << " " << s.FError.Tipo << " " << s.FError.UpVisible << " " << s.FDefaultSize << " " << s.FSize
    << " " << s.FBordeCuerpoVisible << " " << s.FRellenoCuerpoVisible << " " << s.FSimbolo << " "
    << s.FIdentificador.FVisible << " " << s.FIdentificador.Decimales << " " << s.FVisible << " "
    << s.FVectores.visible << " " << s.FVectores.Pen.Color << " " << s.FLeyendaVisible;
  return o.str();
}

// Keeps a source with four series and a target with three. The target's series all start with the
// same marks, different from those of every source series, so whatever a series ends up with tells
// which one it was copied from.
class CopiaDeFormatoDeSeries : public ::testing::Test {
 protected:
  CopiaDeFormatoDeSeries() {
    G = nullptr;
    fuente.HerenciadeFormato = Ninguna();
    // Two series named "a" (the last one must win), "b", and a series of another kind.
    AgregarSerie(fuente, "a", stScatterPlot);
    AgregarSerie(fuente, "b", stScatterPlot);
    AgregarSerie(fuente, "a", stScatterPlot);
    // A fourth series without points, beyond the target's three, so copying by position has to
    // stop at the shorter list.
    AgregarSerie(fuente, "e", stLinePlot, 0);
    Marcar(*fuente.getSerie(0), {0x11, 0x12, 0x13, 7, circulo, false, true});
    Marcar(*fuente.getSerie(1), {0x21, 0x22, 0x23, 8, triangulo1, true, false});
    Marcar(*fuente.getSerie(2), {0x31, 0x32, 0x33, 9, rombo, false, true});
    Marcar(*fuente.getSerie(3), {0x41, 0x42, 0x43, 6, circulo, true, true});
    // "b" is of another kind here; "z" has no namesake.
    AgregarSerie(destino, "a", stScatterPlot);
    AgregarSerie(destino, "b", stLinePlot);
    AgregarSerie(destino, "z", stScatterPlot);
    for (int i = 0; i < destino.Count(); ++i)
      Marcar(*destino.getSerie(i), {0x51, 0x52, 0x53, 3, cuadrado, true, false});
  }
  ~CopiaDeFormatoDeSeries() override { G = nullptr; }

  // The choice is 0 for no series, 1 for pairing by name and 2 for pairing by position. Returns
  // the attributes of the target's series after the copy, in their order.
  std::vector<std::string> Copiar(int eleccion) {
    fuente.HerenciadeFormato.rgAtributosdeSeries = eleccion;
    destino.CopiarFormatoDelGrafico(&fuente);
    std::vector<std::string> a;
    for (int i = 0; i < destino.Count(); ++i) a.push_back(Atributos(*destino.getSerie(i)));
    return a;
  }

  TGrafico fuente;
  TGrafico destino;
};

TEST_F(CopiaDeFormatoDeSeries, PorNombresSoloConElMismoTipoYGanaLaUltima) {
  // Taken before any copy, because b and z must still have these attributes at the end.
  const std::string a = Atributos(*destino.getSerie(0));
  const std::string b = Atributos(*destino.getSerie(1));
  const std::string z = Atributos(*destino.getSerie(2));
  // Choice 0 is tried first on the same target: it must leave all three as they were, so the next
  // copy starts from the original state.
  EXPECT_EQ(Copiar(0), (std::vector<std::string>{a, b, z}));
  const std::vector<std::string> copiadas = Copiar(1);
  // Source series 0 and 2 are both named "a"; the brush 0x31 of the second must win over 0x11.
  EXPECT_EQ(copiadas[0], Atributos(*fuente.getSerie(2)));
  EXPECT_EQ(copiadas[1], b);
  EXPECT_EQ(copiadas[2], z);
}

TEST_F(CopiaDeFormatoDeSeries, PorOrdenCadaSerieTomaLaDeSuPosicionConSuTipo) {
  const std::string z = Atributos(*destino.getSerie(2));
  std::vector<std::string> esperadas;
  // The expected texts include the kind, so each target series has to take its source's kind too,
  // unlike the copy by name, which skips series of another kind.
  for (int i = 0; i < 3; ++i) esperadas.push_back(Atributos(*fuente.getSerie(i)));
  // The series at position 1 is a line series that becomes a scatter series.
  EXPECT_EQ(Copiar(2), esperadas);
  EXPECT_EQ(destino.getSerie(1)->FTipo, stScatterPlot);
  // Makes sure that the third series differed from its source beforehand, so the equality above
  // comes from the copy.
  EXPECT_NE(z, esperadas[2]);
}

TEST(CopiaDeFormatoDeSeriesLeyenda, SoloSiLaFuenteSeMuestraEnSuLeyenda) {
  struct Caso {
    bool bandera;
    int puntos;
    bool leyenda;
  };
  // The second case has the flag on but no points, so the series is not shown in its legend and
  // the copy receives false.
  for (const Caso& c : {Caso{true, 2, true}, Caso{true, 0, false}, Caso{false, 2, false}}) {
    G = nullptr;
    TGrafico fuente;
    TGrafico destino;
    AgregarSerie(fuente, "a", stScatterPlot, c.puntos);
    AgregarSerie(destino, "a", stScatterPlot);
    fuente.getSerie(0)->FLeyendaVisible = c.bandera;
    // The target starts with the opposite of the expected value, so a copy that did not touch the
    // flag would fail.
    destino.getSerie(0)->FLeyendaVisible = !c.leyenda;
    fuente.HerenciadeFormato = Ninguna();
    fuente.HerenciadeFormato.rgAtributosdeSeries = 2;
    destino.CopiarFormatoDelGrafico(&fuente);
    EXPECT_EQ(destino.getSerie(0)->FLeyendaVisible, c.leyenda) << c.bandera << c.puntos;
  }
}

// --- Links.

std::vector<TGrafico*> SeguidoresDe(const TGrafico& g) { return SeguidoresDeFormato(g); }

TEST(SubscripcionDeFormato, LosDosEnlacesVanAlPaso) {
  G = nullptr;
  // Destroyed in reverse order, so g3 goes while the g1 it still follows exists.
  TGrafico g0, g1, g2, g3;
  g2.SubsCribirAlFormatoDe(&g1);
  g3.SubsCribirAlFormatoDe(&g1);
  // The followers are listed in the order in which they subscribed.
  EXPECT_EQ(SeguidoresDe(g1), (std::vector<TGrafico*>{&g2, &g3}));
  // Following graph 0 leaves graph 1's followers.
  g2.SubsCribirAlFormatoDe(&g0);
  // A subscription is kept at both ends, the follower's pointer and the source's list. Changing
  // the source has to update three places: this pointer, the old list and the new one.
  EXPECT_EQ(g2.FEditorDeFormato, &g0);
  EXPECT_EQ(SeguidoresDe(g1), (std::vector<TGrafico*>{&g3}));
  EXPECT_EQ(SeguidoresDe(g0), (std::vector<TGrafico*>{&g2}));
  // Cancelling removes every entry of the graph, also one listed twice.
  g0.FSubscriptoresdeFormato.push_back(&g2);
  g2.CancelarSubscripcion();
  EXPECT_EQ(g2.FEditorDeFormato, nullptr);
  EXPECT_TRUE(SeguidoresDe(g0).empty());
  // Cancelling without a subscription changes nothing.
  g2.CancelarSubscripcion();
  EXPECT_EQ(SeguidoresDe(g1), (std::vector<TGrafico*>{&g3}));
  // The inherited options are those of the graph followed.
  g1.HerenciadeFormato = Solo("CbEjeX_Minimo");
  ASSERT_TRUE(HerenciaDeFormatoDe(g3).has_value());
  EXPECT_EQ(HerenciaDeFormatoDe(g3)->marcadas, std::vector<std::string>{"CbEjeX_Minimo"});
  // g1 is followed but follows nobody, so it has no inherited options, whatever its own are.
  EXPECT_FALSE(HerenciaDeFormatoDe(g1).has_value());
}

TEST(SubscripcionDeFormato, LasOpcionesDeUnGraficoNuevo) {
  // The options are copied out, since the temporary graph is gone at the end of this statement.
  const HerenciaDeFormato h = TGrafico().HerenciadeFormato;
  // These 13 and the 9 below make up the 22 options of the table in CadaOpcionSola. The names are
  // compared as text, so their spelling and capitals must stay exactly as they are.
  for (const char* marcada :
       {"CbEjeX_Decimales", "CbEjeX_Ticks", "CbEjeX_AtribEtiqueta", "CbEjeX_AtribEscala",
        "CbEjeX_AtribEje", "CbEjeY_Decimales", "CbEjeY_Ticks", "CbEjeY_AtribEtiqueta",
        "CbEjeY_AtribEscala", "CbEjeY_AtribEje", "cbLeyendaPosicon", "CbLeyendaAtribGenerales",
        "CbTituloAtribGenerales"})
    EXPECT_TRUE(h.Marcada(marcada)) << marcada;
  for (const char* libre :
       {"cbEjeX_Etiqueta", "CbEjeY_Etiqueta", "CbEjeX_Minimo", "CbEjeX_Maximo", "CbEjeY_Minimo",
        "CbEjeY_Maximo", "cbLeyendaNroColumnas", "cbTituloEtiqueta", "CbTituloPosicion"})
    EXPECT_FALSE(h.Marcada(libre)) << libre;
  EXPECT_EQ(h.rgAtributosdeSeries, 0);
  EXPECT_EQ(TGrafico().FEditorDeFormato, nullptr);
}

TEST(SubscripcionDeFormato, LiberarOVaciarUnGraficoSueltaTodosSusEnlaces) {
  G = nullptr;
  // The same chain, a and b following medio and medio following fuente, is cut in two ways: by
  // destroying the middle graph and by asking it to drop its links.
  for (const bool vaciar : {false, true}) {
    auto fuente = std::make_unique<TGrafico>();
    auto medio = std::make_unique<TGrafico>();
    auto a = std::make_unique<TGrafico>();
    auto b = std::make_unique<TGrafico>();
    medio->SubsCribirAlFormatoDe(fuente.get());
    a->SubsCribirAlFormatoDe(medio.get());
    b->SubsCribirAlFormatoDe(medio.get());
    if (vaciar)
      medio->CancelarSubscripciones();
    else
      medio.reset();
    // The link upwards goes too: otherwise fuente would keep a pointer to a graph that no longer
    // exists.
    EXPECT_TRUE(SeguidoresDe(*fuente).empty()) << vaciar;
    EXPECT_EQ(a->FEditorDeFormato, nullptr);
    EXPECT_EQ(b->FEditorDeFormato, nullptr);
    // Only in this round does medio still exist and can be asked for its followers.
    if (vaciar) {
      EXPECT_TRUE(SeguidoresDe(*medio).empty());
    }
  }
}

TEST(SubscripcionDeFormato, LeerUnGraficoLoVaciaDeSusEnlaces) {
  G = nullptr;
  TGraficos coleccion;
  TGrafico* fuente = coleccion.AddGrafico(std::make_unique<TGrafico>());
  TGrafico* lector = coleccion.AddGrafico(std::make_unique<TGrafico>());
  TGrafico* seguidor = coleccion.AddGrafico(std::make_unique<TGrafico>());
  AgregarSerie(*lector, "a", stScatterPlot);
  // The graph to be read sits in the middle, with a link in each direction, so that both kinds
  // have to be dropped.
  lector->SubsCribirAlFormatoDe(fuente);
  seguidor->SubsCribirAlFormatoDe(lector);
  const std::string archivo = RUTATEMPORAL + "formato.cgb";
  TGraficos::guardargrafico(*lector, archivo);
  // Reads the graph's own file back into it. The links go even though the content is the same,
  // since they belong to the graph in memory and not to what is read.
  coleccion.cargargrafico(*lector, archivo);
  EXPECT_TRUE(SeguidoresDe(*fuente).empty());
  EXPECT_EQ(lector->FEditorDeFormato, nullptr);
  EXPECT_EQ(seguidor->FEditorDeFormato, nullptr);
  // Cleared before the collection goes out of scope, so that no later test finds G pointing to one
  // of its graphs.
  G = nullptr;
}

// --- Drawing.

TEST(SubscripcionDeFormato, CadaDibujoDelSeguidorCopiaElFormatoActualDeSuFuente) {
  G = nullptr;
  auto fuente = Grafico(1);
  auto seguidor = Grafico(2);
  // Only the decimals are chosen, yet the background must follow as well, since it belongs to what
  // every copy takes.
  fuente->HerenciadeFormato = Solo("CbEjeX_Decimales");
  seguidor->SubsCribirAlFormatoDe(fuente.get());
  seguidor->Setundoactivo(false);
  seguidor->Show();
  // The follower was built with 2 decimals and takes the source's 1 on drawing; the subscription
  // alone has copied nothing that this test checks.
  EXPECT_EQ(seguidor->coordenadas->EjeX->LaEscala->GetDecimales(), 1);
  EXPECT_EQ(seguidor->FColor, fuente->FColor);
  // A later edit of the source reaches the follower at its next drawing.
  fuente->coordenadas->EjeX->LaEscala->SetDecimales(4);
  fuente->FColor = 0x123456;
  seguidor->Setundoactivo(false);
  seguidor->Show();
  EXPECT_EQ(seguidor->coordenadas->EjeX->LaEscala->GetDecimales(), 4);
  // While the source is the current graph (a follower drawn in a panel) nothing is copied,
  // until the follower's next drawing with another current graph.
  G = fuente.get();
  fuente->FColor = 0x654321;
  seguidor->Setundoactivo(false);
  seguidor->Show();
  // The colour is still that of the previous drawing, not the 0x654321 the source has now.
  EXPECT_EQ(seguidor->FColor, 0x123456u);
  G = nullptr;
  // The subscription outlives the skipped copy: once G is another value, the next drawing catches
  // up without subscribing again.
  seguidor->Setundoactivo(false);
  seguidor->Show();
  EXPECT_EQ(seguidor->FColor, 0x654321u);
}

}  // namespace format_copy_test
}  // namespace corvana
