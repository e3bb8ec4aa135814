# Replays the real-time PCR comparison with the program's generator (seed * 134775813 + 1
# mod 2^32, u = seed / 2^32) in base R: the randomisation p-value of every pair (seed 3141592
# before each pair, later condition as control), then the bootstrap standard errors of the
# ratio and of its log2 for every ordered pair, continuing the generator.
#
#   Rscript --vanilla rt_pcr_replay.R B data1.tsv type1 [data2.tsv type2 ...]
#
# Each data file and type is one run, announced by "run k". A data file: a header line, then one biological replicate per line: condition number (1 on,
# conditions in order), target efficiency, reference efficiency, the target Cq columns t1..,
# the reference Cq columns q1.. (NA missing). type: 0 none, 1 random, 2 paired technical
# resampling. Prints "p i j value" for i < j, then "se i j ratio-se log2-se" for i != j.
args <- commandArgs(trailingOnly = TRUE)
B <- as.integer(args[1])

semilla <- 0
uniforme <- function() {
  # 134775813 = 2056 * 2^16 + 33797, split so that every product stays exact in a double.
  semilla <<- (semilla * 33797 + ((semilla * 2056) %% 65536) * 65536 + 1) %% 4294967296
  semilla / 4294967296
}

leerCondiciones <- function(archivo) {
  datos <- read.delim(archivo, na.strings = "NA")
  columnasT <- grep("^t[0-9]+$", names(datos))
  columnasQ <- grep("^q[0-9]+$", names(datos))
  lapply(sort(unique(datos$cond)), function(k) {
    filas <- datos[datos$cond == k, , drop = FALSE]
    lapply(seq_len(nrow(filas)), function(f) list(
      t = as.numeric(filas[f, columnasT]), r = as.numeric(filas[f, columnasQ]),
      et = filas$et[f], er = filas$er[f]))
  })
}

mediaValidos <- function(v) {
  v <- v[!is.na(v)]
  if (length(v) == 0) NA else sum(v) / length(v)
}

mediaCq <- function(cond, campo) mediaValidos(sapply(cond, function(r) mediaValidos(r[[campo]])))
mediaE <- function(cond, campo) mediaValidos(sapply(cond, function(r) r[[campo]]))

razon <- function(c, s) {
  C <- condiciones[[c]]; S <- condiciones[[s]]
  tc <- mediaCq(C, "t"); ts <- mediaCq(S, "t"); rc <- mediaCq(C, "r"); rs <- mediaCq(S, "r")
  et <- mediaE(C, "et"); er <- mediaE(C, "er")
  if (any(is.na(c(tc, ts, rc, rs, et, er)))) return(NA)
  et^(tc - ts) / er^(rc - rs)
}

# A replicate drawn, then its values, then the next replicate.
mediaBootstrap <- function(cond, campo) {
  n <- length(cond)
  medias <- c()
  for (k in seq_len(n)) {
    r <- cond[[floor(uniforme() * n) + 1]]
    v <- r[[campo]]
    v <- v[!is.na(v)]
    m <- length(v)
    if (m == 0) next
    muestra <- numeric(m)
    for (q in seq_len(m)) muestra[q] <- v[floor(uniforme() * m) + 1]
    medias <- c(medias, sum(muestra) / m)
  }
  mediaValidos(medias)
}

errorEstandar <- function(c, s, enLog2) {
  C <- condiciones[[c]]; S <- condiciones[[s]]
  et <- mediaE(C, "et"); er <- mediaE(C, "er")
  guardados <- c()
  for (k in 1:500) {
    tc <- mediaBootstrap(C, "t"); ts <- mediaBootstrap(S, "t")
    rc <- mediaBootstrap(C, "r"); rs <- mediaBootstrap(S, "r")
    if (any(is.na(c(tc, ts, rc, rs)))) next
    a <- et^(tc - ts); b <- er^(rc - rs)
    if (!is.finite(b) || abs(b) <= 1e-12) next
    v <- if (enLog2) log2(a / b) else a / b
    if (is.finite(v)) guardados <- c(guardados, v)
  }
  if (length(guardados) < 2) NaN else sd(guardados)
}

# Entry Round(u (L - 1) + 1) of L, halves to even.
posicionTecnica <- function(L) round(uniforme() * (L - 1) + 1)

sorteo <- function(v, pos, K) {
  x <- numeric(K)
  for (k in seq_len(K)) x[k] <- v[pos[posicionTecnica(length(pos))]]
  sum(x) / K
}

unaMedia <- function(reps) {
  T <- c(); R <- c(); ET <- c(); ER <- c()
  for (r in reps) {
    K <- length(r$t)
    ET <- c(ET, r$et); ER <- c(ER, r$er)
    if (tipo == 0) {
      T <- c(T, mediaValidos(r$t)); R <- c(R, mediaValidos(r$r))
    } else if (tipo == 2) {
      m <- seq_len(min(K, length(r$r)))
      pos <- which(!is.na(r$t[m]) & !is.na(r$r[m]))
      if (length(pos) == 0 || K == 0) return(NULL)
      xt <- numeric(K); xr <- numeric(K)
      for (k in seq_len(K)) {
        i <- pos[posicionTecnica(length(pos))]
        xt[k] <- r$t[i]; xr[k] <- r$r[i]
      }
      T <- c(T, sum(xt) / K); R <- c(R, sum(xr) / K)
    } else {
      posT <- which(!is.na(r$t)); posR <- which(!is.na(r$r))
      if (length(posT) == 0 || length(posR) == 0 || K == 0) return(NULL)
      T <- c(T, sorteo(r$t, posT, K)); R <- c(R, sorteo(r$r, posR, K))
    }
  }
  m <- list(t = mediaValidos(T), r = mediaValidos(R), et = mediaValidos(ET), er = mediaValidos(ER))
  if (is.na(m$t) || is.na(m$r)) NULL else m
}

# Two pseudo-conditions as large as the sample, drawn from the pooled replicates (entry
# Round(u (N - 1)), halves to even); a replicate without admissible values gives no ratio.
reasignacion <- function(c, s) {
  fondo <- c(condiciones[[c]], condiciones[[s]])
  N <- length(fondo); n <- length(condiciones[[s]])
  p1 <- list(); p2 <- list()
  for (k in seq_len(n)) p1[[k]] <- fondo[[round(uniforme() * (N - 1)) + 1]]
  for (k in seq_len(n)) p2[[k]] <- fondo[[round(uniforme() * (N - 1)) + 1]]
  m1 <- unaMedia(p1)
  if (is.null(m1)) return(NaN)
  m2 <- unaMedia(p2)
  if (is.null(m2)) return(NaN)
  m2$et^(m1$t - m2$t) / m2$er^(m1$r - m2$r)
}

cola <- function(o, R) {
  if (is.na(o) || !is.finite(o) || length(R) == 0) return(NA)
  p <- (sum(R < o) + 1) / (length(R) + 1)
  if (p > 0.5) 1 - p else p
}

pvalor <- function(c, s) {
  semilla <<- 3141592
  o1 <- razon(c, s); o2 <- razon(s, c)
  R1 <- c(); R2 <- c()
  for (k in seq_len(B)) {
    a <- reasignacion(c, s); if (is.finite(a)) R1 <- c(R1, a)
    b <- reasignacion(s, c); if (is.finite(b)) R2 <- c(R2, b)
  }
  p1 <- cola(o1, R1); p2 <- cola(o2, R2)
  if (is.na(p1) || is.na(p2)) NA else (p1 + p2) / 2
}

for (k in seq_len((length(args) - 1) / 2)) {
  condiciones <- leerCondiciones(args[2 * k])
  tipo <- as.integer(args[2 * k + 1])
  cat(sprintf("run %d\n", k))
  n <- length(condiciones)
  for (i in seq_len(n - 1)) for (j in (i + 1):n)
    cat(sprintf("p %d %d %.17g\n", i, j, pvalor(j, i)))
  for (i in seq_len(n)) for (j in seq_len(n)) if (i != j)
    cat(sprintf("se %d %d %.17g %.17g\n", i, j, errorEstandar(i, j, FALSE),
                errorEstandar(i, j, TRUE)))
}
