# Writes table_join_reference.h: a target of 200 rows and a source of 150 with two keys (a
# real with 1 decimal in the target and 2 in the source, a category in mixed case), missing
# keys, repeated source keys and inactive rows on both sides, and what R's match() brings into
# the target's active rows: the first active source row with a complete key whose key prints
# alike, the real key compared as sprintf("%.1f") on both sides (the source takes the target's
# decimals), the category through toupper() when letter case is ignored. Run from this folder:
#   Rscript table_join_reference.R
set.seed(173)
nt <- 200
ns <- 150
caso <- function(x) ifelse(runif(length(x)) < 0.5, toupper(x), tolower(x))
faltantes <- function(x, k) { x[sample(length(x), k)] <- NA; x }

k1t <- faltantes(sprintf("%.1f", round(runif(nt, 0, 3), 1)), 10)
k2t <- faltantes(caso(sample(c("a", "b", "c"), nt, TRUE)), 8)
activat <- runif(nt) > 0.1
k1s <- faltantes(sprintf("%.2f", runif(ns, 0, 3)), 6)
k2s <- faltantes(caso(sample(c("a", "b", "c"), ns, TRUE)), 5)
activas <- runif(ns) > 0.15
pesos <- faltantes(sprintf("%.2f", runif(ns, 40, 90)), 7)
nombres <- faltantes(paste0("n", seq_len(ns)), 4)

clave <- function(k1, k2, decimales, mayusculas) {
  t1 <- sprintf(paste0("%.", decimales, "f"), as.numeric(k1))
  t2 <- if (mayusculas) toupper(k2) else k2
  ifelse(is.na(k1) | is.na(k2), NA, paste(t1, t2, sep = "\r"))
}
traido <- function(mayusculas) {
  ks <- clave(k1s, k2s, 1, mayusculas)
  ks[!activas] <- NA
  kt <- clave(k1t, k2t, 1, mayusculas)
  i <- match(kt, ks, incomparables = NA)
  i[!activat] <- NA
  list(peso = pesos[i], nombre = nombres[i])
}
sin <- traido(TRUE)
con <- traido(FALSE)

textos <- function(x) paste0("{", paste0("\"", ifelse(is.na(x), "", x), "\"", collapse = ", "), "}")
banderas <- function(x) paste0("{", paste(ifelse(x, "true", "false"), collapse = ", "), "}")
lineas <- c(
  "// Made by table_join_reference.R from R's match(); do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_union {",
  "",
  "// The target's keys and active rows.",
  paste0("inline constexpr const char* K1Destino[", nt, "] = ", textos(k1t), ";"),
  paste0("inline constexpr const char* K2Destino[", nt, "] = ", textos(k2t), ";"),
  paste0("inline constexpr bool ActivaDestino[", nt, "] = ", banderas(activat), ";"),
  "// The source's keys, columns and active rows.",
  paste0("inline constexpr const char* K1Fuente[", ns, "] = ", textos(k1s), ";"),
  paste0("inline constexpr const char* K2Fuente[", ns, "] = ", textos(k2s), ";"),
  paste0("inline constexpr const char* PesoFuente[", ns, "] = ", textos(pesos), ";"),
  paste0("inline constexpr const char* NombreFuente[", ns, "] = ", textos(nombres), ";"),
  paste0("inline constexpr bool ActivaFuente[", ns, "] = ", banderas(activas), ";"),
  "// What each target row receives, letter case ignored and then respected.",
  paste0("inline constexpr const char* PesoSinMayusculas[", nt, "] = ", textos(sin$peso), ";"),
  paste0("inline constexpr const char* NombreSinMayusculas[", nt, "] = ", textos(sin$nombre), ";"),
  paste0("inline constexpr const char* PesoConMayusculas[", nt, "] = ", textos(con$peso), ";"),
  paste0("inline constexpr const char* NombreConMayusculas[", nt, "] = ", textos(con$nombre), ";"),
  "",
  "}  // namespace corvana::prueba::referencia_union")
writeLines(lineas, "table_join_reference.h")
