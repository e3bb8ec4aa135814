# R's time for bench/roc_curves_bench.cpp on the same data: 1,000,000 records, a success for
# every third one, a diagnostic value with 3 decimals that runs higher for the successes;
# the ROC curve (every threshold) and its area.
#   Rscript bench/roc_curves_bench.R
suppressPackageStartupMessages(library(pROC))
i <- 1:1e6
exito <- as.integer(i %% 3 == 0)
diagnostico <- round(((i * 7919) %% 100003) / 1000 + ifelse(exito == 1, 20, 0), 3)
t <- system.time({
  r <- roc(exito, diagnostico, levels = c(0, 1), direction = "<", quiet = TRUE)
  a <- auc(r)
})
cat(sprintf("%-40s %8.3f s   (area %.6f, %d thresholds)\n", "pROC::roc + pROC::auc",
            t[["elapsed"]], as.numeric(a), length(r$thresholds)))
