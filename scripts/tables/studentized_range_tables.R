# Writes the studentized range tables of the multiple comparisons into recursos/:
# QTukeyAA.txt holds q(1 - a; p, df) and DuncanAA.txt q((1 - a)^(p - 1); p, df), the upper
# quantiles of the studentized range of p means with df degrees of freedom, for
# a = 0.10, 0.05, 0.01. Layout: a header line, then data line r for df = r (r = 1..120) and
# line 121 for df = 121, which serves every df above 120; first field the df, then the values
# for p = 2..100 means, four decimals, separated by tabs.
#
# Most values come from R's qtukey, refined on ptukey. Where ptukey is not accurate (df = 1,
# which it refuses, df = 2, where it is off by up to 1%, and the small probabilities of the
# wide Duncan ranges, where qtukey does not converge) the distribution function is
# integrated here: the range of p standard normals, averaged over the law of
# sqrt(chi-square(df) / df). Every value is checked by a round trip through the
# distribution function it was found on.
#
# Usage: Rscript scripts/tables/studentized_range_tables.R [output folder]   (default recursos)

gauss_legendre_16 <- function() {
  i <- 1:15
  b <- i / sqrt(4 * i^2 - 1)
  J <- matrix(0, 16, 16)
  J[cbind(i, i + 1)] <- b
  J[cbind(i + 1, i)] <- b
  e <- eigen(J, symmetric = TRUE)
  list(x = e$values, w = 2 * e$vectors[1, ]^2)
}
GL16 <- gauss_legendre_16()
panels <- function(a, b, m) {
  h <- (b - a) / m
  centres <- a + (seq_len(m) - 0.5) * h
  list(x = as.vector(outer(GL16$x * h / 2, centres, "+")), w = rep(GL16$w * h / 2, m))
}
Z <- panels(-8.5, 8.5, 24)
PZ <- pnorm(Z$x)
WZ <- Z$w * dnorm(Z$x)

# P(range of p independent standard normals <= w), for a vector w.
range_cdf <- function(w, p) {
  D <- pnorm(outer(Z$x, w, "+")) - PZ
  D[D < 0] <- 0
  p * colSums(WZ * D^(p - 1))
}

# range_cdf on a fine grid of w, interpolated on the log scale: the integral over the
# degrees of freedom below evaluates it at many points for every value it tries.
W_GRID <- seq(0.002, 16, by = 0.004)
range_cdf_splines <- NULL
prepare_splines <- function() {
  range_cdf_splines <<- lapply(1:100, function(p) {
    if (p < 2) return(NULL)
    lf <- log(range_cdf(W_GRID, p))
    ok <- is.finite(lf)
    list(low = min(W_GRID[ok]), f = splinefun(W_GRID[ok], lf[ok], method = "monoH.FC"))
  })
}
range_cdf_fast <- function(w, p) {
  s <- range_cdf_splines[[p]]
  out <- numeric(length(w))
  inside <- w >= s$low & w < max(W_GRID)
  out[inside] <- pmin(exp(s$f(w[inside])), 1)
  out[w >= max(W_GRID)] <- 1
  out
}

# P(studentized range of p means with df degrees of freedom <= q); exact = FALSE uses the
# interpolated range law.
studentized_range_cdf <- function(q, p, df, exact = TRUE) {
  lo <- sqrt(qchisq(1e-14, df) / df)
  hi <- sqrt(qchisq(1e-14, df, lower.tail = FALSE) / df)
  # The widest laws (df 1 and 2) need finer panels near zero.
  S <- panels(lo, hi, if (df <= 2) 48 else 16)
  f <- S$w * 2 * df * S$x * dchisq(df * S$x^2, df)
  F <- if (exact) range_cdf(q * S$x, p) else range_cdf_fast(q * S$x, p)
  sum(f * F) / sum(f)
}

own_quantile <- function(prob, p, df, start = NA) {
  f <- function(x) studentized_range_cdf(x, p, df, exact = FALSE) - prob
  interval <- if (is.na(start)) c(0.05, 60) else c(0.98 * start, 1.02 * start)
  uniroot(f, interval, extendInt = "upX", tol = 1e-7)$root
}

# One value with the function that checks it: "r" for R's ptukey, "own" for the integral.
table_value <- function(prob, p, df) {
  if (df > 2) {
    q0 <- suppressWarnings(qtukey(prob, p, df))
    f <- function(x) ptukey(x, p, df) - prob
    r <- tryCatch({
      interval <- if (is.na(q0)) c(0.05, 60) else c(0.99 * q0, 1.01 * q0)
      uniroot(f, interval, extendInt = "upX", tol = 1e-9)$root
    }, error = function(e) NA)
    # qtukey converged: ptukey is trusted there. Otherwise the root must agree with the
    # integral before it is used.
    if (!is.na(r) &&
        (!is.na(q0) || abs(studentized_range_cdf(r, p, df, exact = FALSE) / prob - 1) < 1e-5))
      return(c(r, 0))
    return(c(own_quantile(prob, p, df, if (is.na(r)) NA else r), 1))
  }
  c(own_quantile(prob, p, df), 1)
}

round_trip <- function(v, prob, p, df, own) {
  P <- if (own) studentized_range_cdf(v, p, df) else ptukey(v, p, df)
  abs(P / prob - 1)
}

table_row <- function(df, alpha, duncan) {
  means <- 2:100
  probs <- if (duncan) (1 - alpha)^(means - 1) else rep(1 - alpha, length(means))
  out <- numeric(length(means))
  worst <- 0
  for (i in seq_along(means)) {
    v <- table_value(probs[i], means[i], df)
    out[i] <- v[1]
    worst <- max(worst, round_trip(v[1], probs[i], means[i], df, v[2] == 1))
  }
  list(values = out, worst = worst)
}

write_table <- function(folder, name, alpha, duncan, cores) {
  rows <- parallel::mclapply(1:121, table_row, alpha = alpha, duncan = duncan,
                             mc.cores = cores)
  worst <- max(sapply(rows, `[[`, "worst"))
  if (worst > 1e-5) stop(name, ": a value fails its round trip by ", worst)
  lines <- c(paste(c("gl", 2:100), collapse = "\t"),
             sapply(1:121, function(df)
               paste(c(df, sprintf("%.4f", rows[[df]]$values)), collapse = "\t")))
  writeLines(lines, file.path(folder, name))
  cat(name, "written; worst relative round trip", format(worst, digits = 3), "\n")
}

main <- function() {
  args <- commandArgs(trailingOnly = TRUE)
  folder <- if (length(args) >= 1) args[1] else "recursos"
  cores <- max(1L, min(3L, parallel::detectCores()))
  dir.create(folder, showWarnings = FALSE)
  prepare_splines()
  for (alpha in c(0.10, 0.05, 0.01)) {
    tag <- sprintf("%02d", round(100 * alpha))
    write_table(folder, paste0("QTukey", tag, ".txt"), alpha, FALSE, cores)
    write_table(folder, paste0("Duncan", tag, ".txt"), alpha, TRUE, cores)
  }
}

if (sys.nframe() == 0L) main()
