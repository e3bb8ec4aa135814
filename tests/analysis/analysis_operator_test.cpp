// The analysis operator: a run with and without the selector, the result header, every
// failure path with its one box, partitions, the selector's configuration, the choice of
// selector, help, and copies of an operator.
#include "analysis/analysis_operator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace analysis_operator_test {

using Lineas = std::vector<std::string>;

// The last n lines; min returns a shorter list whole instead of stepping back past its beginning.
Lineas Final(const Lineas& lineas, std::size_t n) {
  return Lineas(lineas.end() - static_cast<long>(std::min(n, lineas.size())), lineas.end());
}

// A table of four records whose first column is an integer by-variable 1, 1, 2, 2.
class Operador : public ::testing::Test {
 protected:
  Operador() {
    TColumnaGrilla* c = tabla->LeerColumnas(1);
    c->setTipoDato(tdEntero);
    for (int i = 1; i <= 4; ++i) c->SetString(i, i <= 2 ? "1" : "2");
    op.setFuenteDatos(tabla.tabla.get());
    // Each call is logged before paso runs, so a step that throws or cancels still leaves its
    // call, key and records to be checked.
    op.Algoritmo = [this](TOperGen& o) {
      ++llamadas;
      claves.push_back(o.ClaveActiva());
      registros.emplace_back();
      for (int k = 1; k <= o.RegistrosDe.Count(); ++k)
        registros.back().push_back(o.RegistrosDe.Getvalue(k));
      if (paso) paso(o);
    };
  }

  void UsarSelector() { op.SetSelector(&selector); }
  // Makes column 1 the by-variable with the given keys. The keys are not worked out from the
  // table, so a test can list one that no record has and get an empty partition.
  void Particionar(const Lineas& lista) {
    selector.ListaBy.Agregar(1, "Columna1");
    selector.ListaBy.GrabarDescripcion(0, "C1");
    for (const std::string& k : lista) selector.listaClaves.Agregar(0, k);
    selector.LongitudClaves = {"1"};
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{2, 4};
  prueba::SelectorDePrueba selector;
  // Declared after tabla and selector, to which it holds pointers, so it is destroyed before them.
  TOperGen op;
  std::function<void(TOperGen&)> paso;
  int llamadas = 0;
  Lineas claves;
  std::vector<std::vector<int>> registros;
};

TEST_F(Operador, SinSelectorCorreElAlgoritmoUnaVez) {
  // Starts as true so that the later EXPECT_FALSE shows both that the step ran and that it saw the
  // flag cleared.
  bool ejecutadoAlLlamar = true;
  paso = [&](TOperGen& o) { ejecutadoAlLlamar = o.AlgoritmoEjecutado; };
  EXPECT_TRUE(op.Ejecutar());
  EXPECT_EQ(llamadas, 1);
  EXPECT_FALSE(ejecutadoAlLlamar);
  EXPECT_FALSE(op.AlgoritmoEjecutado);
  EXPECT_TRUE(op.ResultadosInicializados);
  EXPECT_EQ(op.Resultado->Lineas(), (Lineas{"<H1>", "Sin Título", "</H1>", "<H2>", "", "</H2>"}));
  EXPECT_TRUE(ui.ui.mensajes.empty());

  // A second run starts a fresh document, also after the first was handed on.
  op.Resultado.reset();
  EXPECT_TRUE(op.Ejecutar());
  ASSERT_TRUE(op.Resultado);
  // Three lines of title and three of the closing empty subtitle, the same six as in the first
  // run.
  EXPECT_EQ(op.Resultado->Count(), 6);
}

TEST_F(Operador, UnaCorridaQueFallaConUnaTablaAbiertaNoEnsuciaLaSiguiente) {
  // Leaves a table open in the result document, as BeginTable has no matching EndTable before the
  // exception.
  paso = [](TOperGen& o) {
    o.Resultado->BeginTable();
    throw std::runtime_error("x");
  };
  EXPECT_FALSE(op.Ejecutar());
  paso = nullptr;
  EXPECT_TRUE(op.Ejecutar());
  // The header must come first in the next document, with nothing of the abandoned table ahead of
  // it.
  EXPECT_EQ(op.Resultado->GetItem(0), "<H1>");
}

TEST_F(Operador, LineasDelEncabezamiento) {
  struct Caso {
    std::function<void(TOperGen&)> preparar;
    Lineas subtitulos;  // between the title and the closing empty subtitle
  };
  const Caso casos[] = {
      {[](TOperGen& o) {
         o.SetCitation_Author("Di Rienzo J.");
         o.SetCitation_Year("2019");
         o.SetCitation_Title("Modelos mixtos");
         o.SetCitation_Reference("Rev. Agron. 12");
       },
       {"<H2>", "Referencia:\tDi Rienzo J.(2019)\r\t\tModelos mixtos\r\t\tRev. Agron. 12",
        "</H2>"}},
      {[](TOperGen& o) {
         // The author is what brings the citation in: with the year, title and reference alone no
         // subtitle is expected.
         o.SetCitation_Year("2019");
         o.SetCitation_Title("Modelos mixtos");
         o.SetCitation_Reference("Rev. Agron. 12");
       },
       {}},
      {[](TOperGen& o) {
         o.SetAuthorsNames("A. Pérez");
         o.SetLastUpdate("2021-03-01");
       },
       {"<H2>", "Autores: A. Pérez", "</H2>", "<H2>", "Última actualización: 2021-03-01", "</H2>"}},
      {[](TOperGen& o) { o.SetCorrespondingAuthor("a@b.org"); },
       {"<H2>", "Enviar correspondencia: a@b.org", "</H2>"}},
  };
  for (const Caso& c : casos) {
    // This operator has no table, selector or algorithm, and the run still succeeds and writes its
    // header, so the document holds nothing but the lines under test.
    TOperGen o;
    o.MethodTitle = "Medidas resumen";
    c.preparar(o);
    ASSERT_TRUE(o.Ejecutar());
    Lineas esperadas{"<H1>", "Medidas resumen", "</H1>"};
    esperadas.insert(esperadas.end(), c.subtitulos.begin(), c.subtitulos.end());
    esperadas.insert(esperadas.end(), {"<H2>", "", "</H2>"});
    EXPECT_EQ(o.Resultado->Lineas(), esperadas);
  }
}

TEST_F(Operador, CaminosDeFallaConUnaSolaCaja) {
  struct Caso {
    const char* nombre;
    std::function<void(TOperGen&)> paso;
    Lineas cajas;
  };
  // Estado 1 means the user cancelled, and that ends the run with no box. An exception gives the
  // generic message and Error gives its own ErrorMessage, or no box when that is empty. When Error
  // and Estado 1 come together the cancellation wins and the message stays hidden.
  const Caso casos[] = {
      {"cancelado", [](TOperGen& o) { o.Estado = 1; }, {}},
      {"excepcion",
       [](TOperGen&) { throw std::runtime_error("x"); },
       {"Ha ocurrido un error inespecífico"}},
      {"error propio",
       [](TOperGen& o) {
         o.Error = true;
         o.ErrorMessage = "Matriz singular";
       },
       {"Matriz singular"}},
      {"error sin mensaje", [](TOperGen& o) { o.Error = true; }, {}},
      {"error con estado 1",
       [](TOperGen& o) {
         o.Error = true;
         o.ErrorMessage = "no se muestra";
         o.Estado = 1;
       },
       {}},
  };
  // The runs with and without a selector must fail alike, so each case goes through both.
  for (bool conSelector : {false, true}) {
    for (const Caso& c : casos) {
      // A fresh recorder for each case, so the boxes compared come from this run alone.
      prueba::UiDePrueba propia;
      TOperGen o;
      o.setFuenteDatos(tabla.tabla.get());
      if (conSelector) o.SetSelector(&selector);
      o.Algoritmo = c.paso;
      EXPECT_FALSE(o.Ejecutar()) << c.nombre;
      EXPECT_EQ(propia.ui.Textos(), c.cajas) << c.nombre << " selector " << conSelector;
      for (const auto& m : propia.ui.mensajes) EXPECT_EQ(m.tipo, TipoMensaje::Error);
      // The busy cursor must be back to zero on each of these failures, the exception included.
      EXPECT_EQ(propia.ui.cursorOcupado, 0);
    }
  }
}

TEST_F(Operador, SinRegistrosActivosNoHayDatos) {
  UsarSelector();
  // With no row selected the selector run finds no active record, so it stops before the
  // algorithm.
  for (int i = 1; i <= 4; ++i) tabla->SetFilaSeleccionada(i, false);
  EXPECT_FALSE(op.Ejecutar());
  EXPECT_EQ(llamadas, 0);
  EXPECT_EQ(ui.ui.Textos(), (Lineas{"No hay datos disponibles"}));

  // Also after a run the user cancelled in the algorithm's dialog.
  tabla->SetFilaSeleccionada(1, true);
  paso = [](TOperGen& o) { o.Estado = 1; };
  EXPECT_FALSE(op.Ejecutar());
  tabla->SetFilaSeleccionada(1, false);
  // The Estado of 1 left by the cancelled run must not carry over: it would silence this box, as
  // it does for a cancellation. The cancelled run itself showed nothing, hence two messages after
  // three runs.
  EXPECT_FALSE(op.Ejecutar());
  EXPECT_EQ(ui.ui.Textos(), (Lineas{"No hay datos disponibles", "No hay datos disponibles"}));
}

TEST_F(Operador, SinParticionesTomaCadaRegistroActivo) {
  UsarSelector();
  tabla->SetFilaSeleccionada(3, false);
  EXPECT_TRUE(op.Ejecutar());
  // Without by-variables there is one call, and it receives the original record numbers: with row
  // 3 deselected they are 1, 2 and 4, not renumbered to 1, 2, 3.
  EXPECT_EQ(registros, (std::vector<std::vector<int>>{{1, 2, 4}}));
  EXPECT_EQ(op.IndiceCaso.Count(), 3);
  EXPECT_EQ(selector.mostrado, 1);
  EXPECT_EQ(selector.restituido, 1);
}

TEST_F(Operador, CancelarElSelectorTerminaSinMensaje) {
  UsarSelector();
  // An answer other than ResultadoAceptar, which the operator takes as a cancellation.
  selector.respuesta = 2;
  EXPECT_FALSE(op.Ejecutar());
  EXPECT_EQ(llamadas, 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  // The document exists but is empty: the header is not written when the selector is cancelled.
  EXPECT_EQ(op.Resultado->Count(), 0);
}

TEST_F(Operador, UnaLlamadaPorParticionConRegistros) {
  UsarSelector();
  // Key 5 has no records and record 2 is deselected, so the algorithm is called for key 1 with
  // record {1} and for key 2 with {3, 4}.
  Particionar({"1", "5", "2"});
  tabla->SetFilaSeleccionada(2, false);
  EXPECT_TRUE(op.Ejecutar());
  EXPECT_EQ(claves, (Lineas{"1", "2"}));
  EXPECT_EQ(registros, (std::vector<std::vector<int>>{{1}, {3, 4}}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
  const Lineas& p = ui.ui.progreso;
  // The count runs over the listed keys, empty ones included, so key 2 shows as 3/3 although it is
  // only the second call.
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Procesando partición : Columna1 = 1 (1/3))"),
            p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Procesando partición : Columna1 = 2 (3/3))"),
            p.end());
  EXPECT_EQ(std::count_if(p.begin(), p.end(),
                          [](const std::string& s) { return s.starts_with("FijarTitulo"); }),
            2);  // the empty partition shows nothing
  EXPECT_EQ(p.back(), "Ocultar()");
}

TEST_F(Operador, SoloParticionesVaciasDaElEncabezamiento) {
  UsarSelector();
  Particionar({"7", "8"});
  // Partitions without records are not a failure: the run succeeds with the header alone and gives
  // no message.
  EXPECT_TRUE(op.Ejecutar());
  EXPECT_EQ(llamadas, 0);
  EXPECT_EQ(op.Resultado->Lineas(), (Lineas{"<H1>", "Sin Título", "</H1>", "<H2>", "", "</H2>"}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(Operador, CancelarEnLaPrimeraParticionDetieneLaCorrida) {
  UsarSelector();
  Particionar({"1", "2"});
  paso = [](TOperGen& o) { o.Estado = 1; };
  EXPECT_FALSE(op.Ejecutar());
  // One call for two partitions with records: the cancellation ends the whole run, not just its
  // own partition.
  EXPECT_EQ(llamadas, 1);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Messages and progress calls in one sequence, to see which comes first.
class UiEnOrden final : public UiServices {
 public:
  void Mensaje(TipoMensaje, const std::string& t) override { registro.push_back("Mensaje " + t); }
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo&) override { return {}; }
  std::unique_ptr<ProgressView> CrearProgreso() override {
    // The view writes into the log of the UI that created it through a reference, so that UI must
    // outlive the view.
    struct Vista final : ProgressView {
      explicit Vista(Lineas& r) : r(r) {}
      void Mostrar() override { r.push_back("Mostrar"); }
      void Ocultar() override { r.push_back("Ocultar"); }
      void FijarTitulo(const std::string&) override {}
      void FijarRango(int, int, int) override {}
      void FijarPosicion(int, int) override {}
      void FijarAltura(int) override {}
      void ProcesarEventos() override {}
      void Repintar() override {}
      Lineas& r;
    };
    return std::make_unique<Vista>(registro);
  }
  Lineas registro;
};

TEST_F(Operador, LaCajaDeErrorVieneDespuesDeCerrarElProgreso) {
  UiEnOrden enOrden;
  InstalarUi(&enOrden);
  UsarSelector();
  Particionar({"1", "2"});
  paso = [](TOperGen&) { throw std::runtime_error("x"); };
  EXPECT_FALSE(op.Ejecutar());
  // Puts the fixture's UI back before enOrden, a local object, is destroyed.
  InstalarUi(&ui.ui);
  EXPECT_EQ(llamadas, 1);
  // The progress window has to be hidden before the error box opens, so these two must be the last
  // entries and in this order.
  EXPECT_EQ(Final(enOrden.registro, 2),
            (Lineas{"Ocultar", "Mensaje Ha ocurrido un error inespecífico"}));
}

TEST_F(Operador, CopiaLosRolesDelSelector) {
  UsarSelector();
  // The entry carries a column number, a text and a description. The checks below show what the
  // operator takes over: the description as its string and the number as the object's value, so Y
  // holds "C2" and 2, not "Rendimiento".
  selector.ListaY.Agregar(2, "Rendimiento");
  selector.ListaY.GrabarDescripcion(0, "C2");
  selector.ListaX.Agregar(1, "Bloque");
  selector.ListaX.GrabarDescripcion(0, "C1");
  selector.ListaRotulo.Agregar(0, "Caso");
  selector.ListaRotulo.GrabarDescripcion(0, "C0");
  // A leftover from earlier use, which the run has to clear.
  op.ListaAux = {"resto"};
  EXPECT_TRUE(op.Ejecutar());
  ASSERT_EQ(op.ListaY.Count(), 1);
  EXPECT_EQ(op.ListaY.Strings(0), "C2");
  EXPECT_EQ(op.ListaY.Objeto(0)->Getvalue(), 2);
  // Objects of Y carry no string list, while those of X do.
  EXPECT_EQ(op.ListaY.Objeto(0)->GetMyStringList(), nullptr);
  ASSERT_EQ(op.ListaX.Count(), 1);
  EXPECT_EQ(op.ListaX.Objeto(0)->Getvalue(), 1);
  EXPECT_NE(op.ListaX.Objeto(0)->GetMyStringList(), nullptr);
  EXPECT_EQ(op.ListaL.Strings(0), "C0");
  EXPECT_EQ(op.ListaZ.Count(), 0);
  EXPECT_TRUE(op.ListaAux.empty());
}

TEST_F(Operador, ConfiguraLasCajasDelSelector) {
  UsarSelector();
  struct Caso {
    std::string x, z;
    int altoX, altoZ;
    bool verX, verZ;
  };
  // A box shows only if its label is not empty. A box that stands alone of the two grows to 152,
  // and with both in view each has 91; a hidden box also has 91.
  for (const Caso& c : {Caso{"Criterios de clasificación", "", 152, 91, true, false},
                        Caso{"Bloques", "Covariables", 91, 91, true, true},
                        Caso{"", "Covariables", 91, 152, false, true}}) {
    op.SetXlabel(c.x);
    op.SetZlabel(c.z);
    ASSERT_TRUE(op.Ejecutar());
    EXPECT_EQ(selector.Caja(TCajaDeRol::X).Height, c.altoX) << c.x << "/" << c.z;
    EXPECT_EQ(selector.Caja(TCajaDeRol::Z).Height, c.altoZ) << c.x << "/" << c.z;
    EXPECT_EQ(selector.Caja(TCajaDeRol::X).Visible, c.verX);
    EXPECT_EQ(selector.Caja(TCajaDeRol::Z).Visible, c.verZ);
  }

  // The captions are adapted for some boxes and kept for others. Y loses the word "variables" in
  // any case and gets a capital, giving "Regresoras", and the X text becomes "Criterios de
  // clasificación (optativa)", while F, W and Tamano show their labels as given, even the
  // lower-case "eje y".
  op.SetYlabel("variables REGRESORAS");
  op.SetXlabel("Criterio de agrupamiento (optativo)");
  op.SetFLabel("Variables regresoras");
  op.SetWLabel("Eje X");
  op.SetSLabel("eje y");
  op.SetLLabel("Rótulo");
  op.MethodTitle = "Regresión lineal";
  op.MethodNickName = "RL";
  // The assignment replaces the whole set, so the default YaceptaClasificatorias is gone and the
  // flags not named here must come out false.
  op.OpcionesSelector = {TOpSel::Xoptativas, TOpSel::Foptativas};
  ASSERT_TRUE(op.Ejecutar());
  EXPECT_EQ(selector.Caja(TCajaDeRol::Y).Caption, "Regresoras");
  EXPECT_EQ(selector.Caja(TCajaDeRol::X).Caption, "Criterios de clasificación (optativa)");
  EXPECT_EQ(selector.Caja(TCajaDeRol::F).Caption, "Variables regresoras");
  EXPECT_EQ(selector.Caja(TCajaDeRol::W).Caption, "Eje X");
  EXPECT_EQ(selector.Caja(TCajaDeRol::Tamano).Caption, "eje y");
  EXPECT_TRUE(selector.Caja(TCajaDeRol::Rotulo).Visible);
  EXPECT_FALSE(selector.Caja(TCajaDeRol::Color).Visible);
  EXPECT_EQ(selector.Caption, "Regresión lineal");
  EXPECT_EQ(selector.MetodoInvocanteActual, "RL");
  EXPECT_TRUE(selector.XOptativa);
  EXPECT_TRUE(selector.Foptativa);
  EXPECT_FALSE(selector.Yoptativa);
  EXPECT_FALSE(selector.Woptativa);
  EXPECT_FALSE(selector.YaceptaClasificatorias);  // the dialog cleared the default set
  EXPECT_EQ(TOperGen().OpcionesSelector, TopcionesSelector{TOpSel::YaceptaClasificatorias});
}

TEST_F(Operador, EligeYCreaLosSelectoresDeLaTabla) {
  prueba::SelectorDePrueba analisis, graficos;
  int creados = 0;
  // Stands in for the creation of the second selector and counts how often the operator asks for
  // one.
  InstalarFabricaDeSelectores([&](TGrilla&) -> TSelvar* {
    ++creados;
    return &graficos;
  });
  tabla->MiPSelvar = &analisis;
  op.Setnumerodeselector(1);
  EXPECT_EQ(op.Selector(), &analisis);
  EXPECT_TRUE(op.cambioselector);
  // Choosing the same number again clears cambioselector: it tells whether the last call changed
  // the selector, not whether one ever did.
  op.Setnumerodeselector(1);
  EXPECT_FALSE(op.cambioselector);

  // The first call finds no MiGSelvar, has it created and stores it in the table; the second finds
  // it there, so the factory is called once.
  op.Setnumerodeselector(2);
  op.Setnumerodeselector(2);
  EXPECT_EQ(creados, 1);
  EXPECT_EQ(tabla->MiGSelvar, &graficos);
  EXPECT_EQ(op.Selector(), &graficos);
  op.Setnumerodeselector(1);
  EXPECT_TRUE(op.cambioselector);

  // A number other than 1 and 2 is kept as given, but the selector falls back to the analysis one.
  op.Setnumerodeselector(7);
  EXPECT_EQ(op.numerodeselector(), 7);
  EXPECT_EQ(op.Selector(), &analisis);
  // The factory captures locals by reference and the table points to local selectors, while both
  // outlive this test body, so they are cleared before it ends.
  InstalarFabricaDeSelectores({});
  tabla->MiPSelvar = tabla->MiGSelvar = nullptr;
}

TEST_F(Operador, AyudaYPresentacionDelFormulario) {
  prueba::FormularioDePrueba formulario;
  TOperGen o(&formulario);
  // The constructor has already handed the form its help action, before any run.
  ASSERT_TRUE(formulario.ayuda);
  o.MethodTitle = "Medidas resumen";
  o.Ejecutar();
  EXPECT_FALSE(formulario.ayudaHabilitada);
  EXPECT_EQ(formulario.titulo, "Medidas resumen");
  // Pointers to the two setters, so that each help source is tried by itself: either one is enough
  // to enable the button, as is HelpJump below.
  for (auto poner : {&TOperGen::SetHelpURL, &TOperGen::SetHelpPDF}) {
    TOperGen conAyuda(&formulario);
    (conAyuda.*poner)("descriptiva");
    conAyuda.Ejecutar();
    EXPECT_TRUE(formulario.ayudaHabilitada);
  }
  TOperGen conTema(&formulario);
  conTema.HelpJump = "tema";
  conTema.Ejecutar();
  EXPECT_TRUE(formulario.ayudaHabilitada);
}

TEST_F(Operador, LaAyudaPrefiereLaDireccionEnLineaLuegoElManualLuegoElTema) {
  prueba::CarpetasDePrueba carpetas;
  const std::string ruta = DefaultPath, web = DireccionAyudaWEB;
  // Both are globals, so their values are saved above and put back at the end for the tests that
  // follow.
  DefaultPath = carpetas.Raiz();
  DireccionAyudaWEB = "https://ayuda.example.org/";
  // Gives the local manual a real file to be found under the name "descriptiva" plus "_esp.pdf".
  carpetas.Escribir("Ayuda/descriptiva_esp.pdf", "%PDF");
  struct Caso {
    bool enLinea;
    std::string url, pdf, tema;
    std::string abierto;  // the end of what is opened; empty when nothing is
  };
  // The same address and manual open the address when online and the local file when offline. A
  // topic alone is joined to the web folder: "regresion" becomes regresion_esp.pdf under
  // DireccionAyudaWEB. With no source set, nothing is opened.
  for (const Caso& c :
       {Caso{true, "https://ayuda.example.org/mixtos", "descriptiva", "tema",
             "https://ayuda.example.org/mixtos"},
        Caso{false, "https://ayuda.example.org/mixtos", "descriptiva", "tema",
             "descriptiva_esp.pdf"},
        Caso{true, "", "", "regresion", "https://ayuda.example.org/regresion_esp.pdf"},
        Caso{true, "", "", "", ""}}) {
    prueba::EscritorioDePrueba escritorio(c.enLinea);
    prueba::FormularioDePrueba formulario;
    TOperGen o(&formulario);
    o.SetHelpURL(c.url);
    o.SetHelpPDF(c.pdf);
    o.HelpJump = c.tema;
    formulario.ayuda();  // the Help button
    if (c.abierto.empty()) {
      EXPECT_TRUE(escritorio.aperturas.empty());
    } else {
      ASSERT_EQ(escritorio.aperturas.size(), 1u) << c.abierto;
      // Only the end is compared, because the local manual sits in a scratch folder whose path
      // varies.
      EXPECT_TRUE(escritorio.aperturas[0].destino.ends_with(c.abierto))
          << escritorio.aperturas[0].destino;
    }
  }
  DefaultPath = ruta;
  DireccionAyudaWEB = web;
}

TEST_F(Operador, LaCopiaNoComparteElDocumento) {
  UsarSelector();
  // An X role gives IdentificarTratamientos something to find; the check that the count is above
  // zero keeps the comparison of the two lists from passing on empty ones.
  selector.ListaX.Agregar(1, "Bloque");
  selector.ListaX.GrabarDescripcion(0, "C1");
  op.MethodTitle = "Original";
  op.SetHelpPDF("descriptiva");
  ASSERT_TRUE(op.Ejecutar());
  op.IdentificarTratamientos();
  {
    // The inner block destroys the copy first, so the last check shows that its destructor took
    // nothing from op.
    TOperGen copia;
    copia.Assign(op);
    ASSERT_GT(op.ListaTratamientos.Count(), 0);
    ASSERT_EQ(copia.ListaTratamientos.Count(), op.ListaTratamientos.Count());
    // The lists are copied in depth: same counts, different objects. The selector and the table,
    // in contrast, are the same pointers in both operators.
    EXPECT_NE(copia.ListaTratamientos.Objects(0), op.ListaTratamientos.Objects(0));
    EXPECT_EQ(copia.MethodTitle, "Original");
    EXPECT_EQ(copia.HelpPDF(), "descriptiva");
    EXPECT_EQ(copia.Selector(), &selector);
    EXPECT_EQ(copia.FuenteDatos(), tabla.tabla.get());
    ASSERT_EQ(copia.ListaX.Count(), 1);
    EXPECT_NE(copia.ListaX.Objeto(0), op.ListaX.Objeto(0));
    EXPECT_NE(copia.ListaX.Objeto(0)->GetMyStringList(), op.ListaX.Objeto(0)->GetMyStringList());
    EXPECT_EQ(copia.RegistrosDe.Count(), 4);
    EXPECT_NE(copia.Resultado.get(), op.Resultado.get());
  }
  EXPECT_EQ(op.Resultado->GetItem(1), "Original");  // still whole after the copy is gone
}

TEST_F(Operador, ClavesYEncabezamientoDeLasParticiones) {
  // With no partitions the empty key is neither the first nor the last, even though the list of
  // keys is empty as well.
  EXPECT_FALSE(op.UltimaClave(""));
  EXPECT_FALSE(op.PrimeraClave(""));
  EXPECT_EQ(op.GetEncabezamientoClaveActiva(), "");
  UsarSelector();
  Particionar({"1", "2"});
  ASSERT_TRUE(op.Ejecutar());
  EXPECT_TRUE(op.PrimeraClave("1"));
  EXPECT_TRUE(op.UltimaClave("2"));
  EXPECT_FALSE(op.UltimaClave("1"));
  // After the run no key is active, so the heading keeps the variable's name with nothing after
  // the equals sign.
  EXPECT_EQ(op.GetEncabezamientoClaveActiva(), "Columna1 = ");
  // The argument is a record number, not a position among the two keys: record 3 has 2 in the
  // by-variable.
  EXPECT_EQ(op.ClaveDe(3), "2");
}

}  // namespace analysis_operator_test
}  // namespace corvana
