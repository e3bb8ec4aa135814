// Renaming and describing the selected columns through the label dialog, and the copy of the
// table's structure to the clipboard.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtCore/QString>

#include "tests/support/clipboard_double.h"
#include <deque>
#include <optional>
#include <vector>

#include "data/table/grilla.h"
#include "data/table/label_dialog.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace label_editing_test {

using prueba::TablaDePrueba;
using prueba::UiDePrueba;

// What the user does in one dialog: the button, and what is typed or ticked before it.
struct Gesto {
  bool aceptar = true;
  std::optional<std::string> texto;
  std::optional<std::string> descripcion;
  std::optional<bool> sensible;
};

// What a dialog was filled with for one column.
struct Pedido {
  std::string etiqueta;
  std::string descripcion;
  int alto = 0;
  bool sensible = false;
  bool mostrarSensible = false;
};

struct Guion {
  std::deque<Gesto> gestos;  // when they run out, the user cancels
  std::vector<Pedido> pedidos;
  std::vector<std::string> titulos;
  int altoFinal = 0;
};

class DialogoGuionado final : public DialogoDeEtiqueta {
 public:
  explicit DialogoGuionado(Guion& guion) : guion_(guion) {}
  void Preparar(const std::string& etiqueta, const std::string& descripcion, int alto,
                bool sensible, bool mostrarSensible) override {
    guion_.pedidos.push_back({etiqueta, descripcion, alto, sensible, mostrarSensible});
    texto_ = etiqueta;
    descripcion_ = descripcion;
    sensible_ = sensible;
    guion_.altoFinal = alto;
  }
  bool Ejecutar() override {
    if (guion_.gestos.empty()) return false;
    const Gesto g = guion_.gestos.front();
    guion_.gestos.pop_front();
    texto_ = g.texto.value_or(texto_);
    descripcion_ = g.descripcion.value_or(descripcion_);
    sensible_ = g.sensible.value_or(sensible_);
    return g.aceptar;
  }
  std::string Texto() const override { return texto_; }
  std::string Descripcion() const override { return descripcion_; }
  bool Sensible() const override { return sensible_; }
  void FijarAlto(int alto) override { guion_.altoFinal = alto; }

 private:
  Guion& guion_;
  std::string texto_;
  std::string descripcion_;
  bool sensible_ = false;
};

// A table of labelled columns, all selected, with the scripted dialog installed.
struct Edicion {
  explicit Edicion(int columnas) : t(columnas, 3) {
    InstalarDialogoDeEtiqueta([this](const std::string& titulo) {
      guion.titulos.push_back(titulo);
      return std::make_unique<DialogoGuionado>(guion);
    });
    t->Setselection({1, 1, columnas, 3});
    t->SetEditada(false);
  }
  ~Edicion() { InstalarDialogoDeEtiqueta({}); }
  void Editar(std::deque<Gesto> gestos) {
    guion.gestos = std::move(gestos);
    t->EditarEtiquetas();
  }

  UiDePrueba ui;
  TablaDePrueba t;
  Guion guion;
};

TEST(EditarEtiquetas, UnDialogoPorColumnaVisibleDeLaSeleccion) {
  Edicion e(4);
  e.t->GragarDescripcion(2, "kg/ha");
  e.t->SetVisible(3, false);
  e.t.grilla.SetOptions(e.t.grilla.Options() | goEditing);
  e.Editar({Gesto{}, Gesto{}, Gesto{}});

  ASSERT_EQ(e.guion.titulos, std::vector<std::string>{"Etiqueta de columna"});
  ASSERT_EQ(e.guion.pedidos.size(), 3u);
  const std::string etiquetas[] = {"Columna1", "Columna2", "Columna4"};
  const int altos[] = {137, 323, 137};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(e.guion.pedidos[k].etiqueta, etiquetas[k]);
    EXPECT_EQ(e.guion.pedidos[k].alto, altos[k]) << etiquetas[k];
    EXPECT_FALSE(e.guion.pedidos[k].mostrarSensible);
  }
  EXPECT_EQ(e.guion.pedidos[1].descripcion, "kg/ha");
  EXPECT_TRUE(e.guion.gestos.empty());
  EXPECT_EQ(e.guion.altoFinal, 82);
  EXPECT_EQ(e.t.grilla.Options() & goEditing, 0u);
  // Confirming one's own label renames nothing and asks the selectors for nothing.
  EXPECT_EQ(e.t.grilla.Tag(), 0);
  EXPECT_TRUE(e.ui.ui.mensajes.empty());
}

TEST(EditarEtiquetas, UnNombreNuevoSeGrabaConSuDescripcionYEnsanchaLaColumna) {
  Edicion e(2);
  const int antes = e.t->getAnchoColumna(1);
  const int pinturas = e.t.grilla.pinturasDelDueno;
  e.Editar({Gesto{true, "Rendimiento de grano por parcela", "kg/ha\r\nseco", {}}});

  EXPECT_EQ(e.t->LeerEtiqueta(1), "Rendimiento de grano por parcela");
  EXPECT_EQ(e.t->leerDescripcion(1), "kg/ha\r\nseco");
  EXPECT_EQ(e.t->IndiceDe("rendimiento de grano por parcela", 2), 1);
  EXPECT_TRUE(e.t->FEditada);
  EXPECT_GT(e.t->getAnchoColumna(1), antes);
  EXPECT_EQ(e.t->getAnchoColumna(1), e.t.grilla.ColWidths(1));
  // The data window's next paint resets its variable selectors, which list the old label.
  EXPECT_EQ(e.t.grilla.Tag(), 1);
  EXPECT_GT(e.t.grilla.pinturasDelDueno, pinturas);
  // The second column got the Cancel that ends the walk; its label stays.
  EXPECT_EQ(e.guion.pedidos.size(), 2u);
  EXPECT_EQ(e.t->LeerEtiqueta(2), "Columna2");
  EXPECT_TRUE(e.ui.ui.mensajes.empty());
}

TEST(EditarEtiquetas, UnNombreYaUsadoOCasoSeRechazan) {
  const struct {
    std::string texto;
    bool rechazado;
  } casos[] = {
      {"Columna2", true},
      {"COLUMNA2", true},  // labels are told apart without regard to letter case
      {"Caso", true},      // the name of the row-number column
      {"caso", false},     // only "Caso" exactly stands for it
      {"CASO", false},
  };
  for (const auto& caso : casos) {
    Edicion e(2);
    e.Editar({Gesto{true, caso.texto, "nueva", {}}});
    EXPECT_EQ(e.t->LeerEtiqueta(1), caso.rechazado ? "Columna1" : caso.texto) << caso.texto;
    EXPECT_EQ(e.t->LeerEtiqueta(2), "Columna2") << caso.texto;
    // The description is stored before the name is looked up.
    EXPECT_EQ(e.t->leerDescripcion(1), "nueva") << caso.texto;
    if (caso.rechazado) {
      ASSERT_EQ(e.ui.ui.mensajes.size(), 1u) << caso.texto;
      EXPECT_EQ(e.ui.ui.mensajes[0].tipo, TipoMensaje::Error);
      EXPECT_EQ(e.ui.ui.mensajes[0].texto, "El nombre ya existe?");
    } else {
      EXPECT_TRUE(e.ui.ui.mensajes.empty()) << caso.texto;
    }
  }
}

TEST(EditarEtiquetas, UnCambioDeMayusculasSeAplicaAunqueSeCancele) {
  for (const bool aceptar : {true, false}) {
    Edicion e(3);
    e.Editar({Gesto{aceptar, "COLUMNA1", "no se guarda al cancelar", {}}, Gesto{}, Gesto{}});
    EXPECT_EQ(e.t->LeerEtiqueta(1), "COLUMNA1") << aceptar;
    EXPECT_TRUE(e.t->FEditada);
    EXPECT_TRUE(e.ui.ui.mensajes.empty());
    if (!aceptar) {
      // Cancel on the first of three columns ends the walk and keeps no description.
      EXPECT_EQ(e.guion.pedidos.size(), 1u);
      EXPECT_EQ(e.guion.gestos.size(), 2u);
      EXPECT_EQ(e.t->leerDescripcion(1), "");
    }
  }
}

TEST(EditarEtiquetas, LaSensibilidadAMayusculasSoloEnColumnasCategoricas) {
  for (const bool aceptar : {true, false}) {
    Edicion e(2);
    TColumnaGrilla* c = e.t->LeerColumnas(1);
    c->setTipoDato(tdCategoria);
    c->SetString(1, "alto");
    c->SetString(2, "Alto");
    c->SetString(3, "bajo");
    c->setcategoriasmodificadas(true);
    ASSERT_EQ(e.t->LeerCategorias(1).Count(), 3);
    e.Editar({Gesto{aceptar, {}, {}, false}, Gesto{}});

    EXPECT_TRUE(e.guion.pedidos[0].mostrarSensible);
    EXPECT_TRUE(e.guion.pedidos[0].sensible);
    EXPECT_FALSE(c->Atributos->getCaseSensitive()) << aceptar;
    EXPECT_EQ(e.t->LeerCategorias(1).Count(), 2) << aceptar;
    if (aceptar) {
      EXPECT_FALSE(e.guion.pedidos[1].mostrarSensible);
    }
  }
}

TEST(EditarEtiquetas, SinDialogoInstaladoNoHaceNada) {
  TablaDePrueba t(2, 1);
  t->Setselection({1, 1, 2, 1});
  t->SetEditada(false);
  t->EditarEtiquetas();
  EXPECT_EQ(t->LeerEtiqueta(1), "Columna1");
  EXPECT_FALSE(t->FEditada);
}

TEST(CopiarNombreyDescripciondeVariables, UnaLineaPorColumnaVisible) {
  UiDePrueba ui;
  TablaDePrueba t(5, 2);
  t->GrabarTipoDato(1, tdReal);
  t->GrabarEtiqueta(1, "peso");
  t->GragarDescripcion(1, "gramos\r\npor planta ");
  t->GrabarTipoDato(2, tdCategoria);
  t->GrabarTipoDato(3, tdfecha);
  t->SetVisible(3, false);
  t->GrabarTipoDato(4, tdIndefinido);
  t->GrabarTipoDato(5, tdEntero);
  // Lines typed here end in LF; the codes' legend of a type change joins with LF CR.
  t->GragarDescripcion(5, "uno\ndos\n\r0=a\r\n1=b");

  prueba::PortapapelesDePrueba portapapeles;
  t->CopiarNombreyDescripciondeVariables();
  EXPECT_EQ(portapapeles.LeerTexto(),
            "Etiqueta\tTipo\tDescripción\r\n"
            "peso\tNumérico\tgramos por planta\r\n"
            "Columna2\tCategórica\t\r\n"
            "Columna4\t\t\r\n"
            "Columna5\tNumérico\tuno dos  0=a 1=b\r\n");
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Informacion);
  EXPECT_EQ(ui.ui.mensajes[0].texto, "La estructura de la tabla fue copiada al portapapeles");

  t->SetVisible(3, true);
  t->CopiarNombreyDescripciondeVariables();
  const QString texto = QString::fromStdString(portapapeles.LeerTexto());
  EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 6);
  EXPECT_TRUE(texto.contains(QStringLiteral("Columna3\tFecha\t\r\n")));
}

}  // namespace label_editing_test
}  // namespace corvana
