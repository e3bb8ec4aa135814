// The page plan of a printed table, without a printer: the page geometry, the printed range,
// the colours and fonts of the cells, where texts go, and how a large table is cut into pages.
#include "data/window/print_plan.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace print_plan_test {

using prueba::TablaDePrueba;

// A canvas of the given resolution to measure fonts on, as a printer of that resolution
// measures them.
QImage LienzoDe(int ppp) {
  QImage lienzo(1, 1, QImage::Format_RGB32);
  const int puntosPorMetro = static_cast<int>(std::lround(ppp / 0.0254));
  lienzo.setDotsPerMeterX(puntosPorMetro);
  lienzo.setDotsPerMeterY(puntosPorMetro);
  return lienzo;
}

// Measures that need no font: "A" is 10 pixels high and 8 wide, every character 6 wide.
// It counts what it is asked to measure.
class MedidorFijo final : public MedidorDeImpresion {
 public:
  int AltoDeA() const override { return 10; }
  int AnchoDeA() const override { return 8; }
  int Ancho(LetraDeImpresion letra, const std::string& texto) const override {
    ++medidos[{letra, texto}];
    return 6 * static_cast<int>(texto.size());
  }
  mutable std::map<std::pair<LetraDeImpresion, std::string>, int> medidos;
};

// An 800 x 600 page at the window's resolution: left margin 100, grid top 75, right limit
// 750; with the fixed measures rows are 15 high, half a letter is 4, 31 rows per page.
constexpr PaginaDeImpresora kPaginaChica{800, 600, 96, 96};

// The texts of a page's cells, column by column, the header first.
std::map<int, std::vector<std::string>> TextosPorColumna(const PaginaImpresa& p) {
  std::map<int, std::vector<std::string>> textos;
  for (const CeldaImpresa& c : p.celdas) textos[c.columna].push_back(c.texto.texto);
  return textos;
}

const CeldaImpresa& CeldaDe(const PaginaImpresa& p, int fila, int columna) {
  for (const CeldaImpresa& c : p.celdas)
    if (c.fila == fila && c.columna == columna) return c;
  throw std::out_of_range("the page has no such cell");
}

// A table of `filas` rows whose cells read "f<i>c<j>".
void Llenar(TablaDePrueba& t, int filas) {
  t->GrabarNroRegistros(filas);
  for (int j = 1; j <= t->LeerNroCampos(); ++j)
    for (int i = 1; i <= filas; ++i)
      t->GrabarCelda(Row{i}, Col{j}, "f" + std::to_string(i) + "c" + std::to_string(j));
}

TEST(PlanDeImpresion, LaGeometriaDeUnaPaginaDe600PuntosPorPulgada) {
  TablaDePrueba t(2, 3);
  t->FFont = QFont("DejaVu Sans", 10);
  t->SetAnchoColumna(0, 40);
  t->SetAnchoColumna(1, 64);
  t->SetAnchoColumna(2, 100);
  const QImage lienzo = LienzoDe(600);
  const MedidasDeFuente medidas(t->FFont, lienzo);
  const PlanDeImpresion plan(*t, false, {4960, 7016, 600, 96}, medidas);

  // The expected values come from the font's own metrics at the table's full size.
  const QFontMetrics completa(QFont("DejaVu Sans", 10), &lienzo);
  const int altoDeFila = static_cast<int>(std::nearbyint(1.5 * completa.height()));
  const int mediaLetra = completa.horizontalAdvance("A") / 2;
  const GeometriaDeImpresion& g = plan.Geometria();
  const struct {
    const char* nombre;
    int valor;
    int esperado;
  } casos[] = {
      {"margen izquierdo PW/8", g.margenIzquierdo, 620},
      {"arriba de la grilla PH/8", g.arribaDeLaGrilla, 877},
      {"limite derecho PW - (PW/8)/2", g.limiteDerecho, 4650},
      {"alto de fila", g.altoDeFila, altoDeFila},
      {"media letra", g.mediaLetra, mediaLetra},
      {"filas por pagina", g.filasPorPagina, (7016 - 2 * 877) / altoDeFila + 1},
      {"titulo x", g.tituloX, 620},
      {"titulo y", g.tituloY, 877 - 2 * altoDeFila},
      {"numero x PW - PW/15", g.numeroX, 4960 - 330},
      {"numero y PH - PH/20", g.numeroY, 7016 - 350},
  };
  for (const auto& c : casos) EXPECT_EQ(c.valor, c.esperado) << c.nombre;
  EXPECT_GT(altoDeFila, 0);

  // Column widths scale by 600 / 96 = 6.25: 40 -> 250, 64 -> 400, 100 -> 625.
  const PaginaImpresa p = plan.Pagina(0);
  EXPECT_EQ(
      CeldaDe(p, 0, 0).rectangulo,
      (RectanguloDeImpresion{620 + mediaLetra, 877, 620 + 250 - mediaLetra, 877 + altoDeFila}));
  EXPECT_EQ(CeldaDe(p, 0, 1).rectangulo.izquierda, 620 + 250 + mediaLetra);
  EXPECT_EQ(CeldaDe(p, 2, 2).rectangulo,
            (RectanguloDeImpresion{620 + 650 + mediaLetra, 877 + 2 * altoDeFila,
                                   620 + 650 + 625 - mediaLetra, 877 + 3 * altoDeFila}));
  EXPECT_EQ(plan.Paginas(), 1);
}

TEST(PlanDeImpresion, ElRangoEsLaSeleccionOTodaLaTablaSinLasColumnasOcultas) {
  TablaDePrueba t(4, 15);
  Llenar(t, 15);
  t->SetFilaSeleccionada(11, false);
  const MedidorFijo medidas;

  t->Setselection({2, 10, 3, 12});
  const PlanDeImpresion seleccion(*t, true, kPaginaChica, medidas);
  EXPECT_EQ(seleccion.Columnas(), (std::vector<int>{0, 2, 3}));
  ASSERT_EQ(seleccion.Paginas(), 1);
  auto textos = TextosPorColumna(seleccion.Pagina(0));
  EXPECT_EQ(textos[0], (std::vector<std::string>{"Caso", "10", "(11)", "12"}));
  EXPECT_EQ(textos[2], (std::vector<std::string>{"Columna2", "f10c2", "f11c2", "f12c2"}));
  EXPECT_EQ(textos[3], (std::vector<std::string>{"Columna3", "f10c3", "f11c3", "f12c3"}));
  EXPECT_EQ(textos.size(), 3u);

  const PlanDeImpresion todo(*t, false, kPaginaChica, medidas);
  EXPECT_EQ(todo.Columnas(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(todo.PrimeraFila(), 1);
  EXPECT_EQ(todo.UltimaFila(), 15);
  EXPECT_EQ(TextosPorColumna(todo.Pagina(0))[1].back(), "f15c1");

  // A hidden column inside the range is not printed, with or without the selection.
  t->SetVisible(3, false);
  t->Setselection({2, 10, 4, 12});
  EXPECT_EQ(PlanDeImpresion(*t, true, kPaginaChica, medidas).Columnas(),
            (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(PlanDeImpresion(*t, false, kPaginaChica, medidas).Columnas(),
            (std::vector<int>{0, 1, 2, 4}));
}

TEST(PlanDeImpresion, ColoresYLetrasEnOrdenDePrecedencia) {
  TablaDePrueba t(3, 4);
  Llenar(t, 4);
  t->LeerColumnas(1)->Atributos->color = 0x0000FF;  // red
  t->LeerColumnas(3)->Atributos->color = 0x000000;  // mixes to black
  t->SetColorFila(4, 0x00FF00);
  t->Setcolor(4, 1, 0xFF0000);
  t->SetFilaSeleccionada(2, false);
  t->FSeleccionParaCortar = {2, 2, 2, 3};  // column 2, rows 2 and 3
  const MedidorFijo medidas;
  const PlanDeImpresion plan(*t, false, kPaginaChica, medidas);
  const PaginaImpresa p = plan.Pagina(0);

  const TColor gris = 0x808080;
  const TColor negro = 0x000000;
  const struct {
    const char* caso;
    int fila, columna;
    TColor fondo, letra;
    LetraDeImpresion estilo;
  } casos[] = {
      {"fila inactiva", 2, 1, 0xC8C8F0, gris, LetraDeImpresion::Normal},
      {"fila inactiva antes que la marca de cortar", 2, 2, 0xC8C8F0, gris,
       LetraDeImpresion::Normal},
      {"numero de caso de una fila inactiva", 2, 0, 0xC8C8F0, gris, LetraDeImpresion::Normal},
      {"celda marcada para cortar", 3, 2, 0xF5F5F5, gris, LetraDeImpresion::Cursiva},
      // Red column, white row, white cell: 0.6 red + 0.4 white = $6666FF, then half white.
      {"colores mezclados", 1, 1, 0xB2B2FF, negro, LetraDeImpresion::Normal},
      // Red column with a green row: $006699 by 0.6; then half a blue cell, halves to even.
      {"columna, fila y celda", 4, 1, 0x80334C, negro, LetraDeImpresion::Normal},
      {"mezcla negra con letra blanca", 1, 3, negro, clWhite, LetraDeImpresion::Normal},
      {"celda sin colores", 1, 2, clWhite, negro, LetraDeImpresion::Normal},
      {"encabezado", 0, 1, 0xE6E6E6, negro, LetraDeImpresion::Negrita},
      {"encabezado de los casos", 0, 0, 0xE6E6E6, negro, LetraDeImpresion::Negrita},
      {"numero de caso", 1, 0, 0xE6E6E6, negro, LetraDeImpresion::Normal},
  };
  for (const auto& c : casos) {
    const CeldaImpresa& celda = CeldaDe(p, c.fila, c.columna);
    EXPECT_EQ(celda.fondo, c.fondo) << c.caso << std::hex << " got " << celda.fondo;
    EXPECT_EQ(celda.color, c.letra) << c.caso;
    EXPECT_EQ(celda.texto.letra, c.estilo) << c.caso;
  }
  EXPECT_EQ(p.titulo.letra, LetraDeImpresion::Titulo);
  EXPECT_EQ(p.numeroDePagina.letra, LetraDeImpresion::Normal);
}

TEST(PlanDeImpresion, LasLetrasSonLaDeLaTablaDosPuntosMenores) {
  const QFont tabla("DejaVu Sans", 12);
  const struct {
    LetraDeImpresion letra;
    bool completa;
    int puntos;
    bool negrita, cursiva, subrayada;
  } casos[] = {
      {LetraDeImpresion::Normal, false, 10, false, false, false},
      {LetraDeImpresion::Negrita, false, 10, true, false, false},
      {LetraDeImpresion::Cursiva, false, 10, false, true, false},
      {LetraDeImpresion::Titulo, false, 10, true, false, true},
      {LetraDeImpresion::Normal, true, 12, false, false, false},
  };
  for (const auto& c : casos) {
    const QFont f = FuenteDeImpresion(tabla, c.letra, c.completa);
    EXPECT_EQ(f.family(), tabla.family());
    EXPECT_EQ(f.pointSize(), c.puntos);
    EXPECT_EQ(f.bold(), c.negrita);
    EXPECT_EQ(f.italic(), c.cursiva);
    EXPECT_EQ(f.underline(), c.subrayada);
  }
}

TEST(PlanDeImpresion, ElTextoSeUbicaPorLaAlineacion) {
  TablaDePrueba t(3, 1);
  t->FFont = QFont("DejaVu Sans", 10);
  t->GrabarCelda(Row{1}, Col{1}, "izq");
  t->GrabarTipoDato(2, tdReal);
  t->GrabarDecimales(2, 2);
  t->GrabarCelda(Row{1}, Col{2}, "3.5");
  t->GrabarCelda(Row{1}, Col{3}, "centro");
  t->GrabarAlineacion(1, taLeftJustify);
  t->GrabarAlineacion(3, taCenter);
  ASSERT_EQ(t->LeerAlineacion(2), taRightJustify);  // a real column
  for (int j = 0; j <= 3; ++j) t->SetAnchoColumna(j, 80);
  const QImage lienzo = LienzoDe(600);
  const MedidasDeFuente medidas(t->FFont, lienzo);
  const PlanDeImpresion plan(*t, false, {4960, 7016, 600, 96}, medidas);
  const PaginaImpresa p = plan.Pagina(0);

  const QFontMetrics normal(QFont("DejaVu Sans", 8), &lienzo);
  QFont negrita("DejaVu Sans", 8);
  negrita.setBold(true);
  const QFontMetrics encabezado(negrita, &lienzo);
  const int media = plan.Geometria().mediaLetra;
  const struct {
    const char* caso;
    int fila, columna;
    TAlignment alineacion;
  } casos[] = {
      {"izquierda", 1, 1, taLeftJustify}, {"derecha", 1, 2, taRightJustify},
      {"centro", 1, 3, taCenter},         {"encabezado centrado", 0, 2, taCenter},
      {"caso centrado", 1, 0, taCenter},
  };
  for (const auto& c : casos) {
    const CeldaImpresa& celda = CeldaDe(p, c.fila, c.columna);
    const RectanguloDeImpresion& r = celda.rectangulo;
    // Widths are of the text followed by one blank, in the cell's font.
    const int w = (c.fila == 0 ? encabezado : normal)
                      .horizontalAdvance(QString::fromStdString(celda.texto.texto) + " ");
    const int esperado = c.alineacion == taLeftJustify ? r.izquierda + 2
                         : c.alineacion == taRightJustify
                             ? r.derecha - w
                             : r.izquierda + (r.derecha - r.izquierda - w) / 2;
    EXPECT_EQ(celda.texto.x, esperado) << c.caso;
    EXPECT_EQ(celda.texto.y, r.arriba + media) << c.caso;
    // Cells are inset by half a letter within their 80 x 6.25 = 500 pixel column.
    EXPECT_EQ(r.derecha - r.izquierda, 500 - 2 * media) << c.caso;
  }
}

TEST(PlanDeImpresion, UnaTablaGrandeSeCortaEnBandasYPaginasConLaCabeceraRepetida) {
  // Case column 64 wide, then ten columns 100 wide: five fit beside the case column in
  // [100, 750], the other five on a second page; 40 rows make two bands of 31 and 9.
  TablaDePrueba t(10, 40);
  Llenar(t, 40);
  t->FNombreTabla = "ensayo";
  t->SetAnchoColumna(0, 64);
  for (int j = 1; j <= 10; ++j) t->SetAnchoColumna(j, 100);
  const MedidorFijo medidas;
  const PlanDeImpresion plan(*t, false, kPaginaChica, medidas);
  ASSERT_EQ(plan.Geometria().filasPorPagina, 31);
  EXPECT_EQ(plan.Bandas(), 2);
  EXPECT_EQ(plan.PaginasPorBanda(), 2);
  ASSERT_EQ(plan.Paginas(), 4);

  const struct {
    std::vector<int> columnas;
    std::string primera, ultima;  // texts of the first column's first and last data cell
  } esperadas[] = {
      {{0, 1, 2, 3, 4, 5}, "1", "31"},
      {{6, 7, 8, 9, 10}, "f1c6", "f31c6"},
      {{0, 1, 2, 3, 4, 5}, "32", "40"},
      {{6, 7, 8, 9, 10}, "f32c6", "f40c6"},
  };
  for (int k = 0; k < 4; ++k) {
    const PaginaImpresa p = plan.Pagina(k);
    const auto& e = esperadas[k];
    EXPECT_EQ(p.numero, k + 1);
    EXPECT_EQ(p.numeroDePagina.texto, std::to_string(k + 1));
    EXPECT_EQ(p.titulo.texto, "ensayo");
    EXPECT_EQ(p.titulo.x, 100);
    EXPECT_EQ(p.titulo.y, 75 - 30);
    EXPECT_EQ(p.numeroDePagina.x, 800 - 53);
    EXPECT_EQ(p.numeroDePagina.y, 600 - 30);
    auto textos = TextosPorColumna(p);
    std::vector<int> columnas;
    for (const auto& [j, _] : textos) columnas.push_back(j);
    EXPECT_EQ(columnas, e.columnas) << "page " << k + 1;
    const auto& primera = textos[e.columnas.front()];
    EXPECT_EQ(primera[1], e.primera) << "page " << k + 1;
    EXPECT_EQ(primera.back(), e.ultima) << "page " << k + 1;
    // Every page starts its columns at the left margin, with the header row at the top.
    const CeldaImpresa& c = CeldaDe(p, 0, e.columnas.front());
    EXPECT_EQ(c.rectangulo.izquierda, 100 + 4);
    EXPECT_EQ(c.rectangulo.arriba, 75);
  }
  // Row 31, the last of the first band, lies 31 rows below the header.
  EXPECT_EQ(CeldaDe(plan.Pagina(0), 31, 1).rectangulo.arriba, 75 + 31 * 15);
}

TEST(PlanDeImpresion, UnaColumnaMasAnchaQueLaLineaVaRecortadaAUnaPaginaNueva) {
  TablaDePrueba t(3, 2);
  Llenar(t, 2);
  t->SetAnchoColumna(0, 64);
  t->SetAnchoColumna(1, 100);
  t->SetAnchoColumna(2, 1000);
  t->SetAnchoColumna(3, 100);
  const MedidorFijo medidas;
  const PlanDeImpresion plan(*t, false, kPaginaChica, medidas);
  ASSERT_EQ(plan.Paginas(), 3);  // no empty page between them
  EXPECT_EQ(TextosPorColumna(plan.Pagina(0)).size(), 2u);
  const PaginaImpresa ancha = plan.Pagina(1);
  ASSERT_EQ(TextosPorColumna(ancha).size(), 1u);
  EXPECT_EQ(CeldaDe(ancha, 1, 2).rectangulo.izquierda, 100 + 4);
  EXPECT_EQ(CeldaDe(ancha, 1, 2).rectangulo.derecha, 750);
  EXPECT_EQ(CeldaDe(plan.Pagina(2), 1, 3).rectangulo.izquierda, 100 + 4);

  // The wide column first on its page stays there: a page is started only for the next.
  t->SetVisible(1, false);
  t->SetAnchoColumna(0, 1000);
  const PlanDeImpresion primeraAncha(*t, false, kPaginaChica, medidas);
  EXPECT_EQ(primeraAncha.Paginas(), 3);
  EXPECT_EQ(CeldaDe(primeraAncha.Pagina(0), 0, 0).rectangulo.derecha, 750);
}

TEST(PlanDeImpresion, UnRangoSinFilasImprimeUnaPaginaConLaCabeceraYLosNombres) {
  TablaDePrueba t(2, 3);
  Llenar(t, 3);
  t->Setselection({1, 5, 2, 6});  // below the last row
  const MedidorFijo medidas;
  const PlanDeImpresion plan(*t, true, kPaginaChica, medidas);
  ASSERT_EQ(plan.Paginas(), 1);
  const PaginaImpresa p = plan.Pagina(0);
  for (const CeldaImpresa& c : p.celdas) EXPECT_EQ(c.fila, 0);
  EXPECT_EQ(p.celdas.size(), 3u);
  EXPECT_EQ(p.numeroDePagina.texto, "1");
}

TEST(PlanDeImpresion, CadaTextoSeMideUnaSolaVezEnCadaLetra) {
  TablaDePrueba t(3, 100);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 100; ++i) t->GrabarCelda(Row{i}, Col{j}, i % 2 ? "si" : "no");
  const MedidorFijo medidas;
  const PlanDeImpresion plan(*t, false, kPaginaChica, medidas);
  ASSERT_EQ(plan.Paginas(), 4);
  for (int k = 0; k < plan.Paginas(); ++k) plan.Pagina(k);
  for (const auto& [texto, veces] : medidas.medidos) EXPECT_EQ(veces, 1) << texto.second;
  EXPECT_EQ(medidas.medidos.count({LetraDeImpresion::Normal, "si "}), 1u);
  EXPECT_EQ(medidas.medidos.count({LetraDeImpresion::Negrita, "Caso "}), 1u);
}

}  // namespace print_plan_test
}  // namespace corvana
