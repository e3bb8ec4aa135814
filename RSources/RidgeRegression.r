# Ridge regression of one response on a set of regressors, with the penalty chosen by repeated
# hold-out validation. The program sends the response of the complete cases and the regressors
# of the same cases (a data frame or matrix whose row names number the cases) and reads back
# the list that CV_RidgeRegression returns.

# The ridge fit at one penalty, as MASS::lm.ridge computes it: the regressors centred (when
# there is an intercept) and scaled by their deviation with divisor n, the penalised normal
# equations solved on that scale, the coefficients taken back to the data's scale. Written out
# because lm.ridge refuses a single regressor. Returns c(intercept, slopes).
RidgeRegression_fit <- function(y, X, lambda, intercept = TRUE) {
  n <- nrow(X)
  centro <- if (intercept) colMeans(X) else rep(0, ncol(X))
  media <- if (intercept) mean(y) else 0
  Xc <- sweep(X, 2, centro)
  escala <- sqrt(colSums(Xc^2) / n)
  Z <- sweep(Xc, 2, escala, "/")
  b <- solve(crossprod(Z) + diag(lambda, ncol(Z)), crossprod(Z, y - media))
  pendientes <- drop(b) / escala
  c(media - sum(centro * pendientes), pendientes)
}

# The R-square of predictions of held-out cases: one minus their residual sum of squares over
# their sum of squares about their own mean.
RidgeRegression_rsquare <- function(observados, predichos) {
  1 - sum((observados - predichos)^2) / sum((observados - mean(observados))^2)
}

# y: the response; X: the regressors (one column at least); k: the number of random hold-outs;
# lambda: the penalties to try (NULL: 100 values from 1e-3 to 1e3 on a log scale);
# fracciondevalidacion: the share of the cases held out each time. For each penalty the fit on
# the other cases predicts the held-out ones; the R-square of those predictions is averaged
# over the k hold-outs, and the penalty with the largest average is refitted on all cases.
CV_RidgeRegression <- function(y, X, k = 5, intercept = TRUE, lambda = NULL,
                               fracciondevalidacion = 0.3) {
  X <- as.matrix(X)
  storage.mode(X) <- "double"
  y <- as.numeric(y)
  n <- nrow(X)
  if (is.null(colnames(X))) colnames(X) <- paste0("X", seq_len(ncol(X)))
  if (is.null(rownames(X))) rownames(X) <- seq_len(n)
  if (length(y) != n) stop("CV_RidgeRegression: y and X have different numbers of cases")
  if (n < 4) stop("CV_RidgeRegression: too few complete cases (", n, ")")
  if (is.null(lambda)) lambda <- 10^seq(-3, 3, length.out = 100)
  lambda <- as.numeric(lambda)
  k <- max(1L, as.integer(k))
  # At least one case held out and two kept for the fit.
  retenidos <- min(n - 2L, max(1L, as.integer(round(fracciondevalidacion * n))))
  rsq <- matrix(NA_real_, nrow = length(lambda), ncol = k)
  for (r in seq_len(k)) {
    prueba <- sample.int(n, retenidos)
    Xa <- X[-prueba, , drop = FALSE]
    ya <- y[-prueba]
    Xp <- cbind(1, X[prueba, , drop = FALSE])
    for (i in seq_along(lambda)) {
      b <- RidgeRegression_fit(ya, Xa, lambda[i], intercept)
      rsq[i, r] <- RidgeRegression_rsquare(y[prueba], drop(Xp %*% b))
    }
  }
  promedio <- matrix(rowMeans(rsq), ncol = 1,
                     dimnames = list(NULL, "average_cv_rsquare"))
  if (!any(is.finite(promedio[, 1])))
    stop("CV_RidgeRegression: no penalty gave a finite cross-validated R-square")
  mejor <- lambda[which.max(promedio[, 1])]
  coeficientes <- RidgeRegression_fit(y, X, mejor, intercept)
  names(coeficientes) <- c("(Intercept)", colnames(X))
  ajustados <- matrix(drop(cbind(1, X) %*% coeficientes), ncol = 1,
                      dimnames = list(rownames(X), "YHat"))
  list(RSCoeff = coeficientes, YHat = ajustados, lambda = lambda,
       average_maximum_cv_rsquare = promedio,
       lambda_that_maximizes_average_cv_rsquare = mejor)
}
