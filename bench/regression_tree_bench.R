# R's time for bench/regression_tree_bench.cpp, which runs this script after its own timings,
# on the benchmark's data: 100,000 records, regressors x_k = u(i, p_k), u(i, p) =
# ((i p) mod 1000003 + 0.5) / 1000003, for p = 7919, 15485863, 104729, 1299709, 611953; the
# response y = 10 x1 + 5 (x2 > 0.5) + 3 x3 x4 + u(i, 32452843) and the class 0, 1 or 2 of
# s = x1 + x2 + 0.5 u(i, 49979687) (below 0.8, below 1.4, the rest). rpart with its own stops
# off but for minsplit = 51 (the benchmark's minimum size 50): the regression tree by the sum
# of squares, the classification tree by the deviance, with their numbers of nodes. Needs the
# R package rpart.
#   Rscript bench/regression_tree_bench.R
suppressMessages(library(rpart))
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
n <- 100000
d <- data.frame(x1 = u(n, 7919), x2 = u(n, 15485863), x3 = u(n, 104729), x4 = u(n, 1299709),
                x5 = u(n, 611953))
y <- 10 * d$x1 + 5 * (d$x2 > 0.5) + 3 * d$x3 * d$x4 + u(n, 32452843)
s <- d$x1 + d$x2 + 0.5 * u(n, 49979687)
clase <- factor(ifelse(s < 0.8, 0, ifelse(s < 1.4, 1, 2)))
control <- rpart.control(minsplit = 51, minbucket = 1, cp = 0, xval = 0, maxcompete = 0,
                         maxsurrogate = 0, usesurrogate = 0)
medir <- function(nombre, expr) {
  t <- system.time(a <- expr)
  cat(sprintf("R %-58s %8.2f s elapsed %8.2f s cpu  nodos=%d\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]], nrow(a$frame)))
  flush(stdout())
}
medir("rpart(y ~ ., method = \"anova\"), 100,000 x 5",
      rpart(y ~ ., cbind(d, y = y), method = "anova", control = control))
medir("rpart(clase ~ ., split = \"information\"), 100,000 x 5",
      rpart(clase ~ ., cbind(d, clase = clase), parms = list(split = "information"),
            control = control))
