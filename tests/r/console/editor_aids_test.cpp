// The R script editor's aids without widgets: the completion keys and the requests each list
// sends to the recording stand-in connector, the items and hint read back, and the line edits,
// symbols, Sweave markup and definition search over script texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "r/console/editor_completion.h"
#include "r/console/function_definition_search.h"
#include "r/console/script_line_edits.h"
#include "r/console/sweave_markup.h"
#include "r/console/symbol_insertion.h"
#include "tests/r/console/stand_in_r.h"

namespace corvana {
namespace editor_aids_test {

using L = ListaDeCompletado;

// Sent to R before every completion request in these tests, in this order. Without them a failed
// request would leave the names of the previous one in the R variables.
const std::vector<std::string> kReinicio = {".mypropertylistof=NULL", ".myfunctionarguments=NULL",
                                            ".myfunctionargumentserror=F"};
// Asks how many items were found. It follows the list's own request, so seeing it first after the
// resets means that no such request was sent.
const char* const kLargo = "length(.mypropertylistof)";

// The codes after the three resets; the resets themselves checked once.
std::vector<std::string> TrasElReinicio(const std::vector<std::string>& codigos) {
  // Indices into the returned codes start after the resets: 0 is the list's own request, or the
  // count when there is none.
  EXPECT_GE(codigos.size(), kReinicio.size());
  EXPECT_TRUE(std::equal(kReinicio.begin(), kReinicio.end(), codigos.begin()));
  return {codigos.begin() + static_cast<std::ptrdiff_t>(kReinicio.size()), codigos.end()};
}

// Two steps are checked for each entry: ClaveDeLaEntrada cuts the key out of the typed text, then
// PedirCompletado turns the key into R code or skips the request.
TEST(EditorCompletion, EachKeyAsksItsListsRequestOrNothing) {
  struct Caso {
    const char* entrada;
    L lista;
    const char* clave;
    bool segundo;
    const char* pedido;  // nullptr: nothing asked before the item count
  };
  // The key is the last piece of the text before the closing "$", "(" or ".". So "x <-
  // airquality$" gives airquality, and the brackets and quotes in m[["a"]]$ leave just a. Reserved
  // words, operators and an empty key give no component or argument request, while the object list
  // needs no key at all.
  const Caso casos[] = {
      {"airquality$", L::Componentes, "airquality", false,
       "tryCatch(expr={.mypropertylistof=names(unclass(airquality))},error=function(e){})"},
      // The blank separates, as do the operators.
      {"x <- airquality$", L::Componentes, "airquality", false,
       "tryCatch(expr={.mypropertylistof=names(unclass(airquality))},error=function(e){})"},
      {"m[[\"a\"]]$", L::Componentes, "a", false,
       "tryCatch(expr={.mypropertylistof=names(unclass(a))},error=function(e){})"},
      // ")" before "$": the second set keeps the call whole, and a key ending in ")" asks
      // nothing.
      {"f(x)$", L::Componentes, "f(x)", true, nullptr},
      {")$", L::Componentes, ")", true, nullptr},
      {"else$", L::Componentes, "else", false, nullptr},
      {"in$", L::Componentes, "in", false, nullptr},
      {"$$", L::Componentes, "$", false, nullptr},
      {"a^$", L::Componentes, "a^", false, nullptr},
      {"$", L::Componentes, "", false, nullptr},
      {"mean(", L::Argumentos, "mean", false,
       "tryCatch(if (is.function(mean)) .myfunctionarguments=names(unlist(as.list(args(mean)))) "
       "else .myfunctionargumentserror=T,error=function(e){.myfunctionargumentserror<<-T})"},
      {"if(", L::Argumentos, "if", false, nullptr},
      {"} else(", L::Argumentos, "else", false, nullptr},
      {"f <- function(", L::Argumentos, "function", false, nullptr},
      {"for(", L::Argumentos, "for", false, nullptr},
      {"while(", L::Argumentos, "while", false, nullptr},
      {"", L::Objetos, "", false, ".mypropertylistof=as.vector(ls())"},
      {"print.", L::Metodos, "print", false,
       "tryCatch(if (!(\"print\"%in%ls())) .mypropertylistof=methods(\"print\"),"
       "error=function(e){})"},
      // A key between quotes reaches R as one string literal.
      {"a\\b.", L::Metodos, "a\\b", false,
       "tryCatch(if (!(\"a\\\\b\"%in%ls())) .mypropertylistof=methods(\"a\\\\b\"),"
       "error=function(e){})"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    const ClaveDeCompletado clave = ClaveDeLaEntrada(c.entrada, c.lista);
    EXPECT_EQ(clave.clave, c.clave);
    EXPECT_EQ(clave.segundoConjunto, c.segundo);
    prueba::RDePrueba r;
    const Completado hecho = PedirCompletado(*RCon, c.lista, clave);
    const std::vector<std::string> codigos = TrasElReinicio(r.Codigos());
    ASSERT_FALSE(codigos.empty());
    if (c.pedido) {
      EXPECT_EQ(codigos.front(), c.pedido);
    } else {
      EXPECT_EQ(codigos.front(), kLargo);
    }
    // The stand-in's empty replies count no items: no list.
    EXPECT_TRUE(hecho.items.empty());
    EXPECT_FALSE(hecho.usado);
  }
}

TEST(EditorCompletion, ItemsComeBackWithABlankLastAndNumbersInSingleQuotes) {
  prueba::RDePrueba r;
  // Replies are matched by position: three resets, the names request, the count of 2, the code
  // that appends the blank, and the items. One request more or less in PedirCompletado would shift
  // each later reply.
  r.servidor.Responder(
      {{}, {}, {}, {}, {200, R"({"result":2})"}, {}, {200, R"({"result":["1","Wind"," "]})"}});
  const Completado c =
      PedirCompletado(*RCon, L::Componentes, ClaveDeLaEntrada("d$", L::Componentes));
  EXPECT_TRUE(c.usado);
  // The name 1 comes back quoted because R accepts d$'1' but not d$1.
  EXPECT_EQ(c.items, (std::vector<std::string>{"'1'", "Wind", " "}));
  EXPECT_EQ(TrasElReinicio(r.Codigos()),
            (std::vector<std::string>{
                "tryCatch(expr={.mypropertylistof=names(unclass(d))},error=function(e){})", kLargo,
                ".mypropertylistof=c(.mypropertylistof,\" \")",
                "enc2utf8(as.character(.mypropertylistof))"}));
}

TEST(EditorCompletion, TheHintIsRsTextUnlessTheNameIsNoFunction) {
  for (const bool error : {false, true}) {
    prueba::RDePrueba r;
    // The fifth reply is the hint text and the sixth the error flag. The count that follows has no
    // prepared reply and so yields no items.
    r.servidor.Responder({{},
                          {},
                          {},
                          {},
                          {200, R"j({"result":"mean(x,...)"})j"},
                          {200, error ? R"({"result":true})" : R"({"result":false})"}});
    const Completado c =
        PedirCompletado(*RCon, L::Argumentos, ClaveDeLaEntrada("y <- mean(", L::Argumentos));
    // The text is fetched in both rounds; a true flag afterwards discards it, so the hint stays
    // empty when the name is no function.
    EXPECT_EQ(c.pista, error ? std::nullopt : std::optional<std::string>("mean(x,...)"));
    const std::vector<std::string> codigos = TrasElReinicio(r.Codigos());
    // The request, the hint text, the flag and the count. The count is still asked when the flag
    // reports an error.
    ASSERT_EQ(codigos.size(), 4u);
    EXPECT_EQ(codigos[1],
              "enc2utf8(as.character(paste0(\"mean\",\"(\",paste(.myfunctionarguments,"
              "collapse=\",\"),\")\")))");
    EXPECT_EQ(codigos[2], ".myfunctionargumentserror");
    EXPECT_EQ(codigos[3], kLargo);
  }
}

TEST(EditorCompletion, TheMethodListPutsTheGenericFirstAndAChoiceKeepsOneDot) {
  prueba::RDePrueba r;
  // One reply more than for components: the fifth answers the code that puts the generic first
  // when R did not list it, and the count comes after that.
  r.servidor.Responder({{},
                        {},
                        {},
                        {},
                        {},
                        {200, R"({"result":2})"},
                        {},
                        {200, R"({"result":["print","print.default"," "]})"}});
  const Completado c = PedirCompletado(*RCon, L::Metodos, ClaveDeLaEntrada("print.", L::Metodos));
  EXPECT_EQ(c.metodo, "print");
  EXPECT_EQ(c.items, (std::vector<std::string>{"print", "print.default", " "}));
  EXPECT_EQ(TrasElReinicio(r.Codigos())[1],
            "if(!is.null(.mypropertylistof)) if (!(\"print\"%in%.mypropertylistof)) "
            ".mypropertylistof=c(\"print\",.mypropertylistof)");
  // For methods, "print." is already in the editor, so only the part after the dot is inserted.
  // The generic itself and the blank add nothing. Other lists insert the item as it stands, quotes
  // included.
  const std::tuple<L, const char*, const char*> elegidos[] = {
      {L::Metodos, "print.default", "default"}, {L::Metodos, "print", ""},  {L::Metodos, " ", ""},
      {L::Componentes, "Ozone", "Ozone"},       {L::Objetos, "'1'", "'1'"},
  };
  for (const auto& [lista, item, texto] : elegidos)
    EXPECT_EQ(TextoElegido(lista, "print", item), texto) << item;
}

TEST(EditorCompletion, AConnectorFailureRaisesTheConnectorsError) {
  prueba::RDePrueba r;
  // The failure hits the very first reset, so the message carries that reset's code in
  // parentheses.
  r.servidor.Responder({{500, "{}"}});
  try {
    PedirCompletado(*RCon, L::Objetos, {});
    ADD_FAILURE() << "no error";
  } catch (const ErrorCorvana& e) {
    EXPECT_STREQ(e.what(), "Error (.mypropertylistof=NULL)");
  }
}

// Each line toggles by its own state, so a mixed block does not become uniform: hashed lines lose
// their first "#", plain and blank ones gain one.
TEST(EditorLineEdits, CommentsToggleLineByLineWithTheirCaretColumns) {
  struct Caso {
    std::vector<std::string> antes;
    int columna;
    std::vector<std::string> despues;
    int columnaFinal;
  };
  // The expected columns fit a growth of 2 for each plain line, limited by the length of the last
  // line. For abc and defgh that is 0 + 2 + 2 = 4; for abcdef and g, 1 + 2 + 2 = 5 is cut to 2,
  // the end of "#g". A line of blanks is replaced by a single "#".
  const Caso casos[] = {
      // Blank, hashed, plain: "#", " a", "#b"; the caret just past "#b".
      {{"", "# a", "b"}, 1, {"#", " a", "#b"}, 2},
      {{"  x"}, 0, {"#  x"}, 2},
      {{"  # x"}, 4, {"   x"}, 4},
      {{"\t "}, 0, {"#"}, 1},
      // Two plain lines: the column grows twice, up to the last line's end.
      {{"abc", "defgh"}, 0, {"#abc", "#defgh"}, 4},
      {{"abcdef", "g"}, 1, {"#abcdef", "#g"}, 2},
      // A hashed last line keeps the column the lines before it left.
      {{"", "#z"}, 0, {"#", "z"}, 1},
  };
  for (const Caso& c : casos) {
    const LineasConCaret r = AlternarComentarios(c.antes, c.columna);
    EXPECT_EQ(r.lineas, c.despues) << c.antes.front();
    EXPECT_EQ(r.columna, c.columnaFinal) << c.antes.front();
  }
}

TEST(EditorLineEdits, PromptsSymbolsAndPadding) {
  // One prompt sign goes, and only from the first column: ">>" keeps its second sign, and " > z"
  // is unchanged.
  const std::pair<const char*, const char*> lineas[] = {
      {"> x <- 1", " x <- 1"}, {"+ y)", " y)"}, {">>", ">"}, {" > z", " > z"}, {"", ""}};
  for (const auto& [antes, despues] : lineas) EXPECT_EQ(SinSignoDeConsola(antes), despues);

  // The position in this array is the command's tag, so the order is part of what is checked. The
  // first tag past the end gives an empty text instead of failing.
  const std::string_view simbolos[kComandosDeSimbolo] = {
      "+", "-", "*", "/", "^", "=", "~",  "(",  ")", "[",   "]",  "{",
      "}", "<", ">", "!", "&", "|", "\"", "<-", "#", "<<-", "%*%"};
  for (int tag = 0; tag < kComandosDeSimbolo; ++tag)
    EXPECT_EQ(SimboloDeInsercion(tag), simbolos[tag]) << tag;
  EXPECT_EQ(SimboloDeInsercion(kTagDelComentario), "#");
  EXPECT_EQ(SimboloDeInsercion(kComandosDeSimbolo), "");

  // Each row holds the line's length, the caret column and the blanks needed. The count is column
  // minus length, as in 9 - 2 = 7, and 0 when the line already reaches the caret. The last row
  // shows the upper limit.
  const std::tuple<int, int, int> relleno[] = {{5, 3, 0}, {5, 5, 0}, {2, 9, 7}, {0, 500, 107}};
  for (const auto& [largo, columna, blancos] : relleno)
    EXPECT_EQ(BlancosHastaElCaret(largo, columna), blancos) << columna;
}

TEST(EditorLineEdits, SweaveMarkupWrapsTheSelectionOrInsertsItsChunk) {
  // Tags 4 and 5 insert fixed chunks in which the selection does not appear; the others put the
  // selection between their marks, and an empty one leaves them empty.
  const std::pair<int, const char*> marcas[] = {
      {0, "\\Sexpr{x}"},
      {1, "\\textit{x}"},
      {2, "\\textbf{x}"},
      {3, "$x$"},
      {4, "<<echo=FALSE>>=\n\n@\n\n"},
      {5,
       "\\begin{figure}[ht]\n\\centering\n<<echo=FALSE,fig=TRUE>>=\n\n@\n\\caption{}\\label{}\n"
       "\\end{figure}\n"},
      {6, "\\cite{x}"},
  };
  for (const auto& [tag, texto] : marcas) EXPECT_EQ(TextoDeMarca(tag, "x"), texto) << tag;
  EXPECT_EQ(TextoDeMarca(0, ""), "\\Sexpr{}");
}

TEST(DefinitionSearch, FindsTheFirstAssignmentAndTellsAFunction) {
  // Lines are counted from 0. The first one is a comment and must not be taken for the definition
  // of f, and the indented ff must not match a search for f.
  const std::vector<std::string> lineas = {
      "# f <- function(x)", "g = 3",       "f\t<- function (x) x", "h <- g",
      "k=function(a) a",    "mean.x <- 1", "  ff <- function() 1", "f = 2"};
  struct Caso {
    const char* nombre;
    std::optional<LineaDeDefinicion> donde;
  };
  const Caso casos[] = {
      // "=" first, over every line: "f = 2" wins over the earlier "<-" line.
      {"f", LineaDeDefinicion{7, false}},
      {"g", LineaDeDefinicion{1, false}},
      {"k", LineaDeDefinicion{4, true}},
      {"ff", LineaDeDefinicion{6, true}},
      {"h", LineaDeDefinicion{3, false}},
      {"mean.x", LineaDeDefinicion{5, false}},
      {"nada", std::nullopt},
      {"", std::nullopt},
  };
  for (const Caso& c : casos) {
    const auto d = BuscarDefinicion(lineas, c.nombre);
    ASSERT_EQ(d.has_value(), c.donde.has_value()) << c.nombre;
    // The assertion above made both sides agree, so an empty result here is an expected one and
    // there is nothing more to compare.
    if (!d) continue;
    EXPECT_EQ(d->linea, c.donde->linea) << c.nombre;
    EXPECT_EQ(d->esFuncion, c.donde->esFuncion) << c.nombre;
  }
  // With no "=" line to win, the arrow assignment is found and recognised as a function.
  EXPECT_EQ(BuscarDefinicion({"f <- function(x)"}, "f")->esFuncion, true);

  // The column is a caret position. At 5 it touches the start of mean.default and at 3 in "a_b"
  // the end of the name, and both find it; at 3 in the first text it stands inside the arrow and
  // finds nothing. A column past the end, such as 99, counts as the end.
  const std::tuple<const char*, int, const char*> palabras[] = {
      {"x <- mean.default(y)", 8, "mean.default"},
      {"x <- mean.default(y)", 5, "mean.default"},
      {"x <- mean.default(y)", 3, ""},
      {"a_b", 3, "a_b"},
      {"", 0, ""},
      {"zz", 99, "zz"}};
  for (const auto& [linea, columna, nombre] : palabras)
    EXPECT_EQ(NombreEnLaColumna(linea, columna), nombre) << linea << " " << columna;
}

TEST(DefinitionSearch, ListsTheFolderRScriptsInEitherCase) {
  prueba::CarpetasDePrueba c;
  // Only a.r and b.R may be listed: the others have another extension, no name before the
  // extension, or lie in a subfolder.
  for (const char* nombre : {"b.R", "a.r", "c.txt", "d.rtmp", ".r", "sub/e.r"})
    c.Escribir(std::string("s/") + nombre, "x");
  // A folder whose name ends in .r must not be taken for a script.
  std::filesystem::create_directories(c.Ruta("s/carpeta.r"));
  EXPECT_EQ(ScriptsRDeLaCarpeta(c.Ruta("s")),
            (std::vector<std::string>{c.Ruta("s/a.r"), c.Ruta("s/b.R")}));
}

}  // namespace editor_aids_test
}  // namespace corvana
