/*
 * Writes the R code for working with objects, packages, help and repositories, and runs part of
 * it. The Comando functions only return the text of a command for the caller to run; those that
 * take a TRConnector talk to R themselves. Names enter the code through LiteralDeR, so quotes or
 * blanks in them do not break it. Several lists come back through the one R variable
 * .mypropertylist, which must be read before the next request sets it again.
 */
#include "r/console/r_objects.h"

#include <array>

#include "core/resource_strings.h"
#include "core/services/r_names.h"
#include "core/services/r_string_literal.h"
#include "data/table/grilla.h"
#include "r/data_from_r.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/console.h"

namespace corvana {

namespace {

// The filter tabs' tests, "%s" standing for the object.
constexpr std::array<const char*, kPestanasDeFiltro> kPruebasDeFiltro = {
    "",
    "is.element(TRUE,is.element(class(%s),c(\"function\")))",
    "!(is.element(TRUE,is.element(class(%s),c(\"function\"))))",
    "is.element(TRUE,is.element(class(%s),c(\"data.frame\",\"matrix\",\"character\",\"vector\","
    "\"numeric\")))",
    "is.element(TRUE,is.element(class(%s),c(\"lm\",\"glm\",\"lme\",\"gls\",\"nls\",\"glmerMod\","
    "\"lmerMod\",\"lmerModLmerTest\")))",
    "is.element(TRUE,is.element(class(%s),c(\"list\")))",
};

// Up to this many rows of a matrix or data frame are shown; longer plain lists go through
// head().
constexpr int kFilasMostradas = 100;
constexpr int kElementosDeListaConPrint = 50;

// Searches from the start after each replacement, so the inserted text must not itself hold "%s",
// or the loop would not end.
std::string Reemplazar(std::string plantilla, const std::string& por) {
  for (std::size_t i; (i = plantilla.find("%s")) != std::string::npos;)
    plantilla.replace(i, 2, por);
  return plantilla;
}

std::string VectorDeLiterales(const std::vector<std::string>& textos) {
  std::string v = "c(";
  for (std::size_t i = 0; i < textos.size(); ++i) v += (i ? "," : "") + LiteralDeR(textos[i]);
  return v + ")";
}

// Asks for the length first, so an empty or NULL variable gives an empty vector without being
// fetched. The argument is evaluated twice and should therefore be a plain variable name.
std::vector<std::string> VectorDeR(TRConnector& r, const std::string& variable) {
  if (r.intEvaluate("length(" + variable + ")") <= 0) return {};
  return r.getStringVector(variable);
}

}  // namespace

// Looking the object up by its quoted name works for names that are no valid R symbols, and
// starting at the global environment keeps a local variable such as n or d from being taken
// instead.
std::string ObjetoGlobalDeR(const std::string& nombre) {
  return "get(" + LiteralDeR(nombre) + ",envir=globalenv())";
}

std::vector<std::string> FiltrarObjetos(TRConnector& r, const std::vector<std::string>& nombres,
                                        int pestana) {
  // Tab 0 has no test, and an unknown tab counts the same: the names come back unfiltered.
  if (pestana <= 0 || pestana >= kPestanasDeFiltro) return nombres;
  if (nombres.empty()) return {};
  // The object is written as a lookup of n, the parameter of the function that vapply runs, so one
  // request tests all names. isTRUE and tryCatch make each answer a single TRUE or FALSE, which
  // vapply insists on; an object that fails its test is left out.
  const std::string prueba =
      Reemplazar(kPruebasDeFiltro[static_cast<std::size_t>(pestana)], "get(n,envir=globalenv())");
  const std::vector<bool> pasan =
      r.getBooleanVector("vapply(" + VectorDeLiterales(nombres) + ",function(n) isTRUE(tryCatch(" +
                         prueba + ",error=function(e) FALSE)),logical(1),USE.NAMES=FALSE)");
  std::vector<std::string> filtrados;
  for (std::size_t i = 0; i < nombres.size() && i < pasan.size(); ++i)
    if (pasan[i]) filtrados.push_back(nombres[i]);
  return filtrados;
}

MuestraDeObjeto PrepararMuestraDeObjeto(TRConnector& r, const std::string& nombre,
                                        const std::string& resultados) {
  const std::string x = ObjetoGlobalDeR(nombre);
  const std::string archivo = ",file=" + LiteralDeR(resultados) + ",append=FALSE)";
  // The command for objects of other kinds, with the bare name as title; the branches below
  // replace it for tables and plain lists. append=FALSE makes each showing overwrite the results
  // file.
  MuestraDeObjeto m{"capture.output(" + x + archivo, nombre};
  if (r.booleanEvaluate("is.matrix(" + x + ")|is.data.frame(" + x + ")")) {
    const std::string filas = std::to_string(kFilasMostradas);
    m.comando = "capture.output(" + x + "[(1:min(" + filas + ",nrow(" + x + "))),]" + archivo;
    // The title changes only when rows are cut off: a table of 250 rows is announced with 100 and
    // 250, one of 100 rows keeps its name as title.
    if (r.booleanEvaluate("nrow(" + x + ")>" + filas))
      m.titulo = Formatear(Texto::MostrandoPrimerasFilas, nombre, kFilasMostradas,
                           r.intEvaluate("nrow(" + x + ")"));
  } else if (r.booleanEvaluate("if (length(class(" + x + "))==1) class(" + x +
                               ")==\"list\" else FALSE")) {
    // head() without a count keeps six elements, so a list of 51 shows six while one of 50 is
    // printed in full.
    const bool larga = r.intEvaluate("length(" + x + ")") > kElementosDeListaConPrint;
    m.comando = "capture.output(" + std::string(larga ? "head(" : "print(") + x + ")" + archivo;
  }
  return m;
}

// assign() replaces an object that already has the new name without asking, so a caller that wants
// to warn must check beforehand.
std::string ComandoCopiarObjeto(const std::string& nuevo, const std::string& viejo) {
  return "assign(" + LiteralDeR(nuevo) + "," + ObjetoGlobalDeR(viejo) + ",envir=globalenv())";
}

std::string ComandoBorrarObjeto(const std::string& nombre) {
  return "rm(list=" + LiteralDeR(nombre) + ",envir=globalenv())";
}

std::string TextoDeNombres(const std::vector<std::string>& nombres) {
  std::string texto;
  for (std::size_t i = 0; i < nombres.size(); ++i) texto += (i ? "\n" : "") + nombres[i];
  return texto;
}

// Errors are caught twice: tryCatch turns an R error into FALSE, and the C++ handler does the same
// for a failed request. Matrices and factors have their own tests because is.vector is false for
// objects with attributes other than names.
bool ObjetoTransferible(TRConnector& r, const std::string& nombre) {
  const std::string x = ObjetoGlobalDeR(nombre);
  try {
    return r.booleanEvaluate("isTRUE(tryCatch(is.data.frame(" + x + ")|is.matrix(" + x +
                             ")|is.vector(" + x + ")|is.factor(" + x +
                             "),error=function(e) FALSE))");
  } catch (const std::exception&) {  // the command then stays disabled
    return false;
  }
}

void TransferirObjetoATabla(TRConnector& r, const std::string& nombre) {
  const std::string x = ObjetoGlobalDeR(nombre);
  // The name as R code for the table reader: a symbol, quoted when it is no plain name.
  const auto expresion = [](const std::string& n) {
    return EsNombreSintacticoDeR(n) ? n : SimboloDeR(n);
  };
  // Compares the row names with 1 to n: default ones match and need no column, while names such as
  // "Mazda RX4" do not. A matrix without row names compares as empty, which also counts as a
  // match.
  const bool nombresDeFila = r.booleanEvaluate(
      "isTRUE(tryCatch(!all(rownames(" + x + ")==seq(nrow(" + x + "))),error=function(e) FALSE))");
  if (!(nombresDeFila && r.booleanEvaluate("(is.data.frame(" + x + ")==TRUE)"))) {
    GenerarTablaCorvana(expresion(nombre), nullptr);
    return;
  }
  // Only a data frame with row names of its own gets this far. For mtcars the copy is ".mtcars",
  // hidden from ls(), with the row names as its first column; cbind names that column after the
  // expression, so the next request renames it.
  const std::string copia = "." + nombre;
  const std::string literal = LiteralDeR(copia);
  r.ENR("assign(" + literal + ",cbind(rownames(" + x + ")," + x + "),envir=globalenv())");
  r.ENR("local({d<-get(" + literal + ",envir=globalenv());colnames(d)[1]=\"rownames\";assign(" +
        literal + ",d,envir=globalenv())})");
  // Removes the copy when the function is left, also when building the table raises, and so only
  // after the table reader has used it. The destructor must swallow errors, since an exception
  // leaving it would end the program.
  struct Limpieza {
    TRConnector& r;
    std::string orden;
    ~Limpieza() {
      try {
        r.ENR(orden);
      } catch (const std::exception&) {  // the copy is a leftover, nothing to tell
      }
    }
  } limpieza{r, ComandoBorrarObjeto(copia)};
  // The reader gets the copy's expression as the source, and the user's own object name beside it.
  GenerarTablaCorvana(expresion(copia), nombre, nullptr);
  if (lastdata) lastdata->GrabarEtiqueta(1, std::string(TextoDe(Texto::EtiquetaNombresDeFila)));
}

// envir is given because load() otherwise fills the environment it is called from. Objects of the
// same name are replaced.
std::string ComandoCargarEspacioDeTrabajo(const std::string& ruta) {
  return "load(" + RutaDeR(ruta) + ",envir=globalenv())";
}

std::string ComandoGuardarEspacioDeTrabajo(const std::string& ruta) {
  return "save.image(" + RutaDeR(ruta) + ")";
}

ListasDePaquetes LeerListasDePaquetes(TRConnector& r) {
  ListasDePaquetes l;
  // Both lists pass through the same variable, so the loaded packages must be read before the
  // second request overwrites them.
  r.ENR(".mypropertylist<- sort(loadedNamespaces())");
  l.cargados = VectorDeR(r, ".mypropertylist");
  r.ENR(".mypropertylist<- sort(.packages(all.available = TRUE))");
  l.instalados = VectorDeR(r, ".mypropertylist");
  return l;
}

std::string ComandoCargarPaquete(const std::string& paquete) {
  return "library(" + LiteralDeR(paquete) + ",character.only=TRUE)";
}

std::string ComandoDeAyuda(PedidoDeAyuda pedido, const std::string& tema,
                           const std::string& resultados) {
  // Printing a help result is what calls the pager, so the command sets one that writes to the
  // output, where capture.output collects the page into the file. on.exit puts the old options
  // back even when the request fails.
  const std::string t = LiteralDeR(tema);
  const std::string llamada = pedido == PedidoDeAyuda::Pagina ? "help(" + t + ",help_type=\"text\")"
                              : pedido == PedidoDeAyuda::Busqueda ? "help.search(" + t + ")"
                                                                  : "RSiteSearch(" + t + ")";
  // The pager writes the page to the output, without the overstrike of underlined titles.
  return "local({o<-options(pager=function(files,header,title,delete.file){for(f in files) "
         "writeLines(gsub(\"_\\b\",\"\",readLines(f,warn=FALSE),fixed=TRUE))});"
         "on.exit(options(o));capture.output(print(" +
         llamada + "),file=" + LiteralDeR(resultados) + ")})";
}

// args() comes first because formals() alone gives NULL for a primitive such as sum. dput writes
// the arguments with their defaults as R code.
std::string ComandoArgumentosDeFuncion(const std::string& funcion, const std::string& resultados) {
  return "capture.output(dput(formals(args(" + LiteralDeR(funcion) +
         "))),file=" + LiteralDeR(resultados) + ")";
}

// local.only=TRUE reads the mirror list installed with R, without the network; only https mirrors
// are kept.
std::vector<std::string> EspejosDeCran(TRConnector& r) {
  r.ENR(
      ".mypropertylist<-local({u<-utils::getCRANmirrors(local.only=TRUE)$URL;"
      "u[startsWith(u,\"https://\")]})");
  std::vector<std::string> espejos = VectorDeR(r, ".mypropertylist");
  r.ENR("rm(.mypropertylist)");
  return espejos;
}

// Changes just the "CRAN" entry of the option, so other repositories in use stay.
std::string ComandoFijarEspejoCran(const std::string& direccion) {
  return "local({r<-getOption(\"repos\");r[\"CRAN\"]<-" + LiteralDeR(direccion) +
         ";options(repos=r)})";
}

std::vector<std::string> RepositoriosDeR(TRConnector& r) {
  r.ENR(".mypropertylist<-rownames(tools:::.get_repositories())");
  std::vector<std::string> nombres = VectorDeR(r, ".mypropertylist");
  r.ENR("rm(.mypropertylist)");
  return nombres;
}

std::vector<std::string> RepositoriosElegidos(TRConnector& r) {
  r.ENR(".mypropertylist<-names(getOption(\"repos\"))");
  std::vector<std::string> nombres = VectorDeR(r, ".mypropertylist");
  r.ENR("rm(.mypropertylist)");
  return nombres;
}

// Positions count from 1, as R does: 1 and 3 give "c(1,3)".
std::string VectorDePosiciones(const std::vector<int>& posiciones) {
  std::string v = "c(";
  for (std::size_t i = 0; i < posiciones.size(); ++i)
    v += (i ? "," : "") + std::to_string(posiciones[i]);
  return v + ")";
}

std::string ComandoFijarRepositorios(const std::vector<int>& posiciones) {
  return "setRepositories(ind=" + VectorDePosiciones(posiciones) + ")";
}

std::vector<std::string> PaquetesDesactualizados(TRConnector& r) {
  // old.packages() gives NULL when nothing is outdated; that becomes an empty vector, and so an
  // empty result.
  r.ENR(
      ".mypropertylist<-local({o<-utils::old.packages();if(is.null(o)) character(0) else "
      "unname(o[,\"Package\"])})");
  std::vector<std::string> nombres = VectorDeR(r, ".mypropertylist");
  r.ENR("rm(.mypropertylist)");
  return nombres;
}

}  // namespace corvana
