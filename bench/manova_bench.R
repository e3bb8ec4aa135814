# R's time for bench/manova_bench.cpp, which runs this script after its own timings, on the
# benchmark's data: record i (from 1) with A = "a" (i mod 5), B = "b" ((i div 5) mod 4) and
# responses j = 1 to 3 valor(i, j) 10 + (i mod 5) j / 10 + (i div 5 mod 4) / 5, written with
# four decimals. summary(manova(y ~ A * B)) with the four tests, and car::Anova(type = "III")
# of the same model in sum-to-zero coding.
#   Rscript bench/manova_bench.R
suppressMessages(library(car))
valor <- function(i, j) ((i * 7919 + j * 104729) %% 1000003) / 1000003
i <- as.numeric(1:1e5)
a <- factor(paste0("a", i %% 5))
b <- factor(paste0("b", (i %/% 5) %% 4))
y <- sapply(1:3, function(j) round(valor(i, j) * 10 + (i %% 5) * j / 10 + ((i %/% 5) %% 4) / 5, 4))
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-48s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}
medir("summary(manova(y ~ a * b)), four tests", for (t in c("Wilks", "Pillai",
      "Hotelling-Lawley", "Roy")) s <- summary(manova(y ~ a * b), test = t))
medir("summary(manova(y ~ a * b)), Wilks only", s <- summary(manova(y ~ a * b), test = "Wilks"))
options(contrasts = c("contr.sum", "contr.poly"))
medir("car::Anova(lm(y ~ a * b), type = \"III\")", s3 <- Anova(lm(y ~ a * b), type = "III"))
