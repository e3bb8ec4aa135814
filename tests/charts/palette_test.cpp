// The palette: its 30 entries as they are tabled, the colour dialog behind the entry for a
// new colour, the names of the entries beyond the table, the series colours by number and
// the colour menus filled from it.
#include "charts/palette.h"

#include <gtest/gtest.h>

#include <QtWidgets/QMenu>
#include <array>
#include <optional>
#include <string>

#include "charts/series.h"
#include "core/ui/qt_color.h"

namespace corvana {
namespace palette_test {

struct Entrada {
  const char* nombre;
  TColor color;
};

constexpr std::array<Entrada, 30> kTabla = {{
    {"negro", 0x000000},     {"rojo1", 0x0000FF},     {"azul1", 0xFF0000},
    {"amarillo1", 0x80FFFF}, {"verde1", 0x80FF80},    {"gris1", 0xDDDDDD},
    {"rojo2", 0x8080FF},     {"azul2", 0xC08000},     {"amarillo2", 0x00FFFF},
    {"verde2", 0xC0EDB8},    {"gris2", 0xC0C0C0},     {"rojo3", 0x8000FF},
    {"azul3", 0xC16590},     {"amarillo3", 0x00E6E6}, {"verde3", 0x5ACE46},
    {"gris3", 0xB3B3B3},     {"rojo4", 0x4080FF},     {"azul4", 0xA00000},
    {"amarillo4", 0x00CECE}, {"verde4", 0x00A200},    {"gris4", 0xA3A3A3},
    {"rojo5", 0xC080FF},     {"azul5", 0x800080},     {"amarillo1", 0x80FFFF},
    {"verde5", 0x808000},    {"gris5", 0x808080},     {"rojo6", 0xFF80FF},
    {"blanco", 0xFFFFFF},    {"Paleta", 0x000000},    {"La Serie", 0x000000},
}};

// A colour dialog that answers from a script and counts how often it is asked.
struct DialogoDePrueba {
  std::optional<TColor> respuesta;
  int veces = 0;
  // The colour the dialog was last opened at.
  std::optional<TColor> inicial;
  TDialogoDeColor Funcion() {
    return [this](TColor abierto) {
      ++veces;
      inicial = abierto;
      return respuesta;
    };
  }
};

TEST(Paleta, TreintaEntradasConSusNombresYColores) {
  const TPaleta paleta;
  ASSERT_EQ(paleta.Count(), 30);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(paleta.Strings(i), "");
    EXPECT_EQ(paleta.Objeto(i)->name, kTabla[i].nombre);
    EXPECT_EQ(paleta.Objeto(i)->Color, kTabla[i].color);
    if (i < 28) {
      EXPECT_EQ(paleta.Getname(i), kTabla[i].nombre);
      EXPECT_EQ(paleta.Getcolor(i), kTabla[i].color);
    }
  }
  // Red, green and blue of an entry as the table lists them: "azul3" is 144, 101, 193.
  const QColor azul3 = QColorDe(paleta.Getcolor(12));
  EXPECT_EQ(azul3, QColor(144, 101, 193));
}

TEST(Paleta, ColoresYNombresFueraDeLaTabla) {
  DialogoDePrueba dialogo;
  const TPaleta paleta(dialogo.Funcion());
  EXPECT_EQ(paleta.Getcolor(-1), clWhite);
  EXPECT_EQ(paleta.Getcolor(29), clBlack);
  EXPECT_EQ(paleta.Getcolor(30), clBlack);
  EXPECT_EQ(dialogo.veces, 0);
  EXPECT_EQ(paleta.Getname(28), "nuevo");
  EXPECT_EQ(paleta.Getname(29), "de la serie");
  EXPECT_EQ(paleta.Getname(30), "clblack");
  EXPECT_EQ(paleta.Getname(-1), "clblack");
}

TEST(Paleta, ElColorNuevoLoEligeElDialogoYCancelarDaBlanco) {
  DialogoDePrueba dialogo;
  const TPaleta paleta(dialogo.Funcion());
  dialogo.respuesta = 0x123456;
  EXPECT_EQ(paleta.Getcolor(28), 0x123456u);
  // A cancel after a choice gives white, not the colour chosen before.
  dialogo.respuesta = std::nullopt;
  EXPECT_EQ(paleta.Getcolor(28), clWhite);
  EXPECT_EQ(dialogo.veces, 2);
  // The dialog opens at the colour being changed; white when the caller names none.
  EXPECT_EQ(dialogo.inicial, clWhite);
  paleta.Getcolor(28, 0x0080C0);
  EXPECT_EQ(dialogo.inicial, TColor(0x0080C0));
  // An entry of the palette asks nothing.
  paleta.Getcolor(3, 0x111111);
  EXPECT_EQ(dialogo.veces, 3);
}

TEST(Paleta, LasPaletasDeLosGraficosPreguntanAlDialogoInstalado) {
  DialogoDePrueba dialogo;
  const TPaleta paleta;
  // Without a dialog every choice is a cancel.
  EXPECT_EQ(paleta.Getcolor(28), clWhite);
  dialogo.respuesta = 0x00A0B0;
  InstalarDialogoDeColor(dialogo.Funcion());
  EXPECT_EQ(paleta.Getcolor(28), 0x00A0B0u);
  InstalarDialogoDeColor({});
  EXPECT_EQ(paleta.Getcolor(28), clWhite);
  EXPECT_EQ(dialogo.veces, 1);
}

TEST(Paleta, LasSeriesRecorrenLasEntradasUnoAVeintiseis) {
  const TPaleta paleta;
  for (int k = 0; k < 80; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(TSerie::getpaleta(k), paleta.Getcolor(k % 26 + 1));
    EXPECT_NE(TSerie::getpaleta(k), clBlack);
    EXPECT_NE(TSerie::getpaleta(k), clWhite);
  }
  EXPECT_EQ(TSerie::getpaleta(0), 0x0000FFu);
  EXPECT_EQ(TSerie::getpaleta(26), 0x0000FFu);
  // Entry 23 repeats entry 3: series 2 and 22 share "amarillo1".
  EXPECT_EQ(TSerie::getpaleta(22), TSerie::getpaleta(2));
}

TEST(Paleta, ElMenuDeColoresTieneTreintaItems) {
  const TPaleta paleta;
  QMenu menu;
  menu.addAction("viejo 1");
  menu.addAction("viejo 2");
  QAction* ajena = new QAction("ajena", nullptr);
  menu.addAction(ajena);
  int pulsado = -1;
  paleta.ActualizarMenu(menu, [&pulsado](int i) { pulsado = i; });
  paleta.ActualizarMenu(menu, [&pulsado](int i) { pulsado = i; });
  const QList<QAction*> items = menu.actions();
  ASSERT_EQ(items.size(), 30);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    const std::string nombre = i == 28 ? "nuevo" : i == 29 ? "de la serie" : kTabla[i].nombre;
    EXPECT_EQ(items[i]->text().toStdString(), nombre + "**");
    EXPECT_EQ(items[i]->data().toInt(), i);
    const QImage muestra = items[i]->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(muestra.isNull());
    EXPECT_EQ(TColorDe(muestra.pixelColor(8, 8)), kTabla[i].color);
  }
  items[5]->trigger();
  EXPECT_EQ(pulsado, 5);
  // A sub-item the menu did not make leaves it, but stays its owner's.
  EXPECT_FALSE(menu.actions().contains(ajena));
  delete ajena;
}

}  // namespace palette_test
}  // namespace corvana
