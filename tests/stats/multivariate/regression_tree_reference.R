# Writes regression_tree_reference.h: the first splits that rpart makes on R's trees and iris
# with every stopping rule of its own turned off, and the whole node table of two small
# fixtures grown by a plain transcription of the tree search (every candidate cut evaluated
# on the node's records, strict improvement, regressors in order, cuts from small to large).
# Needs the R package rpart. Run from this folder:
#   Rscript regression_tree_reference.R
suppressMessages(library(rpart))
num <- function(v) ifelse(is.na(v), "std::nan(\"\")", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
txt <- function(nombre, v) sprintf("inline const std::vector<std::string> %s = {%s};", nombre,
                                   paste0("\"", v, "\"", collapse = ", "))
salida <- c("// Made by regression_tree_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <cmath>", "#include <string>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_arbol_cr {", "")
add <- function(...) salida <<- c(salida, ...)

# --- rpart's first split, all of its own stops off.
control <- rpart.control(minsplit = 2, minbucket = 1, cp = 0, xval = 0, maxcompete = 0,
                         maxsurrogate = 0, usesurrogate = 0)
arboles <- rpart(Volume ~ Girth + Height, trees, method = "anova", control = control)
add("// trees: Girth, Height, Volume, row by row.",
    vec("Arboles", t(as.matrix(trees))), "")
# The second child is the subtree after the first child's: its row in the frame follows the
# first child's subtree, so its size is what is left.
cat_sizes <- function(a) c(a$frame$n[2], a$frame$n[1] - a$frame$n[2])
s <- cat_sizes(arboles)
add(sprintf("// %s", deparse(arboles$call, width.cutoff = 500L)),
    sprintf("inline constexpr int ArbolesVariable = %d;", match(rownames(arboles$splits)[1], c("Girth", "Height"))),
    sprintf("inline constexpr double ArbolesCorte = %s;", num(arboles$splits[1, "index"])),
    sprintf("inline constexpr int ArbolesPrimero = %d;", s[1]),
    sprintf("inline constexpr int ArbolesSegundo = %d;", s[2]), "")
lirios <- rpart(Species ~ ., iris, parms = list(split = "information"), control = control)
add("// iris: the four measures, then the species' number from 0, row by row.",
    vec("Lirios", t(cbind(as.matrix(iris[, 1:4]), as.integer(iris$Species) - 1))), "")
s <- cat_sizes(lirios)
add(sprintf("// %s", deparse(lirios$call, width.cutoff = 500L)),
    sprintf("inline constexpr int LiriosVariable = %d;", match(rownames(lirios$splits)[1], names(iris)[1:4])),
    sprintf("inline constexpr double LiriosCorte = %s;", num(lirios$splits[1, "index"])),
    sprintf("inline constexpr int LiriosPrimero = %d;", s[1]),
    sprintf("inline constexpr int LiriosSegundo = %d;", s[2]), "")

# --- The transcription of the search.
het <- function(v, tipo) {
  if (!length(v)) return(0)
  h <- if (tipo == 0) { t <- table(sprintf("%.15g", v)); -2 * sum(t * log(t / length(v))) }
       else sum((v - mean(v))^2)
  max(h, 0)
}
crecer <- function(y, X, categoricas, tipo, umbral, minimo) {
  nodos <- list()
  nodo <- function(filas, nombre, padre, formacion, H) {
    yy <- y[filas]; XX <- X[filas, , drop = FALSE]
    k <- length(nodos) + 1
    nodos[[k]] <<- list(nombre = nombre, formacion = formacion, H = H, y = yy)
    rangos <- apply(XX, 2, function(v) diff(range(v)))
    if (all(rangos == 0)) return()
    if (diff(range(yy)) == 0) return()
    if (!is.null(padre) && padre$d1 <= umbral && padre$d2 <= umbral) return()
    if (length(filas) <= minimo) return()
    mejor <- list(s = 1e30)
    for (c in seq_len(ncol(XX))) {
      u <- sort(unique(XX[, c]))
      for (i in seq_len(length(u) - 1)) {
        corte <- if (categoricas[c]) u[i] else (u[i] + u[i + 1]) / 2
        izq <- XX[, c] <= corte
        d1 <- het(yy[izq], tipo); d2 <- het(yy[!izq], tipo)
        if (d1 + d2 < mejor$s) mejor <- list(s = d1 + d2, c = c, corte = corte, izq = izq, d1 = d1, d2 = d2)
      }
    }
    hijo <- function(lado) paste0(if (nombre == "Raiz") "" else paste0(nombre, "."), lado)
    nodo(filas[mejor$izq], hijo(1), mejor, list(c = mejor$c, corte = mejor$corte, lado = 1), mejor$d1)
    nodo(filas[!mejor$izq], hijo(2), mejor, list(c = mejor$c, corte = mejor$corte, lado = 2), mejor$d2)
  }
  nodo(seq_along(y), "Raiz", NULL, NULL, NA)
  nodos
}
# Formations as the node table writes them: the regressor's label, "(<=" or "(>", the cut
# (a category's name; a number with the column's decimals + 1), ")".
formaciones <- function(nodos, etiquetas, textoDeCorte)
  vapply(nodos, function(n) if (is.null(n$formacion)) "" else
    paste0(etiquetas[n$formacion$c], if (n$formacion$lado == 1) "(<=" else "(>",
           textoDeCorte(n$formacion$c, n$formacion$corte), ")"), "")

# A regression tree: x1 integer (0 decimals), x2 real (1 decimal), y real; record 15 lacks y,
# record 16 lacks x2. Sum of squares, threshold 0, minimum size 3.
x1 <- c(3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 4, 2)
x2 <- c(2.5, 0.5, 1.5, 3.5, 2.5, 4.0, 1.0, 0.5, 3.0, 2.0, 4.5, 1.5, 0.5, 3.5, 1.0, NA)
y <- c(10.21, 3.4, 7.75, 2.1, 12.6, 20.05, 5.5, 14.3, 11.9, 8.05, 13.3, 18.2, 19.9, 15.75, NA, 6.0)
add("// A regression fixture: x1 (integer), x2 (real, 1 decimal), y (real); NaN a blank cell.",
    vec("RegresionX1", x1), vec("RegresionX2", x2), vec("RegresionY", y))
completos <- !is.na(x1) & !is.na(x2) & !is.na(y)
nodos <- crecer(y[completos], cbind(x1, x2)[completos, ], c(FALSE, FALSE), 1, 0, 3)
decimales <- c(0, 1)
add(txt("RegresionNombres", vapply(nodos, `[[`, "", "nombre")),
    txt("RegresionFormaciones", formaciones(nodos, c("x1", "x2"),
        function(c, corte) sprintf("%.*f", decimales[c] + 1, corte))),
    vec("RegresionH", vapply(nodos, `[[`, 0, "H")),
    ent("RegresionN", vapply(nodos, function(n) length(n$y), 0)),
    vec("RegresionMedias", vapply(nodos, function(n) mean(n$y), 0)),
    vec("RegresionVarianzas", vapply(nodos, function(n) if (length(n$y) > 1) var(n$y) else 0, 0)),
    vec("RegresionMinimos", vapply(nodos, function(n) min(n$y), 0)),
    vec("RegresionMaximos", vapply(nodos, function(n) max(n$y), 0)), "")

# A classification tree: clase (categories alto, bajo, medio), zona (categories p, q, r, as
# their numbers 0, 1, 2 from 0) and edad (integer). Deviance, threshold 0, minimum size 2.
clase <- c("alto", "bajo", "medio", "alto", "alto", "bajo", "medio", "medio", "bajo", "alto",
           "medio", "bajo", "alto", "medio", "bajo", "alto")
zona <- c("p", "q", "r", "p", "q", "q", "r", "p", "r", "p", "q", "q", "r", "r", "p", "p")
edad <- c(30, 22, 45, 33, 28, 41, 30, 41, 25, 35, 28, 23, 31, 44, 26, 29)
niveles <- c("alto", "bajo", "medio")
zonas <- c("p", "q", "r")
add("// A classification fixture: clase and zona as texts, edad (integer).",
    txt("ClaseTextos", clase), txt("ZonaTextos", zona), vec("Edad", edad))
nodos <- crecer(match(clase, niveles) - 1, cbind(match(zona, zonas) - 1, edad), c(TRUE, FALSE), 0, 0, 2)
cuentas <- function(n) tabulate(n$y + 1, length(niveles))
add(txt("ClaseNombres", vapply(nodos, `[[`, "", "nombre")),
    txt("ClaseFormaciones", formaciones(nodos, c("zona", "edad"),
        function(c, corte) if (c == 1) zonas[corte + 1] else sprintf("%.1f", corte))),
    vec("ClaseH", vapply(nodos, `[[`, 0, "H")),
    ent("ClaseN", vapply(nodos, function(n) length(n$y), 0)),
    txt("ClasePredicciones", vapply(nodos, function(n) niveles[which.max(cuentas(n))], "")),
    ent("ClaseCuentas", unlist(lapply(nodos, cuentas))), "")

add("}  // namespace corvana::prueba::referencia_arbol_cr")
writeLines(salida, "regression_tree_reference.h")
