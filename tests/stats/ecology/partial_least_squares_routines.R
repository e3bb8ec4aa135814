# The two fitting routines of R's package pls, written out in base R step for step as pls
# computes them, for the machines without the package (the tests' reference and the
# benchmark source this file):
#   oscores(X, Y, ncomp)$B: coef(pls::plsr(Y ~ X, ncomp, method = "oscorespls", center = FALSE))
#   kernel(X, Y, ncomp)$B:  coef(pls::plsr(Y ~ X, ncomp, method = "kernelpls", center = FALSE))
# oscores also gives the loading weights W, loadings P, scores T and the first singular value d
# of each deflated X'Y; kernel gives the projection and the scores.
oscores <- function(X, Y, ncomp) {
  p <- ncol(X); m <- ncol(Y)
  W <- P <- matrix(0, p, ncomp); Q <- matrix(0, m, ncomp); TT <- matrix(0, nrow(X), ncomp)
  d <- numeric(ncomp)
  for (a in 1:ncomp) {
    s <- svd(crossprod(X, Y))
    w <- s$u[, 1]; d[a] <- s$d[1]
    tt <- X %*% w; tsq <- c(crossprod(tt))
    pa <- crossprod(X, tt) / tsq; qa <- crossprod(Y, tt) / tsq
    X <- X - tt %*% t(pa); Y <- Y - tt %*% t(qa)
    W[, a] <- w; P[, a] <- pa; Q[, a] <- qa; TT[, a] <- tt
  }
  R <- W %*% backsolve(crossprod(P, W), diag(ncomp))
  list(B = R %*% t(Q), W = W, P = P, T = TT, d = d)
}
kernel <- function(X, Y, ncomp) {
  p <- ncol(X); m <- ncol(Y)
  XtY <- crossprod(X, Y); XtX <- crossprod(X)
  R <- P <- W <- matrix(0, p, ncomp); Q <- matrix(0, m, ncomp)
  for (a in 1:ncomp) {
    if (m == 1) {
      w <- XtY / sqrt(c(crossprod(XtY)))
    } else {
      q <- eigen(crossprod(XtY), symmetric = TRUE)$vectors[, 1]
      w <- XtY %*% q
      w <- w / sqrt(c(crossprod(w)))
    }
    r <- w
    if (a > 1) for (j in 1:(a - 1)) r <- r - c(P[, j] %*% w) * R[, j]
    tsq <- c(crossprod(r, XtX %*% r))
    pa <- crossprod(XtX, r) / tsq; qa <- crossprod(XtY, r) / tsq
    XtY <- XtY - (tsq * pa) %*% t(qa)
    R[, a] <- r; P[, a] <- pa; Q[, a] <- qa; W[, a] <- w
  }
  list(B = R %*% t(Q), projection = R, scores = X %*% R)
}
