# Reference values of the nonlinear regression run (nonlinear_regression_run_test.cpp and
# the dialog's widget test): R's nls on Puromycin and DNase, with AIC, BIC, vcov and cov2cor.
# Run: Rscript nonlinear_regression_run_reference.R
options(digits = 15)
show <- function(tag, f) {
  s <- summary(f); cat("//", tag, "\n")
  cat("coef", s$coef[, 1], "\nse", s$coef[, 2], "\nt", s$coef[, 3], "\np", s$coef[, 4], "\n")
  cat("n", length(resid(f)), "cme", s$sigma^2, "sigma", s$sigma, "AIC", AIC(f), "BIC", BIC(f), "\n")
  cat("vcov", t(vcov(f)), "\ncor", t(cov2cor(vcov(f))), "\n")
}
P <- subset(Puromycin, state == "treated")
U <- subset(Puromycin, state == "untreated")
f <- nls(rate ~ alfa*conc/(beta+conc), P, start = list(alfa = 200, beta = 0.1))
show("treated", f)
cat("resid", resid(f), "\nfitted", fitted(f), "\n")
xs <- min(P$conc) + (max(P$conc) - min(P$conc)) / 100 * c(0, 50, 100)
cat("curve", predict(f, data.frame(conc = xs)), "\n")
show("untreated", nls(rate ~ alfa*conc/(beta+conc), U, start = list(alfa = 200, beta = 0.1)))
# A weight of 0 leaves the record out; the others weigh 1 or 2.
w <- rep(c(1, 2), 6); w[3] <- 0
show("weighted", nls(rate ~ alfa*conc/(beta+conc), P[w > 0, ], start = list(alfa = 200, beta = 0.1),
                     weights = w[w > 0]))
# The catalogue's logistic on log(conc), DNase runs 1, 2 and 3 as partitions.
for (r in 1:3) {
  D <- subset(DNase, Run == r)
  show(paste("DNase", r), nls(density ~ alfa/(1+beta*exp(-gamma*log(conc))), D,
                              start = list(alfa = 2, beta = 5, gamma = 1)))
}
# The same model as typed by a user, Vm*conc/(K+conc): the same fit under other names; and
# under the bound K <= 0.05, where the port algorithm ends at the bound.
show("Vm K", nls(rate ~ Vm*conc/(K+conc), P, start = list(Vm = 200, K = 0.1)))
b <- nls(rate ~ Vm*conc/(K+conc), P, start = list(Vm = 200, K = 0.05), algorithm = "port",
         upper = c(Inf, 0.05))
cat("bound coef", coef(b), "sce", deviance(b), "\n")
