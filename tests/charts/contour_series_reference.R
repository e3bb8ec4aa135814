# Writes contour_series_reference.h: the points of the contour tests and R's values for them:
# the convex layers (grDevices::chull on the points, then on the points left), the
# prediction and confidence ellipses from qf and cov, and the error-bar half-widths from qt.
# Run from this folder:
#   Rscript contour_series_reference.R
set.seed(20261216)
fmt <- function(v) paste(trimws(formatC(v, digits = 17, format = "g")), collapse = ", ")
ints <- function(v) paste(v, collapse = ", ")
out <- c("// Written by contour_series_reference.R; do not edit.", "#pragma once", "",
         "namespace corvana::prueba {", "")
put <- function(name, v, type = "double") {
  out <<- c(out, sprintf("inline constexpr %s %s[] = {%s};", type, name,
                         if (type == "int") ints(v) else fmt(v)))
}

# --- Convex layers: 200 points in general position -------------------------------------------
n <- 200
capa_x <- round(runif(n, 0, 100), 6)
capa_y <- round(runif(n, 0, 100), 6)
capa1 <- sort(chull(capa_x, capa_y))
resto <- setdiff(seq_len(n), capa1)
capa2 <- sort(resto[chull(capa_x[resto], capa_y[resto])])
put("kCapaX", capa_x)
put("kCapaY", capa_y)
put("kCapa1", capa1, "int")
put("kCapa2", capa2, "int")

# --- Ellipses: c^2 = 2 n F / (n - 1), F = qf(p, 2, n - 1), s and r from cov -----------------
elipse <- function(x, y, p, confianza) {
  n <- length(x)
  c2 <- 2 * n * qf(p, 2, n - 1) / (n - 1)
  H <- sqrt(c2)
  S <- cov(cbind(y, x))
  sy <- sqrt(S[1, 1]); sx <- sqrt(S[2, 2]); r <- S[1, 2] / (sy * sx)
  if (confianza) { sx <- sx / sqrt(n); sy <- sy / sqrt(n) }
  K <- 2 * H / 60; h <- c2 * (1 - r^2)
  u1 <- -H + (0:59) * K; v1 <- r * u1 + sqrt(pmax(0, r^2 * u1^2 - u1^2 + h))
  u2 <- H - (0:59) * K; v2 <- r * u2 - sqrt(pmax(0, r^2 * u2^2 - u2^2 + h))
  u <- c(u1, u2, u1[1]); v <- c(v1, v2, v1[1])
  list(x = mean(x) + u * sx, y = mean(y) + v * sy)
}
m <- 30
elipse_x <- round(rnorm(m, 50, 10), 4)
elipse_y <- round(0.6 * elipse_x + rnorm(m, 0, 5), 4)
put("kElipseX", elipse_x)
put("kElipseY", elipse_y)
pred <- elipse(elipse_x, elipse_y, 0.95, FALSE)
conf <- elipse(elipse_x, elipse_y, 0.95, TRUE)
put("kPrediccion95X", pred$x)
put("kPrediccion95Y", pred$y)
put("kConfianza95X", conf$x)
put("kConfianza95Y", conf$y)
# Two points: a segment along the line through them (r = -1), at 50 %.
dos <- elipse(c(1, 3), c(4, 2), 0.5, FALSE)
put("kDosPuntos50X", dos$x)
put("kDosPuntos50Y", dos$y)

# --- Error bars at 90 %: t with max(n - 1, 1) degrees of freedom per column ------------------
barras_x <- round(rnorm(12, 20, 4), 3)
barras_y <- round(rnorm(12, 7, 2), 3)
barras_y[5] <- NA
put("kBarrasX", barras_x)
put("kBarrasY", ifelse(is.na(barras_y), -2^100, barras_y))
semi <- function(v) {
  v <- v[!is.na(v)]; n <- length(v)
  t <- qt(1 - (1 - 90 / 100) / 2, max(n - 1, 1))
  s <- sd(v); e <- s / sqrt(n)
  c(t * s, t * e, e, s)  # kinds 3 (IP), 4 (IC), 5 (EE), 6 (DE)
}
put("kSemianchoX", semi(barras_x))
put("kSemianchoY", semi(barras_y))

out <- c(out, "", "}  // namespace corvana::prueba")
writeLines(out, "contour_series_reference.h")
