# R's time beside bench/graph_file_bench.cpp, which runs this script after its own timings with
# the line count of its graph file: as many reals written one a line in the file's notation
# (formatC, "E", 14 digits, 23 characters) with writeLines, and read back with readLines and
# as.numeric.
#   Rscript bench/graph_file_bench.R bench/graph_file_bench.R 850000
argumentos <- commandArgs(trailingOnly = TRUE)
n <- as.integer(argumentos[2])
if (is.na(n) || n < 1) stop("give the number of lines")
x <- ((as.numeric(1:n) * 7919) %% 1000003 + 0.5) / 1000003
f <- tempfile(fileext = ".txt")
veces <- 5
escribir <- replicate(veces, system.time(
  writeLines(formatC(x, format = "E", digits = 14, width = 23), f))[["elapsed"]])
leer <- replicate(veces, system.time(y <<- as.numeric(readLines(f)))[["elapsed"]])
stopifnot(length(y) == n, max(abs(y - x)) < 1e-12)
cat(sprintf("R writeLines(formatC(...)) of %d lines: %.1f ms   readLines + as.numeric: %.1f ms\n",
            n, 1000 * median(escribir), 1000 * median(leer)))
cat(sprintf("(medians of %d runs)\n", veces))
unlink(f)
