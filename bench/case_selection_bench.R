# R's time for bench/case_selection_bench.cpp on 1,000,000 rows of the same kind: the rows
# whose sexo is M or F and whose peso lies strictly between 2 and 5.
#   Rscript bench/case_selection_bench.R
filas <- 1e6
# Data of the benchmark's shape: sexo M, F or X; peso 0 to 8, every hundredth one missing.
set.seed(2024)
d <- data.frame(sexo = sample(c("M", "F", "X"), filas, replace = TRUE),
                peso = round(runif(filas, 0, 8), 2))
d$peso[seq(100, filas, by = 100)] <- NA

medir <- function(expr) {
  t <- system.time(expr)
  1000 * c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 5
tiempos <- sapply(1:veces, function(k)
  medir(activas <- d$sexo %in% c("M", "F") & d$peso > 2 & d$peso < 5))
cat(sprintf("R d$sexo %%in%% c(\"M\", \"F\") & d$peso > 2 & d$peso < 5: %7.1f ms cpu %7.1f ms real\n",
            median(tiempos["cpu", ]), median(tiempos["real", ])))
activas <- d$sexo %in% c("M", "F") & d$peso > 2 & d$peso < 5
cat(sprintf("(medians of %d runs; %d rows selected)\n", veces, sum(activas, na.rm = TRUE)))
