# Checks the index table of a diversity run against R, from the run's own bootstrap
# replicates: for every node with more than one sampling unit, the estimate on the pooled
# units, the mean, deviation and type-1 quantiles of the replicates, the normal limits
# centred on their mean, and the BCa limits from R's jackknife of the node's units.
#   Rscript diversity_bootstrap_check.R <index functions .R> <units.csv> <replicates.csv>
#           <table.csv> <confidence>
args <- commandArgs(trailingOnly = TRUE)
source(args[1])
unidades <- read.csv(args[2], check.names = FALSE, stringsAsFactors = FALSE)
replicas <- read.csv(args[3], check.names = FALSE, stringsAsFactors = FALSE)
tabla <- read.csv(args[4], check.names = FALSE, stringsAsFactors = FALSE)
alfa <- (1 - as.numeric(args[5])) / 2

indice <- function(x, i) unname(indices(x[!is.na(x)])[i])
especies <- as.matrix(unidades[, -1])
errores <- 0; comprobados <- 0; formados <- 0
comparar <- function(nuestro, suyo, que, tolerancia = 1e-12) {
  ok <- if (is.na(suyo)) is.na(nuestro) else
    !is.na(nuestro) && abs(nuestro - suyo) <= tolerancia * max(1, abs(suyo))
  comprobados <<- comprobados + 1
  if (!ok) {
    errores <<- errores + 1
    cat(sprintf("%s: ours %.17g, R %.17g\n", que, nuestro, suyo))
  }
}
for (grupo in unique(tabla$grupo)) {
  filas <- if (grupo == "Total") seq_len(nrow(especies)) else which(unidades$grupo == grupo)
  x <- especies[filas, , drop = FALSE]
  R <- nrow(x)
  for (i in 1:9) {
    fila <- tabla[tabla$grupo == grupo & tabla$indice == i, ]
    v <- replicas[replicas$Grupo == grupo, i + 1]
    v <- v[!is.na(v)]
    que <- function(s) sprintf("%s index %d %s", grupo, i, s)
    est <- indice(colSums(x), i)
    comparar(fila$EST, est, que("EST"))
    comparar(fila$nBoot, length(v), que("nBoot"))
    m <- mean(v); s <- sd(v)
    comparar(fila$media, m, que("mean"))
    comparar(fila$de, s, que("sd"))
    # The program's normal quantile (AS 111) is good to about 1e-8.
    comparar(fila$LI_E, m + qnorm(alfa) * s, que("LI_E"), 1e-8)
    comparar(fila$LS_E, m + qnorm(1 - alfa) * s, que("LS_E"), 1e-8)
    comparar(fila$LI_P, unname(quantile(v, alfa, type = 1)), que("LI_P"))
    comparar(fila$LS_P, unname(quantile(v, 1 - alfa, type = 1)), que("LS_P"))
    J <- sapply(seq_len(R), function(k) indice(colSums(x[-k, , drop = FALSE]), i))
    J <- J[!is.na(J)]
    U <- mean(J) - J
    a <- if (length(J) >= 2 && sum(U^2) > 0) sum(U^3) / (6 * sum(U^2)^1.5) else 0
    # The replicates come back as the table shows them (15 significant digits): one equal to
    # the estimate is not below it.
    p0 <- mean(v < est - 1e-12 * max(1, abs(est)))
    if (is.na(est) || p0 <= 0 || p0 >= 1) {
      bca <- c(NA, NA)
    } else {
      z0 <- qnorm(p0); zi <- qnorm(alfa); zs <- qnorm(1 - alfa)
      a1 <- pnorm(z0 - (zs - z0) / (1 + a * (zs - z0)))
      a2 <- pnorm(z0 + (z0 - zi) / (1 - a * (z0 - zi)))
      bca <- unname(quantile(v, c(a1, a2), type = 1))
    }
    formados <- formados + sum(!is.na(bca))
    comparar(fila$LI_B, bca[1], que("LI_B"))
    comparar(fila$LS_B, bca[2], que("LS_B"))
  }
}
cat(sprintf("checked %d values, %d differ; %d BCa limits formed\n", comprobados, errores, formados))
if (errores > 0) quit(status = 1)
