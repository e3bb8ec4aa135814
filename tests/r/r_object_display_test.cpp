// R data frames, matrices and lists shown in result documents through the real connector
// and R: the cells each column kind gives, the directives of a title, and the caller's
// object left exactly as it was. The R texts of the cells are those of
// r_object_display_reference.R.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/errors.h"
#include "data/table/grilla.h"
#include "r/coefficient_labels.h"
#include "r/r_connector.h"
#include "r/r_object_display.h"
#include "r/r_session.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/integer_vector_literal.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_object_display_test {

using Lineas = std::vector<std::string>;

// The lines written after the document's first `desde` lines.
Lineas Desde(const TResultado& r, int desde) {
  return Lineas(r.Lineas().begin() + desde, r.Lineas().end());
}

// A table headed as the document form writes it with a title: empty subtitle, the title,
// empty subtitle, the table.
Lineas ConTitulo(const std::string& titulo, const Lineas& tabla) {
  Lineas l = {"<H2>", "", "</H2>", "<H1>", titulo, "</H1>", "<H2>", "", "</H2>", "<TBL>"};
  l.insert(l.end(), tabla.begin(), tabla.end());
  l.push_back("</TBL>");
  return l;
}
Lineas SinTitulo(const Lineas& tabla) {
  Lineas l = {"<H2>", "", "</H2>", "<H2>", "", "</H2>", "<TBL>"};
  l.insert(l.end(), tabla.begin(), tabla.end());
  l.push_back("</TBL>");
  return l;
}

class ObjectDisplay : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
  }
  void TearDown() override {
    RCon.reset();
    lastdata = nullptr;
    SesionDeR::TearDown();
  }
  TRConnector& R() { return *RCon; }
  // The R variables of the display are all gone again.
  void SinRestos() {
    EXPECT_EQ(R().stringEvaluate("paste(intersect(ls(all.names=TRUE), c('MiSymboloOriginal',"
                                 "'cn','rn','myrow','mm','MiListaAnidada','MiListaAnidada2')),"
                                 "collapse=' ')"),
              "");
  }
  prueba::UiDePrueba ui;
};

TEST_F(ObjectDisplay, EachColumnKindGivesItsCellsInBothForms) {
  R().ENR(
      "d <- data.frame(`Pr(>|t|)`=c(0.0001, NA), DF=c(3,4), numdf=c(1.5, 2.5), n=c(5L,NA),"
      " x=c(1/3, Inf), f=factor(c('b','a')), fecha=as.Date(c('2024-03-01','2024-12-31')),"
      " `Pr(>Chisq)`=c(0.5, 0.05), check.names=FALSE)");
  const Lineas cabecera = {"CPr(>|t|)", "CDF", "Cnumdf", "Cn", "Cx", "Cf", "Cfecha", "CPr(>Chisq)"};
  // R's texts: "1e-04" "3" "1.5" "5" "0.333333333333333" "b" "2024-03-01" "0.5" and
  // "NA" "4" "2.5" "NA" "Inf" "a" "2024-12-31" "0.05". Integer cells round halves to even.
  const auto filas = [](const char* chisq1, const char* chisq2) {
    return Lineas{"<P>", "P0.0001",     "I3",   "I2",  "I5",          "R0.333333333333333",
                  "Cb",  "C2024-03-01", chisq1, "<P>", "C",           "I4",
                  "I2",  "I",           "CInf", "Ca",  "C2024-12-31", chisq2};
  };
  Lineas esperado = cabecera;
  Lineas f = filas("P0.5", "P0.05");
  esperado.insert(esperado.end(), f.begin(), f.end());

  TResultado documento;
  const int antes = documento.Count();
  mostrarUnDataFrame("Prueba", "d", documento, false, false);
  EXPECT_EQ(Desde(documento, antes), ConTitulo("Prueba", esperado));

  // The operator's form: "Pr(>Chisq)" is an ordinary number there.
  TOperGen operador;
  const int antesOp = operador.Resultado->Count();
  MostrarGuardarUnDataFrame("Prueba", "d", operador, false, false);
  Lineas esperadoOp = cabecera;
  f = filas("R0.5", "R0.05");
  esperadoOp.insert(esperadoOp.end(), f.begin(), f.end());
  EXPECT_EQ(Desde(*operador.Resultado, antesOp), ConTitulo("Prueba", esperadoOp));
  SinRestos();
}

TEST_F(ObjectDisplay, NothingForNullOrOtherObjectsAndOnlyAWarningWithoutRows) {
  R().ENR("vacia <- data.frame(a=numeric(0)); v <- 1:3; nada <- NULL");
  for (const bool operadorForma : {false, true}) {
    TOperGen operador;
    TResultado& documento = *operador.Resultado;
    const int antes = documento.Count();
    for (const char* objeto : {"nada", "v", "vacia"}) {
      if (operadorForma)
        MostrarGuardarUnDataFrame("Tabla", objeto, operador, true, false);
      else
        mostrarUnDataFrame("Tabla", objeto, documento, true, false);
    }
    EXPECT_EQ(Desde(documento, antes), (Lineas{"<W1>", "Tabla (Empty)", "</W1>"}));
  }
  EXPECT_EQ(R().stringEvaluate("paste(v, collapse=' ')"), "1 2 3");
  SinRestos();
}

TEST_F(ObjectDisplay, RowNamesSubtitlesLabelsAndRTables) {
  R().ENR("d <- data.frame(a=c(1.5,2), row.names=c('uno','dos'))");
  TResultado documento;
  int antes = documento.Count();
  const Lineas subtitulos = {"Sub"};
  const Lineas etiquetas = {"Etiqueta"};
  mostrarUnDataFrame("T", "d", documento, true, true, &subtitulos, &etiquetas);
  EXPECT_EQ(Desde(documento, antes),
            (Lineas{"<H2>",  "",     "</H2>", "<H2>",  "T",     "</H2>", "<H2>",      "Sub",
                    "</H2>", "<H2>", "",      "</H2>", "<TBL>", "C",     "CEtiqueta", "<P>",
                    "Cuno",  "R1.5", "<P>",   "Cdos",  "R2",    "</TBL>"}));

  // One row: the scalar reads.
  R().ENR("u <- data.frame(z=7L, row.names='solo')");
  antes = documento.Count();
  mostrarUnDataFrame("", "u", documento, true, false);
  EXPECT_EQ(Desde(documento, antes), SinTitulo({"C", "Cz", "<P>", "Csolo", "I7"}));

  // An R table shows its row names in the operator's form even when not asked.
  R().ENR("tb <- table(c('x','y','y'), c('a','a','b'))");
  TOperGen operador;
  antes = operador.Resultado->Count();
  MostrarGuardarUnDataFrame("", "tb", operador, false, false);
  // R: as.data.frame(table(c('x','y','y'), c('a','a','b'))) is Var1 = x y x y,
  // Var2 = a a b b (factors, shown by label) and Freq = 1 1 0 1.
  EXPECT_EQ(Desde(*operador.Resultado, antes),
            SinTitulo({"C",  "CVar1", "CVar2", "CFreq", "<P>", "C1", "Cx",  "Ca",
                       "R1", "<P>",   "C2",    "Cy",    "Ca",  "R1", "<P>", "C3",
                       "Cx", "Cb",    "R0",    "<P>",   "C4",  "Cy", "Cb",  "R1"}));
  SinRestos();
}

TEST_F(ObjectDisplay, TheCallersObjectIsNeverChangedEvenWhenRFailsHalfWay) {
  R().ENR("m <- matrix(c(1,2,3,4), 2, dimnames=list(NULL, c('a','b'))); m0 <- m");
  R().ENR("d <- data.frame(x=c(1,2), f=factor(c('p','q'))); d0 <- d");
  TResultado documento;
  int antes = documento.Count();
  mostrarUnDataFrame("", "m", documento, false, false);
  EXPECT_EQ(Desde(documento, antes), SinTitulo({"Ca", "Cb", "<P>", "R1", "R3", "<P>", "R2", "R4"}));
  TOperGen operador;
  MostrarGuardarUnDataFrame("", "m", operador, false, false);
  mostrarUnDataFrame("", "d", documento, false, false);
  MostrarGuardarUnDataFrame("", "d", operador, false, false);
  EXPECT_TRUE(R().booleanEvaluate("identical(m, m0) && identical(d, d0)"));

  // Reading the cells fails after the factor column was turned into text.
  R().ENR(
      "r <- d; r$x <- structure(r$x, class='rompe'); r0 <- r;"
      "as.character.rompe <- function(x, ...) stop('falla a proposito')");
  antes = documento.Count();
  EXPECT_THROW(mostrarUnDataFrame("", "r", documento, false, false), ErrorCorvana);
  EXPECT_TRUE(R().booleanEvaluate("identical(r, r0) && is.factor(r$f)"));
  // The table already begun, its header written, stays in the document.
  const Lineas escrito = Desde(documento, antes);
  ASSERT_FALSE(escrito.empty());
  EXPECT_EQ(escrito.back(), "Cf");
  EXPECT_TRUE(documento.TablaAbierta());
  EXPECT_THROW(MostrarGuardarUnDataFrame("", "r", operador, false, false), ErrorCorvana);
  EXPECT_TRUE(R().booleanEvaluate("identical(r, r0)"));
}

TEST_F(ObjectDisplay, ColumnsAreAddressedByPositionWhateverTheirNames) {
  // A name with a quote that would close the string of a `$"name"` command and run code,
  // and two columns of the same name.
  R().ENR(
      "ejecutado <- FALSE; d <- data.frame(c('u','v'), c('w','z'), 3:4); "
      "names(d) <- c('a\"; ejecutado <- TRUE; \"', 'a', 'a')");
  TResultado documento;
  const int antes = documento.Count();
  mostrarUnDataFrame("", "d", documento, false, false);
  EXPECT_EQ(Desde(documento, antes), SinTitulo({"Ca\"; ejecutado <- TRUE; \"", "Ca", "Ca", "<P>",
                                                "Cu", "Cw", "I3", "<P>", "Cv", "Cz", "I4"}));
  EXPECT_FALSE(R().booleanEvaluate("ejecutado"));
}

TEST_F(ObjectDisplay, DirectivesSendTheObjectToTablesOrBringFilesIn) {
  prueba::VentanaPrincipalDeTablasNuevas principal;
  prueba::EscritorioDePrueba escritorioDePrueba(false);
  R().ENR("d <- data.frame(peso=c(1.5, 2, 3), sitio=c('a','b','c')); nada <- NULL");

  // Into a new table named by the directive.
  TResultado documento;
  int antes = documento.Count();
  mostrarUnDataFrame("SaveToTable: nueva ;resto", "d", documento, false, false);
  ASSERT_EQ(principal.ventanas.size(), 1u);
  EXPECT_EQ(principal.Columna(0, 1), (Lineas{"1.5", "2", "3"}));
  EXPECT_EQ(principal.Columna(0, 2), (Lineas{"a", "b", "c"}));
  EXPECT_EQ(principal.Nombre(0), "nueva");
  EXPECT_EQ(Desde(documento, antes),
            (Lineas{"<H1>", "Buscar [ nueva ] en la tabla [ nueva ]", "</H1>"}));

  // Into the active table; the operator's form fills the operator's rows.
  principal.AbrirTabla(std::nullopt);
  TGrilla& activa = principal.Tabla(1);
  activa.AgregarFilas(4);
  TOperGen operador;
  operador.RegistrosDe = prueba::Vector({2, 3, 5});
  antes = operador.Resultado->Count();
  MostrarGuardarUnDataFrame("Medias\nAddToActiveTable:las medias", "d", operador, false, false);
  const int j = activa.IndiceDe("peso", 2);
  ASSERT_GE(j, 1);
  EXPECT_EQ(activa.LeerCelda(Row{2}, Col{j}) + "|" + activa.LeerCelda(Row{3}, Col{j}) + "|" +
                activa.LeerCelda(Row{5}, Col{j}),
            "1.5|2|3");
  EXPECT_EQ(activa.LeerCelda(Row{1}, Col{j}), "");
  EXPECT_EQ(Desde(*operador.Resultado, antes),
            (Lineas{"<H1>",
                    "Buscar [ las medias ] en la tabla [ " +
                        principal.ventanas[1]->datos.Caption() + " ]",
                    "</H1>"}));

  // A report file that exists opens and stops; a missing one is no directive.
  const std::string informe = c.Ruta("informe.pdf");
  std::ofstream(informe) << "%PDF";
  antes = operador.Resultado->Count();
  MostrarGuardarUnDataFrame("ReportFileName:" + informe, "d", operador, false, false);
  ASSERT_EQ(escritorioDePrueba.aperturas.size(), 1u);
  EXPECT_EQ(escritorioDePrueba.aperturas[0].destino, informe);
  EXPECT_EQ(operador.Resultado->Count(), antes);
  MostrarGuardarUnDataFrame("ReportFileName:" + c.Ruta("no.pdf"), "nada", operador, false, false);
  MostrarGuardarUnDataFrame("ReportFileName:" + c.Ruta(""), "nada", operador, false, false);
  EXPECT_EQ(escritorioDePrueba.aperturas.size(), 1u);

  // A file of the temporary folder verbatim, then the table; a name with a folder part is
  // refused, so a title cannot pull in other files.
  std::ofstream(RUTATEMPORAL + "salida.txt") << "linea 1\nlinea 2\n";
  std::ofstream(c.Ruta("secreto.txt")) << "secreto\n";
  antes = operador.Resultado->Count();
  MostrarGuardarUnDataFrame("Literal:salida.txt", "nada", operador, false, false);
  for (const char* fuera : {"../secreto.txt", "/etc/hostname", "sub/salida.txt"})
    MostrarGuardarUnDataFrame(std::string("Literal:") + fuera, "nada", operador, false, false);
  EXPECT_EQ(Desde(*operador.Resultado, antes), (Lineas{"<LTR>", "linea 1", "linea 2", "</LTR>"}));
  SinRestos();
}

TEST_F(ObjectDisplay, ListsGiveTitledTablesInOrderAtAnyDepth) {
  R().ENR(
      "l <- list(primera=data.frame(a=1), segunda=matrix(2), "
      "anidada=list(honda=list(c=data.frame(c=4), d=data.frame(d=5)), interna=data.frame(b=3)),"
      " ultima=data.frame(e=6)); l0 <- l");
  TResultado documento;
  int antes = documento.Count();
  MostrarListaDeMatricesoDataFrames("l", documento);
  Lineas esperado;
  const auto agregar = [&](const Lineas& l) {
    esperado.insert(esperado.end(), l.begin(), l.end());
  };
  agregar(ConTitulo("primera", {"Ca", "<P>", "R1"}));
  agregar(ConTitulo("segunda", {"CV1", "<P>", "R2"}));
  agregar({"<H1>", "anidada", "</H1>"});
  // The deeper list is walked without losing the one above it.
  agregar({"<H1>", "honda", "</H1>"});
  agregar(ConTitulo("c", {"Cc", "<P>", "R4"}));
  agregar(ConTitulo("d", {"Cd", "<P>", "R5"}));
  agregar(ConTitulo("interna", {"Cb", "<P>", "R3"}));
  agregar(ConTitulo("ultima", {"Ce", "<P>", "R6"}));
  EXPECT_EQ(Desde(documento, antes), esperado);
  EXPECT_TRUE(R().booleanEvaluate("identical(l, l0)"));

  // Without names: no titles. The operator's form under "Resultados", c + 1 steps.
  R().ENR("s <- list(data.frame(a=1), data.frame(b=2))");
  TOperGen operador;
  antes = operador.Resultado->Count();
  ui.ui.progreso.clear();
  MostrarListaDeMatricesoDataFrames2("s", operador);
  Lineas sinNombres = SinTitulo({"Ca", "<P>", "R1"});
  const Lineas segunda = SinTitulo({"Cb", "<P>", "R2"});
  sinNombres.insert(sinNombres.end(), segunda.begin(), segunda.end());
  EXPECT_EQ(Desde(*operador.Resultado, antes), sinNombres);
  const Lineas& p = ui.ui.progreso;
  EXPECT_EQ(std::count(p.begin(), p.end(), "FijarTitulo(Resultados)"), 1);
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarRango(1,0,3)"), p.end());
  EXPECT_EQ(std::count(p.begin(), p.end(), "Ocultar()"), 1);
  SinRestos();
}

TEST_F(ObjectDisplay, CoefficientLabelsOfARealModel) {
  // names(coef(lm(y ~ trat * bloque + x))) of r_object_display_reference.R's fixture.
  R().ENR(
      "f <- data.frame(y=c(1,3,2,5,4,6,8,7), trat=factor(rep(c('A','B'),4)),"
      " bloque=factor(rep(1:2, each=4)), x=c(2,1,4,3,6,5,8,9));"
      "nombres <- names(coef(lm(y ~ trat * bloque + x, data=f)))");
  EXPECT_EQ(R().stringEvaluate("paste(nombres, collapse=' ')"),
            "(Intercept) tratB bloque2 x tratB:bloque2");
  limpliarlista("etiquetas", "nombres", "y ~ trat * bloque + x");
  EXPECT_EQ(R().stringEvaluate("paste(etiquetas, collapse='|')"), "(const)|B|2|x|B:2");

  // A level that holds a quote stays one R text.
  R().ENR("nombres <- c('trata\"b', 'tratdry')");
  limpliarlista("etiquetas", "nombres", "y ~ trat");
  EXPECT_EQ(R().getStringVector("etiquetas"), (Lineas{"a\"b", "dry"}));
}

}  // namespace r_object_display_test
}  // namespace corvana
