# R's time for bench/pie_star_bench.cpp, which runs this script after its own timings, on the
# same 1,000,000 records: grupo g01..g20 ((7919 i) mod 20), clase c01..c10 ((104729 i) mod 10)
# and v_j = ((7919 i + 104729 j) mod 1000003) / 1000 for j = 1..5: the cross table of the
# pie chart, xtabs(~ grupo + clase), and the means of the star plot, tapply(v_j, grupo, mean).
#   Rscript bench/pie_star_bench.R
n <- 1000000
i <- as.numeric(1:n)
grupo <- sprintf("g%02d", (7919 * i) %% 20 + 1)
clase <- sprintf("c%02d", (104729 * i) %% 10 + 1)
v <- lapply(1:5, function(j) ((7919 * i + 104729 * j) %% 1000003) / 1000)
medir <- function(que, veces, expr) {
  t <- system.time(for (r in 1:veces) eval(expr))[["elapsed"]] / veces
  cat(sprintf("R %-56s %9.2f ms (mean of %d runs)\n", que, 1000 * t, veces))
}
medir("xtabs(~ grupo + clase), 1,000,000 records", 3, quote(xtabs(~ grupo + clase)))
medir("tapply(v_j, grupo, mean) for 5 variables, 1,000,000", 3,
      quote(for (x in v) tapply(x, grupo, mean)))
