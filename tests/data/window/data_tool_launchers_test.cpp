// The launchers of the data tools against recording dialogs: which table the operator gets,
// the selector number, the run, and what happens to the dialog and the window afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/analysis_services.h"
#include "data/data_management_services.h"
#include "data/table/clipboard.h"
#include "data/table/grilla.h"
#include "data/window/data_tool_launchers.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/clipboard_double.h"

namespace corvana {
namespace data_tool_launchers_test {

using Registro = std::vector<std::string>;

// The recorders in this file share one Registro by reference and append a short text on each call
// they note. Operator steps, dialog events and window callbacks thus land in a single sequence,
// and a test can check the order between objects by comparing one vector.
class OperadorQueAnota final : public OperadorDeAnalisis {
 public:
  explicit OperadorQueAnota(Registro& r) : r_(r) {}
  void setFuenteDatos(TGrilla* tabla) override {
    fuente = tabla;
    if (anotarFuente) *anotarFuente = tabla;
    r_.push_back("setFuenteDatos");
  }
  void Setnumerodeselector(int n) override {
    r_.push_back("Setnumerodeselector(" + std::to_string(n) + ")");
  }
  bool Ejecutar() override {
    r_.push_back("Ejecutar");
    return resultado;
  }
  TGrilla* fuente = nullptr;
  // Where the source is also noted, since a dialog the command releases is gone by the time
  // the test looks.
  TGrilla** anotarFuente = nullptr;
  bool resultado = true;

 private:
  Registro& r_;
};

// The log keeps two endings apart: "cerrado" comes from Cerrar and leaves the object alive,
// "liberado" comes from the destructor. The operator is a member, so it lives exactly as long as
// its dialog and must not be used after "liberado".
class DialogoQueAnota final : public DialogoDeOperador {
 public:
  explicit DialogoQueAnota(Registro& r) : r_(r), metodo(r) {}
  ~DialogoQueAnota() override { r_.push_back("liberado"); }
  OperadorDeAnalisis& Metodo() override { return metodo; }
  void FijarTitulo(const std::string& t) override { r_.push_back("titulo " + t); }
  void Cerrar() override { r_.push_back("cerrado"); }

 private:
  Registro& r_;

 public:
  OperadorQueAnota metodo;
};

// Its answer is copied in at construction, so changing the test's variable later has no effect on
// a dialog already made. The destructor notes nothing, so releasing one leaves no trace in the
// log.
class ModalQueAnota final : public DialogoModal {
 public:
  ModalQueAnota(Registro& r, int resultado) : r_(r), resultado_(resultado) {}
  int ShowModal() override {
    r_.push_back("ShowModal");
    return resultado_;
  }
  void Cerrar() override { r_.push_back("cerrado"); }

 private:
  Registro& r_;
  int resultado_;
};

// Only the non-modal showing is noted. If a launcher used ShowModal here, the entry would be
// missing and the comparison of the log would fail.
class CalculadoraQueAnota final : public VentanaCalculadora {
 public:
  explicit CalculadoraQueAnota(Registro& r) : r_(r) {}
  void Ocultar() override {}
  std::vector<std::string> Formulas() const override { return {}; }
  void FijarFormulas(const std::vector<std::string>&) override {}
  void MostrarPrimeraPagina() override {}
  int ShowModal() override { return ResultadoOK; }
  void MostrarNoModal() override { r_.push_back("MostrarNoModal"); }

 private:
  Registro& r_;
};

// Notes the column it is asked about and gives the same answer each time, so the log shows how
// many columns were offered before the command ended.
class CodigosQueAnotan final : public DialogoCodigosACategorias {
 public:
  CodigosQueAnotan(Registro& r, int resultado) : r_(r), resultado_(resultado) {}
  int Ejecutar(TGrilla&, int columna) override {
    r_.push_back("columna " + std::to_string(columna));
    return resultado_;
  }

 private:
  Registro& r_;
  int resultado_;
};

// Two separate tables let a test tell by address which one a launcher handed over: propia_ is set
// as the window's own, activa_ as lastdata. r_ is declared first and so destroyed last, because
// the dialogs write to it from their destructors.
class LanzadoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so it is emptied before this test installs its
    // own factories.
    RegistroDeGestion() = {};
    propia_->GrabarTipoDato(1, tdEntero);
    lastdata = activa_.tabla.get();
    ventana_.propia = propia_.tabla.get();
    ventana_.actualizarBarraEstado = [this] { r_.push_back("barra de estado"); };
    ventana_.ajustarAnchoVentana = [this](TGrilla& t) {
      r_.push_back(&t == activa_.tabla.get() ? "ancho de la activa" : "ancho de otra");
    };
    // The factory keeps the tools the program keeps for its run, and makes the others anew.
    RegistroDeGestion().DialogoDeHerramienta = [this](HerramientaDeDatos h) {
      const bool guardado = h == HerramientaDeDatos::TFSelectorDeCasosDialog ||
                            h == HerramientaDeDatos::TFRemuestreoDialog ||
                            h == HerramientaDeDatos::TFormUniqueDialog;
      // The first request for a tool inserts a null entry. Only the three kept tools ever fill it,
      // so for the others it stays null and each request builds a new dialog.
      std::shared_ptr<DialogoDeOperador>& kept = guardados_[h];
      if (guardado && kept) {
        ultimo_ = static_cast<DialogoQueAnota*>(kept.get());
        return kept;
      }
      auto d = std::make_shared<DialogoQueAnota>(r_);
      d->metodo.resultado = resultadoDelOperador_;
      // The pointer is written into the fixture, which outlives the dialog, so the source can
      // still be compared after the dialog is released.
      d->metodo.anotarFuente = &fuente_;
      ultimo_ = d.get();
      if (guardado) kept = d;
      // For a tool that isn't kept this is the only owner, so "liberado" is logged as soon as the
      // caller lets go. For a kept one the map holds a second reference and the dialog survives.
      return std::shared_ptr<DialogoDeOperador>(d);
    };
  }
  void TearDown() override {
    // Dialogs go while r_ still exists to take their last entries. The registry is emptied as
    // well, because factories set by a test capture locals of its body that are gone by now, and
    // the global table pointers must not outlast the fixture's tables.
    guardados_.clear();
    LiberarDialogosDeGestion();
    RegistroDeGestion() = {};
    lastdata = nullptr;
    GrillaCopiadaAlClipboard = nullptr;
  }
  void Lanzar(const char* comando) {
    // A failed ASSERT here leaves only this helper, not the calling test. It does keep the null
    // launcher from being run.
    const LanzadorDeHerramienta* l = LanzadorDe(comando);
    ASSERT_NE(l, nullptr) << comando;
    l->ejecutar(ventana_);
  }

  Registro r_;
  prueba::TablaDePrueba propia_{3, 2};
  prueba::TablaDePrueba activa_{3, 2};
  VentanaDelLanzador ventana_;
  bool resultadoDelOperador_ = true;
  DialogoQueAnota* ultimo_ = nullptr;  // compared, never read: a released dialog is gone
  TGrilla* fuente_ = nullptr;          // the source the last operator was given
  std::map<HerramientaDeDatos, std::shared_ptr<DialogoDeOperador>> guardados_;
};

TEST_F(LanzadoresTest, LasHerramientasDeOperador) {
  const Registro correr = {"setFuenteDatos", "Setnumerodeselector(3)", "Ejecutar"};
  // Appends the closing steps to a copy of the common run: mas({"cerrado"}) gives the three
  // operator calls followed by "cerrado".
  const auto mas = [&correr](std::initializer_list<std::string> despues) {
    Registro r = correr;
    r.insert(r.end(), despues);
    return r;
  };
  struct Caso {
    const char* comando;
    Registro esperado;
    bool conLaPropia = false;
  };
  const std::vector<Caso> casos = {
      {"ItemSeleccionarcasos", mas({"cerrado"}), true},
      {"ItemTransformar", mas({"liberado"})},
      {"ItemCrearVariablesDummy", mas({"liberado", "barra de estado"})},
      {"ItemRemuestreo", mas({"cerrado"})},
      {"ItemsConcatenarHorizontalmente", mas({"liberado"})},
      {"ItemPartircionartabla", mas({"liberado"})},
      {"ItemExtenderverticalmente", mas({"liberado", "ancho de la activa"})},
      {"ItemSeleccionarregistrosnicos", mas({"cerrado"})},
      {"ActionSepararCategorias", mas({"liberado"})},
      // The month converter works on the analyses selector.
      {"ItemConvertirMesANumero", {"setFuenteDatos", "Setnumerodeselector(1)", "Ejecutar", "liberado"}},
  };
  // The log and the noted source are reset for each command, so a launcher that sets no source
  // can't pass with the table left by the previous one.
  for (const Caso& c : casos) {
    r_.clear();
    fuente_ = nullptr;
    Lanzar(c.comando);
    EXPECT_EQ(r_, c.esperado) << c.comando;
    ASSERT_NE(ultimo_, nullptr);
    EXPECT_EQ(fuente_, c.conLaPropia ? propia_.tabla.get() : activa_.tabla.get())
        << c.comando;
  }
  r_.clear();
  Lanzar("ItemExpandirfilascomocolumnas");
  // Only the first entry is compared: the title has to be set before the operator receives its
  // source.
  EXPECT_EQ(r_.front(), "titulo Generar columnas por criterio de clasificación");
}

TEST_F(LanzadoresTest, UnaHerramientaGuardadaEsLaMismaLaSegundaVez) {
  Lanzar("ItemRemuestreo");
  DialogoQueAnota* primero = ultimo_;
  Lanzar("ItemRemuestreo");
  // Equal pointers alone would also hold if the second launch made no dialog at all; the two
  // closings counted below show that both runs took place.
  EXPECT_EQ(ultimo_, primero);
  // Closed after each run, never released by the command.
  EXPECT_EQ(std::count(r_.begin(), r_.end(), "cerrado"), 2);
  EXPECT_EQ(std::count(r_.begin(), r_.end(), "liberado"), 0);
}

TEST_F(LanzadoresTest, ElApiladoCanceladoNoEnsanchaLaVentana) {
  // Has to be set before launching, since the factory copies it into the operator when it builds
  // the dialog.
  resultadoDelOperador_ = false;
  Lanzar("ItemExtenderverticalmente");
  EXPECT_EQ(std::count(r_.begin(), r_.end(), "ancho de la activa"), 0);
}

TEST_F(LanzadoresTest, ElAdministradorDeVariablesSeGuardaYSeCierraTrasOK) {
  int creados = 0;
  int resultado = ResultadoCancelar;
  // The factory reads resultado at the moment it is called, so a dialog already kept goes on
  // giving its old answer.
  RegistroDeGestion().TFAdministracionDeVariablesDialog = [&] {
    ++creados;
    return std::make_unique<ModalQueAnota>(r_, resultado);
  };
  Lanzar("ActionAdministrarVariables");
  EXPECT_EQ(r_, (Registro{"ShowModal"}));
  // A fresh run of the program whose administrator answers OK.
  resultado = ResultadoOK;
  // Drops the kept dialog that answers Cancel. The next launch builds one that answers OK and the
  // third reuses it, which gives two creations for three launches.
  LiberarDialogosDeGestion();
  Lanzar("ActionAdministrarVariables");
  Lanzar("ActionAdministrarVariables");
  EXPECT_EQ(r_, (Registro{"ShowModal", "ShowModal", "cerrado", "ShowModal", "cerrado"}));
  EXPECT_EQ(creados, 2);
}

TEST_F(LanzadoresTest, LaUnionVerticalEsModalSinOperador) {
  RegistroDeGestion().TFConcatenarVerticalmenteDialog = [this] {
    return std::make_unique<ModalQueAnota>(r_, ResultadoOK);
  };
  Lanzar("ItemConcatenarVerticalmente");
  // The dialog answers OK and still no "cerrado" follows, unlike the variables administrator.
  EXPECT_EQ(r_, (Registro{"ShowModal"}));
  EXPECT_EQ(ultimo_, nullptr);  // no operator dialog was made
}

TEST_F(LanzadoresTest, FormulasEntregaLaCopiaPendienteYMuestraLaCalculadoraGuardada) {
  prueba::PortapapelesDePrueba portapapeles;
  int creadas = 0;
  RegistroDeGestion().TCalcularDialog = [&] {
    ++creadas;
    return std::make_unique<CalculadoraQueAnota>(r_);
  };
  // Leaves a copied cell pending, so that the launcher has something to deliver before the
  // calculator appears.
  activa_->GrabarTipoDato(1, tdEntero);
  activa_->grabarceldadirecta(Row(1), Col(1), "7");
  activa_->Setselection({1, 1, 1, 1});
  activa_->CopyToClipboard();
  Lanzar("ItemFormulas");
  // The pending grid is cleared and its text is now on the clipboard: the single cell "7" becomes
  // "7\r\n", with the row ended by a line break.
  EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr);
  ASSERT_TRUE(portapapeles.texto.has_value());
  EXPECT_EQ(*portapapeles.texto, "7\r\n");
  Lanzar("ItemFormulas");
  EXPECT_EQ(r_, (Registro{"MostrarNoModal", "MostrarNoModal"}));
  EXPECT_EQ(creadas, 1);
}

TEST_F(LanzadoresTest, CodigosACategoriasUnaVezPorColumnaNumericaVisible) {
  int resultado = ResultadoOK;
  RegistroDeGestion().TFCodigosACategoriasDialog = [&] {
    return std::make_unique<CodigosQueAnotan>(r_, resultado);
  };
  // Five columns, all selected: 2 is left out for being a category and 4 for being hidden, which
  // leaves 1, 3 and 5.
  prueba::TablaDePrueba t(5, 2);
  t->GrabarTipoDato(1, tdEntero);
  t->GrabarTipoDato(2, tdCategoria);
  t->GrabarTipoDato(3, tdReal);
  t->GrabarTipoDato(4, tdReal);
  t->SetVisible(4, false);
  t->GrabarTipoDato(5, tdEntero);
  t->Setselection({1, 1, 5, 2});
  lastdata = t.tabla.get();
  Lanzar("ActionAsignandocategorasporvalores");
  EXPECT_EQ(r_, (Registro{"columna 1", "columna 3", "columna 5", "barra de estado"}));
  // Cancel on the first ends the command.
  r_.clear();
  // The factory gives this answer only to a dialog built from now on. A dialog kept from the first
  // launch would still say OK and log columns 1, 3 and 5.
  resultado = ResultadoCancelar;
  Lanzar("ActionAsignandocategorasporvalores");
  // The status bar is refreshed after a cancelled run too.
  EXPECT_EQ(r_, (Registro{"columna 1", "barra de estado"}));
}

TEST_F(LanzadoresTest, SinFabricaElLanzadorNoEstaDisponible) {
  // Here the fixture's dialog factory is set but HayDialogoDe is not, and that is enough for these
  // launchers to be available.
  for (const LanzadorDeHerramienta& l : LanzadoresDeHerramientas()) {
    if (l.comando == "ItemSeleccionarcasos" || l.comando == "ItemTransformar") {
      EXPECT_TRUE(l.disponible()) << l.comando;
    }
  }
  // A factory that makes only some tools' dialogs offers only their launchers.
  RegistroDeGestion().HayDialogoDe = [](HerramientaDeDatos h) {
    return h == HerramientaDeDatos::TFTransformdialog;
  };
  EXPECT_TRUE(LanzadorDe("ItemTransformar")->disponible());
  for (const char* comando : {"ItemSeleccionarcasos", "ItemRemuestreo", "ItemCrearVariablesDummy",
                              "ItemExtenderverticalmente", "ItemSeleccionarregistrosnicos"})
    EXPECT_FALSE(LanzadorDe(comando)->disponible()) << comando;
  RegistroDeGestion() = {};
  for (const LanzadorDeHerramienta& l : LanzadoresDeHerramientas()) {
    EXPECT_FALSE(l.disponible()) << l.comando;
    l.ejecutar(ventana_);  // runs nothing, and nothing fails
  }
  // Only operator runs and modal showings are ruled out; another note in the log, such as a status
  // bar refresh, would not fail the test.
  EXPECT_EQ(std::count(r_.begin(), r_.end(), "Ejecutar"), 0);
  EXPECT_EQ(std::count(r_.begin(), r_.end(), "ShowModal"), 0);
}

}  // namespace data_tool_launchers_test
}  // namespace corvana
