# Reference values of the multiple comparison tests (multiple_comparisons_test.cpp).
# Run: Rscript tests/stats/models/multiple_comparisons_reference.R
options(digits = 15)
upper <- function(m) paste(m[upper.tri(m)] * 1, collapse = ", ")
decisions <- function(p, k, alpha) {   # p: lower-triangle matrix of pairwise.*.test
  d <- matrix(0, k, k)
  for (i in 1:(k - 1)) for (j in (i + 1):k) d[i, j] <- p[j - 1, i] < alpha
  d
}
tukey_decisions <- function(fit, k, alpha) {
  t <- TukeyHSD(aov(fit))[[1]]; d <- matrix(0, k, k); l <- 1
  for (i in 1:(k - 1)) for (j in (i + 1):k) { d[i, j] <- 0; }
  nm <- rownames(t); lev <- levels(fit$model[[2]])
  for (r in seq_len(nrow(t))) { ab <- strsplit(nm[r], "-")[[1]]
    i <- match(ab[2], lev); j <- match(ab[1], lev); d[min(i, j), max(i, j)] <- t[r, "p adj"] < alpha }
  d
}
one_way <- function(name, y, g, alpha = 0.05) {
  fit <- lm(y ~ g); k <- nlevels(g); cme <- sum(resid(fit)^2) / fit$df.residual
  n <- as.vector(table(g)); H <- length(n) / sum(1 / n)
  cat("==", name, "\nmeans:", paste(tapply(y, g, mean), collapse = ", "),
      "\nn:", paste(n, collapse = ", "), "\ncme:", cme, " gle:", fit$df.residual, " H:", H, "\n")
  cat("LSD:", upper(decisions(pairwise.t.test(y, g, pool.sd = TRUE, p.adjust.method = "none")$p.value, k, alpha)), "\n")
  cat("Bonferroni:", upper(decisions(pairwise.t.test(y, g, pool.sd = TRUE, p.adjust.method = "bonferroni")$p.value, k, alpha)), "\n")
  cat("LSD mds:", qt(1 - alpha / 2, fit$df.residual) * sqrt(2 * cme / H), "\n")
  cat("Tukey dms:", qtukey(1 - alpha, k, fit$df.residual) * sqrt(cme / H), "\n")
  cat("Tukey:", upper(tukey_decisions(fit, k, alpha)), "\n")
  cat("Scheffe mds:", sqrt((k - 1) * qf(1 - alpha, k - 1, fit$df.residual)) * sqrt(2 * cme / H), "\n")
}
one_way("PlantGrowth", PlantGrowth$weight, PlantGrowth$group)
one_way("InsectSprays", InsectSprays$count, InsectSprays$spray)
one_way("chickwts", chickwts$weight, chickwts$feed)

cat("== DGC two means, n = 5: Q =", sqrt(2 * qf(0.95, 1, 8)), " dms (cme 2) =", sqrt(2 * qf(0.95, 1, 8)) * sqrt(2 / 5), "\n")
cat("== t(0.975; 2(5 - 1)) =", qt(0.975, 8), "\n")

# Scott & Knott by the formulas of the procedure, on means 0, 5, 10 of 10 replicates.
sk <- function(m, n, cme, alpha) {
  grp <- rep(0, length(m)); counter <- 0
  divide <- function(a, b) {
    if (a >= b) return()
    k <- b - a + 1; N <- sum(n[a:b]); best <- 0; s_best <- b - 1
    for (s in (b - 1):a) {
      T1 <- sum(n[a:s] * m[a:s]); T2 <- sum(n[(s + 1):b] * m[(s + 1):b])
      B <- T1^2 / sum(n[a:s]) + T2^2 / sum(n[(s + 1):b])
      if (B > best) { best <- B; s_best <- s }
    }
    T <- sum(n[a:b] * m[a:b]); B0 <- best - T^2 / N
    s02 <- (sum(n[a:b] * m[a:b]^2) - T^2 / N + (N - k) * cme) / N
    lambda <- pi * B0 / (2 * (pi - 2) * s02); nu <- round(k / (pi - 2))
    cat(sprintf("  range %d..%d: split after %d, lambda %.6f, nu %d, p %.6g\n", a, b, s_best, lambda, nu,
                1 - pchisq(lambda, nu)))
    if (1 - pchisq(lambda, nu) >= alpha) return()
    counter <<- counter + 1; grp[a:s_best] <<- counter
    counter <<- counter + 1; grp[(s_best + 1):b] <<- counter
    divide(a, s_best); divide(s_best + 1, b)
  }
  divide(1, length(m)); grp
}
cat("== Scott & Knott 0, 5, 10 (n 10, cme 40):\n"); print(sk(c(0, 5, 10), rep(10, 3), 40, 0.05))
cat("== Scott & Knott 10, 11, 30, 31, 32 (n 4, cme 2):\n"); print(sk(c(10, 11, 30, 31, 32), rep(4, 5), 2, 0.05))
