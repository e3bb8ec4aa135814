# Reference values of tests/stats/timeseries/cross_correlation_test.cpp, base R only:
#   Rscript tests/stats/timeseries/cross_correlation_reference.R
# r(l) sums the centred products of the valid pairs X(t), Y(t - l) over d(l) s, with
# d(l) = N - |l| - nMiss (N - 1 - nMiss at l = 0) and s = sqrt(var(X) var(Y)), each series
# centred on the mean of its valid values. Without missing values ccf divides the same sums
# by sqrt(SSx SSy), so r(l) = ccf(l) (N - 1) / d(l) (checked below); with them ccf divides by
# the count of valid pairs instead, so the sums are taken here directly.
options(digits = 17)
f <- function(n, v) cat(n, ":", sprintf("%.17g", v), "\n")
cruzadas <- function(x, y) {
  N <- length(x)
  nMiss <- sum(is.na(x) | is.na(y))
  Lmax <- trunc((N %/% 2) / 2) + 1
  l <- -Lmax:Lmax
  d <- ifelse(l == 0, N - 1 - nMiss, N - abs(l) - nMiss)
  a <- x - mean(x, na.rm = TRUE)
  b <- y - mean(y, na.rm = TRUE)
  S <- sapply(l, function(k) {
    t <- max(1, 1 + k):min(N, N + k)
    sum(a[t] * b[t - k], na.rm = TRUE)
  })
  r <- S / (d * sqrt(var(x, na.rm = TRUE) * var(y, na.rm = TRUE)))
  se <- sapply(seq_along(l), function(i) {
    k <- l[i]
    if (k == 0) sqrt(1 / N)
    else if (k < 0) sqrt((1 + 2 * sum(r[l %in% 1:(-k)]^2)) / N)
    else sqrt((1 + 2 * sum(r[1:k]^2)) / N)
  })
  list(r = r, se = se, t = r / se, p = 2 * pt(-abs(r / se), 60))
}
x <- as.numeric(mdeaths); y <- as.numeric(fdeaths)
f("mdeaths", x); f("fdeaths", y)
f("mean var sd mdeaths fdeaths", c(mean(x), var(x), sd(x), mean(y), var(y), sd(y)))
m <- cruzadas(x, y)
l <- -19:19
stopifnot(all.equal(m$r, as.vector(ccf(x, y, lag.max = 19, plot = FALSE)$acf) * 71 /
                           ifelse(l == 0, 71, 72 - abs(l)), tolerance = 1e-14))
f("r", m$r); f("se", m$se); f("t", m$t); f("p", m$p)
# The first twenty months with the seventh value of mdeaths missing.
x20 <- x[1:20]; x20[7] <- NA
u <- cruzadas(x20, y[1:20])
f("r one missing", u$r); f("se one missing", u$se)
