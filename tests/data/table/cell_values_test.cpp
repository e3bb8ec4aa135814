// Cells written as typed and as written by code, read back as shown text and as numbers,
// and the category caches behind categorical columns.
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "data/table/text_width.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace cell_values_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::TablaDePrueba;

// The Spanish collation for the lifetime of the object, whatever the machine's locale.
class LocaleEspanol {
 public:
  LocaleEspanol() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  ~LocaleEspanol() { QLocale::setDefault(anterior_); }

 private:
  QLocale anterior_;
};

void Tipear(TGrilla& t, int i, int j, const std::string& texto) {
  t.Setentradadigitada(true);
  t.GrabarCelda(Row{i}, Col{j}, texto);
}

void Escribir(TGrilla& t, int i, int j, const std::string& texto) {
  t.GrabarCelda(Row{i}, Col{j}, texto);
}

std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// A column of the given type whose cells hold the texts as a file reader leaves them.
void Llenar(TGrilla& t, int j, TTipoDato tipo, const std::vector<std::string>& celdas) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  c->setTipoDato(tipo);
  for (std::size_t k = 0; k < celdas.size(); ++k) c->SetString(static_cast<int>(k) + 1, celdas[k]);
  c->setcategoriasmodificadas(true);
}

TEST(CeldaTipeada, UnNumeroTipaLaColumnaIndefinidaComoReal) {
  {
    ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
    TablaDePrueba t(1, 2);
    Tipear(*t, 1, 1, " 3,25 ");
    EXPECT_EQ(t->LeerTipoDato(1), tdReal);
    EXPECT_EQ(t->LeerDecimales(1), 2);
    EXPECT_EQ(Celda(*t, 1, 1), "3,25");
    EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), 3.25);
  }
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  TablaDePrueba t(1, 2);
  Tipear(*t, 1, 1, "3,25");
  EXPECT_EQ(t->LeerTipoDato(1), tdReal);
  EXPECT_EQ(Celda(*t, 1, 1), "3.25");
  // An integer typed first gives no decimals; a later value with more keeps the most.
  TablaDePrueba u(1, 2);
  Tipear(*u, 1, 1, "3");
  EXPECT_EQ(u->LeerDecimales(1), 0);
  Tipear(*u, 2, 1, "1.125");
  EXPECT_EQ(u->LeerDecimales(1), 3);
}

TEST(CeldaTipeada, UnPuntoSoloQuedaVacioYNoTipa) {
  TablaDePrueba t(1, 1);
  Tipear(*t, 1, 1, ".");
  EXPECT_EQ(Celda(*t, 1, 1), "");
  EXPECT_EQ(t->LeerTipoDato(1), tdIndefinido);
}

TEST(CeldaTipeada, ColumnaEnteraRedondeaLasMitadesLejosDelCero) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  const struct {
    std::string tipeado, guardado;
  } casos[] = {
      {"2.6", "3"},
      {"2.5", "3"},
      {"-2.5", "-3"},
      {"0.4", "0"},
      {"abc", ""},
      // Identification numbers keep every digit.
      {"12345678901", "12345678901"},
      {"123456789012345", "123456789012345"},
      {"1e20", "1E20"},
  };
  for (const auto& caso : casos) {
    TablaDePrueba t(1, 1);
    t->GrabarTipoDato(1, tdEntero);
    Tipear(*t, 1, 1, caso.tipeado);
    EXPECT_EQ(Celda(*t, 1, 1), caso.guardado) << caso.tipeado;
    EXPECT_EQ(t->LeerTipoDato(1), tdEntero) << caso.tipeado;
  }
}

TEST(CeldaTipeada, NoNumeroEnColumnaEnteraSePierdeTipeadoPeroSeConservaPorCodigo) {
  TablaDePrueba t(1, 1);
  t->GrabarTipoDato(1, tdEntero);
  Tipear(*t, 1, 1, "abc");
  EXPECT_EQ(Celda(*t, 1, 1), "");
  EXPECT_EQ(t->LeerTipoDato(1), tdEntero);

  Escribir(*t, 1, 1, "abc");
  EXPECT_EQ(Celda(*t, 1, 1), "abc");
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
}

TEST(CeldaTipeada, DecimalesDeUnaColumnaRealTipeadaOEscritaPorCodigo) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  TablaDePrueba t(1, 2);
  t->GrabarTipoDato(1, tdReal);
  t->GrabarDecimales(1, 4);
  Tipear(*t, 1, 1, "1.5");
  EXPECT_EQ(t->LeerDecimales(1), 4);
  Escribir(*t, 2, 1, "1.5");
  EXPECT_EQ(t->LeerDecimales(1), 2);
  EXPECT_EQ(Celda(*t, 2, 1), "1.5");
}

TEST(CeldaTipeada, FechaTipeadaSeGuardaComoNumeroDeDia) {
  TablaDePrueba t(1, 2);
  Tipear(*t, 1, 1, "15-03-2024");
  EXPECT_EQ(t->LeerTipoDato(1), tdfecha);
  // as.numeric(as.Date("2024-03-15") - as.Date("1899-12-30")) is 45366
  EXPECT_EQ(Celda(*t, 1, 1), "45366");
  Tipear(*t, 2, 1, "mañana");
  EXPECT_EQ(Celda(*t, 2, 1), "");
}

TEST(CeldaTipeada, AltConUnNumeroEligeLaCategoriaPorSuPosicion) {
  TablaDePrueba t(1, 4);
  Llenar(*t, 1, tdCategoria, {"c", "a", "b"});
  const unsigned shift = MyShift;
  MyShift = ssAlt;
  Tipear(*t, 4, 1, "2");
  EXPECT_EQ(Celda(*t, 4, 1), "b");
  Tipear(*t, 4, 1, "4");
  EXPECT_EQ(Celda(*t, 4, 1), "");
  MyShift = 0;
  Tipear(*t, 4, 1, "2");
  EXPECT_EQ(Celda(*t, 4, 1), "2");
  MyShift = shift;
}

TEST(CeldaTipeada, CategoriaExistenteTomaSuEscrituraSoloSinDistinguirMayusculas) {
  for (const bool distinguir : {true, false}) {
    TablaDePrueba t(1, 2);
    Llenar(*t, 1, tdCategoria, {"ABC"});
    t->LeerColumnas(1)->Atributos->SetCaseSensitive(distinguir);
    Tipear(*t, 2, 1, "abc");
    EXPECT_EQ(Celda(*t, 2, 1), distinguir ? "abc" : "ABC");
    EXPECT_EQ(t->LeerCategorias(1).Count(), distinguir ? 2 : 1);
  }
}

TEST(CeldaTipeada, EnsanchaLaColumnaYCierraLaEdicion) {
  prueba::UiDePrueba ui;
  TablaDePrueba t(1, 1);
  t.grilla.SetOptions(t.grilla.Options() | goEditing);
  t->SetAnchoColumna(1, 10);
  Tipear(*t, 1, 1, "una categoría bastante larga");
  EXPECT_EQ(t->getAnchoColumna(1), AnchoEnPixeles(t->FFont,
                                                  "una categoría bastante larga"
                                                  "A"));
  EXPECT_EQ(t.grilla.ColWidths(1), t->getAnchoColumna(1));
  EXPECT_EQ(t.grilla.Options() & goEditing, 0u);
  EXPECT_FALSE(t->FEntradaDigitada);
  EXPECT_TRUE(t->FEditada);
  // A narrower text never narrows it.
  Tipear(*t, 1, 1, "x");
  EXPECT_EQ(t->getAnchoColumna(1), AnchoEnPixeles(t->FFont,
                                                  "una categoría bastante larga"
                                                  "A"));
}

TEST(CeldaTipeada, ElEditorAbiertoSeGrabaEnLaCeldaEditada) {
  TablaDePrueba t(2, 3);
  t.grilla.editor = "42";
  t.grilla.editando = true;
  t->FROW = 3;
  t->FCOL = 2;
  t->actualizarultimaceldaeditada();
  EXPECT_EQ(Celda(*t, 3, 2), "42");
  EXPECT_EQ(t->LeerTipoDato(2), tdReal);
}

TEST(CeldaPorCodigo, TipaLasColumnasIndefinidas) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  const struct {
    std::string texto;
    TTipoDato tipo;
    int decimales;
    std::string guardado;
  } casos[] = {
      {"3", tdReal, 0, "3"},
      {"3.5", tdReal, 2, "3.5"},
      {"3,5", tdReal, 2, "3.5"},  // repaired
      {"15/03/2024", tdfecha, 0, "45366"},
      {"abc", tdCategoria, 0, "abc"},
      // Leading blanks stay: categories like "  5" sort before "10" as texts.
      {"  5x", tdCategoria, 0, "  5x"},
      {".", tdIndefinido, 0, ""},
  };
  for (const auto& caso : casos) {
    TablaDePrueba t(1, 1);
    Escribir(*t, 1, 1, caso.texto);
    EXPECT_EQ(t->LeerTipoDato(1), caso.tipo) << caso.texto;
    EXPECT_EQ(t->LeerDecimales(1), caso.decimales) << caso.texto;
    EXPECT_EQ(Celda(*t, 1, 1), caso.guardado) << caso.texto;
  }
}

// The other decimal separator is repaired only where a number is wanted: in a column of
// categories "3,5" is a label and stays as written, cell by cell or in a run.
TEST(CeldaPorCodigo, LosTextosDeUnaColumnaDeCategoriasNoSeReparan) {
  for (const char separador : {'.', ','}) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(separador));
    const std::string otro = separador == '.' ? "3,5" : "3.5";
    const std::string reparado = separador == '.' ? "3.5" : "3,5";
    TablaDePrueba t(3, 2);
    t->GrabarTipoDato(1, tdCategoria);
    t->GrabarTipoDato(2, tdReal);
    Escribir(*t, 1, 1, otro);
    Escribir(*t, 1, 2, otro);
    Escribir(*t, 1, 3, otro);  // undefined: the repaired number types it real
    const std::vector<int> filas{2};
    const std::vector<std::string_view> textos{otro};
    t->GrabarCeldas(Col{1}, filas, textos);
    EXPECT_EQ(Celda(*t, 1, 1), otro) << separador;
    EXPECT_EQ(Celda(*t, 2, 1), otro) << separador;
    EXPECT_EQ(t->LeerTipoDato(1), tdCategoria) << separador;
    EXPECT_EQ(Celda(*t, 1, 2), reparado) << separador;
    EXPECT_EQ(Celda(*t, 1, 3), reparado) << separador;
    EXPECT_EQ(t->LeerTipoDato(3), tdReal) << separador;
  }
}

TEST(CeldaPorCodigo, UnTextoQueNoEsFechaVuelveCategoricaLaColumnaDeFechas) {
  TablaDePrueba t(1, 3);
  t->GrabarTipoDato(1, tdfecha);
  Escribir(*t, 1, 1, "44000");
  Escribir(*t, 2, 1, "1/2/2020");
  EXPECT_EQ(t->LeerTipoDato(1), tdfecha);
  EXPECT_EQ(Celda(*t, 2, 1), "43862");  // as.Date("2020-02-01") - as.Date("1899-12-30")
  Escribir(*t, 3, 1, "pendiente");
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  // The dates already there are kept as the dates they showed.
  EXPECT_EQ(Celda(*t, 1, 1), "18/06/2020");
  EXPECT_EQ(Celda(*t, 3, 1), "pendiente");
}

TEST(CeldaPorCodigo, AvisaCadaEscrituraConElTextoAnteriorYElNuevo) {
  TablaDePrueba t(1, 1);
  std::vector<std::string> avisos;
  t->FOnActualizar = [&](int i, int j, const std::string& antes, const std::string& despues) {
    avisos.push_back(std::to_string(i) + "," + std::to_string(j) + ":" + antes + ">" + despues);
  };
  Escribir(*t, 1, 1, "a");
  Tipear(*t, 1, 1, "b");
  EXPECT_EQ(avisos, (std::vector<std::string>{"1,1:>a", "1,1:a>b"}));
}

// Writing a run of cells at once leaves what writing them one by one leaves: the same
// texts, type, decimals and alignment, the same notices in the same order, and an undo step
// that puts the same texts back. The runs retype the column on the way, repeat texts across
// a retyping and hold more distinct texts than are remembered at once; the notices' handler
// changes the decimals under the writes. A table that records no undo step and tells no one
// of its writes, where a remembered text goes straight into its cell, ends the same too.
TEST(CeldasPorCodigo, UnTramoQuedaComoCeldaPorCelda) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  std::vector<std::string> muchos;
  for (int k = 0; k < 60; ++k) muchos.push_back("Grupo " + std::to_string(k % 23));
  const struct {
    const char* nombre;
    TTipoDato tipo;
    std::vector<std::string> antes;
    std::vector<std::string> textos;
  } casos[] = {
      {"undefined: numbers, then a category rewrites them", tdIndefinido, {"", "", "", "", "", ""},
       {"3", "2.5", "3", "x", "2.5", "x"}},
      {"undefined: a date column that turns categorical", tdIndefinido, {"", "", "", ""},
       {"15/03/2024", "44000", "15/03/2024", "pendiente"}},
      // Written from the last row up: "2.5" rounded, then a category, then "2.5" kept.
      {"integers rounded, a stray text makes a category", tdEntero, {"1", "2", "3", "4", "5"},
       {"2.5", "", "otro", "-2.5", "2.5"}},
      {"reals: repaired separators, a lone point", tdReal, {"9", "9", "9", "9", "9"},
       {"3,5", "3,5", ".", "1.25", "3,5"}},
      {"categories, more than are remembered", tdCategoria, std::vector<std::string>(60, "z"),
       muchos},
  };
  struct Estado {
    std::vector<std::string> celdas, avisos, deshechas;
    TTipoDato tipo;
    int decimales;
    TAlignment alineacion;
    bool editada;
  };
  const auto escribir = [](const auto& caso, bool deUnaVez, bool registrando) {
    TablaDePrueba t(2, static_cast<int>(caso.antes.size()));
    Llenar(*t, 2, caso.tipo, caso.antes);
    t->GrabarTipoDato(2, caso.tipo);
    t->SetEditada(false);
    Estado e;
    // Each notice also sees the decimals, which the handler then changes: every text must
    // bring the decimals it asks for again.
    if (registrando) {
      t->FOnActualizar = [&](int i, int j, const std::string& antes, const std::string& despues) {
        e.avisos.push_back(std::to_string(i) + "," + std::to_string(j) + ":" + antes + ">" +
                           despues + " " + std::to_string(t->LeerDecimales(j)));
        t->GrabarDecimales(j, 5);
      };
      t->Setselection({2, 1, 2, static_cast<int>(caso.antes.size())});
      t->beginundo();
    }
    // Row k + 1 takes text k, the rows in reverse order.
    std::vector<int> filas;
    std::vector<std::string_view> textos;
    for (std::size_t k = caso.textos.size(); k-- > 0;) {
      filas.push_back(static_cast<int>(k) + 1);
      textos.push_back(caso.textos[k]);
    }
    if (deUnaVez)
      t->GrabarCeldas(Col{2}, filas, textos);
    else
      for (std::size_t k = 0; k < filas.size(); ++k)
        t->grabarceldadirecta(Row{filas[k]}, Col{2}, textos[k]);
    for (int i = 1; i <= t->LeerNroRegistros(); ++i) e.celdas.push_back(Celda(*t, i, 2));
    e.tipo = t->LeerTipoDato(2);
    e.decimales = t->LeerDecimales(2);
    e.alineacion = t->LeerAlineacion(2);
    e.editada = t->FEditada;
    if (registrando) {
      t->FOnActualizar = {};
      t->PasteFromUndoBuffer();
      for (int i = 1; i <= t->LeerNroRegistros(); ++i) e.deshechas.push_back(Celda(*t, i, 2));
    }
    return e;
  };
  for (const auto& caso : casos) {
    for (const bool registrando : {true, false}) {
      SCOPED_TRACE(std::string(caso.nombre) + (registrando ? "" : ", nothing recorded"));
      const Estado uno = escribir(caso, false, registrando),
                   tramo = escribir(caso, true, registrando);
      EXPECT_EQ(tramo.celdas, uno.celdas);
      EXPECT_EQ(tramo.avisos, uno.avisos);
      EXPECT_EQ(tramo.deshechas, uno.deshechas);
      if (registrando) EXPECT_EQ(tramo.deshechas, caso.antes);
      EXPECT_EQ(tramo.tipo, uno.tipo);
      EXPECT_EQ(tramo.decimales, uno.decimales);
      EXPECT_EQ(tramo.alineacion, uno.alineacion);
      EXPECT_TRUE(tramo.editada);
    }
  }
}

TEST(LecturaDeCeldas, CabecerasYColumnaDeCasos) {
  TablaDePrueba t(4, 5);
  EXPECT_EQ(t->LeerCelda(Row{0}, Col{0}), "Caso");
  EXPECT_EQ(t->LeerCelda(Row{5}, Col{0}), "5");
  EXPECT_EQ(t->LeerValor(Row{5}, Col{0}), 5);
  EXPECT_EQ(t->LeerCelda(Row{0}, Col{3}), "Columna3");
  t->SetVisible(2, false);
  t->Setmostrarnumerodecolumna(true);
  EXPECT_EQ(t->LeerCelda(Row{0}, Col{3}), "2");
  EXPECT_EQ(t->LeerTipoDato(0), tdReal);
}

TEST(LecturaDeCeldas, UnTextoSueltoEnUnaColumnaNumericaNoSeMuestraNiValeUnNumero) {
  TablaDePrueba t(2, 2);
  Llenar(*t, 1, tdReal, {"x", "2.5"});
  Llenar(*t, 2, tdIndefinido, {"x", ""});
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{1}), "");
  EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), MissingValue);
  EXPECT_EQ(t->LeerCelda(Row{2}, Col{1}), "2.5");
  EXPECT_EQ(t->LeerValor(Row{2}, Col{1}), 2.5);
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{2}), "");
  EXPECT_EQ(t->LeerValor(Row{2}, Col{2}), MissingValue);
}

TEST(LecturaDeCeldas, FechasGuardadasComoNumeroOComoTexto) {
  TablaDePrueba t(1, 4);
  Llenar(*t, 1, tdfecha, {"44000", "15/03/2024", "15-03-2024", "ayer"});
  // format(as.Date(44000, origin = "1899-12-30"), "%d/%m/%Y") is "18/06/2020"
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{1}), "18/06/2020");
  EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), 44000);
  EXPECT_EQ(t->LeerCelda(Row{2}, Col{1}), "15/03/2024");
  EXPECT_EQ(t->LeerValor(Row{2}, Col{1}), 45366);
  EXPECT_EQ(t->LeerValor(Row{3}, Col{1}), 45366);
  EXPECT_EQ(t->LeerValor(Row{4}, Col{1}), MissingValue);
}

TEST(LecturaDeCeldas, CodigoDeUnaCategoriaEsSuPosicionEnLaListaOrdenada) {
  TablaDePrueba t(1, 4);
  Llenar(*t, 1, tdCategoria, {"c", "a", "b", ""});
  EXPECT_EQ(t->LeerValor(Row{3}, Col{1}), 1);
  EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), 2);
  EXPECT_EQ(t->LeerValor(Row{4}, Col{1}), MissingValue);
}

// The reader of a list of rows gives each row what LeerValor gives it, in every kind of
// column: empty and stray texts, dates stored either way, categories, the case column, a
// column not in the table, rows outside it, an empty list and a repeated row.
TEST(LecturaDeCeldas, LosValoresDeUnaListaDeFilasSonLosDeCadaCelda) {
  TablaDePrueba t(5, 4);
  Llenar(*t, 1, tdReal, {"x", "2.5", "", "-0"});
  Llenar(*t, 2, tdEntero, {"7", "", "1e3", " 4 "});
  Llenar(*t, 3, tdfecha, {"44000", "15/03/2024", "ayer", ""});
  Llenar(*t, 4, tdCategoria, {"c", "a", "", "b"});
  Llenar(*t, 5, tdIndefinido, {"1", "", "", ""});
  const std::vector<int> filas{4, 1, 0, 5, -1, 2, 3, 2};
  for (int j = -1; j <= 6; ++j) {
    SCOPED_TRACE(j);
    std::vector<double> valores(filas.size(), 123);
    t->LeerValores(Col{j}, filas, valores);
    for (std::size_t k = 0; k < filas.size(); ++k) {
      const double uno = t->LeerValor(Row{filas[k]}, Col{j});
      EXPECT_EQ(std::bit_cast<std::uint64_t>(valores[k]), std::bit_cast<std::uint64_t>(uno))
          << "row " << filas[k];
    }
    t->LeerValores(Col{j}, {}, valores);  // nothing to read, nothing written
    EXPECT_EQ(valores.size(), filas.size());
  }
}

TEST(Categorias, SeOrdenanSegunElLocaleYSeRehacenAlQuedarViejas) {
  LocaleEspanol es;
  TablaDePrueba t(1, 5);
  Llenar(*t, 1, tdCategoria, {"zorro", "árbol", "Beta", "casa", "zorro"});
  EXPECT_EQ(t->LeerCategorias(1).Textos(),
            (std::vector<std::string>{"árbol", "Beta", "casa", "zorro"}));
  Escribir(*t, 2, 1, "ñandú");
  EXPECT_TRUE(t->LeerColumnas(1)->getcategoriasmodificadas());
  EXPECT_EQ(t->LeerCategorias(1).Textos(),
            (std::vector<std::string>{"Beta", "casa", "ñandú", "zorro"}));
  // A list handed in is replaced by the cells' own at the next read.
  t->SetEditada(false);
  t->GrabarCategorias(1, {"otra"});
  EXPECT_TRUE(t->FEditada);
  EXPECT_EQ(t->LeerCategorias(1).Count(), 4);
}

TEST(Categorias, SinDistinguirMayusculasQuedaLaPrimeraEscritura) {
  for (const bool espanol : {false, true}) {
    std::optional<LocaleEspanol> es;
    if (espanol) es.emplace();
    SCOPED_TRACE(QLocale().name().toStdString());
    TablaDePrueba t(1, 4);
    Llenar(*t, 1, tdCategoria, {"b", "abc", "ABC", "Abc"});
    t->LeerColumnas(1)->Atributos->SetCaseSensitive(false);
    EXPECT_EQ(t->LeerCategorias(1).Textos(), (std::vector<std::string>{"abc", "b"}));
    EXPECT_EQ(t->LeerValor(Row{3}, Col{1}), 0);
    EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), 1);
    t->LeerColumnas(1)->Atributos->SetCaseSensitive(true);
    EXPECT_EQ(t->LeerCategorias(1).Count(), 4);
  }
}

TEST(ValoresParaFormulas, NumerosTextosYFaltantes) {
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  TablaDePrueba t(4, 2);
  Llenar(*t, 1, tdReal, {"2,5", ""});
  Llenar(*t, 2, tdCategoria, {"x", ""});
  Llenar(*t, 3, tdIndefinido, {"", ""});
  Llenar(*t, 4, tdfecha, {"44000", ""});
  const std::vector<int> columnas{0, 1, 2, 4};
  std::vector<double> valores(4);
  t->asignarvaloresArtFormulaN(Row{1}, columnas, valores);
  // A date enters as the text it shows, which is no number.
  EXPECT_EQ(valores, (std::vector<double>{1, 2.5, MissingValue, MissingValue}));
  t->asignarvaloresArtFormulaN(Row{2}, columnas, valores);
  EXPECT_EQ(valores, (std::vector<double>{2, MissingValue, MissingValue, MissingValue}));

  std::vector<formula::ItemDeCalculo> items(3, {7, "sin tocar"});
  const std::vector<int> otras{1, 2, 3};
  t->asignarvaloresArtFormula(Row{1}, otras, items);
  EXPECT_EQ(items[0].numero, 2.5);
  EXPECT_EQ(items[1].texto, "x");
  EXPECT_EQ(items[2].numero, 7);
  EXPECT_EQ(items[2].texto, "sin tocar");
  t->asignarvaloresArtFormula(Row{2}, otras, items);
  EXPECT_EQ(items[0].numero, MissingValue);  // an empty cell is no zero in a fit
}

}  // namespace cell_values_test
}  // namespace corvana
