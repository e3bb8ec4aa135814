# R's time for the category recoding of bench/category_recoding_bench.cpp on the same data:
# 1,000,000 rows, model.matrix(~ f) of a 5-level factor, paste(a, b, sep = "."), strsplit of
# "A_1" values by "_" into two vectors, and factor(x, levels, labels) of a 5-code column.
#   Rscript bench/category_recoding_bench.R
i <- 1:1e6
f <- factor(paste0("L", i %% 5 + 1))
a <- paste0("a", i %% 7)
b <- paste0("b", i %% 11)
t <- paste0(LETTERS[i %% 5 + 1], "_", i %% 3)
x <- i %% 5 + 1
veces <- 3
mediana <- function(g) 1000 * median(sapply(1:veces, function(r) system.time(g())[["elapsed"]]))
cat(sprintf("R, model.matrix(~ f): %.0f ms\n", mediana(function() model.matrix(~ f))))
cat(sprintf("R, paste(a, b, sep = \".\"): %.0f ms\n", mediana(function() paste(a, b, sep = "."))))
cat(sprintf("R, strsplit(t, \"_\") into two vectors: %.0f ms\n", mediana(function() {
  p <- strsplit(t, "_", fixed = TRUE)
  list(vapply(p, `[`, "", 1), vapply(p, `[`, "", 2))
})))
cat(sprintf("R, factor(x, levels, labels): %.0f ms\n", mediana(function()
  as.character(factor(x, levels = 1:5, labels = c("uno", "dos", "tres", "cuatro", "cinco"))))))
