# Times the R replay of the real-time PCR comparison (tests/stats/genomics/against_r/
# rt_pcr_replay.R) on the benchmark's data, after the program's own timing:
#   Rscript --vanilla -e 'source(commandArgs(trailingOnly = TRUE)[1])' rt_pcr_bench.R data B type
a <- commandArgs(trailingOnly = TRUE)
replay <- file.path(dirname(a[1]), "..", "tests", "stats", "genomics", "against_r",
                    "rt_pcr_replay.R")
t <- system.time(system2("Rscript", shQuote(c("--vanilla", replay, a[3], a[2], a[4])),
                         stdout = FALSE))
cat(sprintf("R replay, same data and options: %.1f s\n", t[["elapsed"]]))
