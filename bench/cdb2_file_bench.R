# data.table's time, on one thread, for saving and opening as CSV the million-by-10 table of
# bench/cdb2_file_bench.cpp: the benchmark writes that table where CORVANA_CDB2_BENCH_CSV
# says, and this script reads it (fread) and writes it back (fwrite).
#   CORVANA_CDB2_BENCH_CSV=/tmp/t10.csv build-bench/bench/cdb2_file_bench
#   Rscript bench/cdb2_file_bench.R /tmp/t10.csv
# Medians of the processor time and of the elapsed time, as the benchmarks report both.
suppressPackageStartupMessages(library(data.table))
setDTthreads(1)
archivo <- commandArgs(trailingOnly = TRUE)[1]
if (is.na(archivo) || !file.exists(archivo)) stop("give the benchmark's CSV file")
salida <- tempfile(fileext = ".csv")

medir <- function(expr) {
  t <- system.time(expr)
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 5
leer <- sapply(1:veces, function(k) medir(d <<- fread(archivo)))
stopifnot(nrow(d) == 1e6, ncol(d) == 10)
escribir <- sapply(1:veces, function(k) medir(fwrite(d, salida)))
cat(sprintf("fwrite: %.3f s cpu, %.3f s elapsed   fread: %.3f s cpu, %.3f s elapsed\n",
            median(escribir["cpu", ]), median(escribir["real", ]),
            median(leer["cpu", ]), median(leer["real", ])))
cat(sprintf("(1 thread, medians of %d runs; file %.1f MB)\n", veces, file.size(archivo) / 1e6))
unlink(salida)
