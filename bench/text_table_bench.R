# data.table's time for the CSV import of bench/text_table_bench.cpp on the same file, on one
# thread: the benchmark writes its file where CORVANA_TEXT_BENCH_FILE says and keeps it.
#   CORVANA_TEXT_BENCH_FILE=/tmp/tabla.csv build-bench/bench/text_table_bench
#   Rscript bench/text_table_bench.R /tmp/tabla.csv
# Medians of the processor time and of the elapsed time, as the benchmarks report both.
suppressPackageStartupMessages(library(data.table))
setDTthreads(1)
archivo <- commandArgs(trailingOnly = TRUE)[1]
if (is.na(archivo) || !file.exists(archivo)) stop("give the benchmark's CSV file")

veces <- 5
tiempos <- sapply(1:veces, function(k) {
  t <- system.time(d <<- fread(archivo, na.strings = c("", "sd")))
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
})
stopifnot(nrow(d) == 1e6, ncol(d) == 6)
cat(sprintf("fread (1 thread): %.3f s cpu, %.3f s elapsed   (medians of %d runs)\n",
            median(tiempos["cpu", ]), median(tiempos["real", ]), veces))
