# Reference values of the nonlinear least-squares tests (nonlinear_regression_model_test.cpp,
# nonlinear_model_catalogue_test.cpp, straight_line_fit_test.cpp): R's nls and
# minpack.lm::nlsLM on R's own data sets and on the NIST data of strd_nonlinear_data.h.
# Run: Rscript nonlinear_regression_reference.R
options(digits = 15)
library(minpack.lm)
show <- function(tag, f) {
  s <- summary(f); cat(tag, "\n"); print(s$coef[, 1:2])
  cat("sce", deviance(f), "cme", s$sigma^2, "\n")
}
P <- subset(Puromycin, state == "treated")
show("nls Puromycin", nls(rate ~ alfa*conc/(beta+conc), P, start = list(alfa = 200, beta = 0.1)))
show("nlsLM Puromycin", nlsLM(rate ~ alfa*conc/(beta+conc), P, start = list(alfa = 200, beta = 0.1)))
w <- rep(c(1, 2), 6)
show("nls Puromycin weighted", nls(rate ~ alfa*conc/(beta+conc), P,
                                   start = list(alfa = 200, beta = 0.1), weights = w))
D1 <- subset(DNase, Run == 1)
f <- nls(density ~ SSlogis(log(conc), Asym, xmid, scal), D1)
cf <- coef(f)
# The catalogue's logistic on X = log(conc): BETA = exp(xmid/scal), GAMMA = 1/scal.
show("nls DNase 1", nls(density ~ alfa/(1+beta*exp(-gamma*log(conc))), D1,
                        start = list(alfa = cf[[1]], beta = exp(cf[[2]]/cf[[3]]), gamma = 1/cf[[3]])))
show("nlsLM DNase 1", nlsLM(density ~ alfa/(1+beta*exp(-gamma*log(conc))), D1,
                            start = list(alfa = 2, beta = 5, gamma = 1)))
# NIST: source the transcribed data by hand as misra, dan, ch (data.frame(x, y)), then
#   nls(y ~ b1*(1-exp(-b2*x)), misra, start = list(b1 = 500, b2 = 1e-4))
#   nls(y ~ b1*x^b2, dan, start = list(b1 = 1, b2 = 5))
#   nls(y ~ exp(-b1*x)/(b2+b3*x), ch, start = list(b1 = 0.1, b2 = 0.01, b3 = 0.02))
# and the same with nlsLM from both certified starts.
# The logistic's starting line on a response from 10 to 20 (V = 20, d = 0.01).
x <- 1:11; y <- c(10, 10.5, 11.2, 12.4, 13.9, 15.3, 16.8, 18.1, 19.0, 19.6, 20)
cf <- coef(lm(log(20.02/(y + 0.01) - 1) ~ x)); cat("BETA", exp(cf[1]), "GAMMA", -cf[2], "\n")
# The straight line with missing pairs.
x <- c(1, 2, NA, 4, 5, 6, 7); y <- c(2.1, 3.9, 6.2, NA, 9.8, 12.2, 13.8)
print(coef(lm(y ~ x)))
